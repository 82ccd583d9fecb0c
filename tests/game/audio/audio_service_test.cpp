// The audio service over the null backend: its kept container and players, playing records
// on players and as one-shots at the record's loudness, the two mute groups (players whose
// objects are gone included), the effects player's one-frame delay, the mixer's parameters
// and snapshots, and records that have nothing to play.
#include <gtest/gtest.h>

#include "AudioServiceFixture.h"
#include "engine/core/Transform.h"
#include "src/core/Services.h"

namespace {

using audiotest::AudioServiceTest;
using GameManagement::AudioService;

// Drives AudioService through its public calls and reads the result one layer down. A record
// passes its clip, volume and loop to an engine AudioSource, whose voices have a gain in the null
// backend, so loudness and muting are checked as numbers. Players are kept in one list whose index
// is their id, and calls by name, by id and by mute group all act on that list. Delayed effects,
// snapshots and the freeing of objects need frames, so those tests step the world before they
// look.
TEST_F(AudioServiceTest, KeepsOneContainerWithMusicAndEffectsPlayers) {
    EXPECT_EQ(Services::Audio(), service);
    engine::GameObject* container = service->AudioObject();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name, "Audio Container");
    EXPECT_EQ(container->scene(), &world->KeptScene()) << "kept across scene loads";
    ASSERT_EQ(service->Sources().size(), 2u);
    EXPECT_EQ(service->MusicSource()->gameObject().name, "Music");
    EXPECT_EQ(service->MusicSource()->output(), "Music");
    EXPECT_EQ(service->SfxSource()->gameObject().name, "SFX");
    EXPECT_EQ(service->SfxSource()->output(), "SFX");
    EXPECT_EQ(service->MusicSource()->transform().parent(), &container->transform());

    // A name not seen before makes a player at the end of the list; after Music and SFX that is
    // index 2, the id checked below.
    engine::AudioSource* birds = service->GetSource("Birds", true);
    EXPECT_EQ(service->GetSource("Birds", true), birds) << "the second call makes nothing";
    EXPECT_EQ(service->Sources().size(), 3u);
    EXPECT_EQ(service->GetSourceId(birds), 2);
    EXPECT_EQ(service->GetSourceId(nullptr), -1);
}

TEST_F(AudioServiceTest, PlayingOnAPlayerSetsClipVolumeAndLoop) {
    // Three clips in turn: the first play takes a and the second, with the same record, takes b.
    AudioServiceData music = Record({"a", "b", "c"}, 0.6f, AudioServiceData::PlaybackMethod::OneAfterAnother);
    service->PlayMusic(music, true);
    engine::AudioSource* m = service->MusicSource();
    EXPECT_TRUE(service->IsMusicPlaying());
    EXPECT_EQ(ClipOf(m), "sounds/a.wav");
    EXPECT_FLOAT_EQ(m->volume(), 0.6f);
    EXPECT_FLOAT_EQ(service->MusicVolume(), 0.6f);
    EXPECT_TRUE(m->loop());
    // Played again with loop off to show that the flag is set on each play and does not stay from
    // the one before.
    service->PlayMusic(music, false);
    EXPECT_EQ(ClipOf(m), "sounds/b.wav");
    EXPECT_FALSE(m->loop());
    service->StopMusic();
    EXPECT_FALSE(service->IsMusicPlaying());

    // By name: a new name makes a player; by id: the index in the list.
    AudioServiceData fuse = Record({"c"}, 0.4f);
    service->PlaySource("Fuse", fuse, true);
    engine::AudioSource* f = service->GetSource("Fuse", true);
    EXPECT_TRUE(f->isPlaying());
    EXPECT_TRUE(f->loop());
    service->StopSource("Fuse");
    EXPECT_FALSE(f->isPlaying());
    // The overload that takes an id reaches the player made by name above.
    service->PlaySource(service->GetSourceId(f), fuse, false);
    EXPECT_TRUE(f->isPlaying());
    service->StopSource(service->GetSourceId(f));
    EXPECT_FALSE(f->isPlaying());
    service->PlaySource(99, fuse, false);  // no such player: nothing
}

TEST_F(AudioServiceTest, ADisabledRecordPlaysNothingAndLeavesTheLoopFlag) {
    AudioServiceData off = Record({"a"});
    off.enabled = false;
    service->PlayMusic(off, true);
    EXPECT_FALSE(service->IsMusicPlaying());
    // Loop was asked for with true, so false here means that the service gave up before touching
    // the player.
    EXPECT_FALSE(service->MusicSource()->loop());
    service->PlayFX(off);
    // Effects start a frame late, so the check must wait; right after PlayFX it would pass even if
    // the record were played.
    Run(0.1);
    EXPECT_FALSE(service->SfxSource()->isPlaying());
}

