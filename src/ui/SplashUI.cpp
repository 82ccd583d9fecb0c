/*
 * Shows the start-up progress and the splash objects as it is told. Awake registers it as the
 * splash screen service, through which other code can reach it. It keeps the last progress and
 * visibility for callers to read back.
 */
#include "src/ui/SplashUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"
#include "src/core/Format.h"
#include "src/core/Services.h"

void SplashUI::SetProgress(float progress) {
    progress = progress < 0 ? 0 : (progress > 1 ? 1 : progress);
    // Log the milestones only: the bar moves every frame.
    if ((_progress < 0.5f && progress >= 0.5f) || (_progress < 1 && progress >= 1) || progress == 0)
        Debug::Log(Format("Splash progress {0:0.00}", progress));
    // Stored after the check above, which needs the old value: going from 0.45 to 0.55 logs, from
    // 0.55 to 0.60 does not.
    _progress = progress;
    if (_fillImage) _fillImage->SetFillAmount(progress);
}

void SplashUI::SetObjectsActive(bool active) {
    _objectsActive = active;
    // Without a list, the direct children are switched instead.
    if (_objects.empty())
        for (engine::Transform* child : transform().children()) child->gameObject().SetActive(active);
    for (auto& object : _objects)
        if (object) object->SetActive(active);
    Debug::Log(active ? "Splash shown" : "Splash hidden");
}

void SplashUI::fields(engine::Fields& f) { f("_objects", _objects)("_fillImage", _fillImage); }

void SplashUI::Awake() { Services::Register<ISplashScreen>(this); }
