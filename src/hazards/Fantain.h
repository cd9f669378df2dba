#pragma once
// Fantain: a room's healing fountain, hidden until the room offers it (only what the room
// uses is declared here yet).

#include "platform/engine/Component.h"

namespace vm {

class Fantain : public Component {};

}  // namespace vm
