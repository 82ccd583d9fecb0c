// Input: touches and pointer, keyboard keys, and the screen size, as game code reads them
// each frame. Positions are in screen pixels with the origin at the bottom left. The
// mouse acts as one finger (id 0). The platform (SDL window) or a replay feeds it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

/// A pointer event as fed in: finger down, move or up at a position.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 position{0, 0};
};

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    /// Pixels per inch, for gestures measured in physical size (96 on a desktop).
    static float dpi();
    static void SetDpi(float dpi);
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    /// The mouse (finger 0) as Unity-style buttons: 0 is the primary button.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();

    /// Keys by SDL-style name ("Space", "D", "Escape").
    static bool GetKey(const std::string& key);
    /// Whether the finger (0: the mouse) is over a UI element; the UI layer answers.
    static bool IsPointerOverUI(int finger);
    static void SetOverUIQuery(std::function<bool(int finger)> query);
    /// The query installed now (empty when none), so an overlay can chain to it.
    static std::function<bool(int finger)> OverUIQuery();
    static bool GetKeyDown(const std::string& key);

    // ---- Feeding (platform, replays, tests) -------------------------------------------
    /// Starts a new input frame: ended touches go, moved ones become stationary.
    static void BeginFrame();
    static void Feed(const PointerEvent& e);
    static void KeyDown(const std::string& key);
    static void KeyUp(const std::string& key);
    /// Forgets every touch and key (new world, tests).
    static void Reset();
    /// Every pointer event fed since the last BeginFrame (the recorder reads them).
    static const std::vector<PointerEvent>& FedThisFrame();
};

}  // namespace engine
