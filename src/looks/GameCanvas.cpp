#include "flow/GameCanvas.h"

#include <string>

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

GameCanvas* GameCanvas::instance = nullptr;

void GameCanvas::Start() {
    coinTemp = GameManager::dataSave.coinCount;
    hintTemp = GameManager::dataSave.hintCount;
    if (tHintValue) tHintValue->text = std::to_string(hintTemp);
    if (tCoinValue) tCoinValue->text = std::to_string(coinTemp);
    if (coinGroup) startCoinGroupPos = coinGroup->gameObject()->transform().position();
    if (hintGroup) startHintGroupPos = hintGroup->gameObject()->transform().position();
}

void GameCanvas::Update() {
    if (GameManager::dataSave.coinCount != coinTemp) {
        coinTemp = GameManager::dataSave.coinCount;
        if (tCoinValue) tCoinValue->text = std::to_string(coinTemp);
    }
    if (GameManager::dataSave.hintCount != hintTemp) {
        hintTemp = GameManager::dataSave.hintCount;
        if (tHintValue) tHintValue->text = std::to_string(hintTemp);
    }
}

void GameCanvas::OnDestroy() {
    if (instance == this) instance = nullptr;
}
