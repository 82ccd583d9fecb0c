// Sequences through a level scene: an ordered sequence with reset switches everything off
// on an activation out of order, the controller fires once when all are on, two Switch
// calls within 0.2 real seconds count once, and a spring switch fires on and off.
#include "tests/game/player/SausageLevel.h"

#include "src/mechanics/switches/SequenceController.h"
#include "src/mechanics/switches/SequenceObject.h"

using namespace sausage_test;

namespace {

engine::Json SequenceScene(bool order, bool reset, bool isSwitch = false) {
    engine::Json objects = engine::Json::array();
    for (const char* id : {"s1", "s2", "s3"})
        objects.push_back({{"name", id}, {"id", id}, {"components", {{{"type", "SequenceObject"}, {"IsSwitch", isSwitch}}}}});
    objects.push_back({{"name", "Controller"},
                       {"components",
                        {{{"type", "SequenceController"},
                          {"_sequence", {"s1", "s2", "s3"}},
                          {"_order", order},
                          {"_resetOnFail", reset}}}}});
    return objects;
}

/// Logs "on s1" / "off s2" from every object of the scene and counts the controller's fires.
struct SequenceLog {
    std::vector<std::string> log;
    int completed = 0;
    SequenceObject* Get(const char* name) { return engine::GameObject::Find(name)->GetComponent<SequenceObject>(); }
    explicit SequenceLog() {
        for (const char* name : {"s1", "s2", "s3"}) {
            std::string n = name;
            Get(name)->OnActivated.AddListener([this, n] { log.push_back("on " + n); });
            Get(name)->OnDeactivated.AddListener([this, n] { log.push_back("off " + n); });
        }
        engine::GameObject::Find("Controller")->GetComponent<SequenceController>()->OnActivated.AddListener(
            [this] { ++completed; });
    }
};

}  // namespace

TEST(Sequences, AnOrderedSequenceWithResetSwitchesAllOffOnAnActivationOutOfOrder) {
    Level level([](engine::Json& doc) {
        for (auto& o : SequenceScene(true, true)) doc["objects"].push_back(o);
    });
    level.Begin();
    SequenceLog seq;
    seq.Get("s1")->Activate();
    seq.Get("s3")->Activate();
    EXPECT_EQ(seq.log, (std::vector<std::string>{"on s1", "off s1", "off s2", "off s3", "off s3"}));
    for (const char* n : {"s1", "s2", "s3"}) EXPECT_FALSE(seq.Get(n)->Active) << n;

    seq.log.clear();
    for (const char* n : {"s1", "s2", "s3"}) seq.Get(n)->Activate();
    level.Frames(3);
    EXPECT_EQ(seq.log, (std::vector<std::string>{"on s1", "on s2", "on s3"}));
    EXPECT_EQ(seq.completed, 1);
    seq.Get("s1")->SetState(false);
    seq.Get("s1")->SetState(true);
    level.Frames(3);
    EXPECT_EQ(seq.completed, 1) << "fires once, never again";
}

TEST(Sequences, WithoutOrderAnyTurnCompletesAndWithoutResetAFailLeavesTheOthersOn) {
    struct Case {
        bool order, reset;
        std::vector<std::string> log;
        int completed;
    } cases[] = {
        {false, false, {"on s3", "on s1", "on s2"}, 1},
        {true, false, {"off s3", "on s1", "on s2"}, 0},  // s3 refused; the others stay on
    };
    for (const Case& c : cases) {
        Level level([&](engine::Json& doc) {
            for (auto& o : SequenceScene(c.order, c.reset)) doc["objects"].push_back(o);
        });
        level.Begin();
        SequenceLog seq;
        for (const char* n : {"s3", "s1", "s2"}) seq.Get(n)->Activate();
        level.Frames(2);
        EXPECT_EQ(seq.log, c.log) << "order " << c.order;
        EXPECT_EQ(seq.completed, c.completed) << "order " << c.order;
    }
}

TEST(Sequences, TwoSwitchCallsWithinTheDelayCountOnceAndASpringSwitchFiresOnAndOff) {
    for (bool spring : {false, true}) {
        Level level([&](engine::Json& doc) {
            for (auto& o : SequenceScene(false, false, spring)) doc["objects"].push_back(o);
        });
        level.Begin();
        SequenceLog seq;
        SequenceObject* s = seq.Get("s1");
        s->Switch();
        level.Frames(6);  // 0.1 s of real time
        s->Switch();
        std::vector<std::string> expected = {"on s1"};
        if (spring) expected.push_back("off s1");
        EXPECT_EQ(seq.log, expected);
        EXPECT_EQ(s->Active, !spring);
        level.Frames(7);  // 0.217 s after the first
        s->Switch();
        // A plain switch that is on stays on (Switch only turns on); a spring fires again.
        EXPECT_EQ(seq.log.size(), spring ? 4u : 1u);
    }
}
