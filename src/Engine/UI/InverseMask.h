#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// A hole, the size of its rectangle, in the `InverseMask` above it. It is open while its object is active.
class CutOut final : public UIComponent {
public:
    /// Makes a circle of a square.
    static constexpr float ROUND = 1e6f;

    struct Authored {
        float cornerRadius = 0;
    };

    explicit CutOut(Authored authored) : _cornerRadius(authored.cornerRadius) {}

    /// Never more than half the shorter side.
    float CornerRadius() const;
    bool Contains(Vector2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _cornerRadius;
    InverseMask* _mask = nullptr;
};

/// The graphics of this element and its descendants are not drawn inside the open cut-outs among those descendants,
/// and let touches through inside one of them, the target.
class InverseMask final : public UIComponent {
public:
    const CutOut* Target() const { return _target; }
    void SetTarget(const CutOut* target) { _target = target; }

    const std::vector<const CutOut*>& OpenCutOuts() const { return _open; }
    bool LetsThrough(Vector2 screenPoint) const;

private:
    friend class CutOut;

    void OnEnable() override { GetRect().roles.mask = this; }
    void OnDisable() override { GetRect().roles.mask = nullptr; }

    const CutOut* _target = nullptr;
    std::vector<const CutOut*> _open;
};

} // namespace fenceline
