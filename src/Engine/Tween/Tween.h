#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <memory>

namespace fenceline {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a change that plays over time; `Tweens.h` makes them. A tween plays at once, takes its start value
/// when it starts and eases out-quad. An empty or stale handle is harmless.
class Tween {
public:
    using Callback = std::function<void()>;
    /// Shows the change at an eased progress: 0 at the start, 1 at the end.
    using Apply = std::function<void(float)>;

    static constexpr int FOREVER = -1;

    Tween() = default;
    /// `begin` runs when the tween starts, and reads the start value. The tween ends with `target`.
    Tween(const Owner& target, float duration, std::function<Apply()> begin);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaledTime(bool isUnscaled = true) const;
    /// False keeps a completed tween alive for `Restart`.
    Tween SetAutoKill(bool isAutoKill) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Also runs after completion, but not once the target has been destroyed.
    Tween OnKill(Callback callback) const;

    Tween Pause() const;
    void Play() const;
    /// Plays again from the start value that it took the first time.
    void Restart() const;
    /// Jumps to the end and runs the completion callbacks. An endless tween has no end, and stays as it is.
    void Complete() const;
    void Kill() const;

    /// Not yet killed.
    bool IsActive() const;
    bool IsPlaying() const;

    /// Ends when the tween has completed or been killed. `co_await tween` is the same without a token.
    Task<> Finished(CancellationToken token = {}) const;
    Task<> operator co_await() const { return Finished(); }

    /// Kills every tween without completing it.
    static void KillAll();

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> _state;
};

/// Tweens and callbacks on one timeline. It is linear unless told otherwise, and its ease spans all of it.
/// A tween that is added belongs to the sequence from then on, so set it up first.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the last thing appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
};

} // namespace fenceline
