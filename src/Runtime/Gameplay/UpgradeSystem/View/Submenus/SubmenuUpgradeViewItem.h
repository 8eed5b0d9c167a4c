#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

#include <string_view>

namespace fenceline {

class IconProgressBar;
class Image;
class Text;
class UIButton;
class UIProgressBar;
struct Sprite;

/// A row of the tabbed upgrade panel.
class SubmenuUpgradeViewItem final : public Component, public IPoolItem<SubmenuUpgradeViewItem> {
public:
    struct Authored {
        Image* icon = nullptr;
        Text* level = nullptr;
        Text* title = nullptr;
        Text* description = nullptr;
        Text* price = nullptr;
        UIButton* buyButton = nullptr;
        UIProgressBar* progressBar = nullptr;
        IconProgressBar* starsProgressBar = nullptr;
    };

    explicit SubmenuUpgradeViewItem(Authored authored) : _authored(authored) {}

    /// A negative price reads "MAX". The stars show `progress`, and the bar `localProgress`.
    void SetData(const Sprite* icon, std::string_view level, std::string_view title, std::string_view description,
                 int price, float progress, float localProgress, bool isInteractableButton);
    void Reclaim() { ReturnToPool(); }

    /// Also when the button is grey.
    Event<SubmenuUpgradeViewItem&> PressBuyButtonEvent;

private:
    void OnCreate() override;

    Authored _authored;
};

} // namespace fenceline
