/*
 * Makes the root object that a template will fill, rejecting an empty template before any object
 * exists, and holds that root back until the build is woken.
 */
#include "Engine/Scene/Template.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fenceline {
namespace {

SceneObject& CreateRoot(TypeId type, bool hasTemplate, Transform* parent) {
    if (!hasTemplate)
        throw std::logic_error{fmt::format("the template of {} is empty", type->name)};
    return SceneObject::Create(std::string{type->name}, parent);
}

} // namespace

TemplateBuild::TemplateBuild(TypeId type, bool hasTemplate, Transform* parent)
    : _root(CreateRoot(type, hasTemplate, parent)) {
    _root.SetHeldBack(true);
}

} // namespace fenceline
