/*
 * Finds a model name in one table of build functions and runs the match, which assembles a tree of
 * coloured, stretched unit meshes in the scene. Characters start from a shared body and then add
 * their own clothes and weapons, while pickups and props are put together directly. Build
 * functions leave the root's own transform alone, so the caller can place the finished model
 * afterwards. The part numbers are mostly metres, and neighbouring parts overlap or differ
 * slightly in size on purpose, so changing one usually means checking the parts around it.
 */
#include "art/ModelLibrary.h"

#include "art/Palette.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPose.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace vm {
namespace {

namespace pal = palette;

// Places unit meshes as named parts. Sizes are the part's extents in metres; the capsule's
// unit height is 2, which Capsule() accounts for.
class Parts {
  public:
    // Keeps references only, so a Parts must not outlive its scene; Build makes one on the stack
    // for each model.
    explicit Parts(Scene& scene) : scene_(scene), m_(MeshLibrary::Shared().standard()) {}

    const StandardMeshes& m() const { return m_; }

    // Makes a node that sets no scale and no mesh. Joints, hinges and whole assemblies use it,
    // because children placed under it keep their sizes in metres.
    GameObject* Group(GameObject* parent, const char* name, const Vec3& pos = Vec3(0.0f),
                      const Vec3& euler = Vec3(0.0f)) {
        GameObject* o = scene_.CreateObject(name, parent);
        o->SetLocalPosition(pos);
        o->SetLocalEulerAngles(euler);
        return o;
    }
    // The size becomes the object's own scale, so anything hung under a part would be stretched
    // with it. Hang children under a Group instead.
    GameObject* Part(GameObject* parent, const char* name, MeshId mesh, const Vec4& colour,
                     const Vec3& pos, const Vec3& size, const Vec3& euler = Vec3(0.0f),
                     const Vec3& emissive = Vec3(0.0f)) {
        GameObject* o = Group(parent, name, pos, euler);
        o->SetLocalScale(size);
        o->AddComponent<MeshRenderer>(mesh, colour, emissive);
        return o;
    }
    GameObject* Box(GameObject* p, const char* n, const Vec4& c, const Vec3& pos, const Vec3& size,
                    const Vec3& euler = Vec3(0.0f)) {
        return Part(p, n, m_.box, c, pos, size, euler);
    }
    GameObject* Ball(GameObject* p, const char* n, const Vec4& c, const Vec3& pos, const Vec3& size,
                     const Vec3& emissive = Vec3(0.0f)) {
        return Part(p, n, m_.sphere, c, pos, size, Vec3(0.0f), emissive);
    }
    GameObject* Capsule(GameObject* p, const char* n, const Vec4& c, const Vec3& pos,
                        float diameter, float height, const Vec3& euler = Vec3(0.0f)) {
        return Part(p, n, m_.capsule, c, pos, {diameter, height * 0.5f, diameter}, euler);
    }

