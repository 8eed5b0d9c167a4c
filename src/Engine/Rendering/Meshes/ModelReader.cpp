/*
 * Reads a model's JSON into joints and a flat list of parts. The structs in model_file hold the
 * entries as written, and ModelReader adds the joints first, since parts look theirs up by name.
 * Each part entry then goes through fixed steps: Contents makes its primitive, group or included
 * model, Place moves it, Colour tints it, and Multiply repeats and mirrors the result. A group
 * calls ReadParts again, so an outer entry works on the finished parts of the inner ones.
 */
#include "Engine/Rendering/Meshes/ModelPart.h"
#include "Engine/Rendering/Model.h"

#include <fmt/core.h>
#include <glm/gtx/transform.hpp>

#include <array>

namespace fenceline {

// The entries of a model's file, as they are written.
namespace model_file {

struct Joint {
    std::string name;
    std::string parent = "root";
    // In the model's space, not the parent's; AddJoint derives the local pose from it.
    Vector3 at;
    Quaternion rotate;
    std::string mirror;
};
BOOST_DESCRIBE_STRUCT(Joint, (), (name, parent, at, rotate, mirror))

struct Repeat {
    int count = 1;
    Vector3 step;
    Quaternion turn;
    // Takes precedence over the part's own pivot.
    std::optional<Vector3> pivot;

    void Check(const JsonNode& node) const { Require(count >= 1 && count <= 256, node, "count", "must be 1 to 256"); }
};
BOOST_DESCRIBE_STRUCT(Repeat, (), (count, step, turn, pivot))

struct Blend {
    // A field that is left out keeps the part's own value, so an empty blend changes nothing.
    std::optional<Vector3> at;
    std::optional<Quaternion> rotate;
    std::optional<Vector3> scale;
};
BOOST_DESCRIBE_STRUCT(Blend, (), (at, rotate, scale))

/// A list whose entries are read one by one later, so that each can complain in its own place.
struct Entries {
    std::vector<JsonNode> nodes;
};
void ReadJson(const JsonNode& node, Entries& entries) { entries.nodes = node.Items(); }

// Inherits the shape's fields so that they are written beside the part's own; Contents copies that
// base out again.
struct Part : Shape {
    const Model* model = nullptr;
    std::optional<Entries> parts;
    Vector3 at;
    Quaternion rotate;
    Vector3 scale{1};
    std::optional<Vector3> from;
    std::optional<Vector3> to;
    std::optional<Paint> color;
    // Keyed by the name of the palette entry to replace.
    std::map<std::string, Paint> recolor;
    float shade = 1;
    float opacity = 1;
    bool glow = false;
    std::string joint;
    Repeat repeat;
    Vector3 pivot;
    std::string mirror;
    Blend blend;

