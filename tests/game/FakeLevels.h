// A level order for game tests: the events, fortune levels and offer levels the test gives
// it; each request for the next level's scene is written into an optional journal.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/core/Services.h"
#include "src/core/services/ILevelsService.h"
#include "src/core/storage/Storage.h"
#include "src/game/levels/LevelEvent.h"

namespace testing_support {

class FakeLevels final : public engine::Component, public ILevelsService {
public:
    static constexpr const char* TypeName = "FakeLevels";
    std::vector<std::string>* journal = nullptr;  // "next" per next-level request, if set
    std::vector<int> fortuneLevels, offerLevels;
    std::vector<LevelEvent> events;

    int GetLevelIndex(int index, int& cycles, int& notUsing) override {
        if (journal) journal->push_back("next");
        cycles = notUsing = 0;
        return index;
    }
    bool CanShowOffer(int level) override {
        return Has(offerLevels, level) && !Has(Tavro::Storage::Storage::Data().OfferShownAtLevel, level);
    }
    bool CanShowFortuce(int level) override {
        return Has(fortuneLevels, level) && !Has(Tavro::Storage::Storage::Data().FortuneShownAtLevel, level);
    }
    bool CanShowKey(int) override { return false; }
    const LevelsData* Data() const override { return nullptr; }
    void LoadData() override {}
    const LevelEvent* GetEventByLevel(int level) override {
        for (const LevelEvent& e : events)
            if (e.Level == level) return &e;
        return nullptr;
    }
    std::vector<const LevelEvent*> GetEventsByType(LevelEventType type) override {
        std::vector<const LevelEvent*> out;
        for (const LevelEvent& e : events)
            if (e.Type == type) out.push_back(&e);
        return out;
    }

private:
    static bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
    void Awake() override { Services::Register<ILevelsService>(this); }
};

}  // namespace testing_support
