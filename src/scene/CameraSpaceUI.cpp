/*
 * Moves the canvas on its own object into camera space at start; without a canvas it logs a
 * warning and changes nothing.
 */
#include "src/scene/CameraSpaceUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "src/core/Debug.h"

void CameraSpaceUI::Start() {
    auto* canvas = gameObject().GetComponent<engine::ui::Canvas>();
    if (!canvas) {
        Debug::LogWarning("CameraSpaceUI on '" + gameObject().name + "' has no canvas to move into camera space");
        return;
    }
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->SetPlaneDistance(PLANE_DISTANCE);
}
