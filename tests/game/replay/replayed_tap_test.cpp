// A replay drives the screens as a finger does: taps recorded on real buttons (the HUD's
// music toggle, the victory screen's "no thanks", the fortune wheel's spin) play back as
// those taps. The recording is
// made on a slow window's clock (24 frames a second of real time), as a player's would be;
// the playback runs headless. Both must see the same game on the same frame.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Replay.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "src/game/levels/LevelSolutions.h"
#include "src/ui/GameUI.h"
#include "src/ui/VictoryUI.h"
#include "src/ui/bonus/FortunaGameUI.h"

namespace {

using engine::PointerEvent;
using Tavro::Storage::Storage;

/// Frames of a fixed real-time length whose pointer events the test queues, fed as a window
/// feeds them.
class ClockedPlatform final : public engine::Platform {
public:
    explicit ClockedPlatform(double delta) : _delta(delta) {}
    bool PumpEvents() override {
        for (const PointerEvent& e : next) engine::Input::Feed(e);
        next.clear();
        return true;
    }
    double FrameDelta() override { return _delta; }
    std::vector<PointerEvent> next;  // the events of the coming frame

private:
    double _delta;
};

/// One run of the whole game from a fresh save, recording or playing a replay.
struct GameRun {
    GameRun(const std::filesystem::path& data, const std::string& record, const std::string& replay, double delta) {
        RegisterAllComponents();
        GameOptions game;
        game.ads = "never";
        GameOptionsStore::Set(game);
        std::filesystem::remove_all(data);
        engine::AppOptions options;
        options.headless = true;
        options.assetsDir = FORKFALL_ASSETS_DIR;
        options.dataDir = data.string();
        options.recordFile = record;
        options.replayFile = replay;
        app = std::make_unique<engine::Application>(options);
        auto p = std::make_unique<ClockedPlatform>(delta);
        platform = p.get();
        app->SetPlatform(std::move(p));
        engine::Screen::SetSize(540, 960);
        engine::Physics::Attach(app->world());
        app->AddStartupHook(&RuntimeInit::Init);
        Storage::Reset();
        Configs::Remote.Get() = Shipped();
        EXPECT_TRUE(app->Boot()) << app->BootError();
    }
    ~GameRun() {
        app.reset();
        Storage::Reset();
        GameOptionsStore::Set(GameOptions{});
        Configs::Remote.Get() = Shipped();
    }
    // The remote values live in the shared configuration asset for the whole process, and
    // other tests change them: each run starts from the shipped file, read afresh.
    static Tavro::Remote::RemoteConfig Shipped() {
        Tavro::Remote::RemoteConfig fresh;
        engine::FieldContext ctx;
        ctx.file = Configs::Remote.Path() + ".json";
        engine::ReadFields(engine::Assets::ReadJson(ctx.file), fresh, ctx);
        return fresh;
    }
    /// Steps until `done` holds (at most `frames` frames); whether it did.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) app->Step();
        return done();
    }
    /// A press and a release on the centre of a UI object, one frame each.
    void Tap(engine::GameObject& g) {
        engine::ui::Rect r = g.GetComponent<engine::ui::RectTransform>()->WorldRect();
        engine::Vec2 at(r.x + r.width / 2, r.y + r.height / 2);
        platform->next = {{PointerEvent::Kind::Down, 0, at}};
        app->Step();
        platform->next = {{PointerEvent::Kind::Up, 0, at}};
        app->Step();
    }
    std::unique_ptr<engine::Application> app;
    ClockedPlatform* platform = nullptr;
};

bool LevelReady(int buildIndex) {
    ISceneService* s = Services::Scene();
    return s && s->BuildIndex() == buildIndex && Services::Input() && Services::Input()->Enabled() &&
           GameManagement::GameService::Instance && !GameManagement::GameService::Instance->IsGameOver();
}

