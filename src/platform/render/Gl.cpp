/*
 * Builds GL programs from shader assets and feeds them their uniforms. The constructor assembles
 * and compiles both stages, links them, then lists the active uniforms once, so that `Set` finds a
 * location by name without asking the driver. A failed step throws with the driver's own log.
 * `Use` has to come before `Set`, because GL writes uniforms to whichever program is bound.
 */
#include "platform/render/Gl.h"

#include <fstream>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/render/Display.h"

namespace Gl {
namespace {

// Pastes included files in place by calling itself. Their names are relative to the shaders
// folder, whatever file includes them, and files must not include each other in a circle.
std::string ReadSource(const std::string& file) {
    constexpr std::string_view kInclude = "#include \"";
    std::ifstream in(Engine::AssetPath("shaders/" + file));
    if (!in) throw std::runtime_error("the shader " + file + " is missing");
    std::string source;
    for (std::string line; std::getline(in, line);) {
        const bool includes = line.starts_with(kInclude);
        // The name is what lies between the quotes: in `#include "fog.glsl"` it starts at 10, and
        // the last quote at 18 makes it 8 long. The directive must start its line, or it is passed
        // on as plain source.
        source += includes ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())) : line + '\n';
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    // GLSL wants the version line first, and the defines must precede the source that tests them.
    const std::string source = std::string("#version 300 es\nprecision highp float;\n") +
                               (IsSoftware() ? "#define SOFTWARE\n" : "") + defines + "\n" + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char problem[1024] = "";
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    glAttachShader(program, shader);
    // An attached shader is only marked here. GL frees it when the program goes.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error("the shader " + file + " does not compile: " + problem);
}

void Link(GLuint program, const std::string& name) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    char problem[1024] = "";
    glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
    if (!linked) throw std::runtime_error("the shaders " + name + " do not link: " + problem);
}

}  // namespace

bool IsSoftware() {
    // Needs a current context, without which `glGetString` has no name to return.
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.find("llvmpipe") != device.npos || device.find("softpipe") != device.npos;
}

Program::Program(const std::string& name, const std::string& defines) : name_(glCreateProgram()) {
    AttachShader(name_, GL_VERTEX_SHADER, name + ".vert", defines);
    AttachShader(name_, GL_FRAGMENT_SHADER, name + ".frag", defines);
    Link(name_, name);

    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char text[64] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, sizeof text, nullptr, &size, &type, text);
        const std::string uniform = text;
        // GL reports an array as `lights[0]`. Cutting at the bracket lets `Set` find it as
        // `lights`, while a name without one stays whole.
        uniforms_.emplace_back(uniform.substr(0, uniform.find('[')), glGetUniformLocation(name_, text));
    }
}

Program::~Program() {
    if (Display::IsOpen()) glDeleteProgram(name_);
}

void Program::Use() const {
    glUseProgram(name_);
}

GLint Program::Location(std::string_view uniform) const {
    for (const auto& [name, location] : uniforms_) {
        if (name == uniform) return location;
    }
    // GL silently skips writes to location −1, so `Set` needs no check of its own.
    return -1;
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(Location(uniform), value);
}
void Program::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}
void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}
void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}
void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}
void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void DescribeVertex(GLsizei stride, std::initializer_list<Attribute> attributes) {
    GLuint location = 0;
    for (const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Every type but float is normalised, so a byte of 255 arrives as 1. The offset counts
        // from the start of the buffer bound at this moment, which the vertex array remembers.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
    }
}

}  // namespace Gl