  private:
    Scene& scene_;
    const StandardMeshes& m_;
};

// Scales the RGB and drops the alpha. Gold at 0.15 gives about (0.142, 0.114, 0.046), a faint lift
// over the lit colour.
Vec3 Glow(const Vec4& c, float strength) {
    return Vec3(c) * strength;
}

// ---- weapons (built pointing up their local +Y from the grip)

GameObject* Sword(Parts& p, GameObject* parent) {
    GameObject* root = p.Group(parent, "Sword");
    p.Box(root, "Grip", pal::kLeather, {0, 0.0f, 0}, {0.07f, 0.2f, 0.07f});
    p.Ball(root, "Pommel", pal::kGold, {0, -0.12f, 0}, Vec3(0.1f));
    p.Box(root, "Guard", pal::kGold, {0, 0.12f, 0}, {0.32f, 0.06f, 0.09f});
    // Spans y 0.15 to 0.85: it starts where the guard ends, and the tip, from 0.84, overlaps its
    // end by 0.01.
    p.Box(root, "Blade", pal::kSteel, {0, 0.5f, 0}, {0.11f, 0.7f, 0.03f});
    p.Part(root, "Tip", p.m().pyramid, pal::kSteel, {0, 0.9f, 0}, {0.11f, 0.12f, 0.04f},
           {0, 45, 0});
    return root;
}

GameObject* Spear(Parts& p, GameObject* parent) {
    GameObject* root = p.Group(parent, "Spear");
    // Runs from y -0.4 to 1.4, so the hand at the origin holds it well above the butt. The head
    // starts at exactly 1.4, and the binding (1.35 to 1.41) hides the joint.
    p.Part(root, "Shaft", p.m().cylinder, pal::kWood, {0, 0.5f, 0}, {0.06f, 1.8f, 0.06f});
    p.Part(root, "Head", p.m().pyramid, pal::kSteel, {0, 1.55f, 0}, {0.14f, 0.3f, 0.14f});
    p.Box(root, "Binding", pal::kGold, {0, 1.38f, 0}, {0.09f, 0.06f, 0.09f});
    return root;
}

// The scale multiplies positions and sizes alike instead of going on the root, so the parts keep
// meeting at any size. At scale 1 the handle ends at y 0.3, just inside the blade, which starts at
// 0.275.
GameObject* Club(Parts& p, GameObject* parent, float scale) {
    GameObject* root = p.Group(parent, "Cleaver");
    p.Box(root, "Handle", pal::kWoodDark, {0, 0.1f * scale, 0}, Vec3(0.06f, 0.4f, 0.06f) * scale);
    p.Box(root, "Blade", pal::kIron, {0.0f, 0.45f * scale, 0.06f * scale},
          Vec3(0.05f, 0.35f, 0.22f) * scale);
    // Slightly thicker than the blade (0.055 against 0.05), so the steel shows on both sides where
    // the two overlap.
    p.Box(root, "Edge", pal::kSteel, {0.0f, 0.45f * scale, 0.18f * scale},
          Vec3(0.055f, 0.35f, 0.04f) * scale);
    return root;
}

// ---- characters

struct Figure {
    GameObject* root;
    GameObject* rig;
    GameObject* arm;  // WeaponArm; the weapon goes under arm->Find("Hand")
    GameObject* hand;
};

// The shared body plan: legs, torso, head, a weapon arm on the right and an off arm on the
// left. `h` scales the whole figure (1 = hero height, about 1.5 m).
Figure Body(Parts& p, Scene& scene, const char* name, GameObject* parent, float h, const Vec4& skin,
            const Vec4& torso, const Vec4& legs, float headSize = 0.44f) {
    // Multiplying every position and size by h, instead of scaling the root, leaves the nodes
    // unscaled. Whatever a character adds later is therefore in final metres and must already
    // allow for its h.
    Figure f;
    f.root = scene.CreateObject(name, parent);
    f.rig = p.Group(f.root, "Rig");
    p.Box(f.rig, "LegL", legs, Vec3(-0.12f, 0.2f, 0) * h, Vec3(0.17f, 0.4f, 0.2f) * h);
    p.Box(f.rig, "LegR", legs, Vec3(0.12f, 0.2f, 0) * h, Vec3(0.17f, 0.4f, 0.2f) * h);
    p.Box(f.rig, "Torso", torso, Vec3(0, 0.64f, 0) * h, Vec3(0.5f, 0.52f, 0.34f) * h);
    // The head size is a fraction of the figure's height: the goblin's 0.52 at h 0.85 gives a head
    // 0.442 m across, as large as the hero's on a smaller body.
    p.Ball(f.rig, "Head", skin, Vec3(0, 1.12f, 0.02f) * h, Vec3(headSize) * h);
    // On the default head the skin at this spot lies near z 0.22, so about half of the eye's 0.03
    // depth stands out.
    p.Box(f.rig, "EyeL", pal::kMortar, Vec3(-0.09f, 1.14f, 0.22f) * h,
          Vec3(0.06f, 0.08f, 0.03f) * h);
    p.Box(f.rig, "EyeR", pal::kMortar, Vec3(0.09f, 1.14f, 0.22f) * h,
          Vec3(0.06f, 0.08f, 0.03f) * h);
    // The group sits at the shoulder and the arm box hangs from it, from 0.01 above to 0.37 below
    // at h 1. Turning the group therefore swings the arm from the shoulder and not about its
    // middle.
    GameObject* off = p.Group(f.rig, "OffArm", Vec3(-0.32f, 0.86f, 0) * h);
    p.Box(off, "Arm", skin, Vec3(0, -0.18f, 0) * h, Vec3(0.13f, 0.38f, 0.13f) * h);
    // Mirrors the off arm. The hand is a child of this group, so a swing carries the weapon along.
    f.arm = p.Group(f.rig, "WeaponArm", Vec3(0.32f, 0.86f, 0) * h);
    p.Box(f.arm, "Arm", skin, Vec3(0, -0.18f, 0) * h, Vec3(0.13f, 0.38f, 0.13f) * h);
    // The hand holds the weapon pointing forward and a little up.
    f.hand = p.Group(f.arm, "Hand", Vec3(0, -0.36f, 0.04f) * h, {80, 0, 0});
    f.root->AddComponent<ModelPose>();
    // The shadow grows with the figure: 0.42 for the hero, 0.357 for the goblin at h 0.85.
    f.root->AddComponent<BlobShadow>(0.42f * h);
    return f;
}

// ---- the hero's equipment: for each slot a plain part and an equipped one, side by side
// under the rig. The game shows one of the two; built here the plain one shows, so a hero
// nobody dresses (the showcase, a bare model) reads as a hero without equipment. The
// equipped parts are bigger, brighter and trimmed with gold so the step up reads from the
// high follow camera, which sees mostly the shoulders, the feet and the sword.

constexpr float kFootX = 0.12f;  // the legs' centres

// Sizes are fitted to Body's legs at h 1: the 0.18 wide shoe encloses the 0.17 wide leg and rests
// on the floor, from y 0 to 0.1. Left and right parts share their names, so the two groups are the
// units to show or hide.
void HeroBoots(Parts& p, GameObject* rig) {
    GameObject* plain = p.Group(rig, "BootsPlain");
    for (float side : {-1.0f, 1.0f}) {
        p.Box(plain, "Shoe", pal::kWoodDark, {side * kFootX, 0.05f, 0.03f}, {0.18f, 0.1f, 0.26f});
        p.Box(plain, "Cuff", pal::kLeather, {side * kFootX, 0.12f, 0.0f}, {0.19f, 0.05f, 0.21f});
    }
    GameObject* equipped = p.Group(rig, "BootsEquipped");
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kFootX;
        // Covers y 0.04 to 0.34, between the sabaton on the floor and the gold trim that hides its
        // upper edge.
        p.Box(equipped, "Greave", pal::kSteel, {x, 0.19f, 0.0f}, {0.21f, 0.3f, 0.24f});
        p.Box(equipped, "Sabaton", pal::kSteel, {x, 0.05f, 0.05f}, {0.22f, 0.1f, 0.32f});
        p.Box(equipped, "Trim", pal::kGold, {x, 0.34f, 0.0f}, {0.225f, 0.05f, 0.255f});
        p.Box(equipped, "ToeCap", pal::kGold, {x, 0.07f, 0.2f}, {0.16f, 0.07f, 0.05f});
        p.Part(equipped, "Knee", p.m().pyramid, pal::kGold, {x, 0.36f, 0.12f}, {0.12f, 0.1f, 0.06f},
               {90, 0, 0});
    }
    // Hidden only once its parts are in place. The plain group stays active, so exactly one look
    // shows after the build; the armour and the swords follow the same rule.
    equipped->SetActive(false);
}

