/*
 * Writes a template in memory, an object and an empty component both called by the class name, and
 * makes it.
 */
#include "framework/game/persistent_singleton.h"

#include "engine/scene/schema.h"

namespace talvoro {

Ref<Object> MakeServiceObject(const std::type_info& type) {
    const std::string name = ClassName(type);
    const Node written = Node::Map({{"name", Node::Scalar(name)}, {name, Node::Map({})}});
    return ReadAs<Template>(written).Make();
}

}  // namespace talvoro
