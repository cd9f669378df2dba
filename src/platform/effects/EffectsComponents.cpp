/*
 * Registers the loaders that write JSON parameters over the values an effect component already
 * has. The type of the field picks the Read overload. A missing key leaves the field alone, and a
 * value of the wrong type is reported and leaves it alone too. ReadInRange builds on these
 * overloads to add limits.
 */
#include "platform/effects/EffectsComponents.h"

#include "platform/content/ContentReader.h"
#include "platform/effects/FloatingText.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleEffect.h"

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

using nlohmann::json;

void Read(const json& j, const char* key, float& out, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The test is made on the converted float, so a number too large for a float, such as 1e39, is
    // refused as well.
    if (it->is_number() && std::isfinite(it->get<float>()))
        out = it->get<float>();
    else
        ctx.Error(key, "must be a number");
}

void Read(const json& j, const char* key, int& out, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // A number written with a decimal point, such as 2.0, is stored as floating point and is
    // refused here.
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
    // The array test must come before size and elements are looked at, and the size test guards
    // the indexing below.
    const bool ok =
        it->is_array() && (it->size() == 3 || it->size() == 4) &&
        std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); });
    if (!ok) {
        ctx.Error(key, "must be [r, g, b] or [r, g, b, a] with components in 0..1");
        return;
    }
    // Three components mean opaque: [1, 0, 0] becomes (1, 0, 0, 1).
    out = Vec4((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
               it->size() == 4 ? (*it)[3].get<float>() : 1.0f);
}

// A field read as above that must also lie in [min, max] (the template's value stays otherwise).
template <class T>
void ReadInRange(const json& j, const char* key, T& out, T min, T max, LoadContext& ctx) {
    // Reads into a copy so that a refused value never reaches the field: an emissionRate of 20000
    // is over the limit of 10000, is reported, and the old rate stays. With a missing key or a
    // wrong type the copy still holds the old value, and that is what gets tested.
    T value = out;
    Read(j, key, value, ctx);
    if (value >= min && value <= max)
        out = value;
    else
        ctx.Error(key, ContentReader::RangeMessage(double(min), double(max), double(value)));
}

// Particles one effect may hold at once, and so emit at one burst: beyond this a burst is a
// content mistake that would stall the frame.
constexpr int kMaxParticles = 10000;

}  // namespace

void RegisterEffectsComponents(ComponentRegistry& registry) {
    registry.Register<ParticleEffect>(
        "ParticleEffect", [](ParticleEffect& e, const json& j, LoadContext& ctx) {
            Read(j, "duration", e.duration, ctx);
            Read(j, "looping", e.looping, ctx);
            Read(j, "playOnAwake", e.playOnAwake, ctx);
            // T is deduced from the field and from both limits, so all three need the same type;
            // hence the cast to float.
            ReadInRange(j, "emissionRate", e.emissionRate, 0.0f, float(kMaxParticles), ctx);
            ReadInRange(j, "maxParticles", e.maxParticles, 1, kMaxParticles, ctx);
            // Must follow maxParticles, which is its upper limit: with maxParticles 100, a
            // burstCount of 150 is an error.
            ReadInRange(j, "burstCount", e.burstCount, 0, e.maxParticles, ctx);
            ReadInRange(j, "startLifetime", e.startLifetime, 0.0f, 3600.0f, ctx);
            Read(j, "startSpeed", e.startSpeed, ctx);
            ReadInRange(j, "startSize", e.startSize, 0.0f, 1000.0f, ctx);
            Read(j, "startColour", e.startColour, ctx);
            Read(j, "gravity", e.gravity, ctx);
            Read(j, "spreadAngle", e.spreadAngle, ctx);
            Read(j, "fadeOut", e.fadeOut, ctx);
            // Tests the field after loading, so a value that was already there is checked too. The
            // negated form also catches NaN, which fails every comparison.
            if (!(e.duration > 0.0f)) ctx.Error("duration", "must be above 0 seconds");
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
