// The mixer: linear-interpolating voices, player volumes and a soft limiter.
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Identity below the knee; above it a tanh shoulder that meets the line with the same slope
// and never reaches full scale, so loud moments bend instead of clipping.
float SoftLimit(float x) {
    constexpr float knee = Mixer::kLimiterKnee;
    constexpr float room = 1.0f - knee;
    const float a = std::fabs(x);
    if (a <= knee) return x;
    // Dividing by room inside the tanh cancels the factor outside, which makes the slope 1 at the
    // knee. With a knee of 0.8, an input of 1.0 would give 0.8 + 0.2 * tanh(1), about 0.95.
    const float y = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -y : y;
}

// The end of a looping stream, whose frame count runs on over its laps. Being the largest value,
// it also drops out of the std::min calls that limit how far a stream is made.
constexpr long long kNoEnd = std::numeric_limits<long long>::max();

float Toward(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

// The frames of a clip held whole: a looping voice goes round them.
struct WholeFrames {
    const int16_t* samples;
    int channels;
    double end;
    bool wraps;
    const int16_t* at(long long frame) const { return samples + size_t(frame) * size_t(channels); }
};

// The frames of a stream, counted on over its laps: those not made yet are silent.
struct StreamFrames {
    const int16_t* ring;
    long long ringFrames, made;
    int channels;
    double end;
    static constexpr bool wraps = false;
    const int16_t* at(long long frame) const {
        // Frame numbers keep growing, so the remainder finds the slot: in a ring of 100 frames,
        // frame 250 lies in slot 50. Null tells MixFrames to use silence.
        return frame < made ? ring + size_t(frame % ringFrames) * size_t(channels) : nullptr;
    }
};

}  // namespace

Mixer::Mixer(int outputRate) : rate_(std::max(1, outputRate)) {}

int Mixer::outputRate() const {
    std::lock_guard lock(mutex_);
    return rate_;
}

void Mixer::outputRate(int hz) {
    std::lock_guard lock(mutex_);
    rate_ = std::max(1, hz);
    for (Player& p : players_) {
        p.main.step = double(p.main.frequency) / rate_;
        for (Voice& v : p.oneShots) v.step = double(v.frequency) / rate_;
    }
}

Mixer::PlayerId Mixer::AddPlayer() {
    Player fresh;
    fresh.alive = true;
    fresh.oneShots.reserve(kMaxOneShots);
    fresh.fading.reserve(kFadingKept);
    std::lock_guard lock(mutex_);
    // An id is an index into players_, so a free slot is reused and none is erased, which would
    // shift the ids after it.
    for (size_t i = 0; i < players_.size(); ++i)
        if (!players_[i].alive) {
            players_[i] = std::move(fresh);
            return PlayerId(i);
        }
    players_.push_back(std::move(fresh));
    return PlayerId(players_.size() - 1);
}

void Mixer::RemovePlayer(PlayerId id) {
    // Declared before the lock, so it is destroyed after the unlock and the player's buffers are
    // freed without holding the mutex.
    Player gone;
    std::lock_guard lock(mutex_);
    Player* p = Find(id);
    if (!p) return;
    if (!Sounding(*p) || p->gain <= 0) {
        std::swap(gone, *p);
        return;
    }
    // Update frees the slot once the glide has reached silence.
    p->closing = true;
    GlideTo(*p, 0);
}

Mixer::Player* Mixer::Find(PlayerId id) {
    // A closing player is hidden as well: it sounds out its glide, but no call with its id can
    // reach it or turn its volume up again.
    if (id < 0 || size_t(id) >= players_.size() || !players_[id].alive || players_[id].closing) return nullptr;
    return &players_[id];
}

const Mixer::Player* Mixer::Find(PlayerId id) const {
    if (id < 0 || size_t(id) >= players_.size() || !players_[id].alive || players_[id].closing) return nullptr;
    return &players_[id];
}

