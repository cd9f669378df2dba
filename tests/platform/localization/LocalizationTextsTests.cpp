/*
 * Checks the localization tables on two levels. The first tests read the game's own content and
 * require the same files and keys in each language, no blank texts, the keys listed here, and only
 * characters the UI font covers. The others write small tables into a temporary folder, load them
 * with LoadLocalizationTexts and compare the merged result or the error text. English is the
 * reference by which the other languages are measured.
 */
#include "platform/content/ContentFile.h"
#include "platform/localization/LocalizationTexts.h"
#include "platform/store/TempDir.h"
#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace vm {
namespace {

using ::testing::HasSubstr;

// Built at the first call and shared from then on, so the returned reference stays valid between
// tests.
const ContentRoot& GameContent() {
    static const ContentRoot root(VM_CONTENT_DIR);
    return root;
}

// The game's own table files, read as plain JSON so the check does not trust the loader.
TEST(LocalizationContent, EveryLanguageHasTheSameTableFilesWithTheSameKeysAndNoEmptyText) {
    std::map<std::string, std::set<std::string>> englishKeys;  // file -> keys
    for (LanguageGame language : kLanguages) {
        const std::string folder = "localization/" + std::string(EnumName(language));
        std::map<std::string, std::set<std::string>> keys;
        for (const auto& path : GameContent().List(folder)) {
            auto file = ContentFile::Load(path, GameContent());
            ASSERT_TRUE(file) << file.ErrorText();
            ASSERT_TRUE(file->json().is_object()) << path;
            // Cuts off the folder and the slash after it: localization/German/shop.json becomes
            // shop.json. Without this the maps of two languages could not be equal.
            auto& fileKeys = keys[path.substr(folder.size() + 1)];
            for (const auto& [key, text] : file->json().items()) {
                fileKeys.insert(key);
                ASSERT_TRUE(text.is_string()) << path << " " << key;
                // A text made of nothing but spaces, tabs and newlines counts as empty too.
                EXPECT_NE(text.get<std::string>().find_first_not_of(" \t\n"), std::string::npos)
                    << path << ": " << key << " is empty";
            }
        }
        // Relies on kLanguages starting with English, since a language visited earlier would be
        // compared with an empty map. Comparing whole maps finds missing and extra files and keys
        // alike.
        if (language == LanguageGame::English)
            englishKeys = keys;
        else
            EXPECT_EQ(keys, englishKeys) << EnumName(language) << " differs from English";
    }
    EXPECT_GE(englishKeys.size(), 6u);
}

// Looks up 53 keys in each language: 9 written out, a title and an info for each of 7 stats, 3
// items and 9 quests, and 6 window titles. The prefixes and names have to match the content letter
// for letter.
TEST(LocalizationContent, TheGameTableLoadsAndHoldsTheKeysTheScreensLookUp) {
    auto texts = LoadLocalizationTexts(GameContent());
    ASSERT_TRUE(texts) << texts.ErrorText();
    std::vector<std::string> keys = {"Reach stage",        "Max",   "Upgrade",
                                     "TimerTxt",           "Free",  "Watch",
                                     "COME_BACK_TOMORROW", "CLAIM", "GO"};
    for (const char* stat : {"SpeedMove", "StartPower", "AddResForKillEnemy", "AddResForRoom",
                             "ValueChest", "ValueBonusPowerForKill", "ChanceBonusPowerForKill"})
        for (const char* prefix : {"Stat_title_", "Stat_info_"})
            keys.push_back(std::string(prefix) + stat);
    for (const char* item : {"Boots", "Armor", "Sword"})
        for (const char* prefix : {"Inv_title_", "Inv_info_"})
            keys.push_back(std::string(prefix) + item);
    for (const char* quest :
         {"CollectChest", "KillEnemy", "TakingRoom", "TakingTrapRoom", "CollectPower",
          "CollectGold", "CollectKeys", "WatcherAD", "CompleteAllDaily"})
        for (const char* prefix : {"Quest_title_", "Quest_info_"})
            keys.push_back(std::string(prefix) + quest);
    for (const char* window :
         {"MainWindow", "StatWindow", "DailyTask", "Shop", "ProgressMap", "SettingWindow"})
        keys.push_back(std::string("Window_title_") + window);
    // Uses EXPECT and not ASSERT inside, so one run lists all the missing keys of all languages.
    for (LanguageGame language : kLanguages)
        for (const auto& key : keys)
            EXPECT_TRUE(texts->Of(language).contains(key)) << EnumName(language) << ": " << key;
}

TEST(LocalizationContent, EveryLetterOfEveryTextIsOneTheUiFontDraws) {
    auto texts = LoadLocalizationTexts(GameContent());
    ASSERT_TRUE(texts) << texts.ErrorText();
    // Copied into a set, because it is searched once for each character of each text.
    const auto covered = Font::CoveredCodepoints();
    const std::set<char32_t> drawn(covered.begin(), covered.end());
    // Texts are decoded into code points first, since a Cyrillic letter takes two bytes in UTF-8
    // and single bytes say nothing about glyphs. A newline is let through because it breaks the
    // line and needs no glyph.
    for (LanguageGame language : kLanguages)
        for (const auto& [key, text] : texts->Of(language))
            for (char32_t c : DecodeUtf8(text))
                EXPECT_TRUE(c == U'\n' || drawn.contains(c))
                    << EnumName(language) << ": " << key << " has U+" << std::hex << int(c);
}

// A table folder written file by file, then loaded.
class LocalizationLoad : public ::testing::Test {
  protected:
    // Writes the same `json` for every language (then tests spoil one).
    void WriteAll(const std::string& file, const std::string& json) {
        for (LanguageGame language : kLanguages) Write(language, file, json);
    }
    // Creates the language's folder when needed and replaces a file that is already there. This is
    // how a test spoils one language after WriteAll.
    void Write(LanguageGame language, const std::string& file, const std::string& json) {
        const auto path = dir.Path() / "content/localization" / EnumName(language) / file;
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is written out
        // before Load reads the file.
        std::ofstream(path) << json;
    }
    void Remove(LanguageGame language, const std::string& file) {
        std::filesystem::remove(dir.Path() / "content/localization" / EnumName(language) / file);
    }
    // Reads the folder anew at each call, so a test has to finish its writes and removals first.
    Result<LocalizationTexts> Load() {
        return LoadLocalizationTexts(ContentRoot(dir.Path() / "content"));
    }
    // GoogleTest builds a new fixture for each test, so each one starts with its own folder and
    // sees no tables of another.
    test::TempDir dir;
};

TEST_F(LocalizationLoad, TablesOfEveryScreenAreMergedPerLanguage) {
    WriteAll("stats.json", R"({"Max": "Max", "Reach stage": "Reach stage"})");
    WriteAll("shop.json", R"({"Free": "Free"})");
    // Replaces the German file only; the other languages keep the text Free.
    Write(LanguageGame::German, "shop.json", R"({"Free": "Gratis"})");
    auto texts = Load();
    ASSERT_TRUE(texts) << texts.ErrorText();
    // The names come in alphabetical order, although stats.json was written first.
    EXPECT_EQ(texts->files, (std::vector<std::string>{"shop.json", "stats.json"}));
    EXPECT_EQ(texts->Of(LanguageGame::German).at("Free"), "Gratis");
    // Two keys from stats.json and one from shop.json.
    EXPECT_EQ(texts->Of(LanguageGame::French).size(), 3u);
}

// One way to spoil a valid set of tables: the language concerned, its new stats.json, and a part
// of the error that has to come back.
struct BrokenTable {
    const char* name;
    LanguageGame language;
    const char* json;  // replaces the language's stats.json; null removes it
    const char* expected;
};

class LocalizationLoadErrors : public LocalizationLoad,
                               public ::testing::WithParamInterface<BrokenTable> {};

// Starts with two valid files in each language and then changes a single one, so the error can
// only come from that change. The other file, shop.json, stays valid and gives KeyInTwoFiles its
// second place for Free.
TEST_P(LocalizationLoadErrors, NameTheFileAndTheKey) {
    WriteAll("stats.json", R"({"Max": "Max", "Reach stage": "Reach stage {0}"})");
    WriteAll("shop.json", R"({"Free": "Free"})");
    const BrokenTable& c = GetParam();
    if (c.json)
        Write(c.language, "stats.json", c.json);
    else
        Remove(c.language, "stats.json");
    auto texts = Load();
    ASSERT_FALSE(texts);
    EXPECT_THAT(texts.ErrorText(), HasSubstr(c.expected));
}

// The expected texts name the file, then the place in it, where / alone means the whole file, and
// then the reason. PlaceholderLost is valid JSON with the right keys and fails only because {0} is
// gone from the German text. In MalformedJson the comma before the closing brace stops the parser,
// so the message gives a line and no key. The lambda at the end makes each case's name part of the
// test name, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationLoadErrors,
    ::testing::Values(
        BrokenTable{"MissingFile", LanguageGame::Spanish, nullptr,
                    "content/localization/Spanish/stats.json: /: missing, English has stats.json"},
        BrokenTable{"MissingKey", LanguageGame::Russian, R"({"Reach stage": "Этап {0}"})",
                    "content/localization/Russian/stats.json: /Max: missing, English has it"},
        BrokenTable{"ExtraKey", LanguageGame::German,
                    R"({"Max": "Max.", "Reach stage": "Stufe {0}", "Mx": "x"})",
                    "content/localization/German/stats.json: /Mx: not in the English table"},
        BrokenTable{"EmptyText", LanguageGame::French, R"({"Max": " ", "Reach stage": "{0}"})",
                    "content/localization/French/stats.json: /Max: the text is empty"},
        BrokenTable{"NotAText", LanguageGame::French, R"({"Max": 3, "Reach stage": "{0}"})",
                    "content/localization/French/stats.json: /Max: expected a text, got 3"},
        BrokenTable{"NotAnObject", LanguageGame::English, R"(["Max"])",
                    "content/localization/English/stats.json: /: expected an object"},
        BrokenTable{"KeyInTwoFiles", LanguageGame::Spanish,
                    R"({"Max": "Máx.", "Reach stage": "Fase {0}", "Free": "Gratis"})",
                    "content/localization/Spanish/stats.json: /Free: also in shop.json"},
        BrokenTable{"PlaceholderLost", LanguageGame::German,
                    R"({"Max": "Max.", "Reach stage": "Erreiche Stufe"})",
                    "/Reach stage: placeholders none differ from English's {0}"},
        BrokenTable{"MalformedJson", LanguageGame::Russian, R"({"Max": "Макс.",})",
                    "content/localization/Russian/stats.json: line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationLoad, AFileOnlyOneLanguageHasIsReported) {
    WriteAll("stats.json", R"({"Max": "Max"})");
    // All languages share stats.json, so this French file is the only difference. It has to be
    // reported, not skipped.
    Write(LanguageGame::French, "extra.json", R"({"Bonjour": "Bonjour"})");
    auto texts = Load();
    ASSERT_FALSE(texts);
    EXPECT_THAT(texts.ErrorText(),
                HasSubstr("content/localization/French/extra.json: /: not in English"));
}

TEST_F(LocalizationLoad, AnEmptyFolderIsAnError) {
    // Nothing has been written before this call. Loading has to fail here and not return empty
    // tables.
    auto texts = Load();
    ASSERT_FALSE(texts);
    EXPECT_THAT(texts.ErrorText(), HasSubstr("localization/English: /: no table files"));
}

}  // namespace
}  // namespace vm
