/*
 * Carries a scene from its start to its outcome and on to the next load. Init clears what the last
 * level left behind, reads the saved level number and gathers the sausages; Victory or Defeat then
 * ends the level through GameOver, whose flag lets only the first outcome count. Scene moves run
 * as routines on the scene service, and other services are looked up when needed and may be
 * absent. Progress and settings live in Storage, which is saved after a change. Awake must run
 * before Init, because Init uses the after-victory chain created there.
 */
#include "src/game/GameService.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/data/SceneFile.h"
#include "src/content/ShopUtils.h"
#include "src/core/Debug.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/Waits.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameAudio.h"
#include "src/game/levels/CyclicPermutation.h"
#include "src/game/levels/LevelsData.h"
#include "src/player/sausage/PlayerController.h"
#include "src/ui/debug/DebugUI.h"

namespace GameManagement {

using Tavro::Storage::Storage;

// The chain is created here because Init, Victory and the victory buttons use _afterVictory
// without testing it.
void GameService::Awake() {
    Instance = this;
    Services::Register<IGameService>(this);
    _episodeInfo = EpisodeInfo{};
    CreateAfterVictoryChain();
}

void GameService::Start() {
    StartRoutine(FirstRun());
}

// Waits a frame before wiring, since WireScreens passes over a screen it cannot find and is not
// tried again. Init is called from here only when there is no boot service.
engine::Routine GameService::FirstRun() {
    co_await engine::NextFrame();
    ServicesEvents::OnStartGame.Subscribe(this, &GameService::OnStartGameInterstitial);
    WireScreens();
    if (Configs::Game.Get().IsDebug) StartRoutine(DebugGesture());
    if (!Services::Boot()) Init();
}

void GameService::OnStartGameInterstitial() {
    if (IAdsService* ads = Services::Ads()) ads->ShowLevelStartIntersitial(nullptr);
}

// ---- Level life ------------------------------------------------------------------------

void GameService::Init() {
    _gameOver = false;
    _coins = 0;
    _levelBanked = false;
    // Makes callbacks of the previous level recognisable: one that captured run 4 now compares it
    // with 5 and gives up.
    ++_levelRun;
    _claimPending = false;
    _afterVictory->Cancel();  // nothing from the last level's victory may run in this one
    _unlockedContentDataId.clear();
    _unlockScreenClosed = nullptr;
    _unlockAdvertPending = false;
    _playerControllers.clear();

    // Read before the episode info is set up, which needs it. _level then stays fixed for the
    // whole level, even when the stored number changes.
    _level = Storage::Data().Level;
    if (ILevelsService* levels = Services::Levels()) {
        levels->LoadData();
        if (const LevelsData* data = levels->Data()) _episodeInfo.Init(*data, _level);
    }
    GameAudio::PlayBackgroundMusicIfIdle();
    ApplySoundSettings();
    if (auto* permutation = engine::FindObjectOfType<CyclicPermutation>()) permutation->Init();

    ServicesEvents::Init();

    // GameOver switched input off at the end of the last level, so a new start has to switch it on
    // again.
    if (IInputService* input = Services::Input()) input->SetEnabled(true);
    ShowCoinCounter();
    Storage::Save();

    if (IsMenu()) ShowTitle();
    if (IsEndScreen()) ShowEndScreen();
    // The menu and the end screen get neither the HUD nor the start event, but the steps after
    // this block run for them as well.
    if (!IsMenu() && !IsEndScreen()) {
        GameAudio::PlayLevelSelection();
        ShowHud(true);
        GreenScreenCheck();
        ServicesEvents::StartGame();
    }

    CollectPlayers();
    // Bots stay in _allPlayers only; the skin change and the Init calls below concern the player's
    // own sausages.
    for (auto& p : _allPlayers)
        if (p && !p->IsBot()) _playerControllers.push_back(p.Get());
    // Comes before the Init calls, so that a replacement is initialised and the sausage it
    // replaces is not.
    DressInWornSkin();
    // Loops over a copy, so an Init that changes _playerControllers cannot invalidate the
    // iteration.
    for (PlayerController* p : std::vector<PlayerController*>(_playerControllers)) p->Init();
    StartRoutine(RefreshPlayersLater());
}

// Wears the item stored under the first skin type of the shop config. With no skin types, no
// stored item or an empty prefab, the level's own sausages stay as they are.
void GameService::DressInWornSkin() {
    const auto& skinTypes = Configs::Shop.Get().PlayerSkinTypes;
    if (skinTypes.empty()) return;
    const auto& inventory = Storage::Data().Inventory;
    if (!inventory.ContainsKey(skinTypes.front().Id)) return;
    const engine::Template skin = ShopUtils::GetContentPrefab(inventory[skinTypes.front().Id]);
    if (skin.empty()) return;
    // A reference to the list entry, so the assignment at the end of the loop replaces the sausage
    // in place and keeps the list's order and length.
    for (PlayerController*& old : _playerControllers) {
        if (old->DontRespawn) continue;
        engine::Transform& at = old->transform();
        // Level sausages are authored at a scale; the skin takes the place and size it replaces.
        engine::GameObject* dressed =
            engine::Instantiate(skin, at.localPosition(), at.localRotation(), at.localScale(), at.parent());
        PlayerController* sausage = dressed ? dressed->GetComponent<PlayerController>() : nullptr;
        if (!sausage) {
            Debug::LogError("GameService: the skin " + skin.path + " holds no sausage; the level's one stays");
            if (dressed) engine::Object::Destroy(dressed);
            continue;
        }
        // Copied from the level's sausage before Init runs on the new one, so the authored size
        // type survives the change of skin.
        sausage->CurrentSizeType = old->CurrentSizeType;
        // Off at once, so the two never share a physics step before the old one is freed.
        old->gameObject().SetActive(false);
        engine::Object::Destroy(&old->gameObject());
        old = sausage;
    }
}

// The list made in Init predates the change of skin and lacks the new sausages. Collecting again
// after five frames brings them in, for SausageOnFork among others.
engine::Routine GameService::RefreshPlayersLater() {
    co_await WaitForFrames(5);
    CollectPlayers();
}

void GameService::CollectPlayers() {
    _allPlayers.clear();
    for (PlayerController* p : engine::FindObjectsOfType<PlayerController>()) _allPlayers.emplace_back(p);
}

void GameService::DeInit() {
    _playerControllers.clear();
    ServicesEvents::DeInit();
}

// Sets the flag that Victory, Defeat and the skip callback test. Input stays off until Init or
// LoadLevel turns it on again.
void GameService::GameOver() {
    _gameOver = true;
    ShowHud(false);
    if (IInputService* input = Services::Input()) input->SetEnabled(false);
}

// The order matters: the level's coins move to EpisodeCoins before the victory screen reads them,
// and GameOver comes first so that a second outcome is turned away.
void GameService::Victory() {
    if (_gameOver) return;
    GameOver();
    if (auto* app = engine::Application::Current()) app->ReportOutcome("victory");
    if (IFeedbackService* feedback = Services::Feedback()) GameAudio::MediumHaptic(*feedback);
    MoveLevelTakingsToEpisode();
    ServicesEvents::Victory(IsStage());
    ChangeLocation();
    // Without a victory screen the level's coins are banked and the next level follows.
    if (!ShowVictoryScreen()) {
        SaveLevelData();
        _afterVictory->ContinueAfter(Configs::Game.Get().DelayAfterGetMoney, true);
    }
}

// Restarts without a screen in between. Coins of the failed run were never moved to storage and
// vanish when Init zeroes _coins, whereas collected keys were stored at pickup.
void GameService::Defeat() {
    if (_gameOver) return;
    GameOver();
    if (auto* app = engine::Application::Current()) app->ReportOutcome("defeat");
    ServicesEvents::Defeat();
    Restart();
}

// ---- Moving between scenes -------------------------------------------------------------

void GameService::Restart() {
    if (ISceneService* scenes = Services::Scene()) StartRoutine(LoadLevel(scenes->BuildIndex(), true));
}

engine::Routine GameService::LoadLevel(int buildIndex, bool isRestart) {
    ISceneService* scenes = Services::Scene();
    if (!scenes) co_return;
    co_await scenes->LoadScene(buildIndex, true, isRestart);
    if (IInputService* input = Services::Input()) input->SetEnabled(true);
}

// Turns the saved level number into a level index. The two counters are required by GetLevelIndex
// and not used here; without a levels service index 0 is loaded.
void GameService::OnNextButton() {
    int cycles = 0, notUsing = 0;
    ILevelsService* levels = Services::Levels();
    int n = levels ? levels->GetLevelIndex(Storage::Data().Level, cycles, notUsing) : 0;
    OnNextButton(n, true);
}

// The index counts levels from 0, while the scene service wants a build index: index 3 loads the
// scene at START_LEVEL_INDEX + 3.
void GameService::OnNextButton(int index, bool init) {
    if (ISceneService* scenes = Services::Scene())
        StartRoutine(scenes->LoadScene(index + EngineConstants::START_LEVEL_INDEX, init, false));
}

void GameService::LoadLevelByIndex(int index) {
    OnNextButton(index, true);
}

void GameService::LaunchMainMenu() {
    if (ISceneService* scenes = Services::Scene())
        StartRoutine(scenes->LoadScene(EngineConstants::MAIN_MENU_INDEX, true, false));
}

void GameService::OnVictoryRestartButton() {
    // The run's coins are banked as "no thanks" banks them, so replaying a level cannot
    // pile up one claim over several wins; and what the victory scheduled is dropped.
    SaveLevelData();
    DisableMultiplyButton();
    _afterVictory->Cancel();
    Storage::Data().Level -= 1;  // the victory had advanced it
    // Has to precede Restart, because Init reads the level number from Storage again; without the
    // step back the reloaded scene would run under the next level's number.
    Storage::Save();
    Restart();
}

void GameService::OnSkipButton() {
    IAdsService* ads = Services::Ads();
    if (!ads) return;
    engine::Ref<GameService> self(this);
    const int run = _levelRun;
    ads->ShowRewardedSkipLevel([self, run](bool rewarded) {
        // A level that ended (or restarted) while the advert played keeps its own outcome:
        // the skip must not bank and move on as if it had been won.
        if (!rewarded || !self || self->_gameOver || self->_levelRun != run) return;
        // Victory moves the level's coins to EpisodeCoins, and the next call banks them
        // unmultiplied and continues, so a skipped level does not wait on the victory screen.
        self->Victory();
        self->OnNoThanksButton();
    });
}

bool GameService::IsMenu() const {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->buildIndex == EngineConstants::MAIN_MENU_INDEX;
}

bool GameService::IsEndScreen() const {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->buildIndex == EngineConstants::END_SCREEN_INDEX;
}

// ---- Settings --------------------------------------------------------------------------

void GameService::ApplySoundSettings() {
    const StorageData& d = Storage::Data();
    if (IAudioService* audio = Services::Audio()) {
        // Storage keeps "on" flags while the audio service takes "mute" flags, hence the negation.
        audio->SetMuteMusic(!d.MusicOn);
        audio->SetMuteFX(!d.SoundOn);
    }
}

void GameService::ToggleSound() {
    Storage::Data().SoundOn = !Storage::Data().SoundOn;
    ApplySoundSettings();
    Storage::Save();
}

void GameService::ToggleMusic() {
    Storage::Data().MusicOn = !Storage::Data().MusicOn;
    ApplySoundSettings();
    Storage::Save();
}

void GameService::ToggleHaptic() {
    Storage::Data().HapticOn = !Storage::Data().HapticOn;
    Storage::Save();
}

void GameService::SetMusicVolume(float targetValue, float time) {
    // A running fade is stopped first, otherwise two routines would set the volume in turn.
    StopRoutine(MusicVolumeCor);
    MusicVolumeCor.Reset();
    IAudioService* audio = Services::Audio();
    if (!audio) return;
    // Set directly, because the loop in FadeMusic would not run for a time of 0 and the volume
    // would never change.
    if (time <= 0) {
        audio->SetMusicVolume(targetValue);
        return;
    }
    MusicVolumeCor = StartRoutine(FadeMusic(targetValue, time));
}

engine::Routine GameService::FadeMusic(float targetValue, float time) {
    IAudioService* audio = Services::Audio();
    if (!audio) co_return;
    float start = audio->MusicVolume();
    float t = 0;
    while (t < time) {
        // Real time: the fade goes on while the game is paused or slowed down.
        t = std::min(t + engine::Time::unscaledDeltaTime(), time);
        if (IAudioService* a = Services::Audio())
            a->SetMusicVolume(start + (targetValue - start) * (t / time));
        co_await engine::NextFrame();
    }
}

LocationType GameService::Location() const {
    return static_cast<LocationType>(Storage::Data().Location);
}

void GameService::SetLocation(LocationType location) {
    Storage::Data().Location = static_cast<int>(location);
    Storage::Save();
}

// Splits a cycle of 4 * changeColorSchemeAfter levels into quarters. With 5, level 4 gives 5 / 20
// = 0.25 and Kitchen, level 5 gives 0.3 and Bedroom, level 10 gives 0.55 and Garage, level 18
// gives 0.95 and Kidsroom. Level 19 reaches 1.0, whose fraction is 0, so the cycle is back at
// Kitchen.
LocationType GameService::NextLocationAfter(int level, int changeColorSchemeAfter) {
    float x = float(level + 1) / float(4 * changeColorSchemeAfter);
    x = x - std::floor(x);  // NaN when changeColorSchemeAfter is 0: no branch matches
    if (x <= 0.25f) return LocationType::Kitchen;
    if (x <= 0.5f) return LocationType::Bedroom;
    if (x <= 0.75f) return LocationType::Garage;
    if (x <= 1.0f) return LocationType::Kidsroom;
    return LocationType::None;
}

// The automatic cycle applies only when the levels service lists no location events; otherwise the
// stored location is left alone here.
void GameService::ChangeLocation() {
    if (ILevelsService* levels = Services::Levels())
        if (!levels->GetEventsByType(LevelEventType::Location).empty()) return;
    LocationType next = NextLocationAfter(_level, Configs::Game.Get().ChangeColorSchemeAfter);
    if (next != LocationType::None) SetLocation(next);
}

void GameService::GreenScreenCheck() {
    if (!Storage::Data().GreenScreenOn) return;
    for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag("Environment"))
        g->SetActive(false);
    if (engine::Camera* cam = engine::Camera::main()) {
        cam->SetClearFlags(engine::CameraClear::SolidColor);
        cam->SetBackgroundColor(engine::Color(0, 1, 0, 1));
    }
}

// Turns off collisions between this sausage and the others by going through each pair of their
// colliders: two bodies of 8 colliders take 64 calls. Entries whose sausage has been destroyed are
// skipped, and nothing here turns the collisions back on.
void GameService::SausageOnFork(PlayerController* sausage) {
    if (!sausage) return;
    for (auto& other : _allPlayers) {
        if (!other || other.Get() == sausage) continue;
        for (auto& a : other->BodyColliders())
            for (auto& b : sausage->BodyColliders())
                if (a && b) engine::Physics::IgnoreCollision(*a, *b, true);
    }
}

engine::Routine GameService::DebugGesture() {
    for (;;) {
        co_await engine::NextFrame();
        if (engine::Input::touchCount() > 4 || engine::Input::GetKey("D")) {
            if (DebugUI* panel = Services::Screen<DebugUI>()) panel->Toggle();
            Debug::Log("Debug panel toggled");
            // Waits until the fingers or the key are released, so one long hold toggles the panel
            // once and not on each frame.
            co_await engine::While(
                [] { return engine::Input::touchCount() > 4 || engine::Input::GetKey("D"); });
            co_await engine::NextFrame();
        }
    }
}

}  // namespace GameManagement
