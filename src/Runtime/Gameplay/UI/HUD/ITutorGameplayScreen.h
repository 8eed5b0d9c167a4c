#pragma once

namespace fenceline {

class QuestViewController;
class SkillViewController;
class Transform;

/// The parts of the gameplay screen that the tutorial points at.
class ITutorGameplayScreen {
public:
    virtual ~ITutorGameplayScreen() = default;

    virtual QuestViewController& GetQuestViewController() const = 0;
    virtual SkillViewController& GetSkillViewController() const = 0;
    virtual Transform& WidgetLayer_0() const = 0;
    virtual Transform& WidgetLayer_1() const = 0;
    virtual Transform& WidgetLayer_2() const = 0;
    virtual Transform& WidgetLayer_3() const = 0;
};

} // namespace fenceline
