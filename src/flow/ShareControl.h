// The share screen: a field that takes a share code (typed, or pasted by Ctrl+V or its Paste
// button), Play, and the lists "Made by me" and "Shared with me" kept with the saved record.
// Opening a code plays its level; a code that cannot be played changes nothing and the screen
// says why.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "texts/LanguageKey.h"

class Text;
struct ShareCodeRead;

class ShareControl : public Component {
public:
    static ShareControl* instance;
    static constexpr std::size_t kRows = 3;  // codes shown per list, newest first
    // Signs the field takes: a pasted page is cut here and then refused as too long.
    static constexpr std::size_t kFieldLimit = 40;

    // scene
    Text* tField = nullptr;    // the code as typed, or the muted hint while empty
    Text* tMessage = nullptr;  // why the last code could not be played
    std::array<Text*, kRows> tMade{}, tShared{};
    std::array<GameObject*, kRows> madeRows{}, sharedRows{};
    Text* tMadeNone = nullptr;
    Text* tSharedNone = nullptr;

    // Opens the level of a code as typed, pasted or linked: true when it is played. Otherwise
    // nothing changes but the share screen, which shows the code and why it cannot be played.
    static bool Open(std::string_view text);
    // The menu's entry.
    static void Show();

    void Play();
    void Paste();
    void Back();
    // Plays the row'th newest code of "Made by me" (made) or "Shared with me".
    void PlayListed(bool made, std::size_t row);

    const std::string& field() const { return field_; }
    const std::string& message() const { return messageText_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowProblem(const ShareCodeRead& read);
    void Refresh();

    std::string field_;
    std::string messageText_;
};