bool Mixer::Sounding(const Player& p) {
    auto playing = [](const Voice& v) { return v.playing; };
    return p.main.playing || std::any_of(p.fading.begin(), p.fading.end(), playing) ||
           std::any_of(p.oneShots.begin(), p.oneShots.end(), playing);
}

// Sets where the gain is heading and how fast; MixPlayer, or Update without a device, then moves
// it. The distance left is spread over kRampSeconds, so large and small changes take equally long:
// 1.0 to 0.5 over 441 frames is about 0.00113 a frame.
void Mixer::GlideTo(Player& p, float volume) {
    p.volume = std::clamp(volume, 0.0f, 1.0f);
    if (!Sounding(p)) {  // nothing to hear: no glide needed
        p.gain = p.volume;
        p.gainStep = 0;
        return;
    }
    p.gainStep = std::abs(p.volume - p.gain) / (kRampSeconds * float(rate_));
}

// Runs without the lock, so its allocations and a stream's first Read do not hold up the mixing.
// The caller sets step afterwards, under the lock that guards rate_.
Mixer::Voice Mixer::MakeVoice(const AudioClip& clip, bool loop, float gain) {
    Voice v;
    v.channels = clip.channels();
    v.frames = clip.samples();
    v.frequency = clip.frequency();
    v.gain = gain;
    v.loop = loop;
    v.playing = v.frames > 0;
    if (!clip.streamed()) {
        v.data = clip.buffer();
        return v;
    }
    v.end = loop ? kNoEnd : v.frames;
    // Limited to the clip's length: 2 seconds of a clip with 44100 frames at 44100 Hz gives 44100,
    // not 88200.
    const auto framesOf = [&](double seconds) {
        return std::clamp(std::llround(seconds * v.frequency), 1LL, (long long)v.frames);
    };
    v.stream = std::make_shared<Stream>(Stream{
        clip, std::vector<int16_t>(size_t(framesOf(kStreamSeconds)) * size_t(v.channels)), 0, framesOf(kStreamStepSeconds)});
    // The first stretch is made at once, so the voice has sound from its first frame; FillStreams
    // makes the rest step by step.
    std::vector<float> made(size_t(std::min(v.stream->step, v.end)) * size_t(v.channels));
    clip.Read(0, made);
    Store(*v.stream, 0, std::min(v.stream->step, v.end), made);
    return v;
}

// Writes frames from..to into the ring, going round at its end: with 100 slots, frames 90 to 119
// fill slots 90 to 99, then 0 to 19. Once a player holds the stream, the caller must hold the
// lock, since mixing reads ring and made.
void Mixer::Store(Stream& stream, long long from, long long to, std::span<const float> floats) {
    const size_t ch = size_t(stream.clip.channels());
    const long long ringFrames = (long long)(stream.ring.size() / ch);
    for (long long f = from; f < to; ++f) {
        int16_t* slot = stream.ring.data() + size_t(f % ringFrames) * ch;
        for (size_t c = 0; c < ch; ++c) slot[c] = ToPcm(floats[size_t(f - from) * ch + c]);
    }
    stream.made = to;
}

// A stream's position counts on over its laps, so its end can lie many clip lengths on; a whole
// clip's position wraps, so its end is the clip's length.
double Mixer::End(const Voice& v) { return v.stream ? double(v.end) : double(v.frames); }

void Mixer::SetVolume(PlayerId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Player* p = Find(id)) GlideTo(*p, volume);
}

void Mixer::Play(PlayerId id, const AudioClip& clip, bool loop) {
    Voice v = MakeVoice(clip, loop, 1.0f);
    Voice old;  // released after the lock, on this thread
    std::vector<Voice> gone;
    std::lock_guard lock(mutex_);
    if (Player* p = Find(id)) {
        NotePlayed(clip);
        // Clip frames per output frame: a 22050 Hz clip at an output of 44100 Hz moves on by 0.5.
        v.step = double(v.frequency) / rate_;
        FadeOutMain(*p, gone);
        // Only a set fade time makes the new sound fade in; the old one fades out over at least
        // kRampSeconds either way, as a wave cut short would click.
        if (p->fadeSeconds > 0) {
            v.ramp = 0;
            v.rampStep = FadeStep(*p);
        }
        // FadeOutMain passes over a main voice that has already finished, so the swap hands that
        // one to old.
        std::swap(old, p->main);
        p->main = std::move(v);
    }
}

