/*
 * Ties the settings members to the string keys under which their values are stored. Simple values
 * are bound directly, while nested records such as the haptic ranges and the sounds bring their
 * own fields methods. The keys are matched as text, so renaming one here also means renaming it in
 * the authored JSON.
 */
#include "src/core/config/GameSettings.h"

#include "engine/data/FieldCodecs.h"

// Each range is two separate keys, and nothing here checks that a minimum lies below its maximum.
void PopitHapticSettings::fields(engine::Fields& f) {
    f("_minIntensity", _minIntensity);
    f("_maxIntensity", _maxIntensity);
    f("_minSharpness", _minSharpness);
    f("_maxSharpness", _maxSharpness);
}

// A new setting needs a line here as well as its member, or its authored value never reaches the
// object. Sound records are the exception, because they come in through sounds().
void GameSettings::fields(engine::Fields& f) {
    f("ConfettiEffect", ConfettiEffect);
    f("BossEffect2DPrefab", BossEffect2DPrefab);
    f("BossEffect3DPrefab", BossEffect3DPrefab);
    f("ChallengeEffect2DPrefab", ChallengeEffect2DPrefab);
    f("ChallengeEffect3DPrefab", ChallengeEffect3DPrefab);
    f("NearMissPrefab", NearMissPrefab);
    f("PerfectOffset", PerfectOffset);
    f("PerfectPrefab", PerfectPrefab);
    f("MaxSwipeDistance", MaxSwipeDistance);
    // A fraction of MaxSwipeDistance, not a screen distance: with the defaults, 0.1 of 0.3 makes
    // the smallest launching swipe 0.03 screen widths.
    f("DeadZone", DeadZone);
    f("MaxForcePower", MaxForcePower);
    f("sausageBoomEnabled", sausageBoomEnabled);
    f("sausageBoomPrefab", sausageBoomPrefab);
    f("sausageBoomEffectPrefab", sausageBoomEffectPrefab);
    f("MaxFrameRotationValue", MaxFrameRotationValue);
    f("NoRotationWeights", NoRotationWeights);
    f("MaxRotationWeights", MaxRotationWeights);
    f("MinMovingVelocity", MinMovingVelocity);
    f("SausageStickTime", SausageStickTime);
    // The key carries the member's exact spelling, as does PerfectWinDisance below; the two must
    // stay in step with the asset.
    f("SausageStickDisance", SausageStickDisance);
    f("PerfectWinDisance", PerfectWinDisance);
    f("ForkWinPosition", ForkWinPosition);
    f("CameraWinSize", CameraWinSize);
    f("CameraWinSizeStage", CameraWinSizeStage);
    f("CameraWinOffset", CameraWinOffset);
    f("CameraWinOffsetStage", CameraWinOffsetStage);
    f("PartMagnitudeForParticle", PartMagnitudeForParticle);
    f("SausageTouch", SausageTouch);
    f("SausageCut", SausageCut);
    f("SausageForkTouch", SausageForkTouch);
    f("StarPickUp", StarPickUp);
    f("KeyPickup", KeyPickup);
    f("CoinIdleParticles", CoinIdleParticles);
    f("KeyIdleParticles", KeyIdleParticles);
    f("Trails", Trails);
    f("PartMagnitudeForMiddleSound", PartMagnitudeForMiddleSound);
    f("PartMagnitudeForHighSound", PartMagnitudeForHighSound);
    f("TimeBetweenSounds", TimeBetweenSounds);
    f("LowVolumeValue", LowVolumeValue);
    f("TimeForLowVolume", TimeForLowVolume);
    f("TimeForFullVolume", TimeForFullVolume);
    f("HandUIEnabledInEditor", HandUIEnabledInEditor);
    f("HandFadeDuration", HandFadeDuration);
    f("HandFadeInertia", HandFadeInertia);
    f("HandFadeScaleTo", HandFadeScaleTo);
    f("DelayAfterGetMoney", DelayAfterGetMoney);
    f("AddCoinsRewardAmount", AddCoinsRewardAmount);
    f("NoThanksButtonAppearTime", NoThanksButtonAppearTime);
    f("ReduceSize", ReduceSize);
    f("LoopLevelsAfter", LoopLevelsAfter);
    f("ChangeColorSchemeAfter", ChangeColorSchemeAfter);
    f("LongLevelStartTransitionDelay", LongLevelStartTransitionDelay);
    f("LongLevelTransitionTime", LongLevelTransitionTime);
    f("PopitHapticSettings", PopitHapticSettings);
    f("CoinsPrizePrefab", CoinsPrizePrefab);
    // Binds the 25 sound records under the names that sounds() passes, so one added there is
    // stored without a change here. The visitor takes each record by reference, which lets reading
    // fill the member itself and not a copy.
    sounds([&f](const char* name, AudioServiceData& record) { f(name, record); });
    f("UnlockMechanics", UnlockMechanics);
    f("UnlockLocations", UnlockLocations);
    f("EuropeanFont", EuropeanFont);
    f("AsianFont", AsianFont);
    f("IsDebug", IsDebug);
}
