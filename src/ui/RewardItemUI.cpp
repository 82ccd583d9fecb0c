/*
 * Runs the flight of one pooled icon. Begin copies the settings and hides the picture, Tick counts
 * the delay down and then advances the flight time, and Place turns that time into a position and
 * size. Tick must be called each frame, and it does nothing while the item is idle.
 */
#include "src/ui/RewardItemUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::ui::Image* RewardItemUI::Image() {
    if (!_image && RectTransform) _image = RectTransform->gameObject().GetComponent<engine::ui::Image>();
    return _image.Get();
}

void RewardItemUI::SetT(float t) {
    _t = std::clamp(t, 0.0f, 1.0f);
}

void RewardItemUI::Begin(const RewardItemSettings& settings, engine::ui::RectTransform* start,
                         engine::ui::RectTransform* target, engine::Vec2 offset, float delay) {
    Settings = settings;
    Start = start;
    Target = target;
    StartOffset = offset;
    Delay = delay;
    if (engine::ui::Image* image = Image()) {
        image->SetEnabled(false);  // shown once the delay is over
        if (auto sprite = settings.Icon.Get()) {
            image->SetSprite(settings.Icon);
            if (RectTransform) RectTransform->SetSizeDelta({float(sprite->width), float(sprite->height)});
        }
    }
    Active = true;
    SetT(0);
}

// The frame that ends the wait also flies for its remainder: with 0.010 s of delay left and a dt
// of 0.016 s, the flight starts with 0.006 s.
void RewardItemUI::Tick(float dt, float canvasScale) {
    if (!Active) return;
    if (Delay > 0) {
        Delay -= dt;
        if (Delay > 0) return;
        dt = -Delay;  // what is left of the frame after the wait
        Delay = 0;
    }
    if (engine::ui::Image* image = Image()) image->SetEnabled(true);
    // A flight of no length arrives at once instead of dividing by zero.
    SetT(Settings.Duration > 0 ? _t + dt / Settings.Duration : 1.0f);
    Place(canvasScale);
    // Stopping comes after Place, so the icon is put at the end of its curves before its picture
    // goes off.
    if (_t >= 1) Stop();
}

// Both ends are read anew on each call, so the flight follows a start or target that moves.
void RewardItemUI::Place(float canvasScale) {
    if (!RectTransform) return;
    engine::Vec3 from = Start ? Start->transform().position() : RectTransform->transform().position();
    from += engine::Vec3(StartOffset * canvasScale, 0);
    engine::Vec3 to = Target ? Target->transform().position() : from;
    float along = std::clamp(Settings.MoveCurve.Evaluate(_t), 0.0f, 1.0f);
    RectTransform->transform().SetPosition(engine::math::Lerp(from, to, along));
    float s = Settings.ScaleCurve.Evaluate(_t);
    RectTransform->transform().SetLocalScale({s, s, 1});
}

void RewardItemUI::Stop() {
    Active = false;
    if (engine::ui::Image* image = Image()) image->SetEnabled(false);
}
