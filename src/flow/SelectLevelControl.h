// The level list of the current mode, in pages of 12 buttons, with page arrows that slide
// the page out to one side and the next one in from the other, and a back button.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

class LevelButton;

class SelectLevelControl : public Component {
public:
    static constexpr int32_t kPageSize = 12;

    GameObject* levelGroup = nullptr;  // holds the buttons; rests at world y 0
    std::vector<LevelButton*> listLevelButton;
    int32_t page = 1;
    int32_t maxPage = 1;

    void InitLevel();
    void NextPage();
    void PrePage();
    void Back();

protected:
    void OnEnable() override;

private:
    // Slides the page out by `outX` (local units), steps the page by `step` and brings the new
    // page in from the other side.
    void Slide(float outX, int32_t step);
};
