#pragma once

// For the platform's own drawing passes only: no public header includes this.
//
// The context lives until the program ends, so GL objects may be kept per run or for good. A destructor must ask
// `Display::IsOpen` before it deletes one.

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Gl {

/// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftware();

/// The assets "shaders/NAME.vert" and "shaders/NAME.frag", linked. Both are compiled after the version line, a
/// default of high precision and `defines`, and may hold lines `#include "FILE"`. `SOFTWARE` is defined if
/// `IsSoftware`. Throws when they do not compile.
class Program {
public:
    explicit Program(const std::string& name, const std::string& defines = "");
    ~Program();
    Program(const Program&) = delete;

    void Use() const;

    // These set uniforms of the program in use. One that the shaders do not have is ignored.

    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;
    GLint Location(std::string_view uniform) const;

private:
    GLuint name_ = 0;
    std::vector<std::pair<std::string, GLint>> uniforms_;
};

struct Attribute {
    GLint count;
    GLenum type;  ///< bytes reach the shader as 0 to 1
    std::size_t offset;
};

/// Lays the bound buffer's vertices out for the bound vertex array, at locations from 0 up.
void DescribeVertex(GLsizei stride, std::initializer_list<Attribute> attributes);

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}
inline Vec4 Rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace Gl
