#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UI/HUD/IHUDManager.h"
#include "Runtime/Gameplay/UI/HUD/IHudScreenManager.h"

#include <vector>

namespace fenceline {

class BaseHudScreen;
class DevelopmentPanel;
class GameplayScreen;
class ScreenFadeController;

/// Owns the screens among its descendants and switches between them. Its object carries the screen fade.
class HUDManager final : public Component, public IHUDManager, public IHudScreenManager {
public:
    struct Authored {
        Canvas* rootCanvas = nullptr;
        DevelopmentPanel* devPanel = nullptr; ///< Destroyed by `Init`: it is no part of the HUD in play.
    };

    explicit HUDManager(Authored authored) : _rootCanvas(*authored.rootCanvas), _devPanel(authored.devPanel) {}

    Canvas& RootCanvas() const override { return _rootCanvas; }
    void Init() override;
    void Clear() override;
    Task<> ScreenFadeDown() override;
    Task<> ScreenFadeUp(CancellationToken token) override;
    void ScreenFadeDownImmediately() override;
    void ScreenFadeUpImmediately() override;
    Task<> ShowLevelInfoAsync() override;

    TutorialScreen& GetTutorialScreen() const override { return *_tutorialScreen; }
    void ShowGameplayScreen() override;
    void ShowTutorialScreen(bool isHideOtherScreens) override;
    void HideTutorialScreen() override;

private:
    void OnCreate() override;
    void HideAllScreens();

    Canvas& _rootCanvas;
    DevelopmentPanel* _devPanel;
    TutorialScreen* _tutorialScreen = nullptr;
    GameplayScreen* _gameplayScreen = nullptr;
    std::vector<BaseHudScreen*> _screens; ///< Those that were active at `Init`.
    ScreenFadeController* _screenFade = nullptr;
};

} // namespace fenceline
