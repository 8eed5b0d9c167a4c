#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

#include <string_view>

namespace fenceline {

class Image;
class Text;
class UIButton;
struct Sprite;

/// A row of the shop's window.
class UpgradeViewItem final : public Component, public IPoolItem<UpgradeViewItem> {
public:
    struct Authored {
        Image* icon = nullptr;
        Text* title = nullptr;
        Text* description = nullptr;
        Text* price = nullptr;
        UIButton* buyButton = nullptr;
    };

    explicit UpgradeViewItem(Authored authored) : _authored(authored) {}

    int ID() const { return _id; }
    Vector3 BuyButtonPosition() const;

    void SetData(int id, const Sprite* icon, std::string_view title, std::string_view description, int price,
                 bool isInteractableButton);
    void Reclaim() { ReturnToPool(); }

    /// Also when the button is grey.
    Event<UpgradeViewItem&> PressBuyButtonEvent;

private:
    void OnCreate() override;

    Authored _authored;
    int _id = 0;
};

} // namespace fenceline
