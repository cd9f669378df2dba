#include "services/AudioManager.h"

namespace vm {

void AudioManager::Play(AudioType /*audioType*/) {
    // TODO(AudioManager): play the source of this sound kind (silent while sound is off).
}

}  // namespace vm
