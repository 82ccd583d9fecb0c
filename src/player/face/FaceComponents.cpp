/*
 * Adds the two mood components and the onlooker to the engine's component registry; EyeController
 * is not among them.
 */
#include "src/player/face/FaceComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/player/face/DudeController.h"
#include "src/player/face/ForkMood.h"
#include "src/player/face/SausageMood.h"

void RegisterFaceComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<SausageMood>();
    r.Register<ForkMood>();
    r.Register<DudeController>();
}
