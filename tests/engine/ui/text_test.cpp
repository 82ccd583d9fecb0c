// Text: best fit shrinks until the text fits its box, wrapping breaks at words,
// rich-text tags colour and embolden runs, and the font override swaps faces.
#include "UiTestScene.h"

#include "engine/render/FontCache.h"

using namespace uitest;

using TextTest = UiTest;

// These tests set up a Text in a box of known size and check it at two levels: the layout, in
// canvas units, and the draw commands that Paint returns, in screen pixels at half that scale.
// Expected widths are measured with the same font code instead of being written down as numbers,
// so the checks follow the installed fonts. A changed text is laid out again on the next query,
// without a frame in between.
TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
    ASSERT_TRUE(FontCache::Instance().available()) << "DejaVu fonts are needed";
    RectTransform* canvas = MakeCanvas();
    auto* text = Box("Title", canvas, {0, 0}, {600, 120})->gameObject().AddComponent<Text>();
    text->SetFontStyle(FontStyle::Bold);
    // With wrapping off, a smaller size is the only way to make a long title narrower.
    text->SetWrap(false);
    text->SetBestFit(true, 20, 100);
    text->SetText("LEVEL 12");
    float roomy = text->ResolvedFontSize();
    // Used only until the next SetText; the later checks ask for the layout again.
    const TextBlock& b = text->CurrentLayout();
    EXPECT_LE(b.width, 600.01f);
    EXPECT_LE(b.height, 120.01f);
    EXPECT_GT(roomy, 60) << "a short title in a tall box gets a large size";

    text->SetText("A MUCH LONGER TITLE THAN THE BOX");
    float shrunk = text->ResolvedFontSize();
    EXPECT_LT(shrunk, roomy);
    EXPECT_LE(text->CurrentLayout().width, 600.01f) << "fits after shrinking";
    // One size more would not fit: best fit picks the largest that does.
    Vec2 bigger(TextLayout::Measure("A MUCH LONGER TITLE THAN THE BOX", text->RegularFace(), shrunk + 1),
                TextLayout::LineMetrics(text->RegularFace(), shrunk + 1).x);
    // Going over in one direction is enough. Since shrunk is below roomy, the upper limit of 100
    // cannot be what stopped the size from growing.
    EXPECT_TRUE(bigger.x > 600 || bigger.y > 120);

    // To fit 600 units each W could be only 2 units wide, far less than at size 20, so the size
    // stops at the minimum and the text overflows.
    text->SetText(std::string(300, 'W'));
    EXPECT_EQ(text->ResolvedFontSize(), 20) << "never below the minimum";
}

TEST_F(TextTest, WrapsAtWordsAndAligns) {
    RectTransform* canvas = MakeCanvas();
    auto* text = Box("Body", canvas, {0, 0}, {400, 600})->gameObject().AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("tap to fling the sausage onto the fork");
    const TextBlock& b = text->CurrentLayout();
    EXPECT_GT(b.lines.size(), 1u);
    for (const TextLine& line : b.lines) EXPECT_LE(line.width, 400.01f);
    // Lines are joined with nothing between them. The source has single spaces only, so a double
    // one could come only from how a break was handled.
    std::string joined;
    for (const TextLine& line : b.lines)
        for (const TextRun& r : line.runs) joined += r.text;
    EXPECT_EQ(joined.find("  "), std::string::npos) << "no doubled spaces";
    EXPECT_GT(text->LayoutPreferred(0), 400) << "unwrapped, it is wider than its box";

    // Centred: each drawn line's midpoint sits on the box's centre.
    text->SetAlignment(TextAnchor::MiddleCenter);
    // The explicit newline gives two lines whatever the box width, both short enough not to wrap.
    text->SetText("ONE\nTWO");
    UiDrawList list = Paint();
    std::vector<float> ys;
    for (auto& c : list.commands())
        if (c.kind == UiCommand::Kind::Text) {
            float w = FontCache::Instance().Measure(c.text, c.style).x;
            EXPECT_NEAR(c.rect.x + w / 2, 270, 1.0f) << c.text;
            ys.push_back(c.rect.y);
        }
    // Must stop the test on failure, because ys[0] and ys[1] are read next.
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_GT(ys[0], ys[1]) << "the second line is below the first";
    // The two-line block is centred on the box: its top half a block above the centre.
    const TextBlock& two = text->CurrentLayout();
    // The block is lineHeight + lineStep units tall; half of that lies above the centre, and half
    // again turns units into pixels, hence 0.25. With a height of 40 and a step of 48, the block
    // is 88 units and its top is 22 px above 480.
    EXPECT_NEAR(ys[0], 480 + 0.25f * (two.lineHeight + two.lineStep), 1.0f);
    EXPECT_NEAR(ys[0] - ys[1], 0.5f * two.lineStep, 1.0f);
}