void HeroArmor(Parts& p, GameObject* rig) {
    // The torso spans y 0.38-0.90 and half a width of 0.25; the cape hangs behind it.
    GameObject* plain = p.Group(rig, "ArmorPlain");
    // Both stay clear of the cape's front face (z -0.175).
    p.Box(plain, "Jerkin", pal::kLeather, {0, 0.7f, 0.01f}, {0.52f, 0.34f, 0.35f});
    p.Box(plain, "Collar", pal::kWoodDark, {0, 0.88f, 0.01f}, {0.34f, 0.05f, 0.3f});
    // The jerkin's front face is at z 0.185 (0.01 plus half of 0.35), and the lacing lies directly
    // on it, from 0.185 to 0.195.
    p.Box(plain, "Lacing", pal::kParchment, {0, 0.7f, 0.19f}, {0.04f, 0.3f, 0.01f});
    GameObject* equipped = p.Group(rig, "ArmorEquipped");
    // Reaches from z -0.16 to 0.20. Making it deeper at the back would bring it into the cape.
    p.Box(equipped, "Breastplate", pal::kSteel, {0, 0.68f, 0.02f}, {0.56f, 0.44f, 0.36f});
    p.Box(equipped, "Rim", pal::kGold, {0, 0.47f, 0.02f}, {0.57f, 0.05f, 0.37f});
    p.Box(equipped, "Gorget", pal::kSteel, {0, 0.92f, 0.01f}, {0.36f, 0.07f, 0.3f});
    // Turned 180 degrees about Z so the pyramid points down like a crest. It is sunk 0.01 into the
    // breastplate's front at z 0.20 and stands out to 0.23.
    p.Part(equipped, "Emblem", p.m().pyramid, pal::kGold, {0, 0.72f, 0.21f}, {0.16f, 0.14f, 0.04f},
           {0, 0, 180}, Glow(pal::kGold, 0.15f));
    for (float side : {-1.0f, 1.0f}) {
        const char* name = side < 0.0f ? "PauldronL" : "PauldronR";
        p.Ball(equipped, name, pal::kSteel, {side * 0.33f, 0.9f, 0.0f}, {0.27f, 0.17f, 0.3f});
        // The angle flips with the side, -20 on the right and 20 on the left, so both trims slope
        // down away from the neck.
        p.Box(equipped, "PauldronTrim", pal::kGold, {side * 0.35f, 0.86f, 0.0f},
              {0.26f, 0.04f, 0.3f}, {0, 0, side * -20.0f});
    }
    equipped->SetActive(false);
}

// Both sword parts hang under the hand, pointing up the hand's +Y like every weapon.
void HeroSwords(Parts& p, GameObject* hand) {
    // A dull metal 45% of the way from iron to steel: red goes from 0.290 to 0.484, where steel
    // has 0.722.
    const Vec4 iron = glm::mix(pal::kIron, pal::kSteel, 0.45f);
    GameObject* plain = p.Group(hand, "SwordPlain");
    p.Box(plain, "Grip", pal::kWoodDark, {0, 0.0f, 0}, {0.07f, 0.18f, 0.07f});
    p.Ball(plain, "Pommel", pal::kIron, {0, -0.11f, 0}, Vec3(0.08f));
    p.Box(plain, "Guard", pal::kIron, {0, 0.1f, 0}, {0.22f, 0.05f, 0.07f});
    // Spans y 0.13 to 0.63, and the tip carries on from there to 0.73. The equipped sword reaches
    // 1.305, which makes the upgrade plain at a distance.
    p.Box(plain, "Blade", iron, {0, 0.38f, 0}, {0.1f, 0.5f, 0.03f});
    p.Part(plain, "Tip", p.m().pyramid, iron, {0, 0.68f, 0}, {0.1f, 0.1f, 0.04f}, {0, 45, 0});

    GameObject* equipped = p.Group(hand, "SwordEquipped");
    // The blade and its tip share one glow value, so the joint between them doesn't show as a
    // change in brightness.
    const Vec3 shine = Glow(pal::kSteel, 0.12f);
    p.Box(equipped, "Grip", pal::kLeather, {0, 0.0f, 0}, {0.07f, 0.22f, 0.07f});
    p.Ball(equipped, "Pommel", pal::kGold, {0, -0.14f, 0}, Vec3(0.11f), Glow(pal::kGold, 0.2f));
    p.Box(equipped, "Guard", pal::kGold, {0, 0.13f, 0}, {0.4f, 0.07f, 0.1f});
    // Small points rising from the two ends of the guard, which reaches x 0.2 on each side.
    for (float side : {-1.0f, 1.0f})
        p.Part(equipped, "Quillon", p.m().pyramid, pal::kGold, {side * 0.21f, 0.17f, 0},
               {0.07f, 0.1f, 0.07f});
    p.Ball(equipped, "GuardGem", pal::kGem, {0, 0.13f, 0.04f}, Vec3(0.07f), Glow(pal::kGem, 0.6f));
    p.Part(equipped, "Blade", p.m().box, pal::kSteel, {0, 0.66f, 0}, {0.13f, 1.0f, 0.035f},
           Vec3(0.0f), shine);
    // At 0.04 thick against the blade's 0.035, the gold strip stands 0.0025 proud of each face.
    // With equal thickness the surfaces would coincide and flicker.
    p.Part(equipped, "Fuller", p.m().box, pal::kGold, {0, 0.6f, 0}, {0.03f, 0.7f, 0.04f});
    p.Part(equipped, "Tip", p.m().pyramid, pal::kSteel, {0, 1.23f, 0}, {0.13f, 0.15f, 0.045f},
           {0, 45, 0}, shine);
    equipped->SetActive(false);
}

