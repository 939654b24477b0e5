/*
 * Moves the win card's parts and resizes the card whenever the coin amount is switched on or off.
 * Positions and heights are recorded once, on the first update with a coinAmount, and each layout
 * starts from those, so repeated switches don't add up.
 */
#include "scenes/WinCardLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void WinCardLayout::Record() {
    for (Transform* t : above) rests_.push_back({t, t->localPosition()});
    for (Transform* t : below) rests_.push_back({t, t->localPosition()});
    for (Image* image : card) cardHeights_.push_back(image->rectTransform()->sizeDelta.y);
    recorded_ = true;
}

void WinCardLayout::Update() {
    if (!coinAmount) return;
    if (!recorded_) Record();
    const bool paid = coinAmount->enabled();
    // paid_ starts at -1, so the first pass always lays out.
    if (int(paid) == paid_) return;
    paid_ = int(paid);
    if (band) band->enabled(paid);
    // With a bandRoom of 170 and no reward, half is 85: a card 1040 high becomes 870, and the
    // parts close in by 85 from each side.
    const float half = paid ? 0 : bandRoom * 0.5f;
    for (size_t i = 0; i < card.size(); ++i) card[i]->rectTransform()->sizeDelta.y = cardHeights_[i] - 2 * half;
    for (size_t i = 0; i < rests_.size(); ++i) {
        // Record stored the above parts first, so the index tells the groups apart; the lists must
        // not change afterwards.
        const bool isAbove = i < above.size();
        Vector3 p = rests_[i].position;
        p.y += isAbove ? -half : half;
        rests_[i].transform->localPosition(p);
    }
}