engine::GameObject* FindButton(engine::Transform& t, const std::string& name) {
    if (t.gameObject().name == name && t.gameObject().GetComponent<engine::ui::Button>()) return &t.gameObject();
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (engine::GameObject* g = FindButton(*t.GetChild(i), name)) return g;
    return nullptr;
}

TEST(ReplayedTaps, TapsRecordedOnASlowWindowPressTheSameButtonsWhenPlayedBack) {
    const auto dir = std::filesystem::temp_directory_path() / ("replayed_taps_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string recording = (dir / "recorded.jsonl").string();
    const int firstLevel = EngineConstants::START_LEVEL_INDEX;
    std::string error;
    std::vector<engine::ReplayEvent> solution =
        engine::Replay::Read(LevelSolutions::PathFor(LevelSolutions::DefaultFolder(), 1), &error);
    ASSERT_EQ(error, "");
    ASSERT_FALSE(solution.empty());

    {  // The player's run, in a window that draws 24 frames a second.
        GameRun run(dir / "record-data", recording, "", 1.0 / 24);
        ASSERT_TRUE(run.StepUntil([&] { return LevelReady(firstLevel); }, 2400)) << "the first level loads";
        run.StepUntil([] { return false; }, 40);  // the cover fades out
        Configs::Remote.Get().SpecialLevelsData.FortuneLevels = {1};
        GameUI* hud = Services::Screen<GameUI>();
        ASSERT_NE(hud, nullptr);
        engine::GameObject* music = FindButton(hud->transform(), "Music");
        ASSERT_NE(music, nullptr);
        run.Tap(*music);
        ASSERT_FALSE(Storage::Data().MusicOn) << "the tap switched the music off in the recording";
        // The level's solution, swiped on its frames.
        ASSERT_LT(run.app->frame(), solution.front().frame);
        for (const engine::ReplayEvent& e : solution) {
            while (run.app->frame() + 1 < e.frame) run.app->Step();
            PointerEvent p = e.event;
            p.position = {p.position.x * 540, p.position.y * 960};
            run.platform->next.push_back(p);
        }
        VictoryUI* victory = Services::Screen<VictoryUI>();
        ASSERT_NE(victory, nullptr);
        ASSERT_TRUE(run.StepUntil(
            [&] { return victory->ActiveSelf() && victory->NoThanksButton->IsInteractable(); }, 60 * 20))
            << "the recording reaches the victory screen and its no-thanks button fades in";
        run.StepUntil([] { return false; }, 30);  // the player takes a moment
        run.Tap(victory->NoThanksButton->gameObject());
        ASSERT_GT(Storage::Data().Coins, 0) << "no thanks banked the level's coins in the recording";
        // This level is a fortune level (in both runs): the wheel follows, and its free spin.
        FortunaGameUI* wheel = Services::Screen<FortunaGameUI>();
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(run.StepUntil([&] { return wheel->ActiveSelf() && wheel->SpinButton->IsInteractable(); }, 60 * 10))
            << "no thanks opened the wheel in the recording";
        run.StepUntil([] { return false; }, 30);
        run.Tap(wheel->SpinButton->gameObject());
        ASSERT_TRUE(run.StepUntil([] { return !Storage::Data().FirstFortunaSpin; }, 60 * 15))
            << "the spin button spun the wheel in the recording";
    }

    {  // The playback, headless.
        GameRun replay(dir / "replay-data", "", recording, 1.0 / 60);
        ASSERT_TRUE(replay.StepUntil([&] { return LevelReady(firstLevel); }, 2400));
        Configs::Remote.Get().SpecialLevelsData.FortuneLevels = {1};
        EXPECT_TRUE(replay.StepUntil([] { return !Storage::Data().FirstFortunaSpin; }, 60 * 60))
            << "the replayed taps on no thanks and on the wheel's spin button spun the wheel";
        EXPECT_FALSE(Storage::Data().MusicOn) << "the replayed tap on the HUD's music button switched it off";
        EXPECT_GT(Storage::Data().Coins, 0) << "the replayed no-thanks tap banked the coins";
        EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::FORTUNA_GAME_INDEX);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
