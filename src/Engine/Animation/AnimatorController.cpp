/*
 * Reads an animator controller from JSON and turns the names in it into indices, so that playing
 * needs no lookup by text. `ControllerReader` fills the controller in a fixed order, parameters,
 * clips, then states, because each part is looked up in the lists read before it. Mistakes are
 * reported through `Fail` on the node at fault, and the code after such a call counts on not being
 * reached.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Assets/JsonBinding.h"

#include <cstdlib>

namespace fenceline {

BOOST_DESCRIBE_STRUCT(AnimatorController::Cue, (), (event, at, onExit))

namespace {

using Property = AnimationClip::Property;

// Catches misspelt keys, which would otherwise be passed over and leave a default in place.
void AllowKeys(const JsonNode& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, member] : object.Members())
        if (std::ranges::find(keys, key) == keys.end())
            member.Fail("unknown key");
}

// Leaves `value` as it was when the key is absent, so a default or an inherited value stands.
template <class T>
void ReadIfGiven(const JsonNode& object, std::string_view key, T& value) {
    if (const std::optional<JsonNode> member = object.Find(key))
        ReadJson(*member, value);
}

/// For an object whose keys are rising numbers: the times of a track, the thresholds of a blend.
std::vector<std::pair<float, JsonNode>> NumberedMembers(const JsonNode& object) {
    std::vector<std::pair<float, JsonNode>> members;
    for (const auto& [key, member] : object.Members()) {
        char* end = nullptr;
        const float number = std::strtof(key.c_str(), &end);
        // `strtof` stops at the first character it cannot use, so "0.5x" leaves `end` on the x. An
        // empty key would pass that test as 0, and "inf" and "nan" do parse, hence the other two
        // tests.
        if (key.empty() || *end != '\0' || !std::isfinite(number))
            member.Fail("the key must be a number");
        // Equal keys are refused too: two curve keys at one time would make `Gradient` divide by
        // zero.
        if (!members.empty() && number <= members.back().first)
            member.Fail("the keys must rise");
        members.emplace_back(number, member);
    }
    if (members.empty())
        object.Fail("must not be empty");
    return members;
}

// `place` is the node that holds the name, so the failure points at the reference and not at the
// list that lacks it.
template <class Item, class Key, class Projection>
int IndexOf(const std::vector<Item>& items, const Key& key, Projection projection, const JsonNode& place,
            std::string_view kind) {
    const auto found = std::ranges::find(items, key, projection);
    if (found == items.end())
        place.Fail(fmt::format("there is no {} \"{}\"", kind, place.AsString()));
    return static_cast<int>(found - items.begin());
}

class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& controller) : _controller(controller) {}

    // Expects an empty controller: everything is appended, yet the states are then filled in by
    // index from 0.
    void ReadAll(const JsonNode& file) {
        AllowKeys(file, {"parameters", "clips", "states"});
        if (const std::optional<JsonNode> parameters = file.Find("parameters"))
            for (const auto& [name, initial] : parameters->Members())
                _controller.parameters.push_back({AnimatorId{name}, initial.AsFloat()});
        for (const auto& [name, clip] : file.Get("clips").Members())
            _controller.clips.push_back(ReadClip(name, clip));

        // Named first, as a state may lead to a later one.
        const auto states = file.Get("states").Members();
        Require(!states.empty(), file, "states", "must not be empty");
        for (const auto& [name, state] : states)
            _controller.states.push_back({.name = name, .id = AnimatorId{name}});
        // The list of states has its full size by now, so the reference handed to `ReadState`
        // stays valid.
        for (std::size_t i = 0; i < states.size(); ++i)
            ReadState(states[i].second, _controller.states[i]);
    }

private:
    AnimationClip ReadClip(const std::string& name, const JsonNode& node) {
        AllowKeys(node, {"like", "length", "loop", "tracks"});
        AnimationClip clip;
        // Starts from a copy of the other clip, which the keys given here then override. Only
        // clips already read can be found, so a clip may be like an earlier one but not a later
        // one or itself.
        if (const std::optional<JsonNode> like = node.Find("like"))
            clip = _controller.clips[ClipIndex(*like)];
        clip.name = name;
        ReadIfGiven(node, "length", clip.length);
        ReadIfGiven(node, "loop", clip.isLoop);
        Require(clip.length > 0, node, "length", "must be above 0");

        for (const auto& [target, keys] : node.Get("tracks").Members()) {
            AnimationClip::Track track = ReadTrack(target, keys, clip.isLoop);
            // A new track replaces the inherited one for the same joint and property.
            // `Skeleton::Evaluate` adds tracks up, so with both kept, two rotations of 30 would
            // turn the joint by 60.
            std::erase_if(clip.tracks, [&](const AnimationClip::Track& inherited) {
                return inherited.joint == track.joint && inherited.property == track.property;
            });
            clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    AnimationClip::Track ReadTrack(const std::string& target, const JsonNode& node, bool isLoop) {
        static const std::map<std::string, Property> PROPERTIES{
            {".rotation", Property::Rotation}, {".position", Property::Position}, {".scale", Property::Scale}};
        // The last dot counts, so "arm.l.rotation" is joint "arm.l" and ".rotation". Without a dot
        // `rfind` gives `npos`, on which `substr` would throw; the size instead gives an empty
        // property, which fails below with a clear message.
        const std::size_t dot = std::min(target.rfind('.'), target.size());
        const auto property = PROPERTIES.find(target.substr(dot));
        if (property == PROPERTIES.end())
            node.Fail("a track is named by a joint and .rotation, .position or .scale");

        std::vector<AnimationCurve::Key> keys;
        if (node.IsObject())
            for (const auto& [time, value] : NumberedMembers(node))
                keys.push_back({time, Read<Vector3>(value)});
        else
            keys.push_back({0, Read<Vector3>(node)});
        // The keys rise and there is at least one, so looking at the two ends is enough. A lone
        // value got time 0 and holds throughout.
        if (keys.front().time < 0 || keys.back().time > 1)
            node.Fail("times run from 0 to 1");
        return {JointIndex(target.substr(0, dot)), property->second, {std::move(keys), isLoop}};
    }

    void ReadState(const JsonNode& node, AnimatorController::State& state) const {
        AllowKeys(node, {"motion", "speed", "next", "fade", "cues"});
        state.motion = ReadMotion(node.Get("motion"));
        if (const std::optional<JsonNode> speed = node.Find("speed"))
            state.speedParameter = ParameterIndex(*speed);
        if (const std::optional<JsonNode> next = node.Find("next"))
            state.next =
                IndexOf(_controller.states, next->AsString(), &AnimatorController::State::name, *next, "state");
        ReadIfGiven(node, "fade", state.nextFade);
        ReadIfGiven(node, "cues", state.cues);
    }

    // A string is a clip; otherwise it is a blend, whose motions may be blends themselves. Motions
    // keyed "0" and "1" become two children with thresholds 0 and 1. `NumberedMembers` makes sure
    // that the children rise and are not empty, and `ForEachClip` needs both: it takes a motion
    // without children for a clip.
    AnimatorController::Motion ReadMotion(const JsonNode& node) const {
        if (node.IsString())
            return {.clip = ClipIndex(node)};
        AllowKeys(node, {"blend", "motions"});
        AnimatorController::Motion blend{.parameter = ParameterIndex(node.Get("blend"))};
        for (const auto& [threshold, child] : NumberedMembers(node.Get("motions")))
            blend.children.emplace_back(ReadMotion(child)).threshold = threshold;
        return blend;
    }

    int ClipIndex(const JsonNode& name) const {
        return IndexOf(_controller.clips, name.AsString(), &AnimationClip::name, name, "clip");
    }

    int ParameterIndex(const JsonNode& name) const {
        // Compares hashes, as a parameter keeps no name.
        return IndexOf(_controller.parameters, AnimatorId{name.AsString()}, &AnimatorController::Parameter::id, name,
                       "parameter");
    }

    // Numbers the joints in the order in which tracks first name them. `Skeleton` resolves the
    // list against a model in the same order, so names may be appended but not moved or removed.
    int JointIndex(const std::string& name) {
        std::vector<std::string>& names = _controller.jointNames;
        const auto index = std::ranges::find(names, name) - names.begin();
        if (index == std::ssize(names))
            names.push_back(name);
        return static_cast<int>(index);
    }

    AnimatorController& _controller;
};

} // namespace

// The pointer leads into `clips` and holds only until that vector changes.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void ReadJson(const JsonNode& node, AnimatorController& controller) { ControllerReader{controller}.ReadAll(node); }

} // namespace fenceline