TEST_F(TextTest, RichTextColoursAndBoldRuns) {
    RectTransform* canvas = MakeCanvas();
    auto* text = Box("Reward", canvas, {0, 0}, {900, 200})->gameObject().AddComponent<Text>();
    text->SetColor(Color::Hex(0x3A3A48));
    text->SetText("Get <color=#FFC83D>250</color> coins <b>now</b>");
    UiDrawList list = Paint();
    std::vector<std::pair<std::string, TextStyle>> runs;
    for (auto& c : list.commands())
        if (c.kind == UiCommand::Kind::Text) runs.emplace_back(c.text, c.style);
    // Each change of style starts a new run: "Get ", "250", " coins " and "now". The spaces beside
    // a tag stay in the runs.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].first, "Get ");
    EXPECT_EQ(runs[1].first, "250");
    EXPECT_EQ(runs[1].second.color, Color::Hex(0xFFC83D)) << "the tag's colour, not the text's";
    EXPECT_EQ(runs[2].second.color, Color::Hex(0x3A3A48));
    EXPECT_EQ(runs[3].first, "now");
    EXPECT_EQ(runs[3].second.font, std::string(fonts::Bold));
    EXPECT_EQ(runs[0].second.font, std::string(fonts::Regular));
    // Runs follow each other along the line.
    auto& cmds = list.commands();
    float x0 = 0, x1 = 0;
    for (auto& c : cmds)
        if (c.kind == UiCommand::Kind::Text && c.text == "Get ")
            x0 = c.rect.x;
        else if (c.kind == UiCommand::Kind::Text && c.text == "250")
            x1 = c.rect.x;
    // The width of "Get " includes its trailing space; were that dropped, the number would be
    // drawn too close to the word.
    EXPECT_NEAR(x1 - x0, FontCache::Instance().Measure("Get ", runs[0].second).x, 1.5f);

    // Unknown tags stay as written; without rich text, tags are plain text.
    text->SetText("a <wave>b</wave>");
    EXPECT_EQ(TextLayout::Parse(text->text(), TextFormat{}).front().text, "a <wave>b</wave>");
    // Uses a tag that is known, so only the switch can explain why it stays in the text.
    text->SetSupportRichText(false);
    text->SetText("<b>x</b>");
    EXPECT_EQ(text->CurrentLayout().lines[0].runs[0].text, "<b>x</b>");
}

TEST_F(TextTest, FontOverrideSwapsTheFace) {
    RectTransform* canvas = MakeCanvas();
    auto* text = Box("Caption", canvas, {0, 0}, {600, 200})->gameObject().AddComponent<Text>();
    text->SetText("hi");
    // The override is static and so reaches beyond this one Text. Faces other than the regular one
    // pass through unchanged.
    Text::SetFontOverride([](const FontFace& f) {
        FontFace out = f;
        if (f.path == fonts::Regular) out = {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 0};
        return out;
    });
    UiDrawList list = Paint();
    // Cleared straight after painting, before any check, so later tests get their usual fonts. The
    // list already holds the swapped path in its styles.
    Text::SetFontOverride(nullptr);
    bool found = false;
    for (auto& c : list.commands())
        if (c.kind == UiCommand::Kind::Text) {
            found = true;
            EXPECT_EQ(c.style.font, "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
        }
    // Without this the test would pass when no text was drawn at all, as the loop would check
    // nothing.
    EXPECT_TRUE(found);
    EXPECT_EQ(text->RegularFace().path, std::string(fonts::Regular)) << "restored";
}
