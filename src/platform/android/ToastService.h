// What the system that shows toasts does for android.widget.Toast: numbers a new toast, shows it
// in its turn, takes it back. The desktop's is the ToastQueue; the game sees only this.
#pragma once

#include <cstdint>
#include <string>

namespace android {

// A toast as the system holds it, up or waiting.
struct ToastEntry {
    uint64_t id;
    std::string text;
    int duration;     // Toast::LENGTH_SHORT or Toast::LENGTH_LONG
    float remaining;  // seconds; only the first entry, the one on screen, counts down
};

class ToastService {
public:
    virtual ~ToastService() = default;
    virtual uint64_t NewId() = 0;
    // A toast already queued is not queued twice.
    virtual void Enqueue(uint64_t id, std::string text, int duration) = 0;
    virtual void Cancel(uint64_t id) = 0;
};

}  // namespace android
