// Vaultmire: the game's entry point.
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <malloc.h>

int main(int argc, char** argv) {
    // Buffers of 256 KB and more (atlas pages while they are built, prepared sounds, the
    // driver's staging copies) get mappings of their own, so freeing one returns its memory.
    // Left to itself glibc raises the threshold after the first such free and keeps later ones
    // in the heap, where they stay resident after they are freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    CLI::App app{"Vaultmire"};
    vm::AppOptions options;
    app.add_flag("--headless", options.headless, "Run without a window (null renderer and audio)");
    app.add_option("--frames", options.frames, "Frames to run before quitting");
    app.add_option("--screenshot", options.screenshot, "Render, save a PNG to FILE and quit");
    app.add_option("--video-driver", options.videoDriver, "SDL video driver (x11, offscreen, ...)");
    app.add_option("--scene", options.scene, "Sandbox scene: test or busy")
        ->check(CLI::IsMember({"test", "busy"}));
    app.add_option("--width", options.width, "Window width in points");
    app.add_option("--height", options.height, "Window height in points");
    app.add_flag("!--no-vsync", options.vsync, "Do not wait for the display between frames");
    app.add_flag("--fullscreen", options.fullscreen, "Start fullscreen (F11 or Alt+Enter toggles)");
    app.add_option("--save", options.savePath, "Save file (default: the XDG data folder)");
    app.add_flag("--memory-save", options.memorySave, "Keep no save on disk");
    app.add_option("--level", options.level, "Play level N (1-30)")->check(CLI::Range(1, 30));
    app.add_flag("--autoplay", options.autoplay,
                 "With --level: scripted joystick input plays the level");
    app.add_option("--ui-script", options.uiScript,
                   "Play window input, one step a frame (click:X,Y wheel:X,Y,N key:NAME text:S)");
    app.add_option("--opened", options.opened,
                   "Developer aid: levels up to N count as opened (unlocks the skills; saved)")
        ->check(CLI::Range(1, 30));
    app.add_option("--ad-request", options.adRequest,
                   "Developer aid: with --level, the player's Nth rewarded ad request once the run "
                   "starts (1: the partner video, 2: the ad SDK's)")
        ->check(CLI::PositiveNumber);
    app.add_flag("--dev", options.dev,
                 "Developer aid: the debug console opens with F1 or a three-finger tap");
    app.add_option("--debug-action", options.debugActions,
                   "Developer aid: with --dev (or a debug build), run this debug console action by "
                   "name after the first frame (repeatable; works headless)");
    CLI11_PARSE(app, argc, argv);
    // A run is laid out for a portrait phone screen: without a size given, its window is one.
    if (options.level > 0 && app.count("--width") == 0 && app.count("--height") == 0) {
        options.width = 540;
        options.height = 960;
    }
    return vm::RunApp(options);
}
