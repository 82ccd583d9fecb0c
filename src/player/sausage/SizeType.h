// The sausage's size: the normal one, or reduced by a size pad.
#pragma once

enum class SizeType : int { Default = 0, Reduce = 1 };
