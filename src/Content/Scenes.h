#pragma once

namespace fenceline {

class SceneManager;
struct MainConfig;

/// Defines the game's four scenes and loads the one that boots it.
void OpenFirstScene(SceneManager& scenes, const MainConfig& config);

} // namespace fenceline
