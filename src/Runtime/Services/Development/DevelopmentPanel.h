#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

#include <vector>

namespace fenceline {

class Button;
class RectTransform;
class TapButton;

/// A page of the developer panel.
class IDevPanel {
public:
    virtual ~IDevPanel() = default;
    virtual void Init(IObjectResolver& resolver) = 0;
    virtual void OnOpen() = 0;
};

/// A drawer of developer tools behind a hidden button.
class DevelopmentPanel final : public Component {
public:
    struct Authored {
        RectTransform* container = nullptr; ///< Its parent's origin is on the screen's right edge.
        TapButton* openButton = nullptr;
        Button* closeButton = nullptr;
    };

    explicit DevelopmentPanel(Authored authored) : _authored(authored) {}

    void Construct(IObjectResolver& resolver) { _resolver = &resolver; }
    /// Runs by itself before the first opening.
    void InitAllPanels();
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void OpenPanel() { OpenPanelProcess({}); }
    void OpenPanelProcess(std::function<void()> onCompleted);
    void ClosePanel();

private:
    void OnCreate() override;
    /// Slides the drawer until that point of its width is on the screen's edge.
    Tween SlideToPivot(float pivotX);

    Authored _authored;
    IObjectResolver* _resolver = nullptr;
    std::vector<IDevPanel*> _panels;
    Tween _slide;
};

} // namespace fenceline
