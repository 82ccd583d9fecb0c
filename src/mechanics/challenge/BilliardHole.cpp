/*
 * Each accepted ball gets its own Draw routine, which moves it a little every frame and finally
 * counts and destroys it. Several balls can sink at once, as they share only the `_pocketed`
 * counter.
 */
#include "src/mechanics/challenge/BilliardHole.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"
#include "src/player/effects/VFX.h"

void BilliardHole::fields(engine::Fields& f) { f("_effect", _effect); }

void BilliardHole::AddBall(engine::Transform* ball) {
    if (!ball) return;
    if (!_effect.empty())
        VFX::Emit(_effect, transform().position(), engine::math::EulerAngles(transform().rotation()));
    StartRoutine(Draw(engine::Ref<engine::Transform>(ball)));
}

engine::Routine BilliardHole::Draw(engine::Ref<engine::Transform> ball) {
    const engine::Vec3 from = ball->position();
    const engine::Vec3 to = transform().position() + engine::Vec3(0, 0, 4);
    float t = 0;
    while (true) {
        engine::Transform* b = ball.Get();
        // The handle is read anew after each wait, so a ball destroyed elsewhere in the meantime
        // ends the routine uncounted.
        if (!b) co_return;
        if (t >= 1) {
            if (IFeedbackService* f = Services::Feedback()) f->Haptic(FeedbackHapticTypes::MediumImpact);
            ++_pocketed;
            engine::Object::Destroy(&b->gameObject());
            co_return;
        }
        // A frame of 0.035 s adds 0.1 to t. The last step may pass 1, so the clamp below holds the
        // ball at the end point.
        t += engine::Time::deltaTime() / DROP_SECONDS;
        b->SetPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}
