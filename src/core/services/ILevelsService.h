// The level order: which scene a saved level number plays, episodes and level events.
#pragma once

#include <vector>

struct LevelsData;
struct LevelEvent;
enum class LevelEventType : int;

class ILevelsService {
public:
    virtual ~ILevelsService() = default;
    /// The 0-based level scene of a saved level number (looping past the end).
    virtual int GetLevelIndex(int index, int& cyclesCount, int& notUsingLevels) = 0;
    virtual bool CanShowOffer(int level) = 0;
    virtual bool CanShowFortuce(int level) = 0;
    virtual bool CanShowKey(int level) = 0;
    virtual const LevelsData* Data() const = 0;
    virtual void LoadData() = 0;
    virtual const LevelEvent* GetEventByLevel(int level) = 0;
    virtual std::vector<const LevelEvent*> GetEventsByType(LevelEventType type) = 0;
};
