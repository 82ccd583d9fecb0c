/*
 * Gathers the component types of the player folders in one function that registers them with the
 * engine's registry, which lets scene files name them.
 */
#include "src/player/sausage/SwipeAimView.h"
#include "src/player/camera/LocationBackdrop.h"
#include "src/player/effects/BlobShadow.h"
#include "src/player/PlayerComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/player/InputService.h"
#include "src/player/PlayerClickReceiver.h"
#include "src/player/camera/CameraLook.h"
#include "src/player/camera/CameraShaker.h"
#include "src/player/camera/ColorSchemesController.h"
#include "src/player/camera/FollowTargetAxis.h"
#include "src/player/camera/GameCameraController.h"
#include "src/player/camera/GameCameras.h"
#include "src/player/effects/EffectAutoDestroy.h"
#include "src/player/effects/EffectSettings.h"
#include "src/player/effects/EffectsContainer.h"
#include "src/player/effects/TrailGUID.h"
#include "src/player/effects/TrailReceiver.h"
#include "src/player/effects/TrailTrigger.h"
#include "src/player/face/EyeController.h"
#include "src/player/face/FaceComponents.h"
#include "src/player/fork/ForkController.h"
#include "src/player/fork/WinPlaneController.h"
#include "src/player/sausage/BodyPartController.h"
#include "src/player/sausage/PlayerCollisionDetector.h"
#include "src/player/sausage/PlayerController.h"
#include "src/player/sausage/PlayerTriggerDetector.h"

// Register takes the type as a template argument, so each class registered here needs its header
// included above. A new component needs both the include and its own line.
void RegisterPlayerComponents() {
    // Bound by reference, so the registrations land in the shared registry and not in a local
    // copy.
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<InputService>();
    // The only type here that needs its namespace spelled out; its TypeName leaves the namespace
    // off.
    r.Register<PlayerInput::PlayerClickReceiver>();
    r.Register<GameCameras>();
    r.Register<ColorSchemesController>();
    r.Register<GameCameraController>();
    r.Register<CameraShaker>();
    r.Register<CameraLook>();
    r.Register<FollowTargetAxis>();
    r.Register<EyeController>();
    r.Register<PlayerController>();
    r.Register<BodyPartController>();
    r.Register<PlayerCollisionDetector>();
    r.Register<PlayerTriggerDetector>();
    r.Register<ForkController>();
    r.Register<WinPlaneController>();
    r.Register<EffectSettings>();
    r.Register<EffectsContainer>();
    r.Register<EffectAutoDestroy>();
    r.Register<TrailGUID>();
    r.Register<TrailReceiver>();
    r.Register<TrailTrigger>();
    r.Register<SwipeAimView>();
    r.Register<LocationBackdrop>();
    r.Register<BlobShadow>();
    // The face components come in through a function of their own, while EyeController is
    // registered directly above.
    RegisterFaceComponents();
}
