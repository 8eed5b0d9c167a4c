#pragma once

namespace fenceline {

class DevelopmentPanel;
class RectTransform;

/// Its hidden button is at the middle of the screen's right edge.
DevelopmentPanel& AddDevelopmentPanel(RectTransform& canvas);

} // namespace fenceline
