/*
 * Adds the scene helper components to the engine's component registry.
 */
#include "src/scene/SceneComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/scene/A8MaterialSwitch.h"
#include "src/scene/AnimationEventInvoke.h"
#include "src/scene/AnimationOffset.h"
#include "src/scene/CameraBlur.h"
#include "src/scene/CameraSpaceUI.h"
#include "src/scene/KButton.h"
#include "src/scene/PlayAnimationWhenEnabled.h"
#include "src/scene/SlowmoToggler.h"
#include "src/scene/lut/LUTRenderer.h"

void RegisterSceneComponents() {
    // The registry is shared and held by reference, so the entries outlast this call. Each type is
    // passed as a template argument, so a new helper needs its header included above as well as a
    // line here.
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<AnimationOffset>();
    r.Register<AnimationEventInvoke>();
    r.Register<PlayAnimationWhenEnabled>();
    r.Register<SlowmoToggler>();
    r.Register<Tavro::UI::Components::KButton>();
    r.Register<A8MaterialSwitch>();
    r.Register<CameraBlur>();
    r.Register<Tavro::LUT::LUTRenderer>();
    r.Register<CameraSpaceUI>();
}
