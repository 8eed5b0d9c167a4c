#pragma once

namespace fenceline {

struct UIFactoryItems;

/// The panels, locks and bubbles that follow zones, mines, machines and the counter.
void AddYardWidgets(UIFactoryItems& items);

} // namespace fenceline
