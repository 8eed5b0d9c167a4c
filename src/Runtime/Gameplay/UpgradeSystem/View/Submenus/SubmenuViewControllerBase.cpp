/*
 * Shows, hides and empties a tab's page by way of its content object.
 */
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/SubmenuViewControllerBase.h"

#include "Engine/Scene/SceneObject.h"

namespace fenceline {

void SubmenuViewControllerBase::OnCreate() { _content.Object().SetActive(true); }

void SubmenuViewControllerBase::ShowView() {
    // Must come before the refresh, since the list tabs skip OnUpdateData while IsActive is false.
    _content.Object().SetActive(true);
    OnUpdateData();
}

void SubmenuViewControllerBase::HideView() { _content.Object().SetActive(false); }

bool SubmenuViewControllerBase::IsActive() const { return _content.Object().IsActive(); }

void SubmenuViewControllerBase::ClearContent() const {
    for (Transform* row : _content.Children())
        row->Object().Destroy();
}

} // namespace fenceline
