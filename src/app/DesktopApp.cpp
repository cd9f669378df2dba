// The app loop: a window and the GL renderer when a display (or the offscreen driver) is
// there, else the null renderer headless; then frames until the window closes, --frames runs
// out or a screenshot is taken.
#include "app/AppInput.h"
#include "app/AppOptions.h"
#include "app/DebugConsoleOverlay.h"
#include "app/FountainAid.h"
#include "app/ShowcaseWindow.h"
#include "app/UiOverlay.h"
#include "app/UiScript.h"
#include "app/WorldFeeds.h"
#include "dungeon/ManagerDung.h"
#include "platform/audio/AudioDevice.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/QuitSignals.h"
#include "platform/engine/Time.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/services/debug/DebugConsole.h"
#include "platform/store/SaveProblems.h"
#include "platform/store/Store.h"
#include "platform/ui/UiEventSystem.h"
#include "player/Player.h"
#include "root/Game.h"
#include "root/GameSummary.h"
#include "root/RunAutopilot.h"
#include "root/TestScene.h"
#include "services/AdWindow.h"
#include "ui/LoadScreenInGame.h"
#include "ui/WindowManager.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace vm {
namespace {

using Clock = std::chrono::steady_clock;

// Below this many colours a frame is taken as blank (a clear colour, a failed draw).
constexpr int kMinScreenshotColours = 16;
// Frames rendered before a screenshot, so every lazy upload and pose has settled.
constexpr int kScreenshotFrames = 3;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Resident and peak resident memory in MB, from /proc (0 where unavailable).
std::pair<double, double> MemoryMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double rss = 0, peak = 0;
    while (status >> key) {
        if (key == "VmRSS:")
            status >> rss;
        else if (key == "VmHWM:")
            status >> peak;
    }
    return {rss / 1024.0, peak / 1024.0};
}

bool SaveScreenshot(const DesktopWindow& window, const std::string& path) {
    const Viewport vp = window.DrawableViewport();
    const PixelImage image = ReadFramebuffer(vp.width, vp.height);
    const int colours = CountDistinctColours(image);
    if (!WritePng(path, image)) return false;
    std::printf("Vaultmire: screenshot %s (%dx%d, %d%s colours)\n", path.c_str(), image.width,
                image.height, colours, colours >= 4096 ? "+" : "");
    if (colours < kMinScreenshotColours) {
        std::fprintf(stderr, "Vaultmire: the screenshot is blank (%d colours)\n", colours);
        return false;
    }
    return true;
}

// One frame of the hero's steering that is not a finger on the screen: the autopilot, or the
// keys and controller stick; R respawns a dead hero (until the defeat window exists).
void SteerHero(const AppOptions& options, AppInput& input, ScriptedStick& keyStick,
               RunAutopilot& pilot, float dt) {
    if (input.TakeRespawnRequest())
        if (Player* hero = Player::Instance(); hero && hero->isDeath) hero->RespawnPlayer();
    if (options.autoplay) {
        // What it does, each time that changes, so a long run can be followed on stdout.
        const std::string before = pilot.activity();
        pilot.Tick(dt);
        if (pilot.activity() != before)
            std::printf("Vaultmire autoplay: %.1f s %s\n", Time::GameTime(),
                        pilot.activity().c_str());
        return;
    }
    const Vec2 move = input.KeysAndStick();
    if (glm::length(move) > 0.2f && !input.PointerHeld())
        keyStick.Steer(move);
    else
        keyStick.Release();
}

}  // namespace

