// The engine's objects and their lifecycle, templates, scenes, delayed calls and the frame
// loop, which steps the subsystems it holds.
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/ColliderWorld.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/resources/ResourceStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"

// Builds and tears down game objects and drives them through frames. Objects live in one flat list
// that owns them, while components are also tracked by raw pointer for updates, starts and
// drawing, so teardown has to clear each of those lists. A component passes through Awake,
// OnEnable, Start and Update, with flags on it recording how far it got. Building is bracketed by
// a scope that holds Awake back until the tree is complete. Destruction and scene loads asked for
// during a frame are only noted, then carried out near its end, when no update is running.
Engine* Engine::current_ = nullptr;

Engine::Engine(Backend* backend)
    : input_(std::make_unique<Input>()),
      camera_(std::make_unique<Camera>()),
      colliders_(std::make_unique<ColliderWorld>()),
      eventSystem_(std::make_unique<EventSystem>()),
      tweens_(std::make_unique<TweenSystem>()),
      routines_(time_),
      prefs_(std::make_unique<MemorySettingsStore>()),
      resources_(std::make_unique<ResourceStore>(ResolveAssetsFolder(0, nullptr))),
      audio_(std::make_unique<Mixer>()) {
    // Thrown before current_ is touched, and a constructor that throws runs no destructor, so the
    // running engine stays registered.
    if (current_) throw std::logic_error("only one engine may run at a time");
    if (!backend) {
        nullBackend_ = std::make_unique<NullBackend>();
        backend = nullBackend_.get();
    }
    // A plain pointer: only the fallback backend is owned here, so one passed in must outlive the
    // frames that use it.
    backend_ = backend;
    current_ = this;
}

Engine::~Engine() {
    // Take the scene down as a load would, so OnDisable/OnDestroy run while the engine lives.
    std::vector<GameObject*> roots;
    // Roots are gathered first because DestroyNow erases from objects_, which would upset a loop
    // over it.
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    for (GameObject* root : roots) DestroyNow(*root);
    objects_.clear();
    current_ = nullptr;
}

void Engine::UsePrefs(std::unique_ptr<SettingsStore> store) { prefs_ = std::move(store); }

void Engine::UseResources(std::unique_ptr<ResourceStore> store) { resources_ = std::move(store); }

// Throws instead of returning null, so a caller needs no check.
Engine& Engine::Current() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

// ---------------------------------------------------------------- objects and lifecycle

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = objects_.back().get();
    // The local values are kept, so a new child starts at its parent's origin and not at the
    // world's.
    if (parent) o->transform().SetParent(parent, false);
    return o;
}

// The owner is set before anything else, as Wake reads it to see whether the object is active.
// Outside a build scope Awake and OnEnable run before this returns; inside one they wait for the
// scope to close.
void Engine::Adopt(GameObject& object, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = &object;
    object.Attach(std::move(c));
    components_.push_back(raw);
    if (auto* drawable = dynamic_cast<Drawable*>(raw)) drawables_.push_back(drawable);
    if (buildDepth_ > 0)
        pendingWake_.push_back(raw);
    else
        Wake({raw});
}

// Only the outermost scope wakes anything. A scene builder runs at depth 1 and an Instantiate
// inside it at depth 2; closing the inner one leaves 1, so its components wait until the whole
// scene is built.
Engine::BuildScope::~BuildScope() {
    if (--engine_.buildDepth_ > 0) return;
    auto list = std::move(engine_.pendingWake_);
    engine_.pendingWake_.clear();
    engine_.Wake(list);
}

// Runs in two passes, so every OnEnable finds the active components of the list already awake.
// Those on inactive objects are passed over with awoken_ still false, and Show wakes them later.
void Engine::Wake(const std::vector<Component*>& list) {
    std::vector<Component*> woken;
    for (Component* c : list) {
        if (c->destroyed_ || c->awoken_ || !c->object_->activeInHierarchy()) continue;
        // Set before the call, so a nested Show started by Awake can't wake the component twice.
        c->awoken_ = true;
        woken.push_back(c);
        c->Awake();
    }
    for (Component* c : woken) {
        // Checked afresh, because an Awake in the first pass may have destroyed, disabled or
        // already shown this one.
        if (c->destroyed_ || c->showing_ || !c->isActiveAndEnabled()) continue;
        c->showing_ = true;
        c->OnEnable();
        QueueStart(*c);
    }
}

