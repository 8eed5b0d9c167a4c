/*
 * Shows a table's state by hiding or showing its box and racks, and passes the box's events on to
 * the table. Init has to run first, since it readies the box and the racks.
 */
#include "Runtime/Gameplay/Store/Tables/CraftProductTableView.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/Store/Tables/TableItemStorageView.h"

namespace fenceline {

void CraftProductTableView::Init(IObjectResolver& resolver) {
    PackedBoxController& box = *_authored.packedBox;
    box.Init(resolver);
    box.Object().SetActive(true);
    box.StartOpenProcessEvent.Subscribe(this, [this] { StartOpenProcessEvent.Raise(*this); });
    box.PressEvent.Subscribe(this, [this] { OpenEvent.Raise(*this); });
    InitStorageView();
}

// The racks are hidden on each change. Only Active and WaitOpening touch the box; Disable and
// StartOpening leave it as it was.
void CraftProductTableView::SetState(CraftProductTable::State state) {
    HideAll();
    if (state == CraftProductTable::State::Active)
        DisableBox();
    else if (state == CraftProductTable::State::WaitOpening)
        ActiveBox();
}

void CraftProductTableView::InitStorageView() {
    for (const View& view : _authored.views)
        view.Storage->Init();
    // Init has emptied each rack by now; this switches off the rack objects themselves.
    HideAll();
}

void CraftProductTableView::HideAll() {
    for (const View& view : _authored.views)
        view.Storage->Object().SetActive(false);
}

void CraftProductTableView::ActiveMain(const View& view) { view.Storage->Object().SetActive(true); }

void CraftProductTableView::ActiveBox() { _authored.packedBox->Show(PackedBoxController::DEFAULT_LABEL); }

void CraftProductTableView::DisableBox() { _authored.packedBox->Hide(); }

} // namespace fenceline
