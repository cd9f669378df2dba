/*
 * Turns JSON text into C++ values and checks both the values and the exact wording of the errors.
 * Text enters through ContentFile::Parse or Load, a ContentReader made from the file follows a
 * ContentObject specialisation field by field, and problems gather as strings in a vector that the
 * test owns. Messages are mostly compared whole and in order, so a change to wording, read order
 * or number formatting shows up here. The later tests cover which paths the content root accepts,
 * how it names and lists files, and how enum values map to names.
 */
#include "TestContent.h"
#include "platform/content/ContentFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

// The initial values are part of the tests: an optional field missing from the JSON must leave
// them as they are.
struct Enemy {
    std::string name;
    float speed = 1.0f;
    int hp = 10;
    bool boss = false;
    Element element = Element::Fire;
    Vec3 offset{0.0f};
    std::vector<int> waves;
    std::string kind = "melee";
};

}  // namespace

// A template can't be specialised inside an unnamed namespace nested in its own, so that namespace
// is closed before this and reopened after it.
template <>
struct ContentObject<Enemy> {
    // The order of these calls sets the order of the errors: with name missing and speed and boss
    // wrong, the messages come as /name, /speed, /boss.
    static void Read(ContentReader& r, Enemy& e) {
        r.Read("name", e.name);
        r.Read("speed", e.speed);
        r.ReadOptional("hp", e.hp);
        r.ReadOptional("boss", e.boss);
        r.ReadOptional("element", e.element);
        r.ReadOptional("offset", e.offset);
        r.ReadOptional("waves", e.waves);
        // The last argument makes the field optional: JSON without "kind" gives no error and keeps
        // "melee".
        r.ReadOneOf("kind", {"melee", "ranged"}, e.kind, false);
    }
};

