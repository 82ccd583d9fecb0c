// Haptic feedback: the presets and the pop-it transient reach the haptics backend, the
// three rate limits on game time, and the player's vibration switch.
#include <gtest/gtest.h>

#include "../TestSupport.h"
#include "engine/core/Engine.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/feedback/FeedbackService.h"
#include "src/platform/haptics/Haptics.h"

namespace {

using T = FeedbackHapticTypes;

// Each test gets a fresh world, service and haptics record, with the clock at 10 seconds.
class FeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Default settings take the place of the configured ones, so the delays and ranges checked
        // here come from the defaults in code.
        Configs::Game.Set(std::make_shared<GameSettings>());
        service = world.CreateObject("Feedback")->AddComponent<GameManagement::FeedbackService>();
        Haptics::ResetRecord();
        At(10);
    }
    /// Sets the game clock.
    void At(double seconds) { engine::Time::State().time = seconds; }

    testing_support::TempDataDir data;
    engine::World world;
    GameManagement::FeedbackService* service = nullptr;
};

TEST_F(FeedbackTest, EachTypePlaysItsPresetAndPopItATransientInItsRanges) {
    EXPECT_EQ(Services::Feedback(), service);
    testing_support::LogCapture log;
    const std::pair<T, HapticPreset> presets[] = {{T::LightImpact, HapticPreset::Light},
                                                  {T::MediumImpact, HapticPreset::Medium},
                                                  {T::HeavyImpact, HapticPreset::Heavy},
                                                  {T::SoftImpact, HapticPreset::Soft}};
    for (auto [type, preset] : presets) {
        service->Haptic(type);
        EXPECT_FALSE(Haptics::Last().transient);
        EXPECT_EQ(Haptics::Last().preset, preset);
    }
    EXPECT_TRUE(log.Has("Log: Haptic: HeavyImpact"));
    // Strength and sharpness may differ from play to play, so twenty plays are checked against the
    // ranges instead of one.
    for (int i = 0; i < 20; ++i) {
        service->Haptic(T::PopitImpact);
        HapticPlay p = Haptics::Last();
        ASSERT_TRUE(p.transient);
        EXPECT_GE(p.intensity, 0.35f);
        EXPECT_LE(p.intensity, 0.45f);
        EXPECT_GE(p.sharpness, 0.3f);
        EXPECT_LE(p.sharpness, 0.4f);
    }
    // A value outside the handled types plays nothing: four presets and twenty transients make 24,
    // and the count stays there.
    service->Haptic(static_cast<T>(9));
    EXPECT_EQ(Haptics::PlayedCount(), 24);
}

TEST_F(FeedbackTest, LimitedVibrationsKeepTheirTypesDelay) {
    // Two limited calls are made `gap` seconds apart, and `played` is how many get through. The
    // gaps bracket each delay: for light impacts 0.05 s blocks the second call and 0.11 s lets it
    // pass. Soft and pop-it impacts expect 0, as the limited call does not play them at all.
    struct Case {
        T type;
        double gap;
        int played;
    };
    const Case cases[] = {
        {T::LightImpact, 0.05, 1},  {T::LightImpact, 0.11, 2}, {T::MediumImpact, 0.2, 1},
        {T::MediumImpact, 0.31, 2}, {T::HeavyImpact, 0.29, 1}, {T::HeavyImpact, 0.35, 2},
        {T::SoftImpact, 1.0, 0},    {T::PopitImpact, 1.0, 0},
    };
    double t = 100;
    for (const Case& c : cases) {
        t += 10;  // well past every earlier limit
        Haptics::ResetRecord();
        At(t);
        service->HapticLimited(c.type);
        At(t + c.gap);
        service->HapticLimited(c.type);
        EXPECT_EQ(Haptics::PlayedCount(), c.played) << int(c.type) << " " << c.gap << " s apart";
    }
    // Each type has its own clock.
    t += 10;
    Haptics::ResetRecord();
    At(t);
    // Called at the same instant, so a shared clock would swallow the second; both must play.
    service->HapticLimited(T::LightImpact);
    service->HapticLimited(T::MediumImpact);
    EXPECT_EQ(Haptics::PlayedCount(), 2);
}

TEST_F(FeedbackTest, WithVibrationOffNothingPlaysButTheLimitStillStarts) {
    Tavro::Storage::Storage::Data().HapticOn = false;
    service->Haptic(T::HeavyImpact);
    service->Haptic(T::PopitImpact);
    service->HapticLimited(T::LightImpact);
    EXPECT_EQ(Haptics::PlayedCount(), 0);
    // The light impact's limit recorded the time of the silent call, the 10 seconds set in SetUp.
    EXPECT_FLOAT_EQ(service->Limit(0).LastActivationTime, 10);
    Tavro::Storage::Storage::Data().HapticOn = true;
    // Only 0.05 s after the silent call, so it is refused although vibration is on again; at 10.2
    // the gap is 0.2 s and the call plays.
    At(10.05);
    service->HapticLimited(T::LightImpact);
    EXPECT_EQ(Haptics::PlayedCount(), 0) << "still inside the delay started while off";
    At(10.2);
    service->HapticLimited(T::LightImpact);
    EXPECT_EQ(Haptics::PlayedCount(), 1);
}

}  // namespace
