/*
 * Declares the builders of the victory and defeat windows.
 */
#pragma once

namespace fenceline {

class GameLossWindow;
class GameWonWindow;
class SceneObject;

GameWonWindow& WonWindowTemplate(SceneObject& root);
GameLossWindow& LossWindowTemplate(SceneObject& root);

} // namespace fenceline
