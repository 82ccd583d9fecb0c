/*
 * Keeps the screen size, touches, mouse and keys in one shared state that the platform side feeds
 * and game code polls. Each frame starts with BeginFrame, which retires what lasted one frame;
 * then Feed, KeyDown and KeyUp record new input, and the getters read it. Finger 0 also drives the
 * mouse, so code written for either sees the same press.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {
struct InputState {
    int width = 540, height = 960;
    float dpi = 96;
    std::vector<Touch> touches;
    // Events in arrival order since the last BeginFrame.
    std::vector<PointerEvent> fed;
    bool mouseDown = false, mousePressed = false, mouseReleased = false;
    Vec2 mouse{0, 0};
    // `keys` are held now; `keysDown` went down since the last BeginFrame.
    std::set<std::string> keys, keysDown;
    std::function<bool(int)> overUI;
};
// Created on first use, so it is ready even when called during static initialisation.
InputState& S() {
    static InputState s;
    return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
// At least 1 each way, so dividing by the size cannot divide by zero.
void Screen::SetSize(int w, int h) {
    S().width = std::max(1, w);
    S().height = std::max(1, h);
}
float Screen::dpi() { return S().dpi; }
void Screen::SetDpi(float dpi) { S().dpi = dpi > 0 ? dpi : 96; }

int Input::touchCount() { return int(S().touches.size()); }
// An index out of range gives a default Touch.
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    return (index >= 0 && index < int(t.size())) ? t[std::size_t(index)] : Touch{};
}
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mousePressed; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseReleased; }
Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetKey(const std::string& key) { return S().keys.count(key) > 0; }
// False while no query is set.
bool Input::IsPointerOverUI(int finger) { return S().overUI && S().overUI(finger); }
void Input::SetOverUIQuery(std::function<bool(int finger)> query) { S().overUI = std::move(query); }
std::function<bool(int finger)> Input::OverUIQuery() { return S().overUI; }
bool Input::GetKeyDown(const std::string& key) { return S().keysDown.count(key) > 0; }

// Must run before the frame's events are fed, or it would wipe them. Ended touches are removed
// here and not in Feed, so they stay readable for the frame in which they ended.
void Input::BeginFrame() {
    InputState& s = S();
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    s.mousePressed = s.mouseReleased = false;
    s.keysDown.clear();
    s.fed.clear();
}

void Input::Feed(const PointerEvent& e) {
    InputState& s = S();
    s.fed.push_back(e);
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            // A finger has at most one touch, so a repeated Down restarts the existing entry.
            if (it == s.touches.end()) {
                s.touches.push_back(Touch{e.finger, e.position, {0, 0}, TouchPhase::Began});
            } else {
                it->position = e.position;
                it->phase = TouchPhase::Began;
            }
            if (e.finger == 0) {
                s.mouseDown = true;
                s.mousePressed = true;
            }
            break;
        case PointerEvent::Kind::Move:
            if (it != s.touches.end() && it->phase != TouchPhase::Ended) {
                // Movement adds up over the frame: moves from x 10 to 13 and then 18 give 3 + 5 =
                // 8.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                // A touch that began this frame stays Began, so a quick move does not hide its
                // start.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            }
            break;
        case PointerEvent::Kind::Up:
            // After a Down and Up in one frame the touch shows only Ended, while the mouse reports
            // both pressed and released.
            if (it != s.touches.end()) {
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                it->phase = TouchPhase::Ended;
            }
            if (e.finger == 0) {
                s.mouseDown = false;
                s.mouseReleased = true;
            }
            break;
    }
    // Follows every event of finger 0, even a Move without a touch, as when a mouse hovers.
    if (e.finger == 0) s.mouse = e.position;
}

void Input::KeyDown(const std::string& key) {
    // Repeats of a held key insert nothing and so do not count as new presses.
    if (S().keys.insert(key).second) S().keysDown.insert(key);
}
// `keysDown` is left alone, so a key tapped within one frame is still seen by GetKeyDown.
void Input::KeyUp(const std::string& key) { S().keys.erase(key); }

// Clears all input but keeps the screen size, dpi and UI query, which describe the setup and not
// the input.
void Input::Reset() {
    InputState& s = S();
    int w = s.width, h = s.height;
    float dpi = s.dpi;
    auto overUI = std::move(s.overUI);
    s = InputState{};
    s.width = w;
    s.height = h;
    s.dpi = dpi;
    s.overUI = std::move(overUI);
}

const std::vector<PointerEvent>& Input::FedThisFrame() { return S().fed; }

}  // namespace engine
