/*
 * Binds each command-line flag to a field of AppOptions, with checks that run during parsing and
 * turn a bad value into an error message. Fields whose flags are absent keep their defaults, and
 * several checks refuse the value that stands for "not given", so it can only come from leaving
 * the flag out. After a successful parse the window size is adjusted for the game, which has to
 * wait until it is known which flags were present.
 */
#include "app/CommandLine.h"

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <limits>
#include <string>

namespace vm {
namespace {

// The video drivers this SDL was built with, "x11, offscreen, ..."; empty if it names none.
std::string VideoDrivers() {
    // Separators go in only once the list has text, so a single driver gets no comma.
    std::string list;
    for (int i = 0, n = SDL_GetNumVideoDrivers(); i < n; ++i) {
        if (!list.empty()) list += ", ";
        list += SDL_GetVideoDriver(i);
    }
    return list;
}

// Follows CLI11's convention for checks: an empty string accepts the value, any other text is the
// reason for refusing it. It compares with the drivers built into SDL, which does not prove that
// one can start on this machine.
std::string CheckVideoDriver(const std::string& name) {
    for (int i = 0, n = SDL_GetNumVideoDrivers(); i < n; ++i)
        if (name == SDL_GetVideoDriver(i)) return {};
    return "unknown video driver \"" + name + "\" (this build has: " + VideoDrivers() + ")";
}

}  // namespace

// An optional keeps "go on" apart from exit code 0, which --help returns and which must also stop
// the program.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options) {
    CLI::App app{"Vaultmire"};
    app.footer(
        "Without --level or --scene the game starts from its start screen (consent on a fresh "
        "save, then the menu).\n"
        "Controls: the mouse or a finger on the screen steers the hero and presses buttons; "
        "arrow keys or a controller's stick also steer in a run and move the menu focus;\n"
        "Enter or A presses the focused button; Escape or B pauses a run, closes the top dialog "
        "in the menu and, on the main tab, asks whether to quit; F11 or Alt+Enter toggles "
        "fullscreen;\n"
        "developer keys: S and D show and hide the pointer marker, Z makes the first enemy hit.");
    app.add_flag("--headless", options.headless, "Run without a window (null renderer and audio)");
    // The default of -1, run until the window closes, lies outside this range and so cannot be
    // typed.
    app.add_option("--frames", options.frames, "Frames to run before quitting (1 or more)")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    // RunApp reads an empty name as no screenshot wanted, so an empty argument is refused rather
    // than silently ignored.
    app.add_option("--screenshot", options.screenshot, "Render, save a PNG to FILE and quit")
        ->check([](const std::string& file) {
            return file.empty() ? std::string("needs a file name") : std::string();
        });
    app.add_option("--video-driver", options.videoDriver, "SDL video driver (x11, offscreen, ...)")
        ->check(CheckVideoDriver);
    app.add_option("--scene", options.scene, "Sandbox scene instead of the game: test or busy")
        ->check(CLI::IsMember({"test", "busy"}));
    // Built from the same constants as the range checks, so the help reads "(64-16384)" and
    // follows them if they change.
    const std::string sizes = " in points (" + std::to_string(kMinWindowSize) + "-" +
                              std::to_string(kMaxWindowSize) + ")";
    app.add_option("--width", options.width, "Window width" + sizes)
        ->check(CLI::Range(kMinWindowSize, kMaxWindowSize));
    app.add_option("--height", options.height, "Window height" + sizes)
        ->check(CLI::Range(kMinWindowSize, kMaxWindowSize));
    // The leading "!" makes CLI11 store false when the flag is given, so vsync stays true without
    // it.
    app.add_flag("!--no-vsync", options.vsync, "Do not wait for the display between frames");
    app.add_flag("--fullscreen", options.fullscreen, "Start fullscreen (F11 or Alt+Enter toggles)");
    app.add_option("--save", options.savePath, "Save file (default: the XDG data folder)")
        ->check([](const std::string& path) {
            return path.empty() ? std::string(
                                      "needs a file path (leave the flag out for the "
                                      "default save)")
                                : std::string();
        });
    app.add_flag("--memory-save", options.memorySave, "Keep no save on disk");
    // Level 0 means the game from its start screen, so the range begins at 1.
    app.add_option("--level", options.level,
                   "Play level N (1-30) at once, without the start screen and the menu")
        ->check(CLI::Range(1, 30));
    app.add_flag("--autoplay", options.autoplay,
                 "With --level: scripted joystick input plays the level");
    // RunApp only ever raises the stored level: 5 changes nothing in a save that has already
    // opened 8.
    app.add_option("--opened", options.opened,
                   "Developer aid: levels up to N count as opened (unlocks the skills; saved)")
        ->check(CLI::Range(1, 30));
    // The steps are not checked here; RunApp parses them later and returns 1 if they are
    // malformed.
    app.add_option("--ui-script", options.uiScript,
                   "Play window input, one step a frame (click:X,Y wheel:X,Y,N key:NAME text:S)");
    // RunApp sets the ad counter to N - 1 before asking, so 2 starts from a counter of 1. Zero,
    // the default, means no request.
    app.add_option("--ad-request", options.adRequest,
                   "Developer aid: with --level, the player's Nth rewarded ad request once the run "
                   "starts (1: the partner video, 2: the ad SDK's)")
        ->check(CLI::PositiveNumber);
    app.add_flag("--fountain", options.fountain,
                 "Developer aid: with --level, once the run starts the hero stands hurt by the "
                 "level's first fountain, lit (its heal button's place is printed)");
    // The name is not checked here. RunApp compares it with the known window kinds once the run
    // starts, and a name that matches none opens nothing.
    app.add_option("--open-window", options.openWindow,
                   "Developer aid: with --level, open the window of this kind once the run starts "
                   "(StatisticWindow, DefeatWindow, StatWindow, DailyTask, Shop, ...)");
    app.add_flag("--dev", options.dev,
                 "Developer aid: the debug console opens with F1 or a three-finger tap");
    // The target is a vector, so repeated flags add up, and RunApp runs the actions in the order
    // given.
    app.add_option("--debug-action", options.debugActions,
                   "Developer aid: with --dev (or a debug build), run this debug console action by "
                   "name after the first frame (repeatable; works headless)");
    app.add_flag("--report-first-frame", options.reportFirstFrame,
                 "Print a line when the first frame is drawn (start-up timing)");
    // CLI11 reports --help by throwing as well as real errors; exit() prints the right text and
    // gives the matching exit code.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    // The game and a run are laid out for a portrait phone screen: without a size given, the
    // window is one (the sandbox keeps its landscape window).
    if (options.scene.empty() && app.count("--width") == 0 && app.count("--height") == 0) {
        // Applies only when neither size was given. With --width 800 alone the window is 800x720,
        // since the height keeps its default.
        options.width = 540;
        options.height = 960;
    }
    return std::nullopt;
}

}  // namespace vm
