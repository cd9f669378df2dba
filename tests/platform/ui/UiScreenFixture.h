/*
 * Supplies a place to draw and something to draw. GlContext opens a hidden window with an OpenGL
 * 3.3 core context and leaves its own colour framebuffer bound, so later drawing lands there; a
 * test should check ok() before any GL call. UiScreen adds a canvas and short helpers for images
 * and labels to the common UI fixture.
 */
#pragma once
// A UI screen drawn with the real batcher into an offscreen GL context (SDL's offscreen video
// driver), for the tests that look at the drawing.
#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <SDL.h>

// Has to come before the GL headers, which declare functions such as glGenFramebuffers only when
// it is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>

namespace vm::test {

class GlContext {
  public:
    // Any step that fails returns early and leaves ok_ false, with the handles made so far kept
    // for the destructor.
    GlContext(int w, int h) {
        // The last argument 0 keeps a driver already chosen in the environment. SDL reads the
        // variable during SDL_Init, so it is set first.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        // The attributes apply to windows and contexts created afterwards, so they precede both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_ = SDL_CreateWindow("ui", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (!context_) return;
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        ok_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // GL objects are deleted while their context still exists, then the context, then its window,
    // and SDL last.
    ~GlContext() {
        if (context_) {
            glDeleteRenderbuffers(1, &colour_);
            glDeleteFramebuffers(1, &fbo_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    bool ok() const { return ok_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint fbo_ = 0, colour_ = 0;
    bool ok_ = false;
};

class UiScreen : public UiFixture {
  protected:
    GameObject* canvas = MakeCanvas("screen", 0);

    // The sprite name doubles as the object's name, and c is the centre measured from the parent's
    // bottom-left corner.
    Image& Img(GameObject* parent, const char* sprite, Vec2 c, Vec2 size) {
        auto& img = MakeRect(parent, sprite, c, size)->AddComponent<Image>();
        img.sprite = sprite;
        return img;
    }
    Text& Label(GameObject* parent, const char* text, Vec2 c, Vec2 size, float fontSize) {
        auto& t = MakeRect(parent, "label", c, size)->AddComponent<Text>();
        t.text = text;
        t.settings.fontSize = fontSize;
        return t;
    }
};

}  // namespace vm::test
