/*
 * Cuts the scene numbers from 0 upwards into consecutive episodes, with lengths taken from a data
 * file. Episodes reads the lengths and warns about unusable ones, then Split does the cutting
 * without touching any file. A failed read arrives at Split as an empty list.
 */
#include "src/game/levels/ShippedEpisodes.h"

#include <algorithm>
#include <string>

#include "src/core/Debug.h"
#include "src/core/storage/JsonRecord.h"
#include "src/game/levels/ShippedRecord.h"

namespace GameManagement::ShippedEpisodes {

namespace {
struct EpisodesFile {
    std::vector<int> EpisodeLengths;
    template <class V>
    void visit(V& v) {
        v("EpisodeLengths", EpisodeLengths);
    }
};

std::vector<int> ReadLengths() {
    EpisodesFile file;
    auto read = [&file](const engine::Json& j, std::vector<std::string>& problems) {
        JsonRecord::ReadRecord(j, file, true, &problems);
    };
    if (!ShippedRecord::Read(FILE, "Level episodes", "the level order is one episode", read)) return {};
    return file.EpisodeLengths;
}
}  // namespace

std::vector<std::vector<int>> Split(int levelCount, const std::vector<int>& lengths) {
    // Keeping only lengths of at least 1 also makes the loop below end, since each round then
    // takes at least one level.
    std::vector<int> usable;
    for (int n : lengths)
        if (n >= 1) usable.push_back(n);
    std::vector<std::vector<int>> episodes;
    int next = 0;
    for (std::size_t e = 0; next < levelCount; ++e) {
        // Lengths 5 and 4 with 15 levels give episodes of 5, 4 and 4, then a rest of 2 that joins
        // the last one, making it 6.
        const int length = usable.empty() ? levelCount : usable[std::min(e, usable.size() - 1)];
        std::vector<int> episode;
        for (int i = 0; i < length && next < levelCount; ++i) episode.push_back(next++);
        // Only an episode cut short by the end of the levels is merged. One whose listed length is
        // 1 or 2 stays when full, and a first episode has nothing to join.
        if (!episodes.empty() && int(episode.size()) < MIN_LENGTH && int(episode.size()) < length)
            episodes.back().insert(episodes.back().end(), episode.begin(), episode.end());
        else
            episodes.push_back(std::move(episode));
    }
    if (episodes.empty()) episodes.emplace_back();  // no level scenes: one empty episode, as before
    return episodes;
}

std::vector<std::vector<int>> Episodes(int levelCount) {
    const std::vector<int> lengths = ReadLengths();
    for (int n : lengths)
        if (n < 1) Debug::LogWarning("Level episodes: an episode length below 1 is skipped");
    return Split(levelCount, lengths);
}

}  // namespace GameManagement::ShippedEpisodes
