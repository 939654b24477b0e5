/*
 * Keeps the coin and hint texts in step with the saved counts by polling. Start copies both counts
 * and writes the texts; Update then compares the copies each frame and rewrites a text only when
 * its count has changed.
 */
#include "looks/GameCanvas.h"

#include <string>

#include "data/GameData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

GameCanvas* GameCanvas::instance = nullptr;

void GameCanvas::Start() {
    coinTemp = gameData.dataSave.coinCount;
    hintTemp = gameData.dataSave.hintCount;
    if (tHintValue) tHintValue->text = std::to_string(hintTemp);
    if (tCoinValue) tCoinValue->text = std::to_string(coinTemp);
    if (coinGroup) startCoinGroupPos = coinGroup->gameObject()->transform().position();
    if (hintGroup) startHintGroupPos = hintGroup->gameObject()->transform().position();
}

void GameCanvas::Update() {
    if (gameData.dataSave.coinCount != coinTemp) {
        coinTemp = gameData.dataSave.coinCount;
        if (tCoinValue) tCoinValue->text = std::to_string(coinTemp);
    }
    if (gameData.dataSave.hintCount != hintTemp) {
        hintTemp = gameData.dataSave.hintCount;
        if (tHintValue) tHintValue->text = std::to_string(hintTemp);
    }
}

void GameCanvas::OnDestroy() {
    // If another canvas has since taken over the pointer in Awake, destroying this one must leave
    // it alone.
    if (instance == this) instance = nullptr;
}