void Mixer::SetFade(PlayerId id, float seconds) {
    std::lock_guard lock(mutex_);
    if (Player* p = Find(id)) p->fadeSeconds = std::max(0.0f, seconds);
}

float Mixer::FadeStep(const Player& p) const {
    // The ramp's change per output frame: a fade of 0.5 s at 44100 Hz, if longer than
    // kRampSeconds, takes 22050 frames. Counting at least one frame keeps the step from exceeding
    // 1.
    return 1.0f / std::max(1.0f, std::max(p.fadeSeconds, kRampSeconds) * float(rate_));
}

void Mixer::FadeOut(Player& p, Voice&& v, std::vector<Voice>& gone) {
    if (!v.playing) {
        gone.push_back(std::move(v));
        return;
    }
    // When the list is full, the fade that began first is cut, which keeps the list within the
    // room AddPlayer reserved.
    if (int(p.fading.size()) >= kFadingKept) {
        gone.push_back(std::move(p.fading.front()));
        p.fading.erase(p.fading.begin());
    }
    Voice& out = p.fading.emplace_back(std::move(v));
    // The ramp falls from where it stands, so a voice stopped halfway through its fade-in makes no
    // jump and is silent in half the time.
    out.rampStep = -FadeStep(p);
}

void Mixer::FadeOutMain(Player& p, std::vector<Voice>& gone) {
    if (!p.main.playing) return;
    FadeOut(p, std::move(p.main), gone);
    // A move leaves plain fields such as playing as they were, so without this reset main would
    // still count as sounding.
    p.main = Voice{};
}

void Mixer::PlayOneShot(PlayerId id, const AudioClip& clip, float volumeScale) {
    Voice v = MakeVoice(clip, false, std::max(0.0f, volumeScale));
    std::vector<Voice> finished;
    std::lock_guard lock(mutex_);
    Player* p = Find(id);
    if (!p) return;
    NotePlayed(clip);
    auto& shots = p->oneShots;
    // Finished shots go first, so they do not count towards the limit; at the limit the oldest
    // shot fades out to make room.
    TakeFinished(shots, finished);
    if (int(shots.size()) >= kMaxOneShots) {
        FadeOut(*p, std::move(shots.front()), finished);
        shots.erase(shots.begin());
    }
    v.step = double(v.frequency) / rate_;
    shots.push_back(std::move(v));
}

void Mixer::Stop(PlayerId id) {
    Voice oldMain;
    std::vector<Voice> oldShots, gone;
    std::lock_guard lock(mutex_);
    if (Player* p = Find(id)) {
        FadeOutMain(*p, gone);
        std::swap(oldMain, p->main);
        for (Voice& v : p->oneShots) FadeOut(*p, std::move(v), gone);
        std::swap(oldShots, p->oneShots);
        // The swap left a vector without capacity, so room is reserved again for later shots.
        p->oneShots.reserve(kMaxOneShots);
    }
}

void Mixer::SetLoop(PlayerId id, bool loop) {
    std::lock_guard lock(mutex_);
    Player* p = Find(id);
    if (!p) return;
    Voice& v = p->main;
    // A whole clip needs no more than this flag. For a stream of 100 frames at position 250,
    // switching the loop off sets the end to (2 + 1) * 100 = 300.
    v.loop = loop;
    // A stream counts its frames on over its laps: it ends at the end of the lap it is in.
    if (v.stream) v.end = loop ? kNoEnd : (std::llround(std::floor(v.position / v.frames)) + 1) * v.frames;
}

