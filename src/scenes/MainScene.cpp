#include "scenes/MainScene.h"

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "scenes/GamePlayScreen.h"
#include "scenes/Palette.h"
#include "texts/LanguageManager.h"

namespace {

void BuildAudio(Engine& engine) {
    GameObject* object = engine.CreateObject("AudioManager");
    auto* audio = object->AddComponent<AudioManager>();
    audio->AS_SOUND = object->AddComponent<AudioSource>();
    audio->AS_MUSIC = object->AddComponent<AudioSource>();
    audio->AS_MUSIC->loop(true);  // the game never restarts a track that reached its end
    for (auto& entry : SoundBank::Synthesize()) audio->listAudioStruct.push_back({entry.type, entry.clip});
}

}  // namespace

void BuildMainScene(Engine& engine) {
    // The game manager comes first: its creation loads the saved record, and its start (the
    // first-run step) must run before any other start handler reads the record.
    GameObject* managers = engine.CreateObject("Managers");
    managers->AddComponent<GameManager>();
    auto* config = managers->AddComponent<GameConfig>();
    config->listLineColors.assign(Palette::kLineColors.begin(), Palette::kLineColors.end());
    managers->AddComponent<LanguageManager>();
    BuildAudio(engine);
    engine.CreateObject("AdManager")->AddComponent<AdManager>();
    BuildGamePlayScreen(engine);
}
