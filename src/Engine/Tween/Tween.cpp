/*
 * Lets callers build, steer and await tweens through light handles that share one state. A handle
 * made for an owner registers its state with the player, which seeks it forward by the frame's
 * time and drops it once it is dead. Setters write straight into the shared state, so copies of a
 * handle see the same settings. A sequence is a tween whose duration grows as children are
 * inserted; those leave the player and are sought by the sequence instead.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Waits.h"
#include "Engine/Engine.h"
#include "Engine/Tween/TweenState.h"

#include <cmath>

namespace fenceline {
namespace {

/// Advances the tweens that no sequence owns, oldest first.
class TweenPlayer final : public EngineSystem {
public:
    TweenPlayer() : EngineSystem(Phase::Tweens) {}

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }

    void Step() override {
        // A tween made by a callback starts in the next frame.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            // The list still owns the state, so this reference holds even when a callback adds a
            // tween and the vector reallocates.
            TweenState& tween = *_tweens[i];
            if (!tween.isChild && !tween.isPaused && !tween.isComplete)
                tween.Seek(tween.elapsed + (tween.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
        }
        // Children live on through their sequence. A completed tween with auto-kill off is still
        // alive and stays in the list for a restart.
        std::erase_if(_tweens, [](const auto& tween) { return tween->isChild || !tween->IsAlive(); });
    }

    void KillAll() {
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
            _tweens[i]->Kill();
    }

    void OnScenesUnload() override {
        // Setting the flag directly, rather than calling Kill, means that no kill callback runs
        // here.
        for (const auto& tween : _tweens)
            tween->isKilled |= !tween->outlivesScenes;
    }

    void OnKeptAcrossScenes(const CancellationToken& targetLifetime) override {
        for (const auto& tween : _tweens)
            tween->outlivesScenes |= tween->targetLifetime == targetLifetime;
    }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

Task<> WaitFor(std::shared_ptr<const TweenState> tween, CancellationToken token) {
    // The coroutine holds its own share of the state, so the wait outlasts the handle. Completion
    // is tested separately because a tween without auto-kill completes and stays alive.
    co_await WaitUntil([&] { return !tween || !tween->IsAlive() || tween->isComplete; }, std::move(token));
}

template <class Value>
Tween With(const Tween& tween, TweenState* state, Value TweenState::* field, Value value) {
    // An empty handle drops the value, which lets a chain of setters run on it without a check.
    if (state)
        state->*field = std::move(value);
    return tween;
}

} // namespace

Tween::Tween(const Owner& target, float duration, std::function<Apply()> begin)
    : _state(std::make_shared<TweenState>()) {
    _state->targetLifetime = target.Lifetime();
    _state->outlivesScenes = target.OutlivesScenes();
    _state->duration = std::max(duration, 0.0f);
    _state->begin = std::move(begin);
    Engine::System<TweenPlayer>().Add(_state);
}

Tween Tween::SetEase(Ease ease) const { return With(*this, _state.get(), &TweenState::ease, ease); }

Tween Tween::SetDelay(float seconds) const { return With(*this, _state.get(), &TweenState::delay, seconds); }

Tween Tween::SetLoops(int count, LoopType type) const {
    With(*this, _state.get(), &TweenState::loopType, type);
    // A count of -5 becomes FOREVER and 0 becomes 1.
    return With(*this, _state.get(), &TweenState::loops, count < 0 ? FOREVER : std::max(count, 1));
}

Tween Tween::SetUnscaledTime(bool isUnscaled) const {
    return With(*this, _state.get(), &TweenState::isUnscaled, isUnscaled);
}

Tween Tween::SetAutoKill(bool isAutoKill) const {
    return With(*this, _state.get(), &TweenState::isAutoKill, isAutoKill);
}

Tween Tween::OnUpdate(Callback callback) const {
    return With(*this, _state.get(), &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
    return With(*this, _state.get(), &TweenState::onComplete, std::move(callback));
}

Tween Tween::OnKill(Callback callback) const {
    return With(*this, _state.get(), &TweenState::onKill, std::move(callback));
}

Tween Tween::Pause() const { return With(*this, _state.get(), &TweenState::isPaused, true); }

void Tween::Play() const { With(*this, _state.get(), &TweenState::isPaused, false); }

void Tween::Restart() const {
    if (!IsActive())
        return;
    _state->Rewind();
    Play();
}

// The callbacks may assign to this very handle, so these two hold on to the state themselves.

void Tween::Complete() const {
    // The local share keeps the state alive through the seek. If the tween hasn't begun yet, the
    // seek begins it first.
    if (const auto state = _state; state && std::isfinite(state->Length()))
        state->Seek(state->Length());
}

void Tween::Kill() const {
    if (const auto state = _state)
        state->Kill();
}

bool Tween::IsActive() const { return _state && _state->IsAlive(); }

bool Tween::IsPlaying() const { return IsActive() && !_state->isPaused && !_state->isComplete; }

Task<> Tween::Finished(CancellationToken token) const { return WaitFor(_state, std::move(token)); }

void Tween::KillAll() { Engine::System<TweenPlayer>().KillAll(); }

Sequence::Sequence(const Owner& owner) : Tween(owner, 0, nullptr) { SetEase(Ease::Linear); }

// The empty interval moves the last append point to the current end, and Join then starts there.
// After a tween of 2 seconds, appending one of 1 second starts it at 2 and ends at 3; joining one
// of 4 seconds also starts at 2 and stretches the end to 6.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const { return Insert(_state ? _state->lastAppend : 0, tween); }

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (IsActive() && tween.IsActive()) {
        TweenState& child = *tween._state;
        // From now on the player skips this tween and removes it at the end of its step.
        child.isChild = true;
        child.loops = std::max(child.loops, 1); // A timeline needs an end.
        _state->children.push_back({atSeconds, tween._state});
        // The length is read once, after the loops have been made finite, so later changes to the
        // child's timing don't stretch the timeline.
        _state->duration = std::max(_state->duration, atSeconds + child.Length());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (_state) {
        // The gap itself counts as the last thing appended: with a duration of 3, an interval of 2
        // lets Join start at 3 and Append at 5.
        _state->lastAppend = _state->duration;
        _state->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    Tween instant;
    // Built without an owner, this state never enters the player. Having no length, it completes
    // as soon as the timeline seeks it, and that runs the callback.
    instant._state = std::make_shared<TweenState>();
    return Append(instant.OnComplete(std::move(callback)));
}

} // namespace fenceline
