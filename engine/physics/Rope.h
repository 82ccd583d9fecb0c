// Rope: a chain of thin capsule bodies hanging from this object along its local -y axis for
// `_length`, joined end to end by ball joints. The first element hangs from `_attachedStart`
// (the world, at this object's origin, when none); `_attachedEnd`, when set, hangs from the
// last element's far end. The chain lives in the play plane (z and the turns out of it are
// frozen), so it swings like the sausage does and is as deterministic as any other body.
//
// Tear(i) cuts the joint that holds element i to the one before it (0: to the start) and
// raises Torn(i); the two halves then fall apart. Every element reports what it touches
// through Contact(element, other collider), so a game component can decide what cuts ropes.
// With `_isTrigger` the elements are triggers: the rope hangs by its joints alone, passes
// through everything and still reports what it meets (a balloon's string, which must not
// tangle with the sausage hanging under it).
// The look of one element (`_elementLook`, a child made for an element one unit long) is
// copied onto every element and stretched to the element's length.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;
class CharacterJoint;
class GameObject;
class Rope final : public Component {
public:
    static constexpr const char* TypeName = "Rope";
    void fields(engine::Fields& f);

    int ElementCount() const { return int(_bodies.size()); }
    Rigidbody* Element(int i) const;
    /// Cuts the rope above element `element` (at the start for 0); false when out of range
    /// or already cut there.
    bool Tear(int element);
    bool IsTornAt(int element) const;
    bool IsTorn() const;

    Event<int> Torn;
    /// An element touched (or entered the trigger of) another collider.
    Event<int, Collider&> Contact;

    /// Called by the elements' relays.
    void ReportContact(int element, Collider& other) { Contact.Raise(element, other); }

private:
    void Awake() override;
    void Build();

    int _elements = 8;
    float _length = 4;
    float _radius = 0.1f;
    float _elementMass = 0.05f;
    bool _isTrigger = false;
    Ref<Rigidbody> _attachedStart;
    Ref<Rigidbody> _attachedEnd;
    Ref<GameObject> _elementLook;

    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Ref<CharacterJoint>> _joints;  // _joints[i] holds element i to i - 1 (or the start)
    Ref<CharacterJoint> _endJoint;
    bool _built = false;
};

/// On each rope element: hands its contacts to the rope.
class RopeElement final : public Component {
public:
    static constexpr const char* TypeName = "RopeElement";
    void fields(Fields&) {}
    int index = 0;
    Ref<Rope> rope;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace engine
