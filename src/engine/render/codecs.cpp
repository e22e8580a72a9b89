/*
 * Reads pictures, materials and vertices from nodes, and binds members of a material to channels
 * that clips can drive. A material written in place starts from ReadBase and then takes its
 * entries in order, with unknown keys looked up as shader properties. Bound channels go through
 * Writable, which gives the slot a material of its own before a shared one could change.
 */
#include "engine/render/codecs.h"

#include "engine/render/shader.h"

namespace talvoro {
namespace {

using Type = Shader::Uniform::Type;

TextureRef ReadTexture(const Node& node) {
    const Picture* picture = ReadAs<const Picture*>(node);
    return picture ? picture->GetTexture() : nullptr;
}

MaterialRef ReadNamed(const Node& name) {
    MaterialRef material = Material::Named(name.Text());
    if (!material) name.Fail("there is no material \"" + name.Text() + '"');
    return material;
}

// `like` comes first, and a `shader` beside it has no effect. The copy keeps the entries that
// follow from changing the named material.
MaterialRef ReadBase(const Node& node) {
    if (node.Has("like")) return ReadNamed(node["like"])->Copy();
    if (!node.Has("shader")) return std::make_shared<Material>();
    const std::string& shader = node["shader"].Text();
    if (!Shader::Find(shader)) node["shader"].Fail("there is no shader \"" + shader + '"');
    return std::make_shared<Material>(shader);
}

void ReadProperty(const Node::Entry& entry, Material& material) {
    const Shader::Uniform* uniform = material.GetShader().FindUniform(entry.key);
    if (!uniform) entry.source.Fail("the shader has no property \"" + entry.key + '"');
    // A null leaves the property as the base has it, though its name has been checked by now.
    if (entry.value.IsNull()) return;
    if (uniform->type == Type::Texture) {
        material.SetTexture(entry.key, ReadTexture(entry.value));
    } else if (entry.value.IsNumber()) {
        material.SetFloat(entry.key, entry.value.Number());
    } else {
        material.SetVector(entry.key, ReadChannels(entry.value));
    }
}

// Clips must not write to a material that others share.
Material& Writable(MaterialRef& material) {
    // The new material or copy replaces the one in the caller's slot, while other holders keep the
    // shared one.
    if (!material) material = std::make_shared<Material>();
    if (material->IsNamed()) material = material->Copy();
    return *material;
}

// Captures the slot and not the material in it, since Writable may put another there. The slot
// must outlive the channels. Even a read goes through Writable and can make the copy.
Channels BindTextureMove(MaterialRef& value, Vec2 Material::*field) {
    return {2, [&value, field] { return Vec4(Writable(value).*field, 0, 0); },
            [&value, field](Vec4 to) { Writable(value).*field = to; }};
}

Channels BindProperty(MaterialRef& value, const std::string& name) {
    // These two names win over any shader property called the same, and work on an empty slot too,
    // which a property doesn't.
    if (name == "offset") return BindTextureMove(value, &Material::textureOffset);
    if (name == "scale") return BindTextureMove(value, &Material::textureScale);
    const Shader::Uniform* uniform = value ? value->GetShader().FindUniform(name) : nullptr;
    // Counts on the types up to Vec4 being numbered by their width: 0 gives one channel and 3
    // gives four. Textures and unknown names give empty channels.
    if (!uniform || uniform->type > Type::Vec4) return {};
    return {static_cast<int>(uniform->type) + 1,
            [&value, name] { return Writable(value).GetVector(name); },
            [&value, name](Vec4 to) { Writable(value).SetVector(name, to); }};
}

}  // namespace

void Codec<const Picture*>::Read(const Node& node, const Picture*& value, const Reading&) {
    value = Picture::Find(node.Text());
    // The lookup comes before the test for "none", which is thus the one name that may find
    // nothing.
    if (!value && node.Text() != "none") node.Fail("there is no picture \"" + node.Text() + '"');
}

void Codec<MaterialRef>::Read(const Node& node, MaterialRef& value, const Reading&) {
    if (node.IsScalar()) {
        // A bare name shares the material itself, where the in-place form below makes a new one.
        value = node.Text() == "none" ? nullptr : ReadNamed(node);
        return;
    }
    value = ReadBase(node);
    for (const Node::Entry& entry : node.Entries()) {
        if (entry.key == "blend") {
            ReadValue(entry.value, value->blend);
        } else if (entry.key == "repeat") {
            ReadValue(entry.value, value->repeat);
        } else if (entry.key == "picture") {
            value->mainTexture = ReadTexture(entry.value);
        } else if (entry.key == "offset") {
            ReadValue(entry.value, value->textureOffset);
        } else if (entry.key == "scale") {
            // ReadBase has already used `shader` and `like`. Whatever else is left must be a
            // property, so a misspelt key fails there.
            ReadValue(entry.value, value->textureScale);
        } else if (entry.key != "shader" && entry.key != "like") {
            ReadProperty(entry, *value);
        }
    }
}

// "offset.x" binds "offset" and then takes its member "x"; "_Alpha" has no dot and is bound whole.
Channels Codec<MaterialRef>::Bind(MaterialRef& value, std::string_view member) {
    const std::size_t dot = member.find('.');
    const Channels whole = BindProperty(value, std::string(member.substr(0, dot)));
    return dot == std::string_view::npos ? whole : whole.Member(member.substr(dot + 1));
}

void Codec<Vertex>::Read(const Node& node, Vertex& value, const Reading&) {
    ReadValue(node.At("at"), value.position);
    ReadValue(node["uv"], value.uv);
    ReadValue(node["color"], value.color);
}

}  // namespace talvoro
