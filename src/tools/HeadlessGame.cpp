/*
 * Runs the game inside the calling process and undoes its traces afterwards. The constructor first
 * takes a snapshot of the process-wide settings, then points assets, options and save at this run,
 * builds the application and boots it; the destructor takes these down and puts the snapshot back.
 * The caller drives frames with Step, and events it queues reach the game through Feeder, a
 * platform wrapper that counts frames in step with the application. The level queries are static
 * and read the services of whichever game is running.
 */
#include "src/tools/HeadlessGame.h"
#include "src/core/storage/LevelJump.h"

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Replay.h"
#include "engine/physics/Physics.h"
#include "engine/render/SdlPlatform.h"
#include "src/content/ContentSingleton.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/ReplayContext.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/platform/device/SystemLanguage.h"
#include "src/platform/haptics/Haptics.h"
#include "src/player/camera/IGameCameras.h"

namespace LevelTools {

using Tavro::Storage::Storage;

namespace {

/// A configuration asset read from disk again: the shared copy may have been changed by
/// the game before (the remote configuration replaces records in it).
template <class T>
void Reload(ConfigContainer<T>& container) {
    // Read into a new object and not into the shared one, because Outside holds the old object and
    // hands it back when the game ends.
    auto fresh = std::make_shared<T>();
    try {
        const std::string file = container.Path() + ".json";
        engine::Json j = engine::Assets::ReadJson(file);
        engine::FieldContext ctx;
        ctx.file = file;
        engine::ReadFields(j, *fresh, ctx);
    } catch (const std::exception&) {
        // A read that failed halfway may have filled some fields, so the object is thrown away for
        // one with defaults.
        fresh = std::make_shared<T>();  // as the asset loader does (it logs why)
    }
    container.Set(fresh);
}

std::filesystem::path FreshDataDir() {
    // The process id keeps parallel workers apart and the counter keeps games of one process
    // apart. Leftovers of an earlier process with the same id are removed, as an old save there
    // would break the fresh start. The folder is not created here.
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("forkfall-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return dir;
}

}  // namespace

void ResetGameStatics() {
    // The configurations are read from the current assets folder, so the assets root has to be set
    // before this is called.
    Reload(Configs::Game);
    Reload(Configs::Shop);
    Reload(Configs::Remote);
    Reload(Configs::UI);
    ContentSingleton::Reset();
    Storage::Reset();
    Haptics::ResetRecord();
}

// The platform of the command line's headless run, with the caller's queued events fed
// on their frames, as a window feeds its events.
class HeadlessGame::Feeder final : public engine::Platform {
public:
    explicit Feeder(std::unique_ptr<engine::Platform> inner) : _inner(std::move(inner)) {}
    bool PumpEvents() override {
        const bool go = _inner->PumpEvents();
        // Counted before feeding, so the first pump is frame 1, the number NextFrame gives before
        // the first Step. This relies on one pump per frame.
        ++_frame;
        // The test is "<=" so that an event queued for a frame already past is fed on the next
        // pump: one for frame 8, queued after frame 10, arrives on 11. With "==" it would block
        // the queue for good.
        while (!queue.empty() && queue.begin()->first <= _frame) {
            for (const engine::PointerEvent& e : queue.begin()->second) engine::Input::Feed(e);
            queue.erase(queue.begin());
        }
        return go;
    }
    double FrameDelta() override { return _inner->FrameDelta(); }
    void Present() override { _inner->Present(); }
    bool Screenshot(const std::string& path) override { return _inner->Screenshot(path); }
    bool HasWindow() const override { return _inner->HasWindow(); }

    // Ordered by frame, so the front is the next due; the vector keeps events of one frame in the
    // order they were queued.
    std::map<std::int64_t, std::vector<engine::PointerEvent>> queue;

private:
    std::unique_ptr<engine::Platform> _inner;
    std::int64_t _frame = 0;
};

// The snapshot is taken by these member initialisers, so the object must be made before any of the
// settings is changed.
struct HeadlessGame::Outside {
    std::string assetsRoot = engine::Assets::Root();
    std::string dataPath = engine::Paths::persistentDataPath();
    int width = engine::Screen::width(), height = engine::Screen::height();
    std::shared_ptr<GameSettings> game = Configs::Game.Shared();
    std::shared_ptr<ShopConfig> shop = Configs::Shop.Shared();
    std::shared_ptr<Tavro::Remote::RemoteConfig> remote = Configs::Remote.Shared();
    std::shared_ptr<UISettings> ui = Configs::UI.Shared();
    GameOptions options = GameOptionsStore::Get();
    std::string language = SystemLanguage::Override();

