// Localisation over the shipped tables and fonts: the system language (here set as --lang
// does) picks the table and the label font, a language without a table shows English, the
// labels and the library's components fill their texts and templates, and every table is
// complete and drawable with the font its language gets.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "../TestSupport.h"
#include "engine/core/Engine.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/localisation/LanguageMapping.h"
#include "src/game/localisation/LocalisationComponents.h"
#include "src/game/localisation/LocalisationService.h"
#include "src/game/localisation/LocalisationSingleton.h"
#include "src/game/localisation/LocalizationObject.h"
#include "src/game/localisation/TextLabel.h"
#include "src/platform/device/SystemLanguage.h"
#include "src/platform/fonts/GlyphCoverage.h"

namespace {

using Tavro::Localisation::LanguageType;
using Tavro::Localisation::LocalisationSingleton;
using Tavro::Localisation::LocalizationObject;

// Both paths are compared with what the font lookup returns. The first is a font collection, so a
// file alone does not name a face: the tests expect index 0 for Japanese, 1 for Korean and 2 for
// simplified Chinese.
const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The CJK font is an optional system package, so tests ask this before they check faces or glyphs
// that depend on it. Without it the same languages resolve to DejaVu.
bool CjkInstalled() {
    return std::filesystem::exists(kCjk);
}

class LocalisationTest : public ::testing::Test {
protected:
    /// Creates the service as the services scene does, with the system language `code`.
    GameManagement::LocalisationService* Start(const std::string& code) {
        // The override has to be in place before the component is added: the tests read the
        // language, the requested table and the font straight after Start(), without running a
        // frame.
        SystemLanguage::SetOverride(code);
        return world.CreateObject("Localisation")->AddComponent<GameManagement::LocalisationService>();
    }
    /// A label with an authored text and a text id.
    std::pair<TextLabel*, LocalizationObject*> Label(const std::string& id, const std::string& authored,
                                                     const std::string& textTemplate = "") {
        engine::GameObject* g = world.CreateObject("Label " + id);
        auto* text = g->AddComponent<TextLabel>();
        // The authored text is set before the localising component joins the object, because it is
        // what the label keeps showing when the id has no translation.
        text->SetText(authored);
        engine::Json fields = {{"Id", id}, {"_textTemplate", textTemplate}};
        auto* label = g->AddComponent<LocalizationObject>();
        engine::FieldContext ctx;
        // The id and template arrive only after AddComponent, so callers run Frame() before they
        // expect a translated text.
        engine::ReadFields(fields, *label, ctx);
        return {text, label};
    }
    void Frame() { world.Frame(1.0 / 60); }

    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the data directory outlives every object in the world.
    testing_support::TempDataDir data;
    engine::World world;
};

TEST_F(LocalisationTest, JapaneseGivesJapaneseTextsInAFontWithTheirGlyphs) {
    auto* service = Start("ja");
    EXPECT_EQ(Services::Localisation(), service);
    EXPECT_TRUE(service->IsAsianFont());
    EXPECT_EQ(LocalisationSingleton::Language(), LanguageType::Japanese);
    EXPECT_EQ(LocalisationSingleton::RequestedData(), "Tavro/Localisation/Data/Japanese");
    auto [text, label] = Label("no_thanks", "NO THANKS");
    Frame();
    EXPECT_EQ(text->Text(), "いらない");
    FontFace font = text->Font();
    EXPECT_EQ(font, service->LabelFont());
    if (!CjkInstalled()) {
        // Checked before the skip, so a machine without the CJK font still tests the fallback;
        // only the face and glyph checks below are left out.
        EXPECT_EQ(font.file, kDejaVu) << "falls back cleanly without the CJK font";
        GTEST_SKIP() << "fonts-noto-cjk is not installed";
    }
    EXPECT_EQ(font.file, kCjk);
    EXPECT_EQ(font.index, 0) << "the Japanese face of the collection";
    // An empty result means that each character of the text has a glyph in this very face, not
    // just somewhere in the collection.
    EXPECT_EQ(GlyphCoverage::MissingGlyphs(font, text->Text()), "");
    EXPECT_EQ(LocalisationSingleton::Font().index, 0);
}

TEST_F(LocalisationTest, PlainChineseTakesTheChineseFontAndTheChineseTable) {
    auto* service = Start("zh");
    EXPECT_TRUE(service->IsAsianFont());
    EXPECT_EQ(LocalisationSingleton::RequestedData(), "Tavro/Localisation/Data/ChineseSimplified");
    EXPECT_EQ(service->GetLocalizedValue("continue", "CONTINUE"), "继续");
    // Only the face index depends on the installed font, so this test guards those two checks
    // instead of skipping and keeps its table checks on every machine.
    if (CjkInstalled()) {
        EXPECT_EQ(service->LabelFont().index, 2);
        EXPECT_EQ(LocalisationSingleton::Font().index, 2);
    }
}

TEST_F(LocalisationTest, AnUnknownLanguageShowsEnglishInTheEuropeanFont) {
    // Capturing starts before the service is created, so that errors logged while it looks for the
    // table are seen too.
    testing_support::LogCapture log;
    auto* service = Start("nl-NL");
    EXPECT_FALSE(service->IsAsianFont());
    EXPECT_EQ(LocalisationSingleton::Language(), LanguageType::Unknown);
    // The path is still built from the language's name, here "Unknown", although no such table
    // exists; the English text below comes from the fallback.
    EXPECT_EQ(LocalisationSingleton::RequestedData(), "Tavro/Localisation/Data/Unknown");
    EXPECT_EQ(LocalisationSingleton::GetText("restart"), "RESTART");
    EXPECT_EQ(service->LabelFont().file, kDejaVu);
    EXPECT_EQ(LocalisationSingleton::Font().file, kDejaVu);
    EXPECT_FALSE(log.Has("Error: ")) << "a language without a table is no error";
}

TEST_F(LocalisationTest, LabelsKeepTheirTextWithoutATranslationAndFillTemplates) {
    Start("de");
    testing_support::LogCapture log;
    // Three kinds of label: an id with a translation, an id the tables lack, and an id with a
    // template that needs a value.
    auto [plain, plainLabel] = Label("continue", "CONTINUE");
    auto [own, ownLabel] = Label("no_such_text", "HELLO");
    auto [caption, captionLabel] = Label("level", "Level", "{0} {1}");
    // This object has a localising component but no TextLabel to write to. That must end in a log
    // line with the object's name, not in a crash.
    engine::GameObject* bare = world.CreateObject("Bare");
    bare->AddComponent<LocalizationObject>();
    Frame();
    EXPECT_EQ(plain->Text(), "WEITER");
    EXPECT_EQ(own->Text(), "HELLO");
    EXPECT_EQ(caption->Text(), "Level") << "a templated label waits for its values";
    EXPECT_TRUE(log.Has("Dont have object for localize (Bare)"));

    // Placeholder {0} is the label's own translated text and the passed values start at {1}, so
    // "{0} {1}" with 7 gives "LEVEL 7".
    captionLabel->SetValue({7});
    EXPECT_EQ(caption->Text(), "LEVEL 7");
    // More placeholders than values: the rest is shown as written, nothing fails.
    captionLabel->SetFormatValue("{0} {1} / {2}", {7});
    EXPECT_EQ(caption->Text(), "LEVEL 7 / {2}");
    // With no translation {0} takes the authored "HELLO". N0 groups thousands, so 1500 becomes
    // "1,500" even though the language is German, and {3} has no value and stays as written.
    ownLabel->SetFormatValue("{0}: {1:N0} {3}", {1500});
    EXPECT_EQ(own->Text(), "HELLO: 1,500 {3}");

    // No frame runs between the change and the checks, so labels must update at once. The caption
    // also has to remember its last format and value to rebuild "{0} {1} / {2}" around the French
    // word.
    LocalisationSingleton::ChangeLanguage(LanguageType::French);
    EXPECT_EQ(plain->Text(), "CONTINUER") << "labels follow a language change";
    EXPECT_EQ(caption->Text(), "NIVEAU 7 / {2}");
}

TEST_F(LocalisationTest, LibraryComponentsShowTheirIdsTextAndFollowTheLanguage) {
    Start("en");
    // Builds the object inactive, so that its id and the component under test, which the caller
    // adds afterwards, are both in place before anything on it wakes up.
    auto make = [&](const std::string& id, const std::string& authored) {
        engine::GameObject* g = world.CreateObject(id);
        g->SetActive(false);
        auto* text = g->AddComponent<TextLabel>();
        text->SetText(authored);
        g->AddComponent<Tavro::Localisation::LocalisationId>()->Id = id;
        return std::make_pair(g, text);
    };
    auto [valueObject, valueText] = make("level_caption", "");
    auto* value = valueObject->AddComponent<Tavro::Localisation::LocalisationTextMeshValue>();
    auto [meshObject, meshText] = make("shop", "");
    meshObject->AddComponent<Tavro::Localisation::LocalisationTextMesh>();
    auto [missingObject, missingText] = make("not_an_id", "AS AUTHORED");
    missingObject->AddComponent<Tavro::Localisation::LocalisationTextMesh>();
    auto [fontObject, fontText] = make("unused", "FONT ONLY");
    fontObject->AddComponent<Tavro::Localisation::LocalisationTextMeshFont>();
    // Activation comes last, once each object is complete. The mesh texts are then expected
    // without running a frame.
    for (engine::GameObject* g : {valueObject, meshObject, missingObject, fontObject}) g->SetActive(true);

    value->SetValue("7");
    EXPECT_EQ(valueText->Text(), "LEVEL 7");
    EXPECT_EQ(meshText->Text(), "SHOP");
    EXPECT_EQ(missingText->Text(), "AS AUTHORED");

    // The value 7 is not set again: the component has to keep it and put it into the Russian text.
    // The unknown id must keep its authored text through the change as well.
    LocalisationSingleton::ChangeLanguage(LanguageType::Russian);
    EXPECT_EQ(valueText->Text(), "УРОВЕНЬ 7");
    EXPECT_EQ(meshText->Text(), "МАГАЗИН");
    EXPECT_EQ(missingText->Text(), "AS AUTHORED");
    LocalisationSingleton::ChangeLanguage(LanguageType::Korean);
    // The font component changes the face alone; the text stays as authored.
    EXPECT_EQ(fontText->Font(), LocalisationSingleton::Font());
    EXPECT_EQ(fontText->Text(), "FONT ONLY");
    if (CjkInstalled()) EXPECT_EQ(fontText->Font().index, 1);

    // Switching the object off must also stop its label from being shown.
    meshObject->SetActive(false);
    EXPECT_FALSE(meshText->TextEnabled());
}

TEST_F(LocalisationTest, EveryTableIsCompleteAndDrawableInItsLanguagesFont) {
    engine::Json ids = engine::Assets::ReadJson("Tavro/Localisation/Localisation Ids.json");
    std::vector<std::string> allIds = ids["Ids"].get<std::vector<std::string>>();
    // Guards against a short or empty id list, with which the loops below would pass while
    // checking next to nothing.
    ASSERT_GE(allIds.size(), 40u);
    auto placeholders = [](const std::string& s) {
        std::set<std::string> out;
        // Matches a number in braces with an optional format, such as {0} or {1:N0}. Because the
        // matches go into a set, a translation may reorder or repeat placeholders, but {1} and
        // {1:N0} count as different.
        static const std::regex p(R"(\{\d+[^}]*\})");
        for (auto it = std::sregex_iterator(s.begin(), s.end(), p); it != std::sregex_iterator(); ++it)
            out.insert(it->str());
        return out;
    };
    LocalisationSingleton::ChangeLanguage(LanguageType::English);
    std::map<std::string, std::string> english;
    // An id that has no text is stored as empty here. English is also the first language checked
    // below, so the gap is reported there.
    for (const std::string& id : allIds) english[id] = LocalisationSingleton::GetText(id).value_or("");

    const LanguageType languages[] = {LanguageType::English,
                                      LanguageType::German,
                                      LanguageType::French,
                                      LanguageType::Spanish,
                                      LanguageType::Russian,
                                      LanguageType::Japanese,
                                      LanguageType::Korean,
                                      LanguageType::ChineseSimplified,
                                      LanguageType::ChineseTraditional};
    for (LanguageType language : languages) {
        const char* name = Tavro::Localisation::LanguageName(language);
        // The table is loaded directly, because GetText() shows English for a language without a
        // table and would hide that it is absent.
        auto table = engine::Assets::LoadData<Tavro::Localisation::DataAsset>(
            LocalisationSingleton::DataPath(language));
        // Needed only for the font: Font() answers for the current language.
        LocalisationSingleton::ChangeLanguage(language);
        FontFace font = LocalisationSingleton::Font();
        bool cjkFont = Tavro::Localisation::IsAsianLanguage(language);
        for (const std::string& id : allIds) {
            const std::string* text = table->Find(id);
            // An assertion, not an expectation, since the pointer is dereferenced right below; the
            // first missing id ends the whole test.
            ASSERT_NE(text, nullptr) << name << " lacks " << id;
            EXPECT_FALSE(text->empty()) << name << " " << id;
            EXPECT_EQ(placeholders(*text), placeholders(english[id])) << name << " " << id;
            // Without the CJK package the Asian languages get a fallback face that is not meant to
            // cover them, so just their glyph check is left out.
            if (!cjkFont || CjkInstalled())
                EXPECT_EQ(GlyphCoverage::MissingGlyphs(font, *text), "")
                    << name << " " << id << " in " << font.file;
        }
        // Each listed id was found above, so an equal count leaves no room for extra ones, as long
        // as the list itself has no duplicates.
        EXPECT_EQ(table->LocalisationData.size(), allIds.size()) << name << " has ids outside the list";
    }
}

TEST_F(LocalisationTest, AMissingFontFileFallsBackAlongItsFallbacksOnce) {
    testing_support::LogCapture log;
    FontAsset cjk;
    cjk.file = "/nonexistent/NotoSansCJK-Regular.ttc";
    cjk.fallback = "fonts/DejaVuSans.json";
    // Resolved twice on purpose: both calls must give the fallback's file, yet the missing font is
    // logged once, not per call.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(cjk.Resolve("fonts/Test.json").file, kDejaVu);
    EXPECT_EQ(log.Count("/nonexistent/NotoSansCJK-Regular.ttc is not installed"), 1);
    FontAsset lonely;
    lonely.file = "/nonexistent/Other.ttf";
    // With neither a file nor a fallback the result is an empty face rather than a failure.
    EXPECT_EQ(lonely.Resolve("fonts/Lonely.json"), FontFace{});
}

}  // namespace
