// ModalLayer: what a full-screen SDK overlay does to the game while it is open. Game time
// stops (time scale 0, the previous scale restored on close, also when game code changed
// it meanwhile) and every touch counts as over UI, so the game's touch service ignores
// touches that begin under the overlay. The over-UI answer is installed once, chained to
// the query that was there before, and only answers "over UI" while the layer is open.
#pragma once

#include <memory>

class ModalLayer {
public:
    ModalLayer();
    ~ModalLayer();
    ModalLayer(const ModalLayer&) = delete;
    ModalLayer& operator=(const ModalLayer&) = delete;

    /// Pauses game time and starts taking every touch.
    void Open();
    /// Keeps the pause when something set another time scale (called once a frame).
    void Hold();
    /// Restores the time scale and hands touches back to the game.
    void Close();
    bool IsOpen() const { return _state->open; }

private:
    struct State {
        bool open = false;
    };
    struct BlockWhileOpen;
    void InstallQuery();

    std::shared_ptr<State> _state;
    float _restoreScale = 1;
};
