/*
 * Keeps an ordered list of colliders inside a trigger, each stored once as a raw address for
 * identity and a handle that reveals destruction. Enter and Exit change the list and then raise
 * the matching event, while Prune sweeps out entries that got no exit. The readers skip destroyed
 * entries, so their results hold even before a Prune.
 */
#include "engine/physics/BodiesInside.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

bool BodiesInside::Enter(Collider& collider) {
    if (Contains(collider)) return false;
    if (_filter && !_filter(collider)) return false;
    _inside.push_back({&collider, Ref<Collider>(&collider)});
    Entered.Raise(collider);
    return true;
}

bool BodiesInside::Exit(Collider& collider) {
    auto it = std::find_if(_inside.begin(), _inside.end(), [&](const Entry& e) { return e.raw == &collider; });
    if (it == _inside.end()) return false;
    // A destroyed collider's handle already reads null; a switched-off one is no longer active.
    bool gone = !it->ref || !collider.isActiveAndEnabled();
    // Erased before the event is raised, so handlers already see the collider as outside; gone had
    // to be worked out first because it reads the entry.
    _inside.erase(it);
    (gone ? Lost : Left).Raise(collider);
    return true;
}

void BodiesInside::Prune() {
    // Events wait until the sweep is over, since a handler that calls Enter or Exit would
    // invalidate the iterator.
    std::vector<Collider*> lost;
    for (auto it = _inside.begin(); it != _inside.end();) {
        Collider* c = it->ref.Get();
        if (c && c->isActiveAndEnabled()) {
            ++it;
            continue;
        }
        if (c) lost.push_back(c);
        it = _inside.erase(it);
    }
    // A freed collider cannot be handed out; a switched-off one still can.
    for (Collider* c : lost) Lost.Raise(*c);
}

bool BodiesInside::Contains(const Collider& collider) const {
    return std::any_of(_inside.begin(), _inside.end(), [&](const Entry& e) { return e.raw == &collider; });
}

bool BodiesInside::Empty() const { return Count() == 0; }

// Counts live handles rather than entries, so Empty can be true while destroyed colliders still
// await Prune.
int BodiesInside::Count() const {
    return int(std::count_if(_inside.begin(), _inside.end(), [](const Entry& e) { return bool(e.ref); }));
}

std::vector<Collider*> BodiesInside::Colliders() const {
    std::vector<Collider*> out;
    for (const Entry& e : _inside)
        if (Collider* c = e.ref.Get()) out.push_back(c);
    return out;
}

std::vector<Rigidbody*> BodiesInside::Bodies() const {
    std::vector<Rigidbody*> out;
    for (const Entry& e : _inside) {
        Collider* c = e.ref.Get();
        Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
        if (body && std::find(out.begin(), out.end(), body) == out.end()) out.push_back(body);
    }
    return out;
}

}  // namespace engine
