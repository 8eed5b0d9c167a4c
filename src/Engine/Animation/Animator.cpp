/*
 * Decides which clips play, how strongly and at what time, and leaves the joints to `Skeleton`. In
 * the animation phase `AnimationSystem` calls `Advance` on the enabled animators; it takes up a
 * waiting request through `Enter`, moves the state's time on, tells the behaviours and ends in
 * `Mix`. `CrossFade` only records a request, so the switch comes with a later `Advance`. A
 * behaviour may disable the animator in the middle of this; `Rewind` then clears `_isEntered`, and
 * `Notify` and `Enter` return false so that their callers stop.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Time.h"
#include "Engine/Engine.h"
#include "Engine/Scene/SceneObject.h"

#include <stdexcept>

namespace fenceline {

/// Advances the enabled animators, whose behaviours may switch any of them on or off meanwhile.
class AnimationSystem final : public EngineSystem {
public:
    AnimationSystem() : EngineSystem(Phase::Animation) {}

    void Add(Animator& animator) { _animators.push_back(&animator); }
    // Leaves a null instead of erasing, as a behaviour may disable an animator while `Step` walks
    // the list by index; the next `Step` drops it.
    void Remove(Animator& animator) { std::ranges::replace(_animators, &animator, nullptr); }

    void Step() override {
        std::erase(_animators, nullptr);
        // The count is taken beforehand, so an animator added during the loop waits for the next
        // step.
        for (std::size_t i = 0, count = _animators.size(); i < count; ++i)
            if (Animator* animator = _animators[i])
                animator->Advance(Time::DeltaTime());
    }

private:
    std::vector<Animator*> _animators;
};

namespace {

using Motion = AnimatorController::Motion;

/// Calls `visit(clip, weight)` for each clip that the motion plays at these parameter values.
template <class Visit>
void ForEachClip(const Motion& motion, const std::vector<float>& parameters, float weight, const Visit& visit) {
    if (motion.children.empty()) {
        visit(motion.clip, weight);
        return;
    }
    // With thresholds 0, 1 and 3 and a value of 2, `below` is the motion at 1, `above` the one at
    // 3, and each gets half of `weight`. The shares add up to the weight passed in, but for one of
    // 0.001 or less, which is dropped.
    const float value = parameters[motion.parameter];
    auto below = motion.children.begin();
    while (below + 1 != motion.children.end() && (below + 1)->threshold <= value)
        ++below;
    const auto above = below + 1;
    const float share = above == motion.children.end() ? 0 : InverseLerp(below->threshold, above->threshold, value);
    ForEachClip(*below, parameters, weight * (1 - share), visit);
    if (share > 1e-3f)
        ForEachClip(*above, parameters, weight * share, visit);
}

template <class Item>
int FindIndex(const std::vector<Item>& items, AnimatorId id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

Animator::Animator(const AnimatorController& controller) : _controller(controller) { Rewind(); }

Animator::~Animator() = default;

float Animator::ClipLength(std::string_view clip) const {
    if (const AnimationClip* found = _controller.FindClip(clip))
        return found->length;
    throw std::runtime_error{fmt::format("{} has no clip \"{}\"", Object().Name(), clip)};
}

void Animator::CrossFade(AnimatorId state, float normalizedDuration) {
    // A newer request replaces one still waiting. A duration of 0.25 in a state 2 seconds long
    // fades for 0.5 seconds.
    if (const int index = FindIndex(_controller.states, state); index >= 0)
        _request = {index, normalizedDuration * _stateLength};
}

const AnimatorController::State& Animator::CurrentState() const { return _controller.states[_state]; }

float Animator::GetFloat(AnimatorId parameter) const {
    const int index = FindIndex(_controller.parameters, parameter);
    return index >= 0 ? _parameters[index] : 0;
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    if (const int index = FindIndex(_controller.parameters, parameter); index >= 0)
        _parameters[index] = value;
}

void Animator::SetFloat(AnimatorId parameter, float value, float dampTime, float deltaTime) {
    const int index = FindIndex(_controller.parameters, parameter);
    if (index < 0 || deltaTime <= 0)
        return;
    float& current = _parameters[index];
    const bool isClose = std::abs(value - current) < 1e-4f;
    // With `dampTime` and `deltaTime` both 0.1, half the gap closes in this call; a `dampTime` of
    // 0 goes straight to the value.
    current = isClose ? value : Lerp(current, value, deltaTime / (dampTime + deltaTime));
}

void Animator::AddBehaviour(AnimatorId state, std::unique_ptr<StateBehaviour> behaviour) {
    // A state that the controller lacks is stored as -1, which never equals `_state`, so its
    // behaviour is kept but not called.
    _behaviours.push_back({FindIndex(_controller.states, state), std::move(behaviour)});
}

Transform& Animator::Socket(std::string_view joint) { return GetSkeleton().Socket(joint); }

Skeleton& Animator::GetSkeleton() {
    if (!_skeleton)
        _skeleton = std::make_unique<Skeleton>(Object().GetComponent<ModelRenderer>(), _controller.jointNames);
    return *_skeleton;
}

void Animator::OnEnable() {
    Engine::System<AnimationSystem>().Add(*this);
    Mix();
}

void Animator::OnDisable() {
    Engine::System<AnimationSystem>().Remove(*this);
    Rewind();
}

// Clearing `_isEntered` is what stops a `Notify` or `Advance` under way; no `OnStateExit` is sent.
// The skeleton is left alone, which is why a disabled animator holds its pose.
void Animator::Rewind() {
    _parameters.clear();
    for (const AnimatorController::Parameter& parameter : _controller.parameters)
        _parameters.push_back(parameter.initial);
    _request.reset();
    _state = 0;
    _isEntered = false;
    _time = _fadeSeconds = _fadeElapsed = 0;
}

/// False when a behaviour has switched the animator off.
template <class Call>
bool Animator::Notify(const Call& call) {
    for (std::size_t i = 0; i < _behaviours.size() && _isEntered; ++i)
        if (_behaviours[i].state == _state)
            call(*_behaviours[i].behaviour);
    return _isEntered;
}

void Animator::Advance(float deltaTime) {
    // `_request` is emptied before `Enter`, so a request that a behaviour makes on exit or entry
    // survives for the next frame. The default `Request{}` is the first state without a fade.
    if ((_request || !_isEntered) && !Enter(std::exchange(_request, std::nullopt).value_or(Request{})))
        return;

    const AnimatorController::State& state = CurrentState();
    const float speed = state.speedParameter >= 0 ? _parameters[state.speedParameter] : 1;
    _time += deltaTime * speed / _stateLength;
    _fadeElapsed += deltaTime;
    if (!Notify([this](StateBehaviour& behaviour) { behaviour.OnStateUpdate(*this, _time); }))
        return;
    if (_time >= 1 && state.next >= 0 && !_request && !Enter({state.next, state.nextFade}))
        return;
    // A float that only rises would, after hours, be too coarse to loop smoothly.
    if (_time > 1024)
        _time -= 1000;
    Mix();
}

bool Animator::Enter(Request request) {
    if (_isEntered && !Notify([this](StateBehaviour& behaviour) { behaviour.OnStateExit(*this); }))
        return false;
    // Must come before `Mix`, which clears the samples that are to be held.
    _skeleton->HoldForFade();
    _state = request.state;
    _fadeSeconds = request.fadeSeconds;
    _time = _fadeElapsed = 0;
    _isEntered = true;
    // Also sets `_stateLength` for the new state, by which `Advance` divides next.
    Mix();
    return Notify([this](StateBehaviour& behaviour) { behaviour.OnStateEnter(*this); });
}

void Animator::Mix() {
    Skeleton& skeleton = GetSkeleton();
    const float faded = _fadeElapsed < _fadeSeconds ? _fadeElapsed / _fadeSeconds : 1;
    skeleton.Begin(1 - faded);
    _stateLength = 0;
    ForEachClip(CurrentState().motion, _parameters, 1, [&](int index, float weight) {
        const AnimationClip& clip = _controller.clips[index];
        // Clips of 1 and 2 seconds at half weight each make a state of 1.5 seconds. They share one
        // normalised `_time`, so they stay in step while the blend shifts.
        _stateLength += clip.length * weight;
        skeleton.Add(clip, _time, weight * faded);
    });
    skeleton.Commit();
}

} // namespace fenceline
