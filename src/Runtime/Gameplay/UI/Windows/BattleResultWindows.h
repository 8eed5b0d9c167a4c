#pragma once

#include "Runtime/Gameplay/UI/Windows/UIWindowBase.h"

#include <vector>

namespace fenceline {

class RectTransform;
class Text;

/// The end of a battle: its parts pop in one after another, then the wave and the kills are counted up. The battle
/// goes on to the next location when it closes.
class BattleResultWindowBase : public UIWindowBase {
public:
    struct Authored {
        UIWindowBase::Authored window;
        Transform* buttonContainer = nullptr; ///< Pulses.
        UIButton* button = nullptr;
        RectTransform* bg = nullptr;
        Text* waveCounter = nullptr;
        Text* killsCounter = nullptr;
        std::vector<Transform*> animationElements;
    };

    explicit BattleResultWindowBase(Authored authored)
        : UIWindowBase(authored.window), _authored(std::move(authored)) {}

    /// Quickly at first, and within two seconds. A count of five or less is shown at once.
    static Task<> IncreaseCounterWithAnimation(Text& text, int current, int end);

private:
    void OnCreate() override;
    void OnInit() override;
    void OnElementsShown();
    void OnPressButton();

    Authored _authored;
};

class GameLossWindow final : public BattleResultWindowBase {
public:
    using BattleResultWindowBase::BattleResultWindowBase;
};

class GameWonWindow final : public BattleResultWindowBase {
public:
    using BattleResultWindowBase::BattleResultWindowBase;
};

} // namespace fenceline
