// BodiesInside: who is inside a trigger. The owning component forwards its trigger
// callbacks (Enter/Exit) and the helper keeps the colliders that count (a filter decides),
// tells apart a collider that left from one that was destroyed or switched off while
// inside (the physics world ends its pairs with an exit in that case), and offers the
// distinct rigid bodies inside, in the order they came in, for zones that push, lift or
// watch what they hold.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

class BodiesInside {
public:
    using Filter = std::function<bool(Collider&)>;
    /// Without a filter every collider counts.
    explicit BodiesInside(Filter filter = {}) : _filter(std::move(filter)) {}

    /// From OnTriggerEnter. True when the collider counts and was not inside yet.
    bool Enter(Collider& collider);
    /// From OnTriggerExit. True when the collider was inside; it then fires Left, or Lost
    /// when the collider (or its object) is being destroyed or switched off.
    bool Exit(Collider& collider);
    /// Drops colliders gone without an exit (freed, or removed while the owner was off),
    /// firing Lost for each. Call once a step before reading the lists when that matters.
    void Prune();
    /// Forgets everyone without notifications (the owner was switched off or reset).
    void Clear() { _inside.clear(); }

    bool Contains(const Collider& collider) const;
    bool Empty() const;
    int Count() const;
    /// The colliders inside, in the order they came in.
    std::vector<Collider*> Colliders() const;
    /// The distinct rigid bodies of the colliders inside, in the order they came in.
    std::vector<Rigidbody*> Bodies() const;

    Event<Collider&> Entered;
    Event<Collider&> Left;
    /// Destroyed or switched off while inside (the object may be half gone: read, do not keep).
    Event<Collider&> Lost;

private:
    struct Entry {
        Collider* raw;      // identity only: compared, never read once the collider is gone
        Ref<Collider> ref;  // reads null once the collider is destroyed
    };
    Filter _filter;
    std::vector<Entry> _inside;
};

}  // namespace engine
