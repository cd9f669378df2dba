/*
 * Turns a script into a list of steps and plays them back as SDL events. Parse checks and stores
 * the steps, and PushNext plays the one at next_ and moves on, so Parse has to run first.
 */
#include "app/UiScript.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <sstream>

namespace vm {
namespace {

// Returns 0 for a name that is not in the table, which Parse takes as an error; none of the listed
// keys has that code.
int KeyNamed(const std::string& name) {
    static const struct {
        const char* name;
        SDL_Keycode key;
    } keys[] = {{"up", SDLK_UP},
                {"down", SDLK_DOWN},
                {"left", SDLK_LEFT},
                {"right", SDLK_RIGHT},
                {"enter", SDLK_RETURN},
                {"escape", SDLK_ESCAPE},
                {"backspace", SDLK_BACKSPACE},
                {"tab", SDLK_TAB},
                {"f1", SDLK_F1}};
    for (const auto& k : keys)
        if (name == k.name) return k.key;
    return 0;
}

Uint32 WindowId() {
    // The window with keyboard focus comes first, then the one under the mouse; when there is
    // neither, the events carry id 1.
    SDL_Window* w = SDL_GetKeyboardFocus();
    if (!w) w = SDL_GetMouseFocus();
    return w ? SDL_GetWindowID(w) : 1;
}

void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushKey(Uint32 type, int key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = WindowId();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

}  // namespace

bool UiScript::Parse(const std::string& script, std::string* error) {
    std::stringstream in(script);
    std::string item;
    while (std::getline(in, item, ';')) {
        if (item.empty()) continue;
        const auto colon = item.find(':');
        Step s;
        // Without a colon, find gives npos and substr takes the whole item, so "wait" becomes a
        // kind with an empty argument. Only the first colon splits: "text:a:b" types "a:b".
        s.kind = item.substr(0, colon);
        const std::string arg = colon == std::string::npos ? "" : item.substr(colon + 1);
        bool ok = true;
        if (s.kind == "click") {
            ok = std::sscanf(arg.c_str(), "%d,%d", &s.x, &s.y) == 2;
        } else if (s.kind == "wheel") {
            ok = std::sscanf(arg.c_str(), "%d,%d,%f", &s.x, &s.y, &s.notches) == 3;
        } else if (s.kind == "key") {
            s.key = KeyNamed(arg);
            ok = s.key != 0;
        } else if (s.kind == "text") {
            s.text = arg;
            // The event holds its text in a fixed array that also needs an ending zero, so text
            // that would not fit is refused here rather than cut when it is played.
            ok = !arg.empty() && arg.size() < sizeof(SDL_TextInputEvent::text);
        } else {
            ok = s.kind == "wait";
        }
        if (!ok) {
            if (error) *error = "input script: cannot read the step \"" + item + "\"";
            return false;
        }
        steps_.push_back(std::move(s));
    }
    return true;
}

bool UiScript::PushNext() {
    if (next_ >= steps_.size()) return false;
    const Step& s = steps_[next_++];
    if (s.kind == "click") {
        // The motion goes first, so the pointer is already at the spot when the press arrives.
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.windowID = WindowId();
        move.motion.x = s.x;
        move.motion.y = s.y;
        SDL_PushEvent(&move);
        PushButton(SDL_MOUSEBUTTONDOWN, s.x, s.y);
        PushButton(SDL_MOUSEBUTTONUP, s.x, s.y);
    } else if (s.kind == "wheel") {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = WindowId();
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        // The whole-number field drops the fraction: 0.5 notches gives 0 here, and only preciseY
        // carries the 0.5.
        e.wheel.y = int(s.notches);
        e.wheel.preciseY = s.notches;
        e.wheel.mouseX = s.x;
        e.wheel.mouseY = s.y;
        SDL_PushEvent(&e);
    } else if (s.kind == "key") {
        PushKey(SDL_KEYDOWN, s.key);
        PushKey(SDL_KEYUP, s.key);
    } else if (s.kind == "text") {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        // The event starts zeroed and its last byte is never written, so the text stays
        // terminated.
        std::strncpy(e.text.text, s.text.c_str(), sizeof(e.text.text) - 1);
        SDL_PushEvent(&e);
    }
    // A wait step matches no branch and pushes nothing, yet counts as played, which is how it uses
    // up a turn.
    return true;
}

}  // namespace vm
