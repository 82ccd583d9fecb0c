// Render texture handles.
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Starts at 1, so 0 is never a texture's id; atomic, so textures made on different threads get
// different ids.
std::atomic<std::uint64_t> g_nextId{1};
}

RenderTexture::RenderTexture(int size) : _size(std::clamp(size, 1, 4096)), _id(g_nextId++) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int size) {
    return std::make_shared<RenderTexture>(size);
}

}  // namespace engine
