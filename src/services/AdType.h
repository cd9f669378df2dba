#pragma once
// The kinds of advertisement.

#include "platform/content/EnumNames.h"

#include <cstdint>

namespace vm {

enum class AdType : int32_t { Inter = 0, Rewarded = 1 };
VM_ENUM_NAMES(AdType, Inter, Rewarded);

}  // namespace vm