    void Check(const JsonNode& node) const {
        // Each test adds 0 or 1: a shape together with parts gives 2 and is refused, as is an
        // entry with none.
        const int kinds = shape.has_value() + (model != nullptr) + parts.has_value();
        Require(kinds == 1, node, "shape", "or model or parts: give exactly one");
        Require(from.has_value() == to.has_value(), node, "from", "and to go together");
        Require(mirror.empty() || mirror == "x" || mirror == "z" || mirror == "xz", node, "mirror", "is x, z or xz");
        // A flat shape needs no height, and between `from` and `to` the distance replaces it.
        Require(size.x > 0 && size.z > 0 && (size.y > 0 || IsFlat() || from), node, "size", "must be above 0");
        Require(!sides || (*sides >= 3 && *sides <= 64), node, "sides", "must be 3 to 64");
        Require(!bevel || *bevel >= 0, node, "bevel", "must not be negative");
        Require(taper.x >= 0 && taper.y >= 0, node, "taper", "must not be negative");
        Require(arc > 0 && arc <= 360, node, "arc", "must be above 0 and at most 360");
        Require(hole >= 0 && hole < 1, node, "hole", "must be from 0 to below 1");
        // An extrude fails without points; the shapes that aren't named here may leave them out,
        // but not give just one or two.
        if (shape == ShapeKind::Lathe || shape == ShapeKind::Path)
            Require(points.size() >= 2, node, "points", "must be at least two");
        else if (shape == ShapeKind::Extrude || !points.empty())
            Require(points.size() >= 3, node, "points", "must be at least three");
    }
};
BOOST_DESCRIBE_STRUCT(Part, (Shape),
                      (model, parts, at, rotate, scale, from, to, color, recolor, shade, opacity, glow, joint, repeat,
                       pivot, mirror, blend))

/// A list of joints, or the name of a model whose joints are taken over.
struct Joints {
    Entries own;
    const Model* borrowed = nullptr;
};
void ReadJson(const JsonNode& node, Joints& joints) {
    if (node.IsString())
        ReadJson(node, joints.borrowed);
    else
        ReadJson(node, joints.own);
}

struct File {
    Joints joints;
    Entries parts;
    Quaternion icon;
};
BOOST_DESCRIBE_STRUCT(File, (), (joints, parts, icon))

} // namespace model_file

namespace {

// Nested repeats multiply: three levels of 256 would ask for over 16 million parts.
constexpr std::size_t MAX_PARTS = 10000;

/// The name of the joint on the other side of the body.
std::string Opposite(std::string name) {
    // ArmL becomes ArmR and the reverse. A name with neither ending comes back unchanged.
    if (name.ends_with('L') || name.ends_with('R'))
        name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

void Move(std::span<ModelPart> parts, const Matrix4& move, const Matrix4& blendedMove) {
    for (ModelPart& part : parts) {
        // Multiplying from the left applies this move after the earlier ones, so a group's move
        // acts on parts already placed inside it.
        part.toModel = move * part.toModel;
        part.blendedToModel = blendedMove * part.blendedToModel;
    }
}

/// Appends moved copies of the last `count` parts, and answers them.
std::span<ModelPart> CopyLast(std::vector<ModelPart>& parts, std::size_t count, const Matrix4& move) {
    // The list grows with each push, so the same distance from the end walks through the
    // originals: of 3 parts with a count of 2, it copies part 1 and then part 2.
    for (std::size_t i = 0; i < count; ++i)
        parts.push_back(parts[parts.size() - count]);
    // Taken after the last push, since growing may move the parts. The answer is valid only until
    // the list grows again.
    const std::span<ModelPart> copies = std::span{parts}.last(count);
    Move(copies, move, move);
    return copies;
}

} // namespace

class ModelReader {
public:
    explicit ModelReader(Model& model) : _model(model) {}

    void ReadFile(const JsonNode& node) {
        const auto file = Read<model_file::File>(node);
        _model._iconRotation = file.icon;
        // ReadJson fills either `borrowed` or `own`, so the loop below adds nothing to joints that
        // were taken over.
        if (const Model* other = file.joints.borrowed) {
            _model._joints = other->Joints();
            _model._restPose = other->RestPose();
        }
        for (const JsonNode& joint : file.joints.own.nodes)
            ReadJoint(joint);
        _model._parts = ReadParts(file.parts, {});
    }

private:
    void ReadJoint(const JsonNode& node) {
        auto joint = Read<model_file::Joint>(node);
        Require(joint.mirror.empty() || joint.mirror == "x", node, "mirror", "can only be x for a joint");
        AddJoint(joint, node);
        if (joint.mirror.empty())
            return;
        // A name without L or R at its end stays the same, and AddJoint then refuses it as already
        // taken.
        joint.name = Opposite(joint.name);
        // A child of ArmL goes to ArmR if that exists by now; otherwise both joints share the
        // parent.
        if (_model.FindJoint(Opposite(joint.parent)))
            joint.parent = Opposite(joint.parent);
        joint.at.x = -joint.at.x;
        // A mirror across x = 0 keeps turns about x and reverses those about y and z: 30 degrees
        // about y becomes -30.
        joint.rotate = {joint.rotate.w, joint.rotate.x, -joint.rotate.y, -joint.rotate.z};
        AddJoint(joint, node);
    }

