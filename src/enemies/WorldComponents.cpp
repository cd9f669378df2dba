/*
 * Teaches the component registry how to fill engine components from template parameters. Each
 * registration pairs a type name with a loader that copies named parameters into the component's
 * public fields through a ParamReader. The same loaders serve the template check and the real
 * load, so a loader that does more than read fields has to ask which of the two is running. Two
 * helpers hold what several loaders share: colours and the common collider fields.
 */
#include "enemies/WorldComponents.h"

#include "enemies/ModelView.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/content/ParamReader.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace vm {

namespace {
// A colour as [r, g, b, a] (alpha optional).
void ReadColour(ParamReader& p, const char* key, Vec4& out) {
    std::vector<float> rgba;
    // A missing key leaves the component's own colour in place, and so does a list of the wrong
    // length below.
    if (!p.ReadOptional(key, rgba)) return;
    if (rgba.size() < 3 || rgba.size() > 4) {
        p.Error(key, "expected [r, g, b] or [r, g, b, a]");
        return;
    }
    // Three numbers mean an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1). The fourth element
    // is touched only when the size check has shown that it exists.
    out = Vec4(rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1.0f);
}

// The fields common to the three collider shapes; each shape's loader calls this first and then
// reads its own dimensions.
void ReadCollider(Collider& c, ParamReader& p) {
    p.ReadOptional("isTrigger", c.isTrigger);
    p.ReadOptional("center", c.center);
}
}  // namespace

void RegisterWorldComponents(ComponentRegistry& registry) {
    // The animation and effects modules read their parameters from the raw JSON, which the
    // template check reports as taking none; these loaders read the same fields through a
    // ParamReader so templates may set them.
    registry.Register<Animator>("Animator", ParamLoader<Animator>([](Animator& a, ParamReader& p) {
                                    std::string id;
                                    // An Animator without a controller parameter is accepted and
                                    // simply gets none from here.
                                    if (!p.ReadOptional("controller", id)) return;
                                    // The lookup runs during the check as well, so a misspelt id
                                    // is reported there. It also means that the controllers must
                                    // be in the global library before templates that name them are
                                    // checked or loaded.
                                    auto controller = AnimatorControllerLibrary::Global().Find(id);
                                    if (!controller)
                                        p.Error("controller",
                                                "no controller \"" + id + "\" is loaded");
                                    else if (!p.validating())
                                        a.SetController(std::move(controller));
                                }));
    registry.Register<ParticleEffect>(
        "ParticleEffect", ParamLoader<ParticleEffect>([](ParticleEffect& e, ParamReader& p) {
            // A field can be set from a template only if it is read here, so a new effect setting
            // needs its own line in this list. The key must match the spelling used in the
            // templates.
            p.ReadOptional("duration", e.duration);
            p.ReadOptional("looping", e.looping);
            p.ReadOptional("playOnAwake", e.playOnAwake);
            p.ReadOptional("emissionRate", e.emissionRate);
            p.ReadOptional("burstCount", e.burstCount);
            p.ReadOptional("startLifetime", e.startLifetime);
            p.ReadOptional("startSpeed", e.startSpeed);
            p.ReadOptional("startSize", e.startSize);
            // Colours go through the helper because they arrive as a list of three or four
            // numbers.
            ReadColour(p, "startColour", e.startColour);
            p.ReadOptional("gravity", e.gravity);
            p.ReadOptional("spreadAngle", e.spreadAngle);
        }));
    registry.Register<LineRenderer>("LineRenderer",
                                    ParamLoader<LineRenderer>([](LineRenderer& l, ParamReader& p) {
                                        // Only the look of the line comes from the template; its
                                        // points are set in code, as RangeEnemy does for its
                                        // aiming ray.
                                        p.ReadOptional("width", l.width);
                                        ReadColour(p, "colour", l.colour);
                                    }));
    registry.Register<BoxCollider>("BoxCollider",
                                   ParamLoader<BoxCollider>([](BoxCollider& c, ParamReader& p) {
                                       ReadCollider(c, p);
                                       p.ReadOptional("size", c.size);
                                   }));
    registry.Register<SphereCollider>(
        "SphereCollider", ParamLoader<SphereCollider>([](SphereCollider& c, ParamReader& p) {
            ReadCollider(c, p);
            p.ReadOptional("radius", c.radius);
        }));
    registry.Register<CapsuleCollider>(
        "CapsuleCollider", ParamLoader<CapsuleCollider>([](CapsuleCollider& c, ParamReader& p) {
            ReadCollider(c, p);
            // Radius and height are read independently; nothing here compares one with the other.
            p.ReadOptional("radius", c.radius);
            p.ReadOptional("height", c.height);
        }));
    registry.Register<Rigidbody>("Rigidbody",
                                 ParamLoader<Rigidbody>([](Rigidbody& r, ParamReader& p) {
                                     p.ReadOptional("isKinematic", r.isKinematic);
                                 }));
    registry.Register<NavMeshAgent>("NavMeshAgent",
                                    ParamLoader<NavMeshAgent>([](NavMeshAgent& a, ParamReader& p) {
                                        p.ReadOptional("radius", a.radius);
                                        p.ReadOptional("acceleration", a.acceleration);
                                        p.ReadOptional("updateRotation", a.updateRotation);
                                    }));
    registry.Register<ModelView>("ModelView",
                                 ParamLoader<ModelView>([](ModelView& m, ParamReader& p) {
                                     // The one required parameter in this function: a ModelView
                                     // has to name its model, while offset and scale may be left
                                     // out.
                                     p.Read("model", m.model);
                                     p.ReadOptional("offset", m.offset);
                                     p.ReadOptional("scale", m.scale);
                                 }));
}

}  // namespace vm
