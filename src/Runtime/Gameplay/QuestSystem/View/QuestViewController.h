#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class IQuestManagerViewModel;
class QuestViewItem;
struct QuestViewData;

/// Keeps the one quest card in step with the quest line, and hands its tap on.
class QuestViewController final : public Component {
public:
    struct Authored {
        Transform* container = nullptr;
    };

    explicit QuestViewController(Authored authored) : _container(*authored.container) {}

    void Init(IObjectResolver& resolver) { _resolver = &resolver; }
    void Bind(IQuestManagerViewModel& model);

    // For the tutorial.
    Transform& QuestViewItemContainer() const { return _container; }
    /// Does nothing while no card is shown.
    void MoveCentralQuestViewToPosition(const Vector3& pos, bool isImmediately) const;
    void MoveCentralQuestViewToOrigin() const { MoveCentralQuestViewToPosition(_containerLocalPosition, false); }
    void ContainerViewResetScaleToDefault() const;

private:
    void OnCreate() override { _containerLocalPosition = _container.LocalPosition(); }

    void OnCreateQuest(IQuestManagerViewModel&, const QuestViewData& data);
    void OnUpdateQuest(IQuestManagerViewModel&, const QuestViewData& data) const;
    void OnCompletedQuest();
    void OnPress(QuestViewItem& card) const;

    Transform& _container;
    IObjectResolver* _resolver = nullptr;
    IQuestManagerViewModel* _model = nullptr;
    QuestViewItem* _currentItem = nullptr;
    Vector3 _containerLocalPosition;
};

} // namespace fenceline