int RunApp(const AppOptions& options) {
    // SIGTERM, SIGINT and SIGHUP end the game through its own loop, which saves (SDL's handlers
    // would only queue a quit event, which a headless run never reads).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuitSignals::Install();
    SaveProblems::SetNotice([](const std::string& message) {
        std::fprintf(stderr, "Vaultmire: warning: %s\n", message.c_str());
    });
    std::unique_ptr<DesktopWindow> window;
    if (!options.headless) {
        WindowOptions w;
        w.width = options.width;
        w.height = options.height;
        w.vsync = options.vsync && options.screenshot.empty();
        w.fullscreen = options.fullscreen;
        w.hidden = !options.screenshot.empty();
        w.videoDriver = options.videoDriver;
        std::string why;
        window = DesktopWindow::Open(w, &why);
        if (!window) std::printf("Vaultmire: %s; running headless\n", why.c_str());
    }
    if (!window && !options.screenshot.empty()) {
        std::fprintf(stderr, "Vaultmire: a screenshot needs a window and OpenGL\n");
        return 1;
    }

    std::unique_ptr<Renderer> renderer;
    if (window) {
        auto gl = std::make_unique<GlRenderer>();
        if (!gl->ok()) {
            std::fprintf(stderr, "Vaultmire: the renderer did not start (see the log)\n");
            return 1;
        }
        renderer = std::move(gl);
        std::printf("Vaultmire: window %dx%d, video driver %s, %s\n", options.width, options.height,
                    window->videoDriver().c_str(), window->glRenderer().c_str());
    } else {
        renderer = std::make_unique<NullRenderer>();
    }

    if (!window) {
        // Headless plays no sound: no device is opened, so nothing waits for it at exit.
        AudioDeviceOptions silent;
        silent.silent = true;
        AudioDevice::SetGlobalOptions(silent);
    }

    const auto start = Clock::now();
    GameOptions gameOptions;
    gameOptions.headless = !window;
    gameOptions.memoryStore = options.memorySave;
    // Without a level or a sandbox scene: the game from its start screen.
    const bool fromStart = options.level == 0 && options.scene.empty();
    const bool playsGame = options.scene.empty();
    gameOptions.startScene = fromStart;
    if (!options.savePath.empty()) gameOptions.savePath = options.savePath;
    std::string bootError;
    std::unique_ptr<Game> game = Game::Boot(gameOptions, bootError);
    if (!game) {
        std::fprintf(stderr, "Vaultmire: %s\n", bootError.c_str());
        return 2;
    }
    Engine& engine = game->engine();
    const BootReport& boot = game->report();
    std::printf(
        "Vaultmire: save %s, %zu templates, %zu objects in the main scene, booted in %.1f ms\n",
        boot.storePath.empty() ? "in memory" : boot.storePath.c_str(), boot.templatesLoaded,
        boot.objectsCreated, boot.bootMilliseconds);
    RenderSystem& render = engine.AddSystem<RenderSystem>(*renderer);
    // The developer aid, before the main scene reads the highest opened level (it is built
    // behind the start screen).
    if (fromStart && options.opened > Store::Get().GetInt(ManagerDung::kOpenedKey, 1))
        Store::Get().SetInt(ManagerDung::kOpenedKey, options.opened);

    // Until the dungeon and the hero exist, the sandbox scenes are what the window shows.
    std::optional<RenderTestScene> showcase;
    FixedCamera busyCamera;
    MainCameraSource mainCamera;
    Subscription printPath, levelDone, adRequest, toFountain, openWindow;
    FountainAid fountainAid;
    if (options.level > 0) {
        // The menu's way into a run: the loading screen covers the build, then the hero starts;
        // the hero's camera controller drives the main camera. The walk goes to stdout.
        if (ManagerDung* manager = ManagerDung::Instance();
            manager && options.opened > manager->GetMaxOpenedLvl())
            manager->lvl.SetValue(options.opened);
        ManagerDung* manager = ManagerDung::Instance();
        if (!manager || !manager->StartLevelRun(options.level)) {
            std::fprintf(stderr, "Vaultmire: level %d did not start\n", options.level);
            return 2;
        }
        printPath = LoadScreenInGame::OnFinishLoadForGame().Subscribe([] {
            if (ManagerDung* manager = ManagerDung::Instance())
                std::printf("Vaultmire: %s\n", manager->DescribePath().c_str());
        });
        if (options.adRequest > 0)
            adRequest = LoadScreenInGame::OnFinishLoadForGame().Subscribe([n = options.adRequest] {
                AdWindow* ads = AdWindow::Instance();
                if (!ads) return;
                ads->counterReward.SetValue(n - 1);
                ads->ShowAd(
                    AdType::Rewarded, [] { std::printf("Vaultmire: the ad paid its reward\n"); },
                    [] { std::printf("Vaultmire: the ad ended without its reward\n"); });
            });
        if (options.fountain)
            toFountain = LoadScreenInGame::OnFinishLoadForGame().Subscribe(
                [&fountainAid] { (void)fountainAid.Start(); });
        if (!options.openWindow.empty())
            openWindow = LoadScreenInGame::OnFinishLoadForGame().Subscribe([&options] {
                for (WindowType type : kAllWindowTypes)
                    if (WindowTypeName(type) == options.openWindow && WindowManager::Instance())
                        (void)WindowManager::Instance()->OpenWindow(type);
            });
        levelDone = ManagerDung::OnCompleteLvl.Subscribe([] {
            ManagerDung* manager = ManagerDung::Instance();
            if (!manager || !manager->currentDung) return;
            std::printf("Vaultmire: level %d complete in %s, %d stars\n", manager->GetCurrentLvl(),
                        manager->GetTime().c_str(), manager->currentDung->stars.Value());
        });
        render.SetCameraSource(&mainCamera);
    } else if (fromStart) {
        render.SetCameraSource(&mainCamera);
    } else if (options.scene == "busy") {
        busyCamera = BuildBusyLevel(engine.scene());
        render.SetCameraSource(&busyCamera);
    } else {
        showcase.emplace(engine.scene());
        render.SetCameraSource(&showcase->camera());
        render.AddEffectsFeed(*showcase);
        BuildShowcaseWindow(engine.scene());
    }
    // Particles and lines of the world's own effects, whatever the scene.
    WorldEffectsFeed worldEffects(engine.scene());
    render.AddEffectsFeed(worldEffects);
    UiEventSystem& ui = engine.AddSystem<UiEventSystem>(engine.scene());
    std::optional<UiOverlay> overlay;
    std::optional<DebugConsoleOverlay> console;
#ifdef NDEBUG
    DebugConsole::Instance().SetEnabled(options.dev);
#else
    DebugConsole::Instance().SetEnabled(true);
#endif
    if (window) {
        overlay.emplace(engine.scene());
        render.AddOverlayPass(*overlay);
        // Last, over everything.
        if (DebugConsole::Instance().IsEnabled()) render.AddOverlayPass(console.emplace());
    }

    int frames = options.frames;
    if (frames < 0 && !options.screenshot.empty()) frames = kScreenshotFrames;
    if (frames < 0 && !window) frames = 180;
    // Screenshots and headless runs step a fixed 1/60 s so that they always show the same.
    const bool fixedStep = !window || !options.screenshot.empty();

    UiScript script;
    if (std::string why; !script.Parse(options.uiScript, &why)) {
        std::fprintf(stderr, "Vaultmire: %s\n", why.c_str());
        return 1;
    }
    AppInput input;
    input.ui = &ui;
    input.escapeQuits = !playsGame;
    input.console = console ? &*console : nullptr;
    // Keys and a controller's stick steer through the same floating joystick as the mouse.
    ScriptedStick keyStick;
    RunAutopilot pilot;
    int frame = 0;
    int quitSignal = 0;
    bool ok = true;
    auto last = Clock::now();
    const auto loopStart = last;
    while (frames < 0 || frame < frames) {
        // Scripted input starts once the first frame has laid the screens out.
        if (window && frame > 0) script.PushNext();
        if (window && !window->PumpEvents(&input)) break;
        if (window) window->SetTextInput(ui.WantsTextInput());
        if (input.quitRequested() || engine.quitRequested()) break;
        if ((quitSignal = QuitSignals::Received()) != 0) {
            std::printf("Vaultmire: %s; saving and quitting\n", strsignal(quitSignal));
            break;
        }
        // The window lost focus, or the system is suspending the game: it may never come back.
        if (input.TakeSaveRequest()) (void)Store::Get().Save();
        const auto now = Clock::now();
        const double dt = fixedStep ? 1.0 / 60.0 : std::min(0.25, Seconds(now - last));
        last = now;
        if (window) {
            const Viewport vp = window->DrawableViewport();
            render.SetViewport(vp);
            ui.SetViewport({float(vp.width), float(vp.height)});
            if (Camera* main = Camera::Main())
                main->viewportSize = {float(vp.width), float(vp.height)};
        }
        if (showcase) showcase->Update(float(dt), input.Move());
        if (playsGame) SteerHero(options, input, keyStick, pilot, float(dt));
        // In a run, until the hero falls or finishes, the arrows steer rather than move a focus:
        // the run's screen has buttons (pause, skills) that a focus would otherwise reach.
        if (playsGame) {
            const Player* hero = Player::Instance();
            const ManagerDung* manager = ManagerDung::Instance();
            input.arrowsSteer = hero && !hero->isDeath && manager && manager->isWorkTimer;
        }
        engine.Frame(dt);
        fountainAid.Update(dt);
        ++frame;
        if (frame == 1 && !options.debugActions.empty()) {
            if (!DebugConsole::Instance().IsEnabled())
                std::fprintf(stderr, "Vaultmire: --debug-action needs --dev\n");
            else
                for (const auto& action : options.debugActions)
                    DebugConsole::Instance().Run(action);
        }
        if (window) {
            if (!options.screenshot.empty() && frame == frames)
                ok = SaveScreenshot(*window, options.screenshot);
            window->Swap();
        }
        if (frame == 1 && options.reportFirstFrame) {
            std::printf("Vaultmire: first frame drawn\n");
            std::fflush(stdout);
        }
    }
    fountainAid.Report();
    const double loopSeconds = Seconds(Clock::now() - loopStart);
    const auto [rss, peak] = MemoryMb();
    const DrawStats& stats = renderer->stats();
    if (window) {
        std::printf(
            "Vaultmire: %d frames in %.2f s (%.1f fps), %d draw calls, %d triangles, "
            "%zu objects, RSS %.1f MB (peak %.1f MB)\n",
            frame, loopSeconds, loopSeconds > 0 ? frame / loopSeconds : 0.0, stats.drawCalls,
            stats.triangles, engine.scene().ObjectCount(), rss, peak);
    } else {
        std::printf(
            "Vaultmire headless: %d frames, %zu objects, %d draw calls (null renderer), "
            "%.1f ms\n",
            frame, engine.scene().ObjectCount(), stats.drawCalls,
            Seconds(Clock::now() - start) * 1000.0);
        std::printf("Vaultmire headless: RSS %.1f MB (peak %.1f MB)\n%s", rss, peak,
                    DescribePlayerState().c_str());
    }
    // Saved here, before the teardown, so that the exit code can say whether it reached the disk
    // (the game's own last save at teardown then has nothing left to write).
    (void)Store::Get().Save();
    if (quitSignal != 0) return 128 + quitSignal;
    if (!window && SaveProblems::Count() > 0) {
        std::fprintf(stderr, "Vaultmire: %d saves failed this session\n", SaveProblems::Count());
        return 3;
    }
    return ok ? 0 : 1;
}

}  // namespace vm
