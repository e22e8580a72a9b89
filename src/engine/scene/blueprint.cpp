/*
 * Works out nodes into trees of Blueprint. Expand settles repetition, `set` and `only`, then
 * starts a new blueprint or takes those of the template in `use`, and Apply lays the entry's own
 * keys over them. Apply comes back to Expand for children, so the tree grows by recursion. Two
 * sets of values travel along: the inherited ones are kept in the blueprint and reach its
 * children, while the local ones belong to the text being read, and a template starts with its
 * parameters instead. Splice runs last, on the finished tree.
 */
#include "engine/scene/blueprint.h"

#include <fmt/core.h>

#include "engine/core/words.h"
#include "engine/scene/description.h"
#include "engine/scene/formula.h"

namespace talvoro {
namespace {

using Blueprints = std::vector<std::shared_ptr<Blueprint>>;

// The keys that say which objects there are, and not what they are like.
bool IsStructural(std::string_view key) {
    // Apply skips these because Expand has already dealt with them, and RefuseStructural turns
    // them away in overrides. A new key of this kind must be added here, or Apply would look for a
    // component of that name.
    return key == "use" || key == "with" || key == "params" || key == "set" || key == "only" ||
           key == "each" || key == "repeat";
}

// Written in place of a component or an overridden child, it takes that part or child away.
bool IsNone(const Node& node) {
    return node.IsScalar() && node.Text() == "none";
}

Node Without(const Node& map, std::string_view key) {
    std::vector<Node::Entry> entries;
    for (const Node::Entry& entry : map.Entries()) {
        if (entry.key != key) entries.push_back(entry);
    }
    return Node::Map(std::move(entries), map.Where());
}

// The old entry goes first, so a key stands only once in the result, at the end. The map passed in
// stays as it was.
Node With(const Node& map, const std::string& key, Node value) {
    const Node rest = Without(map, key);
    std::vector<Node::Entry> entries(rest.Entries().begin(), rest.Entries().end());
    entries.push_back({key, std::move(value), map.Where()});
    return Node::Map(std::move(entries), map.Where());
}

// A whole value may come from a parameter; what is inside it is filled in where it is used.
Node Shallow(const Node& node, const Scope& scope) {
    return node.IsScalar() ? Substituted(node, scope) : node;
}

bool WhenHolds(const Node::Entry& entry, const Scope& scope) {
    // Drops the five characters of "when ", so callers must have checked for that prefix.
    return Holds(std::string_view(entry.key).substr(5), scope, entry.source);
}

// The `with` of an object, joined by those of its `when` blocks that hold.
Node Arguments(const Node& text, const Scope& scope) {
    // Runs in the scope of the user of the template, since the objects that Apply will work on
    // don't exist yet. Blocks that hold are merged in the order they are written.
    Node arguments = Substituted(text["with"], scope);
    for (const Node::Entry& entry : text.Entries()) {
        if (entry.key.starts_with("when ") && entry.value.Has("with") && WhenHolds(entry, scope)) {
            arguments = Merged(arguments, Arguments(entry.value, scope));
        }
    }
    return arguments;
}

Node Parameters(const Node& declared, const Node& arguments, const Node& inherited,
                const Node& name) {
    const auto declaredEntries = declared.Entries();
    for (const Node::Entry& argument : arguments.Entries()) {
        // A misspelt argument fails where it is written, instead of leaving the default in force
        // unnoticed.
        if (std::ranges::count(declaredEntries, argument.key, &Node::Entry::key) == 0) {
            argument.source.Fail(
                fmt::format("{} has no parameter \"{}\"", name.Text(), argument.key));
        }
    }
    Scope scope{inherited, {}};
    // Parameters are settled in the order they are declared, and each joins the scope at once. So
    // a default may build on the parameters above it, but not on those below.
    for (const auto& [key, fallback, source] : declaredEntries) {
        const Node& value = arguments[key];
        // The word "required" as a default marks a parameter that must be given. A null argument
        // counts as not given.
        if (value.IsNull() && fallback.IsScalar() && fallback.Text() == "required") {
            name.Fail(fmt::format("{} needs the parameter \"{}\"", name.Text(), key));
        }
        scope.local = With(scope.local, key, value.IsNull() ? Substituted(fallback, scope) : value);
    }
    return scope.local;
}

void ApplyComponent(const Node::Entry& entry, const Node& value, Blueprint& blueprint) {
    // The type comes from the part before "#", but parts are matched by the whole key. So "Sprite"
    // and "Sprite#2" are two components of one type.
    const std::string_view name = Cut(entry.key, "#").first;
    const ComponentType* type = FindComponentType(name);
    if (!type) entry.source.Fail(fmt::format("there is no component or key \"{}\"", name));
    auto& parts = blueprint.parts;
    auto part = std::ranges::find(parts, entry.key, &Blueprint::Part::key);
    // Taking away a component that isn't there is allowed, but its type must exist, as that was
    // checked above.
    if (IsNone(value)) {
        if (part != parts.end()) parts.erase(part);
        return;
    }
    if (part == parts.end())
        part = parts.insert(part, {entry.key, type, Node::Map({}, entry.source)});
    // `enabled` is kept beside the fields, not among them, so it is read here and left out of the
    // merge. Fields that an earlier layer gave and this one doesn't mention stay.
    ReadValue(value["enabled"], part->enabled);
    part->fields = Merged(part->fields, Without(value, "enabled"));
}

// False when `key` is not one of an object's own.
bool ApplyOwn(std::string_view key, const Node& value, Blueprint& blueprint) {
    // Tells whether the key matched, not whether something was read: a null value leaves the field
    // alone, yet the key still counts as the object's own. Otherwise it would be looked up as a
    // component.
    const auto read = [&](std::string_view name, auto& field) {
        if (key == name) ReadValue(value, field);
        return key == name;
    };
    return read("name", blueprint.name) || read("tag", blueprint.tag) ||
           read("layer", blueprint.layer) || read("active", blueprint.active) ||
           read("at", blueprint.position) || read("angle", blueprint.angles.z) ||
           read("rotation", blueprint.angles) || read("scale", blueprint.scale) ||
           read("splice", blueprint.splice) || read("slot", blueprint.slot);
}

// Done last, so that overrides can still reach through an object that will give way.
void Splice(Blueprint& blueprint) {
    Blueprints children;
    for (const auto& child : blueprint.children) {
        // Goes to the bottom first, so that a spliced object inside another has already given way
        // when its parent is handled.
        Splice(*child);
        if (!child->splice) {
            children.push_back(child);
            continue;
        }
        // Only the position and the active flag are handed on; the angles, scale and components of
        // the spliced object go with it. With the child at [2, 0] and a grandchild at [1, 0], the
        // grandchild ends up at [3, 0].
        for (const auto& grandchild : child->children) {
            grandchild->position += child->position;
            grandchild->active = grandchild->active && child->active;
            children.push_back(grandchild);
        }
    }
    blueprint.children = std::move(children);
}

class Expander {
public:
    // The objects that one entry of a file stands for: none, one or many.
    Blueprints Expand(const Node& text, Scope scope) {
        // Comes before `set` and `only`, so that these are worked out anew for each copy and can
        // use its `i`.
        if (text.Has("each") || text.Has("repeat")) return ExpandMany(text, scope);
        const Node values = Shallow(text["set"], scope);
        for (const Node::Entry& entry : values.Entries()) {
            // Each value sees the ones set before it. The scope is this call's own copy, so
            // siblings of the object don't get them.
            scope.inherited = With(scope.inherited, entry.key, Substituted(entry.value, scope));
        }
        const Node& only = text["only"];
        // Checked after `set`, whose values it may use, and before `use`, so a template that isn't
        // wanted is never read.
        if (!only.IsNull() && !Holds(only.Text(), scope, only.Where())) return {};

        Blueprints blueprints;
        if (text.Has("use")) {
            blueprints = Use(Substituted(text["use"], scope), Arguments(text, scope), scope);
        } else {
            blueprints.push_back(std::make_shared<Blueprint>(
                Blueprint{.inherited = scope.inherited, .source = text.Where()}));
        }
        // Local values are those of the text that uses the template, but the inherited ones come
        // from the blueprint, so these keys also see what the template has `set`.
        for (const auto& blueprint : blueprints) Apply(text, scope.local, *blueprint);
        return blueprints;
    }

private:
    Blueprints ExpandMany(const Node& text, const Scope& scope) {
        const bool each = text.Has("each");
        // Only one of the two keys is taken out. With both, Expand returns here for the other: two
        // cases and `repeat: 3` make six objects, and `i` then counts the repeats from 0 to 2.
        const Node rest = Without(text, each ? "each" : "repeat");
        const Node cases = Shallow(text[each ? "each" : "repeat"], scope);
        // A `repeat` of zero or less makes nothing.
        const int count = each ? static_cast<int>(cases.Items().size()) : ReadAs<int>(cases);
        Blueprints all;
        for (int i = 0; i < count; ++i) {
            const Scope numbered{scope.inherited, With(scope.local, "i", Node::FromNumber(i))};
            Node one = rest;
            if (each) {
                const Node item = Shallow(cases.Items()[i], numbered);
                // A case that is a list is short for a position: [4, 1] becomes `at: [4, 1]`. Any
                // other case is merged over the keys that all cases share.
                one = item.IsList() ? With(rest, "at", item) : Merged(rest, item);
            }
            const Blueprints made = Expand(one, numbered);
            all.insert(all.end(), made.begin(), made.end());
        }
        return all;
    }

