#pragma once
// Shader programs for our OpenGL 3.3 core passes (the 3D renderer and the UI).

#include "platform/gl/GlHeaders.h"

#include <string_view>

namespace vm {

// Compiles and links a vertex and a fragment shader. Returns 0, with the driver's message in
// the log under `owner`, when either does not compile or the program does not link.
[[nodiscard]] GLuint LinkProgram(const char* vertexSource, const char* fragmentSource,
                                 std::string_view owner);

}  // namespace vm
