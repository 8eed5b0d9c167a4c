#pragma once

namespace fenceline {

class ConveyerBuilder;
class PackedBoxController;
class SceneObject;
struct FactoryConfig;

/// Products, resources, the packed box and the widgets of the yard.
void AddYardTemplates(FactoryConfig& catalogue);

PackedBoxController& PackedBoxTemplate(SceneObject& root);

/// A conveyor for the player to lay, running `length` units towards -z.
ConveyerBuilder& ConveyorTemplate(SceneObject& root, int length);

} // namespace fenceline
