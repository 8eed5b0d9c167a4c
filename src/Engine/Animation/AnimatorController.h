#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorId.h"

#include <optional>

namespace fenceline {

class JsonNode;

/// Clips, and the states that play them; "Animations" in docs/content.md gives the format.
struct AnimatorController {
    static constexpr std::string_view FOLDER = "animations";

    /// A clip, or a blend of the two motions whose thresholds lie either side of a parameter's value.
    struct Motion {
        int clip = -1;
        int parameter = -1;
        std::vector<Motion> children; ///< By rising threshold.
        float threshold = 0;
    };

    /// Something for the game to hear of; whoever builds the object turns it into a `StateBehaviour`.
    struct Cue {
        std::string event;
        float at = 0; ///< Normalised time.
        std::optional<std::string> onExit;
    };

    struct State {
        std::string name;
        AnimatorId id;
        Motion motion;
        int speedParameter = -1;
        int next = -1;         ///< Entered when this state has played once. It may be the same state.
        float nextFade = 0.1f; ///< Seconds.
        std::vector<Cue> cues;
    };

    struct Parameter {
        AnimatorId id;
        float initial = 0;
    };

    /// Null when there is none of that name.
    const AnimationClip* FindClip(std::string_view name) const;

    std::vector<std::string> jointNames;
    std::vector<AnimationClip> clips;
    std::vector<Parameter> parameters;
    std::vector<State> states; ///< An animator starts in the first.
};

void ReadJson(const JsonNode& node, AnimatorController& controller);

} // namespace fenceline
