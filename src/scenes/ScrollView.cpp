#include "scenes/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextWidthGuess.h"

// Content that fits gives 0, which also keeps the clamp's range valid.
float ScrollView::maxOffset() const {
    return window ? std::max(0.0f, contentHeight - window->sizeDelta.y) : 0.0f;
}

void ScrollView::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    Place();
}

void ScrollView::OnEnable() {
    // A drag cut short by hiding the view must not go on when it opens again.
    dragging_ = false;
    ScrollTo(0);  // every opening starts at the top
}

// The game's face sets about half an em a letter (a whole one for a CJK character) and a
// quarter more than an em a line; wrapped lines are counted per paragraph, a tenth over, with
// a line to spare, so the box holds the whole text and the last line is never out of reach.
void ScrollView::FitText() {
    if (!text || text->text == fitted_) return;
    fitted_ = text->text;
    const float perLine = std::max(1.0f, text->rectTransform()->sizeDelta.x / text->fontSize);  // ems
    float lines = 0;
    size_t start = 0;
    while (true) {
        const size_t end = fitted_.find('\n', start);
        const size_t length = (end == std::string::npos ? fitted_.size() : end) - start;
        lines += std::max(1.0f, std::ceil(GuessEms(std::string_view(fitted_).substr(start, length)) * 1.1f / perLine));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    contentHeight = (lines + 1) * 1.25f * text->fontSize;
    content->sizeDelta.y = contentHeight;
    ScrollTo(offset_);
}

void ScrollView::Update() {
    if (!window || !content) return;
    FitText();
    const Input& input = engine().input();
    auto localY = [&](Vector2 screen) {
        return window->transform().InverseTransformPoint(engine().camera().ScreenToWorldPoint(screen)).y;
    };
    const Vector3 press = engine().camera().ScreenToWorldPoint(input.pressPosition());
    if (input.GetMouseButtonDown() && window->Contains({press.x, press.y})) {
        dragging_ = true;
        lastY_ = localY(input.pressPosition());
    }
    if (!dragging_) return;
    // On release the last position is still applied before the drag ends.
    const float y = localY(input.GetMouseButton() ? input.mousePosition() : input.releasePosition());
    ScrollTo(offset_ + (y - lastY_));  // the content follows the finger
    lastY_ = y;
    if (!input.GetMouseButton()) dragging_ = false;
}

void ScrollView::Place() {
    if (!window || !content) return;
    const float top = window->sizeDelta.y * 0.5f;
    Vector3 p = content->transform().localPosition();
    // With a window of 600 and content of 1000, the centre goes from -200 at offset 0 to 200 at
    // the full offset of 400.
    p.y = top - contentHeight * 0.5f + offset_;
    content->transform().localPosition(p);
    if (!thumb) return;
    const float span = maxOffset();
    thumb->gameObject()->SetActive(span > 0);
    // Leaving here also avoids dividing by a zero span below.
    if (span <= 0) return;
    const float room = window->sizeDelta.y - thumb->rectTransform()->sizeDelta.y;
    Vector3 t = thumb->transform().localPosition();
    t.y = room * 0.5f - room * (offset_ / span);
    thumb->transform().localPosition(t);
}
