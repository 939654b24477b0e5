// The statistics screen: its title with back at the top left, as the level list has them, and a
// card with the heads of the three mode columns, then a row per statistic, per mode in the
// columns or one value for the whole game under the last.
#include "flow/StatisticsCard.h"
#include "flow/StatisticsRows.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"
#include "scenes/TableText.h"

namespace {
constexpr float kWidth = 900;
constexpr float kRowStep = 110;
constexpr float kHeadRoom = 150;  // the column heads
constexpr float kBottomRoom = 50;
constexpr float kLabelX = -410, kLabelWidth = 310;  // left aligned from near the card's left edge
constexpr float kColumnX[] = {35, 205, 365};
constexpr float kColumnWidth = 160;
}  // namespace

GameObject* BuildStatisticsScreen(Engine& engine, Transform& canvas) {
    GameObject* root = SceneKit::ScreenRoot(engine, canvas, "Statistics");
    auto* card = root->AddComponent<StatisticsCard>();
    Transform& at = root->transform();

    Text* title = SceneKit::Label(engine, at, "StatisticsTitle", {0, 700}, {640, 130}, "Statistics", 90,
                                  Palette::kTextLight, true);
    FillFromTable(*title, LanguageKey::statistics);
    ScreenKit::BackButton(engine, at, "Back", 700, "CloseStatistics", [] { StatisticsCard::Close(); });

    const std::vector<StatisticsRow> rows = StatisticsRows();
    const float height = kHeadRoom + kRowStep * float(rows.size()) + kBottomRoom;
    const float top = height / 2;
    Image* body = ScreenKit::Card(engine, at, "StatisticsCard", {0, 0}, {kWidth, height}, Palette::kPopup, 64);
    Transform& c = body->transform();

    const float headY = top - 90;
    for (int m = 0; m < 3; ++m)
        card->modeNames.push_back(SceneKit::Label(engine, c, "StatisticsMode" + std::to_string(m), {kColumnX[m], headY},
                                                  {kColumnWidth, 60}, "", 38, Palette::kTextMuted, true));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const float y = headY - 30 - kRowStep * (float(r) + 0.5f);
        const std::string name = "StatisticsRow" + std::to_string(r + 1);
        Image* rule = SceneKit::Panel(engine, c, name + "Rule", {0, y + kRowStep / 2}, {kWidth - 100, 3}, Palette::kTrack, 0);
        rule->raycastTarget = false;
        StatisticsCard::RowLabels labels;
        labels.label = SceneKit::Label(engine, c, name, {kLabelX + kLabelWidth / 2, y}, {kLabelWidth, 70}, "", 42,
                                       Palette::kTextDark, false);
        labels.label->alignment = TextAlign::Left;
        // Per mode in the columns; one value for the game under the last column.
        const std::size_t first = rows[r].values.size() == 3 ? 0 : 2;
        for (std::size_t m = first; m < 3; ++m)
            labels.values.push_back(SceneKit::Label(engine, c, name + "Value" + std::to_string(m - first), {kColumnX[m], y},
                                                    {kColumnWidth, 70}, "", 44, Palette::kTextDark, true));
        card->rows.push_back(labels);
    }
    return root;
}
