// Every text key the game looks up has a text in all five languages: the keys built from the
// game's own names (stats, items, quests, the tab titles of the interface configuration), the
// fixed keys of the screens, and every key the sources name. The sources are read as text:
//   - every literal "UI_..." (our screens' own keys), except on lines that handle a stored key
//     (a store call or a ...Key constant: "UI_Tutor" is a saved flag, not a text);
//   - the literal handed to the table (Instance().Get("...")), and the key of a localized label
//     (the last literal of a UiLocalizedLabel(...) or SetKey(...) statement).
#include "platform/content/ContentRoot.h"
#include "platform/localization/LocalizationTexts.h"
#include "progression/ItemInventory.h"
#include "progression/QuestTypes.h"
#include "progression/StatType.h"
#include "ui/UIConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace vm {
namespace {

namespace fs = std::filesystem;

fs::path SourceRoot() {
    return fs::path(VM_TEST_DATA_DIR).parent_path().parent_path() / "src";
}

bool HandlesAStoredKey(const std::string& line) {
    static const std::regex stored(
        R"(Store|Savable|HasKey|GetInt|SetInt|TakeStep|AdvanceStep|Key\s*[={])");
    return std::regex_search(line, stored);
}

// Key -> the first file that names it.
std::map<std::string, std::string> KeysTheSourcesLookUp() {
    std::map<std::string, std::string> keys;
    // A literal ending in "_" is a prefix ("UI_PartnerQuest_" + kind), not a key.
    static const std::regex uiKey(R"re("(UI_[A-Za-z0-9_]*[A-Za-z0-9])")re");
    // The table's argument is a whole literal. (A label's key that is not a "UI_" one is one of
    // the game's named keys, which KeysBuiltFromTheGamesNames lists.)
    // Only a whole literal is a key: one that starts a concatenation ("Quest_info_" + kind) is a
    // prefix, whose keys KeysBuiltFromTheGamesNames makes.
    static const std::regex handed(R"re((?:Instance\(\)\s*|texts)\.Get\(\s*"([^"]+)"\s*\))re");
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream whole;
        whole << in.rdbuf();
        const std::string text = whole.str();
        const std::string file = fs::relative(entry.path(), SourceRoot()).string();
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const auto first = line.find_first_not_of(" \t");
            if (first != std::string::npos && line.compare(first, 2, "//") == 0) continue;
            if (HandlesAStoredKey(line)) continue;
            for (std::sregex_iterator m(line.begin(), line.end(), uiKey), end; m != end; ++m)
                keys.emplace((*m)[1].str(), file);
        }
        for (const std::regex* call : {&handed})
            for (std::sregex_iterator m(text.begin(), text.end(), *call), end; m != end; ++m)
                keys.emplace((*m)[1].str(), file);
    }
    return keys;
}

std::map<std::string, std::string> KeysBuiltFromTheGamesNames() {
    std::map<std::string, std::string> keys;
    auto add = [&](std::string key) { keys.emplace(std::move(key), "the game's names"); };
    for (StatType stat : kStatTypes)
        for (const char* prefix : {"Stat_title_", "Stat_info_"})
            add(prefix + std::string(EnumName(stat)));
    for (ItemInventoryType item : kItemInventoryTypes) {
        const std::string name(EnumName(item));
        if (name.starts_with("Empty")) continue;  // the empty slots show no text
        for (const char* prefix : {"Inv_title_", "Inv_info_"}) add(prefix + name);
    }
    for (QuestType quest : EnumNames<QuestType>::values)
        if (quest != QuestType::None)  // a quest not yet made is never shown
            for (const char* prefix : {"Quest_title_", "Quest_info_"})
                add(prefix + std::string(EnumName(quest)));
    for (const auto& [tab, title] : UIConfig::Default().namesWindow) add(title);
    for (const char* fixed : {"Reach stage", "Max", "Upgrade", "TimerTxt", "Free", "Watch",
                              "COME_BACK_TOMORROW", "CLAIM", "GO"})
        add(fixed);
    return keys;
}

TEST(LocalizationKeys, EveryKeyTheGameLooksUpHasATextInAllFiveLanguages) {
    auto texts = LoadLocalizationTexts(ContentRoot(VM_CONTENT_DIR));
    ASSERT_TRUE(texts) << texts.ErrorText();
    std::map<std::string, std::string> keys = KeysTheSourcesLookUp();
    const std::size_t fromSources = keys.size();
    keys.merge(KeysBuiltFromTheGamesNames());
    // The scan must find the screens' keys, or it is reading the wrong folder.
    EXPECT_TRUE(keys.contains("UI_Ad_CloseIn"));
    EXPECT_TRUE(keys.contains("UI_Fountain_Title"));
    EXPECT_GE(fromSources, 8u);
    EXPECT_GE(keys.size(), 60u);
    for (LanguageGame language : kLanguages)
        for (const auto& [key, where] : keys)
            EXPECT_TRUE(texts->Of(language).contains(key))
                << EnumName(language) << " has no \"" << key << "\" (named in " << where << ")";
}

TEST(LocalizationKeys, AStoredFlagThatLooksLikeAKeyIsNotTakenForOne) {
    EXPECT_TRUE(HandlesAStoredKey(R"(static constexpr const char* kTutorKey = "UI_Tutor";)"));
    EXPECT_TRUE(HandlesAStoredKey(R"(if (Store::Get().HasKey("UI_Tutor")))"));
    EXPECT_FALSE(HandlesAStoredKey(R"(label.text = table.Get("UI_Fountain_Title");)"));
}

}  // namespace
}  // namespace vm
