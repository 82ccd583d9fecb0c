// GameSettings: the gameplay configuration asset (resource "GameSettings"). Every field
// has the default of a newly created asset; the authored values are in
// assets/GameSettings.json. Templates and effects are named by their asset path (empty:
// none); sounds are AudioServiceData records (their clips are wired from the sound manifest
// when the audio service starts, see SoundRecords); fonts are font assets under
// assets/fonts/. Times in seconds, distances in world units.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"
#include "src/core/config/AudioServiceData.h"
#include "engine/data/SceneFile.h"
#include "src/core/config/Config.h"
#include "src/core/config/FontAsset.h"
#include "src/core/config/UnlockData.h"

/// Ranges from which the pop-it toy draws its haptic intensity and sharpness.
struct PopitHapticSettings {
    float _minIntensity = 0.35f;
    float _maxIntensity = 0.45f;
    float _minSharpness = 0.3f;
    float _maxSharpness = 0.4f;
    void fields(engine::Fields& f);
};

struct GameSettings : Config {
    std::string ConfettiEffect;             // shown when a shop item is bought
    std::string BossEffect2DPrefab;         // banner under the main camera when a boss level starts
    std::string BossEffect3DPrefab;         // the same with 3D locations
    std::string ChallengeEffect2DPrefab;    // banner when a challenge level starts
    std::string ChallengeEffect3DPrefab;    // the same with 3D locations
    std::string NearMissPrefab;             // marker of a near miss
    engine::Vec3 PerfectOffset{0, 3, 0};    // perfect-landing marker offset from the fork
    std::string PerfectPrefab;              // perfect-landing marker
    float MaxSwipeDistance = 0.3f;          // swipe length (screen widths) of full launch power
    float DeadZone = 0.1f;                  // smallest launching swipe, as a fraction of MaxSwipeDistance
    float MaxForcePower = 300;              // total force of a full-power swipe
    bool sausageBoomEnabled = false;        // a killed sausage bursts
    std::string sausageBoomPrefab;          // what replaces a bursting sausage
    std::string sausageBoomEffectPrefab;    // burst effect
    float MaxFrameRotationValue = 0.03f;    // per-step rotation at which MaxRotationWeights apply fully
    std::vector<float> NoRotationWeights;   // launch weight by distance from the touched part, not rotating
    std::vector<float> MaxRotationWeights;  // the same, rotating fast
    float MinMovingVelocity = 1;            // speed above which the sausage is moving
    float SausageStickTime = 1.5f;          // sticking animation and fork landing time
    float SausageStickDisance = 2;          // reach of the sticking animation
    float PerfectWinDisance = 1;            // landing closer than this to the fork centre is perfect
    engine::Vec3 ForkWinPosition{0, 0, 0};  // fork position for an episode victory
    float CameraWinSize = 0;                // victory camera size, ordinary level
    float CameraWinSizeStage = 0;           // victory camera size, stage
    engine::Vec3 CameraWinOffset{0, 0, 0};  // victory camera follow offset, ordinary level
    engine::Vec3 CameraWinOffsetStage{0, 0, 0};   // victory camera follow offset, stage
    float PartMagnitudeForParticle = 2;           // smallest impact speed that plays the touch effect
    std::string SausageTouch;                     // effect: body part hits something
    std::string SausageCut = "effects/SausageCut.json";  // effect: the sausage is cut (a kill)
    std::string SausageForkTouch;                 // effect: body part sticks to the fork
    std::string StarPickUp;                       // effect: star or power ball collected
    std::string KeyPickup;                        // effect: key collected
    std::string CoinIdleParticles;                // idle particles on a star
    std::string KeyIdleParticles;                 // idle particles on a key
    std::vector<engine::Template> Trails;         // trail templates (each with a TrailGUID)
    float PartMagnitudeForMiddleSound = 8;        // impact speed of the medium hit sound
    float PartMagnitudeForHighSound = 15;         // impact speed of the hard hit sound
    float TimeBetweenSounds = 1;                  // least time between two hit sounds
    float LowVolumeValue = 0.1f;                  // music volume under the win jingle
    float TimeForLowVolume = 0.2f;                // fade time down to LowVolumeValue
    float TimeForFullVolume = 1;                  // fade time back to full volume
    bool HandUIEnabledInEditor = true;            // tutorial hand shown in the editor
    float HandFadeDuration = 0.5f;                // tutorial hand fade-out time
    float HandFadeInertia = 0.1f;                 // tutorial hand fade-out inertia
    float HandFadeScaleTo = 0.5f;                 // tutorial hand scale at the end of its fade
    float DelayAfterGetMoney = 2;                 // wait after multiplied coins are paid
    int AddCoinsRewardAmount = 300;               // coins of the rewarded add-coins advert
    float NoThanksButtonAppearTime = 2;           // delay of the victory screen's no-thanks button
    float ReduceSize = 0.5f;                      // scale of the reduced sausage
    int LoopLevelsAfter = 50;                     // level number after which the level order cycles
    int ChangeColorSchemeAfter = 50;              // levels per location in the automatic cycle
    float LongLevelStartTransitionDelay = 3;      // delay of the long-level camera transition
    float LongLevelTransitionTime = 1.5f;         // duration of that transition
    ::PopitHapticSettings PopitHapticSettings;    // haptic ranges of the pop-it toy
    std::string CoinsPrizePrefab;                 // coin prize of the gift box
    AudioServiceData Audio_Gift;                  // a gift present box opens
    AudioServiceData Audio_Coins;                 // coin collected
    AudioServiceData Audio_Keys;                  // key collected or granted
    AudioServiceData Audio_Chest;                 // a chest present box opens
    AudioServiceData Audio_Fortuna;               // spin toy part collision
    AudioServiceData Audio_Sausage_OnAFork;       // sausage lands on the fork
    AudioServiceData Audio_Sausage_HardHit;       // hard body part impact
    AudioServiceData Audio_Sausage_MediumHit;     // medium body part impact
    AudioServiceData Audio_Sausage_SoftHit;       // soft body part impact
    AudioServiceData Audio_Pudding;               // trampoline bounce
    AudioServiceData Audio_Saw_sausage;           // a hazard cuts the sausage
    AudioServiceData Audio_Button;                // a level button is pressed
    AudioServiceData Audio_Level_Selection;       // a level starts
    AudioServiceData Audio_Win_3Stars;            // win panel jingle
    AudioServiceData Audio_Toaster;               // toaster launch
    AudioServiceData Audio_Object_Fall_Small;     // loose object impact, mass up to 0.15
    AudioServiceData Audio_Object_Fall_Med;       // loose object impact, mass 0.15 to 0.5
    AudioServiceData Audio_Object_Fall_Big;       // loose object impact, mass above 0.5
    AudioServiceData Audio_Bomb;                  // explosion
    AudioServiceData Audio_Sad;                   // face loses
    AudioServiceData Audio_Happy;                 // face wins
    AudioServiceData Audio_Background;            // background music
    AudioServiceData Audio_Background_Birds;      // alternative background music
    AudioServiceData Audio_Popit;                 // pop-it toy pops
    AudioServiceData Audio_Swipe;                 // sausage launched
    std::vector<UnlockMechanicData> UnlockMechanics;       // what the unlock box shows for a new mechanic
    std::vector<UnlockLocationData> UnlockLocations;       // what the unlock box shows for a new location
    engine::AssetRef<FontAsset> EuropeanFont;              // font of localised labels
    engine::AssetRef<FontAsset> AsianFont;                 // the same for Chinese, Japanese and Korean
    bool IsDebug = false;                                  // simulated adverts, debug panel

