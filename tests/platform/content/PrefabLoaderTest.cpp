/*
 * Loads prefab templates from JSON fixtures into the global PrefabLibrary, instantiates some in a
 * Scene, and checks the objects and the reported errors. Component parameters pass through loaders
 * held in the global ComponentRegistry, so the component types must be registered before a load. A
 * loader runs once when the file is validated and again when an object is built. References
 * between templates are looked up by id after the folder's files have been read.
 */
#include "TestContent.h"
#include "platform/content/ParamReader.h"
#include "platform/content/PrefabLoader.h"
#include "platform/content/PrefabRef.h"
#include "platform/engine/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vm {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Speed is a required parameter; the others are optional and keep these initial values when the
// JSON omits them.
class Mover : public Component {
  public:
    float speed = 0.0f;
    Element element = Element::Fire;
    Vec3 offset{0.0f};
    PrefabRef projectile;
};

class Marker : public Component {};

// The registry and the library outlive a test, so SetUp registers both components again and
// empties the library. Registering again also replaces the counting Marker loader that the last
// test installs, which refers to that test's local variables.
class PrefabLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& registry = ComponentRegistry::Global();
        registry.Register<Mover>("Mover", ParamLoader<Mover>([](Mover& m, ParamReader& p) {
                                     p.Read("speed", m.speed);
                                     p.ReadOptional("element", m.element);
                                     p.ReadOptional("offset", m.offset);
                                     p.ReadOptional("projectile", m.projectile);
                                 }));
        registry.Register<Marker>("Marker");
        PrefabLibrary::Global().Clear();
    }
    void TearDown() override { PrefabLibrary::Global().Clear(); }
};

// The three templates form a chain: hero refers to volley, and volley to arrow.
TEST_F(PrefabLoaderTest, AValidFolderLoadsAndInstantiatesWithItsParameters) {
    const auto status = LoadAllPrefabs("prefabs/valid", TestContentRoot());
    ASSERT_TRUE(status.ok()) << status.Message();
    EXPECT_EQ(status.loaded, 3u);

    Scene scene;
    // Find takes the template id "hero", which is separate from the object's name, "Hero".
    GameObject* hero = scene.Instantiate(PrefabLibrary::Global().Find("hero"));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "Hero");
    EXPECT_EQ(hero->position(), Vec3(1, 2, 3));
    EXPECT_NEAR(hero->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(hero->localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(hero->layer(), 3);

    auto* mover = hero->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 4.5f);
    EXPECT_EQ(mover->element, Element::Ice);
    // "volley" sorts after "hero": a reference may point forward within the folder.
    EXPECT_EQ(mover->projectile.prefab, PrefabLibrary::Global().Find("volley"));

    GameObject* hand = hero->Find("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_NE(hand->GetComponent<Marker>(), nullptr);

    GameObject* volley = scene.Instantiate(mover->projectile.prefab);
    auto* volleyMover = volley->GetComponent<Mover>();
    EXPECT_EQ(volleyMover->offset, Vec3(0, 1, 0));
    // This reference points the other way in file order, since arrow sorts before volley.
    EXPECT_EQ(volleyMover->projectile.prefab, PrefabLibrary::Global().Find("arrow"));
}

// Errors come file by file in sorted order, with unresolved references after them, so
// missing_ref.json is last although it sorts before typo.json. Within typo.json the child's error
// precedes the root's, because the root's unknown fields are reported after its children have been
// read.
TEST_F(PrefabLoaderTest, EveryErrorOfEveryFileIsReportedAndOnlyCleanTemplatesRegister) {
    const auto status = LoadAllPrefabs("prefabs/broken", TestContentRoot());
    const std::string dir = "content/prefabs/broken/";
    EXPECT_FALSE(status.ok());
    EXPECT_THAT(
        status.errors,
        ElementsAre(
            dir + "bad_param.json: /root/components/0/speed: expected a number, got \"fast\"",
            StartsWith(dir + "malformed.json: line 3, column 38: malformed JSON: "),
            StartsWith(dir + "typo.json: /root/children/0/components/0/colour: unknown field"),
            StartsWith(dir + "typo.json: /root/postion: unknown field (known fields: active, "),
            StartsWith(dir + "unknown_type.json: /root/components/0/type: unknown component "
                             "type \"Flier\" (registered: "),
            dir + "zz_dupe.json: /id: the template id \"fine\" is also used by " + dir +
                "fine.json",
            // References are checked once the whole folder is in.
            dir + "missing_ref.json: /root/components/0/projectile: no template has the id "
                  "\"ghost\""));
    // Only "fine" registers. fine.json sorts before zz_dupe.json, so it keeps the id and the later
    // file gets the error.
    EXPECT_EQ(status.loaded, 1u);
    EXPECT_NE(PrefabLibrary::Global().Find("fine"), nullptr);
    EXPECT_EQ(PrefabLibrary::Global().Find("bad_param"), nullptr);
    // This template has no fault except its reference to "ghost", and that is enough to keep it
    // out of the library.
    EXPECT_EQ(PrefabLibrary::Global().Find("missing_ref"), nullptr);
}

// Listing a missing folder just gives no files, so the loader has to report this case itself or it
// would pass as a successful load of nothing.
TEST_F(PrefabLoaderTest, AMissingFolderIsReported) {
    const auto status = LoadAllPrefabs("prefabs/nowhere", TestContentRoot());
    EXPECT_EQ(status.Message(), "content/prefabs/nowhere: the template folder does not exist");
}

// The same hero.json loads without errors as part of its folder. Alone it fails, because SetUp
// emptied the library and nothing has loaded volley.
TEST_F(PrefabLoaderTest, ASingleFileNamingATemplateNotLoadedIsAnError) {
    auto prefab = LoadPrefab("prefabs/valid/hero.json", TestContentRoot());
    ASSERT_FALSE(prefab.ok());
    EXPECT_EQ(prefab.ErrorText(),
              "content/prefabs/valid/hero.json: /root/components/0/projectile: no template has "
              "the id \"volley\"");
    EXPECT_EQ(PrefabLibrary::Global().Find("hero"), nullptr);
}

// Both counts are 1 because the only Marker in these templates is on hero's Hand. The loader has
// already run once before a Scene exists, so a loader with side effects must check validating()
// first.
TEST_F(PrefabLoaderTest, ValidationRunsLoadersWithoutAnObjectAndInstantiationWithOne) {
    int validating = 0, instantiating = 0;
    ComponentRegistry::Global().Register<Marker>(
        "Marker", ParamLoader<Marker>([&](Marker&, ParamReader& p) {
            ++(p.validating() ? validating : instantiating);
        }));
    const auto status = LoadAllPrefabs("prefabs/valid", TestContentRoot());
    ASSERT_TRUE(status.ok()) << status.Message();
    EXPECT_EQ(validating, 1);
    Scene scene;
    scene.Instantiate(PrefabLibrary::Global().Find("hero"));
    EXPECT_EQ(instantiating, 1);
}

}  // namespace
}  // namespace vm
