#include "root/Game.h"

#include "root/RunContentCheck.h"

#include "art/UiArt.h"
#include "core/GameDataCenter.h"

#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/PrefabLoader.h"
#include "platform/effects/EffectsComponents.h"
#include "platform/effects/EffectsSystem.h"
#include "platform/effects/FloatingText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/ads/LocalAdMediation.h"
#include "platform/services/notifications/DesktopNotifications.h"
#include "platform/services/sdk/SdkCallJournal.h"
#include "platform/services/settings/Settings.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SaveProblems.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"
#include "platform/store/StorePath.h"
#include "platform/tween/TweenSystem.h"
#include "root/SceneLoader.h"
#include "services/AudioComponents.h"
#include "services/AudioManager.h"

#include <chrono>
#include <system_error>

namespace vm {
namespace {

// The save, or a memory store when no file can be used (the game still runs, and says so once).
// False, with `error` set, when the path names something that is not a save: nothing was touched.
bool InstallStore(const GameOptions& options, std::filesystem::path& installed,
                  std::string& error) {
    if (options.memoryStore) {
        Store::Install(std::make_unique<MemoryStore>());
        return true;
    }
    const auto path = ResolveStorePath(options.savePath);
    SaveOpening opening = SqliteStore::OpenSave(path);
    if (opening.outcome == SaveOpenOutcome::Refused) {
        error = opening.message;
        return false;
    }
    if (opening.store) {
        Store::Install(std::move(opening.store));
        installed = path;
        return true;
    }
    SaveProblems::Report(opening.message);
    Store::Install(std::make_unique<MemoryStore>());
    return true;
}

}  // namespace

std::unique_ptr<Game> Game::Boot(const GameOptions& options, std::string& error) {
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<Game> game(new Game());

    std::filesystem::path storePath;
    if (!InstallStore(options, storePath, error)) return nullptr;
    LogOptions log;
    if (options.logToFile && !storePath.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(storePath.parent_path(), ec);
        log.filePath = (storePath.parent_path() / "vaultmire.log").string();
        SdkCallJournal::Instance().SetFile(storePath.parent_path() / "sdk-calls.log");
    }
    Log::Init(log);
    game->report_.storePath = storePath;

    if (options.contentDir) ContentRoot::SetGlobalDir(*options.contentDir);
    // Before the main scene's windows build the UI atlas.
    InstallGameArt();
    auto& registry = ComponentRegistry::Global();
    RegisterAnimationComponents(registry);
    RegisterEffectsComponents(registry);
    RegisterAudioComponents(registry);
    RegisterGameComponents();

    // Content first: a broken file stops the boot with a message naming it.
    std::vector<std::string> contentErrors;
    const auto animDir = ContentRoot::Global().dir() / "anim";
    if (std::filesystem::exists(animDir) &&
        !AnimatorControllerLibrary::Global().LoadDirectory(animDir, &contentErrors)) {
        contentErrors.insert(contentErrors.begin(), "animation controllers:");
    }
    const ContentStatus templates = LoadAllPrefabs("prefabs");
    for (const auto& e : templates.errors) contentErrors.push_back(e);
    auto assets = GameDataCenter::LoadConfigAssets();
    if (!assets) {
        for (const auto& e : assets.errors()) contentErrors.push_back(e);
    } else if (const auto& id = assets.value().resourceData->collectableId;
               !id.empty() && !PrefabLibrary::Global().Find(id)) {
        contentErrors.push_back("content/config/resourceData.json: /collectable: no template \"" +
                                id + "\"");
    }
    if (auto texts = LocalizationTable::Instance().Load(); !texts)
        for (const auto& e : texts.errors()) contentErrors.push_back(e);
    for (std::string& e : CheckRunContent()) contentErrors.push_back(std::move(e));
    for (std::string& e : AudioManager::CheckSounds(AudioManager::kDefaultSounds))
        contentErrors.push_back(std::move(e));
    if (!contentErrors.empty()) {
        error = "the game's content has errors:\n";
        for (const auto& e : contentErrors) error += e + "\n";
        Log::Error("{}", error);
        return nullptr;
    }
    game->report_.templatesLoaded = templates.loaded;

    // The desktop's ad SDK: test ads the ad window draws, filled as the settings say.
    AdMediation::Install(std::make_unique<LocalAdMediation>(Settings::Get().ads));

    EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.clock = options.clock;
    game->engine_ = std::make_unique<Engine>(engineOptions);
    Engine& engine = *game->engine_;
    // Systems run in this order within each phase of the frame.
    engine.AddSystem<InputSystem>();
    // Agents move before the physics step reports what their moves changed in overlap.
    engine.AddSystem<NavSystem>();
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AnimationSystem>();
    engine.AddSystem<EffectsSystem>();
    engine.AddSystem<FloatingTextSystem>();
    // The reminders' schedule is read from the save: after the store, before the scene.
    NotificationService::Install(
        std::make_unique<DesktopNotifications>(std::make_unique<DbusNotifier>(), Time::Now()));
    if (options.startScene)
        BuildStartScene(engine.scene(), assets.value());
    else
        BuildMainScene(engine.scene(), assets.value());
    game->report_.objectsCreated = game->engine_->scene().ObjectCount();
    game->report_.bootMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return game;
}

Game::~Game() {
    if (engine_) engine_->Quit();
    engine_.reset();
    NotificationService::Install(nullptr);
    // Quitting commits what the session wrote since the last save.
    if (!Store::Get().Save()) Log::Error("the last save before quitting failed");
    Store::Install(nullptr);
}

}  // namespace vm
