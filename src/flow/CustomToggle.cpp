/*
 * A click on the button reaches Press, which uses the same setter as other code, so the stored
 * value and the two faces change together.
 */
#include "flow/CustomToggle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void CustomToggle::Awake() {
    Button* button = gameObject()->GetComponent<Button>();
    if (!button) {
        Log::Error("CustomToggle on \"" + gameObject()->name() + "\" has no button to press");
        return;
    }
    button->onClick.AddListener([this] { Press(); });
}

void CustomToggle::value(bool isOn) {
    _value = isOn;
    if (ON) ON->SetActive(isOn);
    if (OFF) OFF->SetActive(!isOn);
}

void CustomToggle::Press() {
    value(!_value);
    // Fired after the flip, so a listener that reads value() gets the new state.
    uuu.Invoke();
}
