/*
 * Builds a scene with one real camera and several virtual ones and checks which view is shown, how
 * views blend and how points map to the screen. On each frame the brain picks a virtual camera by
 * priority and recency and moves the main camera's object towards its pose, cutting to the first
 * one and blending to later ones. The tests change activity, targets or noise, run frames and then
 * read the pose of the main object. The projection tests have no virtual camera, so there the pose
 * is set directly.
 */
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Compares by the distance between the points, so the tolerance covers all three axes together.
void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    EXPECT_LT(glm::length(a - b), tolerance) << "(" << a.x << "," << a.y << "," << a.z << ") vs ("
                                             << b.x << "," << b.y << "," << b.z << ")";
}

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mainObject = scene.CreateObject("Main Camera");
        camera = &mainObject->AddComponent<Camera>();
        camera->viewportSize = {800, 600};
        brain = &mainObject->AddComponent<CameraBrain>();
        // One second is 60 frames, so the frame counts in the tests read directly as fractions of
        // a blend.
        brain->SetDefaultBlend(1.0f);
    }
    // The component is added before the object is switched off, so a view made with active set to
    // false is already inactive when the first frame picks a camera. The scene owns the returned
    // camera.
    VirtualCamera* MakeView(const char* name, Vec3 position, bool active = true) {
        auto* o = scene.CreateObject(name);
        o->SetPosition(position);
        auto& v = o->AddComponent<VirtualCamera>();
        o->SetActive(active);
        return &v;
    }
    void Frames(int n) { engine.RunFrames(n, kFrame); }

    Engine engine;
    // Refers into engine, which therefore has to stay declared first.
    Scene& scene = engine.scene();
    GameObject* mainObject = nullptr;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraTest, TheMostRecentlyActivatedLiveCameraWinsAmongEqualPriorities) {
    auto* follow = MakeView("moveCam", {0, 0, 0});
    auto* overview = MakeView("navigationCam", {0, 50, 0}, false);
    Frames(1);
    EXPECT_EQ(brain->activeCamera(), follow);
    overview->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->activeCamera(), overview);
    follow->gameObject().SetActive(false);  // OnMoveCam: activate moveCam, deactivate the other
    follow->gameObject().SetActive(true);
    overview->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->activeCamera(), follow);
    // Deactivating the shown camera falls back to the next live one.
    overview->gameObject().SetActive(true);
    Frames(1);
    overview->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->activeCamera(), follow);
    // Priority beats recency.
    auto* tutorial = MakeView("tutorialView", {5, 5, 5});
    // The newest camera does not take over with priority 5, so the default that follow still has
    // ranks above it. It is shown only after follow is destroyed.
    tutorial->priority = 5;
    Frames(1);
    EXPECT_EQ(brain->activeCamera(), follow);
    // A destroyed camera drops out.
    Destroy(&follow->gameObject());
    Frames(2);
    EXPECT_EQ(brain->activeCamera(), tutorial);
}

// The frame after a switch only starts the blend, and the frames after that advance it. With a
// blend of 60 frames, 15 more give a quarter and 30 give the half.
TEST_F(CameraTest, SwitchingBlendsWithEaseAndWorldToScreenUsesTheBlendedView) {
    auto* a = MakeView("a", {0, 0, 0});
    Frames(1);
    ExpectNear(mainObject->position(), {0, 0, 0});  // the first camera is cut to
    auto* b = MakeView("b", {10, 0, 0});
    Frames(1);  // the blend starts
    EXPECT_TRUE(brain->IsBlending());
    brain->SetDefaultBlend(3.0f);  // read when a blend starts: this one keeps its 1 s
    Frames(15);                    // a quarter through
    const float quarter = 10.0f * EaseInOut(0.25f);
    EXPECT_NEAR(mainObject->position().x, quarter, 1e-3f);
    EXPECT_LT(quarter, 2.5f);  // eased: slower than linear at the start
    Frames(15);
    // Easing is symmetric, so at half time the view is exactly halfway between 0 and 10.
    EXPECT_NEAR(mainObject->position().x, 5.0f, 1e-3f);
    // A point straight ahead of the halfway pose sits at the screen centre.
    const Vec3 screen = camera->WorldToScreenPoint({5, 0, 20});
    // The centre of the 800 by 600 viewport. The z of a screen point is the distance in front of
    // the camera, here 20.
    EXPECT_NEAR(screen.x, 400.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 300.0f, 1e-2f);
    EXPECT_NEAR(screen.z, 20.0f, 1e-3f);
    // Together with the 30 above this makes 61 frames, one more than the blend needs, so rounding
    // in the frame times cannot leave it unfinished.
    Frames(31);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(mainObject->position(), {10, 0, 0});
    // Deactivating it blends back, over the default blend time now (3 s).
    b->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->activeCamera(), a);
    // 90 frames are half of the 3 s that now apply, so the view is back at the middle.
    Frames(90);
    EXPECT_NEAR(mainObject->position().x, 5.0f, 1e-3f);
}

TEST_F(CameraTest, ASwitchMidBlendStartsFromTheCurrentView) {
    auto* a = MakeView("a", {0, 0, 0});
    Frames(1);
    auto* b = MakeView("b", {10, 0, 0});
    // One frame starts the blend and 30 advance it, which leaves the view about halfway when b is
    // switched off.
    Frames(31);
    const Vec3 midway = mainObject->position();
    b->gameObject().SetActive(false);
    Frames(1);
    // The new blend must start at the pose on screen. Starting from b's own pose would jump to x =
    // 10.
    ExpectNear(mainObject->position(), midway);  // no jump
    EXPECT_EQ(brain->activeCamera(), a);
    // The time is read when the next blend starts, so zero makes the coming switch a cut even
    // though a blend is still running.
    brain->SetDefaultBlend(0.0f);  // cuts
    b->gameObject().SetActive(true);
    Frames(1);
    ExpectNear(mainObject->position(), {10, 0, 0});
}

