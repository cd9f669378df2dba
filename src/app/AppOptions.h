#pragma once
// The game's command line, parsed once in main.

#include <string>
#include <vector>

namespace vm {

struct AppOptions {
    bool headless = false;
    int frames = -1;          // frames to run, then quit; -1: until the window closes
    std::string screenshot;   // PNG to write after the frames (3 unless --frames says)
    std::string videoDriver;  // SDL video driver; empty: SDL's choice
    std::string scene;  // "test" (the showcase room) or "busy" (a full level); empty: the game
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
    std::string savePath;     // the save file; empty: VAULTMIRE_SAVE_PATH, then XDG data
    bool memorySave = false;  // keep nothing between runs (autoplay, trials)
    int level = 0;            // 1-30: play that level at once (0: the game, from its start)
    bool autoplay = false;    // with --level: scripted input plays the level
    int opened = 0;           // developer aid: levels up to this count as opened (skills)
    std::string uiScript;     // developer aid: window input played one step a frame (UiScript.h)
    int adRequest = 0;        // developer aid: with --level, once the run starts, the player's
                              // Nth rewarded ad request (1: the partner video; 2: the SDK's)
    bool reportFirstFrame = false;  // say on stdout when the first frame is drawn (timing)
    bool fountain = false;   // developer aid: with --level, the hero stands hurt by a fountain
    std::string openWindow;  // developer aid: with --level, the window kind opened once the
                             // run starts ("StatisticWindow", "Shop", ...)
    bool dev = false;  // the debug console may open (F1, three fingers); always in a debug build
    std::vector<std::string> debugActions;  // debug console actions run by name after frame 1
};

// Runs the game with these options; returns the process exit code.
int RunApp(const AppOptions& options);

}  // namespace vm
