#pragma once
// Registers the audio and vibration managers for templates in content:
//   "AudioManager": {"sounds": "audio/sounds.json"}   (optional: the sound bank file)
//   "VibrationManager": {}

#include "platform/engine/ComponentRegistry.h"

namespace vm {

void RegisterAudioComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace vm
