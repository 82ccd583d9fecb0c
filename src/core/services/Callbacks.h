// Callback types of the service interfaces.
#pragma once

#include <functional>

/// A parameterless notification callback.
using Action = std::function<void()>;
/// A callback that receives a flag (an advert's outcome, an availability).
using ActionBool = std::function<void(bool)>;
