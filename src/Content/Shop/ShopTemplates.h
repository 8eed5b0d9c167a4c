#pragma once

namespace fenceline {

class BoosterViewScale;
class RectTransform;
class SceneObject;
class SpeedUpButton;
struct FactoryConfig;

SpeedUpButton& AddSpeedUpButton(RectTransform& panels);
/// A booster's small gauge, which nothing in the game shows.
BoosterViewScale& BoosterViewScaleTemplate(SceneObject& root);

/// The shop's window and its rows.
void AddShopTemplates(FactoryConfig& catalogue);

} // namespace fenceline
