/*
 * Turns a pair of shader sources into a linked program, logging the driver's message when a stage
 * fails. Compile and LinkProgram both report through Succeeded and delete what they made before
 * returning 0, so a failed call leaves no GL objects behind.
 */
#include "platform/gl/GlProgram.h"

#include "platform/engine/Log.h"

namespace vm {
namespace {

// Whether a shader or program reached `status`; if not, logs the driver's message. Shaders and
// programs share the query signatures, so one check serves both.
bool Succeeded(GLuint object, GLenum status, decltype(&glGetShaderiv) getParameter,
               decltype(&glGetShaderInfoLog) getLog, std::string_view owner,
               std::string_view failure) {
    GLint ok = 0;
    getParameter(object, status, &ok);
    if (ok) return true;
    // Zeroed so it prints as an empty string if the driver writes nothing; longer messages are cut
    // to fit.
    char log[2048] = {};
    getLog(object, sizeof log, nullptr, log);
    Log::Error("{}: {}: {}", owner, failure, log);
    return false;
}

GLuint Compile(GLenum type, const char* source, std::string_view owner) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    if (!Succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, owner,
                   "shader did not compile")) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, std::string_view owner) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, owner);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, owner);
    // Both stages are compiled before this check, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!Succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, owner,
                   "program did not link")) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace vm
