// What the store does with whatever stands at the save's path: only the game's own damaged save
// is ever moved; anything else is refused or left alone, and a failed save is told once.

#include "TempDir.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveProblems.h"
#include "platform/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace vm {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed before the function returns and the next
// open sees all the bytes.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every name in the folder, so a test sees that nothing was added, renamed or removed.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(entry.path(), dir).string());
    // Folders are walked in no fixed order; sorting makes two listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// A valid SQLite file whose one table is not the game's, so it can be told apart only by looking
// inside.
void MakeForeignDatabase(const fs::path& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE bookmarks(url TEXT); INSERT INTO bookmarks VALUES('x')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

// `make` puts something at the path the store is asked to open, and `why` is a part of the message
// expected for it. A plain function pointer is enough because the lambdas capture nothing.
struct RefusedPath {
    const char* name;
    const char* fileName;
    void (*make)(const fs::path& path);
    const char* why;
};

// The file name matters as well as the content: unreadable bytes in notes.txt are refused, whereas
// SqliteStoreTest has unreadable bytes in save.db moved aside as a damaged save.
const RefusedPath kRefused[] = {
    {"AFolder", "save.db",
     [](const fs::path& p) {
         fs::create_directories(p);
         WriteBytes(p / "holiday.jpg", "the player's own file");
     },
     "is not a file"},
    {"AFolderOfAnyName", "Documents", [](const fs::path& p) { fs::create_directories(p); },
     "is not a file"},
    {"AFileThatIsNotADatabaseAndNotNamedLikeTheSave", "notes.txt",
     [](const fs::path& p) { WriteBytes(p, "dear diary, " + std::string(2000, '.')); },
     "is not a save file"},
    {"AnotherProgramsDatabase", "save.db", MakeForeignDatabase, "another program's database"},
};

class SaveRefused : public ::testing::TestWithParam<RefusedPath> {};

TEST_P(SaveRefused, IsRefusedWithAClearMessageAndNothingIsChanged) {
    test::TempDir dir;
    const fs::path path = dir / GetParam().fileName;
    GetParam().make(path);
    const auto before = Listing(dir.Path());
    // A folder has no bytes of its own to compare; its contents are covered by the listing.
    const std::string bytes = fs::is_regular_file(path) ? ReadBytes(path) : "";
    SaveOpening opening = SqliteStore::OpenSave(path);
    EXPECT_EQ(opening.outcome, SaveOpenOutcome::Refused);
    EXPECT_EQ(opening.store, nullptr);
    EXPECT_NE(opening.message.find(GetParam().why), std::string::npos) << opening.message;
    EXPECT_NE(opening.message.find(path.string()), std::string::npos) << opening.message;
    // The listing would also show a journal or log file that SQLite had left beside the refused
    // one.
    EXPECT_EQ(Listing(dir.Path()), before);
    if (fs::is_regular_file(path)) {
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs `body` in a child process that cannot read or write files it does not own, also when the
// tests run as root (which reads everything): the child becomes nobody. Returns its exit code.
int AsAnOrdinaryUser(const std::function<int()>& body) {
    // The body reports through its exit code because a gtest failure recorded in the child would
    // not reach the parent. The child leaves with _exit, so it runs no destructors and does not
    // delete the temporary folder that the parent is still using.
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped first, since a process that has given up root may no longer change
        // its group. Exit code 100 means the rights could not be dropped.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 101 stands for a child that did not exit normally, for instance one ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(SaveNoAccess, AGoodSaveTheUserCannotReadIsLeftAloneAndTheGamePlaysWithoutIt) {
    test::TempDir dir;
    fs::permissions(dir.Path(), fs::perms::all);  // the child may look into the folder
    const fs::path path = dir / "save.db";
    {
        // The inner block closes the store, which commits the 7 before the file's rights are taken
        // away.
        auto store = SqliteStore::Open(path);
        ASSERT_NE(store, nullptr);
        store->SetInt("OpennedLevelDung", 7);
    }
    ::chmod(path.c_str(), 0);
    const auto before = Listing(dir.Path());
    const std::string bytes = ReadBytes(path);
    // Code 1 means a wrong outcome or an unexpected store, code 2 a message that does not say the
    // save was left alone.
    const int code = AsAnOrdinaryUser([&] {
        SaveOpening opening = SqliteStore::OpenSave(path);
        if (opening.outcome != SaveOpenOutcome::Unavailable || opening.store) return 1;
        if (opening.message.find("left as it is") == std::string::npos) return 2;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Listing(dir.Path()), before) << "nothing moved aside";
    EXPECT_EQ(ReadBytes(path), bytes);
    ::chmod(path.c_str(), 0600);
    // With its rights back, the save opens and still holds its value.
    EXPECT_EQ(SqliteStore::Open(path)->GetInt("OpennedLevelDung"), 7);
}

TEST(SaveNoAccess, AReadOnlySaveIsNotMovedAside) {
    test::TempDir dir;
    fs::permissions(dir.Path(), fs::perms::all);
    const fs::path path = dir / "save.db";
    (void)SqliteStore::Open(path);
    ::chmod(path.c_str(), 0444);
    const auto before = Listing(dir.Path());
    // Here the file can be read but not written. It gets the same outcome as the unreadable save,
    // and the listing below shows that it was not renamed.
    const int code = AsAnOrdinaryUser([&] {
        return SqliteStore::OpenSave(path).outcome == SaveOpenOutcome::Unavailable ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Listing(dir.Path()), before);
}

TEST(SaveProblemsNotice, TheFirstFailedSaveIsToldOnceAndEveryOneIsCounted) {
    test::TempDir dir;
    // The count and the notice are shared by the whole program, so they are cleared before the
    // test and again after it.
    SaveProblems::Reset();
    std::vector<std::string> told;
    SaveProblems::SetNotice([&](const std::string& m) { told.push_back(m); });
    auto store = SqliteStore::Open(dir / "save.db");
    ASSERT_NE(store, nullptr);
    store->SetInt("Gold", 1);
    // Three saves fail and the fourth succeeds, so the count is 3 while the player is told once.
    store->FailNextCommits(3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(store->Save());
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(SaveProblems::Count(), 3);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("could not be saved"), std::string::npos) << told[0];
    // The notice holds a reference to `told`, so it has to be removed before that list is
    // destroyed.
    SaveProblems::SetNotice(nullptr);
    SaveProblems::Reset();
    (void)Log::TakeCapturedProblems();
}

}  // namespace
}  // namespace vm
