/*
 * Keeps a material's values in a short list searched by name, where numbers of every shape share
 * one matrix. Setters add an entry on first use; getters never do, and fall back on the shader's
 * default.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/render/codecs.h"
#include "engine/render/shader.h"

namespace talvoro {
namespace {

constexpr auto kLibrary = "data/materials.yaml";

Shader& ShaderNamed(std::string_view name) {
    Shader* shader = Shader::Find(name);
    if (!shader) throw ContentError("there is no shader \"" + std::string(name) + '"');
    return *shader;
}

}  // namespace

// An unknown shader throws here, so the pointer is never null afterwards.
Material::Material(std::string_view shader) : shader_(&ShaderNamed(shader)) {
    blend = shader_->DefaultBlend();
    repeat = shader_->RepeatsTextures();
}

MaterialRef Material::Named(std::string_view name) {
    static std::map<std::string, std::weak_ptr<Material>> living;
    // Weak, so the list keeps no material alive: once the last holder lets go, the next call reads
    // it anew. Map entries stay put, so this reference outlasts additions.
    std::weak_ptr<Material>& known = living[std::string(name)];
    MaterialRef material = known.lock();
    if (material) return material;

    material = ReadAs<MaterialRef>(content::ReadYaml(kLibrary)[name]);
    if (material) material->named_ = true;
    known = material;
    return material;
}

MaterialRef Material::Copy() const {
    MaterialRef copy = std::make_shared<Material>(*this);
    // The copy took the flag along with the values, but it isn't the shared one.
    copy->named_ = false;
    return copy;
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found != properties_.end() ? &*found : nullptr;
}

// The reference holds only until another property is added, which may move them all.
Material::Property& Material::Slot(std::string_view name) {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found != properties_.end() ? *found : properties_.emplace_back(std::string(name));
}

void Material::SetFloat(std::string_view name, float value) {
    // Fills all four components, of which GetFloat reads the first.
    SetVector(name, Vec4(value));
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

void Material::SetVector(std::string_view name, Vec4 value) {
    // Replaces the first column only; the others keep what SetMatrix left there.
    Slot(name).value[0] = value;
}

void Material::SetMatrix(std::string_view name, const Mat4& value) {
    Slot(name).value = value;
}

void Material::SetTexture(std::string_view name, TextureRef value) {
    Slot(name).texture = std::move(value);
}

void Material::SetAlpha(std::string_view colorName, float alpha) {
    // A colour never set starts from the shader's default, and is stored from then on.
    SetColor(colorName, GetColor(colorName).WithAlpha(alpha));
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view name) const {
    return GetMatrix(name)[0];
}

Mat4 Material::GetMatrix(std::string_view name) const {
    if (const Property* property = Find(name)) return property->value;
    const Shader::Uniform* uniform = shader_->FindUniform(name);
    return uniform ? uniform->fallback : Mat4(0);
}

TextureRef Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

}  // namespace talvoro
