// Registration of this layer's component types with the component registry.
#pragma once

namespace engine {

/// Registers Animation and Animator so that scene files can use them (once at start-up).
void RegisterAnimComponents();

}  // namespace engine
