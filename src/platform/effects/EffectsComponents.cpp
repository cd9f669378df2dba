#include "platform/effects/EffectsComponents.h"

#include "platform/effects/FloatingText.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleEffect.h"

#include <algorithm>

namespace vm {
namespace {

using nlohmann::json;

void Read(const json& j, const char* key, float& out, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number())
        out = it->get<float>();
    else
        ctx.Error(key, "must be a number");
}

void Read(const json& j, const char* key, int& out, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number_integer())
        out = it->get<int>();
    else
        ctx.Error(key, "must be a whole number");
}

void Read(const json& j, const char* key, bool& out, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        ctx.Error(key, "must be true or false");
}

void Read(const json& j, const char* key, Vec4& out, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    const bool ok =
        it->is_array() && (it->size() == 3 || it->size() == 4) &&
        std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); });
    if (!ok) {
        ctx.Error(key, "must be [r, g, b] or [r, g, b, a] with components in 0..1");
        return;
    }
    out = Vec4((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
               it->size() == 4 ? (*it)[3].get<float>() : 1.0f);
}

}  // namespace

void RegisterEffectsComponents(ComponentRegistry& registry) {
    registry.Register<ParticleEffect>("ParticleEffect",
                                      [](ParticleEffect& e, const json& j, LoadContext& ctx) {
                                          Read(j, "duration", e.duration, ctx);
                                          Read(j, "looping", e.looping, ctx);
                                          Read(j, "playOnAwake", e.playOnAwake, ctx);
                                          Read(j, "emissionRate", e.emissionRate, ctx);
                                          Read(j, "burstCount", e.burstCount, ctx);
                                          Read(j, "startLifetime", e.startLifetime, ctx);
                                          Read(j, "startSpeed", e.startSpeed, ctx);
                                          Read(j, "startSize", e.startSize, ctx);
                                          Read(j, "startColour", e.startColour, ctx);
                                          Read(j, "gravity", e.gravity, ctx);
                                          Read(j, "spreadAngle", e.spreadAngle, ctx);
                                          Read(j, "fadeOut", e.fadeOut, ctx);
                                          Read(j, "maxParticles", e.maxParticles, ctx);
                                          if (!(e.duration > 0.0f))
                                              ctx.Error("duration", "must be above 0 seconds");
                                      });
    registry.Register<LineRenderer>("LineRenderer",
                                    [](LineRenderer& l, const json& j, LoadContext& ctx) {
                                        Read(j, "width", l.width, ctx);
                                        Read(j, "colour", l.colour, ctx);
                                    });
    registry.Register<FloatingTextTemplate>(
        "FloatingTextTemplate", [](FloatingTextTemplate& t, const json& j, LoadContext& ctx) {
            Read(j, "lifetime", t.lifetime, ctx);
            Read(j, "riseSpeed", t.riseSpeed, ctx);
            Read(j, "fadeDuration", t.fadeDuration, ctx);
            Read(j, "fontSize", t.fontSize, ctx);
            Read(j, "colour", t.colour, ctx);
        });
}

}  // namespace vm
