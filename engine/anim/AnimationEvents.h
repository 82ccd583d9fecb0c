// Animation events: a clip's calls made when playback passes their time, delivered to the
// bindable methods (ComponentRegistry Methods) of the animated object's components.
#pragma once

#include <string>

namespace engine {

class GameObject;
struct AnimationEvent;

/// Calls `event.function` on every component of `target` whose type binds a method of that
/// name (with the event's constant argument when the method takes one). A missing receiver
/// or a wrong argument is logged once per event.
void FireAnimationEvent(GameObject& target, const AnimationEvent& event, const std::string& clipName);

}  // namespace engine
