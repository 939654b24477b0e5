// The statistics screen, reached from the menu: a card with a row per StatisticsRows entry,
// filled each time it shows and again when the language changes. Back (its button, Escape or
// a phone's Back) returns to the menu.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

class Text;

class StatisticsCard : public Component {
public:
    static StatisticsCard* instance;

    // scene: per row of StatisticsRows, its label and its value labels, as many as it has values
    struct RowLabels {
        Text* label = nullptr;
        std::vector<Text*> values;
    };
    std::vector<RowLabels> rows;
    std::vector<Text*> modeNames;  // scene: the heads of the per-mode columns

    // From the menu to the statistics screen, and back.
    static void Open();
    static void Close();
    static bool isOpen();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

private:
    void Fill();
    uint32_t filledAt_ = 0;  // the text service's revision the labels show
};
