#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"

namespace talvoro {

// A file of content/shaders; docs/drawing.md tells what goes in one. It is read when first asked
// for and compiled in the next drawn frame, so its properties are known with no display too.
class Shader {
public:
    struct Uniform {
        enum class Type { Float, Vec2, Vec3, Vec4, Matrix, Texture };

        std::string name;
        Type type = Type::Float;
        Mat4 fallback{0};  // laid out like a material's property
        int location = -1;
    };

    struct View {
        const Mat4& projection;
        const Mat4& objectToWorld;
        Vec2 targetSize;
    };

    // Null when there is no such file. Shaders live as long as the program.
    static Shader* Find(std::string_view name);
    // The names of those first asked for since the last call.
    static std::vector<std::string> TakeNewcomers();
    // Lets the device's compiler go, and tells if so, in the first frame that links nothing after
    // one that did: it keeps what it builds shaders from, a few MiB. Call it once a frame.
    static bool ReleaseCompiler();

    const std::string& Name() const { return name_; }
    const Uniform* FindUniform(std::string_view name) const;
    Blend DefaultBlend() const { return blend_; }
    bool RepeatsTextures() const { return repeat_; }
    // It has a vertex section, which gets positions in the object's own space.
    bool PlacesVertices() const { return !vertex_.empty(); }

    // Makes it the device's program, with the material's values. Throws if it doesn't compile.
    void Use(const Material& material, Texture* mainTexture, const View& view);

private:
    Shader(std::string name, const std::string& source);
    void ReadPragma(const std::string& word, std::string*& section);
    std::string ReadUniform(const std::string& line);
    void Link();
    void Send(const Uniform& uniform, const Material& material, int& textureUnit);

    std::string name_;
    std::string shared_;
    std::string vertex_;
    std::string flat_;
    std::string fragment_;
    std::vector<Uniform> uniforms_;
    Blend blend_ = Blend::Alpha;
    bool repeat_ = false;

    unsigned program_ = 0;
    struct {
        int projection, objectToWorld, textureTransform, targetSize, time;
    } builtIn_{};
};

}  // namespace talvoro