// Start runs once in a component's life. The queued flag keeps one that is hidden and shown again
// before the next frame from entering the list twice.
void Engine::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
}

namespace {
// Parents come before their children, and inactive children are included; the callers filter by
// state.
void CollectSubtree(GameObject& root, std::vector<Component*>& out) {
    for (auto& c : root.components()) out.push_back(c.get());
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

void CollectObjects(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectObjects(child->gameObject(), out);
}
}  // namespace

void Engine::Show(GameObject& root) {
    std::vector<Component*> list;
    CollectSubtree(root, list);
    std::vector<Component*> fresh;
    for (Component* c : list)
        if (!c->awoken_) fresh.push_back(c);
    // Wake gives these both Awake and OnEnable, so the loop below finds showing_ set and handles
    // only components that were awake before.
    Wake(fresh);
    for (Component* c : list) {
        if (c->destroyed_ || c->showing_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->showing_ = true;
        c->OnEnable();
        QueueStart(*c);
    }
}

void Engine::Hide(GameObject& root) {
    std::vector<Component*> list;
    CollectSubtree(root, list);
    for (Component* c : list) {
        // Hiding an object stops its components' routines, even those of a disabled component;
        // SetComponentEnabled makes no such call.
        routines_.StopAll(*c);
        if (!c->showing_) continue;
        c->showing_ = false;
        c->OnDisable();
    }
}

// Does nothing on an inactive object or before Awake: Show and Wake consult isActiveAndEnabled
// when the time comes.
void Engine::SetComponentEnabled(Component& c, bool on) {
    if (!c.awoken_ || c.destroyed_ || !c.object_->activeInHierarchy()) return;
    if (on && !c.showing_) {
        c.showing_ = true;
        c.OnEnable();
        QueueStart(c);
    } else if (!on && c.showing_) {
        c.showing_ = false;
        c.OnDisable();
    }
}

// Marks and queues; the object stays alive until RunDestruction. Null and repeated requests are
// ignored. Only the object itself is marked, so FindObject still finds its children until the
// teardown.
void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroying_) return;
    if (delay > 0) {
        // The Ref notices if the object dies earlier. The due time is game time, so a time scale
        // of 0 holds the destruction back.
        delayedDestroys_.push_back({Ref<GameObject>(object, object->life()), time_.time() + delay});
        return;
    }
    object->destroying_ = true;
    destroyQueue_.push_back(object);
}

// Every OnDisable runs before the first OnDestroy, and nothing is freed until both passes are
// over, so these hooks can still reach the rest of the subtree.
void Engine::DestroyNow(GameObject& root) {
    std::vector<Component*> list;
    CollectSubtree(root, list);
    std::vector<GameObject*> subtree;
    CollectObjects(root, subtree);

    for (Component* c : list) {
        if (!c->showing_) continue;
        c->showing_ = false;
        c->OnDisable();
    }
    for (Component* c : list)
        if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    for (Component* c : list) {
        c->destroyed_ = true;
        routines_.StopAll(*c);
        // Blanked, not erased: RunUpdates may be walking this list by index. RunDestruction
        // removes the gaps.
        std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
        std::erase(pendingStarts_, c);
        std::erase(pendingWake_, c);
    }
    // Must come before the objects are freed, as it reads a flag on each drawable.
    std::erase_if(drawables_, [](const Drawable* d) { return d->destroyed_; });
    // Takes the root out of a surviving parent's child list, which would otherwise keep a dangling
    // pointer.
    root.transform().SetParent(nullptr, false);
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        // Ending the life empties the Refs to the object and marks it for the erase below.
        o->life_.End();
    }
    std::erase_if(objects_, [](const auto& o) { return !o->life_.alive(); });
}

GameObject* Engine::FindObject(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name() == name && !o->destroying_) return o.get();
    return nullptr;
}

// ---------------------------------------------------------------- templates and scenes