GameObject* Hero(Parts& p, Scene& s, GameObject* parent) {
    // Height 1 matters here: the boots, armour and helmet are written in plain metres fitted to
    // the unscaled body, so another height would pull them apart from it.
    Figure f = Body(p, s, "Hero", parent, 1.0f, pal::kSkin, pal::kHeroTunic, pal::kLeather);
    p.Box(f.rig, "Belt", pal::kGold, {0, 0.45f, 0}, {0.52f, 0.07f, 0.36f});
    p.Box(f.rig, "Cape", pal::kHeroCape, {0, 0.68f, -0.2f}, {0.46f, 0.62f, 0.05f}, {-8, 0, 0});
    // Helmet: a steel dome with a golden crest, leaving the face open.
    p.Ball(f.rig, "Helmet", pal::kSteel, {0, 1.22f, -0.02f}, {0.48f, 0.34f, 0.48f});
    // Starts inside the helmet, whose top is at y 1.39, and rises to 1.45, the highest point of
    // the hero.
    p.Box(f.rig, "Crest", pal::kGold, {0, 1.4f, -0.02f}, {0.06f, 0.1f, 0.4f});
    // Body doesn't return the off arm in the Figure, so it is looked up by the name Body gave it.
    // Renaming it there breaks this lookup and the archer's.
    GameObject* off = f.rig->Find("OffArm");
    // The quarter turn about Z lays the prism's thin axis along X, so the shield's flat face looks
    // out to the left. Its outer face is at x -0.13; the boss, from -0.16 to -0.12, overlaps it
    // and stands out by 0.03.
    p.Part(off, "Shield", p.m().prism, pal::kHeroTunic, {-0.1f, -0.22f, 0.08f},
           {0.42f, 0.06f, 0.42f}, {0, 0, 90});
    p.Part(off, "ShieldBoss", p.m().prism, pal::kGold, {-0.14f, -0.22f, 0.08f},
           {0.16f, 0.04f, 0.16f}, {0, 0, 90});
    HeroBoots(p, f.rig);
    HeroArmor(p, f.rig);
    // The swords go under the hand and not the rig, so whichever one is shown follows the weapon
    // arm.
    HeroSwords(p, f.hand);
    return f.root;
}

GameObject* EnemyMelee(Parts& p, Scene& s, GameObject* parent) {
    Figure f = Body(p, s, "EnemyMelee", parent, 0.85f, pal::kGoblin, pal::kLeather,
                    pal::kGoblinDark, 0.52f);
    // Long ears and glowing eyes are what make the goblin read from above.
    p.Part(f.rig, "EarL", p.m().pyramid, pal::kGoblin, {-0.27f, 0.98f, 0}, {0.12f, 0.3f, 0.08f},
           {0, 0, 70});
    // The signs mirror the ears: 70 degrees about Z tips the left point towards -X, and -70 tips
    // the right one towards +X.
    p.Part(f.rig, "EarR", p.m().pyramid, pal::kGoblin, {0.27f, 0.98f, 0}, {0.12f, 0.3f, 0.08f},
           {0, 0, -70});
    // Body builds the eyes without any glow, so it is added here through their names, which must
    // match those in Body. Only the emission changes; the base colour stays.
    for (const char* eye : {"EyeL", "EyeR"})
        f.rig->Find(eye)->GetComponent<MeshRenderer>()->emissive = Glow(pal::kEyeGlow, 0.9f);
    // Extras are already in this figure's own metres: the hero's belt at 0.45 becomes about 0.38
    // at h 0.85.
    p.Box(f.rig, "Belt", pal::kWoodDark, {0, 0.38f, 0}, {0.45f, 0.06f, 0.31f});
    Club(p, f.hand, 1.0f);
    return f.root;
}

GameObject* EnemyArcher(Parts& p, Scene& s, GameObject* parent) {
    Figure f =
        Body(p, s, "EnemyArcher", parent, 0.95f, pal::kBone, pal::kArcherHood, pal::kMortar, 0.42f);
    p.Part(f.rig, "Hood", p.m().cone, pal::kArcherHood, {0, 1.18f, -0.03f}, {0.5f, 0.55f, 0.5f});
    for (const char* eye : {"EyeL", "EyeR"})
        f.rig->Find(eye)->GetComponent<MeshRenderer>()->emissive = Glow(pal::kMagic, 1.0f);
    p.Part(f.rig, "Quiver", p.m().cylinder, pal::kLeather, {0.1f, 0.75f, -0.22f},
           {0.14f, 0.45f, 0.14f}, {-15, 0, -10});
    // Bow: three limbs in a shallow arc with a string, held upright in the off hand.
    GameObject* bow = p.Group(f.rig->Find("OffArm"), "Bow", {0, -0.32f, 0.15f});
    p.Box(bow, "Grip", pal::kWood, {0, 0, 0}, {0.05f, 0.32f, 0.05f});
    // Leaning back 25 degrees, the limb's outer end comes to about y 0.445 and z -0.128. That
    // meets the string, which runs at z -0.13 and reaches y 0.43; the lower limb mirrors this.
    p.Box(bow, "LimbUp", pal::kWood, {0, 0.3f, -0.06f}, {0.045f, 0.32f, 0.045f}, {-25, 0, 0});
    p.Box(bow, "LimbDown", pal::kWood, {0, -0.3f, -0.06f}, {0.045f, 0.32f, 0.045f}, {25, 0, 0});
    p.Box(bow, "String", pal::kParchment, {0, 0, -0.13f}, {0.012f, 0.86f, 0.012f});
    return f.root;
}

