#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/PointerHandlers.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class RectTransform;
class Text;
class UIProgressBar;

/// The quest card: a progress bar while the quest runs, and a button once its reward is due.
class QuestViewItem final : public Component, public IPointerClickHandler, public IPoolItem<QuestViewItem> {
public:
    struct Authored {
        Text* title = nullptr;
        Text* rewardTitle = nullptr; ///< The title again, on the completed face.
        Text* reward = nullptr;
        UIProgressBar* progress = nullptr;
        SceneObject* workView = nullptr;
        SceneObject* completedView = nullptr;
        RectTransform* glare = nullptr; ///< A stripe that sweeps across its parent.
    };

    explicit QuestViewItem(Authored authored) : _authored(authored) {}

    void Init();
    void SetTitle(std::string_view title) const;
    void SetProgress(float value, std::string_view text) const;
    void SetReward(int reward) const;
    void ActiveRewardView();
    void Show();
    void Reclaim();

    void BlockPress(bool isBlocked) { _isBlocked = isBlocked; }
    void Blocked() { BlockPress(true); }
    void SetEnableWorkView(bool isEnabled) const;
    void SetEnableCompletedView(bool isEnabled) const;

    void OnPointerClick(const PointerEvent&) override;

    Event<QuestViewItem&> OnPressEvent;

private:
    void OnCreate() override;
    void StopMainTween() const;

    Authored _authored;
    Tween _mainTween;
    Tween _glareTween;
    bool _isBlocked = false;
};

} // namespace fenceline
