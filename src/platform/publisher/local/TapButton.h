// TapButton: a screen rectangle that is clicked when a finger goes down inside it and
// comes up inside it. It reads the pointer events fed this frame (the mouse is finger 0),
// so a press and release within one frame still count.
#pragma once

#include "engine/render/UiDrawList.h"

class TapButton {
public:
    /// Reads this frame's pointer events against `rect`; true on the frame of a click.
    bool Update(const engine::UiRect& rect);
    /// A finger that went down inside is still down (the button looks pressed).
    bool Pressed() const { return _finger >= 0; }

private:
    int _finger = -1;  // the finger that went down inside, or -1
};