GameObject* EnemyShaman(Parts& p, Scene& s, GameObject* parent) {
    Figure f = Body(p, s, "EnemyShaman", parent, 0.9f, pal::kGoblin, pal::kShamanRobe,
                    pal::kShamanRobe, 0.48f);
    // The cone reaches from the floor to y 0.84, wrapping the legs and most of the torso.
    p.Part(f.rig, "Robe", p.m().cone, pal::kShamanRobe, {0, 0.42f, 0}, {0.62f, 0.84f, 0.5f});
    p.Ball(f.rig, "Mask", pal::kBone, {0, 1.03f, 0.14f}, {0.36f, 0.3f, 0.2f});
    for (const char* eye : {"EyeL", "EyeR"}) {
        GameObject* e = f.rig->Find(eye);
        // The mask would otherwise cover the eyes. At h 0.9 they start at z 0.198 and move to
        // 0.228, which is where the mask's surface lies at that spot, so they show half sunk in
        // it.
        e->SetLocalPosition(e->localPosition() + Vec3(0, -0.02f, 0.03f));
        e->GetComponent<MeshRenderer>()->emissive = Glow(pal::kDanger, 1.0f);
    }
    p.Part(f.rig, "Feather", p.m().pyramid, pal::kGold, {0.05f, 1.34f, -0.05f},
           {0.08f, 0.3f, 0.04f}, {0, 0, -15});
    // The hand is tipped 80 degrees about X, and -70 here leaves a net 10, so the staff stands
    // almost upright and leans slightly forward instead of pointing ahead like a sword. Changing
    // the hand's angle in Body changes this too.
    GameObject* staff = p.Group(f.hand, "Staff", {0, -0.1f, 0}, {-70, 0, 0});
    p.Part(staff, "Pole", p.m().cylinder, pal::kWoodDark, {0, 0.4f, 0}, {0.06f, 1.3f, 0.06f});
    p.Ball(staff, "Orb", pal::kMagic, {0, 1.1f, 0}, Vec3(0.2f), Glow(pal::kMagic, 0.8f));
    return f.root;
}

GameObject* OrcBoss(Parts& p, Scene& s, GameObject* parent) {
    Figure f =
        Body(p, s, "OrcBoss", parent, 1.7f, pal::kOrc, pal::kOrcArmour, pal::kOrcArmour, 0.46f);
    p.Box(f.rig, "Belly", pal::kOrc, {0, 1.0f, 0.18f}, {0.7f, 0.5f, 0.2f});
    p.Box(f.rig, "PauldronL", pal::kIron, {-0.6f, 1.5f, 0}, {0.34f, 0.18f, 0.42f}, {0, 0, 20});
    p.Box(f.rig, "PauldronR", pal::kIron, {0.6f, 1.5f, 0}, {0.34f, 0.18f, 0.42f}, {0, 0, -20});
    // The horn's root is inside the head and its point leans 35 degrees outwards; the right horn
    // uses the opposite sign.
    p.Part(f.rig, "HornL", p.m().cone, pal::kBone, {-0.26f, 2.15f, 0}, {0.12f, 0.34f, 0.12f},
           {0, 0, 35});
    p.Part(f.rig, "HornR", p.m().cone, pal::kBone, {0.26f, 2.15f, 0}, {0.12f, 0.34f, 0.12f},
           {0, 0, -35});
    p.Part(f.rig, "TuskL", p.m().cone, pal::kBone, {-0.11f, 1.8f, 0.35f}, {0.06f, 0.16f, 0.06f});
    p.Part(f.rig, "TuskR", p.m().cone, pal::kBone, {0.11f, 1.8f, 0.35f}, {0.06f, 0.16f, 0.06f});
    // A strength above 1 takes the red channel past full, 0.878 * 1.2 = 1.05, the strongest eye
    // glow of the enemies.
    for (const char* eye : {"EyeL", "EyeR"})
        f.rig->Find(eye)->GetComponent<MeshRenderer>()->emissive = Glow(pal::kDanger, 1.2f);
    // A two-handed war hammer.
    GameObject* hammer = p.Group(f.hand, "WarHammer");
    p.Part(hammer, "Haft", p.m().cylinder, pal::kWoodDark, {0, 0.45f, 0}, {0.1f, 1.3f, 0.1f});
    p.Box(hammer, "Head", pal::kIron, {0, 1.1f, 0}, {0.5f, 0.3f, 0.3f});
    // 0.02 larger than the head in height and depth, so the gold stands 0.01 clear of each face it
    // crosses.
    p.Box(hammer, "Band", pal::kGold, {0, 1.1f, 0}, {0.16f, 0.32f, 0.32f});
    // Body has already added a shadow of 0.42 * 1.7 = 0.714, so this widens that component instead
    // of adding a second one.
    f.root->GetComponent<BlobShadow>()->radius = 0.8f;
    return f.root;
}

// ---- pickups (hover above the floor; spin is the game's business)

GameObject* Coin(Parts& p, Scene& s, GameObject* parent) {
    GameObject* root = s.CreateObject("Coin", parent);
    // Tips the coin on edge so its faces look along Z. The tilt is on this child, so the root
    // stays upright and can be turned about Y without a wobble.
    GameObject* face = p.Group(root, "Face", {0, 0.45f, 0}, {90, 0, 0});
    p.Part(face, "Rim", p.m().cylinder, pal::kGold, {0, 0, 0}, {0.42f, 0.07f, 0.42f}, Vec3(0.0f),
           Glow(pal::kGold, 0.15f));
    // Thicker than the rim, 0.09 against 0.07, so it shows by 0.01 on both faces.
    p.Part(face, "Emboss", p.m().prism, pal::kGoldDark, {0, 0, 0}, {0.26f, 0.09f, 0.26f});
    root->AddComponent<BlobShadow>(0.2f, 0.3f);
    return root;
}