TEST_F(AudioServiceTest, ARecordWithoutClipsOrWithMissingFilesPlaysNothing) {
    AudioServiceData none;  // a record the settings file does not fill: enabled, no clips
    AudioServiceData missing = Record({"not_there"});
    // Both records go through each way of playing: music, named player, one-shot by name and by
    // id, effect at once and after a delay.
    for (AudioServiceData* r : {&none, &missing}) {
        service->PlayMusic(*r, true);
        service->PlaySource("Hazard", *r, true);
        service->PlaySourceOnce("Hazard", *r);
        service->PlaySourceOnce(0, *r);
        service->PlayFX(*r);
        service->PlayFX(*r, 0.1f);
    }
    // Longer than the 0.1 s delay, so the delayed effects have had their turn too.
    Run(0.3);
    for (engine::AudioSource* s : service->Sources()) EXPECT_FALSE(s->isPlaying()) << s->gameObject().name;
    EXPECT_EQ(engine::Audio::Backend().ActiveVoices(), 0);
    EXPECT_EQ(LinesContaining("not_there.wav"), 1) << "a missing file is logged once";
}

TEST_F(AudioServiceTest, OneShotsSoundAtTheRecordsVolumeWhateverThePlayersVolume) {
    AudioServiceData loop = Record({"a"}, 0.5f);
    AudioServiceData hit = Record({"b"}, 0.25f);
    service->PlaySource("Saw", loop, true);
    // The one-shot is added to the looping voice and does not replace it, hence two voices, the
    // loop first.
    service->PlaySourceOnce("Saw", hit);
    engine::AudioSource* saw = service->GetSource("Saw", true);
    ASSERT_EQ(saw->voices().size(), 2u);
    EXPECT_FLOAT_EQ(VoiceGain(saw, 0), 0.5f);
    EXPECT_FLOAT_EQ(VoiceGain(saw, 1), 0.25f) << "0.5 x (0.25 / 0.5)";

    // A player at volume 0 (a record of volume 0 played on it): no division by zero.
    EXPECT_TRUE(std::isfinite(AudioService::OneShotScale(0.25f, 0)));
    AudioServiceData silent = Record({"a"}, 0);
    service->PlaySource("Quiet", silent, true);
    service->PlaySourceOnce("Quiet", hit);
    engine::AudioSource* quiet = service->GetSource("Quiet", true);
    ASSERT_EQ(quiet->voices().size(), 2u);
    // Silent because the player's own volume multiplies the voice: 0 times any finite scale is 0.
    EXPECT_EQ(VoiceGain(quiet, 1), 0.0f);
    // Turning the player up shows which scale the one-shot was given: 1 x 0.25 = 0.25, the
    // record's volume.
    quiet->SetVolume(1);
    EXPECT_FLOAT_EQ(VoiceGain(quiet, 1), 0.25f) << "at the record's volume once turned up";
}

TEST_F(AudioServiceTest, EffectsPlayOneFrameLaterOrAfterTheirDelay) {
    AudioServiceData coin = Record({"a"}, 0.8f);
    engine::AudioSource* sfx = service->SfxSource();
    service->PlayFX(coin);
    EXPECT_FALSE(sfx->isPlaying());
    // Set between the request and the start, so the mute is seen to apply when the effect begins.
    service->SetMuteFX(true);  // the same frame: the effect plays muted
    world->Frame(1.0 / 60);
    ASSERT_TRUE(sfx->isPlaying());
    EXPECT_EQ(VoiceGain(sfx), 0.0f);
    // Reaches the voice already sounding: its gain goes from 0 to 0.8 without a new play.
    service->SetMuteFX(false);
    EXPECT_FLOAT_EQ(VoiceGain(sfx), 0.8f) << "the one-shot at the record's volume";
    // The fixture's clips last 0.2 s, so the effect has run out.
    Run(0.3);
    EXPECT_FALSE(sfx->isPlaying());

    service->PlayFX(coin, 0.5f);
    Run(0.4);
    EXPECT_FALSE(sfx->isPlaying());
    // 0.6 s after the request: the effect began at about 0.5 s and is some 0.1 s into its 0.2 s
    // clip. A much longer wait would find it finished.
    Run(0.2);
    EXPECT_TRUE(sfx->isPlaying());
}

