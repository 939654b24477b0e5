/*
 * Compares the control's page numbers with the last ones drawn, and lays out the dots and dims the
 * arrows again only after a change.
 */
#include "scenes/PageDots.h"

#include <algorithm>

#include "flow/SelectLevelControl.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
void Dim(Button* button, bool dim) {
    if (!button) return;
    if (auto* face = button->gameObject()->GetComponent<Image>()) face->color.a = dim ? 0.35f : 1.0f;
}
}  // namespace

void PageDots::Update() {
    // The remembered values start at -1, so the first real page numbers count as a change.
    if (!control || (control->page == shownPage_ && control->maxPage == shownPages_)) return;
    shownPage_ = control->page;
    shownPages_ = control->maxPage;
    const int count = std::min<int>(shownPages_, int(dots.size()));
    for (int i = 0; i < int(dots.size()); ++i) {
        Image* dot = dots[size_t(i)];
        const bool used = i < count && count > 1;
        dot->gameObject()->SetActive(used);
        if (!used) continue;
        // The row is centred on x 0: three pages give -44, 0 and 44.
        dot->transform().localPosition({(float(i) - float(count - 1) * 0.5f) * kDotStep, -640, 0});
        dot->color.a = i + 1 == shownPage_ ? 1.0f : 0.35f;
    }
    Dim(previous, shownPage_ <= 1);
    Dim(next, shownPage_ >= shownPages_);
}