    void AddJoint(const model_file::Joint& joint, const JsonNode& node) {
        Require(!joint.name.empty() && !_model.FindJoint(joint.name), node, "name", "must be new");
        Require(std::ssize(_model._joints) < Model::MAX_JOINTS, node, "name", "is one joint too many");
        // Finds only joints that were added before, so a parent's index is below its child's.
        const std::optional<int> parent = _model.FindJoint(joint.parent);
        Require(parent.has_value(), node, "parent", "must be an earlier joint");

        const Matrix4 rest = Compose(joint.at, joint.rotate, Vector3{1});
        // A parent at height 1 and a joint at 1.5, both unturned, give a local height of 0.5. No
        // scale goes in, so the matrix can be split into an offset and a rotation.
        const Matrix4 local = glm::inverse(_model._joints[*parent].restMatrix) * rest;
        _model._joints.push_back({joint.name, *parent, rest});
        _model._restPose.push_back({Vector3{local[3]}, glm::quat_cast(local)});
    }

    /// `inherited` holds the colour and the joint of the group that the entries are in.
    std::vector<ModelPart> ReadParts(const model_file::Entries& entries, const ModelPart& inherited) const {
        std::vector<ModelPart> parts;
        for (const JsonNode& node : entries.nodes) {
            const auto entry = Read<model_file::Part>(node);
            std::vector<ModelPart> added = Contents(entry, node, inherited);
            // Tested before Multiply makes the copies: 50 parts repeated 256 times would be 12800,
            // and are refused.
            Require(parts.size() + added.size() * entry.repeat.count <= MAX_PARTS, node, "repeat", "makes too many");
            Place(entry, added);
            Colour(entry, node, added);
            Multiply(entry, added);
            parts.insert(parts.end(), added.begin(), added.end());
        }
        return parts;
    }

    std::vector<ModelPart> Contents(const model_file::Part& entry, const JsonNode& node, ModelPart part) const {
        // `part` is a copy of what the group hands down. The entry's own colour and joint replace
        // those, and a nested group hands the outcome on.
        part.paint = entry.color.value_or(part.paint);
        if (!entry.joint.empty()) {
            const std::optional<int> joint = _model.FindJoint(entry.joint);
            Require(joint.has_value(), node, "joint", "is not among the model's joints");
            part.joint = *joint;
        }
        if (entry.parts)
            return ReadParts(*entry.parts, part);
        // Included parts keep their own paint, so `color` doesn't reach them, but `recolor` does.
        // An entry that names a joint puts them all on it.
        if (entry.model)
            return Include(*entry.model, entry.joint.empty(), part.joint);

        part.shape = static_cast<const Shape&>(entry);
        // The shape's y axis will lie along the line, so its height becomes the length. The
        // minimum keeps some height when both points are the same.
        if (entry.from)
            part.shape.size.y = std::max(glm::distance(*entry.from, *entry.to), 0.001f);
        return {part};
    }

    /// With `keepsJoints`, a part stays on its joint if this model has one of the same name.
    std::vector<ModelPart> Include(const Model& other, bool keepsJoints, int joint) const {
        std::vector<ModelPart> parts = other.Parts();
        for (ModelPart& part : parts) {
            const bool isKept = keepsJoints && part.joint != Model::ROOT;
            // Joint numbers differ between models, so the match is by name. Parts on the other
            // model's root, and those whose joint this model lacks, go to `joint`.
            part.joint = isKept ? _model.FindJoint(other.Joints()[part.joint].name).value_or(joint) : joint;
        }
        return parts;
    }

