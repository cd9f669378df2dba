// Every text the game writes into the save reads back as what was written, whatever the value:
// a text the next launch cannot read would reset the player's values.
#include "core/Savable.h"
#include "progression/QuestJson.h"

#include "core/MemoryStoreFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vm {
namespace {

using SaveTextTest = MemoryStoreFixture;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

// Both zeros, the smallest denormal (1e-45f), the smallest normal value and both ends of the
// range: the places where a decimal text most easily loses a bit.
const std::vector<float> kFloats{0.0f,
                                 -0.0f,
                                 0.1f,
                                 -12.5f,
                                 6.318f,
                                 1e-45f,
                                 1e-7f,
                                 3e15f,
                                 kMax,
                                 -kMax,
                                 std::numeric_limits<float>::min()};

// The write and the read go through two separate temporaries, so the value has to travel through
// the store's text and cannot come from a cache.
TEST_F(SaveTextTest, EveryPersistentValueReadsBackWhatWasWritten) {
    for (float v : kFloats) {
        SavableFloat("F").SetValue(v);
        EXPECT_EQ(SavableFloat("F").Value(), v) << v;
        const Vec3 vector{v, -v, 1.0f};
        SavableVector3("V").SetValue(vector);
        EXPECT_EQ(SavableVector3("V").Value(), vector) << v;
        // Dividing by 3 yields doubles that need more digits than a float carries, so a double
        // written with float precision would fail here.
        SavableDouble("D").SetValue(double(v) / 3.0);
        EXPECT_EQ(SavableDouble("D").Value(), double(v) / 3.0) << v;
    }
    // The minimum is listed because its magnitude is one more than the maximum, which breaks a
    // parser that reads the digits first and negates them afterwards.
    for (int64_t v : {int64_t(0), int64_t(-1), std::numeric_limits<int64_t>::max(),
                      std::numeric_limits<int64_t>::min()}) {
        SavableLong("L").SetValue(v);
        EXPECT_EQ(SavableLong("L").Value(), v);
    }
    for (bool v : {true, false}) {
        SavableBool("B").SetValue(v);
        EXPECT_EQ(SavableBool("B").Value(), v);
    }
    // The float text keeps the infinities; NaN reads back as NaN.
    for (float v : {kInf, -kInf}) {
        SavableFloat("F").SetValue(v);
        EXPECT_EQ(SavableFloat("F").Value(), v);
    }
    // NaN differs from itself, so an equality check would fail even on a correct round trip.
    SavableFloat("F").SetValue(std::nanf(""));
    EXPECT_TRUE(std::isnan(SavableFloat("F").Value()));
}

// Unlike the plain float text, the vector is stored as JSON, which has no form for these values.
// NaN becomes 0 and the infinities become the largest floats of the same sign.
TEST_F(SaveTextTest, AVectorWithNoFiniteFormIsWrittenAsTheNearestFiniteOne) {
    SavableVector3("V").SetValue(Vec3{std::nanf(""), kInf, -kInf});
    EXPECT_EQ(store->GetString("V").find("null"), std::string::npos) << store->GetString("V");
    EXPECT_EQ(SavableVector3("V").Value(), (Vec3{0.0f, kMax, -kMax}));
}

// Type, difficulty and state stay fixed, so a mismatch after reading points to one of the three
// numbers.
QuestPtr MakeQuest(float progress, float maxProgress, float gold) {
    auto q = std::make_shared<Quest>();
    q->questType = QuestType::CollectGold;
    q->quesDifficult = QuesDifficult::Hard;
    q->progress = progress;
    q->maxProgress = maxProgress;
    q->reward.Set(ResourceType::Gold, gold);
    q->currentState = StateQuest::Active;
    return q;
}

TEST(QuestText, EveryQuestListTheGameWritesReadsBackAndWritesAgainTheSame) {
    std::vector<QuestPtr> quests;
    // Halving 1e-45f rounds to zero, which does no harm because the later comparison uses the
    // value stored in the quest and not v.
    for (float v : kFloats) quests.push_back(MakeQuest(v, -v, v * 0.5f));
    // Values with no JSON form: written as the nearest finite ones, never as null.
    quests.push_back(MakeQuest(std::nanf(""), kInf, -kInf));
    const std::string text = QuestJson::Write(quests);
    EXPECT_EQ(text.find("null"), std::string::npos);
    std::string error;
    const auto read = QuestJson::Read(text, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), quests.size());
    // Stops one short of the end: the last quest holds NaN and infinities, which are changed on
    // writing, so it is compared with their replacements below.
    for (std::size_t i = 0; i + 1 < quests.size(); ++i) {
        EXPECT_EQ((*read)[i]->progress, quests[i]->progress) << i;
        EXPECT_EQ((*read)[i]->maxProgress, quests[i]->maxProgress) << i;
        EXPECT_EQ((*read)[i]->reward[ResourceType::Gold], quests[i]->reward[ResourceType::Gold]);
    }
    const Quest& last = *read->back();
    EXPECT_EQ(last.progress, 0.0f);
    EXPECT_EQ(last.maxProgress, kMax);
    EXPECT_EQ(last.reward[ResourceType::Gold], -kMax);
    // Writing what was read must be stable. The last quest's numbers are already finite by now, so
    // a second pass changes nothing.
    EXPECT_EQ(QuestJson::Write(*read), text);
}

TEST(QuestText, ANumberTooLargeForAFloatIsRefusedWhenRead) {
    // One text for each numeric field, with the negative side tried too. 1e39 is just above the
    // float maximum of about 3.4e38, and both it and 1e300 fit in a double, so the refusal has to
    // come from the float range and not from the JSON parser.
    const char* texts[] = {
        R"([{"questType":1,"quesDifficult":0,"progress":1e39,"maxProgress":4.0,"reward":{"GetResources":{}},"currentState":1}])",
        R"([{"questType":1,"quesDifficult":0,"progress":0.0,"maxProgress":-1e39,"reward":{"GetResources":{}},"currentState":1}])",
        R"([{"questType":1,"quesDifficult":0,"progress":0.0,"maxProgress":4.0,"reward":{"GetResources":{"Gold":1e300}},"currentState":1}])",
    };
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(QuestJson::Read(text, error)) << text;
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vm
