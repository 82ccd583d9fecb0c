// Registration of the animation components.
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Animation>();
    r.Register<Animator>();
}

}  // namespace engine
