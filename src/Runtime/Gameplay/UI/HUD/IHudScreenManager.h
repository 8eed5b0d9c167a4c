/*
 * Lets a caller switch between the gameplay and tutorial screens without depending on the HUD's
 * fades or set-up.
 */
#pragma once

namespace fenceline {

class TutorialScreen;

class IHudScreenManager {
public:
    virtual ~IHudScreenManager() = default;

    virtual TutorialScreen& GetTutorialScreen() const = 0;
    virtual void ShowGameplayScreen() = 0;
    virtual void ShowTutorialScreen(bool isHideOtherScreens) = 0;
    virtual void HideTutorialScreen() = 0;
};

} // namespace fenceline
