/*
 * Turns blueprints into live objects, and live objects into copies. From a blueprint, Raise makes
 * the tree with its components, ReadFields fills them in, and Life::Refresh comes last. A copy
 * takes the same last step, but Duplicate takes its values from the original, and references are
 * remapped in between. Templates, whether loaded by name or read from a field, hold a blueprint
 * and come in through Make.
 */
#include "engine/scene/builder.h"

#include "engine/scene/description.h"
#include "engine/scene/life.h"

namespace talvoro {
namespace {

// Makes a bare name look like an entry with `use`, so both take the same way through
// ReadBlueprint, and failures still point to where the name stands.
Node UseOf(const Node& name) {
    return Node::Map({{"use", name}}, name.Where());
}

}  // namespace

Object& Builder::Raise(const std::shared_ptr<const Blueprint>& blueprint, Object* parent,
                       Scene& scene) {
    Object& object = *new Object;
    object.Link(parent, scene);
    // Kept for later: ReadFields takes the fields from it, and BlueprintOf hands it to templates.
    object.blueprint_ = blueprint;
    object.name = blueprint->name;
    object.tag = blueprint->tag;
    object.layer = Layer(blueprint->layer);
    object.position_ = blueprint->position;
    object.angles_ = blueprint->angles;
    object.scale_ = blueprint->scale;
    object.selfActive_ = blueprint->active;
    // ReadFields pairs parts[i] with components_[i], so components must be attached in this order,
    // one for each part.
    for (const Blueprint::Part& part : blueprint->parts) {
        object.Attach(*part.type).enabled_ = part.enabled;
    }
    for (const auto& child : blueprint->children) Raise(child, &object, scene);
    return object;
}

// Needs the whole tree to be raised, since a field may refer to an object that comes later in it.
void Builder::ReadFields(Object& object) {
    for (std::size_t i = 0; i < object.blueprint_->parts.size(); ++i) {
        const Blueprint::Part& part = object.blueprint_->parts[i];
        part.type->description.Read(part.fields, part.type->record(*object.components_[i]),
                                    {&object});
    }
    for (Object* child : object.children_) ReadFields(*child);
}

// What the placement leaves out stays as it was. The place is set before the refresh, so creation
// hooks find the object where it belongs.
void Builder::Place(Object& object, const Placement& placement) {
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.angles) object.SetAngles(*placement.angles);
    Object* root = &object;
    Life::Refresh({&root, 1});
}

void Builder::BuildScene(const Blueprint& blueprint, Scene& scene) {
    std::vector<Object*> roots;
    roots.reserve(blueprint.children.size());
    // The blueprint of the scene itself becomes no object, only its children do. All roots are
    // raised before any field is read, so that one root can refer to another.
    for (const auto& child : blueprint.children) roots.push_back(&Raise(child, nullptr, scene));
    for (Object* root : roots) ReadFields(*root);
    Life::Refresh(roots);
}

Ref<Object> Builder::Make(const std::shared_ptr<const Blueprint>& blueprint,
                          const Placement& placement) {
    Object& object = Raise(blueprint, placement.parent.Get(), ActiveScene());
    ReadFields(object);
    Place(object, placement);
    return object;
}

Object& Builder::Duplicate(const Object& original, Copies& copies) {
    Object& object = *new Object;
    // Notes which copy belongs to which original, for objects here and for components below. Copy
    // needs the full list before it can turn any reference.
    copies[original.GetHandle().index] = object.GetHandle();
    object.blueprint_ = original.blueprint_;
    object.name = original.name;
    object.tag = original.tag;
    object.layer = original.layer;
    object.position_ = original.position_;
    object.angles_ = original.angles_;
    object.scale_ = original.scale_;
    object.selfActive_ = original.selfActive_;
    for (const auto& source : original.components_) {
        const ComponentType& type = source->Type();
        Component& component = object.Attach(type);
        copies[source->GetHandle().index] = component.GetHandle();
        component.enabled_ = source->enabled_;
        // Copies the present values, not those of the blueprint, so changes made since creation
        // carry over. References still point at the originals until Copy remaps them.
        type.description.Assign(type.record(*source), type.record(component));
    }
    for (const Object* child : original.children_) {
        // Children are linked here, but the topmost copy is left for Copy to link.
        Duplicate(*child, copies).Link(&object, ActiveScene());
    }
    return object;
}

Ref<Object> Builder::Copy(const Object& original, const Placement& placement) {
    Copies copies;
    Object& object = Duplicate(original, copies);
    object.Link(placement.parent.Get(), ActiveScene());
    // If original 7 has copy 20, a reference to 7 turns to 20, while one to an object outside the
    // copied tree stays. The list knows only indices, so the handle must first lead to a living
    // entity; a stale one is left as it is.
    const Remapping remap = [&copies](Handle handle) {
        const auto copy = copies.find(handle.index);
        return Entity::Find(handle) && copy != copies.end() ? copy->second : handle;
    };
    object.Visit(Among::All, [&remap](Component& component) {
        component.Type().description.Remap(component.Type().record(component), remap);
        return false;
    });
    Place(object, placement);
    return object;
}

Template Template::Load(std::string_view name) {
    const std::string text(name);
    // An unknown name gives an empty template, where ReadBlueprint would fail. Making an object
    // from it then gives null.
    if (!content::Exists("templates/" + text + ".yaml")) return {};
    return Template(ReadBlueprint(UseOf(Node::Scalar(text))));
}

Ref<Object> Template::Make(const Placement& placement) const {
    return blueprint_ ? Builder::Make(blueprint_, placement) : nullptr;
}

Ref<Object> Copy(const Object& original, const Placement& placement) {
    return Builder::Copy(original, placement);
}

void Codec<Template>::Read(const Node& node, Template& value, const Reading& reading) {
    // `like` takes the blueprint that an object was made from, not its present state, and gives an
    // empty template for an object made by code.
    if (node.IsMap() && node.Has("like")) {
        value = Template(Builder::BlueprintOf(reading.FindObject(node["like"])));
        return;
    }
    // A template written in a field sees the `set` values that hold for the object around it.
    // Without an owner there are none.
    const auto owner = reading.owner ? Builder::BlueprintOf(*reading.owner) : nullptr;
    value = Template(
        ReadBlueprint(node.IsScalar() ? UseOf(node) : node, owner ? owner->inherited : Node()));
}

}  // namespace talvoro
