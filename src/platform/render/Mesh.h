#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

class Mesh;
class MeshBuilder;
using MeshRef = std::shared_ptr<const Mesh>;

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::uint8_t gloss = 0;
    std::uint8_t glow = 0;
    std::uint8_t slot = 0;  ///< 0 for none, or one more than the index into the material's palette
    std::uint8_t unused = 0;
};

/// An upright box.
struct Bounds {
    Vec3 low{0}, high{0};

    Vec3 Centre() const { return (low + high) / 2.0f; }
    Vec3 Size() const { return high - low; }
};

/// Triangles that never change. The front of (a, b, c) is the side that cross(b − a, c − a) points to.
/// A mesh may be kept in a static: it outlasts runs.
class Mesh {
public:
    using Recipe = std::function<void(MeshBuilder&)>;

    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    /// A mesh that is modelled only when first needed, so a run that draws nothing does not pay for it. The recipe
    /// must capture by value. Given `bounds`, it is not modelled until it comes into view. Once drawn it keeps no copy
    /// of what the device holds, and is modelled afresh if its vertices are asked for.
    static MeshRef Deferred(Recipe recipe, std::optional<Bounds> bounds = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;

    const std::vector<Vertex>& Vertices() const;
    const std::vector<std::uint32_t>& Indices() const;
    int TriangleCount() const;
    const Bounds& GetBounds() const;
    /// Whether any of its paint shines. Such a mesh is lit pixel by pixel, which costs about twice as much.
    bool IsGlossy() const;

    /// For the platform's drawing passes: draws it with the program in use.
    void Draw() const;

private:
    struct Measures {
        Bounds bounds;
        int vertexCount = 0, indexCount = 0;
        bool glossy = false;
    };

    Mesh() = default;
    void Model() const;
    const Measures& Measured() const;
    void Upload() const;

    Recipe recipe_;
    std::optional<Bounds> promisedBounds_;
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<std::uint32_t> indices_;
    mutable std::optional<Measures> measures_;
    mutable unsigned vertexArray_ = 0;
    mutable std::array<unsigned, 2> buffers_{};
};
