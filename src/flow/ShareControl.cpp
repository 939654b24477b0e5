/*
 * Takes a share code that is typed, pasted or picked from a list, and starts the level it
 * describes. All three routes end in Open, which reads the code, records it, prepares a playable
 * level and switches to play, or else puts the reason for refusal on the share screen. The field
 * and message are kept as strings, and Refresh copies them and the saved lists to the screen, so a
 * change to any of them has to be followed by Refresh.
 */
#include "flow/ShareControl.h"

#include <algorithm>
#include <memory>

#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "levels/MadeLevelCheck.h"
#include "levels/ShareCode.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"
#include "texts/ModeNames.h"

ShareControl* ShareControl::instance = nullptr;

namespace {

LanguageKey ProblemKey(ShareCodeError error) {
    switch (error) {
        case ShareCodeError::Empty: return LanguageKey::share_bad_empty;
        case ShareCodeError::BadCharacter: return LanguageKey::share_bad_sign;
        case ShareCodeError::BadLength: return LanguageKey::share_bad_length;
        case ShareCodeError::Damaged: return LanguageKey::share_bad_damaged;
        case ShareCodeError::OtherVersion: return LanguageKey::share_bad_version;
        default: return LanguageKey::share_bad_level;
    }
}

bool Holds(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// "Copy · 84800RXZ": a list row.
std::string RowText(const std::string& code) {
    // A saved code that can no longer be read is still listed, as the bare code without a mode
    // name.
    const ShareCodeRead read = ReadShareCode(code);
    if (!read.level) return code;
    return LanguageManager::GetText(ModeNameKey(read.level->mode)) + " · " + code;
}

}  // namespace

void ShareControl::Awake() { instance = this; }

void ShareControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ShareControl::OnEnable() { Refresh(); }

// Can be called before the share screen has ever been shown, so each use of instance is guarded.
// Returns true once the level is started, and false, with the saved record untouched, when the
// code is refused.
bool ShareControl::Open(std::string_view text) {
    const ShareCodeRead read = ReadShareCode(text);
    if (!read.level) {
        Log::Warning("share code \"" + std::string(text.substr(0, kFieldLimit)) + "\" not opened: " + ShareCodeProblem(read));
        // The screen first: its control wakes when it is first shown.
        if (GameManager::gameState() == GameState::Menu) GameManager::gameState(GameState::Sharing);
        if (instance) {
            // The temporary string matters: Play passes field_ itself, so text may be a view of
            // the very string assigned here.
            instance->field_ = std::string(text.substr(0, kFieldLimit));
            instance->ShowProblem(read);
        }
        return false;
    }
    // The code is made anew from the level that was read, so different spellings of one level are
    // compared and stored alike. Below this line only this copy is used, because text may view
    // field_ or a saved entry, and both can change.
    const std::string code = MakeShareCode(*read.level).value_or(std::string(text));
    DataSaveModule& data = GameManager::dataSave;
    if (!Holds(data.madeByMe, code) && !Holds(data.sharedWithMe, code)) {
        data.sharedWithMe.push_back(code);
        // New codes go on the end, so the first entry is the oldest and is dropped when the list
        // exceeds kMaxKeptCodes.
        if (data.sharedWithMe.size() > kMaxKeptCodes) data.sharedWithMe.erase(data.sharedWithMe.begin());
        GameManager::SaveData();
    }
    // The solver's shortest solution gives the level its hints (a bounded search, as in the editor).
    const MadeLevelCheck check = CheckMadeLevel(*read.level);
    // The level and its mode are set before the state changes to Playing, so that they are in
    // place when play begins.
    gameData.codeLevel = GameData::CodeLevel{code, std::make_shared<LevelModule>(PlayableLevel(*read.level, check))};
    GameManager::currentGameMode = read.level->mode;
    if (instance) {
        instance->field_.clear();
        instance->messageText_.clear();
        instance->Refresh();
    }
    Log::Info("share code " + code + " opened");
    GameManager::gameState(GameState::Playing);
    return true;
}

void ShareControl::Show() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    if (GameManager::gameState() != GameState::Menu) return;
    GameManager::gameState(GameState::Sharing);
}

void ShareControl::Play() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    Open(field_);
}

void ShareControl::Paste() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    field_ = engine().backend().ClipboardText().substr(0, kFieldLimit);
    messageText_.clear();
    Refresh();
}

void ShareControl::Back() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    // Leaves only from the share screen; in another state the press just makes its sound.
    if (GameManager::gameState() == GameState::Sharing) GameManager::gameState(GameState::Menu);
}

void ShareControl::PlayListed(bool made, std::size_t row) {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    const auto& list = made ? GameManager::dataSave.madeByMe : GameManager::dataSave.sharedWithMe;
    // Rows run newest first while the list is stored oldest first: with 5 codes, row 0 is entry 4
    // and row 4 is entry 0. A row past the end opens nothing.
    if (row < list.size()) Open(list[list.size() - 1 - row]);
}

void ShareControl::ShowProblem(const ShareCodeRead& read) {
    messageText_ = LanguageManager::GetText(ProblemKey(read.error));
    // This is the one message with a gap, filled with the character that was refused.
    if (read.error == ShareCodeError::BadCharacter) messageText_ = FillIn(messageText_, read.badCharacter);
    Refresh();
}

void ShareControl::Update() {
    const Input& input = engine().input();
    bool changed = false;
    if (input.GetKeyDown(Key::Backspace) && !field_.empty()) {
        // Back over one character, not one byte.
        std::size_t at = field_.size() - 1;
        while (at > 0 && (static_cast<unsigned char>(field_[at]) & 0xC0) == 0x80) --at;
        // Continuation bytes of UTF-8 have the form 10xxxxxx. For "a·", bytes 61 C2 B7, the search
        // starts at B7, steps back to C2 and erases from there, leaving "a".
        field_.erase(at);
        changed = true;
    }
    for (char c : input.text()) {
        // Control characters are dropped and the limit counts bytes. Without the cast, bytes from
        // 0x80 up would be negative where char is signed, and would be dropped as well.
        if (static_cast<unsigned char>(c) < 0x20 || field_.size() >= kFieldLimit) continue;
        field_ += c;
        changed = true;
    }
    if (changed) {
        // An edit makes the last refusal out of date, so its message goes.
        messageText_.clear();
        Refresh();
    }
}

void ShareControl::Refresh() {
    if (tField) {
        tField->text = field_.empty() ? LanguageManager::GetText(LanguageKey::share_code_hint) : field_;
        // The hint text is drawn fainter than a real entry.
        tField->color.a = field_.empty() ? 0.6f : 1.0f;
    }
    if (tMessage) tMessage->text = messageText_;
    auto fill = [](const std::vector<std::string>& list, std::array<Text*, kRows>& labels,
                   std::array<GameObject*, kRows>& rows, Text* none) {
        // Shows the newest kRows codes; rows beyond the list's length are hidden, and the "none"
        // label appears only for an empty list.
        for (std::size_t i = 0; i < kRows; ++i) {
            const bool shown = i < list.size();
            if (rows[i]) rows[i]->SetActive(shown);
            if (shown && labels[i]) labels[i]->text = RowText(list[list.size() - 1 - i]);
        }
        if (none) none->gameObject()->SetActive(list.empty());
    };
    fill(GameManager::dataSave.madeByMe, tMade, madeRows, tMadeNone);
    fill(GameManager::dataSave.sharedWithMe, tShared, sharedRows, tSharedNone);
}
