/*
 * Lays out a pill's icon and label as one centred group. Arrange measures the text and moves both
 * parts; Update runs it again when the label's text differs from the one last arranged, so a
 * change of language or number is picked up on the next frame.
 */
#include "scenes/IconBesideLabel.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextWidthGuess.h"

void IconBesideLabel::Update() {
    if (label && label->text != arranged_) Arrange();
}

void IconBesideLabel::Arrange() {
    // Returning before arranged_ is set leaves the layout still due once both pointers are filled
    // in.
    if (!label || !icon) return;
    arranged_ = label->text;
    RectTransform* box = label->rectTransform();
    RectTransform* mark = icon->rectTransform();
    const float iconWidth = mark->sizeDelta.x;
    // Generous: a wider guess costs a little space, a narrower one a smaller text.
    const float guessed = GuessEms(label->text) * label->fontSize * 1.3f + 8;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, even when room is too small for the icon and gap.
    const float width = std::clamp(guessed, label->fontSize, std::max(label->fontSize, room - iconWidth - gap));
    // With a 50 wide icon, a gap of 18 and a width of 294 the group is 362: the label's centre
    // goes to 34 and the icon's to -156, which leaves the 18 between their edges.
    const float group = iconWidth + gap + width;
    const float side = iconAfter ? -1.0f : 1.0f;  // where the label lies from the icon
    const Vector3 at = label->transform().localPosition();
    box->sizeDelta.x = width;
    label->transform().localPosition({side * (group * 0.5f - width * 0.5f), at.y, at.z});
    icon->transform().localPosition({-side * (group * 0.5f - iconWidth * 0.5f), icon->transform().localPosition().y, 0});
}