// Fading voices are left out, so a stopped player reads as not playing while its sound still dies
// away.
bool Mixer::IsPlaying(PlayerId id) const {
    std::lock_guard lock(mutex_);
    const Player* p = Find(id);
    if (!p) return false;
    if (p->main.playing) return true;
    return std::any_of(p->oneShots.begin(), p->oneShots.end(),
                       [](const Voice& v) { return v.playing; });
}

int Mixer::OneShotsPlaying(PlayerId id) const {
    std::lock_guard lock(mutex_);
    const Player* p = Find(id);
    if (!p) return 0;
    return int(std::count_if(p->oneShots.begin(), p->oneShots.end(),
                             [](const Voice& v) { return v.playing; }));
}

double Mixer::Time(PlayerId id) const {
    std::lock_guard lock(mutex_);
    const Player* p = Find(id);
    if (!p || !p->main.playing) return 0;
    // The remainder takes off a stream's finished laps: position 250 in a clip of 100 frames at 50
    // Hz is frame 50, or 1 second.
    return std::fmod(p->main.position, double(p->main.frames)) / p->main.frequency;
}

// The order of the remaining voices is kept, since the callers take the front one as the oldest.
void Mixer::TakeFinished(std::vector<Voice>& shots, std::vector<Voice>& finished) {
    for (auto it = shots.begin(); it != shots.end();)
        if (!it->playing) {
            finished.push_back(std::move(*it));
            it = shots.erase(it);
        } else {
            ++it;
        }
}

// Moves a voice on without mixing it. Ramps, loops and ends must come out as in MixVoice, or a
// sound's length would depend on whether it is heard.
void Mixer::Advance(Voice& v, double frames) {
    if (!v.playing) return;
    if (v.rampStep != 0) {
        v.ramp = std::clamp(v.ramp + v.rampStep * float(frames), 0.0f, 1.0f);
        if (v.ramp <= 0) {
            v.playing = false;
            return;
        }
        if (v.ramp >= 1) v.rampStep = 0;
    }
    v.position += frames * v.step;
    if (v.position < End(v)) return;
    if (v.loop && !v.stream)
        v.position = std::fmod(v.position, double(v.frames));
    else
        v.playing = false;
}

void Mixer::MixVoice(Voice& v, float gain, float* out, int frames) {
    if (!v.playing) return;
    if (gain <= 0.0f) {  // silent, but time goes on (music switched off keeps its place)
        Advance(v, frames);
        return;
    }
    if (v.rampStep != 0) {
        // A fade: sample by sample, so the gain moves smoothly within the block.
        for (int i = 0; i < frames && v.playing; ++i) {
            const float ramp = v.ramp;
            MixSteady(v, gain * ramp, out + 2 * i, 1);
            v.ramp = std::clamp(ramp + v.rampStep, 0.0f, 1.0f);
            if (v.ramp <= 0) v.playing = false;
            if (v.ramp >= 1) {
                v.rampStep = 0;
                // Fully faded in, the rest of the block needs no ramp: after i = 9 of 64 frames,
                // 54 are left, starting at frame 10.
                MixSteady(v, gain, out + 2 * (i + 1), frames - i - 1);
                return;
            }
        }
        return;
    }
    MixSteady(v, gain, out, frames);
}

void Mixer::MixSteady(Voice& v, float gain, float* out, int frames) {
    if (!v.playing || frames <= 0) return;
    gain /= kPcmScale;  // the stored samples' full scale to 1
    if (v.stream) {
        const Stream& s = *v.stream;
        MixFrames(v, gain, out, frames,
                  StreamFrames{s.ring.data(), (long long)(s.ring.size()) / v.channels, s.made, v.channels, End(v)});
    } else {
        MixFrames(v, gain, out, frames, WholeFrames{v.data->data(), v.channels, End(v), v.loop});
    }
}

