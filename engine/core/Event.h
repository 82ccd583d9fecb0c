// Event<Args...>: an ordered multicast notification.
//
// - Handlers are called in subscription order.
// - A raise calls the list as it stood when the raise began: subscribing or unsubscribing
//   during a raise only changes later raises (the list is replaced, never edited in place).
// - A handler bound to an Object that has been destroyed is skipped, even within a raise
//   that had already begun, so a destroyed object is never called.
// - Unsubscribing uses the token returned by Subscribe, or the (object, member) pair; it
//   removes the last matching entry; removing what is not there does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Identifies one subscription made with a callable.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

namespace detail {
std::uint64_t NextEventTokenId();

/// Identity of an (object, member function) pair; equal when both are equal.
struct MemberKey {
    const void* object = nullptr;
    std::array<unsigned char, 16> member{};
    std::size_t memberSize = 0;
    bool valid = false;
    bool operator==(const MemberKey& o) const {
        return valid && o.valid && object == o.object && memberSize == o.memberSize &&
               std::memcmp(member.data(), o.member.data(), memberSize) == 0;
    }
};

template <class C, class M>
MemberKey MakeKey(const C* obj, M method) {
    static_assert(sizeof(M) <= 16, "member pointer too large for an event key");
    MemberKey k;
    k.object = static_cast<const void*>(obj);
    std::memcpy(k.member.data(), &method, sizeof(M));
    k.memberSize = sizeof(M);
    k.valid = true;
    return k;
}

template <class C>
std::shared_ptr<LifeToken> LifeOf(const C* obj) {
    if constexpr (std::is_polymorphic_v<C>) {
        if (auto* o = dynamic_cast<const Object*>(obj)) return o->Life();
    }
    return nullptr;
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a callable; returns the token that removes it.
    EventToken Subscribe(Handler handler) { return Add(std::move(handler), {}, nullptr); }
    /// Adds a callable that stops being called once `owner` is destroyed.
    EventToken Subscribe(const Object* owner, Handler handler) {
        return Add(std::move(handler), {}, owner ? owner->Life() : nullptr);
    }
    /// Adds `obj->method`; removed again with Unsubscribe(obj, method).
    template <class C, class M, class = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    EventToken Subscribe(C* obj, M method) {
        return Add([obj, method](Args... a) { (obj->*method)(a...); }, detail::MakeKey(obj, method),
                   detail::LifeOf(obj));
    }

    void Unsubscribe(EventToken token) {
        if (!token) return;
        RemoveLast([&](const Entry& e) { return e.token == token; });
    }
    template <class C, class M, class = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    void Unsubscribe(C* obj, M method) {
        auto key = detail::MakeKey(obj, method);
        RemoveLast([&](const Entry& e) { return e.key == key; });
    }

    /// Calls every handler of the list as it stands now.
    void Raise(Args... args) const {
        auto snapshot = _list;  // keep the list alive even if a handler replaces it
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            if (e.owner && !e.owner->alive) continue;
            e.handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasSubscribers() const { return _list && !_list->empty(); }
    std::size_t Count() const { return _list ? _list->size() : 0; }
    void Clear() { _list.reset(); }

private:
    struct Entry {
        Handler handler;
        detail::MemberKey key;
        std::shared_ptr<LifeToken> owner;
        EventToken token;
    };
    using List = std::vector<Entry>;

    EventToken Add(Handler h, detail::MemberKey key, std::shared_ptr<LifeToken> owner) {
        auto next = std::make_shared<List>(_list ? *_list : List{});
        EventToken token{detail::NextEventTokenId()};
        next->push_back(Entry{std::move(h), key, std::move(owner), token});
        _list = std::move(next);
        return token;
    }
    template <class Pred>
    void RemoveLast(Pred pred) {
        if (!_list) return;
        for (std::size_t i = _list->size(); i-- > 0;) {
            if (pred((*_list)[i])) {
                auto next = std::make_shared<List>(*_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                if (next->empty()) next.reset();  // an empty list is represented as none
                _list = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> _list;
};

}  // namespace engine