    static void Place(const model_file::Part& entry, std::span<ModelPart> parts) {
        Vector3 at = entry.at;
        Quaternion along;
        if (entry.from) {
            // With two points, `at` shifts their midpoint instead of giving the place itself.
            at += (*entry.from + *entry.to) * 0.5f;
            // Turns UP onto the line. For a line straight down the two directions don't settle an
            // axis, so a half turn about FORWARD is chosen.
            if (const Vector3 direction = Normalized(*entry.to - *entry.from); direction != Vector3{})
                along = direction.y < -0.9999f ? AngleAxis(180, FORWARD) : Quaternion{UP, direction};
        }
        const model_file::Blend& blend = entry.blend;
        // The entry's own rotation acts before `along`, in the shape's own axes. A blend's `at`
        // replaces the whole position, midpoint included.
        Move(parts, Compose(at, along * entry.rotate, entry.scale),
             Compose(blend.at.value_or(at), along * blend.rotate.value_or(entry.rotate),
                     blend.scale.value_or(entry.scale)));
    }

    static void Colour(const model_file::Part& entry, const JsonNode& node, std::span<ModelPart> parts) {
        // The swaps are gathered first and each part is looked up once, so red for blue and blue
        // for red can stand in one entry.
        std::map<int, Paint> swaps;
        for (const auto& [name, paint] : entry.recolor) {
            const Paint* replaced = Palette::Get().Find(name);
            Require(replaced != nullptr, node, "recolor", fmt::format("has \"{}\", which is not in the palette", name));
            swaps[replaced->entry] = paint;
        }
        for (ModelPart& part : parts) {
            if (const auto swap = swaps.find(part.paint.entry); swap != swaps.end())
                part.paint = swap->second;
            // Multiplied, because an inner entry may have set these already: an opacity of 0.5
            // within a group of 0.5 gives 0.25. A glow can be added by an outer entry but not
            // taken away.
            part.shade *= entry.shade;
            part.opacity *= entry.opacity;
            part.glows = part.glows || entry.glow;
        }
    }

    void Multiply(const model_file::Part& entry, std::vector<ModelPart>& parts) const {
        const Vector3 pivot = entry.repeat.pivot.value_or(entry.pivot);
        // Turns about the pivot, then steps. Each copy is made from the one before, so the moves
        // add up: a step of 2 along x puts the copies at 2, 4 and 6.
        const Matrix4 next = Compose(pivot + entry.repeat.step, entry.repeat.turn, Vector3{1}) * glm::translate(-pivot);
        const std::size_t count = parts.size();
        for (int copy = 1; copy < entry.repeat.count; ++copy)
            CopyLast(parts, count, next);

        // Mirrors come after the repeats and double all of them: one part with a count of 4 and
        // "xz" ends as 16. Across x, a part also changes to the joint of the other side, if there
        // is one.
        if (entry.mirror.starts_with('x'))
            for (ModelPart& image : CopyLast(parts, parts.size(), glm::scale(Vector3{-1, 1, 1})))
                image.joint = _model.FindJoint(Opposite(_model._joints[image.joint].name)).value_or(image.joint);
        if (entry.mirror.ends_with('z'))
            CopyLast(parts, parts.size(), glm::scale(Vector3{1, 1, -1}));
    }

    Model& _model;
};

void ReadJson(const JsonNode& node, ShapeKind& kind) {
    // Must keep the order of ShapeKind, because the position found here becomes the enum's value.
    static constexpr std::array<std::string_view, 14> NAMES{"box",     "cylinder", "cone",  "sphere", "dome",
                                                            "capsule", "torus",    "wedge", "roof",   "extrude",
                                                            "lathe",   "disc",     "patch", "path"};
    const auto found = std::ranges::find(NAMES, node.AsString());
    if (found == NAMES.end())
        node.Fail(fmt::format("\"{}\" is not a shape", node.AsString()));
    kind = static_cast<ShapeKind>(found - NAMES.begin());
}

void ReadJson(const JsonNode& node, Model& model) { ModelReader{model}.ReadFile(node); }

} // namespace fenceline
