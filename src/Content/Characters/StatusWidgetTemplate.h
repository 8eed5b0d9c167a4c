/*
 * Declares the builder of the widget that shows a character's state.
 */
#pragma once

namespace fenceline {

class CharacterStatusWidget;
class SceneObject;

CharacterStatusWidget& StatusWidgetTemplate(SceneObject& root);

} // namespace fenceline
