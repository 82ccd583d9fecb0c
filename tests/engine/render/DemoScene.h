// A small kitchen scene in the game's look (backdrop gradient, platforms, a glossy
// sausage with eyes, a fork, a coin, confetti, HUD), used to look at the renderer's
// output and to check the look's rules on a real picture.
#pragma once

#include "RenderTestScene.h"

namespace rendertest {

inline MeshRenderer* Part(const char* name, MeshShape shape, const Vec3& pos, std::shared_ptr<Material> m,
                          const Vec3& euler = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(pos);
    g->transform().SetEulerAngles(euler);
    auto* r = g->AddComponent<MeshRenderer>();
    r->SetShape(shape);
    r->SetSharedMaterial(std::move(m));
    return r;
}

inline std::shared_ptr<Material> Mat(std::uint32_t hex, float gloss = 0.25f, std::uint32_t top = 0) {
    auto m = std::make_shared<Material>(Color::Hex(hex));
    m->glossiness = gloss;
    if (top) m->SetColor("_TopColor", Color::Hex(top, 0.8f));
    return m;
}

/// Builds the scene into the current world; returns the sausage's skin.
inline TubeRenderer* BuildDemoScene() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 2.5f, -20});
    camObj->transform().SetEulerAngles({6, 0, 0});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(8);
    cam->SetClearFlags(CameraClear::Gradient);
    cam->SetBackgroundColor(Color::Hex(0xFFF6E6));
    cam->SetBackgroundColorBottom(Color::Hex(0xFBE3C4));
    AddLight({40, 30, 0});

    // Far behind the play plane: low-contrast furniture.
    auto far1 = Mat(0xF6E2C6), far2 = Mat(0xFCEBD3), window = Mat(0xFFFBF3);
    Part("Cupboard", {MeshKind::Box, {4, 6, 1}, 0.4f}, {-3.2f, 6.5f, 12}, far1);
    Part("Cupboard 2", {MeshKind::Box, {3.5f, 6, 1}, 0.4f}, {3.6f, 6.8f, 12}, far1);
    Part("Window", {MeshKind::Box, {3, 3.4f, 0.5f}, 0.3f}, {0.4f, 7.2f, 11}, window);
    Part("Shelf", {MeshKind::Box, {9, 0.5f, 2}, 0.2f}, {0, 2.6f, 10}, far2);
    Part("Counter", {MeshKind::Box, {12, 4, 3}, 0.3f}, {0, -6.5f, 8}, far2);

    // The play plane.
    auto platform = Mat(0xF4C58D, 0.15f, 0xF9D9AE), platformDark = Mat(0xE9A66B, 0.15f, 0xF1BC88);
    Part("Platform", {MeshKind::Box, {5, 1, 2}, 0.35f}, {-1.6f, -2.2f, 0}, platform);
    Part("Platform 2", {MeshKind::Box, {3, 1, 2}, 0.35f}, {3.2f, 0.9f, 0}, platformDark);
    Part("Trampoline", {MeshKind::Cylinder, {2.2f, 0.35f, 2.2f}, 0, 32}, {2.8f, -3.0f, 0},
         Mat(0x6FC3A5, 0.4f));
    Part("Trampoline base", {MeshKind::Box, {2, 0.8f, 1.4f}, 0.25f}, {2.8f, -3.6f, 0}, Mat(0x4FA487));

    // The sausage: a glossy tube over its body points, with a face on its head.
    std::vector<Vec3> body = {{-3.4f, -0.9f, 0}, {-2.6f, -0.75f, 0}, {-1.8f, -0.8f, 0},
                              {-1.0f, -0.7f, 0}, {-0.3f, -0.35f, 0}, {0.15f, 0.2f, 0}};
    auto* skin = GameObject::Create("Sausage")->AddComponent<TubeRenderer>();
    skin->SetPoints(body);
    skin->SetRadius(0.55f);
    auto sausage = Mat(0xD9735B, 0.75f, 0xEE9A80);
    skin->SetSharedMaterial(sausage);
    Vec3 head = body.back();
    auto white = Mat(0xFFFFFF, 0.3f), pupil = Mat(0x2B2B35, 0.6f);
    for (float side : {-1.0f, 1.0f}) {
        Vec3 eye = head + Vec3(side * 0.26f, 0.12f, -0.5f);
        Part("Eye", {MeshKind::Sphere, {0.42f, 0.42f, 0.2f}}, eye, white);
        Part("Pupil", {MeshKind::Sphere, {0.2f, 0.2f, 0.1f}}, eye + Vec3(0.07f, 0.05f, -0.1f), pupil);
    }
    Part("Mouth", {MeshKind::Capsule, {0.1f, 0.34f, 0.1f}}, head + Vec3(0.05f, -0.22f, -0.55f), pupil,
         {0, 0, 90});

    // The fork: light steel with darker prongs, bigger than the sausage's head.
    auto steel = Mat(0xC8D0D8, 0.8f, 0xE4E9EE), steelDark = Mat(0x9AA4AF, 0.8f);
    Part("Handle", {MeshKind::Box, {0.6f, 4.2f, 0.4f}, 0.2f}, {2.8f, 6.2f, 0}, steel);
    Part("Neck", {MeshKind::Box, {1.9f, 0.5f, 0.35f}, 0.2f}, {2.8f, 4.1f, 0}, steel);
    for (int i = 0; i < 4; ++i)
        Part("Prong", {MeshKind::Capsule, {0.26f, 1.5f, 0.26f}}, {2.8f - 0.75f + 0.5f * float(i), 3.4f, 0},
             steelDark);

    // A coin facing the camera.
    Part("Coin", {MeshKind::Cylinder, {0.9f, 0.18f, 0.9f}, 0, 32}, {-2.4f, 2.4f, 0}, Mat(0xFFC83D, 0.6f),
         {90, 0, 0});
    Part("Bomb", {MeshKind::Sphere, {1.2f, 1.2f, 1.2f}}, {-3.0f, -4.6f, 0}, Mat(0x34343C, 0.7f));

    GameObject* puff = GameObject::Create("Confetti");
    puff->transform().SetPosition({0.2f, 0.8f, -1});
    auto* ps = puff->AddComponent<ParticleSystem>();
    ps->SetBurstCount(30);
    ps->SetStartSpeed(4);
    ps->SetStartSize(0.3f);
    ps->SetLifetime(1.5f);
    ps->SetGravity(0.6f);
    ps->SetSpread(60);
    ps->SetColors(Color::Hex(0xF7C948), Color::Hex(0xFF9F2E, 0));
    return skin;
}

