// NavMesh queries over the enabled surfaces, and the agent settings table.
#include "engine/nav/NavMesh.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/detail/NavTileMesh.h"

namespace engine {

namespace {

// A function-local static is created on first use, so other static initialisers can call in here
// safely. Entries are only appended or overwritten in place, so the table is never empty and
// front() is always valid.
std::vector<NavMeshBuildSettings>& SettingsTable() {
    static std::vector<NavMeshBuildSettings> table{NavMeshBuildSettings{}};  // id 0: the defaults
    return table;
}

/// Surfaces that can answer queries right now (a destroyed one drops out at once, before
/// its OnDisable at the end of the frame).
std::vector<detail::NavTileMesh*> LiveMeshes() {
    // Gathered afresh for each query. The surfaces own the meshes, so these pointers must not be
    // kept past the query: a rebuild or RemoveData frees them.
    std::vector<detail::NavTileMesh*> out;
    for (NavMeshSurface* s : NavSystem::Surfaces())
        if (s->IsAlive() && s->isActiveAndEnabled() && s->mesh()) out.push_back(s->mesh());
    return out;
}

// Higher is better. The enum's own values run the other way, with PathComplete first, so they
// can't be compared directly.
int Rank(NavMeshPathStatus s) {
    switch (s) {
        case NavMeshPathStatus::PathComplete:
            return 2;
        case NavMeshPathStatus::PathPartial:
            return 1;
        case NavMeshPathStatus::PathInvalid:
            return 0;
    }
    // Reached only by a value outside the enum, which ranks as invalid.
    return 0;
}

}  // namespace

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vec3& source, float maxDistance, int areaMask) {
    std::optional<NavMeshHit> best;
    for (detail::NavTileMesh* mesh : LiveMeshes()) {
        auto hit = mesh->SamplePosition(source, maxDistance, std::uint32_t(areaMask));
        // Strictly nearer wins, so on a tie the surface enabled first is kept: distances 0.8, 0.5,
        // 0.5 pick the second.
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

NavMeshPath NavMesh::CalculatePath(const Vec3& start, const Vec3& end, int areaMask) {
    NavMeshPath best;
    float bestStart = 0;
    for (detail::NavTileMesh* mesh : LiveMeshes()) {
        float startDistance = 0;
        NavMeshPath p = mesh->CalculatePath(start, end, std::uint32_t(areaMask), startDistance);
        if (p.status == NavMeshPathStatus::PathInvalid) continue;
        // How far the path gets counts before how near it starts. A complete path starting 0.6
        // away beats a partial one starting 0.1 away; of two complete ones starting 0.3 and 0.2
        // away, the second is used.
        if (best.status == NavMeshPathStatus::PathInvalid || Rank(p.status) > Rank(best.status) ||
            (Rank(p.status) == Rank(best.status) && startDistance < bestStart)) {
            best = std::move(p);
            bestStart = startDistance;
        }
    }
    return best;
}

int NavMesh::GetAreaFromName(std::string_view name) {
    return NavAreas::FromName(name);
}

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    const auto& table = SettingsTable();
    if (index < 0 || index >= int(table.size())) {
        Log::Warning("nav: no agent settings at index " + std::to_string(index) + "; using the default");
        return table.front();
    }
    return table[std::size_t(index)];
}

std::optional<NavMeshBuildSettings> NavMesh::GetSettingsByID(int agentTypeID) {
    for (const auto& s : SettingsTable())
        if (s.agentTypeID == agentTypeID) return s;
    return std::nullopt;
}

int NavMesh::GetSettingsCount() {
    return int(SettingsTable().size());
}

int NavMesh::AddSettings(NavMeshBuildSettings settings) {
    auto& table = SettingsTable();
    int id = 0;
    // One above the highest id in use, replacing whatever id the caller filled in: with ids 0 and
    // 1 the new type gets 2.
    for (const auto& s : table) id = std::max(id, s.agentTypeID + 1);
    settings.agentTypeID = id;
    table.push_back(settings);
    return id;
}

bool NavMesh::SetSettings(const NavMeshBuildSettings& settings) {
    for (auto& s : SettingsTable())
        if (s.agentTypeID == settings.agentTypeID) {
            // The ids match, so overwriting the whole entry keeps ids unique.
            s = settings;
            return true;
        }
    return false;
}

}  // namespace engine
