// The SDL_mixer backend on SDL's dummy driver (tests run with SDL_AUDIODRIVER=dummy): the
// device opens, voices play out in real time, and a failing driver falls back to dummy.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestKit.h"

namespace {

using engine::AssetRef;
using engine::AudioClip;

class SdlAudioTest : public audiotest::AudioTest {
protected:
    engine::AudioOutput OpenAs() const override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return engine::AudioOutput::Device;
    }

    /// Frames at the pace of the wall clock until `done` or `limit` seconds; the seconds taken.
    template <class F>
    double RunRealTimeUntil(F done, double limit) {
        auto start = std::chrono::steady_clock::now();
        double elapsed = 0;
        while (!done() && elapsed < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            world->Frame(now - elapsed);
            elapsed = now;
        }
        return elapsed;
    }
};

TEST_F(SdlAudioTest, DummyDeviceOpensAndPlaysVoicesOut) {
    auto& backend = engine::Audio::Backend();
    ASSERT_TRUE(backend.MakesSound());
    EXPECT_NE(backend.Name().find("dummy"), std::string::npos) << backend.Name();

    engine::AudioSource* s = Source("sounds/beep.wav");  // 0.25 s
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    double took = RunRealTimeUntil([&] { return !s->isPlaying(); }, 3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_GT(took, 0.15);  // played out by the device, not at once
    EXPECT_EQ(backend.ActiveVoices(), 0);

    // A looping clip keeps going; Stop ends it at once. A pitched one-shot plays and ends.
    s->SetLoop(true);
    s->Play();
    RunRealTimeUntil([] { return false; }, 0.4);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GT(s->time(), 0);
    EXPECT_LT(s->time(), 0.25);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());

    s->SetPitch(2);
    s->PlayOneShot(AssetRef<AudioClip>("sounds/beep.wav"), 0);  // silent, and no division by it
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(backend.Gain(s->voices().at(0)), 0);
    EXPECT_LT(RunRealTimeUntil([&] { return !s->isPlaying(); }, 3), 3);
}

TEST_F(SdlAudioTest, PauseHoldsTheChannel) {
    engine::AudioSource* s = Source("sounds/beep.wav");
    s->Play();
    s->Pause();
    RunRealTimeUntil([] { return false; }, 0.4);  // longer than the clip
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->voices().size(), 1u);  // still there, paused
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(RunRealTimeUntil([&] { return !s->isPlaying(); }, 3), 3);
}

TEST_F(SdlAudioTest, FailingDriverFallsBackToDummy) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    lines.clear();
    bool sound = engine::Audio::Open(engine::AudioOutput::Device);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(sound);
    EXPECT_EQ(LinesContaining("retrying with SDL_AUDIODRIVER=dummy"), 1);
    EXPECT_NE(engine::Audio::Backend().Name().find("dummy"), std::string::npos);
    EXPECT_EQ(LinesContaining("audio: using SDL_mixer (dummy"), 1);

    EXPECT_FALSE(engine::Audio::Open(engine::AudioOutput::Null));
    EXPECT_EQ(LinesContaining("audio: using null"), 1);
}

}  // namespace
