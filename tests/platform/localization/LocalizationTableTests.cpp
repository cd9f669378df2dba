/*
 * Checks lookups by key in the chosen language, the change event, the handling of missing keys,
 * loading, and the reading of a stored language number. Small made-up tables serve for the lookup
 * tests, and one test loads the game's own content. Captured log problems show whether something
 * was reported, and how often.
 */
#include "platform/engine/Log.h"
#include "platform/localization/LocalizationTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vm {
namespace {

using ::testing::HasSubstr;

LocalizationTexts TwoKeys() {
    LocalizationTexts texts;
    texts.files = {"shop.json"};
    // Indexed by the value of the language, so the order has to match the enum: Russian is 1,
    // French 3 and German 4.
    const char* free[] = {"Free", "Бесплатно", "Gratis", "Gratuit", "Gratis"};
    for (LanguageGame language : kLanguages) {
        auto& table = texts.byLanguage[static_cast<std::size_t>(language)];
        table["Free"] = free[static_cast<int>(language)];
        table["Watch"] = "Watch";
    }
    return texts;
}

TEST(LocalizationTable, AKeyReadsInTheChosenLanguageAndTheChangeIsAnnouncedOnce) {
    LocalizationTable table;
    table.SetTexts(TwoKeys());
    std::vector<std::string> seen;
    Subscription sub = table.onLanguageChanged.Subscribe([&](LanguageGame language) {
        // Reads a text inside the handler, which shows that the new language is already in force
        // when the event is raised.
        seen.push_back(table.Get("Free") + "/" + std::string(EnumName(language)));
    });

    EXPECT_EQ(table.Get("Free"), "Free");
    table.SetLanguage(LanguageGame::Russian);
    table.SetLanguage(LanguageGame::Russian);  // the same language: nothing to re-read
    table.SetLanguage(LanguageGame::French);
    EXPECT_EQ(seen, (std::vector<std::string>{"Бесплатно/Russian", "Gratuit/French"}));
    EXPECT_EQ(table.language(), LanguageGame::French);
}

TEST(LocalizationTable, AMissingKeyShowsItselfAndIsLoggedOncePerLanguage) {
    LocalizationTable table;
    table.SetTexts(TwoKeys());
    (void)Log::TakeCapturedProblems();
    EXPECT_EQ(table.Get("UI_Resume"), "UI_Resume");
    // The second lookup returns the same text but adds no second problem.
    EXPECT_EQ(table.Get("UI_Resume"), "UI_Resume");
    auto problems = Log::TakeCapturedProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], HasSubstr("\"UI_Resume\" in English"));
    EXPECT_FALSE(table.Has("UI_Resume"));

    // In a new language the same key is reported again. The list was emptied by the take above, so
    // one problem is expected and not two.
    table.SetLanguage(LanguageGame::German);
    EXPECT_EQ(table.Get("UI_Resume"), "UI_Resume");
    EXPECT_EQ(Log::TakeCapturedProblems().size(), 1u);
}

TEST(LocalizationTable, AFailedLoadKeepsTheTextsItHad) {
    LocalizationTable table;
    table.SetTexts(TwoKeys());
    auto loaded = table.Load(ContentRoot("/nonexistent/vaultmire"), "localization");
    ASSERT_FALSE(loaded);
    // A load that fails must leave the table as it was, neither emptied nor half replaced.
    EXPECT_EQ(table.Get("Free"), "Free");
    EXPECT_TRUE(table.Has("Watch"));
}

TEST(LocalizationTable, TheGameTableLoadsFromTheContentFolder) {
    LocalizationTable table;
    auto loaded = table.Load(ContentRoot(VM_CONTENT_DIR));
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    EXPECT_GE(loaded.value(), 52u);
    table.SetLanguage(LanguageGame::Spanish);
    EXPECT_EQ(table.Get("Window_title_Shop"), "Tienda");
}

TEST(LocalizationTable, AStoredLanguageOutsideTheFiveIsEnglishAndAsksForZeroToBeWritten) {
    struct Case {
        int stored;
        LanguageGame language;
        bool rewrite;
    };
    for (Case c :
         {Case{0, LanguageGame::English, false}, Case{3, LanguageGame::French, false},
          Case{4, LanguageGame::German, false}, Case{5, LanguageGame::English, true},
          Case{-1, LanguageGame::English, true}, Case{1 << 30, LanguageGame::English, true}}) {
        (void)Log::TakeCapturedProblems();
        // Only 0 to 4 name a language. Other numbers, such as 5 or -1, read as English, ask for a
        // rewrite and log one problem, while valid ones log nothing.
        auto read = LocalizationTable::LanguageFromStored(c.stored);
        EXPECT_EQ(read.language, c.language) << c.stored;
        EXPECT_EQ(read.rewrite, c.rewrite) << c.stored;
        EXPECT_EQ(Log::TakeCapturedProblems().size(), c.rewrite ? 1u : 0u) << c.stored;
    }
}

}  // namespace
}  // namespace vm
