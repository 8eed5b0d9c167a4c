/*
 * Takes a box from its hidden start through jumping to its opening. Show makes it visible,
 * tappable and an obstacle all at once. The first Interact starts OpenAsync, which plays the clip,
 * spawns an effect and raises PressEvent, where the owner can bring out the content and call
 * Reclaim. Init must have stored the resolver before the box is opened.
 */
#include "Runtime/Gameplay/Store/PackedBoxController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Services/Audio/AudioManager.h"

namespace fenceline {

namespace {

constexpr const char* JUMPING = "Jumping";
constexpr const char* OPEN_BOX = "OpenBox";

} // namespace

void PackedBoxController::OnCreate() {
    _collider = &Object().GetComponent<BoxCollider>();
    _collider->SetTrigger(true);
    _obstacle = &Object().GetComponent<NavObstacle>();
    // Comes after both lookups, because SetShown switches the collider and the obstacle.
    Hide();
}

void PackedBoxController::Show(std::string_view label) {
    if (_isActive)
        return;
    _label = label;
    SetShown(true);
    StartRoutine(StartJumpingAsync());
}

void PackedBoxController::Hide() {
    Stop();
    SetShown(false);
}

void PackedBoxController::SetShown(bool isShown) {
    _isActive = isShown;
    _obstacle->SetEnabled(isShown);
    _collider->SetEnabled(isShown);
    _authored.model->Object().SetActive(isShown);
}

Task<> PackedBoxController::StartJumpingAsync() {
    // So that boxes in a row don't jump in step.
    co_await Delay(Random().Range(0.0f, 0.2f));
    // A tap during the delay has already started the opening clip, which the jumping must not
    // replace.
    if (!_isOpened)
        Play();
}

void PackedBoxController::Play() { _authored.animator->Play(JUMPING); }

// Only puts the model back at its local origin; the animator isn't told to stop.
void PackedBoxController::Stop() { _authored.model->SetLocalPosition({}); }

void PackedBoxController::Interact() {
    if (!std::exchange(_isOpened, true))
        StartTask(OpenAsync());
}

Task<> PackedBoxController::OpenAsync() {
    StartOpenProcessEvent.Raise(*this);
    Stop();
    _authored.animator->Play(OPEN_BOX);
    AudioManager::Instance().PlayBoxOpen();
    co_await Delay(_authored.animator->ClipLength(OPEN_BOX));

    _resolver->Resolve<IVfxSpawner>().PlayAnyVfx(VFXType::ConstructionSpawnSmall, GetTransform().Position(), nullptr);
    co_await NextFrame();
    // Stays the last step, since a listener may call Reclaim here and so destroy the box.
    PressEvent.Raise(*this);
}

void PackedBoxController::Reclaim() {
    _label = DEFAULT_LABEL;
    // At once, so that whoever steps out of the box finds ground to stand on.
    Hide();
    Object().Destroy();
}

} // namespace fenceline
