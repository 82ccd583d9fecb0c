// RenderTexture: a square off-screen picture a camera draws into (colour plus a 16-bit
// depth buffer), which the UI can show (a character preview, a minimap). The backend
// keeps the pixels; this object only names them and lives as long as someone holds it.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class RenderTexture {
public:
    /// A square texture of `size` pixels on a side (clamped to 1..4096).
    static std::shared_ptr<RenderTexture> Create(int size);

    int width() const { return _size; }
    int height() const { return _size; }
    /// Unique over the run; backends key their copy by it.
    std::uint64_t id() const { return _id; }
    /// Frames drawn into it so far (0: never drawn).
    std::uint64_t framesDrawn() const { return _framesDrawn; }
    void MarkDrawn() { ++_framesDrawn; }

    explicit RenderTexture(int size);

private:
    int _size;
    std::uint64_t _id;
    std::uint64_t _framesDrawn = 0;
};

}  // namespace engine
