#include "player/HeroPreviewBuilder.h"

#include "art/ModelView.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Scene.h"
#include "player/HeroBuilder.h"
#include "player/HeroEquipmentParts.h"
#include "player/HeroPreview.h"

#include <memory>

namespace vm {

namespace {

// The hero stands at the root; the camera looks along +Z (the way the world's light travels,
// so the hero's front is lit) at its chest from a little above, and the hero faces back at it,
// turned a little for a three-quarter view.
constexpr float kHeroYaw = 205.0f;
constexpr Vec3 kCameraOffset{0.0f, 1.3f, -4.6f};
constexpr Vec3 kLookAtOffset{0.0f, 0.9f, 0.0f};
constexpr float kFieldOfView = 30.0f;

}  // namespace

HeroPreview& BuildHeroPreview(Scene& scene) {
    using namespace hero_preview;
    GameObject* root = scene.CreateObject("HeroPreview");
    root->SetPosition(kOrigin);

    auto [model, animator, view] = BuildHeroModel(scene, root);
    model->SetLocalEulerAngles({0.0f, kHeroYaw, 0.0f});

    GameObject* cameraObject = scene.CreateObject("Camera", root);
    cameraObject->SetLocalPosition(kCameraOffset);
    cameraObject->LookAt(kOrigin + kLookAtOffset);
    auto& camera = cameraObject->AddComponent<Camera>();
    camera.isMainCamera = false;
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = 0.1f;
    camera.farClip = 15.0f;  // the hero and nothing behind it
    camera.cullingMask = LayerBit(kPreviewLayer);
    camera.targetTexture = std::make_shared<RenderTexture>();
    camera.targetTexture->width = kTextureWidth;
    camera.targetTexture->height = kTextureHeight;

    root->SetLayerRecursively(kPreviewLayer);

    auto& preview = root->AddComponent<HeroPreview>();
    preview.cameraPreview = cameraObject;
    preview.animator = &animator;
    if (GameObject* built = view.built.Get())
        FindEquipmentParts(*built, preview.inventoryPlayerEquip, preview.inventoryPlayerUnequip);
    // Its Awake ran before the parts were bound: hide them now.
    preview.DisactivePreview();
    return preview;
}

}  // namespace vm
