/*
 * Slides the developer drawer in and out by moving its pivot and then tweening its local x to 0.
 * Opening initialises the pages on first use and calls their OnOpen once the slide has completed;
 * closing only slides. Both directions share _slide, so a new slide replaces the one still
 * running.
 */
#include "Runtime/Services/Development/DevelopmentPanel.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Runtime/Services/Development/TapButton.h"

namespace fenceline {

namespace {
constexpr float SLIDE_DURATION = 1;
}

void DevelopmentPanel::OnCreate() {
    _authored.openButton->OpenEvent.Subscribe(this, &DevelopmentPanel::OpenPanel);
    _authored.closeButton->ClickEvent.Subscribe(this, &DevelopmentPanel::ClosePanel);
}

void DevelopmentPanel::InitAllPanels() {
    // Includes inactive objects, so pages that are hidden at this moment are initialised too.
    _panels = Object().FindAllInChildren<IDevPanel>(Search::IncludeInactive);
    for (IDevPanel* panel : _panels)
        panel->Init(*_resolver);
}

void DevelopmentPanel::OpenPanelProcess(std::function<void()> onCompleted) {
    if (_panels.empty())
        InitAllPanels();
    SlideToPivot(1).OnComplete([this, onCompleted = std::move(onCompleted)] {
        for (IDevPanel* panel : _panels)
            panel->OnOpen();
        _authored.container->GetTransform().SetLocalPosition({});
        if (onCompleted)
            onCompleted();
    });
}

void DevelopmentPanel::ClosePanel() {
    SlideToPivot(0).OnKill([this] { _authored.container->GetTransform().SetLocalPosition({}); });
}

Tween DevelopmentPanel::SlideToPivot(float pivotX) {
    RectTransform& container = *_authored.container;
    // Moving the pivot alone would make the drawer jump, so its position shifts by the same
    // distance: from pivot 0 to 1 at a width of 400, that is 400.
    const Vector2 shift{(pivotX - container.Pivot().x) * container.Size().x, 0};
    // Worked out before the Kill, because ClosePanel's OnKill handler resets the container's
    // position.
    const Vector2 start = container.AnchoredPosition() + shift;
    _slide.Kill();
    container.SetPivot({pivotX, container.Pivot().y});
    container.SetAnchoredPosition(start);
    return _slide = Tweens::LocalMove(container.GetTransform(), Tweens::Axis::X, 0, SLIDE_DURATION);
}

} // namespace fenceline
