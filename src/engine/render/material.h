#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace talvoro {

class Material;
class Shader;
using MaterialRef = std::shared_ptr<Material>;

enum class Blend { Alpha, Additive, Multiply, Opaque };

// A shader of content/shaders with values for its named properties. A property that was never set
// has the shader's default. Setting one that the shader lacks is allowed, and only read back.
class Material {
public:
    explicit Material(std::string_view shader = "sprite");

    // The one material of that name in content/data/materials.yaml, shared by all who ask for it
    // while any of them lives. Null when there is none.
    static MaterialRef Named(std::string_view name);
    bool IsNamed() const { return named_; }
    MaterialRef Copy() const;

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    void SetMatrix(std::string_view name, const Mat4& value);
    void SetTexture(std::string_view name, TextureRef value);
    void SetAlpha(std::string_view colorName, float alpha);

    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Mat4 GetMatrix(std::string_view name) const;
    TextureRef GetTexture(std::string_view name) const;

    // No property was ever set: it draws as its shader's defaults have it.
    bool SetsNothing() const { return properties_.empty(); }
    bool MovesTexture() const { return textureOffset != Vec2{} || textureScale != Vec2{1, 1}; }
    Shader& GetShader() const { return *shader_; }

    Blend blend = Blend::Alpha;  // starts as the shader says
    bool repeat = false;  // its textures repeat beyond 0..1; a moved or scaled main one always does
    TextureRef mainTexture;  // for what brings no picture of its own
    Vec2 textureOffset{};    // the main texture is read at uv * textureScale + textureOffset
    Vec2 textureScale{1, 1};

private:
    struct Property {
        std::string name;
        Mat4 value{0};  // a float, a colour or a vector lies in the first column
        TextureRef texture;
    };

    Property& Slot(std::string_view name);
    const Property* Find(std::string_view name) const;

    Shader* shader_;
    std::vector<Property> properties_;
    bool named_ = false;
};

}  // namespace talvoro
