// The mixer: decibel parameters, group gains and mute groups as sources hear them, and
// snapshot transitions on real time.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestKit.h"
#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioMixer;

// Gain is 10^(dB / 20), so -20 gives 0.1 and 6.0206 gives 2. The ends of the table leave that
// curve: -80 and below are silence, anything above 20 dB is held at a gain of 10, and NaN counts
// as 0 dB, a gain of 1.
TEST(AudioMixerDecibels, MapToLinearGain) {
    struct Case {
        float db;
        float linear;
    };
    const Case cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2},
                          {-80, 0}, {-200, 0},        {20, 10},    {60, 10},     {NAN, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.db);
        EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.db), c.linear, 1e-4);
    }
    EXPECT_NEAR(AudioMixer::LinearToDecibels(0.1f), -20, 1e-4);
    EXPECT_NEAR(AudioMixer::LinearToDecibels(1), 0, 1e-4);
    // Zero and negative gains have no logarithm, so they map to the floor of -80 dB.
    EXPECT_EQ(AudioMixer::LinearToDecibels(0), -80);
    EXPECT_EQ(AudioMixer::LinearToDecibels(-1), -80);
}

TEST(AudioMixerParameters, SetByNameClampedAndChainedThroughParents) {
    AudioMixer m;
    // A value no parameter would hold, to show that a failed GetFloat leaves its output untouched.
    float db = 123;
    EXPECT_FALSE(m.SetFloat("Nope", -3));
    EXPECT_FALSE(m.GetFloat("Nope", db));
    EXPECT_EQ(db, 123);
    EXPECT_TRUE(m.SetFloat("MasterVolume", -6.0206f));
    EXPECT_TRUE(m.SetFloat("MusicVolume", -6.0206f));
    // The value is clamped when it is stored, so GetFloat reads back the floor and not -300. At
    // the floor the gain is exactly 0, whatever the parent has.
    EXPECT_TRUE(m.SetFloat("SFXVolume", -300));
    ASSERT_TRUE(m.GetFloat("SFXVolume", db));
    EXPECT_EQ(db, AudioMixer::kMinDecibels);
    EXPECT_NEAR(m.GroupGain("Master"), 0.5f, 1e-4);
    // A group's gain is its own times its parent's: 0.5 for Music times 0.5 for Master.
    EXPECT_NEAR(m.GroupGain("Music"), 0.25f, 1e-4);
    EXPECT_EQ(m.GroupGain("SFX"), 0);
    EXPECT_NEAR(m.GroupGain(""), 0.5f, 1e-4);        // no group: Master
    EXPECT_NEAR(m.GroupGain("Voices"), 0.5f, 1e-4);  // unknown: Master
}

TEST(AudioMixerParameters, BrokenLayoutIsLoggedAndStillEndsEveryChain) {
    std::vector<std::string> lines;
    // The sink writes to the local vector by reference, so it has to be removed before the vector
    // goes away. Configure is the call whose messages are wanted.
    int sink = engine::Log::AddSink([&](engine::LogLevel, const std::string& l) { lines.push_back(l); });
    engine::AudioMixerSettings s;
    // A and B name each other as parent, C names a parent that does not exist, and the last group
    // has no name. A walk up the parents of A would go round for ever if the loop were not broken.
    s.groups = {
        {"A", "B", "AVolume", -6.0206f}, {"B", "A", "BVolume", 0}, {"C", "Gone", "", 0}, {"", "", "", 0}};
    s.snapshots = {{"Odd", {{"Nope", 1}, {"AVolume", -20}}}};
    AudioMixer m;
    m.Configure(s);
    engine::Log::RemoveSink(sink);
    EXPECT_GE(lines.size(), 4u);  // the loop, the missing parent, the nameless group, the unknown parameter
    EXPECT_GT(m.GroupGain("A"), 0);  // terminates
    // C has no parameter and no usable parent, so nothing lowers its gain.
    EXPECT_EQ(m.GroupGain("C"), 1);
    // The unknown parameter in the snapshot does not spoil the rest: AVolume still moves from
    // -6.0206 to -20, at once because the time is 0.
    EXPECT_TRUE(m.TransitionTo("Odd", 0));
    float db = 0;
    m.GetFloat("AVolume", db);
    EXPECT_EQ(db, -20);
}

class AudioMixerTest : public audiotest::AudioTest {};

