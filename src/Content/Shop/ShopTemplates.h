#pragma once

namespace fenceline {

class RectTransform;
class SpeedUpButton;
struct FactoryConfig;

SpeedUpButton& AddSpeedUpButton(RectTransform& panels);

/// The shop's window and its rows.
void AddShopTemplates(FactoryConfig& catalogue);

} // namespace fenceline
