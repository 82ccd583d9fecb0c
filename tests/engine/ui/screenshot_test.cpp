// A small demo canvas drawn by the GL backend off screen at the default 540x960 window:
// a title, a coin pill, a green button with its darker bottom band, an orange advert
// button with a play triangle and a white pill with dark text. The picture must not be
// blank and must show the expected colours in the expected places; it is also written
// to forkfall_ui_demo.png in the temporary folder for people to look at.
#include "tests/support/PixelChecks.h"
#include <unistd.h>
#include <filesystem>

#include "UiTestScene.h"

#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SdlPlatform.h"

using namespace uitest;

namespace {

const Color kSkyTop = Color::Hex(0xE6F1FF);
const Color kSkyBottom = Color::Hex(0xC9DDF6);
using testing_support::Distance;
using testing_support::MeanColor;

const Color kGreen = Color::Hex(0x4CC46B);
const Color kOrange = Color::Hex(0xFF9F2E);
const Color kGold = Color::Hex(0xFFC83D);
const Color kInk = Color::Hex(0x3A3A48);
const Color kWhite = Color::Hex(0xFFFFFF);


Text* Label(RectTransform* parent, const std::string& text, int size, const Color& color,
            FontStyle style = FontStyle::Bold) {
    auto* t = CreateUiObject("Label", &parent->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                  ->gameObject()
                  .AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetFontStyle(style);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetWrap(false);
    t->SetRaycastTarget(false);
    return t;
}

ui::Image* Shape(const char* name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, const Color& c,
                 float radius, float band = 6) {
    auto* img =
        CreateUiObject(name, parent, anchor, anchor, pos, size)->gameObject().AddComponent<ui::Image>();
    img->SetType(ImageType::Sliced);
    img->SetColor(c);
    img->SetCornerRadius(radius);
    img->SetBottomBand(band);
    return img;
}

}  // namespace

class UiScreenshot : public UiTest {
protected:
    static void SetUpTestSuite() {
        WindowOptions o;
        o.width = 540;
        o.height = 960;
        o.offscreen = true;
        platform = new SdlPlatform(o);
    }
    static void TearDownTestSuite() {
        delete platform;
        platform = nullptr;
    }
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(platform->ok()) << "no OpenGL context";
        platform->PumpEvents();
    }
    static inline SdlPlatform* platform = nullptr;
};

