// LutPass: the colour grade of the GL backend (see PostLut). Made the first time a frame
// asks for a grade, so frames without one pay nothing. It reads the scene's picture through
// the lookup texture into a picture of its own and copies that back, so the passes after
// it (blur, edge filter) see the graded picture. Private to the render layer.
#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>

#include "engine/render/gl/GlShaders.h"

namespace engine::gl {

class LutPass {
public:
    LutPass();
    ~LutPass();
    LutPass(const LutPass&) = delete;
    LutPass& operator=(const LutPass&) = delete;

    /// Grades the picture of `sceneFbo` (its colour texture `sceneColor`, w x h) in place.
    /// Does nothing when the lookup texture cannot be read (logged once per texture).
    void Apply(GLuint sceneFbo, GLuint sceneColor, int w, int h, const std::string& lut, float amount,
               GLuint emptyVao);

private:
    struct Lut {
        GLuint texture = 0;
        int size = 0;  // squares, and texels up each square
    };
    const Lut& LutFor(const std::string& path);

    bool _ok = false;
    Program _program;
    GLuint _fbo = 0, _color = 0;
    int _w = 0, _h = 0;
    std::map<std::string, Lut> _luts;
};

}  // namespace engine::gl
