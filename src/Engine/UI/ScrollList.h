#pragma once

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// A window onto a taller child, which a finger or the mouse wheel moves up and down. It clips the content, glides on
/// after a flick and springs back from the ends, all in unscaled time.
class ScrollList final : public UIComponent, public IDragHandler {
public:
    struct Authored {
        /// A child hung from the top, as by `Placement::Band(1, 0)`; usually with a layout group and a size fitter.
        RectTransform* content = nullptr;
    };

    explicit ScrollList(Authored authored) : _content(*authored.content) {}

    RectTransform& Content() const { return _content; }
    /// How far the content has moved up, in canvas units: 0 shows its top.
    float Offset() const { return _content.AnchoredPosition().y; }
    float MaxOffset() const;
    /// Jumps there, or to the nearer end, and stops.
    void ScrollTo(float offset);

    void OnLateFrame() override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    void SetOffset(float offset);
    /// How far `offset` lies beyond the ends; negative above the top.
    float Overshoot(float offset) const;
    float LocalHeightOf(const PointerEvent& pointer) const;

    RectTransform& _content;
    std::optional<int> _finger; ///< The one that drags.
    float _grip = 0;            ///< The offset less the finger's height, which a drag keeps constant.
    float _velocity = 0;
};

} // namespace fenceline
