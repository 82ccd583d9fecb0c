/*
 * Keeps each object's pose relative to its parent and works out world values on demand by walking
 * up the parent chain; no world pose is cached. World setters convert into the parent's space and
 * end in the local setters, which stamp a new version. SetParent keeps the parent link, the child
 * lists and the scene's root list in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// One clock for all transforms, so a new stamp is higher than every earlier one. With a parent at
// 7 and a child at 9, moving the parent stamps it 10 and the child's version() rises to 10;
// separate counters could hide the move behind the 9.
std::uint64_t g_transformClock = 0;
}

Transform::Transform() { _version = ++g_transformClock; }

void Transform::SetLocalPosition(const Vec3& p) {
    _localPosition = p;
    _version = ++g_transformClock;
}
void Transform::SetLocalRotation(const Quat& q) {
    // Repeated Rotate calls multiply quaternions, and rounding would slowly take them off unit
    // length.
    _localRotation = glm::normalize(q);
    _version = ++g_transformClock;
}
void Transform::SetLocalScale(const Vec3& s) {
    _localScale = s;
    _version = ++g_transformClock;
}

std::uint64_t Transform::version() const {
    std::uint64_t v = 0;
    for (const Transform* t = this; t; t = t->_parent) v = std::max(v, t->_version);
    return v;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                 glm::scale(Mat4(1), _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

Quat Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

Vec3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

Vec3 Transform::TransformPoint(const Vec3& p) const {
    Vec3 local = _localRotation * (_localScale * p) + _localPosition;
    return _parent ? _parent->TransformPoint(local) : local;
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    // Undoes the parents first, from the root down, then this transform's position, rotation and
    // scale, the reverse of TransformPoint. An axis scaled to 0 cannot be undone and gives 0.
    Vec3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    Vec3 v = glm::inverse(_localRotation) * (inParent - _localPosition);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(v.x, _localScale.x), safeDiv(v.y, _localScale.y), safeDiv(v.z, _localScale.z)};
}

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat r = math::AngleAxis(degrees, axis);
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    Vec3 d = worldTarget - position();
    // A target at this position gives no direction, so the rotation stays.
    if (glm::length(d) > 1e-9f) SetRotation(math::LookRotation(d, up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

namespace {
std::uint64_t g_hierarchyVersion = 0;
}

std::uint64_t Transform::HierarchyVersion() { return g_hierarchyVersion; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    ++g_hierarchyVersion;
    // Read before _parent changes, since these getters walk the old chain.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    GameObject& self = gameObject();
    if (_parent) {
        std::erase(_parent->_children, this);
    } else if (self._scene) {
        std::erase(self._scene->_roots, &self);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        if (parent->gameObject()._scene != self._scene) self.SetSceneRecursive(parent->gameObject()._scene);
    } else if (self._scene) {
        self._scene->_roots.push_back(&self);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // A world scale of 6 under a parent scale of 2 becomes a local 3.
        Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        SetLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
    }
    // Needed when the local pose is kept, as no setter has then stamped the change.
    _version = ++g_transformClock;
    // Activation may change with the new parent.
    if (World* w = World::Current()) w->ActivationChanged(self);
}

// Takes one name per pass: "Body/Head" looks for Body among the children, then Head among Body's.
// The first living match is taken with no going back, so a second Body is not tried. An empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->_children)
            if (c->IsAlive() && c->gameObject().name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

std::size_t Transform::GetSiblingIndex() const {
    // A root gets an empty list here and so reports 0.
    const auto& list = _parent ? _parent->_children : std::vector<Transform*>{};
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : std::size_t(it - list.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& list = _parent->_children;
    std::erase(list, this);
    // Clamped after the removal: moving A to 1 in [A, B, C] leaves [B, C] and gives [B, A, C].
    // SIZE_MAX lands at the end.
    index = std::min(index, list.size());
    list.insert(list.begin() + std::ptrdiff_t(index), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

}  // namespace engine
