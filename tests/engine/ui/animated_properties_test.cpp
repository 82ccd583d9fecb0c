// Animation clips reach UI objects through AnimatedProperties: a graphic's colour, a
// canvas group's alpha, a rect transform's anchored position and size, an image's fill.
#include "UiTestScene.h"

#include "engine/anim/AnimatedProperties.h"

using namespace uitest;

using UiAnimation = UiTest;

TEST_F(UiAnimation, ClipPropertiesDriveUiFields) {
    RectTransform* canvas = MakeCanvas();
    ui::Image* img = Panel("Panel", canvas, {10, 20}, {300, 100});
    auto* group = img->gameObject().AddComponent<CanvasGroup>();
    GameObject& g = img->gameObject();
    struct Case {
        const char* property;
        float value;
        std::function<float()> read;
    } cases[] = {
        {"color.a", 0.25f, [&] { return img->color().a; }},
        {"m_Color.g", 0.5f, [&] { return img->color().g; }},
        {"alpha", 0.4f, [&] { return group->alpha(); }},
        {"m_Alpha", 0.6f, [&] { return group->alpha(); }},
        {"anchoredPosition.x", 77, [&] { return img->rectTransform()->anchoredPosition().x; }},
        {"m_AnchoredPosition.y", -40, [&] { return img->rectTransform()->anchoredPosition().y; }},
        {"sizeDelta.x", 500, [&] { return img->rectTransform()->rect().width; }},
        {"fillAmount", 0.3f, [&] { return img->fillAmount(); }},
    };
    for (const Case& c : cases) {
        PropertyAccess access = AnimatedProperties::Bind(g, c.property);
        access.set(c.value);
        EXPECT_FLOAT_EQ(c.read(), c.value) << c.property;
        EXPECT_FLOAT_EQ(access.get(), c.value) << c.property;
    }
    // The Transform follows an animated anchored position (pixels at half scale).
    EXPECT_NEAR(img->transform().position().y, 480 - 20, 1e-3f);
    // Accessors outlive their object safely.
    PropertyAccess alpha = AnimatedProperties::Bind(g, "color.a");
    Object::Destroy(&g);
    alpha.set(1);
    EXPECT_EQ(alpha.get(), 0);
}
