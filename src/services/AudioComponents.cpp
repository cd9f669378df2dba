/*
 * Ties template names to component types; the names are what content refers to, so renaming one
 * here breaks the templates that use it.
 */
#include "services/AudioComponents.h"

#include "platform/content/ParamReader.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"

namespace vm {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioManager>("AudioManager",
                                    ParamLoader<AudioManager>([](AudioManager& m, ParamReader& p) {
                                        // When "sounds" is absent, the manager keeps
                                        // kDefaultSounds.
                                        p.ReadOptional("sounds", m.sounds);
                                    }));
    registry.Register<VibrationManager>("VibrationManager");
}

}  // namespace vm
