// Canvas: screen placement and registration with the world's UI system.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

float Canvas::scaleFactor() const {
    // A disabled scaler counts as none, so the factor falls back to 1.
    if (auto* s = gameObject().GetComponent<CanvasScaler>(); s && s->enabled())
        return s->ComputeScale({float(Screen::width()), float(Screen::height())});
    return 1;
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

// Keeps climbing after the first match, so the last canvas found, the outermost, wins.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::PlaceOnScreen() {
    // A nested canvas is left where its parent puts it.
    if (!isRootCanvas()) return;
    float s = scaleFactor();
    Transform& t = transform();
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3(1);
    // Divides out the parent's world scale so that the canvas ends up at s: factor 2 under a
    // parent scaled 0.5 needs local scale 4. A parent scale of 0 is treated as 1 to avoid dividing
    // by zero.
    Vec3 scale(s / (parentScale.x != 0 ? parentScale.x : 1), s / (parentScale.y != 0 ? parentScale.y : 1), 1);
    if (t.localScale() != scale) t.SetLocalScale(scale);
    Vec3 centre(float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f, 0);
    // Like the scale and rotation, the position is written only when it differs, so repeated calls
    // leave a placed canvas untouched.
    if (glm::length(t.position() - centre) > 1e-4f) t.SetPosition(centre);
    if (t.localRotation() != Quat(1, 0, 0, 0)) t.SetLocalRotation(Quat(1, 0, 0, 0));
}

// A world-space canvas only brings a warning; it is registered and placed like the others.
void Canvas::OnEnable() {
    if (_renderMode == RenderMode::WorldSpace)
        Log::Warning("Canvas '" + gameObject().name + "': world-space canvases are drawn as screen overlays");
    if (World* w = World::Current()) w->OwnedSystem<UiSystem>().AddCanvas(this);
    PlaceOnScreen();  // so that positions read before the first layout are already on screen
}

void Canvas::OnDisable() {
    // Only looks the system up, so disabling does nothing when the world or its UI system is
    // absent.
    if (World* w = World::Current())
        if (auto* s = w->FindOwnedSystem<UiSystem>()) s->RemoveCanvas(this);
}

}  // namespace engine::ui

void engine::ui::Canvas::fields(engine::Fields& f) { f("renderMode", _renderMode)("sortingOrder", _sortingOrder)("planeDistance", _planeDistance);
}
