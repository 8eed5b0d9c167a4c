#pragma once

#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"

namespace fenceline {

class PackedBoxController;
class TableItemStorageView;

/// What stands on a table: its packed box, or a rack for each kind of product.
class CraftProductTableView final : public Component {
public:
    struct View {
        ProductType Type{};
        TableItemStorageView* Storage = nullptr;
    };

    struct Authored {
        PackedBoxController* packedBox = nullptr;
        std::vector<View> views;
    };
    explicit CraftProductTableView(Authored authored) : _authored(std::move(authored)) {}

    void Init(IObjectResolver& resolver);
    void SetState(CraftProductTable::State state);

    void InitStorageView();
    void HideAll();
    static void ActiveMain(const View& view);
    void ActiveBox();
    void DisableBox();

    Event<CraftProductTableView&> StartOpenProcessEvent;
    Event<CraftProductTableView&> OpenEvent;

private:
    Authored _authored;
};

} // namespace fenceline
