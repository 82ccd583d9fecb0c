/*
 * Freezes the game under an overlay through two engine-wide settings, the time scale and the
 * over-UI query. Open installs the query and saves the scale, Hold re-applies the pause, and Close
 * puts the last saved scale back. The query reads the open flag through the shared State, so
 * closing only flips the flag and leaves the query chain alone.
 */
#include "src/platform/publisher/local/ModalLayer.h"

#include <functional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

/// The installed over-UI answer: "over UI" while its layer is open, else the previous one.
struct ModalLayer::BlockWhileOpen {
    // Weak, so a copy still installed after the layer is gone finds no state and just passes the
    // question to `previous`.
    std::weak_ptr<State> state;
    std::function<bool(int)> previous;
    bool operator()(int finger) const {
        auto s = state.lock();
        if (s && s->open) return true;
        return previous && previous(finger);
    }
};

ModalLayer::ModalLayer() : _state(std::make_shared<State>()) {}

ModalLayer::~ModalLayer() {
    if (_state->open) Close();
    // Take our answer out again if it is still the installed one.
    auto current = engine::Input::OverUIQuery();
    // Only the outermost query can be taken out; if another one has wrapped ours, it stays in the
    // chain and answers for `previous`.
    if (auto* q = current.target<BlockWhileOpen>(); q && q->state.lock() == _state)
        engine::Input::SetOverUIQuery(q->previous);
}

void ModalLayer::InstallQuery() {
    auto current = engine::Input::OverUIQuery();
    if (auto* q = current.target<BlockWhileOpen>(); q && q->state.lock() == _state) return;
    engine::Input::SetOverUIQuery(BlockWhileOpen{_state, std::move(current)});
}

void ModalLayer::Open() {
    if (_state->open) return;
    InstallQuery();
    _state->open = true;
    _restoreScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
}

void ModalLayer::Hold() {
    if (!_state->open || engine::Time::timeScale() == 0) return;
    // The newest scale wins: if game code sets 0.5 while the overlay is open, Close restores 0.5,
    // not the scale saved by Open.
    _restoreScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
}

void ModalLayer::Close() {
    if (!_state->open) return;
    _state->open = false;
    engine::Time::SetTimeScale(_restoreScale);
}
