#include "platform/gl/GlProgram.h"

#include "platform/engine/Log.h"

namespace vm {
namespace {

GLuint Compile(GLenum type, const char* source, std::string_view owner) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("{}: shader did not compile: {}", owner, log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, std::string_view owner) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, owner);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, owner);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error("{}: program did not link: {}", owner, log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace vm
