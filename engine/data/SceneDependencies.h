// The files a scene file builds from: the file itself, every template it copies and every
// asset file its fields name, followed through templates that name further files. A level
// author's live reload watches them.
#pragma once

#include <string>
#include <vector>

namespace engine {

/// `path` first, then each further asset file (relative to the assets root) it uses, once
/// each, in the order they are first named. A file that cannot be read or parsed is listed
/// and not followed.
std::vector<std::string> SceneDependencies(const std::string& path);

}  // namespace engine
