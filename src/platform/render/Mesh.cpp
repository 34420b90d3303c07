/*
 * Takes a mesh from its recipe or given arrays to the graphics device, each step run on demand.
 * `Draw` has `Measured` model and measure the mesh, then uploads it the first time. The const
 * methods fill mutable caches without a lock, so a mesh must not be used from two threads at once.
 */
#include "platform/render/Mesh.h"

#include <cstddef>
#include <glm/common.hpp>
#include <utility>

#include "platform/render/Display.h"
#include "platform/render/Gl.h"
#include "platform/render/MeshBuilder.h"

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

MeshRef Mesh::Deferred(Recipe recipe, std::optional<Bounds> bounds) {
    // `make_shared` cannot reach the private constructor.
    const std::shared_ptr<Mesh> mesh(new Mesh);
    mesh->recipe_ = std::move(recipe);
    mesh->promisedBounds_ = bounds;
    return mesh;
}

Mesh::~Mesh() {
    if (!vertexArray_ || !Display::IsOpen()) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(buffers_.size(), buffers_.data());
}

// The first `Draw` of a deferred mesh empties this vector, so do not hold the reference across it.
const std::vector<Vertex>& Mesh::Vertices() const {
    Model();
    return vertices_;
}

const std::vector<std::uint32_t>& Mesh::Indices() const {
    Model();
    return indices_;
}

int Mesh::TriangleCount() const {
    return Measured().indexCount / 3;
}

const Bounds& Mesh::GetBounds() const {
    // The promised bounds serve only until the mesh has been measured, and asking for them does
    // not model it.
    return promisedBounds_ && !measures_ ? *promisedBounds_ : Measured().bounds;
}

bool Mesh::IsGlossy() const {
    return Measured().glossy;
}

void Mesh::Draw() const {
    // Measuring comes before uploading: it fills the arrays and keeps the counts, which later
    // draws need once the arrays are gone.
    const Measures& measures = Measured();
    // An empty mesh has no last vertex, and the range below would end at −1.
    if (measures.indexCount == 0) return;
    if (!vertexArray_) Upload();
    glBindVertexArray(vertexArray_);
    glDrawRangeElements(GL_TRIANGLES, 0, measures.vertexCount - 1, measures.indexCount, GL_UNSIGNED_INT, nullptr);
}

void Mesh::Model() const {
    if (!recipe_ || !vertices_.empty()) return;
    MeshBuilder builder;
    recipe_(builder);
    vertices_ = std::move(builder.vertices_);
    indices_ = std::move(builder.indices_);
}

const Mesh::Measures& Mesh::Measured() const {
    if (measures_) return *measures_;
    Model();
    // Starting from a vertex keeps the origin out of the bounds: x values of 5 and 7 give 5 to 7,
    // not 0 to 7. An empty mesh gets a box of no size at the origin.
    const Vec3 first = vertices_.empty() ? Vec3(0) : vertices_.front().position;
    Measures measures{{first, first}, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size())};
    for (const Vertex& vertex : vertices_) {
        measures.bounds = {glm::min(measures.bounds.low, vertex.position),
                           glm::max(measures.bounds.high, vertex.position)};
        measures.glossy |= vertex.gloss > 0;
    }
    return measures_.emplace(measures);
}

void Mesh::Upload() const {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(buffers_.size(), buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound already.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(indices_[0]), indices_.data(), GL_STATIC_DRAW);

    // Locations follow this order. The last attribute carries gloss, glow, slot and the unused
    // byte together, so slot 1 reaches the shader as 1/255.
    Gl::DescribeVertex(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                        {3, GL_FLOAT, offsetof(Vertex, normal)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, gloss)}});
    // Without a recipe the arrays could not be made again, so they stay.
    if (!recipe_) return;
    // Assigning a new vector gives the memory back, which `clear` would not.
    vertices_ = std::vector<Vertex>();
    indices_ = std::vector<std::uint32_t>();
}
