// The real screens in Chinese, Japanese and Korean: every text shown (translated labels and
// texts set by code alike) is drawn in a face that has its glyphs, asked of the font file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/FindObjects.h"
#include "engine/ui/Text.h"
#include "src/game/GameService.h"
#include "src/platform/device/SystemLanguage.h"
#include "src/platform/fonts/GlyphCoverage.h"
#include "tests/game/PlayedLevel.h"

namespace {

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

TEST(ScreensInAsianLanguages, EveryShownTextHasItsGlyphsInTheFaceItIsDrawnWith) {
    if (!std::filesystem::exists("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"))
        GTEST_SKIP() << "fonts-noto-cjk is not installed";
    for (const char* lang : {"ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(lang);
        SystemLanguage::SetOverride(lang);
        testing_support::PlayedLevel run;
        GameManagement::GameService::Instance->Victory();  // the HUD, then the victory screen
        run.Steps(120);
        int translated = 0;
        for (engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>(false)) {
            if (!text->gameObject().activeInHierarchy() || text->text().empty()) continue;
            for (const engine::ui::FontFace& drawn : {text->RegularFace(), text->BoldFace()}) {
                FontFace face;
                face.file = drawn.path;
                face.index = drawn.index;
                EXPECT_EQ(GlyphCoverage::MissingGlyphs(face, text->text()), "")
                    << text->gameObject().name << " \"" << text->text() << "\" in " << drawn.path;
            }
            if (!IsAscii(text->text())) ++translated;
        }
        EXPECT_GE(translated, 3) << "the screens show translated texts";
    }
}

}  // namespace
