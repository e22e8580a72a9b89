/*
 * Finds which described field holds the alpha or colour of a component or object and binds to it,
 * so that callers needn't know the component's type.
 */
#include "engine/motion/tint.h"

#include "engine/scene/description.h"

namespace talvoro {
namespace {

bool Describes(const Component& component, std::string_view field) {
    return component.Type().description.FindField(field) != nullptr;
}

Component& FirstWith(Object& object, std::initializer_list<std::string_view> fields, Source where) {
    // Fields are the outer loop, so an "alpha" on the second component wins over a "color" on the
    // first.
    for (const std::string_view field : fields) {
        for (const auto& component : object.Components()) {
            if (Describes(*component, field)) return *component;
        }
    }
    where.Fail("nothing on \"" + object.name + "\" has a colour");
}

}  // namespace

Binding BindAlpha(Component& component, Source where) {
    // Nothing is checked here for "color.a"; a component with neither field is left to
    // Binding::To.
    return Binding::To(component, Describes(component, "alpha") ? "alpha" : "color.a", where);
}

Binding BindAlpha(Object& object, Source where) {
    return BindAlpha(FirstWith(object, {"alpha", "color"}, where), where);
}

Binding BindColor(Object& object, Source where) {
    return Binding::To(FirstWith(object, {"color"}, where), "color", where);
}

}  // namespace talvoro
