// The engine: owns every object, the clock, input, routines, delayed calls and tweens, the
// scenes and templates, and runs the frame loop (Step) in the order written down there.
// The objects and components below reach it, so it only names the subsystems it holds; it is
// built in platform/engine, above them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

class Camera;
class ColliderWorld;
class Drawable;
class EventSystem;
class Input;
class Mixer;
class ResourceStore;
class SettingsStore;
class TweenSystem;

class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;
    using TemplateFactory = std::function<GameObject*(Engine&)>;

    explicit Engine(Backend* backend = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; one at a time per process.
    static Engine& Current();
    static bool HasCurrent() { return current_ != nullptr; }

    // ---- objects
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Destroyed at the end of this frame, or after `delay` seconds of game time.
    void Destroy(GameObject* object, float delay = 0);
    GameObject* FindObject(const std::string& name) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every drawable component not yet destroyed, in creation order (shown or not).
    const std::vector<Drawable*>& drawables() const { return drawables_; }

    // Objects made inside a build (a scene build, a template copy) wake together when the
    // outermost build ends: every Awake first, then every OnEnable.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    // ---- templates
    void RegisterTemplate(const std::string& name, TemplateFactory factory);
    // Copies a template at a world position and rotation; nullptr for an unknown name.
    GameObject* Instantiate(const std::string& name, Vector3 position = {}, float rotationZ = 0);

    // ---- scenes, by build index
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // Replaces the current scene at the end of the frame.
    void LoadScene(int buildIndex);
    // Loads the first scene now, before the first frame.
    void Boot(int buildIndex);
    int activeScene() const { return activeScene_; }
    int sceneCount() const { return int(scenes_.size()); }
    bool IsValidScene(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
    // Called after every load, once every Awake of the new scene ran and before its Starts.
    void OnSceneLoaded(const Component& owner, std::function<void(int)> callback);

    // ---- services
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return *input_; }
    Camera& camera() { return *camera_; }
    // The language the texts are in (BCP 47, "ja"): the backend picks faces by it, as Chinese,
    // Japanese and Korean draw some of the same characters differently.
    const std::string& textLanguage() const { return textLanguage_; }
    void textLanguage(std::string tag) { textLanguage_ = std::move(tag); }
    // The languages the player's system asks for (BCP 47, most wanted first), as the app read
    // them at its start; none in tests, which therefore start in English.
    const std::vector<std::string>& systemLanguages() const { return systemLanguages_; }
    void systemLanguages(std::vector<std::string> tags) { systemLanguages_ = std::move(tags); }
    ColliderWorld& colliders() { return *colliders_; }
    EventSystem& eventSystem() { return *eventSystem_; }
    TweenSystem& tweens() { return *tweens_; }
    Mixer& audio() { return *audio_; }
    Routines& routines() { return routines_; }
    // The settings store; in memory until the app hands over the file-backed one.
    SettingsStore& prefs() { return *prefs_; }
    void UsePrefs(std::unique_ptr<SettingsStore> store);
    // The packaged resources; the assets folder beside the executable until one is set.
    ResourceStore& resources() { return *resources_; }
    void UseResources(std::unique_ptr<ResourceStore> store);
    Backend& backend() { return *backend_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void targetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Creation order of renderers: ties of equal sorting order draw in this order.
    uint64_t NextDrawOrder() { return nextDrawOrder_++; }
    // Changes whenever an object's parent changes (so whatever depends on the tree's shape,
    // such as a canvas's drawing order, knows when to work it out again).
    uint64_t treeVersion() const { return treeVersion_; }

    // ---- delayed calls (Component::Invoke)
    void Invoke(const Component& owner, const std::string& name, std::function<void()> fn, float delay);
    void CancelInvoke(const Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    // ---- the frame loop
    // One frame of `realDt` seconds of real time.
    void Step(float realDt);
    // Runs until the window closes, Quit or `stop` answers true after a frame: paced to the
    // target frame rate by sleeping, or, with fixedStep, at exactly 1/60 s per frame as fast
    // as the machine allows. maxFrames < 0 means no limit.
    void Run(int64_t maxFrames = -1, bool fixedStep = false, const std::function<bool()>& stop = {});
    void Quit() { quit_ = true; }
    bool quitting() const { return quit_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Adopt(GameObject& object, std::unique_ptr<Component> c);
    void Wake(const std::vector<Component*>& list);
    void QueueStart(Component& c);
    void RunStarts();
    void RunUpdates();
    void RunDueCalls();
    void RunDestruction();
    void DestroyNow(GameObject& root);
    void LoadSceneNow(int buildIndex);
    void Show(GameObject& root);
    void Hide(GameObject& root);
    void SetComponentEnabled(Component& c, bool on);

    static Engine* current_;

    std::unique_ptr<Backend> nullBackend_;
    Backend* backend_;
    std::string textLanguage_ = "en";
    std::vector<std::string> systemLanguages_;
    Time time_;
    Random random_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<ColliderWorld> colliders_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<TweenSystem> tweens_;
    Routines routines_;
    std::unique_ptr<SettingsStore> prefs_;
    std::unique_ptr<ResourceStore> resources_;
    std::unique_ptr<Mixer> audio_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null once destroyed
    std::vector<Drawable*> drawables_;    // creation order; the frame's draw list is gathered from these
    std::vector<Component*> pendingWake_;
    std::vector<Component*> pendingStarts_;
    int buildDepth_ = 0;

    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<GameObject*> destroyQueue_;

    struct DelayedCall {
        const Component* owner;
        std::weak_ptr<const void> ownerAlive;
        std::string name;
        std::function<void()> fn;
        double due;
        uint64_t order;
        bool cancelled = false;
    };
    std::vector<DelayedCall> delayedCalls_;
    uint64_t nextCallOrder_ = 0;

    std::map<std::string, TemplateFactory> templates_;
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    struct SceneListener {
        std::weak_ptr<const void> ownerAlive;
        std::function<void(int)> callback;
    };
    std::vector<SceneListener> sceneListeners_;

    int targetFrameRate_ = 60;
    uint64_t nextDrawOrder_ = 0;
    uint64_t treeVersion_ = 0;
    bool quit_ = false;
};
