// CharacterJoint: a ball joint with limits, for ragdoll-like chains. The anchors are held
// together; the rotation of this body relative to the connected one is limited to
// lowTwistLimit..highTwistLimit about `axis`, ±swing1Limit about `swingAxis` and
// ±swing2Limit about the third axis (axis × swingAxis). Angles in degrees.
//
// A limit spring above zero makes the limit soft: the bodies may pass it and are pulled
// back, the stiffer the larger the spring (an approximation of a spring-damper limit).
#pragma once

#include "engine/physics/Joint.h"

namespace engine {

/// One angular limit of a joint.
struct SoftJointLimit {
    float limit = 0;       // degrees
    float bounciness = 0;  // 0..1
    float contactDistance = 0;
    void fields(engine::Fields& f);
};

/// Softness of a pair of limits: zero spring means a hard limit.
struct SoftJointLimitSpring {
    float spring = 0;
    float damper = 0;
    void fields(engine::Fields& f);
};

class CharacterJoint final : public Joint {
public:
    static constexpr const char* TypeName = "CharacterJoint";

    const Vec3& swingAxis() const { return _swingAxis; }
    void SetSwingAxis(const Vec3& a) {
        _swingAxis = a;
        Changed();
    }
    const SoftJointLimit& lowTwistLimit() const { return _lowTwistLimit; }
    void SetLowTwistLimit(const SoftJointLimit& l) {
        _lowTwistLimit = l;
        Changed();
    }
    const SoftJointLimit& highTwistLimit() const { return _highTwistLimit; }
    void SetHighTwistLimit(const SoftJointLimit& l) {
        _highTwistLimit = l;
        Changed();
    }
    const SoftJointLimit& swing1Limit() const { return _swing1Limit; }
    void SetSwing1Limit(const SoftJointLimit& l) {
        _swing1Limit = l;
        Changed();
    }
    const SoftJointLimit& swing2Limit() const { return _swing2Limit; }
    void SetSwing2Limit(const SoftJointLimit& l) {
        _swing2Limit = l;
        Changed();
    }
    const SoftJointLimitSpring& twistLimitSpring() const { return _twistLimitSpring; }
    void SetTwistLimitSpring(const SoftJointLimitSpring& s) {
        _twistLimitSpring = s;
        Changed();
    }
    const SoftJointLimitSpring& swingLimitSpring() const { return _swingLimitSpring; }
    void SetSwingLimitSpring(const SoftJointLimitSpring& s) {
        _swingLimitSpring = s;
        Changed();
    }

    void fields(engine::Fields& f);

private:
    Vec3 _swingAxis{0, 1, 0};
    SoftJointLimit _lowTwistLimit{-20, 0, 0};
    SoftJointLimit _highTwistLimit{70, 0, 0};
    SoftJointLimit _swing1Limit{40, 0, 0};
    SoftJointLimit _swing2Limit{40, 0, 0};
    SoftJointLimitSpring _twistLimitSpring;
    SoftJointLimitSpring _swingLimitSpring;
};

}  // namespace engine
