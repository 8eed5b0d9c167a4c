#pragma once

namespace fenceline {

struct FactoryConfig;

/// Fills in every object template that the factories hand out.
void FillCatalogue(FactoryConfig& catalogue);

} // namespace fenceline
