// Shader sources and program building.
//
// Scene shading, for a soft toy look: half-wrapped diffuse from one directional light
// over a sky/ground ambient (shadowed faces keep about half the brightness), an optional
// lighter colour on faces turned up, a Blinn highlight scaled by glossiness and a faint
// rim. Colours are display colours: no gamma conversion anywhere.
#include "engine/render/gl/GlShaders.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::gl {

const char* const kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
out vec3 v_world;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

const char* const kSceneFragment = R"(#version 330 core
in vec3 v_normal;
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
uniform int u_mode;            // 0 lit, 1 unlit, 2 soft particle
uniform vec4 u_color;
uniform vec4 u_topColor;
uniform vec4 u_specColor;
uniform vec4 u_emission;
uniform vec4 u_rimColor;
uniform float u_gloss;
uniform vec3 u_lightDir;       // where the light travels
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPos;
uniform vec3 u_cameraForward;
uniform int u_orthographic;
out vec4 o_color;
void main() {
    vec4 base = u_color * v_color;
    if (u_mode == 2) {
        float d = length(v_uv * 2.0 - 1.0);
        base.a *= 1.0 - smoothstep(0.45, 1.0, d);
        if (base.a < 0.004) discard;
        o_color = base;
        return;
    }
    if (u_mode == 1) {
        o_color = base;
        return;
    }
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 L = -normalize(u_lightDir);
    vec3 V = u_orthographic == 1 ? -u_cameraForward : normalize(u_cameraPos - v_world);
    vec3 albedo = base.rgb;
    if (u_topColor.a > 0.0) albedo = mix(albedo, u_topColor.rgb, u_topColor.a * smoothstep(0.2, 0.95, n.y));
    float wrap = clamp((dot(n, L) + 0.35) / 1.35, 0.0, 1.0);
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    vec3 color = albedo * (ambient + u_lightColor * wrap);
    vec3 H = normalize(L + V);
    float highlight = pow(max(dot(n, H), 0.0), mix(6.0, 72.0, u_gloss)) * u_gloss;
    color += u_specColor.rgb * u_specColor.a * highlight * 0.55;
    float rim = pow(1.0 - max(dot(n, V), 0.0), 3.0);
    color += u_rimColor.rgb * u_rimColor.a * rim;
    color += u_emission.rgb * u_emission.a;
    o_color = vec4(color, base.a);
}
)";

const char* const kBackdropVertex = R"(#version 330 core
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kBackdropFragment = R"(#version 330 core
in vec2 v_uv;
uniform vec4 u_top;
uniform vec4 u_bottom;
out vec4 o_color;
void main() {
    float t = clamp(v_uv.y, 0.0, 1.0);
    // A touch of noise hides the steps of a slow gradient.
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
    o_color = vec4(mix(u_bottom.rgb, u_top.rgb, t) + noise / 255.0, 1.0);
}
)";

// The edge filter: where the luminance steps across a pixel (dark on one side, light on
// the other), the pixel is blended toward its two neighbours across the step, as much as
// the step is sharp. Lines and dots one or two pixels wide (pupils, highlights) differ
// from both neighbours alike, make no step, and stay as drawn. Five whole-pixel reads and
// no branches: a software GL runs every pixel through the same code, so that is the cost.
const char* const kEdgeFilterFragment = R"(#version 330 core
uniform sampler2D u_frame;
out vec4 o_color;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(u_frame, 0) - 1;
    vec4 centre = texelFetch(u_frame, p, 0);
    vec3 n = texelFetch(u_frame, min(p + ivec2(0, 1), last), 0).rgb;
    vec3 s = texelFetch(u_frame, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 e = texelFetch(u_frame, min(p + ivec2(1, 0), last), 0).rgb;
    vec3 w = texelFetch(u_frame, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;
    float stepV = abs(luma(n) - luma(s)), stepH = abs(luma(e) - luma(w));
    vec3 across = stepV >= stepH ? (n + s) * 0.5 : (e + w) * 0.5;
    float amount = smoothstep(0.03, 0.25, max(stepV, stepH)) * 0.6;
    o_color = vec4(mix(centre.rgb, across, amount), centre.a);
}
)";

