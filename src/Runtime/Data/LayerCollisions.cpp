#include "Runtime/Data/LayerCollisions.h"

#include "Engine/Physics/Physics.h"
#include "Runtime/Data/Layers.h"

namespace fenceline {

void SetUpLayerCollisions() {
    using enum Layer;
    for (const Layer layer :
         {Default, Ground, Interactable, Human, Zombie, Fence, EvilSource, Projectile, Debris, Prop})
        Physics::SetLayersCollide(layer, LayerMask::All(), false);

    Physics::SetLayersCollide(Ground, LayerMask::All(), true);
    // The survivors throw over their own fence. A zombie's stone adds the fence and leaves out the zombies.
    Physics::SetLayersCollide(Projectile, LayerMask::Of(Zombie, EvilSource), true);
    Physics::SetLayersCollide(Prop, LayerMask::Of(Zombie, EvilSource), true);
    // For the gate's trigger.
    Physics::SetLayersCollide(Human, LayerMask::Of(Default, Fence), true);
}

} // namespace fenceline
