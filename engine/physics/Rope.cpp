/*
 * Builds a rope on Awake as a chain of capsule bodies hanging down the object's local Y axis, each
 * jointed to the one before it. Bodies and joints are stored in parallel lists indexed by element,
 * and an empty joint slot means the rope is torn there. A relay component on each element passes
 * collisions and triggers back to the rope with that element's index. Until the chain is built the
 * lists are empty, so element lookups give null and nothing counts as torn.
 */
#include "engine/physics/Rope.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

/// Ball joint settings for a rope link: free to bend in the play plane.
void MakeLink(CharacterJoint& j, const Vec3& anchor) {
    j.SetAxis({0, 1, 0});
    j.SetSwingAxis({1, 0, 0});
    j.SetLowTwistLimit({-80, 0, 0});
    j.SetHighTwistLimit({80, 0, 0});
    j.SetSwing1Limit({89, 0, 0});
    j.SetSwing2Limit({89, 0, 0});
    j.SetAnchor(anchor);
}

}  // namespace

void Rope::Awake() { Build(); }

void Rope::Build() {
    if (_built) return;
    _built = true;
    // At least one element, which also keeps the division below from dividing by zero.
    int n = std::max(1, _elements);
    float segment = _length / float(n);
    Transform& root = transform();
    if (_elementLook) _elementLook->SetActive(false);
    Rigidbody* previous = _attachedStart.Get();
    for (int i = 0; i < n; ++i) {
        GameObject* e = GameObject::Create(gameObject().name + " element " + std::to_string(i), gameObject().scene());
        e->layer = gameObject().layer;
        e->transform().SetParent(&root, false);
        // Centres each element in its segment: length 2 with 4 elements gives segments of 0.5 and
        // centres at -0.25, -0.75, -1.25 and -1.75.
        e->transform().SetLocalPosition({0, -segment * (float(i) + 0.5f), 0});
        if (_elementLook) {
            GameObject* look = Instantiate(*_elementLook, &e->transform());
            look->SetActive(true);
            Vec3 s = look->transform().localScale();
            // The look's Y scale is multiplied by the segment length, so a look one unit tall fits
            // one segment.
            look->transform().SetLocalScale({s.x, s.y * segment, s.z});
        }
        auto* capsule = e->AddComponent<CapsuleCollider>();
        capsule->SetDirection(1);
        capsule->SetRadius(_radius);
        // A capsule cannot be shorter than its two end caps, so thick, short segments become
        // spheres and overlap.
        capsule->SetHeight(std::max(segment, 2 * _radius));
        capsule->SetIsTrigger(_isTrigger);
        auto* body = e->AddComponent<Rigidbody>();
        body->SetMass(_elementMass);
        body->SetConstraints(FreezePositionZ | FreezeRotationX | FreezeRotationY);
        body->SetAngularDrag(0.5f);
        auto* link = e->AddComponent<CharacterJoint>();
        // The anchor is the element's top, where the previous element's bottom lies.
        MakeLink(*link, {0, segment / 2, 0});
        link->SetConnectedBody(previous);
        auto* relay = e->AddComponent<RopeElement>();
        relay->index = i;
        relay->rope = this;
        _bodies.emplace_back(body);
        _joints.emplace_back(link);
        previous = body;
    }
    if (Rigidbody* end = _attachedEnd.Get()) {
        auto* link = end->gameObject().AddComponent<CharacterJoint>();
        // The rope's lower end goes from rope space to world space and then into the end body's
        // space, because this joint sits on the end body.
        Vec3 endPoint = root.TransformPoint({0, -_length, 0});
        MakeLink(*link, end->transform().InverseTransformPoint(endPoint));
        link->SetConnectedBody(previous);
        _endJoint = link;
    }
}

Rigidbody* Rope::Element(int i) const {
    return i >= 0 && i < int(_bodies.size()) ? _bodies[std::size_t(i)].Get() : nullptr;
}

bool Rope::IsTornAt(int element) const {
    return element >= 0 && element < int(_joints.size()) && !_joints[std::size_t(element)];
}

// Looks only at the element joints; the joint to the attached end is held separately in _endJoint.
bool Rope::IsTorn() const {
    return std::any_of(_joints.begin(), _joints.end(), [](const auto& j) { return !j; });
}

bool Rope::Tear(int element) {
    if (element < 0 || element >= int(_joints.size())) return false;
    Ref<CharacterJoint>& joint = _joints[std::size_t(element)];
    if (!joint) return false;
    Object::Destroy(joint.Get());
    // Cleared before Torn is raised, so listeners already see this element as torn and a repeated
    // Tear returns false.
    joint = nullptr;
    Torn.Raise(element);
    return true;
}

void RopeElement::OnCollisionEnter(const Collision& collision) {
    if (rope && collision.collider) rope->ReportContact(index, *collision.collider);
}

void RopeElement::OnTriggerEnter(Collider& other) {
    if (rope) rope->ReportContact(index, other);
}

}  // namespace engine

void engine::Rope::fields(engine::Fields& f) {
    f("_elements", _elements)("_length", _length)("_radius", _radius)("_elementMass", _elementMass)("_isTrigger", _isTrigger);
    f("_attachedStart", _attachedStart)("_attachedEnd", _attachedEnd)("_elementLook", _elementLook);
}
