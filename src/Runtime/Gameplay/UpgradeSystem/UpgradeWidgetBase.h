#pragma once

#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"

namespace fenceline {

class Canvas;
class IconProgressBar;
class IUpgradeZoneViewModel;
class RectTransform;
class Text;
class UIButton;
class UIProgressBar;

/// Follows a zone, with its buy panel while it is closed and its upgrade panel once it is the player's.
class UpgradeWidgetBase : public BaseWidget {
public:
    struct Authored {
        RectTransform* bigWindowsRoot = nullptr; ///< Holds both panels, and shifts to keep them on the screen.

        RectTransform* upgradeContainer = nullptr;
        UIButton* buyUpgradeButton = nullptr;
        Text* level = nullptr;
        Text* upgradeTitle = nullptr;
        Text* upgradeCost = nullptr;
        Text* craftTime = nullptr;
        UIProgressBar* progressBar = nullptr;
        IconProgressBar* starsProgressBar = nullptr;

        RectTransform* buyZoneContainer = nullptr;
        UIButton* buyZoneButton = nullptr;
        Text* buyZoneCost = nullptr;
        Text* buyTitle = nullptr;
    };
    explicit UpgradeWidgetBase(Authored authored) : _panels(authored) {}

    /// Straight after it is made.
    void PreInit(IObjectResolver& resolver);
    const IUpgradeZoneViewModel* Zone() const { return _zone; }
    Vector3 TargetPoint() const final;

    Transform& BuyUpgButtonTransform() const;
    Transform& OpenButtonTransform() const;
    bool IsUpgradePanelShown() const;
    bool IsBuyPanelShown() const;

protected:
    void OnCreate() override;
    /// Follows that zone from now on.
    void Bind(IUpgradeZoneViewModel& zone);
    /// The texts, bars and buttons of both panels.
    void DrawValues();

    /// These two are the upgrade panel's.
    void OnShow();
    void OnHide();
    void SetEnableUpgradeContainer(bool isActive);
    void SetEnableBuyZoneContainer(bool isActive);
    /// Sideways to keep the panels on the screen.
    void CalculatePositionByScreenWidth();
    /// Above the other widgets of its layer.
    void SetLastSiblingIndex();

private:
    void OnPressBuyZone();
    void OnPressUpgradeZone();
    void OnPressOutsideUIElement();
    void PlayCoinVFX(const Vector3& position);

    Authored _panels;
    IUpgradeZoneViewModel* _zone = nullptr;
    IObjectResolver* _resolver = nullptr;
    Canvas* _rootCanvas = nullptr;
    Tween _sec;
    bool _isActive = false; ///< The upgrade panel counts as shown; it may still be shrinking away when it doesn't.
};

} // namespace fenceline