    /// Visits every sound record with its field name, in declaration order.
    template <class F>
    void sounds(F&& visit) {
        visit("Audio_Gift", Audio_Gift);
        visit("Audio_Coins", Audio_Coins);
        visit("Audio_Keys", Audio_Keys);
        visit("Audio_Chest", Audio_Chest);
        visit("Audio_Fortuna", Audio_Fortuna);
        visit("Audio_Sausage_OnAFork", Audio_Sausage_OnAFork);
        visit("Audio_Sausage_HardHit", Audio_Sausage_HardHit);
        visit("Audio_Sausage_MediumHit", Audio_Sausage_MediumHit);
        visit("Audio_Sausage_SoftHit", Audio_Sausage_SoftHit);
        visit("Audio_Pudding", Audio_Pudding);
        visit("Audio_Saw_sausage", Audio_Saw_sausage);
        visit("Audio_Button", Audio_Button);
        visit("Audio_Level_Selection", Audio_Level_Selection);
        visit("Audio_Win_3Stars", Audio_Win_3Stars);
        visit("Audio_Toaster", Audio_Toaster);
        visit("Audio_Object_Fall_Small", Audio_Object_Fall_Small);
        visit("Audio_Object_Fall_Med", Audio_Object_Fall_Med);
        visit("Audio_Object_Fall_Big", Audio_Object_Fall_Big);
        visit("Audio_Bomb", Audio_Bomb);
        visit("Audio_Sad", Audio_Sad);
        visit("Audio_Happy", Audio_Happy);
        visit("Audio_Background", Audio_Background);
        visit("Audio_Background_Birds", Audio_Background_Birds);
        visit("Audio_Popit", Audio_Popit);
        visit("Audio_Swipe", Audio_Swipe);
    }

    void fields(engine::Fields& f);
};