namespace {

// The path is only a label here, since Parse gets the text itself; it comes back as the prefix of
// the messages. The text must be well-formed JSON, because reading goes on after the check.
std::vector<std::string> ErrorsOf(const std::string& text) {
    auto file = ContentFile::Parse(text, "content/enemies/melee.json");
    EXPECT_TRUE(file.ok()) << file.ErrorText();
    std::vector<std::string> errors;
    Enemy enemy;
    file->Reader(errors).As(enemy);
    return errors;
}

struct ErrorCase {
    const char* what;
    const char* json;
    std::vector<std::string> errors;
};

TEST(ContentReader, ErrorsNameTheFileThePathAndWhatWasExpected) {
    // After this prefix comes the path inside the JSON. Array positions count from zero, so the
    // "x" in [1, "x", 3] is reported at /waves/1.
    const std::string f = "content/enemies/melee.json: ";
    // Whole vectors are compared, so an extra message fails a case as surely as a missing one.
    // Cases aimed at a single fault therefore supply valid values for the other required fields.
    // 1e39 is valid JSON but lies beyond the largest float, about 3.4e38, and must be refused
    // instead of becoming infinity.
    const std::vector<ErrorCase> cases{
        {"wrong type",
         R"({"name": "a", "speed": "fast"})",
         {f + "/speed: expected a number, got \"fast\""}},
        {"missing field", R"({"speed": 1})", {f + "/name: missing, expected a string"}},
        {"unknown field",
         R"({"name": "a", "speed": 1, "sped": 2})",
         {f + "/sped: unknown field (known fields: boss, element, hp, kind, name, offset, "
              "speed, waves)"}},
        {"bad enum name",
         R"({"name": "a", "speed": 1, "element": "Lava"})",
         {f + "/element: expected one of Fire, Ice, Storm, got \"Lava\""}},
        {"fraction for an integer",
         R"({"name": "a", "speed": 1, "hp": 2.5})",
         {f + "/hp: expected an integer, got 2.5"}},
        {"bad array element",
         R"({"name": "a", "speed": 1, "waves": [1, "x", 3]})",
         {f + "/waves/1: expected an integer, got \"x\""}},
        {"short vector",
         R"({"name": "a", "speed": 1, "offset": [1, 2]})",
         {f + "/offset: expected a vector [x, y, z] or {\"x\", \"y\", \"z\"}, got [1,2]"}},
        {"not one of the names",
         R"({"name": "a", "speed": 1, "kind": "flying"})",
         {f + "/kind: expected one of melee, ranged, got \"flying\""}},
        {"not an object", R"([1, 2])", {f + "/: expected an object, got [1,2]"}},
        {"a number too large for a float",
         R"({"name": "a", "speed": 1e39})",
         {f + "/speed: expected a number, got 1e+39"}},
        {"a vector component too large for a float",
         R"({"name": "a", "speed": 1, "offset": [0, -1e39, 0]})",
         {f + "/offset: expected a vector [x, y, z] or {\"x\", \"y\", \"z\"}, got [0,-1e+39,0]"}},
        {"every error, not just the first",
         R"({"speed": true, "boss": 1})",
         {f + "/name: missing, expected a string", f + "/speed: expected a number, got true",
          f + "/boss: expected true or false, got 1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorsOf(c.json), c.errors) << c.what;
}

// hp is written as 7.0 and still accepted as an integer because it has no fraction, unlike 2.5 in
// the error table. The offset uses the object form of a vector, while boss and kind are left out
// to show their defaults survive.
TEST(ContentReader, ReadsEveryValueTypeAndKeepsDefaultsForAbsentOptionals) {
    auto file = ContentFile::Parse(
        R"({"name": "orc", "speed": 2, "element": "Storm", "offset": {"x": 1, "y": 2, "z": 3},
            "waves": [4, 5], "hp": 7.0})",
        "t.json");
    ASSERT_TRUE(file.ok());
    std::vector<std::string> errors;
    Enemy e;
    EXPECT_TRUE(file->Reader(errors).As(e));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(e.name, "orc");
    EXPECT_FLOAT_EQ(e.speed, 2.0f);
    EXPECT_EQ(e.hp, 7);
    EXPECT_FALSE(e.boss);
    EXPECT_EQ(e.element, Element::Storm);
    EXPECT_EQ(e.offset, Vec3(1, 2, 3));
    EXPECT_EQ(e.waves, (std::vector<int>{4, 5}));
    EXPECT_EQ(e.kind, "melee");
}

// No ContentObject does the reading here, so the test calls Finish itself. It has to come last: a
// field can be judged unknown only after the known names have been read or allowed.
TEST(ContentReader, AllowedExtensionFieldsAreNotReportedAsUnknown) {
    auto file = ContentFile::Parse(R"({"speed": 1, "editorNote": "tuned"})", "t.json");
    ASSERT_TRUE(file.ok());
    std::vector<std::string> errors;
    float speed = 0;
    ContentReader r = file->Reader(errors);
    r.Read("speed", speed);
    r.Allow("editorNote");
    r.Finish();
    EXPECT_TRUE(errors.empty());
}

// The end of the message is the JSON parser's own text, so only the part up to it is compared.
TEST(ContentFile, MalformedJsonNamesTheFileLineAndColumn) {
    auto file = ContentFile::Load("config/malformed.json", TestContentRoot());
    ASSERT_FALSE(file.ok());
    ASSERT_EQ(file.errors().size(), 1u);
    EXPECT_THAT(file.errors()[0],
                ::testing::StartsWith("content/config/malformed.json: line 3, column 14: "
                                      "malformed JSON: "));
}

TEST(ContentFile, AMissingFileIsAnErrorNotACrash) {
    auto file = ContentFile::Load("config/absent.json", TestContentRoot());
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.ErrorText(), "content/config/absent.json: cannot open the file");
}

// A refused or absent number leaves its target untouched. The absent optional field also returns
// false but adds no message, so a false result alone doesn't mean an error was reported. The
// bounds print as 0.0 and 100.0 even for an int.
TEST(ContentReader, ANumberOutsideItsRangeNamesBothEnds) {
    std::vector<std::string> errors;
    const auto json = nlohmann::json::parse(R"({"count": 250, "radius": -0.5, "size": 2})");
    ContentReader r(&json, "content/x.json", "", &errors);
    int count = 3;
    float radius = 1.0f, size = 1.0f, absent = 7.0f;
    EXPECT_FALSE(r.ReadInRange("count", count, 0, 100));
    EXPECT_FALSE(r.ReadInRange("radius", radius, 0.0f, 10.0f, false));
    EXPECT_TRUE(r.ReadInRange("size", size, 0.0f, 10.0f));
    EXPECT_FALSE(r.ReadInRange("absent", absent, 0.0f, 10.0f, false));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(radius, 1.0f);
    EXPECT_EQ(size, 2.0f);
    EXPECT_EQ(absent, 7.0f);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "content/x.json: /count: must be between 0.0 and 100.0, got 250.0",
                          "content/x.json: /radius: must be between 0.0 and 10.0, got -0.5"}));
}

