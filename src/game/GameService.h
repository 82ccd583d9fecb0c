// GameService: runs the life of one loaded scene. Initialises a level once the scene
// service has loaded it, prepares the player's sausages, ends the level
// with a victory or a defeat and moves on to the next scene. It also owns the music,
// sound and haptic toggles, the automatic change of location and the green-screen mode.
// The payout of coins and keys lives in GameRewards.cpp, the steps that follow a victory in
// GameAfterVictory.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/core/services/IGameService.h"
#include "src/core/config/UnlockData.h"
#include "src/game/flow/AfterVictoryChain.h"
#include "src/game/levels/EpisodeInfo.h"

struct LevelEvent;

namespace GameManagement {

class GameService final : public engine::Component, public IGameService {
public:
    static constexpr const char* TypeName = "GameService";
    static inline engine::Ref<GameService> Instance;

    // ---- IGameService -----------------------------------------------------------------
    int Level() const override { return _level; }
    LocationType Location() const override;
    void SetLocation(LocationType location) override;
    bool StartFromLevelMenu() const override { return _startFromLevelMenu; }
    void SetStartFromLevelMenu(bool value) override { _startFromLevelMenu = value; }
    bool IsGameOver() const override { return _gameOver; }
    const EpisodeInfo& GetEpisodeInfo() const override { return _episodeInfo; }
    const std::vector<PlayerController*>& PlayerControllers() const override { return _playerControllers; }
    void Init() override;
    void DeInit() override;
    void Victory() override;
    void Defeat() override;
    void Restart() override;
    void ToggleSound() override;
    void ToggleMusic() override;
    void ToggleHaptic() override;
    void SetMusicVolume(float targetValue, float time) override;
    void LaunchMainMenu() override;
    void LoadLevelByIndex(int index) override;
    void AddCoins(int count, engine::Vec3 worldPosition) override;
    void AddKeys(int count) override;
    bool IsStage() const override { return _episodeInfo.EpisodeLength >= 0; }
    void SausageOnFork(PlayerController* sausage) override;

    // ---- Scene moves and end-of-level flow --------------------------------------------
    void GameOver();
    /// Loads the level that the saved level number selects.
    void OnNextButton();
    void OnNextButton(int index, bool init);
    void OnVictoryRestartButton();
    void OnSkipButton();
    /// Banks the level's coins and keys and goes on after the victory.
    void OnNoThanksButton();
    /// Banks the level's coins and goes on once the shop opened from the victory closes.
    void OnVictoryShopButton();
    /// The shop's get-coins button: a rewarded advert that pays AddCoinsRewardAmount.
    void OnAddMoneyButton() override;
    /// The unlock screen's advert button: a rewarded advert; watched, the offered item is
    /// unlocked and worn and the screen closes; skipped, the card stays.
    void OnUnlockGetItAdsButton();
    /// The unlock screen's free button: the offered item is unlocked and worn, the screen closes.
    void OnUnlockGetItButton();
    /// Closes the unlock screen and lets the after-victory chain go on.
    void OnCloseUnlockScreen();
    /// The item the unlock screen offers now (empty: none).
    const std::string& UnlockedContentDataId() const { return _unlockedContentDataId; }
    /// Walks the after-victory chain: the bonus screens that apply, then the next level.
    void OnVictoryContinue();
    /// What follows a victory and what it waits for (GameAfterVictory.cpp lists the steps).
    const AfterVictoryChain& AfterVictory() const { return *_afterVictory; }
    /// Banks what the level earned (once: a later call banks only what arrived since).
    void SaveLevelData();
    /// The extra coins that `multiplier` adds to the stored EpisodeCoins.
    static int RewardCoins(int multiplier);
    /// The model the unlock box shows for a new mechanic.
    static const std::string& CheckForDeathAndReturn(const UnlockMechanicData& entry);
    /// The location that follows winning `level` in the automatic cycle (None: unchanged).
    static LocationType NextLocationAfter(int level, int changeColorSchemeAfter);

    bool IsMenu() const;
    bool IsEndScreen() const;
    int CollectedCoins() const { return _coins; }

private:
    void Awake() override;
    void Start() override;
    engine::Routine FirstRun();
    engine::Routine LoadLevel(int buildIndex, bool isRestart);
    engine::Routine RefreshPlayersLater();
    engine::Routine FadeMusic(float targetValue, float time);
    engine::Routine DebugGesture();
    // Screens (GameScreens.cpp).
    void WireScreens();
    void ShowCoinCounter();
    void ShowHud(bool shown);
    void ShowTitle();
    void ShowEndScreen();
    /// Shows the victory screen; false when the UI scene has none.
    bool ShowVictoryScreen();
    engine::Routine SpawnCoinsLater(int count, engine::Vec3 worldPosition);
    /// The victory claim: stops the multiplier arrow and offers the advert that multiplies.
    engine::Routine OnMultiplieMoney();
    // Payouts and the content offer (GameRewards.cpp, GameOffer.cpp).
    /// At the victory: the level's coins into EpisodeCoins, its keys into Keys, saved.
    void MoveLevelTakingsToEpisode();
    /// The watched multiplier advert: banks EpisodeCoins times the chosen multiplier.
    void PayMultipliedCoins();
    /// Lists up to three locked items in the shop's offer mode, whose close calls `closed`;
    /// false when none is left.
    bool ShowContentOffer(const AfterVictoryChain::HandBack& closed);
    // The after-victory chain (GameAfterVictory.cpp).
    void CreateAfterVictoryChain();
    std::vector<AfterVictoryStep> AfterVictorySteps();
    const LevelEvent* NextLevelEvent() const;
    /// The next level brings a location or mechanic that has an unlock-box entry.
    bool NextLevelUnlock() const;
    void ShowUnlockBox(AfterVictoryChain::HandBack collected);
    /// A gift level's unlock card (GameUnlockScreen.cpp): false when there is nothing to offer.
    bool ShowUnlockScreen(AfterVictoryChain::HandBack closed);
    /// Unlocks and wears the offered item (once) and closes the card.
    void TakeUnlockedContent();
    /// The chain's end: the next level, in the location its event names.
    void GoToNextLevel();
    /// The chain waits on the victory screen (the rating prompt): a plain continue shows.
    void ShowVictoryContinueButton();
    void DisableMultiplyButton();
    void FlyCoinsFromShopButton(int amount);
    void OnStartGameInterstitial();
    void ChangeLocation();
    void GreenScreenCheck();
    void CollectPlayers();
    /// Replaces the level's sausages with the skin the player wears, if any.
    void DressInWornSkin();
    void ApplySoundSettings();

    int _level = 0;
    EpisodeInfo _episodeInfo;
    std::vector<PlayerController*> _playerControllers;
    bool _startFromLevelMenu = false;
    bool _gameOver = false;
    int _coins = 0;
    bool _levelBanked = false;  // the level's coins were banked (and reported) once
    bool _claimPending = false;  // a multiplier advert was asked for and has not closed
    int _levelRun = 0;          // counts level starts, so late advert callbacks know their level
    int _currentMultiplier = 1;
    std::string _unlockedContentDataId;
    AfterVictoryChain::HandBack _unlockScreenClosed;  // the chain's turn while the unlock card shows
    bool _unlockAdvertPending = false;
    std::vector<engine::Ref<PlayerController>> _allPlayers;
    engine::RoutineHandle MusicVolumeCor;
    std::unique_ptr<AfterVictoryChain> _afterVictory;
};

}  // namespace GameManagement
