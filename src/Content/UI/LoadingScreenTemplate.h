/*
 * Declares the builder that turns an object into the loading screen.
 */
#pragma once

namespace fenceline {

class LoadingScreenView;
class SceneObject;

LoadingScreenView& BuildLoadingScreen(SceneObject& root);

} // namespace fenceline
