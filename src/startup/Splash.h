// The plain splash controller: waits a moment, then loads the main scene.
#pragma once

#include "platform/core/Component.h"

class Splash : public Component {
protected:
    void Start() override { StartCoroutine(GotoNext()); }

private:
    Routine GotoNext();
};