/// The HUD of the demo, in pixels of a 540 x 960 screen.
inline void DrawDemoHud(UiDrawList& ui) {
    TextStyle caption;
    caption.size = 40;
    caption.font = fonts::Bold;
    caption.alignX = 0.5f;
    caption.alignY = 0.5f;
    caption.color = Color(0.35f, 0.2f, 0.1f, 0.3f);
    ui.Text({272, 897}, "LEVEL 12", caption);  // soft shadow
    caption.color = Color(1, 1, 1, 1);
    ui.Text({270, 902}, "LEVEL 12", caption);

    ui.RoundedRect({380, 872, 136, 56}, 28, Color::Hex(0xFFFFFF, 0.92f), 4, Color::Hex(0xE6DCCF));
    ui.Circle({412, 902}, 19, Color::Hex(0xE0A21E));
    ui.Circle({412, 903}, 15, Color::Hex(0xFFC83D));
    TextStyle count;
    count.size = 28;
    count.font = fonts::Bold;
    count.color = Color::Hex(0x3A3A48);
    count.alignY = 0.5f;
    ui.Text({440, 902}, "1250", count);

    ui.Circle({60, 900}, 34, Color::Hex(0xFFFFFF, 0.92f), 4, Color::Hex(0xE6DCCF));
    ui.Line({{48, 912}, {60, 916}, {72, 906}, {72, 892}, {60, 884}, {48, 890}}, 6, Color::Hex(0x3A3A48));

    ui.RoundedRect({120, 60, 300, 100}, 50, Color::Hex(0x4CC46B), 6);
    TextStyle button;
    button.size = 40;
    button.font = fonts::Bold;
    button.alignX = 0.5f;
    button.alignY = 0.5f;
    ui.Text({270, 113}, "PLAY", button);
}

}  // namespace rendertest
