#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class IBattleFieldViewModel;
class IEvilSourceViewModel;
class IFenceViewModel;
class Text;
class UIFastAndSlowProgressBar;

/// The HUD's line about the waves, and its bars for the two buildings.
class BattleFieldStateViewPanel final : public Component {
public:
    struct Authored {
        UIFastAndSlowProgressBar* humanHPBar = nullptr;
        UIFastAndSlowProgressBar* enemyHPBar = nullptr;
        Text* battleFieldMsg = nullptr;
    };
    explicit BattleFieldStateViewPanel(Authored authored) : _authored(authored) {}

    void BindData(IFenceViewModel& fence);
    void BindData(IEvilSourceViewModel& evilSource);
    /// A message stays until the next.
    void BindData(IBattleFieldViewModel& battleField);

private:
    Authored _authored;
};

} // namespace fenceline