TEST_F(AudioMixerTest, MuteGroupsSilenceTheirSourcesWhichPlayOn) {
    engine::AudioSource* music = Source("sounds/tone.wav", "Music");
    engine::AudioSource* sfx = Source("sounds/tone.wav", "SFX");
    music->SetVolume(0.5f);
    music->SetLoop(true);
    music->Play();
    sfx->Play();
    auto& mixer = engine::Audio::Mixer();
    auto& backend = engine::Audio::Backend();
    // Reads the first voice of each source. The call at(0) throws if a voice is gone, so every
    // reading also shows that a muted sound keeps its voice. The sfx tone does not loop, but the
    // few frames run here are far shorter than its one second.
    auto gains = [&] {
        return std::pair(backend.Gain(music->voices().at(0)), backend.Gain(sfx->voices().at(0)));
    };

    EXPECT_EQ(gains(), std::pair(0.5f, 1.0f));
    mixer.SetGroupMuted("Music", true);
    // Each change is given one frame before the gains are read, so the test only asks that a
    // playing voice follows by the next frame.
    Run(1.0 / 60);
    EXPECT_EQ(gains(), std::pair(0.0f, 1.0f));
    EXPECT_TRUE(music->isPlaying());
    mixer.SetGroupMuted("SFX", true);
    mixer.SetGroupMuted("Music", false);
    Run(1.0 / 60);
    EXPECT_EQ(gains(), std::pair(0.5f, 0.0f));
    mixer.SetGroupMuted("SFX", false);
    // Neither group is muted itself at this point; both fall silent through their parent.
    mixer.SetGroupMuted("Master", true);
    Run(1.0 / 60);
    EXPECT_EQ(gains(), std::pair(0.0f, 0.0f));
    mixer.SetGroupMuted("Master", false);
    sfx->SetMute(true);  // the source's own flag
    Run(1.0 / 60);
    EXPECT_EQ(gains(), std::pair(0.5f, 0.0f));
    EXPECT_TRUE(sfx->isPlaying());

    // A sound started while its group is muted starts silent.
    mixer.SetGroupMuted("SFX", true);
    sfx->SetMute(false);
    sfx->PlayOneShot(engine::AssetRef<engine::AudioClip>("sounds/beep.wav"));
    // Read without a frame in between, so the mute has to be applied when the voice starts. The
    // newest voice is the last in the list.
    EXPECT_EQ(backend.Gain(sfx->voices().back()), 0);
}

TEST_F(AudioMixerTest, SnapshotTransitionReachesItsValuesAfterItsRealTime) {
    engine::AudioMixerSettings s = engine::AudioMixerSettings::Default();
    s.snapshots = {{"Normal", {{"MusicVolume", 0}, {"SFXVolume", 0}}},
                   {"Paused", {{"MusicVolume", -20}, {"SFXVolume", -80}}}};
    auto& mixer = engine::Audio::Mixer();
    // Configure replaces the layout of the mixer that the sources play through, so the source
    // below is heard through these snapshots.
    mixer.Configure(s);
    engine::AudioSource* music = Source("sounds/tone.wav", "Music");
    music->SetLoop(true);
    music->Play();

    engine::Time::SetTimeScale(0);  // the game is paused; the transition still runs
    ASSERT_TRUE(mixer.TransitionTo("Paused", 0.5f));
    float musicDb = 0, sfxDb = 0;
    Run(0.25);
    mixer.GetFloat("MusicVolume", musicDb);
    mixer.GetFloat("SFXVolume", sfxDb);
    // The blend is linear in decibels, not in gain: half of the way from 0 to -20 is -10, and from
    // 0 to -80 is -40.
    EXPECT_NEAR(musicDb, -10, 0.05);
    EXPECT_NEAR(sfxDb, -40, 0.05);
    EXPECT_TRUE(mixer.IsTransitioning());
    Run(0.25);
    mixer.GetFloat("MusicVolume", musicDb);
    mixer.GetFloat("SFXVolume", sfxDb);
    EXPECT_FLOAT_EQ(musicDb, -20);
    EXPECT_FLOAT_EQ(sfxDb, -80);
    EXPECT_FALSE(mixer.IsTransitioning());
    EXPECT_EQ(mixer.currentSnapshot(), "Paused");
    // -20 dB on Music is a gain of 0.1, with Master and the source's volume at 1.
    EXPECT_NEAR(engine::Audio::Backend().Gain(music->voices().at(0)), 0.1f, 1e-4);

    // Back, with one parameter taken over by hand halfway.
    mixer.TransitionTo("Normal", 0.2f);
    Run(0.1);
    // Setting a parameter by hand takes it out of the running transition. The 0.2 s that follow
    // outlast the 0.1 s still left, so music arrives at 0 while SFX stays at -3 and is not pulled
    // to 0.
    mixer.SetFloat("SFXVolume", -3);
    Run(0.2);
    mixer.GetFloat("MusicVolume", musicDb);
    mixer.GetFloat("SFXVolume", sfxDb);
    EXPECT_FLOAT_EQ(musicDb, 0);
    EXPECT_FLOAT_EQ(sfxDb, -3);

    // No frame follows before the value is read, so a time of 0 must set it inside the call.
    EXPECT_TRUE(mixer.TransitionTo("Paused", 0));  // at once
    mixer.GetFloat("MusicVolume", musicDb);
    EXPECT_FLOAT_EQ(musicDb, -20);

    lines.clear();
    // A failed transition logs the name and leaves the current snapshot as it was.
    EXPECT_FALSE(mixer.TransitionTo("Nowhere", 1));
    EXPECT_EQ(LinesContaining("Nowhere"), 1);
    EXPECT_EQ(mixer.currentSnapshot(), "Paused");
}

}  // namespace
