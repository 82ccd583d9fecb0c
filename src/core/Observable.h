// Observable<T>: a value that tells its subscribers when it changes.
#pragma once

#include "engine/core/Event.h"

template <class T>
class Observable {
public:
    Observable() = default;
    /// The default value becomes the current value without notifying.
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    /// Replaces the value if it differs, then raises OnUpdatedEvent(new) and
    /// OnChangedEvent(new, old).
    void SetValue(const T& value) {
        if (_value == value) return;
        T old = _value;
        _value = value;
        OnUpdatedEvent.Raise(_value);
        OnChangedEvent.Raise(_value, old);
    }
    Observable& operator=(const T& value) {
        SetValue(value);
        return *this;
    }
    /// Replaces the value without notifying.
    void SetSilent(const T& value) { _value = value; }

    engine::Event<T> OnUpdatedEvent;
    engine::Event<T, T> OnChangedEvent;

private:
    T _value{};
};
