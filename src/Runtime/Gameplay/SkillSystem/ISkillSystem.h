#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Gameplay/SkillSystem/SkillType.h"

#include <vector>

namespace fenceline {

struct Sprite;

/// Of all the skills together: they share one cooldown.
enum class SkillWorkState {
    AVAILABLE,
    EXECUTED, ///< Being aimed.
    RESTORE,
    BLOCKED,
};

class ISkillSystem {
public:
    virtual ~ISkillSystem() = default;

    virtual SkillWorkState State() const = 0;
    virtual void Init() = 0;
    virtual void Run() = 0;
    virtual void Clear() = 0;

    /// A skill has been fired.
    Event<ISkillSystem&> OnUseSkillEvent;
};

struct SkillViewData {
    const Sprite* Icon = nullptr;
    SkillType Type{};
};

class ISkillSystemViewModel {
public:
    virtual ~ISkillSystemViewModel() = default;

    virtual SkillWorkState State() const = 0;
    /// The skill used last, and the one being aimed.
    virtual SkillType TargetRestoreSkill() const = 0;
    virtual SkillType TargetUseSkill() const = 0;
    /// From 0 to 1, which is ready.
    virtual float RestoreProgress() const = 0;
    /// False until the tutorial has introduced the skills.
    virtual bool IsCanShow() const = 0;
    virtual bool IsCanSkipCooldown() const = 0;
    virtual int SkipCooldownCost() const = 0;
    /// The skills that have a button, from the bottom up.
    virtual std::vector<SkillViewData> GetSkillData() const = 0;

    /// Starts aiming with the finger that is down.
    virtual void TryUseSkill(SkillType type) = 0;
    virtual void TrySkipCooldown() = 0;

    Event<ISkillSystemViewModel&> SkillsUpdateStateEvent;
};

class ITutorialSkillSystem {
public:
    virtual ~ITutorialSkillSystem() = default;
    virtual void TryShowSkillsView() = 0;
};

} // namespace fenceline
