/*
 * Declares the builders for the tutorial's screen and for its 3D arrow.
 */
#pragma once

namespace fenceline {

class RectTransform;
class SceneObject;
class TutorialArrow3D;
class TutorialScreen;

TutorialScreen& AddTutorialScreen(RectTransform& canvas);
TutorialArrow3D& TutorialArrow3DTemplate(SceneObject& root);

} // namespace fenceline
