/*
 * Turns each `Program` value into a linked OpenGL ES 3.0 program and makes it current with its
 * matrix and parameter. `UseProgram` keeps one slot for each fragment body and fills it through
 * `Compile` the first time that value is asked for. `Compile` joins one body to the shared vertex
 * shader and the shared fragment opening. All of it needs a current GL context. The fragment
 * bodies must stay in the order of the enum, because its value is the index.
 */
#include "engine/render/programs.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Locations 0 to 5 follow the order of the fields in `Vertex`. A flat output takes its value from
// the last vertex of a triangle, so `skin` and `hair` should be equal on all three.
constexpr const char* kVertexSource = R"(#version 300 es
uniform mat4 viewProjection;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inSkin;
layout(location = 4) in vec4 inHair;
layout(location = 5) in vec4 inExtra;
out vec2 uv;
out vec4 color, extra;
// The same all over a part of a figure: a software rasteriser then need not work out how they change.
flat out vec4 skin, hair;
void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inUv;
    color = inColor;
    skin = inSkin;
    hair = inHair;
    extra = inExtra;
})";

// Leaves `main` open: `Compile` adds the body and the closing brace. Each body has to write
// `result`, or the pixel is undefined.
constexpr const char* kFragmentStart = R"(#version 300 es
precision highp float;
uniform sampler2D picture, secondPicture;
uniform vec4 parameter;
in vec2 uv;
in vec4 color, extra;
flat in vec4 skin, hair;
out vec4 result;
void main() {
)";

// One small program each, since a software rasteriser runs both sides of a branch.
constexpr const char* kFragmentBodies[] = {
    "result = texture(picture, uv) * color;",

    "result = texture(picture, uv).a * color;",

    // extra: the local position.
    R"(float outside = distance(extra.xy, parameter.xy) - parameter.z;
    float cover = parameter.z > 0.0 ? smoothstep(0.0, max(parameter.w, 0.001), outside) : 1.0;
    result = texture(picture, uv) * color * cover;)",

    // extra: the picture's corners on the texture. The taps lie on a spiral.
    R"(vec2 reach = fwidth(uv) * parameter.x;
    vec4 sum = vec4(0.0);
    for (float i = 0.5; i < 16.0; ++i) {
        vec2 tap = uv + vec2(cos(i * 2.4), sin(i * 2.4)) * sqrt(i / 16.0) * reach;
        sum += texture(picture, clamp(tap, extra.xy, extra.zw));
    }
    result = sum / 16.0 * color;)",

    R"(if (texture(picture, uv).a < 0.5) discard;
    result = vec4(0.0);)",

    // extra: the mask's uv, the light, the emission. skin.a: the tears. hair.a: 1 on the outline. The shade
    // is one flat tone with a pixel's edge, as the pictures draw it.
    R"(vec4 base = mix(texture(picture, uv), vec4(1.0), hair.a);
    vec3 mask = texture(secondPicture, extra.xy).rgb * (1.0 - hair.a);
    vec3 tinted = base.rgb * mix(vec3(1.0), skin.rgb, mask.r) * mix(vec3(1.0), hair.rgb, mask.g);
    tinted = mix(tinted, vec3(0.55, 0.8, 1.0) * base.a, mask.b * skin.a);
    float lit = 0.375;
    float blur = max(fwidth(extra.z), 0.002);
    vec3 shade = mix(vec3(0.8, 0.76, 0.84), vec3(1.0), smoothstep(lit - blur, lit + blur, extra.z));
    result = vec4(tinted * shade * color.rgb + extra.w * base.a * color.a, base.a * color.a);)",
};

// A `name` of 0 marks a slot that is not compiled yet. GL silently ignores a uniform set at
// location -1, so a body that does not use `parameter` needs no special case.
struct Compiled {
    GLuint name = 0;
    GLint viewProjection = -1;
    GLint parameter = -1;
};

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = {};
        // A longer log is cut to 1023 characters and the closing zero.
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("a shader does not compile: ") + message);
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

Compiled Compile(const char* body) {
    const GLuint name = glCreateProgram();
    AttachShader(name, GL_VERTEX_SHADER, kVertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, std::string(kFragmentStart) + body + "}");
    glLinkProgram(name);
    // `glUniform1i` acts on the current program, so this must come first. `picture` needs no such
    // call, as samplers start at texture unit 0.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "secondPicture"), 1);
    return {name, glGetUniformLocation(name, "viewProjection"), glGetUniformLocation(name, "parameter")};
}

}  // namespace

void UseProgram(Program program, const Matrix4& viewProjection, Vector4 parameter) {
    static Compiled programs[std::size(kFragmentBodies)];
    Compiled& compiled = programs[static_cast<int>(program)];
    // If `Compile` throws, the slot keeps its 0 and the next call tries again.
    if (!compiled.name) {
        compiled = Compile(kFragmentBodies[static_cast<int>(program)]);
    }
    glUseProgram(compiled.name);
    // Sent untransposed: GL reads the 16 floats column by column.
    glUniformMatrix4fv(compiled.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform4fv(compiled.parameter, 1, &parameter[0]);
}

}  // namespace engine
