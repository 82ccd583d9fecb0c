/*
 * Plays a looping hand animation over the player's sausage, worked out afresh each frame from a
 * single clock. PoseAt turns the clock into a pose without touching any state, and LateUpdate
 * projects the body to the screen and places the hand and path from that pose. The events only set
 * what LateUpdate reads: the body to follow, whether a finger is down, and the clock's restart.
 * Until a body arrives the hint stays hidden.
 */
#include "src/ui/tutorial/SwipeHint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"
#include "src/core/GameplayEvents.h"
#include "src/core/ServicesEvents.h"
#include "src/player/sausage/PlayerController.h"

namespace {
float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Smooth start and stop for x in 0..1: 0, 0.5 and 1 map to themselves, while 0.25 gives about
// 0.16.
float EaseInOut(float x) {
    return x * x * (3 - 2 * x);
}
}  // namespace

float SwipeHint::CycleSeconds() const {
    return _appearSeconds + _pressSeconds + _dragSeconds + _releaseSeconds + _restSeconds;
}

SwipeHint::Pose SwipeHint::PoseAt(float t) const {
    Pose p;
    // The end time of each phase. The default lengths give 0.3, 0.5, 1.25 and 1.55 s, and the rest
    // lasts until the cycle ends at 2 s.
    float press = _appearSeconds, drag = press + _pressSeconds, release = drag + _dragSeconds,
          rest = release + _releaseSeconds;
    // Progress through one phase, held to 0..1; a phase of no length counts as finished, which
    // avoids dividing by zero.
    auto part = [](float t0, float t1, float t) { return t1 > t0 ? Clamp01((t - t0) / (t1 - t0)) : 1.0f; };
    if (t < press) {  // coming down onto the sausage
        float k = part(0, press, t);
        p.alpha = k;
        p.scale = Lerp(1.25f, 1, EaseInOut(k));
    } else if (t < drag) {  // pressing
        p.alpha = 1;
        p.scale = Lerp(1, _pressedScale, EaseInOut(part(press, drag, t)));
    } else if (t < release) {  // dragging along the swipe
        p.alpha = 1;
        p.scale = _pressedScale;
        // With the defaults, t = 0.875 is the middle of the drag, so the hand is halfway along the
        // swipe.
        p.along = EaseInOut(part(drag, release, t));
    } else if (t < rest) {  // letting go
        float k = part(release, rest, t);
        p.along = 1;
        p.alpha = 1 - k;
        // The hand stays at the swipe's end and grows slightly past full size as it fades out.
        p.scale = Lerp(_pressedScale, 1.1f, k);
    } else {
        p.along = 1;
        p.alpha = 0;
    }
    return p;
}

engine::Vec2 SwipeHint::SwipePixels(engine::Vec2 screen) const {
    // One factor for both axes keeps the swipe's angle on every screen shape. On 1080 x 1920 the
    // default swipe is (129.6, 270) pixels.
    return _swipe * std::min(screen.x, screen.y);
}

void SwipeHint::OnEnable() {
    ServicesEvents::PlayerInitialized.Subscribe(this, &SwipeHint::OnPlayerInitialized);
    GameplayEvents::TouchStarted.Subscribe(this, &SwipeHint::OnTouchStarted);
    GameplayEvents::TouchEnded.Subscribe(this, &SwipeHint::OnTouchEnded);
    _t = 0;
    Hide();
}

void SwipeHint::OnDisable() {
    ServicesEvents::PlayerInitialized.Unsubscribe(this, &SwipeHint::OnPlayerInitialized);
    GameplayEvents::TouchStarted.Unsubscribe(this, &SwipeHint::OnTouchStarted);
    GameplayEvents::TouchEnded.Unsubscribe(this, &SwipeHint::OnTouchEnded);
}

void SwipeHint::OnPlayerInitialized(PlayerController* player, engine::Transform* bodyCentre) {
    // A bot's set-up must not move the hint off the player's own sausage.
    if (player && player->IsBot()) return;
    _body = bodyCentre;
    _t = 0;
}

void SwipeHint::OnTouchStarted(engine::Vec2) {
    _fingerDown = true;
    Hide();
}

void SwipeHint::OnTouchEnded(engine::Vec2) {
    // The lesson starts over once the player's own finger is off the screen (a swipe too
    // short to launch leaves the hint in place).
    _fingerDown = false;
    _t = 0;
}

void SwipeHint::Hide() {
    if (_group) _group->SetAlpha(0);
    if (_path) _path->SetPoints({});
}

void SwipeHint::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    // Returning before the clock moves means the cycle stands still while hidden, rather than
    // running on unseen.
    if (!_body || !_hand || !camera || _fingerDown) {
        Hide();
        return;
    }
    _t += engine::Time::unscaledDeltaTime();
    const float cycle = CycleSeconds();
    // The remainder keeps the overshoot, so the loop's pace does not depend on frame length: 2.1 s
    // in a 2 s cycle becomes 0.1. The check keeps fmod from a zero divisor, which would give NaN.
    if (cycle > 0 && _t >= cycle) _t = std::fmod(_t, cycle);
    const Pose pose = PoseAt(_t);

    // Everything is placed in screen pixels (a UI object's position is its screen point);
    // the path's points are the same pixels in its own canvas units.
    const engine::Vec3 start3 = camera->WorldToScreenPoint(_body->position());
    const engine::Vec2 start(start3.x, start3.y);
    const engine::Vec2 swipe =
        SwipePixels({float(engine::Screen::width()), float(engine::Screen::height())});
    // The start is projected anew each frame, so the hand keeps to the sausage when it or the
    // camera moves.
    const engine::Vec2 at = start + swipe * pose.along;
    if (engine::ui::Canvas* canvas = _hand->canvas()) canvas->PlaceOnScreen();
    _hand->transform().SetPosition({at.x, at.y, 0});
    _hand->transform().SetLocalScale(engine::Vec3(pose.scale, pose.scale, 1));
    if (_group) _group->SetAlpha(pose.alpha);
    if (_path) {
        _path->transform().SetPosition({start.x, start.y, 0});
        // The path's points are scaled along with its transform, so the pixel offset is divided by
        // that scale: 270 pixels at scale 2 become 135 units. A scale near zero is replaced by 1
        // to keep the division finite.
        float scale = _path->transform().lossyScale().x;
        if (std::fabs(scale) < 1e-6f) scale = 1;
        // The line shows only during the drag and the release; in the other phases an empty list
        // removes it.
        if (pose.along > 0 && pose.alpha > 0)
            _path->SetPoints({{0, 0}, (at - start) / scale});
        else
            _path->SetPoints({});
        engine::Color c = _path->color();
        c.a = 0.55f * pose.alpha;
        _path->SetColor(c);
    }
}

void SwipeHint::fields(engine::Fields& f) {
    f("_hand", _hand)("_group", _group)("_path", _path)("_swipe", _swipe);
    f("_appearSeconds", _appearSeconds)("_pressSeconds", _pressSeconds)("_dragSeconds", _dragSeconds);
    f("_releaseSeconds", _releaseSeconds)("_restSeconds", _restSeconds)("_pressedScale", _pressedScale);
}
