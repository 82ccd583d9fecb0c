// Component look-ups by concrete type id: what GetComponent answers must match what a
// dynamic_cast answers, for bases, interfaces at other offsets and types that are not
// there, on the first look-up of a pair and on the remembered ones after it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct ILeft {
    virtual ~ILeft() = default;
    virtual int Left() const = 0;
};
struct IRight {
    virtual ~IRight() = default;
    virtual int Right() const = 0;
};
class Plain : public Component {};
class RightOnly : public Component, public IRight {
public:
    int Right() const override { return 3; }
};
// Both interfaces sit behind the Component part: the IRight part is at another offset.
class Both final : public Component, public ILeft, public IRight {
public:
    int Left() const override { return 1; }
    int Right() const override { return 2; }
};
class DerivedRight final : public RightOnly {};

template <class T>
void ExpectSameAsDynamicCast(const GameObject& g) {
    std::vector<T*> expected;
    for (auto& c : g.components())
        if (auto* t = dynamic_cast<T*>(c.get())) expected.push_back(t);
    EXPECT_EQ(g.GetComponents<T>(), expected) << typeid(T).name() << " on " << g.name;
    EXPECT_EQ(g.GetComponent<T>(), expected.empty() ? nullptr : expected.front());
}

}  // namespace

TEST(ComponentLookup, AnswersAsDynamicCastForBasesInterfacesAndAbsentTypes) {
    World world;
    world.CreateScene("lookup");
    // Two objects of each arrangement, so that the second look-up of every pair is a
    // remembered one.
    for (int round = 0; round < 2; ++round) {
        GameObject* a = GameObject::Create("a" + std::to_string(round));
        a->AddComponent<Plain>();
        a->AddComponent<Both>();
        a->AddComponent<DerivedRight>();
        GameObject* b = GameObject::Create("b" + std::to_string(round));
        b->AddComponent<RightOnly>();
        for (GameObject* g : {a, b}) {
            ExpectSameAsDynamicCast<ILeft>(*g);
            ExpectSameAsDynamicCast<IRight>(*g);
            ExpectSameAsDynamicCast<RightOnly>(*g);
            ExpectSameAsDynamicCast<Both>(*g);
            ExpectSameAsDynamicCast<Plain>(*g);
            ExpectSameAsDynamicCast<Component>(*g);
            ExpectSameAsDynamicCast<Transform>(*g);
        }
        // Through the interface part the object answers as itself.
        ASSERT_NE(a->GetComponent<IRight>(), nullptr);
        EXPECT_EQ(a->GetComponent<IRight>()->Right(), 2);
        EXPECT_EQ(a->GetComponents<IRight>().back()->Right(), 3);
        EXPECT_EQ(a->GetComponent<ILeft>()->Left(), 1);
        EXPECT_EQ(b->GetComponent<ILeft>(), nullptr);
    }
}

TEST(ComponentLookup, FindsSkipDestroyedAndInactiveComponents) {
    World world;
    world.CreateScene("lookup");
    GameObject* g = GameObject::Create("g");
    auto* first = g->AddComponent<RightOnly>();
    auto* second = g->AddComponent<RightOnly>();
    Object::Destroy(first);
    EXPECT_EQ(g->GetComponent<IRight>(), second);
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Both>();
    hidden->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<IRight>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<IRight>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<ILeft>(), nullptr);
    EXPECT_NE(FindObjectOfType<ILeft>(true), nullptr);
}
