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

    /// Quickly at first, and within two seconds. A count of five or less is shown at once.
    static Task<> IncreaseCounterWithAnimation(Text& text, int current, int end);

protected:
    /// When the button's sound plays. Both happen in the frame of the press.
    enum class ButtonSound { BeforeClose, AfterClose };

    BattleResultWindowBase(Authored authored, ButtonSound buttonSound)
        : UIWindowBase(authored.window), _authored(std::move(authored)), _buttonSound(buttonSound) {}

private:
    void OnCreate() override;
    void OnInit() override;
    void OnElementsShown();
    void OnPressButton();

    Authored _authored;
    ButtonSound _buttonSound;
};

class GameLossWindow final : public BattleResultWindowBase {
public:
    explicit GameLossWindow(Authored authored)
        : BattleResultWindowBase(std::move(authored), ButtonSound::BeforeClose) {}
};

class GameWonWindow final : public BattleResultWindowBase {
public:
    explicit GameWonWindow(Authored authored) : BattleResultWindowBase(std::move(authored), ButtonSound::AfterClose) {}
};

} // namespace fenceline
