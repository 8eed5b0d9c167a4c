/*
 * Holds the loading screen's template, which has no description, so JSON doesn't fill it.
 */
#pragma once

#include "Engine/Scene/Template.h"

namespace fenceline {

class LoadingScreenView;

struct LoadingScreenConfig {
    Template<LoadingScreenView> LoadingScreenTemplate;
};

} // namespace fenceline