void Engine::RegisterTemplate(const std::string& name, TemplateFactory factory) {
    templates_[name] = std::move(factory);
}

GameObject* Engine::Instantiate(const std::string& name, Vector3 position, float rotationZ) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::Error("no template named " + name);
        return nullptr;
    }
    // Holds Awake back until the root is placed, so it sees the final position and rotation.
    BuildScope scope(*this);
    GameObject* root = it->second(*this);
    if (root) {
        root->transform().position(position);
        root->transform().rotation(rotationZ);
    }
    return root;
}

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

// Only noted; Step loads it at the end of the frame. Of several requests in one frame the last
// wins.
void Engine::LoadScene(int buildIndex) { pendingScene_ = buildIndex; }

void Engine::Boot(int buildIndex) { LoadSceneNow(buildIndex); }

void Engine::OnSceneLoaded(const Component& owner, std::function<void(int)> callback) {
    sceneListeners_.push_back({owner.life().Watch(), std::move(callback)});
}

// An unknown index returns before anything is torn down, so the current scene stays.
void Engine::LoadSceneNow(int buildIndex) {
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    std::vector<GameObject*> doomed;
    // Only roots are looked at: a child with dontDestroyOnLoad goes down with its parent.
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->dontDestroyOnLoad) doomed.push_back(o.get());
    for (GameObject* o : doomed) DestroyNow(*o);
    // These raw pointers may name objects just freed.
    destroyQueue_.clear();

    activeScene_ = buildIndex;
    {
        // Closes before the listeners are called, so they find the scene awake, though its Starts
        // wait for the next frame.
        BuildScope scope(*this);
        it->second.builder(*this);
    }
    std::erase_if(sceneListeners_, [](const SceneListener& l) { return l.ownerAlive.expired(); });
    // A copy, so a callback may register listeners; those are first called at the next load.
    const auto listeners = sceneListeners_;
    for (const auto& l : listeners)
        if (!l.ownerAlive.expired()) l.callback(buildIndex);
}

// ---------------------------------------------------------------- delayed calls

void Engine::Invoke(const Component& owner, const std::string& name, std::function<void()> fn, float delay) {
    delayedCalls_.push_back({&owner, owner.life().Watch(), name, std::move(fn), time_.time() + std::max(0.0f, delay),
                             nextCallOrder_++});
}

// A null name cancels all of the owner's calls. Entries are only marked, and RunDueCalls drops
// them after its pass.
void Engine::CancelInvoke(const Component& owner, const std::string* name) {
    for (auto& call : delayedCalls_)
        if (call.owner == &owner && (!name || call.name == *name)) call.cancelled = true;
}

bool Engine::IsInvoking(const Component& owner, const std::string& name) const {
    for (auto& call : delayedCalls_)
        if (call.owner == &owner && call.name == name && !call.cancelled && !call.ownerAlive.expired()) return true;
    return false;
}

void Engine::RunDueCalls() {
    // Calls added while these run wait for a later frame.
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& call : delayedCalls_)
        if (!call.cancelled && call.due <= time_.time()) due.emplace_back(call.due, call.order);
    // Sorts by due time, then by order of asking. At time 1.25, calls due at 1.2 (order 7), 1.1
    // (order 9) and 1.1 (order 8) run as 8, 9, 7.
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const uint64_t order = entry.second;
        // Looked up again each time, since an earlier call may have grown the vector and moved its
        // entries.
        auto it = std::find_if(delayedCalls_.begin(), delayedCalls_.end(), [order](auto& c) { return c.order == order; });
        if (it == delayedCalls_.end() || it->cancelled) continue;
        // Marked before it runs, so IsInvoking is already false inside the call unless it is
        // scheduled again.
        it->cancelled = true;
        if (it->ownerAlive.expired()) continue;
        auto fn = std::move(it->fn);
        fn();  // may add or cancel calls
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& c) { return c.cancelled || c.ownerAlive.expired(); });
}

// ---------------------------------------------------------------- the frame

