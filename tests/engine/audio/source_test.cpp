// Sources on the null backend: what game logic sees when it plays, loops, pauses and
// stops sounds, and how one-shots take the source's volume.
#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "engine/audio/AudioComponents.h"
#include "engine/data/ComponentRegistry.h"

namespace {

using engine::AssetRef;
using engine::AudioClip;
using engine::AudioSource;

class AudioSourceTest : public audiotest::AudioTest {};

// The steps of 0.1 s straddle the end of the clip: at 0.2 s it still plays, at 0.3 s it is past
// 0.25 s and has ended. An ended source reports time 0 and has given its voice back.
TEST_F(AudioSourceTest, PlaysForTheClipsLengthThenStops) {
    AudioSource* s = Source("sounds/beep.wav");  // 0.25 s
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Run(0.1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1, 1e-3);
    Run(0.1);
    EXPECT_TRUE(s->isPlaying());
    Run(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    EXPECT_EQ(engine::Audio::Backend().ActiveVoices(), 0);

    s->Play();  // plays again from the start
    Run(0.05);
    EXPECT_NEAR(s->time(), 0.05, 1e-3);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(engine::Audio::Backend().ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPlaysUntilStopped) {
    AudioSource* s = Source("sounds/beep.wav", "Music");
    s->SetLoop(true);
    s->Play();
    Run(1.1);  // 4.4 loops
    EXPECT_TRUE(s->isPlaying());
    // 1.1 s is four full loops of 0.25 s plus 0.1 s, and time() gives the place within the loop,
    // not the total.
    EXPECT_NEAR(s->time(), 0.1, 1e-3);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseFreezesTheClipAndPlayRestartsIt) {
    AudioSource* s = Source("sounds/tone.wav");  // 1 s
    s->Play();
    Run(0.5);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Longer than the whole clip, so a pause that let time run on would end the sound here.
    Run(2);
    EXPECT_NEAR(s->time(), 0.5, 1e-3);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // Playing time is now 0.5 + 0.4 = 0.9 s of 1 s, and the next 0.2 s carry it past the end.
    Run(0.4);
    EXPECT_TRUE(s->isPlaying());
    Run(0.2);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    Run(0.5);
    s->Pause();
    // Play on a paused source starts over at 0; only UnPause goes on from 0.5 s.
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeAndPitchSetsTheSpeed) {
    engine::Time::SetTimeScale(0);  // a paused game still plays its sounds
    AudioSource* normal = Source("sounds/tone.wav");
    AudioSource* fast = Source("sounds/tone.wav");
    // Pitch 2 covers the clip twice as fast: 0.4 s of real time is 0.8 s of clip. After 0.6 s the
    // fast source would be at 1.2 s, past its end, while the normal one is at 0.6 s.
    fast->SetPitch(2);
    normal->Play();
    fast->Play();
    Run(0.4);
    EXPECT_NEAR(normal->time(), 0.4, 1e-3);
    EXPECT_NEAR(fast->time(), 0.8, 1e-3);
    Run(0.2);
    EXPECT_TRUE(normal->isPlaying());
    EXPECT_FALSE(fast->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheSourceVolume) {
    AudioSource* s = Source("sounds/tone.wav");
    // Starting at volume 0 must still create voices, because the volume can rise while they play.
    // Each voice's own scale has to be remembered apart from its gain, as it cannot be worked out
    // again from a product of 0.
    s->SetVolume(0);
    s->PlayOneShot(AssetRef<AudioClip>("sounds/beep.wav"), 0.5f);
    s->PlayOneShot(AssetRef<AudioClip>("sounds/beep.wav"), 0);
    ASSERT_EQ(s->voices().size(), 2u);
    EXPECT_TRUE(s->isPlaying());
    auto& backend = engine::Audio::Backend();
    for (engine::VoiceId v : s->voices()) EXPECT_EQ(backend.Gain(v), 0);

    s->SetVolume(0.8f);
    Run(1.0 / 60);
    auto voices = s->voices();
    ASSERT_EQ(voices.size(), 2u);
    // Source volume 0.8 times the one-shot's scale 0.5. The second one-shot has scale 0, so no
    // source volume makes it heard.
    EXPECT_FLOAT_EQ(backend.Gain(voices[0]), 0.4f);
    EXPECT_EQ(backend.Gain(voices[1]), 0);

    s->Play();  // the clip starts beside the one-shots
    EXPECT_EQ(s->voices().size(), 3u);
    // The clip's voice is listed first, ahead of the one-shots that started before it.
    EXPECT_FLOAT_EQ(backend.Gain(s->voices()[0]), 0.8f);
    // The one-shots have now run 0.3 s plus the earlier frame, more than their 0.25 s.
    Run(0.3);  // the one-shots end, the clip goes on
    EXPECT_EQ(s->voices().size(), 1u);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    AudioSource* s = Source("sounds/tone.wav");
    s->SetPlayOnAwake(true);
    s->Play();
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(engine::Audio::Backend().ActiveVoices(), 0);
    // Enabling the object again counts as waking for playOnAwake, so the clip plays without a call
    // to Play.
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    engine::Object::Destroy(&s->gameObject());
    // Destruction waits for the end of a frame, so the voice is only sure to be gone after one has
    // run.
    Run(1.0 / 60);
    EXPECT_EQ(engine::Audio::Backend().ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, VoicesRunOutWithoutBreakingAndTheWorldTakesItsSoundsAlong) {
    AudioSource* s = Source("sounds/tone.wav");
    // Asks for five voices more than there are. The calls beyond the limit get no voice and take
    // none away from the sounds already playing.
    for (int i = 0; i < engine::kAudioVoices + 5; ++i) s->PlayOneShot(AssetRef<AudioClip>("sounds/tone.wav"));
    EXPECT_EQ(int(s->voices().size()), engine::kAudioVoices);
    Run(1.1);
    EXPECT_FALSE(s->isPlaying());
    s->SetLoop(true);
    s->Play();
    // From here on s dangles, so only the backend may be asked.
    world.reset();  // no OnDisable: the source's destructor stops it
    EXPECT_EQ(engine::Audio::Backend().ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, RegisteredFieldsLoadAndPlayOnAwake) {
    // Registration has to come before the look-up by name, which finds only registered types.
    engine::RegisterAudioComponents();
    const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    // As the scene loader does it: create by name, read the fields, then wake.
    auto load = [&](const engine::Json& fields) {
        // The batch holds back waking until the fields are read. Without it the component would
        // wake on being added, with no clip and playOnAwake not yet set.
        world->BeginBatch();
        engine::Component* c = world->CreateObject("Audio")->AddComponent(type->create(), type->name);
        engine::FieldContext ctx;
        ctx.file = "test scene";
        engine::Fields f(fields, ctx);
        type->fields(*c, f);
        f.RejectUnknown();
        world->EndBatch();
        return dynamic_cast<AudioSource*>(c);
    };
    const engine::Json good = engine::Json::parse(R"({"clip": "sounds/beep.wav", "volume": 0.5, "pitch": 1.0,
        "loop": true, "mute": false, "playOnAwake": true, "output": "Music"})");
    AudioSource* s = load(good);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->output(), "Music");
    EXPECT_TRUE(s->isPlaying());
    engine::Audio::Mixer().SetFloat("MusicVolume", -6.0206f);
    Run(0.5);
    EXPECT_TRUE(s->isPlaying());  // looping
    // Volume 0.5 times -6.0206 dB on Music, which is another 0.5. The 0.5 s run is twice the
    // clip's length, so only the loop keeps a voice to read.
    EXPECT_NEAR(engine::Audio::Backend().Gain(s->voices().at(0)), 0.25f, 1e-4);

    const engine::Json unknown = engine::Json::parse(R"({"volumee": 0.5})");
    EXPECT_THROW(load(unknown), engine::LoadError);
    // The key is known but the file does not exist. A scene field naming it is a load error,
    // whereas a source that is given such a path in code just plays nothing.
    const engine::Json noFile = engine::Json::parse(R"({"clip": "sounds/none.wav"})");
    EXPECT_THROW(load(noFile), engine::LoadError);
}

}  // namespace
