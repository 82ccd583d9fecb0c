/*
 * Enters twelve component types, from the ping-pong spawner to the wheel's sausage, into the
 * engine's shared component registry in a single call. It keeps no state of its own.
 */
#include "src/mechanics/minigames/MinigameMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/minigames/CookingBar.h"
#include "src/mechanics/minigames/CookingObject.h"
#include "src/mechanics/minigames/DestroyAfterTime.h"
#include "src/mechanics/minigames/PingPongGame.h"
#include "src/mechanics/minigames/PingPongParachute.h"
#include "src/mechanics/minigames/PongObject.h"
#include "src/mechanics/minigames/PopitCollisionCheck.h"
#include "src/mechanics/minigames/SausagesMagnet.h"
#include "src/mechanics/minigames/SimpleDimpleNetPopit.h"
#include "src/mechanics/minigames/SoundHit.h"
#include "src/mechanics/minigames/SpinSausageController.h"
#include "src/mechanics/minigames/TriggerEvent.h"

void RegisterMinigameMechanics() {
    // Bound by reference so the registrations land in the shared registry and not in a local copy
    // that would vanish on return.
    auto& r = engine::ComponentRegistry::Instance();
    // A type joins this group with its own header above and its own line here.
    r.Register<PingPongGame>();
    r.Register<PingPongParachute>();
    r.Register<PongObject>();
    r.Register<SimpleDimpleNetPopit>();
    r.Register<PopitCollisionCheck>();
    r.Register<CookingObject>();
    r.Register<CookingBar>();
    r.Register<TriggerEvent>();
    r.Register<SoundHit>();
    r.Register<SausagesMagnet>();
    r.Register<DestroyAfterTime>();
    r.Register<SpinSausageController>();
}
