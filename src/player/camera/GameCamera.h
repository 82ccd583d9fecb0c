// GameCamera: the level's virtual cameras, by their index in the camera list.
#pragma once

enum class GameCamera : int { Default = 0, SmallSausage = 1, Victory = 2, LongLevelTransition = 3 };
