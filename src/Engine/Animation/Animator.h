#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Scene/Component.h"

#include <memory>

namespace fenceline {

class Skeleton;

/// Plays a controller's states on the `ModelRenderer` of its own object, which must be added first.
///
/// States and their behaviours advance every frame, but the joints are only worked out when the model is drawn or a
/// socket is read. A disabled animator holds its pose, and starts afresh in the first state when it is enabled again.
/// States and parameters that the controller lacks are ignored, so one driver can serve many controllers.
class Animator final : public Component {
public:
    explicit Animator(const AnimatorController& controller);
    ~Animator() override;

    const AnimatorController& Controller() const { return _controller; }
    /// Seconds; throws when the controller has no such clip.
    float ClipLength(std::string_view clip) const;

    /// Starts the state from its beginning in the next animation phase.
    void Play(AnimatorId state) { CrossFade(state, 0); }
    /// The same, fading from the present pose over that fraction of the present state's length.
    void CrossFade(AnimatorId state, float normalizedDuration);
    const AnimatorController::State& CurrentState() const;

    float GetFloat(AnimatorId parameter) const;
    void SetFloat(AnimatorId parameter, float value);
    /// Closes most of the gap to `value` in `dampTime` seconds of such calls.
    void SetFloat(AnimatorId parameter, float value, float dampTime, float deltaTime);
    /// To a blend, a flag is 0 or 1.
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

    void AddBehaviour(AnimatorId state, std::unique_ptr<StateBehaviour> behaviour);

    /// A child object that follows a joint: read its world pose, or hang things under it. Made on the first request.
    Transform& Socket(std::string_view joint);
    Skeleton& GetSkeleton();

private:
    friend class AnimationSystem;

    struct Request {
        int state;
        float fadeSeconds;
    };
    struct AttachedBehaviour {
        int state;
        std::unique_ptr<StateBehaviour> behaviour;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float deltaTime);
    bool Enter(Request request);
    void Mix();
    void Rewind();
    template <class Call>
    bool Notify(const Call& call);

    const AnimatorController& _controller;
    std::unique_ptr<Skeleton> _skeleton;
    std::vector<float> _parameters;
    std::vector<AttachedBehaviour> _behaviours;
    std::optional<Request> _request;
    int _state = 0;
    bool _isEntered = false;
    float _time = 0;        ///< Normalised.
    float _stateLength = 1; ///< Seconds, as it is blended now.
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
};

} // namespace fenceline
