#pragma once
// A plain rigged figure for the renderer's tests (the rig convention of ModelPose.h): legs and
// torso as one block, a head, a weapon arm, about 1.4 m tall, facing +Z, with a pose and a
// blob shadow on the root.

#include "platform/engine/Scene.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPose.h"

namespace vm::test {

inline GameObject* BuildTestFigure(Scene& scene, const Vec3& position = Vec3(0.0f)) {
    const StandardMeshes& m = MeshLibrary::Shared().standard();
    const Vec4 colour{0.9f, 0.8f, 0.6f, 1.0f};
    auto part = [&](GameObject* parent, const char* name, MeshId mesh, const Vec3& at,
                    const Vec3& size) {
        GameObject* o = scene.CreateObject(name, parent);
        o->SetLocalPosition(at);
        o->SetLocalScale(size);
        o->AddComponent<MeshRenderer>(mesh, colour);
    };
    GameObject* root = scene.CreateObject("Figure");
    root->SetPosition(position);
    GameObject* rig = scene.CreateObject("Rig", root);
    part(rig, "Body", m.box, {0, 0.5f, 0}, {0.6f, 1.0f, 0.4f});
    part(rig, "Head", m.sphere, {0, 1.2f, 0}, Vec3(0.35f));
    GameObject* arm = scene.CreateObject("WeaponArm", rig);
    arm->SetLocalPosition({0.4f, 0.9f, 0});
    part(arm, "Arm", m.box, {0, -0.2f, 0}, {0.12f, 0.4f, 0.12f});
    scene.CreateObject("Hand", arm)->SetLocalPosition({0, -0.4f, 0});
    root->AddComponent<ModelPose>();
    root->AddComponent<BlobShadow>(0.4f);
    return root;
}

}  // namespace vm::test
