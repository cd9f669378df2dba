#include "platform/input/ThreeFingerTap.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(ThreeFingerTap, FiresWhenTheThirdFingerJoinsTwoPutDownWithinHalfASecond) {
    ThreeFingerTap tap;
    EXPECT_FALSE(tap.FingerDown(1, 10.0));
    EXPECT_FALSE(tap.FingerDown(2, 10.1));
    EXPECT_TRUE(tap.FingerDown(3, 10.2));
    EXPECT_FALSE(tap.FingerDown(4, 10.3));  // a fourth finger is no new tap
    for (int id : {1, 2, 3, 4}) tap.FingerUp(id);

    // Too slow: a finger resting while two others come later.
    EXPECT_FALSE(tap.FingerDown(5, 20.0));
    EXPECT_FALSE(tap.FingerDown(6, 20.4));
    EXPECT_FALSE(tap.FingerDown(7, 20.8));
    for (int id : {5, 6, 7}) tap.FingerUp(id);

    // The same finger down twice (a repeated event) counts once.
    EXPECT_FALSE(tap.FingerDown(8, 30.0));
    EXPECT_FALSE(tap.FingerDown(8, 30.1));
    EXPECT_FALSE(tap.FingerDown(9, 30.2));
    EXPECT_TRUE(tap.FingerDown(10, 30.3));
}

}  // namespace
}  // namespace vm
