#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/UI/Reward/IRewardTarget.h"

namespace fenceline {

/// Where a currency's icons land. Each one makes the counter twitch.
class UIRewardTarget final : public Component, public IRewardTarget {
public:
    struct Authored {
        CurrencyType currencyType = CurrencyType::Soft;
        Transform* root = nullptr; ///< What twitches.
    };

    explicit UIRewardTarget(Authored authored) : _authored(authored) {}

    Vector2 MyPosition() const override { return GetTransform().Position(); }
    CurrencyType GetCurrencyType() const override { return _authored.currencyType; }
    void PlayReceiveCompleted() override {}
    void PlayReceive(int value) override;

private:
    Authored _authored;
    Tween _sec;
};

} // namespace fenceline
