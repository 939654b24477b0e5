// The signal handler only notes the signal; the frame loops read it between frames.
#include "app/Interruption.h"

#include <csignal>

namespace {
// Written by the handler, so it can only be a lock-free atomic flag of the signal's number.
volatile std::sig_atomic_t caught = 0;

void Note(int signal) { caught = signal; }
}  // namespace

void CatchInterruptions() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int Interruption() { return caught; }
