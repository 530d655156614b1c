#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace platform {

// One corner of a drawn triangle: position in the node's space, colour, and texture
// coordinates (0..1 across the texture, v growing downwards from the texture's top row).
struct MeshVertex {
    Vec3 position;
    Color4B color;
    Vec2 texCoord;
};

// Triangles as a list of vertices and three indices per triangle.
struct TriangleMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

}  // namespace platform
