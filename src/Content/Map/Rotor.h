#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class ModelRenderer;

/// Turns one joint of a model for ever: a carousel, a windpump. The joints on it are carried round but stay upright,
/// as a big wheel's cabins do.
class Rotor final : public Component {
public:
    static constexpr std::string_view JOINT = "rotor";

    /// `spin` lies along the axle, and its length is in degrees per second.
    Rotor(ModelRenderer& renderer, const Vector3& spin);

private:
    struct Cabin {
        Transform* transform;
        Vector3 fromHub;
    };

    void OnFrame() override;

    Transform& _hub;
    Vector3 _spin;
    float _angle = 0;
    std::vector<Cabin> _cabins;
};

} // namespace fenceline
