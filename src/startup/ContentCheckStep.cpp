#include "startup/ContentCheckStep.h"

#include "levels/ContentCheck.h"
#include "platform/core/Engine.h"

void ContentCheckStep::Update() {
    // The first update comes before the first frame is drawn: wait for the second.
    if (!outcome || outcome->ran || ++updates_ < 2) return;
    outcome->ran = true;
    outcome->fault = CheckContent();
    if (outcome->fault) engine().Quit();
    engine().Destroy(gameObject());
}
