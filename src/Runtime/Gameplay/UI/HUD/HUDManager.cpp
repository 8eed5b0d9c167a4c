/*
 * Finds the HUD's screens, switches between them with Show and Hide, and hands fades and the title
 * card on to the components that play them. The fade component is taken at creation, so fades need
 * only `OnCreate`; the screen calls also need `Init`, which sets the two screen pointers.
 */
#include "Runtime/Gameplay/UI/HUD/HUDManager.h"

#include "Runtime/Gameplay/UI/HUD/GameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/ScreenFadeController.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"
#include "Runtime/Services/Development/DevelopmentPanel.h"

namespace fenceline {

void HUDManager::OnCreate() { _screenFade = &Object().GetComponent<ScreenFadeController>(); }

void HUDManager::Init() {
    _screens = Object().FindAllInChildren<BaseHudScreen>();
    for (BaseHudScreen* screen : _screens)
        screen->Init();
    // This search also finds an inactive tutorial screen, which is then not in `_screens` and so
    // not reached by the loops over it.
    _tutorialScreen = &Object().GetInChildren<TutorialScreen>(Search::IncludeInactive);
    _gameplayScreen = &Object().GetInChildren<GameplayScreen>(Search::IncludeInactive);

    // The pointer is nulled as the panel goes, so a second `Init` does not destroy it again.
    if (_devPanel)
        std::exchange(_devPanel, nullptr)->Object().Destroy();
    ShowGameplayScreen();
}

void HUDManager::Clear() {
    for (BaseHudScreen* screen : _screens)
        screen->Clear();
}

Task<> HUDManager::ScreenFadeDown() { return _screenFade->FadeDownAsync(); }

Task<> HUDManager::ScreenFadeUp(CancellationToken token) { return _screenFade->FadeUpAsync(std::move(token)); }

void HUDManager::ScreenFadeDownImmediately() { _screenFade->FadeDownImmediately(); }

void HUDManager::ScreenFadeUpImmediately() { _screenFade->FadeUpImmediately(); }

Task<> HUDManager::ShowLevelInfoAsync() { return _gameplayScreen->ShowLevelInfoAsync(); }

void HUDManager::ShowGameplayScreen() {
    // Switching it off and on again would end its routines, and any press on its buttons.
    for (BaseHudScreen* screen : _screens)
        if (screen != _gameplayScreen)
            screen->Hide();
    _gameplayScreen->Show();
}

void HUDManager::ShowTutorialScreen(bool isHideOtherScreens) {
    // Hiding comes first, since `_screens` may hold the tutorial screen too.
    if (isHideOtherScreens)
        HideAllScreens();
    _tutorialScreen->Show();
}

void HUDManager::HideTutorialScreen() { _tutorialScreen->Hide(); }

void HUDManager::HideAllScreens() {
    for (BaseHudScreen* screen : _screens)
        screen->Hide();
}

} // namespace fenceline
