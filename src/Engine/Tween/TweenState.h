#pragma once

#include "Engine/Tween/Tween.h"

#include <vector>

namespace fenceline {

/// What a `Tween` handle points at: one change, or a timeline of children.
struct TweenState {
    struct Child {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    CancellationToken targetLifetime;
    bool outlivesScenes = false;

    float duration = 0; ///< Of one loop.
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isUnscaled = false;
    bool isAutoKill = true;

    std::function<Tween::Apply()> begin;
    Tween::Apply apply; ///< Empty until it has begun.
    std::vector<Child> children;
    float lastAppend = 0;

    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    Tween::Callback onKill;

    float elapsed = 0;
    int loop = 0;
    bool hasBegun = false;
    bool isPaused = false;
    bool isComplete = false;
    bool isKilled = false;
    bool isChild = false; ///< Driven by a sequence, not by the frame.

    bool IsAlive() const { return !isKilled && !targetLifetime.IsCancelled(); }
    /// With the delay and all loops; infinite for an endless tween.
    float Length() const;

    /// Shows the tween as it is `time` seconds after its start.
    void Seek(float time);
    void Rewind();
    void Kill();

private:
    void Show(float progress, bool isBackward);
    void Notify(const Tween::Callback& callback) const;
};

} // namespace fenceline
