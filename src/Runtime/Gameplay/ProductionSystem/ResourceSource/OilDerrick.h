#pragma once

#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"

namespace fenceline {

/// The oil mine. A puddle spreads while it is worked and drains away when it isn't.
class OilDerrick final : public ResourceSourceBase {
public:
    static constexpr float FULL_PUDDLE = 100;

    struct Authored {
        ResourceSourceBase::Authored source;
        Transform* puddleView = nullptr; ///< At scale 1 it is full.
        float changeViewTime = 0.07f;    ///< Seconds for one hundredth of the puddle.
    };
    explicit OilDerrick(Authored authored)
        : ResourceSourceBase(authored.source), _puddleView(*authored.puddleView),
          _changeViewTime(authored.changeViewTime) {}

    void Init(IObjectResolver& resolver, const MineData& data) override;
    MineralResourceType ResourceType() const override { return MineralResourceType::Oil; }
    float PuddleWeight() const { return _targetValue; }

private:
    Task<> PuddleAsync();

    Transform& _puddleView;
    float _changeViewTime;
    float _targetValue = FULL_PUDDLE;
};

} // namespace fenceline