const char* const kBlurFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_frame;
uniform vec2 u_step;     // one tap's offset in uv
uniform int u_taps;      // taps on each side of the centre
uniform bool u_linear;   // blend in linear light
out vec4 o_color;
vec3 toLinear(vec3 c) { return u_linear ? pow(c, vec3(2.2)) : c; }
vec3 toScreen(vec3 c) { return u_linear ? pow(c, vec3(1.0 / 2.2)) : c; }
void main() {
    float sigma = max(float(u_taps) * 0.5, 0.5);
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int i = -u_taps; i <= u_taps; ++i) {
        float w = exp(-float(i * i) / (2.0 * sigma * sigma));
        sum += toLinear(texture(u_frame, v_uv + u_step * float(i)).rgb) * w;
        total += w;
    }
    o_color = vec4(toScreen(sum / total), 1.0);
}
)";

// Refraction: the picture drawn so far (a copy of it) is read a few pixels off, the
// offset rolling with the item's world position and the time, and tinted by the colour
// as much as its alpha says. The copy holds everything behind, so the result is written
// as it is (no blending).
const char* const kRefractFragment = R"(#version 330 core
in vec3 v_normal;
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform vec4 u_emission;
uniform sampler2D u_behind;
uniform float u_strength;  // pixels
uniform float u_time;      // seconds
out vec4 o_color;
void main() {
    vec4 base = u_color * v_color;
    vec2 wobble = vec2(sin(v_world.y * 2.6 + v_world.x * 0.9 + u_time * 2.2),
                       sin(v_world.x * 1.9 - u_time * 1.6));
    vec2 size = vec2(textureSize(u_behind, 0));
    vec3 behind = texture(u_behind, (gl_FragCoord.xy + wobble * u_strength) / size).rgb;
    o_color = vec4(mix(behind, base.rgb, base.a) + u_emission.rgb * u_emission.a, 1.0);
}
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec2 a_half;
layout(location = 3) in vec4 a_params;   // radius, band, softness, mode
layout(location = 4) in vec2 a_uv;
layout(location = 5) in vec4 a_color;
layout(location = 6) in vec4 a_bandColor;
uniform vec2 u_screen;
out vec2 v_local;
flat out vec2 v_half;
flat out vec4 v_params;
out vec2 v_uv;
out vec4 v_color;
flat out vec4 v_bandColor;
void main() {
    v_local = a_local;
    v_half = a_half;
    v_params = a_params;
    v_uv = a_uv;
    v_color = a_color;
    v_bandColor = a_bandColor;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 330 core
in vec2 v_local;
flat in vec2 v_half;
flat in vec4 v_params;
in vec2 v_uv;
in vec4 v_color;
flat in vec4 v_bandColor;
uniform sampler2D u_texture;
out vec4 o_color;
float RoundBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    float radius = min(v_params.x, min(v_half.x, v_half.y));
    float band = v_params.y;
    float soft = max(v_params.z, 1.0);
    int mode = int(v_params.w + 0.5);
    vec4 color = v_color;
    float cover = 1.0;
    if (mode == 2) {
        color.a *= texture(u_texture, v_uv).r;
    } else {
        cover = clamp(0.5 - RoundBox(v_local, v_half, radius) / soft, 0.0, 1.0);
        if (mode == 1) {
            color *= texture(u_texture, v_uv);
        } else if (band > 0.0) {
            // The face sits on top of the darker band, which shows below it.
            vec2 faceHalf = vec2(v_half.x, max(v_half.y - band * 0.5, 0.0));
            float faceRadius = min(radius, min(faceHalf.x, faceHalf.y));
            float face = clamp(0.5 - RoundBox(v_local - vec2(0.0, band * 0.5), faceHalf, faceRadius) / 1.5, 0.0, 1.0);
            color = mix(v_bandColor, v_color, face);
        }
    }
    o_color = vec4(color.rgb, color.a * cover);
    if (o_color.a <= 0.0) discard;
}
)";

Program::~Program() {
    if (_id) glDeleteProgram(_id);
}

namespace {
GLuint Compile(GLenum type, const char* source, const char* name) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(std::size_t(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error(std::string("shader ") + name + " does not compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

bool Program::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {0};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        Log::Error(std::string("shader ") + name + " does not link: " + log);
        glDeleteProgram(_id);
        _id = 0;
        return false;
    }
    return true;
}

}  // namespace engine::gl