void Engine::RunStarts() {
    // Repeats until nothing is queued, so components made by a Start also start before this
    // frame's updates.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (Component* c : batch) {
            // Cleared even when the component is skipped as hidden, so showing it later can queue
            // it again.
            c->startQueued_ = false;
            if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::RunUpdates() {
    const size_t n = components_.size();  // components added during this phase wait a frame
    for (size_t i = 0; i < n; ++i) {
        // By index, because an Update may add components and reallocate the vector. A null slot is
        // one destroyed earlier.
        Component* c = components_[i];
        if (c && c->started_ && c->showing_ && !c->destroyed_) c->Update();
    }
}

void Engine::RunDestruction() {
    for (auto& d : delayedDestroys_)
        if (d.due <= time_.time())
            if (GameObject* o = d.object.get()) Destroy(o);
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return !d.object || d.due <= time_.time(); });

    // Loops because an OnDestroy may queue more objects.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<Ref<GameObject>> refs;
        // If a batch holds both a parent and its child, destroying the parent ends the child's
        // life, and its Ref then yields null.
        for (GameObject* o : batch) refs.emplace_back(o, o->life());
        for (auto& r : refs)
            if (GameObject* o = r.get()) DestroyNow(*o);
    }
    std::erase(components_, nullptr);
}

// One frame, in this order:
//   1. Start of every component made or shown since the last frame (before its first frame)
//   2. input: this frame's pointer events, then the touch handlers they trigger
//      (colliders first, then UI clicks)
//   3. Update of every component, in creation order
//   4. routines resumed
//   5. delayed calls that are due
//   6. tweens stepped, with their completions
//   7. destruction of what was destroyed (and delayed destructions now due)
//   8. a scene load asked for during the frame
//   9. drawing, but not in a frame that loaded a scene: the last picture stays one frame more,
//      rather than the new scene's before any of its starts (counters at zero, screens in
//      their build places), which would cost that frame a whole picture for nothing
// Sounds run on real time beside this order (the mixer lets finished ones go each frame).
void Engine::Step(float realDt) {
    // Comes first so the whole frame reads one time. A stall of 2 seconds advances it by only a
    // third of a second.
    time_.Advance(realDt);
    RunStarts();
    // A double tap allows half a world unit between the taps, whatever the window's size.
    input_->multiTapDistance(camera_->pixelsPerUnit() * 0.5f);
    input_->BeginFrame(time_);
    colliders_->DispatchPointer(*this);
    eventSystem_->DispatchPointer(*this);
    RunUpdates();
    routines_.Resume();
    RunDueCalls();
    tweens_->Update(time_.deltaTime());
    audio_->Update(time_.unscaledDeltaTime());
    RunDestruction();
    if (pendingScene_ >= 0) {
        // The request is cleared before loading, so a LoadScene made by the new scene's builder
        // survives for the next frame.
        LoadSceneNow(std::exchange(pendingScene_, -1));
        return;  // the new scene is drawn once its components have started, in the next frame
    }
    backend_->Render(*this);
}

// A negative maxFrames means no limit, and 0 runs no frame. With fixedStep each frame counts as
// 1/60 second and nothing sleeps, so it runs as fast as it can.
void Engine::Run(int64_t maxFrames, bool fixedStep, const std::function<bool()>& stop) {
    using Clock = std::chrono::steady_clock;
    constexpr float kFixedDt = 1.0f / 60.0f;
    auto last = Clock::now();
    auto deadline = last;
    for (int64_t frame = 0; !quit_ && !(stop && stop()) && (maxFrames < 0 || frame < maxFrames); ++frame) {
        if (!backend_->PumpEvents(*this)) break;
        float dt = kFixedDt;
        if (!fixedStep) {
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        Step(dt);
        if (!fixedStep) {
            // Sleep to the next frame's deadline; never spin. A late frame resets the schedule.
            const auto period = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / std::max(1, targetFrameRate_)));
            // Counted from the last deadline and not from now, so small oversleeps don't add up.
            // At 60 frames a second, a 5 ms frame sleeps about 11.7 ms; after a 40 ms one the next
            // starts at once, with no burst to catch up.
            deadline += period;
            const auto now = Clock::now();
            if (deadline < now)
                deadline = now;
            else
                std::this_thread::sleep_until(deadline);
        }
    }
}
