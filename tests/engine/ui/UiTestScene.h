// Helpers for the UI tests: a headless world at the default 540x960 window with a root
// canvas scaled from 1080x1920, builders for common UI objects, and pointer input fed
// through Input exactly as the platform feeds it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiComponents.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiComponents();
        Screen::SetSize(540, 960);
        Input::Reset();
        world = std::make_unique<World>();
        world->CreateScene("ui test");
    }
    void TearDown() override {
        world.reset();
        Input::Reset();
    }

    /// A root canvas with a scaler (1080x1920, matching `match`).
    RectTransform* MakeCanvas(float match = 0.5f, int sortingOrder = 0) {
        GameObject* g = GameObject::Create("Canvas");
        auto* rt = g->AddComponent<RectTransform>();
        auto* scaler = g->AddComponent<CanvasScaler>();
        scaler->SetMatchWidthOrHeight(match);
        g->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return rt;
    }
    /// An object under `parent` at the parent's centre, `size` canvas units.
    RectTransform* Box(const char* name, RectTransform* parent, const Vec2& position, const Vec2& size) {
        return CreateUiObject(name, parent ? &parent->transform() : nullptr, {0.5f, 0.5f}, {0.5f, 0.5f},
                              position, size);
    }
    ui::Image* Panel(const char* name, RectTransform* parent, const Vec2& position, const Vec2& size,
                     const Color& color = Color(1, 1, 1, 1)) {
        auto* img = Box(name, parent, position, size)->gameObject().AddComponent<ui::Image>();
        img->SetColor(color);
        return img;
    }
    Button* MakeButton(const char* name, RectTransform* parent, const Vec2& position, const Vec2& size,
                       int* clicks = nullptr) {
        ui::Image* img = Panel(name, parent, position, size, Color::Hex(0x4CC46B));
        img->SetType(ImageType::Sliced);
        auto* b = img->gameObject().AddComponent<Button>();
        if (clicks) b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }
    EventSystem* MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    /// One frame with these pointer events (screen pixels, origin bottom left).
    void Frame(std::initializer_list<PointerEvent> events = {}) {
        Input::BeginFrame();
        for (const PointerEvent& e : events) Input::Feed(e);
        world->Frame(1.0 / 60.0);
    }
    static PointerEvent Down(Vec2 p, int finger = 0) { return {PointerEvent::Kind::Down, finger, p}; }
    static PointerEvent Move(Vec2 p, int finger = 0) { return {PointerEvent::Kind::Move, finger, p}; }
    static PointerEvent Up(Vec2 p, int finger = 0) { return {PointerEvent::Kind::Up, finger, p}; }

    /// The UI pass's draw list for the current state.
    UiDrawList Paint() {
        UiDrawList list;
        if (UiSystem* ui = UiSystem::Current()) ui->Paint(list);
        return list;
    }

    std::unique_ptr<World> world;
};

}  // namespace uitest
