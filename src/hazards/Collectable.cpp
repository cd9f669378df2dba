#include "hazards/Collectable.h"

namespace vm {

// TODO(Collectable): the jump, the magnet, the flight and the payout.
void Collectable::Init(const Vec3&, ResourceType type, float amount) {
    resourceType = type;
    value = amount;
}
void Collectable::OnActiveCoin() {
    isActive = true;
}
void Collectable::OnGet() {
    isActive = false;
    isReclaimed = false;
}
void Collectable::OnReclaim() {
    isReclaimed = true;
}
void Collectable::Update() {}
void Collectable::Collect() {}
std::string Collectable::PickupText(ResourceType, float) {
    return {};
}

}  // namespace vm