template <class Source>
void Mixer::MixFrames(Voice& v, float gain, float* out, int frames, const Source& source) {
    // Blends frame a, at or before the position, with the next one, b: position 10.25 gives frame
    // 10 plus a quarter of the way to frame 11. The result is added to out, so voices pile up
    // there.
    const int ch = v.channels;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= source.end) {
            if (!source.wraps) {
                v.playing = false;
                return;
            }
            // Keeping the remainder rather than going to 0 holds a loop in time: with 100 frames,
            // 100.5 goes on at 0.5.
            v.position = std::fmod(v.position, source.end);
        }
        const long long a = (long long)(v.position);
        const float frac = float(v.position - double(a));
        long long b = a + 1;
        // After the last frame a loop blends into its first; any other voice gets -1, which blends
        // into silence.
        if (double(b) >= source.end) b = source.wraps ? 0 : -1;
        // Interleaved: mono feeds both sides, stereo (or more) uses the first two channels.
        float la = 0, ra = 0, lb = 0, rb = 0;
        // For a stream frame not made yet the samples stay 0 while the position still moves on, so
        // a late stream keeps its time.
        if (const int16_t* fa = source.at(a)) {
            la = fa[0];
            ra = ch > 1 ? fa[1] : fa[0];
        }
        if (const int16_t* fb = b >= 0 ? source.at(b) : nullptr) {
            lb = fb[0];
            rb = ch > 1 ? fb[1] : fb[0];
        }
        out[2 * i] += gain * (la + (lb - la) * frac);
        out[2 * i + 1] += gain * (ra + (rb - ra) * frac);
        v.position += v.step;
    }
    if (!source.wraps && v.position >= source.end) v.playing = false;  // over now, not at the next call
}

void Mixer::MixPlayer(Player& p, float* out, int frames) {
    // Both must be 0: a gain of 0 below a higher volume is a glide about to start.
    if (p.gain <= 0 && p.volume <= 0) {  // silent, but time goes on (music switched off keeps its place)
        Advance(p.main, frames);
        for (Voice& v : p.fading) Advance(v, frames);
        for (Voice& v : p.oneShots) Advance(v, frames);
        return;
    }
    // The voices are summed in scratch_ first, so the player's gliding gain is applied once to
    // their sum. Working in chunks bounds the scratch space, whatever block size is asked for.
    for (int done = 0; done < frames; done += kChunkFrames) {
        const int n = std::min(kChunkFrames, frames - done);
        float* scratch = scratch_.data();
        std::fill(scratch, scratch + 2 * n, 0.0f);
        MixVoice(p.main, p.main.gain, scratch, n);
        for (Voice& v : p.fading) MixVoice(v, v.gain, scratch, n);
        for (Voice& v : p.oneShots) MixVoice(v, v.gain, scratch, n);
        float* o = out + 2 * size_t(done);
        float gain = p.gain;
        for (int i = 0; i < n; ++i) {
            o[2 * i] += gain * scratch[2 * i];
            o[2 * i + 1] += gain * scratch[2 * i + 1];
            gain = Toward(gain, p.volume, p.gainStep);
        }
        p.gain = gain;
    }
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * size_t(std::max(0, frames)), 0.0f);
    std::lock_guard lock(mutex_);
    for (Player& p : players_)
        if (p.alive) MixPlayer(p, out, frames);
    // Limiting comes after all players are added, as sounds below full scale can exceed it
    // together: 0.7 and 0.7 make 1.4.
    for (int i = 0; i < 2 * frames; ++i) out[i] = SoftLimit(out[i]);
}

void Mixer::deviceAttached(bool on) {
    std::lock_guard lock(mutex_);
    // A device opened while sounds already run (the browser opens it at the first touch)
    // brings them in with a glide rather than mid-wave.
    if (on && !device_)
        for (Player& p : players_) {
            if (!p.alive || !Sounding(p)) continue;
            // Must come before GlideTo, which works out its step from the distance between gain
            // and volume.
            p.gain = 0;
            GlideTo(p, p.volume);
        }
    device_ = on;
}

bool Mixer::deviceAttached() const {
    std::lock_guard lock(mutex_);
    return device_;
}

// Only starts the glides; Silent tells when they are done. The volumes themselves become 0, so
// they must be set again for sound to return.
void Mixer::FadeOutAll() {
    std::lock_guard lock(mutex_);
    for (Player& p : players_)
        if (p.alive) GlideTo(p, 0);
}

