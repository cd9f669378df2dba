/*
 * Keeps the installed haptics service in one function-local slot and falls back to a controller
 * rumble, built the first time Get finds the slot empty. Each service has its own on/off switch,
 * which Install does not carry over.
 */
#include "platform/services/haptics/Haptics.h"

#include "platform/services/haptics/ControllerHaptics.h"

#include <utility>

namespace vm {
namespace {

std::unique_ptr<IHaptics>& Installed() {
    static std::unique_ptr<IHaptics> installed;
    return installed;
}

}  // namespace

IHaptics& Haptics::Get() {
    if (auto& installed = Installed()) return *installed;
    static ControllerHaptics desktop;
    return desktop;
}

std::unique_ptr<IHaptics> Haptics::Install(std::unique_ptr<IHaptics> haptics) {
    return std::exchange(Installed(), std::move(haptics));
}

}  // namespace vm
