// Notification lists: order, snapshot raise, identity, and destroyed subscribers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// The log belongs to the test and must be set before the first raise, since Hear writes through it
// unchecked. An entry joins listener and value: 105 is listener 1 hearing 5.
struct Listener : Component {
    std::vector<int>* log = nullptr;
    int id = 0;
    void Hear(int v) { log->push_back(id * 100 + v); }
};

TEST(Event, RaisesInOrderAndRemovesTheLastEqualHandler) {
    World w;
    Scene* s = w.CreateScene("t");
    std::vector<int> log;
    auto* a = w.CreateObject("a", s)->AddComponent<Listener>();
    auto* b = w.CreateObject("b", s)->AddComponent<Listener>();
    a->log = b->log = &log;
    a->id = 1;
    b->id = 2;
    Event<int> e;
    e.Raise(0);  // no subscribers: nothing happens
    e.Subscribe(a, &Listener::Hear);
    e.Subscribe(b, &Listener::Hear);
    // Subscribing the same handler again adds a second entry, so a is called twice in each raise.
    e.Subscribe(a, &Listener::Hear);
    e.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205, 105}));
    log.clear();
    e.Unsubscribe(a, &Listener::Hear);  // the last of the two
    e.Unsubscribe(b, &Listener::Hear);
    e.Unsubscribe(b, &Listener::Hear);  // not subscribed any more: harmless
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<int>{101}));
}

TEST(Event, ARaiseCallsTheListAsItStoodWhenItBegan) {
    Event<> e;
    std::vector<char> log;
    EventToken selfToken;
    // The handler captures the token by reference, so it sees the value assigned here once
    // Subscribe has returned.
    selfToken = e.Subscribe([&] {
        log.push_back('a');
        e.Unsubscribe(selfToken);  // acts once
    });
    e.Subscribe([&] {
        log.push_back('b');
        e.Subscribe([&] { log.push_back('c'); });  // only for later raises
    });
    e.Raise();
    EXPECT_EQ(log, (std::vector<char>{'a', 'b'}));
    log.clear();
    e.Raise();
    // Only one c is heard, the one added in the first raise. The b of this raise adds another,
    // which would wait for a third.
    EXPECT_EQ(log, (std::vector<char>{'b', 'c'}));
}

TEST(Event, AnObjectDestroyedDuringARaiseIsNotCalledAfterwards) {
    World w;
    Scene* s = w.CreateScene("t");
    std::vector<int> log;
    auto* victim = w.CreateObject("victim", s)->AddComponent<Listener>();
    victim->log = &log;
    victim->id = 9;
    Event<int> e;
    Ref<Listener> ref(victim);
    // Subscribed ahead of the victim so that it runs first. Destroy only marks the object here, so
    // the raise has to skip a listener whose memory still exists. On the second raise the handle
    // reads null and nothing is destroyed again.
    e.Subscribe([ref](int) {
        if (ref) Object::Destroy(&ref->gameObject());
    });
    e.Subscribe(victim, &Listener::Hear);
    e.Raise(1);
    EXPECT_TRUE(log.empty());
    w.Frame(1.0 / 60);  // freed now; the list still holds the entry
    e.Raise(2);
    EXPECT_TRUE(log.empty());
}

}  // namespace