bool Mixer::Silent() const {
    std::lock_guard lock(mutex_);
    return std::all_of(players_.begin(), players_.end(),
                       [](const Player& p) { return !p.alive || p.gain <= 0 || !Sounding(p); });
}

void Mixer::Update(float realDt) {
    {
        // Both lists outlive the lock, so what they collect is freed after the unlock. The block
        // ends before FillStreams, which takes the lock itself.
        std::vector<Voice> finished;
        std::vector<Player> closed;
        std::lock_guard lock(mutex_);
        const double frames = double(std::max(0.0f, realDt)) * rate_;
        for (Player& p : players_) {
            if (!p.alive) continue;
            // Without a device, real time moves the sounds and glides on here; with one, mixing
            // does, and doing both would count the time twice.
            if (!device_) {
                Advance(p.main, frames);
                for (Voice& v : p.fading) Advance(v, frames);
                for (Voice& v : p.oneShots) Advance(v, frames);
                p.gain = Toward(p.gain, p.volume, p.gainStep * float(frames));
            }
            TakeFinished(p.oneShots, finished);
            TakeFinished(p.fading, finished);
            if (p.closing && (p.gain <= 0 || !Sounding(p))) std::swap(closed.emplace_back(), p);
        }
    }
    FillStreams();
}

void Mixer::FillStreams() {
    {
        // Under the lock this only lists what each playing stream lacks. Each entry shares its
        // stream, which therefore survives even if its voice ends before the samples are made.
        std::lock_guard lock(mutex_);
        due_.clear();
        auto note = [&](const Voice& v) {
            if (!v.stream || !v.playing) return;
            const Stream& s = *v.stream;
            // Up to a ring ahead of the frame it plays; a stream that fell behind skips the gap.
            const long long at = (long long)(v.position);
            const long long from = std::max(s.made, at);
            // With a ring of 100, a step of 20, position 50 and frames made up to 140, this gives
            // 150: frame 150 would overwrite frame 50, which is still to be played.
            const long long to = std::min({at + (long long)(s.ring.size()) / v.channels, v.end, from + s.step});
            if (from < to) due_.push_back({v.stream, from, to});
        };
        for (const Player& p : players_) {
            if (!p.alive) continue;
            note(p.main);
            for (const Voice& v : p.fading) note(v);
            for (const Voice& v : p.oneShots) note(v);
        }
    }
    // Made outside the lock, so the audio thread never waits for the making; the frames stored
    // replace ones already played.
    for (const Due& d : due_) {
        made_.resize(size_t(d.to - d.from) * size_t(d.stream->clip.channels()));
        d.stream->clip.Read(d.from, made_);
        // Locked anew for each piece, so mixing can get in between.
        std::lock_guard lock(mutex_);
        Store(*d.stream, d.from, d.to, made_);
    }
    due_.clear();  // the streams of voices that ended go now, on this thread
}

size_t Mixer::StreamedBytes() const {
    std::lock_guard lock(mutex_);
    size_t bytes = 0;
    auto add = [&](const Voice& v) {
        if (v.stream) bytes += v.stream->ring.size() * sizeof(int16_t);
    };
    for (const Player& p : players_) {
        if (!p.alive) continue;
        add(p.main);
        for (const Voice& v : p.fading) add(v);
        for (const Voice& v : p.oneShots) add(v);
    }
    return bytes;
}

void Mixer::NotePlayed(const AudioClip& clip) {
    // The caller holds the lock. The oldest name is dropped at the limit, so the list stays
    // bounded even if TakePlayed is not called.
    if (played_.size() >= kPlayedKept) played_.erase(played_.begin());
    played_.push_back(clip.name());
}

std::vector<std::string> Mixer::TakePlayed() {
    std::lock_guard lock(mutex_);
    // Leaves the list empty, so a play is reported once.
    return std::exchange(played_, {});
}