    Blueprints Use(const Node& name, const Node& arguments, const Scope& scope) {
        // A `use` that comes out null, for instance from a parameter, makes no object and is no
        // error.
        if (name.IsNull()) return {};
        const std::string path = "templates/" + name.Text() + ".yaml";
        if (!content::Exists(path))
            name.Fail(fmt::format("there is no template \"{}\"", name.Text()));
        // The list holds just the chain of templates open now. Using one twice side by side is
        // fine, but inside itself it would never end.
        if (std::ranges::count(using_, path) > 0) {
            name.Fail(fmt::format("the template \"{}\" uses itself", name.Text()));
        }
        const Node text = content::ReadYaml(path);
        using_.push_back(path);
        Blueprints blueprints = Expand(
            text, {scope.inherited, Parameters(text["params"], arguments, scope.inherited, name)});
        // Closed before the caller applies its own keys, so children given to a template may use
        // that same template.
        using_.pop_back();
        for (const auto& blueprint : blueprints) {
            // "props/crate" gives the name "crate"; without a slash, rfind returns npos and adding
            // 1 wraps to 0, which keeps the whole name. The caller's own `name` is applied later
            // and wins.
            if (blueprint->name.empty())
                blueprint->name = name.Text().substr(name.Text().rfind('/') + 1);
        }
        return blueprints;
    }