GameObject* Scroll(Parts& p, Scene& s, GameObject* parent) {
    GameObject* root = s.CreateObject("Scroll", parent);
    // Lays the roll on its side: the group's +Y becomes -X, which is why the left knob has the
    // positive y.
    GameObject* body = p.Group(root, "Body", {0, 0.45f, 0}, {0, 0, 90});
    p.Part(body, "Paper", p.m().cylinder, pal::kParchment, {0, 0, 0}, {0.2f, 0.5f, 0.2f});
    p.Part(body, "KnobL", p.m().cylinder, pal::kWood, {0, 0.28f, 0}, {0.12f, 0.08f, 0.12f});
    p.Part(body, "KnobR", p.m().cylinder, pal::kWood, {0, -0.28f, 0}, {0.12f, 0.08f, 0.12f});
    p.Box(body, "Ribbon", pal::kSeal, {0, 0, 0}, {0.22f, 0.06f, 0.22f});
    root->AddComponent<BlobShadow>(0.25f, 0.3f);
    return root;
}

GameObject* Gem(Parts& p, Scene& s, GameObject* parent) {
    GameObject* root = s.CreateObject("Gem", parent);
    GameObject* body = p.Group(root, "Body", {0, 0.5f, 0});
    p.Part(body, "Crown", p.m().pyramid, pal::kGem, {0, 0.1f, 0}, {0.34f, 0.2f, 0.34f}, Vec3(0.0f),
           Glow(pal::kGem, 0.35f));
    // The pyramid is flipped so that its base meets the crown's at the body's origin, both 0.34
    // wide. The lowest point is 0.26 above the floor.
    p.Part(body, "Pavilion", p.m().pyramid, pal::kGem, {0, -0.12f, 0}, {0.34f, 0.24f, 0.34f},
           {180, 0, 0}, Glow(pal::kGem, 0.2f));
    root->AddComponent<BlobShadow>(0.18f, 0.3f);
    return root;
}

GameObject* Key(Parts& p, Scene& s, GameObject* parent) {
    GameObject* root = s.CreateObject("Key", parent);
    GameObject* body = p.Group(root, "Body", {0, 0.5f, 0}, {0, 0, 0});
    const Vec3 glow = Glow(pal::kGold, 0.25f);
    p.Part(body, "Bow", p.m().ring, pal::kGold, {0, 0.18f, 0}, {0.3f, 1.0f, 0.3f}, {90, 0, 0},
           glow);
    // The same ring facing the other way: one looks along +Z and this one along -Z, so the key has
    // a face on either side as it turns.
    p.Part(body, "BowBack", p.m().ring, pal::kGold, {0, 0.18f, 0}, {0.3f, 1.0f, 0.3f}, {-90, 0, 0},
           glow);
    p.Part(body, "Shaft", p.m().box, pal::kGold, {0, -0.1f, 0}, {0.06f, 0.4f, 0.06f}, Vec3(0.0f),
           glow);
    // Both teeth start at x 0.02, inside the shaft's half width of 0.03, so no gap opens between
    // them.
    p.Part(body, "Tooth1", p.m().box, pal::kGold, {0.07f, -0.26f, 0}, {0.1f, 0.05f, 0.05f},
           Vec3(0.0f), glow);
    p.Part(body, "Tooth2", p.m().box, pal::kGold, {0.06f, -0.16f, 0}, {0.08f, 0.05f, 0.05f},
           Vec3(0.0f), glow);
    root->AddComponent<BlobShadow>(0.18f, 0.3f);
    return root;
}

// ---- props

GameObject* Chest(Parts& p, Scene& s, GameObject* parent) {
    GameObject* root = s.CreateObject("Chest", parent);
    p.Box(root, "Body", pal::kWood, {0, 0.28f, 0}, {0.9f, 0.56f, 0.6f});
    // The bands are 0.02 larger than the body in height and depth, so they wrap it without sharing
    // its front face.
    p.Box(root, "BandL", pal::kGoldDark, {-0.3f, 0.29f, 0}, {0.08f, 0.58f, 0.62f});
    p.Box(root, "BandR", pal::kGoldDark, {0.3f, 0.29f, 0}, {0.08f, 0.58f, 0.62f});
    // The lid hinges at the back edge.
    GameObject* lid = p.Group(root, "Lid", {0, 0.56f, -0.3f});
    // The turn about Z runs the cylinder's length across the chest, 0.92 over a 0.9 body. The z of
    // 0.3 cancels the hinge's -0.3, so the lid is centred over the body yet still swings about its
    // back edge.
    p.Part(lid, "Top", p.m().cylinder, pal::kWoodDark, {0, 0, 0.3f}, {0.6f, 0.92f, 0.42f},
           {0, 0, 90});
    p.Part(lid, "TopBandL", p.m().cylinder, pal::kGoldDark, {-0.3f, 0, 0.3f}, {0.62f, 0.08f, 0.44f},
           {0, 0, 90});
    p.Part(lid, "TopBandR", p.m().cylinder, pal::kGoldDark, {0.3f, 0, 0.3f}, {0.62f, 0.08f, 0.44f},
           {0, 0, 90});
    p.Box(root, "Lock", pal::kGold, {0, 0.48f, 0.31f}, {0.14f, 0.16f, 0.05f});
    root->AddComponent<BlobShadow>(0.6f, 0.35f);
    return root;
}

GameObject* GateLeaf(Parts& p, Scene& s, GameObject* parent) {
    // One leaf of a double gate: 1 m wide, hinged at its local origin, opening from +X.
    GameObject* root = s.CreateObject("GateLeaf", parent);
    // Plank centres fall at x 0.125, 0.375, 0.625 and 0.875. Each is 0.23 wide on a 0.25 pitch,
    // which leaves 0.02 gaps, and even ones are dark.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.125f + 0.25f * float(i);
        p.Box(root, "Plank", i % 2 ? pal::kWood : pal::kWoodDark, {x, 1.1f, 0},
              {0.23f, 2.2f, 0.12f});
    }
    p.Box(root, "BandTop", pal::kIron, {0.5f, 1.75f, 0}, {1.0f, 0.12f, 0.16f});
    p.Box(root, "BandLow", pal::kIron, {0.5f, 0.45f, 0}, {1.0f, 0.12f, 0.16f});
    // Near the free edge, and at z 0.09 just in front of the bands, whose faces are at 0.08.
    p.Part(root, "Handle", p.m().ring, pal::kIron, {0.85f, 1.05f, 0.09f}, {0.16f, 1.0f, 0.16f},
           {90, 0, 0});
    return root;
}