TEST_F(AudioServiceTest, MuteGroupsReachTheirPlayersAndSkipThoseWhoseObjectsAreGone) {
    // List order matters below: after Music and SFX, Birds is 2, Hazard 3 and Menu Loop 4.
    engine::AudioSource* birds = service->GetSource("Birds", true);
    engine::AudioSource* hazard = service->GetSource("Hazard", true);
    engine::AudioSource* ui = service->GetSource("Menu Loop", false);  // not an in-game effect
    engine::Object::Destroy(&hazard->gameObject());
    world->Frame(1.0 / 60);  // the hazard's object is freed

    service->SetMuteFX(true);
    EXPECT_TRUE(service->MuteFX());
    EXPECT_TRUE(service->SfxSource()->mute());
    EXPECT_TRUE(birds->mute());
    EXPECT_FALSE(ui->mute());
    EXPECT_FALSE(service->MusicSource()->mute());
    EXPECT_TRUE(service->GetSource("Stove", true)->mute()) << "a new effect player joins muted";
    // The slot becomes null and is not removed, so the ids of the players behind it do not shift.
    // Code that walks the list must check for null.
    EXPECT_EQ(service->Sources()[3], nullptr) << "the gone player stays in the list";

    service->SetMuteMusic(true);
    EXPECT_TRUE(service->MuteMusic());
    EXPECT_TRUE(service->MusicSource()->mute());
    // Lifting one group's mute must leave the other as it was; the music check below covers that.
    service->SetMuteFX(false);
    EXPECT_FALSE(birds->mute());
    EXPECT_TRUE(service->MuteMusic());

    // Mutes the whole list, including Menu Loop, which the effects group left alone.
    service->SetMute(true);
    for (engine::AudioSource* s : service->Sources())
        if (s) EXPECT_TRUE(s->mute()) << s->gameObject().name;
    EXPECT_TRUE(service->Mute());
}

TEST_F(AudioServiceTest, MixerParametersAndTimedSnapshots) {
    float db = 0;
    service->SetFloatParam("MusicVolume", -10);
    ASSERT_TRUE(engine::Audio::Mixer().GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -10);
    // Set twice on purpose: an unknown parameter is logged the first time only.
    service->SetFloatParam("NoSuchParam", -3);
    service->SetFloatParam("NoSuchParam", -3);
    EXPECT_EQ(LinesContaining("NoSuchParam"), 1);

    // A known start for the fade: from 0 to -18 over 1 s, halfway is -9. The tolerance of 0.5
    // allows for the time being made of whole frames.
    service->SetFloatParam("MusicVolume", 0);
    service->SetActiveSnapshot("MusicDucked", 1.0f);  // MusicVolume -18 in the game's mixer
    Run(0.5);
    engine::Audio::Mixer().GetFloat("MusicVolume", db);
    EXPECT_NEAR(db, -9, 0.5);
    // 1.1 s in all, past the end of the fade, so the value must rest exactly on the target.
    Run(0.6);
    engine::Audio::Mixer().GetFloat("MusicVolume", db);
    EXPECT_FLOAT_EQ(db, -18);
    // An unknown name leaves the current snapshot in place.
    service->SetActiveSnapshot("NoSuchSnapshot", 0);
    EXPECT_EQ(engine::Audio::Mixer().currentSnapshot(), "MusicDucked");
}

TEST_F(AudioServiceTest, ClearDestroysEveryPlayer) {
    engine::AudioSource* birds = service->GetSource("Birds", true);
    // The list is emptied at once, but the objects go with the next frame, which is why the roots
    // are counted only after one.
    service->Clear();
    EXPECT_TRUE(service->Sources().empty());
    // A player no longer in the list has no id, the same -1 as for null.
    EXPECT_EQ(service->GetSourceId(birds), -1);
    AudioServiceData music = Record({"a"});
    service->PlayMusic(music, true);  // the music player is gone: nothing, no failure
    EXPECT_FALSE(service->IsMusicPlaying());
    world->Frame(1.0 / 60);
    EXPECT_EQ(world->KeptScene().roots().size(), 1u) << "only the container is left";
}

// The SDL dummy driver (no sound hardware, as in CI) plays the same way.
class AudioServiceOnDummyDevice : public AudioServiceTest {
    engine::AudioOutput OpenAs() const override {
        // Set before the device is opened, because SDL reads the variable when it starts its
        // audio; the 1 replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return engine::AudioOutput::Device;
    }
};

TEST_F(AudioServiceOnDummyDevice, PlaysMusicAndEffectsWithoutFailing) {
    AudioServiceData music = Record({"a", "b"}, 0.5f);
    AudioServiceData hit = Record({"c"}, 0.7f);
    service->PlayMusic(music, true);
    service->PlayFX(hit);
    // Lets the effect start, since it is played one frame after the request.
    world->Frame(1.0 / 60);
    EXPECT_TRUE(service->IsMusicPlaying());
    EXPECT_TRUE(service->SfxSource()->isPlaying());
    // Muting comes before stopping, so the stop is tried on a muted player.
    service->SetMute(true);
    service->StopMusic();
    EXPECT_FALSE(service->IsMusicPlaying());
}

}  // namespace