TEST_F(UiScreenshot, DemoCanvasHasTheGameLook) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetClearFlags(CameraClear::Gradient);
    camera->SetBackgroundColor(kSkyTop);
    camera->SetBackgroundColorBottom(kSkyBottom);

    RectTransform* canvas = MakeCanvas();
    Transform* root = &canvas->transform();
    // Title, top centre, white with a soft shadow.
    RectTransform* titleBox = CreateUiObject("Title", root, {0.5f, 1}, {0.5f, 1}, {0, -330}, {900, 160});
    Label(titleBox, "LEVEL 12", 110, kWhite)->gameObject().AddComponent<Shadow>();

    // Coin pill, top right inside the 48-unit margin, with a gold coin and the count.
    ui::Image* pill = Shape("Coins", root, {1, 1}, {-48 - 170, -48 - 66}, {340, 132}, kWhite, 66);
    Transform* pillT = &pill->transform();
    Shape("Rim", pillT, {0, 0.5f}, {66, 3}, {104, 104}, Color::Hex(0xE0A21F), 52, 0);
    Shape("Coin", pillT, {0, 0.5f}, {66, 8}, {84, 84}, kGold, 42, 0);
    RectTransform* count = CreateUiObject("Count", pillT, {0, 0}, {1, 1}, {56, 0}, {-130, 0});
    Label(count, "1250", 64, kInk);

    // The primary action: a green rounded button with a darker bottom band.
    ui::Image* play = Shape("Play", root, {0.5f, 0.5f}, {0, -80}, {720, 200}, kGreen, 100, 14);
    play->gameObject().AddComponent<Button>();
    Label(play->rectTransform(), "PLAY", 88, kWhite);

    // The advert-paid action: orange, with a small play triangle.
    ui::Image* ad = Shape("Claim", root, {0.5f, 0.5f}, {0, -360}, {720, 200}, kOrange, 100, 14);
    ad->gameObject().AddComponent<Button>();
    RectTransform* claim = CreateUiObject("Text", &ad->transform(), {0, 0}, {1, 1}, {50, 0}, {-100, 0});
    Label(claim, "CLAIM x3", 80, kWhite);
    RectTransform* icon =
        CreateUiObject("Play Icon", &ad->transform(), {0, 0.5f}, {0, 0.5f}, {130, 0}, {80, 80});
    auto* triangle = icon->gameObject().AddComponent<UILineRenderer>();
    triangle->SetColor(kWhite);
    triangle->SetLineThickness(18);
    triangle->SetPoints({{-16, -24}, {-16, 24}, {24, 0}, {-16, -24}, {-4, 0}, {-16, 12}});

    // A neutral action: a white pill with dark grey text.
    ui::Image* neutral = Shape("No Thanks", root, {0.5f, 0.5f}, {0, -620}, {520, 140}, kWhite, 70, 10);
    neutral->gameObject().AddComponent<Button>();
    Label(neutral->rectTransform(), "NO THANKS", 56, kInk);

    platform->PumpEvents();
    world->Frame(1.0 / 60.0);
    engine::Image img;
    ASSERT_TRUE(platform->renderer().ReadPixels(img));
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    std::string path = (std::filesystem::temp_directory_path() / ("forkfall_ui_demo_" + std::to_string(::getpid()) + ".png")).string();
    EXPECT_TRUE(img.WritePng(path));

    // Not blank: many distinct colours.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 960; y += 7)
        for (int x = 0; x < 540; x += 7) {
            Color c = img.At(x, y);
            colours.insert((std::uint32_t(c.r * 31) << 10) | (std::uint32_t(c.g * 31) << 5) |
                           std::uint32_t(c.b * 31));
        }
    EXPECT_GT(colours.size(), 20u);

    // Screen pixels: half the canvas units, origin bottom left; the centre is (270, 480).
    // Green button: face left of the label, darker band along its bottom, clear past its corners.
    EXPECT_LT(Distance(MeanColor(img, 270 - 150, 440 + 20), kGreen), 0.03f) << "button face";
    Color band = MeanColor(img, 270, 440 - 50 + 3, 1);
    EXPECT_LT(band.g, kGreen.g - 0.08f) << "darker bottom band";
    EXPECT_GT(band.g, band.r + 0.15f) << "of the same green";
    EXPECT_GT(MeanColor(img, 270 - 180 + 2, 440 - 50 + 2, 0).b, 0.75f) << "rounded corner shows the sky";
    // White label pixels inside the green button.
    int white = 0;
    for (int y = 425; y < 455; ++y)
        for (int x = 200; x < 340; ++x)
            if (Distance(img.At(x, y), kWhite) < 0.1f) ++white;
    EXPECT_GT(white, 300) << "PLAY in white";

    // Orange advert button and its white play triangle at its left.
    EXPECT_LT(Distance(MeanColor(img, 270 + 150, 300 + 30), kOrange), 0.03f) << "advert button face";
    EXPECT_LT(Distance(MeanColor(img, 270 - 180 + 65, 300, 1), kWhite), 0.08f) << "play triangle";

    // White pill with dark grey text.
    EXPECT_LT(Distance(MeanColor(img, 270 - 110, 170 + 20, 1), kWhite), 0.03f) << "neutral pill";
    int ink = 0;
    for (int y = 160; y < 180; ++y)
        for (int x = 190; x < 350; ++x)
            if (Distance(img.At(x, y), kInk) < 0.15f) ++ink;
    EXPECT_GT(ink, 100) << "dark grey text on the pill";

    // Coin pill at the top right: white, with the gold coin at its left.
    EXPECT_LT(Distance(MeanColor(img, 460, 960 - 24 - 8, 1), kWhite), 0.03f) << "coin pill above its number";
    EXPECT_LT(Distance(MeanColor(img, 540 - 24 - 170 + 33, 960 - 24 - 33 + 4, 1), kGold), 0.04f)
        << "gold coin";

    // Title: white letters with a darker shadow just below them, on the sky.
    int titleWhite = 0, titleShadow = 0;
    for (int y = 960 - 165 - 40; y < 960 - 165 + 40; ++y)
        for (int x = 100; x < 440; ++x) {
            Color c = img.At(x, y);
            if (c.r > 0.97f && c.g > 0.97f && c.b > 0.97f) ++titleWhite;
            float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            if (l < 0.85f && l > 0.3f) ++titleShadow;
        }
    EXPECT_GT(titleWhite, 800);
    EXPECT_GT(titleShadow, 100);
    EXPECT_LT(Distance(MeanColor(img, 30, 600), math::Lerp(kSkyBottom, kSkyTop, 600.0f / 960)), 0.05f)
        << "open sky";
}

TEST_F(UiScreenshot, TurnedObjectsDrawTurned) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetBackgroundColor(kSkyTop);
    RectTransform* canvas = MakeCanvas();
    // A square turned 45 degrees: a diamond 200 px across its corners' box at the centre.
    ui::Image* gem = Shape("Gem", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {283, 283}, kGreen, 0, 0);
    gem->transform().SetLocalEulerAngles({0, 0, 45});
    platform->PumpEvents();
    world->Frame(1.0 / 60.0);
    engine::Image img;
    ASSERT_TRUE(platform->renderer().ReadPixels(img));
    EXPECT_LT(Distance(MeanColor(img, 270, 480 + 90, 1), kGreen), 0.03f) << "the top tip";
    EXPECT_LT(Distance(MeanColor(img, 270 + 90, 480, 1), kGreen), 0.03f) << "the right tip";
    EXPECT_LT(Distance(MeanColor(img, 270 + 60, 480 + 60, 1), kSkyTop), 0.03f)
        << "the box's corner stays clear";
    // Pointers hit the diamond, not its box.
    EXPECT_TRUE(UiSystem::Current()->RaycastAll({270 + 60, 480 + 60}).empty());
    EXPECT_FALSE(UiSystem::Current()->RaycastAll({270, 480 + 90}).empty());
}
