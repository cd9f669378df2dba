// The run's content is checked at boot: broken levels, quests, graphs or modules name their file
// and field instead of starting a level with no rooms.
#include "root/RunContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace vm {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened yields an empty string, so a wrong path surfaces in Replace as a
// text that wasn't found.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Edits the first match and rewrites the whole file. A text that is absent fails the test and
// leaves the file as it was, so a change in the shipped wording can't turn a broken-content test
// into a check of intact content. The assertion leaves this helper, not the calling test.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadAll(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << text;
}

// A copy of the shipped content, broken by `edit`.
class RunContentCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vm-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A leftover folder from an aborted run has to go first, because a plain recursive copy
        // reports an error on files that already exist.
        fs::remove_all(dir);
        fs::copy(VM_CONTENT_DIR, dir, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }
    // One error per line; an empty string means the check found nothing.
    std::string Errors() {
        std::string all;
        for (const std::string& e : CheckRunContent(ContentRoot(dir))) all += e + "\n";
        return all;
    }
    fs::path dir;
};

TEST_F(RunContentCheckTest, TheShippedContentHasNoError) {
    EXPECT_EQ(Errors(), "");
}

TEST_F(RunContentCheckTest, ALevelWhoseGraphIsMissingNamesItsField) {
    // The pointer in the expected error counts from zero, so level 3 is /levels/2.
    Replace(dir / "config/levels.json", R"("lvlnumber": 3, "numberSnap": 3)",
            R"("lvlnumber": 3, "numberSnap": 99)");
    const std::string errors = Errors();
    EXPECT_NE(errors.find("/config/levels.json: /levels/2/numberSnap"), std::string::npos)
        << errors;
}

TEST_F(RunContentCheckTest, BrokenQuestsOrGraphFilesAreErrorsNamingTheFile) {
    // Both files are broken at once, so the check has to carry on past the first unreadable one.
    Replace(dir / "config/quests.json", "{", "{{");
    Replace(dir / "graphs/snaps_1.json", "{", "[");
    const std::string errors = Errors();
    EXPECT_NE(errors.find("quests.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find("snaps_1.json"), std::string::npos) << errors;
}

TEST_F(RunContentCheckTest, AThemeWithoutTheRoomsALevelNeedsCannotLayItOut) {
    fs::remove(dir / "modules/red/rooms.json");
    // The file stays valid JSON with an empty list, so the error comes from laying out level 1 and
    // not from parsing.
    std::ofstream(dir / "modules/red/rooms.json") << R"({"modules": []})";
    const std::string errors = Errors();
    EXPECT_NE(errors.find("/config/levels.json: /levels/0: level 1 cannot be laid out"),
              std::string::npos)
        << errors;
}

}  // namespace
}  // namespace vm
