// The loader of the text tables: one JSON resource per language in "Language/".
#include <string_view>
#include <vector>

#include "levels/ContentError.h"
#include "levels/LoadDataControl.h"
#include "platform/core/Engine.h"
#include "platform/json/RecordJson.h"
#include "platform/resources/ResourceStore.h"
#include "texts/LanguageManager.h"

namespace {
// Editors on some systems start a UTF-8 file with a byte-order mark; JSON has no use for it.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.substr(0, kMark.size()) == kMark) text.remove_prefix(kMark.size());
    return text;
}
}  // namespace

LanguageDataModule LoadDataControl::ReadLanguageTable(const std::string& text, const std::string& file) {
    const std::string json(WithoutByteOrderMark(text));
    LanguageDataModule table;
    std::vector<std::string> problems;
    if (!FromJson(json, table, &problems)) throw ContentError(file, "is not a JSON object");
    // An absent member would read as an empty list: a table without a single text.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    for (const char* member : {"key", "text"})
        if (!root.contains(member)) throw ContentError(file, std::string("member \"") + member + "\" is missing");
    if (!problems.empty()) throw ContentError(file, problems.front() + " (it must be an array of strings)");
    // Checked here rather than at lookup, so a broken table stops the start.
    if (table.text.size() < table.key.size())
        throw ContentError(file, "has " + std::to_string(table.key.size()) + " keys but only " +
                                     std::to_string(table.text.size()) + " texts");
    return table;
}

void LoadDataControl::LoadLanguage() {
    auto& dict = LanguageManager::languageDict;
    LanguageManager* manager = LanguageManager::instance;
    bool repick = manager && manager->currentLanguageModule;
    if (manager) manager->currentLanguageModule = nullptr;  // it points into the old tables
    dict.clear();
    const std::string folder = "Language/";
    for (const Resource& r : Engine::Current().resources().LoadAll(folder)) {
        std::string file = folder + r.fileName;
        if (!r.isText) throw ContentError(file, r.fault.empty() ? "is not a text resource (.json or .txt)" : r.fault);
        LanguageDataModule table = ReadLanguageTable(r.text, file);
        auto language = ParseLanguage(r.name);
        if (!language) throw ContentError(file, "\"" + r.name + "\" is no language the game knows");
        if (dict.count(*language)) throw ContentError(file, "a second table for " + r.name);
        dict.emplace(*language, std::move(table));
    }
    if (repick) manager->PickLanguage();
}
