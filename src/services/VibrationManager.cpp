#include "services/VibrationManager.h"

namespace vm {

void VibrationManager::SuccessButton() {
    // TODO(VibrationManager): play the success preset through the haptics service.
}

}  // namespace vm
