// Wiring the sound records from the mapping and the sound manifest: files of every id in
// order, alternatives, the manifest's volume, records with clips of their own kept, and
// every missing piece logged once and skipped. The shipped mapping names real records.
#include <gtest/gtest.h>

#include <set>

#include "AudioServiceFixture.h"
#include "src/game/audio/SoundRecords.h"

namespace {

using audiotest::AudioServiceTest;
using engine::Json;

class SoundRecordsTest : public AudioServiceTest {};

std::vector<std::string> Paths(const AudioServiceData& r) {
    std::vector<std::string> out;
    for (auto& c : r.clips) out.push_back(c.path());
    return out;
}

TEST_F(SoundRecordsTest, FillsRecordsFromTheManifestAndSkipsWhatIsMissing) {
    GameSettings settings;
    settings.Audio_Keys.clips.emplace_back("sounds/c.wav");  // authored: kept as it is
    Json mapping = Json::parse(R"({
        "_about": "notes are skipped",
        "Audio_Swipe": ["whoosh"],
        "Audio_Sausage_MediumHit": ["soft_hit|squish_soft", "hard_hit"],
        "Audio_Sad": ["sad_aww"],
        "Audio_Keys": ["whoosh"],
        "Audio_NoSuchRecord": ["whoosh"]
    })");
    Json manifest = Json::parse(R"({
        "whoosh": {"files": ["sounds/a.wav", "sounds/b.wav", "sounds/whoosh_3.ogg"], "volume": 0.7},
        "squish_soft": {"files": ["sounds/b.wav"], "volume": 0.6},
        "hard_hit": {"files": ["sounds/c.wav"], "volume": 0.9}
    })");
    for (int run = 0; run < 2; ++run) {  // a second start changes nothing and logs nothing new
        EXPECT_EQ(SoundRecords::Apply(settings, mapping, manifest), run == 0 ? 2 : 0);
    }
    EXPECT_EQ(Paths(settings.Audio_Swipe), (std::vector<std::string>{"sounds/a.wav", "sounds/b.wav"}));
    EXPECT_FLOAT_EQ(settings.Audio_Swipe.volume, 0.7f);
    EXPECT_EQ(Paths(settings.Audio_Sausage_MediumHit),
              (std::vector<std::string>{"sounds/b.wav", "sounds/c.wav"}));
    EXPECT_FLOAT_EQ(settings.Audio_Sausage_MediumHit.volume, 0.6f) << "the first id's volume";
    EXPECT_TRUE(settings.Audio_Sad.clips.empty());
    EXPECT_FLOAT_EQ(settings.Audio_Sad.volume, 1);
    EXPECT_EQ(Paths(settings.Audio_Keys), (std::vector<std::string>{"sounds/c.wav"}));
    EXPECT_EQ(LinesContaining("whoosh_3.ogg"), 1);
    EXPECT_EQ(LinesContaining("'sad_aww'"), 1);
    EXPECT_EQ(LinesContaining("Audio_NoSuchRecord"), 1);
    EXPECT_EQ(LinesContaining("_about"), 0);

    // A record wired this way plays.
    service->PlayMusic(settings.Audio_Swipe, false);
    EXPECT_TRUE(service->IsMusicPlaying());
}

TEST_F(SoundRecordsTest, ReadsBothFilesFromTheAssetsFolderAndToleratesTheirAbsence) {
    GameSettings settings;
    EXPECT_EQ(SoundRecords::Apply(settings), 0);  // neither file in this folder
    EXPECT_EQ(LinesContaining("sound_records.json"), 0) << "logged once already, when the service started";
    Write("sounds/sound_records.json", R"({"Audio_Coins": ["coin"]})");
    EXPECT_EQ(SoundRecords::Apply(settings), 0);
    EXPECT_EQ(SoundRecords::Apply(settings), 0);
    EXPECT_EQ(LinesContaining("sounds.json"), 1) << "the missing manifest, once";
    Write("sounds/sounds.json", R"({"coin": {"files": ["sounds/a.wav"], "volume": 0.5}})");
    EXPECT_EQ(SoundRecords::Apply(settings), 1);
    EXPECT_EQ(Paths(settings.Audio_Coins), (std::vector<std::string>{"sounds/a.wav"}));
    Write("sounds/sounds.json", "{ not json");
    GameSettings other;
    EXPECT_EQ(SoundRecords::Apply(other), 0);
    EXPECT_TRUE(other.Audio_Coins.clips.empty());
}

TEST(ShippedSoundRecords, TheMappingCoversEverySoundRecordAndTheSettingsLoad) {
    engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
    Json mapping = engine::Assets::ReadJson(SoundRecords::MAPPING_PATH);
    GameSettings settings;
    std::set<std::string> mapped;
    for (auto& [name, ids] : mapping.items()) {
        if (name.front() == '_') continue;
        EXPECT_NE(SoundRecords::Find(settings, name), nullptr) << name;
        EXPECT_TRUE(ids.is_array() && !ids.empty()) << name;
        mapped.insert(name);
    }
    settings.sounds([&](const char* name, AudioServiceData&) { EXPECT_TRUE(mapped.count(name)) << name; });

    // The settings file itself reads without error (it names no sound file directly).
    engine::FieldContext ctx;
    GameSettings loaded;
    EXPECT_NO_THROW(engine::ReadFields(engine::Assets::ReadJson("GameSettings.json"), loaded, ctx));
    EXPECT_EQ(loaded.Audio_Swipe.Playback, AudioServiceData::PlaybackMethod::DontRepeatLastClip);
    EXPECT_EQ(loaded.EuropeanFont.path(), "fonts/DejaVuSans.json");

    // Once the sounds are in the tree, every record finds at least one of its sounds.
    if (!engine::Assets::Exists(SoundRecords::MANIFEST_PATH)) GTEST_SKIP() << "no sound manifest yet";
    SoundRecords::Apply(settings, mapping, engine::Assets::ReadJson(SoundRecords::MANIFEST_PATH));
    settings.sounds([](const char* name, AudioServiceData& r) { EXPECT_FALSE(r.clips.empty()) << name; });
}

}  // namespace