    void Apply(const Node& text, const Node& local, Blueprint& blueprint) {
        const Scope scope{blueprint.inherited, local};
        // Overrides and conditions come after the plain keys, wherever they were written.
        const auto isLater = [](const std::string& key) {
            return key.starts_with("./") || key.starts_with("when ");
        };
        for (const Node::Entry& entry : text.Entries()) {
            if (IsStructural(entry.key) || isLater(entry.key)) continue;
            if (entry.key == "children") {
                // Filled in only at the top, since each child may bring an `i` or `set` of its
                // own.
                AddChildren(Shallow(entry.value, scope), scope, blueprint);
            } else if (const Node value = Substituted(entry.value, scope);
                       !ApplyOwn(entry.key, value, blueprint)) {
                ApplyComponent(entry, value, blueprint);
            }
        }
        for (const Node::Entry& entry : text.Entries()) {
            if (entry.key.starts_with("./")) {
                Override(entry, local, blueprint);
            } else if (entry.key.starts_with("when ") && WhenHolds(entry, scope)) {
                // `with` may stand here because Arguments has already used it. The other
                // structural keys would come too late, as the object exists by now.
                RefuseStructural(Without(entry.value, "with"));
                Apply(entry.value, local, blueprint);
            }
        }
    }

    void AddChildren(const Node& list, const Scope& scope, Blueprint& blueprint) {
        bool slotted = false;
        // Children go into every direct child that is a slot, and from there into slots further
        // in. The list is expanded again for each slot, so no two share a blueprint; without a
        // slot, they are added to the object itself.
        for (const auto& slot : blueprint.children) {
            if (!slot->slot) continue;
            AddChildren(list, {slot->inherited, scope.local}, *slot);
            slotted = true;
        }
        if (slotted) return;
        for (const Node& child : list.Items()) {
            const Blueprints made = Expand(Shallow(child, scope), scope);
            blueprint.children.insert(blueprint.children.end(), made.begin(), made.end());
        }
    }

    void Override(const Node::Entry& entry, const Node& local, Blueprint& blueprint) {
        const Node text = Shallow(entry.value, {blueprint.inherited, local});
        if (!IsNone(text)) RefuseStructural(text);
        if (!OverrideAt(std::string_view(entry.key).substr(2), text, local, blueprint)) {
            entry.source.Fail(fmt::format("there is no \"{}\" to override", entry.key));
        }
    }

    // Reaches every object on that path, since `each` and `repeat` make many of one name.
    bool OverrideAt(std::string_view path, const Node& text, const Node& local, Blueprint& parent) {
        const auto [name, rest] = Cut(path, "/");
        const auto named = [name = name](const auto& child) { return child->name == name; };
        // The count of erased children tells whether there was one, so removing a name that isn't
        // there fails like any other override.
        if (rest.empty() && IsNone(text)) return std::erase_if(parent.children, named) > 0;
        bool found = false;
        for (const auto& child : parent.children) {
            if (!named(child)) continue;
            if (rest.empty()) Apply(text, local, *child);
            // `found` stands last on purpose: if it came first, the first match would keep the
            // path from being followed in later children of the same name. One match anywhere is
            // enough to succeed.
            found = rest.empty() || OverrideAt(rest, text, local, *child) || found;
        }
        return found;
    }

    static void RefuseStructural(const Node& text) {
        for (const Node::Entry& entry : text.Entries()) {
            if (IsStructural(entry.key)) {
                entry.source.Fail(fmt::format("\"{}\" can't stand in an override", entry.key));
            }
        }
    }

    std::vector<std::string> using_;  // the templates being read, outermost first
};

}  // namespace

std::shared_ptr<const Blueprint> ReadBlueprint(const Node& text, const Node& inherited) {
    const Blueprints blueprints = Expander().Expand(text, {inherited, {}});
    if (blueprints.empty()) return nullptr;
    // Checked after expanding, so `each` or `repeat` is allowed as long as it leaves one object.
    if (blueprints.size() > 1) text.Fail("this must be one object, and is several");
    Splice(*blueprints.front());
    return blueprints.front();
}

}  // namespace talvoro
