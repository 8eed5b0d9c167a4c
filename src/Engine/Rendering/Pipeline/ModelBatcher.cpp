#include "Engine/Rendering/Pipeline/ModelBatcher.h"

#include "Engine/Rendering/Meshes/Mesh.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Skin.h"

#include <cstring>

namespace fenceline {
namespace {

// The loops below run for every vertex and triangle of a frame, so they work on four numbers at a time.
using Float4 = float __attribute__((ext_vector_type(4)));
using Int4 = int __attribute__((ext_vector_type(4)));
using Byte4 = std::uint8_t __attribute__((ext_vector_type(4)));

Float4 Wide(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
Float4 Wide(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Float4 Min(Float4 a, Float4 b) { return a < b ? a : b; }
Float4 Max(Float4 a, Float4 b) { return a > b ? a : b; }

constexpr float SUN_WRAP = 0.46f; ///< How much sun a surface gets that lies along its rays.
constexpr float SUN_GAIN = 0.66f;
constexpr float GLINT = 0.13f;
constexpr float BURIED_BELOW = -0.01f;

/// What all of the pieces on one joint share.
struct JointFrame {
    std::array<Float4, 4> toClip;  ///< The view needs no w, so that lane carries the height above the ground.
    Float4 up;                     ///< One unit of height, in clip space.
    std::array<Float4, 3> toLight; ///< From a normal to its share of sun (x) and of glint (y).
    float winding;                 ///< Negative when the joint is mirrored.
};

/// Colours for one piece: the vertex's light chooses between `dark` and `dark + range`.
struct Shading {
    Float4 dark;
    Float4 range;
    Float4 glint;
    Float4 emission;
    float alpha;
};

// The open ground is only the background colour and hides nothing. So a vertex under it is lifted to its surface and
// marked in `isAboveGround`, and a triangle that is all under it is left out.
void AddVertices(FrameList<ColorVertex>& list, const Mesh::Piece& piece, const JointFrame& frame,
                 const Shading& shading, float blend, int* isAboveGround) {
    ColorVertex* out = list.Reserve(piece.vertices.size());
    const Vector3* offset = blend != 0 && !piece.blendOffsets.empty() ? piece.blendOffsets.data() : nullptr;
    const auto [x, y, z, origin] = frame.toClip;
    const auto [nx, ny, nz] = frame.toLight;
    const auto [dark, range, glint, emission, alpha] = shading;
    for (const Mesh::Vertex& vertex : piece.vertices) {
        const Vector3 p = offset ? vertex.position + *offset++ * blend : vertex.position;
        const Float4 placed = x * p.x + y * p.y + z * p.z + origin;
        const Float4 position = placed - frame.up * Min(placed.wwww, 0);
        *isAboveGround++ = placed.w > BURIED_BELOW;

        const Vector3& n = vertex.normal;
        const Float4 light = Min(Max(nx * n.x + ny * n.y + nz * n.z + Float4{SUN_WRAP, 0, 0, 0}, 0), 1);
        Float4 shine = light.yyyy * light.yyyy;
        shine *= shine;
        shine *= shine;
        const Float4 color = Min((dark + range * light.xxxx) * vertex.shade + glint * shine * shine + emission, 1);
        const Int4 channels = __builtin_convertvector(color * (alpha * vertex.alpha * 255) + 0.5f, Int4);
        const Byte4 bytes = __builtin_convertvector(channels, Byte4);

        std::memcpy(&out->position.x, &position, sizeof(Vector3));
        std::memcpy(&out->color.r, &bytes, sizeof(Pixel));
        ++out;
    }
    list.Commit(piece.vertices.size());
}

void AddTriangles(TriangleBatch<ColorVertex>& batch, const Mesh::Piece& piece, std::uint32_t first, float winding,
                  const int* isAboveGround) {
    const ColorVertex* vertices = batch.vertices.Items().data() + first;
    std::uint32_t* const start = batch.indices.Reserve(piece.triangles.size() * 3);
    std::uint32_t* out = start;
    for (const glm::uvec3& triangle : piece.triangles) {
        const Vector3& a = vertices[triangle.x].position;
        const Vector3& b = vertices[triangle.y].position;
        const Vector3& c = vertices[triangle.z].position;
        const float area = ((b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y)) * winding;
        const Float4 reach =
            Max(Max(Float4{a.x, a.y, -a.x, -a.y}, Float4{b.x, b.y, -b.x, -b.y}), Float4{c.x, c.y, -c.x, -c.y});
        // Always written and only sometimes kept: a branch here would be guessed wrong half the time.
        out[0] = first + triangle.x;
        out[1] = first + triangle.y;
        out[2] = first + triangle.z;
        const int isVisible = isAboveGround[triangle.x] | isAboveGround[triangle.y] | isAboveGround[triangle.z];
        out += 3 * ((area > 0) & __builtin_reduce_and(reach > -1) & isVisible);
    }
    batch.indices.Commit(out - start);
}

} // namespace

Matrix4 ModelInstance::JointToWorld(int joint) const {
    return toWorld * (joints.empty() ? model->Joints()[joint].restMatrix : joints[joint]);
}

void ModelBatcher::Begin(const Viewpoint& view, const Lighting::Authored& light) {
    _toClip = view.toClip;
    _toSun = Normalized(light.toSun);
    _toGlint = Normalized(_toSun - view.forward);
    _sun = light.sun;
    _shade = light.shade;
    solid.Clear();
    ground.Clear();
    glass.Clear();
    onTop.Clear();
}

void ModelBatcher::Add(const ModelInstance& instance) {
    const auto frameOf = [&](int joint) {
        const Matrix4 toWorld = instance.JointToWorld(joint);
        const Matrix4 toClip = _toClip * toWorld;
        JointFrame frame{.up = Wide(_toClip[1]), .winding = glm::determinant(glm::mat3{toWorld}) < 0 ? -1.0f : 1.0f};
        for (int column = 0; column < 4; ++column)
            frame.toClip[column] = Wide(Vector4{Vector3{toClip[column]}, toWorld[column].y});
        for (int column = 0; column < 3; ++column) {
            const Vector3 axis = Normalized(Vector3{toWorld[column]});
            frame.toLight[column] = {glm::dot(axis, _toSun) * SUN_GAIN, glm::dot(axis, _toGlint), 0, 0};
        }
        return frame;
    };

    JointFrame frame{};
    int framedJoint = -1;
    for (const Mesh::Piece& piece : instance.model->GetMesh().pieces) {
        if (!instance.Shows(piece.joint))
            continue;
        if (std::exchange(framedJoint, piece.joint) != piece.joint)
            frame = frameOf(piece.joint);

        const Color color = (instance.skin ? instance.skin->Apply(piece.paint) : piece.paint.color) * instance.tint;
        const Float4 paint = Max(Wide(color.WithAlpha(0)), 0);
        Shading shading{
            .dark = paint, .emission = Max(Wide(instance.emission.WithAlpha(1)), 0), .alpha = Clamp01(color.a)};
        if (piece.isLit && instance.isLit) {
            shading.dark = paint * Wide(_shade);
            shading.range = paint * Wide(_sun - _shade);
            shading.glint = Wide(_sun) * GLINT;
        }

        const bool isSolid = piece.pass == Mesh::Pass::Solid && color.a >= 1;
        TriangleBatch<ColorVertex>& batch = instance.isOnTop                   ? onTop
                                            : isSolid                          ? solid
                                            : piece.pass == Mesh::Pass::Ground ? ground
                                                                               : glass;
        const std::uint32_t first = batch.vertices.Size();
        _isAboveGround.resize(std::max(_isAboveGround.size(), piece.vertices.size()));
        AddVertices(batch.vertices, piece, frame, shading, instance.blend, _isAboveGround.data());
        AddTriangles(batch, piece, first, frame.winding, _isAboveGround.data());
    }
}

} // namespace fenceline
