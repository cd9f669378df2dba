#pragma once
// UiScript: a developer aid that plays window input into the running game, one step a frame,
// through the same path as a player's (SDL events, the window's pump, AppInput, the UI), so a
// screenshot can show wheel scrolling, typing and the keys' focus. Steps, ';'-separated,
// positions in window points:
//   click:X,Y    a left click            wheel:X,Y,N  N wheel notches (+ away from the player)
//   key:NAME     a key press and release (up down left right enter escape backspace tab f1)
//   text:STRING  typed text              wait         nothing this frame

#include <string>
#include <vector>

namespace vm {

class UiScript {
  public:
    // Parses `script`; false (with the bad step in *error) when a step is not understood.
    bool Parse(const std::string& script, std::string* error);
    bool empty() const { return steps_.empty(); }
    std::size_t size() const { return steps_.size(); }
    // Pushes the next step's events into SDL's queue; false when none is left.
    bool PushNext();

  private:
    struct Step {
        std::string kind;
        int x = 0, y = 0;
        float notches = 0;
        int key = 0;
        std::string text;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

}  // namespace vm
