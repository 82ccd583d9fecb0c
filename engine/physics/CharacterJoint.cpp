/*
 * Lists the settings of a character joint by name, after those of the base joint. The two limit
 * structs list their own members in the same way, so each limit is one named entry of the joint.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/data/FieldCodecs.h"

void engine::SoftJointLimit::fields(engine::Fields& f) {
    f("limit", limit);
    f("bounciness", bounciness);
    f("contactDistance", contactDistance);
}

void engine::SoftJointLimitSpring::fields(engine::Fields& f) {
    f("spring", spring);
    f("damper", damper);
}

void engine::CharacterJoint::fields(engine::Fields& f) {
    Joint::fields(f);
    f("swingAxis", _swingAxis);
    f("lowTwistLimit", _lowTwistLimit);
    f("highTwistLimit", _highTwistLimit);
    f("swing1Limit", _swing1Limit);
    f("swing2Limit", _swing2Limit);
    f("twistLimitSpring", _twistLimitSpring);
    f("swingLimitSpring", _swingLimitSpring);
}
