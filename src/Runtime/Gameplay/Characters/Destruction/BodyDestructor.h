#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Util/DataStruct/RangeValue.h"

#include <functional>
#include <vector>

namespace fenceline {

class Animator;
class BodyPart;
class ModelRenderer;

/// Swaps a whole body for the `BodyPart`s below its object, scatters them and lets the ground swallow them.
class BodyDestructor final : public Component {
public:
    /// Seconds from the break to the end of the sinking.
    static constexpr float PROCESS_DURATION = 6;

    struct Authored {
        std::vector<ModelRenderer*> mainBodyParts; ///< The whole body.
        Animator* animator = nullptr;
        RangeFloatValue force{7, 12}; ///< The impulse on each piece.
    };
    explicit BodyDestructor(Authored authored) : _authored(std::move(authored)) {}

    /// In one piece again.
    void ResetAndDisable();
    void Destruct(std::function<void()> onCompleted);

private:
    void OnCreate() override;
    void ShowWhole(bool isWhole);
    Task<> SinkAsync(std::function<void()> onCompleted, CancellationToken token);

    Authored _authored;
    std::vector<BodyPart*> _parts;
    CancellationSource _sinkCts;
    bool _isBroken = false;
};

} // namespace fenceline