GameObject* Wall(Parts& p, Scene& s, GameObject* parent) {
    // A 2 m wall segment, 2 m tall and 0.5 m thick, centred on its origin along X.
    GameObject* root = s.CreateObject("Wall", parent);
    p.Box(root, "Core", pal::kStone, {0, 1.0f, 0}, {2.0f, 2.0f, 0.5f});
    // 0.04 longer than the segment, so the caps of walls set 2 m apart overlap and close the seam.
    p.Box(root, "Cap", pal::kStoneDark, {0, 2.05f, 0}, {2.04f, 0.14f, 0.56f});
    p.Box(root, "Plinth", pal::kStoneDark, {0, 0.1f, 0}, {2.02f, 0.2f, 0.56f});
    // The bricks are 0.54 deep against the core's 0.5, so each shows by 0.02 on both sides of the
    // wall.
    p.Box(root, "BrickA", pal::kStoneDark, {-0.5f, 1.35f, 0.0f}, {0.6f, 0.28f, 0.54f});
    p.Box(root, "BrickB", pal::kStoneDark, {0.45f, 0.75f, 0.0f}, {0.7f, 0.28f, 0.54f});
    return root;
}

GameObject* FloorTile(Parts& p, Scene& s, GameObject* parent) {
    // A 2 x 2 m tile, its top at y = 0.
    GameObject* root = s.CreateObject("FloorTile", parent);
    // 0.06 short of the full 2 m, so tiles laid edge to edge leave joints 0.06 wide, with the
    // grout visible 0.05 below the surface.
    p.Box(root, "Slab", pal::kFloor, {0, -0.06f, 0}, {1.94f, 0.12f, 1.94f});
    p.Box(root, "Grout", pal::kMortar, {0, -0.1f, 0}, {2.0f, 0.1f, 2.0f});
    return root;
}

GameObject* Spikes(Parts& p, Scene& s, GameObject* parent) {
    GameObject* root = s.CreateObject("SpikeTrap", parent);
    p.Box(root, "Plate", pal::kIron, {0, 0.03f, 0}, {1.6f, 0.06f, 1.6f});
    // All nine spikes share this group, so moving it raises or sinks them together while the plate
    // stays put.
    GameObject* spikes = p.Group(root, "Spikes");
    // A 3 by 3 grid at -0.5, 0 and 0.5 on both axes. Each spike starts at y 0.05, just inside the
    // plate, whose top is at 0.06.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.Part(spikes, "Spike", p.m().pyramid, pal::kSteel,
                   {-0.5f + 0.5f * float(i), 0.25f, -0.5f + 0.5f * float(j)}, {0.2f, 0.4f, 0.2f},
                   {0, 45, 0});
    return root;
}

GameObject* Saw(Parts& p, Scene& s, GameObject* parent) {
    GameObject* root = s.CreateObject("Saw", parent);
    p.Box(root, "Track", pal::kMortar, {0, 0.03f, 0}, {2.0f, 0.06f, 0.2f});
    // The pivot is the disc's centre and the axle lies along Z, so turning this group about Z
    // spins the disc, hub and teeth together in the plane of the track.
    GameObject* blade = p.Group(root, "Blade", {0, 0.45f, 0}, {0, 0, 0});
    p.Part(blade, "Disc", p.m().cylinder, pal::kSteel, {0, 0, 0}, {0.8f, 0.05f, 0.8f}, {90, 0, 0});
    p.Part(blade, "Hub", p.m().cylinder, pal::kIron, {0, 0, 0}, {0.2f, 0.09f, 0.2f}, {90, 0, 0});
    // 0.785 radians is about 45 degrees, the same step as the Z angle, so each tooth points
    // straight out. Tooth 2 sits near (0.45, 0) and is turned -90 to point along +X. Change both
    // steps together if the count changes.
    for (int i = 0; i < 8; ++i)
        p.Part(blade, "Tooth", p.m().pyramid, pal::kSteel,
               Vec3(0.45f * std::sin(0.785f * float(i)), 0.45f * std::cos(0.785f * float(i)), 0),
               {0.1f, 0.14f, 0.04f}, {0, 0, -45.0f * float(i)});
    return root;
}

GameObject* Hammer(Parts& p, Scene& s, GameObject* parent) {
    // A pendulum hammer hanging from a beam; "Head" swings about the beam's axis (local Z).
    GameObject* root = s.CreateObject("Hammer", parent);
    p.Box(root, "PostL", pal::kWoodDark, {-1.0f, 1.3f, 0}, {0.2f, 2.6f, 0.2f});
    p.Box(root, "PostR", pal::kWoodDark, {1.0f, 1.3f, 0}, {0.2f, 2.6f, 0.2f});
    p.Box(root, "Beam", pal::kWood, {0, 2.6f, 0}, {2.2f, 0.2f, 0.24f});
    // The pivot lies inside the beam, and the parts hang below it from y 0 to -2.1. At rest the
    // weight clears the floor by 0.45.
    GameObject* head = p.Group(root, "Head", {0, 2.55f, 0});
    p.Box(head, "Arm", pal::kIron, {0, -0.9f, 0}, {0.08f, 1.8f, 0.08f});
    p.Box(head, "Weight", pal::kIron, {0, -1.9f, 0}, {0.7f, 0.4f, 0.4f});
    p.Box(head, "Face", pal::kSteel, {0, -1.9f, 0}, {0.74f, 0.3f, 0.3f});
    return root;
}

