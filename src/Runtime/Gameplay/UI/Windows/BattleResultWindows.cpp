/*
 * Runs the result window in a chain: the parts pop in, the end of that sequence starts the
 * counters and the button's pulse, and a press closes the window. The counters are left alone when
 * no enemy spawner resolves.
 */
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"

#include "Engine/Core/Waits.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Text.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {

namespace {
constexpr float POP_IN_INTERVAL = 0.12f;
constexpr int LARGEST_INSTANT_COUNT = 5;
constexpr float COUNT_DURATION = 2;
} // namespace

Task<> BattleResultWindowBase::IncreaseCounterWithAnimation(Text& text, int current, int end) {
    float elapsed = 0;
    while (end > LARGEST_INSTANT_COUNT && elapsed < COUNT_DURATION) {
        text.SetText(std::to_string(current));
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        // Starts from the value already reached, so the count runs ahead of an even pace: from 0
        // to 40 in half-second frames it goes 10, 25, 36, 40.
        current = RoundToInt(Lerp(static_cast<float>(current), static_cast<float>(end), elapsed / COUNT_DURATION));
    }
    // Sets the exact end however the last frame fell, and is the only write when the loop is
    // skipped.
    text.SetText(std::to_string(end));
}

void BattleResultWindowBase::OnCreate() {
    UIWindowBase::OnCreate();
    _authored.button->PressButtonEvent.Subscribe(this, &BattleResultWindowBase::OnPressButton);
}

void BattleResultWindowBase::OnInit() {
    _authored.bg->SetOffsetMax({_authored.bg->OffsetMax().x, Screen::Get().Size().y});

    const Sequence popIn{*this};
    float start = 0;
    for (Transform* element : _authored.animationElements) {
        // Hidden at once, so that a later part stays unseen until its turn; the third starts at
        // 0.24 seconds.
        element->SetLocalScale(0);
        popIn.Insert(start, TweenExtensions::Show(*element));
        start += POP_IN_INTERVAL;
    }
    popIn.OnComplete([this] { OnElementsShown(); });
}

void BattleResultWindowBase::OnElementsShown() {
    if (const auto* spawner = Resolver().Resolve<CustomDI>().TryResolve<IEnemySpawner>()) {
        // Index 4 shows as 5, written at once, while index 5 counts up to 6.
        StartRoutine(IncreaseCounterWithAnimation(*_authored.waveCounter, 0, spawner->CurrentWaveIndex() + 1));
        StartRoutine(IncreaseCounterWithAnimation(*_authored.killsCounter, 0, spawner->KillCount()));
    }
    TweenExtensions::ButtonScalingYoyo(*_authored.buttonContainer, 1.1f, 0.8f, false);
}

void BattleResultWindowBase::OnPressButton() {
    // Unsubscribed first, so that another press can't close the window again.
    _authored.button->PressButtonEvent.Unsubscribe(this);
    if (_buttonSound == ButtonSound::BeforeClose)
        AudioManager::Instance().PlayButtonSound();
    // The sound choice is read again afterwards, so this object must outlive the call.
    Close(false);
    if (_buttonSound == ButtonSound::AfterClose)
        AudioManager::Instance().PlayButtonSound();
}

} // namespace fenceline
