// TrailIds: the list of trail ids in use (the id list file), so that a trail whose id is
// mistyped or forgotten is reported when it is made instead of silently never playing.
#pragma once

#include <string>
#include <vector>

class TrailIds {
public:
    static constexpr const char* PATH = "Prefabs/Particles/TriggerParticles/Guids/particles_guids.json";
    /// The ids of the list file, in file order (read once; empty, with an error, when broken).
    static const std::vector<std::string>& All();
    static bool Contains(const std::string& id);
};
