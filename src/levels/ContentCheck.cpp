// The start-up check of the packaged content.
#include "levels/ContentCheck.h"

#include "levels/ContentError.h"
#include "levels/LoadDataControl.h"

std::optional<std::string> CheckContent() {
    try {
        for (GameMode mode : {GameMode::Normal, GameMode::Copy, GameMode::Double}) LoadDataControl::LoadAllLevel(mode);
        LoadDataControl::LoadLanguage();
    } catch (const ContentError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}
