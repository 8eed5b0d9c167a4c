#include "Runtime/Gameplay/UI/HUD/HUDManager.h"

#include "Runtime/Gameplay/UI/HUD/GameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/ScreenFadeController.h"
#include "Runtime/Services/Development/DevelopmentPanel.h"
// JOIN: #include "Runtime/Gameplay/UI/HUD/TutorialScreen.h"

namespace fenceline {

void HUDManager::OnCreate() { _screenFade = &Object().GetComponent<ScreenFadeController>(); }

void HUDManager::Init() {
    _screens = Object().FindAllInChildren<BaseHudScreen>();
    for (BaseHudScreen* screen : _screens)
        screen->Init();
    // JOIN: _tutorialScreen = &Object().GetInChildren<TutorialScreen>(Search::IncludeInactive);
    _gameplayScreen = &Object().GetInChildren<GameplayScreen>(Search::IncludeInactive);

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
    HideAllScreens();
    _gameplayScreen->Show();
}

void HUDManager::ShowTutorialScreen(bool isHideOtherScreens) {
    if (isHideOtherScreens)
        HideAllScreens();
    // JOIN: _tutorialScreen->Show();
}

void HUDManager::HideTutorialScreen() {
    // JOIN: _tutorialScreen->Hide();
}

void HUDManager::HideAllScreens() {
    for (BaseHudScreen* screen : _screens)
        screen->Hide();
}

} // namespace fenceline
