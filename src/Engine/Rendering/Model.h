#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Geometry.h"

#include <memory>
#include <span>

namespace fenceline {

struct Mesh;
struct ModelPart;

/// A joint's pose relative to its parent.
struct JointPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};

/// Shaped primitives on rigid joints; docs/content.md gives the format. Loading only reads the file: the triangles
/// are made when they are first asked for.
class Model {
public:
    static constexpr std::string_view FOLDER = "models";
    /// The joint that every model has, at its origin, and that holds the parts that name no other.
    static constexpr int ROOT = 0;
    static constexpr int MAX_JOINTS = 64;

    struct Joint {
        std::string name;
        int parent = -1;       ///< Always an earlier joint; -1 for the root.
        Matrix4 restMatrix{1}; ///< From the joint's space to the model's.
    };

    Model();
    ~Model();

    const std::vector<Joint>& Joints() const { return _joints; }
    /// One for each joint.
    const std::vector<JointPose>& RestPose() const { return _restPose; }
    std::optional<int> FindJoint(std::string_view name) const;
    /// Throws an `AssetError` when there is no such joint.
    int JointIndex(std::string_view name) const;

    /// Round the whole model at rest.
    Bounds GetBounds() const;
    /// Round the parts on one joint, in that joint's space.
    Bounds JointBounds(int joint) const;

    const std::vector<ModelPart>& Parts() const { return _parts; }
    const Mesh& GetMesh() const;

    /// The turn that shows the model best on an icon.
    Quaternion IconRotation() const { return _iconRotation; }

private:
    friend class ModelReader;

    std::vector<Joint> _joints;
    std::vector<JointPose> _restPose;
    std::vector<ModelPart> _parts;
    Quaternion _iconRotation;
    mutable std::unique_ptr<const Mesh> _mesh;
};

void ReadJson(const JsonNode& node, Model& model);

} // namespace fenceline
