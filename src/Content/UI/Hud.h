#pragma once

namespace fenceline {

class HUDManager;
class SceneObject;
struct FactoryConfig;

/// The game scene's whole interface, on one canvas.
HUDManager& BuildHud(SceneObject& root);

/// The result windows, the coins, the popup text and the alert badge.
void AddHudTemplates(FactoryConfig& catalogue);

} // namespace fenceline
