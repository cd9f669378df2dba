// Sizes and multipliers in templates and the enemy data have ranges: a negative radius or a
// multiplier too large for the game's numbers is named at load, never played.
#include "enemies/EnemyData.h"
#include "root/WorldComponents.h"

#include "platform/engine/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

// Each case spoils one value and pairs it with the path and message expected for it. 1e39 is above
// the largest float, about 3.4e38, so it is refused as a number before the range check's wording
// applies.
TEST(ContentRanges, ColliderAndAgentSizesMustBeNonNegativeAndBounded) {
    ComponentRegistry registry;
    RegisterWorldComponents(registry);
    const struct {
        const char* type;
        const char* params;
        const char* field;
    } cases[] = {
        {"SphereCollider", R"({"radius": -0.5})", "/radius: must be between"},
        {"CapsuleCollider", R"({"radius": 0.4, "height": 5000})", "/height: must be between"},
        {"NavMeshAgent", R"({"radius": -1})", "/radius: must be between"},
        {"BoxCollider", R"({"size": [1, -2, 1]})", "/size: must not be negative"},
        {"SphereCollider", R"({"radius": 1e39})", "/radius: expected a number"},
    };
    for (const auto& c : cases) {
        // A new list for each case, so the size check below counts this component's errors only.
        std::vector<std::string> errors;
        LoadContext ctx;
        ctx.file = "content/prefabs/enemy.json";
        ctx.errors = &errors;
        auto component = registry.Create(c.type);
        registry.Load(c.type, *component, nlohmann::json::parse(c.params), ctx);
        // An ASSERT, because the lines below read errors[0] and must not run on an empty list.
        ASSERT_EQ(errors.size(), 1u) << c.type << " " << c.params;
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("content/prefabs/enemy.json"), std::string::npos) << errors[0];
    }
}

// Each row breaks one multiplier and leaves the other at 1, so exactly one error is due.
TEST(ContentRanges, EnemyMultipliersMustBeAboveZeroAndBounded) {
    for (const char* text : {R"({"multyHP": 1e39, "multyAttack": 1, "modelEnemy": "m"})",
                             R"({"multyHP": 1, "multyAttack": 5000, "modelEnemy": "m"})",
                             R"({"multyHP": -1, "multyAttack": 1, "modelEnemy": "m"})"}) {
        std::vector<std::string> errors;
        const auto json = nlohmann::json::parse(text);
        // The reader starts at /enemies/0, and the field's name is added to that path in the
        // error.
        ContentReader reader(&json, "content/config/enemyData.json", "/enemies/0", &errors);
        EnemyItem item;
        EXPECT_FALSE(reader.As(item)) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        // The text searched for stops at "multy", so it fits both multyHP and multyAttack.
        EXPECT_NE(errors[0].find("content/config/enemyData.json: /enemies/0/multy"),
                  std::string::npos)
            << errors[0];
    }
}

}  // namespace
}  // namespace vm
