// dotbend: command line and the choice of backend.
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

int main() {
    Log::Sink log;
    Engine engine;
    engine.RegisterScene(0, "Empty", [](Engine&) {});
    engine.Boot(0);
    engine.Run(10, true);
    return 0;
}
