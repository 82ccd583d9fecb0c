// GL programs of the backend: the lit scene, the backdrop gradient and the 2D list.
// Private to the render layer (it includes GL headers).
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

/// A linked program with its uniform locations looked up by name on demand.
class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Compiles and links; false (with the driver's log in the engine log) on failure.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    GLuint id() const { return _id; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id = 0;
};

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kBackdropVertex;
extern const char* const kBackdropFragment;
extern const char* const kEdgeFilterFragment;  // with kBackdropVertex (a full-screen triangle)
extern const char* const kBlurFragment;        // with kBackdropVertex: one Gaussian pass
extern const char* const kRefractFragment;    // with kSceneVertex: see-through that bends
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::gl
