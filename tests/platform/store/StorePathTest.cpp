/*
 * Checks how the save file's path is chosen from a command-line value and environment variables.
 * Each table row holds one set of inputs with the path expected from them, and the parameterized
 * test runs once per row. The variables come from the row's map through a lookup function, not
 * from the process environment.
 */
#include "platform/store/StorePath.h"

#include <gtest/gtest.h>

#include <map>

namespace vm {
namespace {

struct PathCase {
    const char* name;
    std::optional<std::string> cli;
    std::map<std::string, std::string> env;
    std::string expected;
};

const PathCase kPathCases[] = {
    {"CommandLineWinsOverEverything",
     "/cli/save.db",
     {{"VAULTMIRE_SAVE_PATH", "/env/save.db"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
     "/cli/save.db"},
    {"EnvironmentWinsOverXdg",
     std::nullopt,
     {{"VAULTMIRE_SAVE_PATH", "/env/save.db"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
     "/env/save.db"},
    {"XdgDataHome",
     std::nullopt,
     {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
     "/xdg/vaultmire/save.db"},
    {"HomeWhenXdgIsUnset",
     std::nullopt,
     {{"HOME", "/home/p"}},
     "/home/p/.local/share/vaultmire/save.db"},
    {"EmptyValuesCountAsUnset",
     "",
     {{"VAULTMIRE_SAVE_PATH", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
     "/home/p/.local/share/vaultmire/save.db"},
    {"RelativeXdgIsIgnored",
     std::nullopt,
     {{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/home/p"}},
     "/home/p/.local/share/vaultmire/save.db"},
};

class StorePathCase : public ::testing::TestWithParam<PathCase> {};

TEST_P(StorePathCase, ResolvesByPrecedence) {
    const PathCase& c = GetParam();
    // An absent variable gives nullopt while one set to nothing gives an empty string, so the
    // resolver meets both forms.
    EnvLookup env = [&](const char* name) -> std::optional<std::string> {
        auto it = c.env.find(name);
        if (it == c.env.end()) return std::nullopt;
        return it->second;
    };
    std::optional<std::filesystem::path> cli;
    // An empty string still produces an engaged optional with an empty path in it, which the
    // EmptyValuesCountAsUnset row relies on.
    if (c.cli) cli = *c.cli;
    EXPECT_EQ(ResolveStorePath(cli, env), std::filesystem::path(c.expected));
}

// Row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Sources, StorePathCase, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vm
