// The level list's page marks: one dot per page, the shown page's brighter, and page arrows
// dimmed at the ends where they cannot turn the page.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class Button;
class Image;
class SelectLevelControl;

class PageDots : public Component {
public:
    static constexpr int kMaxDots = 8;
    static constexpr float kDotStep = 44;

    SelectLevelControl* control = nullptr;
    Button* previous = nullptr;
    Button* next = nullptr;
    std::vector<Image*> dots;

protected:
    void Update() override;

private:
    int shownPage_ = -1, shownPages_ = -1;
};
