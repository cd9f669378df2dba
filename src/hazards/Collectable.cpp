#include "hazards/Collectable.h"

namespace vm {

void Collectable::OnGet() {
    // TODO(Collectable): reset the pickup for a new flight (model of its resource, levitation).
}

void Collectable::OnReclaim() {
    // TODO(Collectable): stop its tweens and deactivate its object.
}

}  // namespace vm
