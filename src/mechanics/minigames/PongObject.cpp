#include "src/mechanics/minigames/PongObject.h"

#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collision.h"
#include "src/game/feedback/Haptics.h"
#include "src/mechanics/minigames/SausageOfCollider.h"

void PongObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || collision.contacts.empty()) return;
    PlayerController* sausage = minigames::SausageOf(*collision.collider);
    if (!sausage || sausage->IsDead() || sausage->OnFork()) return;
    float now = engine::Time::realtimeSinceStartup();
    if (now - _lastBounceTime < DELAY_BETWEEN_BOUNCES_IN_S) return;
    const engine::ContactPoint& contact = collision.contacts.front();
    // The contact normal points from the part into the paddle: the part goes back along it.
    // The speed it came in with (by now the contact has stopped it).
    float speed = glm::length(collision.relativeVelocity);
    sausage->Move(speed, contact.point, -engine::Vec2(contact.normal.x, contact.normal.y));
    _lastBounceTime = now;
    Haptics::PlayLimited(Haptics::LightImpact);
    OnPong.Invoke();
}

void PongObject::fields(engine::Fields& f) { f("OnPong", OnPong); }
