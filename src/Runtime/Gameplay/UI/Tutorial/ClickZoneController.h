#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace fenceline {

class CutOut;
class Image;
class InverseMask;

/// The tutorial's overlay: a dimming with one hole that taps get through, and two layers to lift an element onto.
class ClickZoneController final : public Component {
public:
    enum class TypeZone { RECT, ROUNDED_RECT, CIRCLE };

    struct Authored {
        CutOut* circleZone = nullptr;
        CutOut* rectZone = nullptr;
        CutOut* roundedRectZone = nullptr;
        Image* clickZoneScreen = nullptr; ///< The dimming around a cut-out.
        Image* grayBackground = nullptr;
        Image* clearBackground = nullptr;
        Image* maskFilterImage = nullptr;  ///< Catches the taps beside a cut-out.
        InverseMask* maskFilter = nullptr; ///< Above the cut-outs, the dimming and the catcher.
    };
    explicit ClickZoneController(Authored authored) : _authored(authored) {}

    /// An earlier cut-out that is left open still shows, but only the newest lets taps through.
    void ShowZone(const Vector3& screenPoint, TypeZone type, Vector2 size, bool isHidePrevious);
    /// The newest cut-out, if one is open.
    void MoveZone(const Vector3& screenPoint) const;
    void Hide();

    Transform& GrayBackgroundTransform() const;
    Transform& ClearBackgroundTransform() const;
    void SetActiveGrayBackground(bool isActive) { SetActiveBG(isActive, *_authored.grayBackground); }
    void SetActiveClearBackground(bool isActive) { SetActiveBG(isActive, *_authored.clearBackground); }
    void SetActiveBG(bool isActive, Image& bg);

private:
    void OnCreate() override { Hide(); }
    CutOut* ZoneOf(TypeZone type) const;

    Authored _authored;
    CutOut* _target = nullptr;
    Tween _fade;
};

} // namespace fenceline
