/*
 * Boots the game inside this process, headless and on a throwaway save, and lets a caller advance
 * it frame by frame while feeding it pointer events. The constructor does the whole setup and
 * steps until the level takes input; from then on Queue fills the platform's event list and Step
 * plays the entries that are due. The state queries read the current player, camera and challenge
 * objects afresh at each call, so an answer holds only until the next Step. Check ok() before
 * playing, because a failed boot still leaves a constructed object.
 */
#include "src/tools/solve/LevelSession.h"
#include "src/core/storage/LevelJump.h"

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlPlatform.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/ReplayContext.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "src/mechanics/challenge/ChallengeController.h"
#include "src/platform/device/SystemLanguage.h"
#include "src/platform/haptics/Haptics.h"
#include "src/player/camera/IGameCameras.h"
#include "src/player/sausage/PlayerController.h"

namespace solve {

namespace {

// The headless platform of `--headless`, with the session's queued events fed right after
// its own pump, where a replay's events are fed.
class QueuedPlatform final : public engine::Platform {
public:
    // Feeds the events stamped for the frame about to run: with frame() at 99, next is 100 and
    // events marked 100 go in now. Overdue events go in as well. Only the front of the queue is
    // looked at, so an event queued behind a later-stamped one waits for it.
    bool PumpEvents() override {
        _inner.PumpEvents();
        engine::Application* app = engine::Application::Current();
        std::int64_t next = app ? app->frame() + 1 : 0;
        while (!queue.empty() && queue.front().frame <= next) {
            engine::PointerEvent e = queue.front().event;
            // Fraction to pixels in floats, exactly as the replay player does it.
            e.position = {e.position.x * float(engine::Screen::width()),
                          e.position.y * float(engine::Screen::height())};
            engine::Input::Feed(e);
            queue.erase(queue.begin());
        }
        return true;
    }
    double FrameDelta() override { return _inner.FrameDelta(); }
    std::vector<engine::ReplayEvent> queue;

private:
    engine::HeadlessRenderPlatform _inner;
};

// The long-level introduction of a boss or challenge level ignores touches: a search
// starts its swipes once it is over.
bool IntroductionPlaying() {
    // Without a current camera set there is no introduction to wait for, so this reads as not
    // playing.
    IGameCameras* cameras = GameCamerasRegistry::Current();
    return cameras && cameras->IsCameraTransition();
}

// Each pointer is tested before it is used, because the services and the game instance may not
// exist yet in the first boot frames.
bool LevelReady() {
    ISceneService* scene = Services::Scene();
    return scene && scene->BuildIndex() >= EngineConstants::START_LEVEL_INDEX && Services::Input() &&
           Services::Input()->Enabled() && GameManagement::GameService::Instance &&
           !GameManagement::GameService::Instance->IsGameOver() && !IntroductionPlaying();
}

// Bounds the boot, so a level that never becomes ready ends with ok() false instead of looping
// forever.
constexpr int kBootFrameLimit = 3000;

}  // namespace

// What one session owns. The app owns the platform once it is handed over, so the raw pointer here
// is valid only while app lives.
struct LevelSession::Game {
    engine::AppOptions options;
    GameOptions game;
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Application> app;
    QueuedPlatform* platform = nullptr;
};

LevelSession::LevelSession(const SessionSetup& setup) : _game(std::make_unique<Game>()) {
    Game& g = *_game;
    // mkdtemp replaces the X characters in place, so this has to be a writable array. If it fails,
    // dataDir stays empty and the destructor has no folder to remove.
    char pattern[] = "/tmp/forkfall-solve-XXXXXX";
    if (char* made = ::mkdtemp(pattern)) g.dataDir = made;
    g.options.headless = true;
    g.options.untilOutcome = true;
    g.options.seed = setup.seed;
    g.options.width = setup.width;
    g.options.height = setup.height;
    g.options.dataDir = g.dataDir.string();
    g.options.assetsDir = setup.assetsDir.empty() ? std::string(FORKFALL_ASSETS_DIR) : setup.assetsDir;
    g.game.level = setup.level;
    g.game.ads = setup.ads;
    g.game.lang = setup.lang;

    // As RunGame prepares a run.
    RegisterAllComponents();
    // Options and language are process-wide and are set before the application is built and
    // booted.
    GameOptionsStore::Set(g.game);
    SystemLanguage::SetOverride(g.game.lang);
    Haptics::EnableController(false);
    g.app = std::make_unique<engine::Application>(g.options);
    auto platform = std::make_unique<QueuedPlatform>();
    // The pointer is kept before the move below empties the unique_ptr; Queue reaches the event
    // list through it.
    g.platform = platform.get();
    g.app->SetPlatform(std::move(platform));
    engine::Physics::Attach(g.app->world());
    engine::Audio::Open(engine::AudioOutput::Null);
    // The reset comes first: done after the jump, it would wipe the level just saved. Both precede
    // Boot, so the game starts from that save.
    Tavro::Storage::Storage::Reset();
    Tavro::Storage::SaveJumpToLevel(setup.level);
    g.app->AddStartupHook(&RuntimeInit::Init);
    g.app->SetSummary([] { return "level=" + std::to_string(Tavro::Storage::Storage::Data().Level); });
    if (!g.app->Boot()) return;
    // Readiness is tested before each step, so the loop halts on the first ready frame and plays
    // none beyond it. That frame is the one callers count their first wait from.
    for (int i = 0; i < kBootFrameLimit && !LevelReady(); ++i)
        if (!g.app->Step()) return;
    // Tested again because the loop also ends when the frame limit runs out; the early returns
    // above leave _ok false.
    _ok = LevelReady() && PlayerController::Instance;
}

LevelSession::~LevelSession() {
    // The application goes first, while audio, storage and the data folder it may use are still
    // there. The resets then clear the process-wide state for a following session.
    _game->app.reset();
    engine::Audio::Close();
    Tavro::Storage::Storage::Reset();
    GameOptionsStore::Set(GameOptions{});
    if (!_game->dataDir.empty()) {
        // With an error code, a folder that cannot be removed is ignored rather than throwing out
        // of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_game->dataDir, ec);
    }
}

std::int64_t LevelSession::frame() const { return _game->app->frame(); }

bool LevelSession::Step() { return _game->app->Step(); }

// Callers must queue in frame order, since the platform feeds from the front and does not sort.
void LevelSession::Queue(const engine::ReplayEvent& event) {
    // Through the replay text, so the session plays the very numbers a replay file holds.
    for (const engine::ReplayEvent& e : engine::Replay::Parse(engine::Replay::Format(event)))
        _game->platform->queue.push_back(e);
}

// Missing parts are skipped, so a position in this list can be lower than the part's own place in
// the body. SwipePlan::part is an index into this list.
std::vector<engine::Vec2> LevelSession::PartsOnScreen() const {
    std::vector<engine::Vec2> out;
    PlayerController* sausage = PlayerController::Instance;
    engine::Camera* camera = engine::Camera::main();
    if (!sausage || !camera) return out;
    // At least 1, so a screen without a size cannot cause a division by zero. At width 540, pixel
    // 270 becomes 0.5.
    float w = float(std::max(1, engine::Screen::width())), h = float(std::max(1, engine::Screen::height()));
    for (const auto& part : sausage->BodyParts()) {
        if (!part) continue;
        engine::Vec3 pixel = camera->WorldToScreenPoint(part->transform().position());
        out.push_back({pixel.x / w, pixel.y / h});
    }
    return out;
}

// Gives 0 when there is no player, which a caller testing for rest would read as resting;
// PlaySwipes ends such a run through SausageDead instead.
float LevelSession::MaxPartSpeed() const {
    float fastest = 0;
    if (PlayerController* sausage = PlayerController::Instance)
        for (const auto& part : sausage->BodyParts())
            if (part) fastest = std::max(fastest, glm::length(part->velocity()));
    return fastest;
}

bool LevelSession::SausageDead() const {
    PlayerController* sausage = PlayerController::Instance;
    // A missing player counts as dead, so loops that run until death also end when the player is
    // gone.
    return !sausage || sausage->IsDead();
}

bool LevelSession::SausageOnFork() const {
    PlayerController* sausage = PlayerController::Instance;
    return sausage && sausage->OnFork();
}

bool LevelSession::WinPending() const {
    const ChallengeController* challenge = ChallengeController::Existing();
    return SausageOnFork() || (challenge && challenge->Finished());
}

float LevelSession::DistanceToFork() const {
    PlayerController* sausage = PlayerController::Instance;
    engine::GameObject* fork = engine::GameObject::FindWithTag("Fork");
    // Larger than the 1e8 bound in the solver's Branches, so a state without a fork or a player is
    // not picked for another swipe.
    if (!sausage || !fork) return std::numeric_limits<float>::max();
    return glm::length(fork->transform().position() - sausage->Position());
}

const std::string& LevelSession::Outcome() const { return _game->app->FirstOutcome(); }

std::string LevelSession::ResultLine() const { return _game->app->ResultLine(); }

engine::ReplayHeader LevelSession::Header() const {
    return MakeReplayHeader(_game->options, _game->game, _game->game.level);
}

}  // namespace solve
