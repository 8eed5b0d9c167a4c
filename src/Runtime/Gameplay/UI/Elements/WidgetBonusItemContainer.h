#pragma once

#include "Engine/Scene/Template.h"

#include <string_view>
#include <vector>

namespace fenceline {

class WidgetBonusItem;

/// A stack of short-lived rows that announce what an upgrade gave.
class WidgetBonusItemContainer final : public Component {
public:
    struct Authored {
        Template<WidgetBonusItem> itemTemplate;
        float itemOffset = 5;      ///< The gap between rows.
        float itemLifeTime = 1.5f; ///< Seconds.
    };

    explicit WidgetBonusItemContainer(Authored authored) : _authored(std::move(authored)) {}

    void ShowItem(std::string_view title, std::string_view description);
    /// Removes every row at once.
    void OnClear();

private:
    void OnCreate() override;
    Task<> RemoveLaterAsync(WidgetBonusItem& item, CancellationToken token);

    Authored _authored;
    std::vector<WidgetBonusItem*> _items;
    CancellationSource _removals;
};

} // namespace fenceline
