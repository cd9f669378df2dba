// Content files: any text is parsed and read as an object template, with every component type
// of the game registered, without a crash; what is wrong comes back as errors.
#include "root/Game.h"
#include "platform/anim/AnimComponents.h"
#include "platform/content/PrefabLoader.h"
#include "platform/effects/EffectsComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "services/AudioComponents.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vm::LogOptions quiet;
    quiet.console = false;
    vm::Log::Init(quiet);
    auto& registry = vm::ComponentRegistry::Global();
    vm::RegisterAnimationComponents(registry);
    vm::RegisterEffectsComponents(registry);
    vm::RegisterAudioComponents(registry);
    vm::RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto file = vm::ContentFile::Parse(text, "content/prefabs/fuzz.json");
    if (!file) return 0;
    (void)vm::ReadPrefab(file.value());
    return 0;
}