// The third path enters prefabs and then climbs two levels, so it leaves the root although it
// names content again afterwards. Two of the paths point at the malformed fixture: had it been
// opened, the error would speak of malformed JSON.
TEST(ContentFile, AReferenceOutsideTheContentFolderIsRefusedWithoutOpeningIt) {
    for (const char* path : {"/etc/passwd", "../content/config/malformed.json",
                             "prefabs/../../content/config/malformed.json", ""}) {
        auto file = ContentFile::Load(path, TestContentRoot());
        ASSERT_FALSE(file.ok()) << path;
        EXPECT_EQ(file.ErrorText(),
                  "\"" + std::string(path) + "\": not a path inside the content folder");
        EXPECT_TRUE(TestContentRoot().Resolve(path).empty()) << path;
    }
    EXPECT_TRUE(ContentRoot::IsInside("prefabs/valid/hero.json"));
    // Two dots inside a file name are allowed; they mean the parent folder only as a whole path
    // segment.
    EXPECT_TRUE(ContentRoot::IsInside("prefabs/./hero..json"));
}

TEST(ContentRoot, AFileUnderTheRootIsNamedContentRelative) {
    const ContentRoot& root = TestContentRoot();
    EXPECT_EQ(root.DisplayNameOf(root.dir() / "anim" / "hero.json"), "content/anim/hero.json");
    EXPECT_EQ(root.DisplayNameOf("/tmp/elsewhere.json"), "/tmp/elsewhere.json");
}

// The list is exact, so adding a fixture to this folder changes the result. A folder that doesn't
// exist gives an empty list, not an error.
TEST(ContentRoot, ListsFilesUnderAFolderRecursivelyAndSorted) {
    const auto files = TestContentRoot().List("prefabs/valid");
    EXPECT_EQ(files,
              (std::vector<std::string>{"prefabs/valid/arrow.json", "prefabs/valid/hero.json",
                                        "prefabs/valid/volley.json"}));
    EXPECT_TRUE(TestContentRoot().List("nowhere").empty());
    EXPECT_EQ(TestContentRoot().DisplayName("a/b.json"), "content/a/b.json");
}

// Lookup is case-sensitive, so "storm" finds nothing. A value without a name, such as 9, gives an
// empty string.
TEST(EnumNames, MapsValuesAndNamesBothWays) {
    EXPECT_EQ(EnumName(Element::Ice), "Ice");
    EXPECT_EQ(EnumFromName<Element>("Storm"), Element::Storm);
    EXPECT_FALSE(EnumFromName<Element>("storm").has_value());
    EXPECT_EQ(EnumName(static_cast<Element>(9)), "");
    EXPECT_EQ(EnumNameList<Element>(), "Fire, Ice, Storm");
}

}  // namespace
}  // namespace vm