// The followed object gives the position, target plus offset, and the looked-at object gives the
// direction. From (0, 5, -5) to the fountain at (0, 0, 10) that is (0, -5, 15), normalized.
TEST_F(CameraTest, FollowAndLookAtTargetsDriveTheViewUntilTheyAreGone) {
    auto* hero = scene.CreateObject("hero");
    auto* fountain = scene.CreateObject("fountain");
    fountain->SetPosition({0, 0, 10});
    auto* closeUp = MakeView("fontainCam", {1, 2, 3});
    closeUp->followOffset = {0, 5, -5};
    closeUp->SetFollow(hero);
    closeUp->SetLookAt(fountain);
    Frames(1);
    ExpectNear(mainObject->position(), {0, 5, -5});
    ExpectNear(mainObject->forward(), glm::normalize(Vec3(0, -5, 15)));
    hero->SetPosition({4, 0, 0});
    Frames(1);
    ExpectNear(mainObject->position(), {4, 5, -5});
    Destroy(hero);
    Destroy(fountain);
    Frames(2);  // back to its own fixed pose
    // The pose the camera was made with must survive the following, since it is what the view
    // returns to.
    ExpectNear(mainObject->position(), {1, 2, 3});
}

TEST_F(CameraTest, NoiseShakesTheViewOnlyWhileItsFrequencyGainIsOn) {
    auto* follow = MakeView("moveCam", {0, 10, 0});
    Frames(1);
    follow->noise.frequencyGain = 0.1f;
    // Keeps the largest offset over all 18 frames, because the shake may pass close to the rest
    // position in a single frame.
    float largest = 0.0f;
    for (int i = 0; i < 18; ++i) {  // 0.3 s
        Frames(1);
        largest = std::max(largest, glm::length(mainObject->position() - Vec3(0, 10, 0)));
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_LT(largest, 1.0f);
    follow->noise.frequencyGain = 0.0f;
    Frames(1);
    // The much smaller tolerance shows that the shake leaves no offset behind once its gain is
    // zero.
    ExpectNear(mainObject->position(), {0, 10, 0}, 1e-5f);
}

TEST_F(CameraTest, ScreenPointsAndRaysAgreeWithWorldToScreen) {
    mainObject->SetPosition({0, 10, -10});
    mainObject->SetEulerAngles({45, 30, 0});
    camera->fieldOfView = 50;
    for (const Vec3 world : {Vec3(0, 0, 0), Vec3(3, 1, 2), Vec3(-4, 0, 6)}) {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        // Only points in front of the camera project sensibly, so a depth of zero or less ends the
        // test here.
        ASSERT_GT(screen.z, 0.0f);
        // The round trip works because the screen point carries its depth in z; x and y alone
        // would only give a ray.
        ExpectNear(camera->ScreenToWorldPoint(screen), world);
        const CameraRay ray = camera->ScreenPointToRay({screen.x, screen.y});
        const Vec3 toWorld = glm::normalize(world - ray.origin);
        // The dot product of two unit vectors is 1 when they point the same way, so this checks
        // the direction without knowing how far along the ray the point lies.
        EXPECT_NEAR(glm::dot(toWorld, ray.direction), 1.0f, 1e-5f);
    }
    // Right of the view is right on screen, up is up (y grows downwards).
    mainObject->SetPositionAndRotation({0, 0, 0}, IdentityQuat());
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, 400.0f);
    EXPECT_LT(camera->WorldToScreenPoint({0, 1, 10}).y, 300.0f);
    // The matrices say the same as the conversions.
    const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(1, 1, 10, 1);
    const Vec3 s = camera->WorldToScreenPoint({1, 1, 10});
    // After division by w, clip coordinates run from -1 to 1. Adding 1 and multiplying by half the
    // width gives pixels; y is flipped because screen y grows downwards.
    EXPECT_NEAR((clip.x / clip.w + 1) * 400, s.x, 1e-2f);
    EXPECT_NEAR((1 - clip.y / clip.w) * 300, s.y, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstLiveMainCamera) {
    EXPECT_EQ(Camera::Main(), camera);
    auto* preview = &scene.CreateObject("preview")->AddComponent<Camera>();
    preview->isMainCamera = false;
    mainObject->SetActive(false);
    // The preview camera is live but not marked as main, so with the main object inactive there is
    // no main camera at all.
    EXPECT_EQ(Camera::Main(), nullptr);
    mainObject->SetActive(true);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraTest, ACameraDrawingIntoATextureIsNeverMainAndMeasuresByItsTexture) {
    EXPECT_EQ(camera->cullingMask, kAllLayers);
    // While set, the texture's size replaces the viewport: 200 by 400 gives an aspect of 0.5 and
    // puts the centre at x = 100.
    camera->targetTexture = std::make_shared<RenderTexture>();
    camera->targetTexture->width = 200;
    camera->targetTexture->height = 400;
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    EXPECT_NEAR(camera->WorldToScreenPoint(mainObject->position() + kForward * 5.0f).x, 100.0f,
                1e-3f);
    // Dropping the texture makes the camera main again and brings the aspect of the 800 by 600
    // viewport back.
    camera->targetTexture.reset();
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
}

}  // namespace
}  // namespace vm
