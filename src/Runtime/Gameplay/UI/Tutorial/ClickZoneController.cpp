/*
 * Opens and closes the overlay's cut-outs and fades its layers in. ShowZone activates the shape of
 * the given type, makes it the target that MoveZone shifts and hands it to the mask filter. Hide
 * switches the cut-outs, the layers and the tap catcher off, and also sets the starting state. The
 * layers share one fade, so showing one first completes whatever fade is still running.
 */
#include "Runtime/Gameplay/UI/Tutorial/ClickZoneController.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InverseMask.h"

namespace fenceline {

void ClickZoneController::ShowZone(const Vector3& screenPoint, TypeZone type, Vector2 size, bool isHidePrevious) {
    if (isHidePrevious)
        Hide();

    if (CutOut* zone = ZoneOf(type)) {
        _target = zone;
        zone->Object().SetActive(true);
        zone->GetRect().SetSize(size);
        MoveZone(screenPoint);
        _authored.maskFilter->SetTarget(zone);
    }
    _authored.maskFilterImage->SetRaycastTarget(true);
    SetActiveBG(true, *_authored.clickZoneScreen);
}

void ClickZoneController::MoveZone(const Vector3& screenPoint) const {
    // With no cut-out open this does nothing, so callers needn't check.
    if (_target)
        _target->GetTransform().SetPosition({screenPoint.x, screenPoint.y, 0});
}

void ClickZoneController::Hide() {
    _target = nullptr;
    for (const CutOut* zone : {_authored.circleZone, _authored.rectZone, _authored.roundedRectZone})
        zone->Object().SetActive(false);
    _authored.maskFilterImage->SetRaycastTarget(false);
    for (Image* layer : {_authored.clickZoneScreen, _authored.grayBackground, _authored.clearBackground})
        SetActiveBG(false, *layer);
}

Transform& ClickZoneController::GrayBackgroundTransform() const { return _authored.grayBackground->GetTransform(); }

Transform& ClickZoneController::ClearBackgroundTransform() const { return _authored.clearBackground->GetTransform(); }

void ClickZoneController::SetActiveBG(bool isActive, Image& bg) {
    bg.Object().SetActive(isActive);
    bg.SetRaycastTarget(isActive);
    if (!isActive)
        return;

    // Or a layer caught in mid-fade would keep that alpha for good.
    _fade.Complete();
    // The closing alpha is read while the sequence is being built, before its first step takes the
    // layer to 0. The layer therefore blinks out and returns to the alpha it had.
    _fade = Sequence{*this}.Append(Tweens::Fade(bg, 0, 0.001f)).Append(Tweens::Fade(bg, bg.Alpha(), 0.01f));
}

CutOut* ClickZoneController::ZoneOf(TypeZone type) const {
    switch (type) {
    case TypeZone::RECT: return _authored.rectZone;
    case TypeZone::ROUNDED_RECT: return _authored.roundedRectZone;
    case TypeZone::CIRCLE: return _authored.circleZone;
    }
    // Reached only by a value outside the enum; ShowZone then opens no cut-out but still raises
    // the dimming.
    return nullptr;
}

} // namespace fenceline
