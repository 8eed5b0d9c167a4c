#pragma once

#include "Runtime/Gameplay/Fortifications/BuildingView.h"

#include <boost/describe/enum.hpp>

namespace fenceline {

class IVfxSpawner;

/// The evil source's body, in one of its looks.
class EvilSourceView final : public BuildingView {
public:
    enum class ViewType { SHED, CAFE, MARQUEE };
    BOOST_DESCRIBE_NESTED_ENUM(ViewType, SHED, CAFE, MARQUEE)

    struct View {
        ViewType Type{};
        DamageFlashVFX* Flash = nullptr; ///< On the object of that look's model.
    };
    struct Authored {
        Parts parts;
        ViewType viewType = ViewType::SHED;
        std::vector<View> viewCollection;
    };
    explicit EvilSourceView(Authored authored) : BuildingView(authored.parts, {}), _authored(std::move(authored)) {}

    void Init(IObjectResolver& resolver);
    void PlayHitVfx(const Vector3& point);
    /// `onCompleted` runs twice: when it has sunk, and when the dust has settled.
    void StartDestructionProcess(const Tween::Callback& onCompleted);

private:
    void OnCreate() override;

    Authored _authored;
    IVfxSpawner* _vfxSpawner = nullptr;
};

} // namespace fenceline