GameObject* Fountain(Parts& p, Scene& s, GameObject* parent) {
    GameObject* root = s.CreateObject("Fountain", parent);
    p.Part(root, "Basin", p.m().prism, pal::kStoneDark, {0, 0.15f, 0}, {2.0f, 0.3f, 2.0f});
    // A hexagonal rim of six blocks around the pool.
    for (int i = 0; i < 6; ++i) {
        // 1.0472 is about 60 degrees in radians, so block 0 sits at 30 degrees, near x 0.4 and z
        // 0.69, and is yawed by the same 30 to face outwards. Sides of a hexagon at distance 0.8
        // are about 0.92 long, so blocks of 1.0 overlap at the corners.
        const float a = 1.0472f * (float(i) + 0.5f);
        p.Box(root, "Rim", pal::kStone, {0.8f * std::sin(a), 0.3f, 0.8f * std::cos(a)},
              {1.0f, 0.45f, 0.22f}, {0, 60.0f * (float(i) + 0.5f), 0});
    }
    // The surface is at y 0.40, below the rim's top at 0.525. This colour has an alpha of 0.85, so
    // the water is drawn blended, unlike the stone.
    p.Part(root, "Water", p.m().prism, pal::kWater, {0, 0.38f, 0}, {1.75f, 0.04f, 1.75f},
           Vec3(0.0f), Glow(pal::kHeal, 0.2f));
    p.Part(root, "Column", p.m().prism, pal::kStone, {0, 0.8f, 0}, {0.3f, 0.9f, 0.3f});
    // The cone is upside down so that it widens upwards into a bowl. The column's top, at 1.25,
    // ends inside it.
    p.Part(root, "Bowl", p.m().cone, pal::kStoneDark, {0, 1.3f, 0}, {0.9f, 0.3f, 0.9f},
           {180, 0, 0});
    p.Ball(root, "Crystal", pal::kHeal, {0, 1.62f, 0}, {0.28f, 0.4f, 0.28f},
           Glow(pal::kHeal, 0.8f));
    root->AddComponent<BlobShadow>(1.2f, 0.3f);
    return root;
}

GameObject* WarningCircle(Parts& p, Scene& s, GameObject* parent) {
    // A flat disc of radius 1 lying on the floor: where a blast will land. Faded by its owner.
    GameObject* root = s.CreateObject("WarningCircle", parent);
    // A width of 2 gives the radius of 1, so an owner that scales the root by r gets a disc of
    // radius r.
    p.Part(root, "Disc", p.m().cylinder, pal::kDanger, {0, 0.01f, 0}, {2.0f, 0.02f, 2.0f},
           Vec3(0.0f), Glow(pal::kDanger, 0.6f));
    p.Part(root, "Rim", p.m().ring, pal::kDanger, {0, 0.02f, 0}, {2.0f, 1.0f, 2.0f}, Vec3(0.0f),
           Glow(pal::kDanger, 0.9f));
    return root;
}

using BuildFn = std::function<GameObject*(Parts&, Scene&, GameObject*)>;

// The single list of models, read by both lookup and Names, so a new entry here is enough to add
// one. It is made on first use, which avoids depending on the start-up order of other globals. The
// keys view string literals and so stay valid for the whole run.
const std::vector<std::pair<std::string_view, BuildFn>>& Builders() {
    static const std::vector<std::pair<std::string_view, BuildFn>> builders = {
        {"Hero", Hero},
        {"EnemyMelee", EnemyMelee},
        {"EnemyArcher", EnemyArcher},
        {"EnemyShaman", EnemyShaman},
        {"OrcBoss", OrcBoss},
        {"Sword", [](Parts& p, Scene&, GameObject* parent) { return Sword(p, parent); }},
        {"Spear", [](Parts& p, Scene&, GameObject* parent) { return Spear(p, parent); }},
        {"Coin", Coin},
        {"Scroll", Scroll},
        {"Gem", Gem},
        {"Key", Key},
        {"Chest", Chest},
        {"GateLeaf", GateLeaf},
        {"Wall", Wall},
        {"FloorTile", FloorTile},
        {"Spikes", Spikes},
        {"Saw", Saw},
        {"Hammer", Hammer},
        {"Fountain", Fountain},
        {"WarningCircle", WarningCircle},
    };
    return builders;
}

}  // namespace

const std::vector<std::string_view>& ModelLibrary::Names() {
    // Copied from the table once, on the first call, and kept in the same order; later calls
    // return the same vector.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, fn] : Builders()) out.push_back(name);
        return out;
    }();
    return names;
}

GameObject* ModelLibrary::Build(Scene& scene, std::string_view name, GameObject* parent) {
    for (const auto& [known, build] : Builders()) {
        // The match is exact, including case, and the first entry wins.
        if (known != name) continue;
        Parts parts(scene);
        GameObject* root = build(parts, scene, parent);
        // Gives the root the name it was asked for, whatever its build function chose: "Spikes"
        // starts out as "SpikeTrap" and is renamed here.
        root->SetName(std::string(name));
        return root;
    }
    Log::Error("ModelLibrary: no model named '{}'", name);
    return nullptr;
}

GameObject* ModelLibrary::Build(Scene& scene, std::string_view name, const Vec3& position,
                                float yawDegrees, GameObject* parent) {
    GameObject* root = Build(scene, name, parent);
    // An unknown name has already been logged by the other overload, so the null simply passes
    // through to the caller. Position and yaw are relative to the parent.
    if (root) {
        root->SetLocalPosition(position);
        root->SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    }
    return root;
}

}  // namespace vm
