// A handler on a process-wide notification for the length of a test (removed however the
// test ends, so no later test calls into a finished one's locals).
#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace launchers_test {

template <class... Args>
class Listening {
public:
    template <class F>
    Listening(engine::Event<Args...>& event, F&& handler) : _event(event), _token(event.Subscribe(std::forward<F>(handler))) {}
    ~Listening() { _event.Unsubscribe(_token); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    engine::Event<Args...>& _event;
    engine::EventToken _token;
};

}  // namespace launchers_test
