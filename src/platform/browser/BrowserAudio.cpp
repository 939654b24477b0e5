// The AudioWorklet that plays the mixer's samples, and the queue the page keeps ahead of it.
#include "platform/browser/BrowserAudio.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace {

// How far ahead of what plays the queue is kept: longer than a late frame or two, short
// enough that a tap sounds at once.
constexpr double kAheadSeconds = 0.07;

}  // namespace

// The page's state lives in Module.dotbendAudio: the context, the worklet node once its
// module is loaded, and how many frames were sent and played. The processor plays queued
// chunks of interleaved stereo and tells the page what it has played; it plays silence
// while the queue is empty.
EM_JS(int, AudioOpen, (), {
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass || !window.AudioWorkletNode) return 0;
    const audio = Module.dotbendAudio = {context : new AudioContextClass({latencyHint : "interactive"}), node : null, sent : 0, played : 0};
    const source = `
      class DotbendOutput extends AudioWorkletProcessor {
        constructor() {
          super();
          this.queue = [];
          this.at = 0;
          this.played = 0;
          this.port.onmessage = (event) => this.queue.push(event.data);
        }
        process(inputs, outputs) {
          const [left, right] = outputs[0];
          for (let i = 0; i < left.length; i++) {
            const chunk = this.queue[0];
            if (!chunk) {
              left[i] = right[i] = 0;
              continue;
            }
            left[i] = chunk[this.at];
            right[i] = chunk[this.at + 1];
            this.at += 2;
            this.played++;
            if (this.at >= chunk.length) {
              this.queue.shift();
              this.at = 0;
            }
          }
          if (currentFrame % 1024 < left.length) this.port.postMessage(this.played);
          return true;
        }
      }
      registerProcessor("dotbend-output", DotbendOutput);`;
    const url = URL.createObjectURL(new Blob([source], {type : "text/javascript"}));
    audio.context.audioWorklet.addModule(url).then(function() {
        URL.revokeObjectURL(url);
        audio.node = new AudioWorkletNode(audio.context, "dotbend-output", {numberOfInputs : 0, outputChannelCount : [2]});
        audio.node.port.onmessage = function(event) { audio.played = event.data; };
        audio.node.connect(audio.context.destination);
    }).catch(function(error) {
        console.warn("dotbend: no sound, the audio worklet cannot start (" + error + "); the game runs silent");
    });
    return audio.context.sampleRate;
});

// Frames the worklet should be sent now to stay `ahead` seconds ahead; -1 while it does not
// play (its module still loading, the page hidden).
EM_JS(int, AudioWanted, (double ahead), {
    const audio = Module.dotbendAudio;
    if (!audio || !audio.node || audio.context.state !== "running") return -1;
    const queued = audio.sent - audio.played;
    return Math.max(0, Math.ceil(ahead * audio.context.sampleRate) - queued);
});

EM_JS(void, AudioSend, (const float* samples, int frames), {
    const audio = Module.dotbendAudio;
    const chunk = HEAPF32.slice(samples >> 2, (samples >> 2) + 2 * frames);
    audio.node.port.postMessage(chunk, [chunk.buffer]);
    audio.sent += frames;
});

EM_JS(void, AudioClose, (), {
    const audio = Module.dotbendAudio;
    if (!audio) return;
    if (audio.node) audio.node.disconnect();
    audio.context.close();
    Module.dotbendAudio = null;
});

BrowserAudio::BrowserAudio(Mixer& mixer) : mixer_(mixer) {
    const int rate = AudioOpen();
    if (rate <= 0) {
        Log::Warning("No Web Audio with an AudioWorklet in this browser: the game runs silent");
        return;
    }
    open_ = true;
    mixer_.outputRate(rate);
}

BrowserAudio::~BrowserAudio() {
    if (!open_) return;
    AudioClose();
    if (attached_) mixer_.deviceAttached(false);
}

void BrowserAudio::Pump() {
    if (!open_) return;
    const int frames = AudioWanted(kAheadSeconds);
    // While the worklet does not play, the mixer keeps time by itself.
    if ((frames >= 0) != attached_) mixer_.deviceAttached(attached_ = frames >= 0);
    if (frames <= 0) return;
    buffer_.resize(std::size_t(frames) * 2);
    mixer_.Mix(buffer_.data(), frames);
    AudioSend(buffer_.data(), frames);
}
