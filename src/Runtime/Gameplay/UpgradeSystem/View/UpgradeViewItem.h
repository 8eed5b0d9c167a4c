#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

#include <optional>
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
    void OnLateFrame() override { NoteRestingPlace(); }

    /// Also when the button is grey, but not while the row is moving or has only just stopped: when a purchase takes
    /// a row away, the next one slides under a finger that may be about to tap again.
    Event<UpgradeViewItem&> PressBuyButtonEvent;

    /// Seconds of real time for which a row must have stood still before it takes a press. Longer than the gap
    /// between the taps of a quick double tap, shorter than it takes to see a new row and aim at it.
    static constexpr double SETTLE_SECONDS = 0.25;

private:
    void OnCreate() override;
    /// Notes where the row stands now, and since when it has stood there.
    void NoteRestingPlace();
    /// As of the last note.
    bool HasSettled() const;

    Authored _authored;
    int _id = 0;
    std::optional<Vector3> _restingAt;
    double _restingSince = 0;
};

} // namespace fenceline
