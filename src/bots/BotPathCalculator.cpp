/*
 * Turns the object hierarchy below this component into the ways a bot can take. Awake caches the
 * active top-level children as the route's points; GetAllPathes then expands them in order through
 * Extend, and CalcPath draws one complete way at random for GetData. Forks are read anew on each
 * request, but a change among the top-level points needs another UpdatePoints.
 */
#include "src/bots/BotPathCalculator.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "src/bots/RaceRandom.h"
#include "src/core/Debug.h"

namespace {

std::vector<engine::Transform*> ActiveChildren(const engine::Transform& t) {
    std::vector<engine::Transform*> out;
    for (engine::Transform* c : t.children())
        if (c && c->gameObject().activeSelf()) out.push_back(c);
    return out;
}

}  // namespace

void BotPathCalculator::Awake() {
    RaceRandom::Restart();
    UpdatePoints();
}

void BotPathCalculator::UpdatePoints() {
    _allPoints.clear();
    for (engine::Transform* c : ActiveChildren(transform())) _allPoints.emplace_back(c);
}

// A childless point is appended to each way. A point with children is a fork: its children are
// branches, whose own children are the points, and neither fork nor branch joins the way itself.
// Two ways entering a fork of two plain branches leave as 2 x 2 = 4.
void BotPathCalculator::Extend(std::vector<Path>& paths, engine::Transform& point) {
    // childCount includes inactive children, so a fork with its branches all switched off is not
    // taken for a plain point; it leaves no ways.
    if (point.childCount() == 0) {
        for (Path& p : paths) p.emplace_back(&point);
        return;
    }
    std::vector<Path> out;
    for (engine::Transform* branch : ActiveChildren(point)) {
        for (const Path& p : paths) {
            // A branch's points may fork again: each extends the ways made so far.
            std::vector<Path> ways{p};
            for (engine::Transform* q : ActiveChildren(*branch)) Extend(ways, *q);
            for (Path& w : ways) out.push_back(std::move(w));
        }
    }
    paths = std::move(out);
}

std::vector<BotPathCalculator::Path> BotPathCalculator::GetAllPathes() const {
    // Starts with one empty way, because Extend only lengthens ways that already exist.
    std::vector<Path> paths{Path{}};
    for (const auto& point : _allPoints)
        if (point) Extend(paths, *point);
    // A way that ends inside a fork (the route's last top-level point is one) is no way.
    engine::Transform* last = nullptr;
    for (const auto& point : _allPoints)
        if (point) last = point.Get();
    std::vector<Path> complete;
    for (Path& p : paths)
        if (last && !p.empty() && p.back().Get() == last) complete.push_back(std::move(p));
    return complete;
}

BotPathCalculator::Path BotPathCalculator::CalcPath() {
    std::vector<Path> all = GetAllPathes();
    if (all.empty()) {
        Debug::LogWarning("BotPathCalculator '" + gameObject().name +
                          "': the route has no complete way from its first point to its last; its bots stay put");
        return {};
    }
    return all[std::size_t(RaceRandom::Range(0, int(all.size())))];
}

// Draws again on each call, so bots asking in turn may get different ways.
BotPathData BotPathCalculator::GetData() {
    return BotPathData(_data.MinNextPointDistance, _data.MaxNextPointDisance, CalcPath());
}

void BotPathCalculator::fields(engine::Fields& f) { f("_data", _data); }
