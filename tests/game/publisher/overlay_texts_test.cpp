// The offline SDK's advert card and rating prompt: every word comes from the game's
// localisation (the English fallbacks only without one), a rewarded advert says what it is
// for, and no internal placement id ever reaches the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/UiDrawList.h"
#include "src/platform/publisher/local/AdvertOverlay.h"
#include "src/platform/publisher/local/OverlayTexts.h"
#include "src/platform/publisher/local/RateUsDialog.h"

namespace {

// The first test pairs each id with both advert kinds, so odd pairs such as a rewarded id on an
// interstitial card are drawn too. An id left out of this list goes unchecked there.
const char* kPlacements[] = {"ad_interstitial_levelStart",         "ad_rewarded_multiply_coins_on_complete",
                             "ad_rewarded_get_coins_in_shop",      "ad_rewarded_get_item_in_shop",
                             "ad_rewarded_get_keys_in_chestsroom", "ad_rewarded_get_spin_in_fortune",
                             "ad_rewarded_get_skip_level"};

// Keeps the draw order and drops other command kinds and empty strings, so an empty result means
// the card put no words on the screen.
std::vector<std::string> Texts(const engine::UiDrawList& list) {
    std::vector<std::string> out;
    for (const engine::UiCommand& c : list.commands())
        if (c.kind == engine::UiCommand::Kind::Text && !c.text.empty()) out.push_back(c.text);
    return out;
}

/// Stands in for the game's localisation: each id reads "<de:id>", in a font of its own.
struct FakeLanguage {
    // The source is a pair of functions, one for the words and one for the font face. Echoing the
    // id makes the origin visible: a text without the "<de:" prefix did not come through this
    // lookup.
    FakeLanguage() {
        OverlayTexts::SetSource({[](const std::string& id) { return "<de:" + id + ">"; },
                                 [] { return OverlayTexts::Face{"/fonts/R.ttf", "/fonts/B.ttf", 2}; }});
    }
    // The source is set through a static call and would outlive this object, so it is cleared
    // here. The fallback check at the end of the last test needs no source to be set.
    ~FakeLanguage() { OverlayTexts::ClearSource(); }
};

}  // namespace

TEST(OverlayTexts, NoPlacementIdIsEverShown) {
    for (bool localised : {false, true}) {
        // Being optional, the language exists for the second pass alone and is cleared when that
        // pass ends; the first pass draws the English fallbacks.
        std::optional<FakeLanguage> language;
        if (localised) language.emplace();
        for (const char* placement : kPlacements) {
            for (auto kind : {AdvertOverlay::Kind::Interstitial, AdvertOverlay::Kind::Rewarded}) {
                AdvertOverlay advert(kind, placement, 5, AdvertOverlay::Ending::Player, 1);
                // The step of 6 exceeds the 5 given to the constructor, so one card is drawn in
                // both states. In all, 7 placements, 2 kinds, 2 language passes and 2 steps make
                // 56 draws.
                for (float t : {0.0f, 6.0f}) {  // counting down, then watched
                    advert.Update(t, {540, 960});
                    engine::UiDrawList list;
                    advert.Draw(list, {540, 960});
                    std::vector<std::string> texts = Texts(list);
                    // Without this check a card that drew no text would pass, since the loop below
                    // would have nothing to look at.
                    EXPECT_FALSE(texts.empty());
                    for (const std::string& text : texts) {
                        EXPECT_EQ(text.find(placement), std::string::npos) << text;
                        // The bare prefix also catches a shortened or different id. The echoed
                        // text ids do not trip it: "advert_rewarded_title" has "adv" where a
                        // placement has "ad_".
                        EXPECT_EQ(text.find("ad_"), std::string::npos) << text;
                    }
                }
            }
        }
    }
}

TEST(OverlayTexts, WordsComeFromTheLocalisationInItsFont) {
    FakeLanguage language;
    AdvertOverlay advert(AdvertOverlay::Kind::Rewarded, "ad_rewarded_get_spin_in_fortune", 5,
                         AdvertOverlay::Ending::Player, 1);
    engine::UiDrawList list;
    advert.Draw(list, {540, 960});
    std::vector<std::string> texts = Texts(list);
    // Compares whole texts, so an id buried in a longer line does not count as found.
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has("<de:advert_rewarded_title>"));
    EXPECT_TRUE(has("<de:advert_for_spin>")) << "it says what the advert is for";
    EXPECT_TRUE(has("<de:advert_rewarded_hint>"));
    // rfind with position 0 tests whether the text starts with the prefix. Texts without it are
    // passed over, so the font rule is checked on localised words alone.
    for (const engine::UiCommand& c : list.commands())
        if (c.kind == engine::UiCommand::Kind::Text && c.text.rfind("<de:", 0) == 0) {
            // The index and the two paths must match the face that FakeLanguage returns, which
            // shows that the overlay takes its font from the source together with the words.
            EXPECT_EQ(c.style.fontIndex, 2) << c.text;
            EXPECT_TRUE(c.style.font == "/fonts/R.ttf" || c.style.font == "/fonts/B.ttf") << c.text;
        }

    // The language is still in scope, so the rating prompt is drawn from the same source as the
    // advert card.
    RateUsDialog rate(-1);
    engine::UiDrawList prompt;
    rate.Draw(prompt, {540, 960});
    std::vector<std::string> words = Texts(prompt);
    for (const char* id : {"<de:rate_us_title>", "<de:rate_us>", "<de:later>"})
        EXPECT_NE(std::find(words.begin(), words.end(), id), words.end()) << id;
}

TEST(OverlayTexts, EachRewardedPlacementSaysWhatItIsFor) {
    // Two placements share the coins text, and a placement that is not known gives an empty id
    // instead of a guess.
    std::map<std::string, std::string> expected = {
        {"ad_rewarded_multiply_coins_on_complete", "advert_for_coins"},
        {"ad_rewarded_get_coins_in_shop", "advert_for_coins"},
        {"ad_rewarded_get_item_in_shop", "advert_for_skin"},
        {"ad_rewarded_get_keys_in_chestsroom", "advert_for_keys"},
        {"ad_rewarded_get_spin_in_fortune", "advert_for_spin"},
        {"ad_rewarded_get_skip_level", "advert_for_skip"},
        {"something_else", ""},
    };
    for (const auto& [placement, id] : expected) EXPECT_EQ(OverlayTexts::PurposeId(placement), id) << placement;
    // Without a source the English fallback stands in.
    EXPECT_EQ(OverlayTexts::Get("advert_title", "ADVERT"), "ADVERT");
}