    // The configurations go back as the very objects held before, not as fresh reads, so changes
    // the process had made to them survive.
    void PutBack() const {
        GameOptionsStore::Set(options);
        SystemLanguage::SetOverride(language);
        engine::Assets::SetRoot(assetsRoot);
        engine::Paths::SetPersistentDataPath(dataPath);
        engine::Screen::SetSize(width, height);
        Configs::Game.Set(game);
        Configs::Shop.Set(shop);
        Configs::Remote.Set(remote);
        Configs::UI.Set(ui);
        // Drops content built during the game, so that later use builds it from the restored
        // settings.
        ContentSingleton::Reset();
    }
};

// Taking the snapshot in the initialiser list puts it ahead of every change in the body. When the
// replay cannot be read the constructor returns with no application: Step then gives false and the
// destructor still restores, but app() must not be called, so check error() first.
HeadlessGame::HeadlessGame(const HeadlessGameSetup& setup) : _outside(std::make_unique<Outside>()) {
    // The options exactly as `forkfall --headless --level N [--replay FILE]` builds them.
    engine::AppOptions options;
    options.headless = true;
    options.seconds = setup.seconds;
    options.untilOutcome = setup.untilOutcome;
    options.replayFile = setup.replayFile;
    options.assetsDir = setup.assetsDir;
    _dataDir = FreshDataDir();
    options.dataDir = _dataDir.string();
    // Fills in the assets folder when the caller left it empty, so it has to come before SetRoot
    // below.
    options.ResolveDefaults("forkfall", FORKFALL_ASSETS_DIR);
    GameOptions game;
    game.level = setup.level;
    game.ads = setup.ads;
    if (!setup.replayFile.empty()) {
        std::string error;
        engine::ReplayFile file = engine::Replay::ReadFile(setup.replayFile, &error);
        if (!error.empty()) {
            _error = "replay " + setup.replayFile + ": " + error;
            return;
        }
        // Naming "level" as explicit makes the caller's level hold against the one in the header,
        // as --level does on the command line. The advert mode is not named, so the header may
        // replace it.
        ApplyReplayHeader(file, options, game, ExplicitOptions{"level"});
    }

    // The order counts: the reset reads configurations from this root, and the options are stored
    // after the header has been applied to them.
    engine::Assets::SetRoot(options.assetsDir);
    ResetGameStatics();
    RegisterAllComponents();
    GameOptionsStore::Set(game);
    SystemLanguage::SetOverride(game.lang);
    Haptics::EnableController(false);

    _app = std::make_unique<engine::Application>(options);
    auto feeder = std::make_unique<Feeder>(engine::MakePlatform(options));
    // The plain pointer is kept before ownership moves to the application, and is good for as long
    // as _app lives.
    _feeder = feeder.get();
    _app->SetPlatform(std::move(feeder));
    engine::Physics::Attach(_app->world());
    engine::Audio::Open(engine::AudioOutput::Null);
    // The jump must start from an empty record, and must be saved before Boot, since the game
    // picks its first level from the save.
    Storage::Reset();
    Tavro::Storage::SaveJumpToLevel(game.level);
    _app->AddStartupHook(&RuntimeInit::Init);
    _app->SetSummary([] { return "level=" + std::to_string(Storage::Data().Level); });
    if (setup.onLevelLoaded) {
        // This loader takes the place of the usual one, so it has to load the scene file itself
        // before calling the hook. The hook is copied because setup may be gone by the time a
        // scene loads. Scenes before the first level are loaded without calling it.
        _app->world().SetSceneLoader([hook = setup.onLevelLoaded](engine::World& w, engine::Scene& s) {
            engine::SceneFile::Load(w, s);
            if (s.buildIndex >= EngineConstants::START_LEVEL_INDEX) hook(s);
        });
    }
    _booted = _app->Boot();
    if (!_booted) _error = "the game could not boot (build list or first scene missing)";
}

HeadlessGame::~HeadlessGame() {
    // No application means the constructor stopped at the replay, before audio was opened.
    // Otherwise the application goes first, as its objects may still use audio and haptics while
    // they are destroyed.
    if (_app) {
        _app.reset();
        engine::Audio::Close();
        Haptics::Shutdown();
    }
    // Forgets this game's record, so a later game does not go on from it.
    Storage::Reset();
    _outside->PutBack();
    std::error_code ec;
    // Removed last, after the data path has been put back; the error_code form reports failure
    // without throwing, which a destructor must not do.
    std::filesystem::remove_all(_dataDir, ec);
}

// _booted is true only when _app exists, so the test also guards the pointer.
bool HeadlessGame::Step() { return _booted && _app->Step(); }

std::int64_t HeadlessGame::NextFrame() const { return _app ? _app->frame() + 1 : 1; }

void HeadlessGame::Queue(std::int64_t frame, const engine::PointerEvent& e) {
    if (_feeder) _feeder->queue[frame].push_back(e);
}

void HeadlessGame::Tap(engine::Vec2 at) {
    using K = engine::PointerEvent::Kind;
    // Read once so that both halves agree: after 100 frames, down goes on 101 and up on 102. A
    // second Tap before the next Step would use the same two frames, so step between taps.
    const std::int64_t f = NextFrame();
    Queue(f, {K::Down, 0, at});
    Queue(f + 1, {K::Up, 0, at});
}

// Events leave the queue as they are fed, so this turns false on the frame the last one is
// delivered.
bool HeadlessGame::HasQueuedInput() const { return _feeder && !_feeder->queue.empty(); }

bool HeadlessGame::LevelPlayable() {
    ISceneService* scene = Services::Scene();
    IInputService* input = Services::Input();
    IGameService* game = Services::Game();
    // Services may be missing while scenes change; each pointer is tested before its use, and a
    // missing one means not playable yet.
    return scene && scene->BuildIndex() >= EngineConstants::START_LEVEL_INDEX && input && input->Enabled() &&
           game && !game->IsGameOver() && !IntroductionPlaying();
}

bool HeadlessGame::IntroductionPlaying() {
    // The long-level camera shows the fork first and the sausage ignores touches meanwhile:
    // a level's solution starts once the introduction is over.
    IGameCameras* cameras = GameCamerasRegistry::Current();
    // With no cameras registered nothing is being introduced, so such a level is not held back.
    return cameras && cameras->IsCameraTransition();
}

}  // namespace LevelTools
