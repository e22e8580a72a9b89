/*
 * Reads shader files, splits them into stages and links them into GL programs on first use. Find()
 * reads and parses a file without touching GL; the constructor sorts its lines into shared,
 * vertex, flat and fragment text and notes the uniforms with their defaults. Use() links if need
 * be, then sends the view, the material's properties and the textures, so it needs a current GL
 * context. Errors in a file are thrown as ContentError with its path.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <map>
#include <sstream>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/device/memory.h"

namespace talvoro {
namespace {

using Type = Shader::Uniform::Type;

constexpr std::pair<std::string_view, Type> kTypes[] = {
    {"float", Type::Float}, {"vec2", Type::Vec2},   {"vec3", Type::Vec3},
    {"vec4", Type::Vec4},   {"mat4", Type::Matrix}, {"sampler2D", Type::Texture}};

constexpr std::pair<std::string_view, Blend> kBlends[] = {
    {"additive", Blend::Additive}, {"multiply", Blend::Multiply}, {"opaque", Blend::Opaque}};

// A file that can't be read gives an empty string, which Find() takes to mean that there is no
// such shader.
std::string ReadSource(std::string_view name) {
    const std::string path = "shaders/" + std::string(name) + ".glsl";
    return content::ReadText(path).value_or("");
}

// The numbers of "0.5;" or "vec2(1.0, 0.0);". One number stands for all.
Vec4 ReadNumbers(std::string text) {
    // Drops everything up to the bracket, leaving "1.0, 0.0);" of the second example. Without a
    // bracket, npos + 1 wraps to 0 and nothing is dropped. Looking only before the semicolon keeps
    // out a bracket in a trailing comment.
    text.erase(0, text.substr(0, text.find(';')).find('(') + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    Vec4 value{};
    int count = 0;
    // Stops by itself at the closing bracket or semicolon, which is no number, or after four.
    for (float number; count < 4 && numbers >> number;) value[count++] = number;
    return count == 1 ? Vec4(value.x) : value;
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char cause[1024] = "";
    glGetShaderInfoLog(shader, sizeof cause, nullptr, cause);
    throw ContentError("content/shaders/" + name + ".glsl: " + cause);
}

// Stands in for a texture that was never set. Like most, it is no power of two wide or high, so
// that a software renderer builds the same code for both.
Texture& White() {
    static Texture* const white = [] {
        auto* texture = new Texture(3, 3);
        texture->Write({0, 0, 3, 3}, std::vector<std::uint8_t>(3 * 3 * 4, 255));
        return texture;
    }();
    return *white;
}

// Names that Find() has loaded since TakeNewcomers() last emptied the list.
std::vector<std::string> newcomers;
bool compiled = false;  // since the compiler was last let go

}  // namespace

// The map never moves its elements, so the pointers stay good as more shaders are added. A name
// that isn't found isn't remembered, and is looked for in the content again on each call.
Shader* Shader::Find(std::string_view name) {
    static std::map<std::string, Shader, std::less<>> shaders;
    if (const auto found = shaders.find(name); found != shaders.end()) return &found->second;
    const std::string source = ReadSource(name);
    if (source.empty()) return nullptr;
    Shader& shader = shaders.emplace(name, Shader(std::string(name), source)).first->second;
    newcomers.emplace_back(name);
    return &shader;
}

std::vector<std::string> Shader::TakeNewcomers() {
    return std::exchange(newcomers, {});
}

// Frees the compiler on the second call in a row without a link between: after a link the first
// call returns false and starts waiting, the next frees and returns true, and later ones return
// false until something links again.
bool Shader::ReleaseCompiler() {
    // Linking comes in runs of a few frames as a scene opens; freeing costs some milliseconds.
    static bool waiting = false;
    if (std::exchange(compiled, false)) {
        waiting = true;
        return false;
    }
    if (!std::exchange(waiting, false)) return false;
    glReleaseShaderCompiler();
    return true;
}

Shader::Shader(std::string name, const std::string& source) : name_(std::move(name)) {
    std::string* section = &shared_;
    std::istringstream lines(source);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with("#pragma ")) {
            // Takes the word up to the next space. Without one, `find` gives npos and the count
            // runs past the end, which `substr` cuts to the rest of the line.
            ReadPragma(line.substr(8, line.find(' ', 8) - 8), section);
            line = "#line " + std::to_string(number + 1);
        } else if (line.starts_with("uniform ")) {
            line = ReadUniform(line);
        }
        *section += line + '\n';
    }
}

// `section` is a reference to the constructor's pointer: changing it sends the lines that follow
// to another stage. The blend words and "repeat" apply to the whole shader, wherever they stand.
void Shader::ReadPragma(const std::string& word, std::string*& section) {
    const auto blend = std::ranges::find(kBlends, word, [](auto& row) { return row.first; });
    if (blend != std::end(kBlends)) {
        blend_ = blend->second;
    } else if (word == "repeat") {
        repeat_ = true;
    } else if (word == "vertex" || word == "flat" || word == "fragment") {
        section = word == "vertex" ? &vertex_ : word == "flat" ? &flat_ : &fragment_;
    } else {
        throw ContentError("content/shaders/" + name_ + ".glsl: unknown pragma " + word);
    }
}

// Takes note of a property, and gives its declaration less the default, which GLSL ES forbids.
std::string Shader::ReadUniform(const std::string& line) {
    // "uniform float glow = 0.5;" is cut at the equals sign: it notes a float named glow with a
    // fallback of 0.5 and gives back "uniform float glow ;". The type must directly follow the
    // keyword, so a precision word between them is refused.
    const std::size_t end = line.find_first_of("=;");
    std::string keyword, typeName;
    Uniform& uniform = uniforms_.emplace_back();
    std::istringstream(line.substr(0, end)) >> keyword >> typeName >> uniform.name;

    const auto type = std::ranges::find(kTypes, typeName, [](auto& row) { return row.first; });
    if (type == std::end(kTypes) || end == std::string::npos) {
        throw ContentError("content/shaders/" + name_ + ".glsl: can't read " + line);
    }
    uniform.type = type->second;
    if (uniform.type == Type::Matrix) {
        // A matrix falls back to the identity, even where the line has a default.
        uniform.fallback = Mat4(1);
    } else if (line[end] == '=') {
        // Vectors and floats are kept in the first column, from which Send() takes them.
        uniform.fallback[0] = ReadNumbers(line.substr(end + 1));
    }
    return line.substr(0, end) + ';';
}

const Shader::Uniform* Shader::FindUniform(std::string_view name) const {
    const auto found = std::ranges::find(uniforms_, name, &Uniform::name);
    return found != uniforms_.end() ? &*found : nullptr;
}

void Shader::Link() {
    std::vector<GLuint> stages;
    const auto stage = [&](GLenum kind, const std::string& defines, const std::string& section) {
        // The version must be the first line that GLSL sees, and the defines come before the
        // prelude so that they hold there as well. The prelude's own lines would shift the count,
        // hence the restart at 1.
        const std::string source = "#version 300 es\n" + defines + ReadSource("_prelude") +
                                   "#line 1\n" + shared_ + section;
        const GLuint shader = Compile(kind, source, name_);
        glAttachShader(program_, shader);
        // Only marks it for deletion while it is attached; detaching it after the link is what
        // frees it.
        glDeleteShader(shader);
        stages.push_back(shader);
    };
    program_ = glCreateProgram();
    const std::string defines = std::string("#define VERTEX\n") +
                                (PlacesVertices() ? "#define PLACED\n" : "") +
                                (flat_.empty() ? "" : "#define FLAT\n");
    stage(GL_VERTEX_SHADER, defines, vertex_ + flat_);
    stage(GL_FRAGMENT_SHADER, "", fragment_);
    glLinkProgram(program_);
    compiled = true;
    // Linked, the program needs them no more, and what the driver compiled them to goes with them.
    for (const GLuint shader : stages) glDetachShader(program_, shader);
    GiveBackFreedMemory();  // the compiler's scratch, which would add up to the level's peak

    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char cause[1024] = "";
        glGetProgramInfoLog(program_, sizeof cause, nullptr, cause);
        throw ContentError("content/shaders/" + name_ + ".glsl: " + cause);
    }
    const auto locate = [&](const char* name) { return glGetUniformLocation(program_, name); };
    // A uniform that the program doesn't use gets location -1, which the glUniform calls ignore,
    // so Use() and Send() needn't check.
    builtIn_ = {locate("projection"), locate("objectToWorld"), locate("textureTransform"),
                locate("targetSize"), locate("time")};
    for (Uniform& uniform : uniforms_) uniform.location = locate(uniform.name.c_str());
}

void Shader::Use(const Material& material, Texture* mainTexture, const View& view) {
    if (!program_) Link();
    glUseProgram(program_);
    glUniformMatrix4fv(builtIn_.projection, 1, GL_FALSE, &view.projection[0].x);
    glUniformMatrix4fv(builtIn_.objectToWorld, 1, GL_FALSE, &view.objectToWorld[0].x);
    glUniform4f(builtIn_.textureTransform, material.textureScale.x, material.textureScale.y,
                material.textureOffset.x, material.textureOffset.y);
    glUniform2fv(builtIn_.targetSize, 1, &view.targetSize.x);
    glUniform1f(builtIn_.time, static_cast<float>(Clock::Now()));

    // Unit 0 is kept for the main texture, and Send() counts up from 1 for the others. It is made
    // active again after them, because binding acts on the active unit.
    int textureUnit = 0;
    for (const Uniform& uniform : uniforms_) Send(uniform, material, textureUnit);
    glActiveTexture(GL_TEXTURE0);
    (mainTexture ? *mainTexture : White()).Bind(material.repeat || material.MovesTexture());
}

void Shader::Send(const Uniform& uniform, const Material& material, int& textureUnit) {
    // Read as a matrix whatever the type; for a smaller type the call below takes just the leading
    // numbers of the first column.
    const Mat4 value = material.GetMatrix(uniform.name);
    switch (uniform.type) {
        case Type::Float:
            return glUniform1fv(uniform.location, 1, &value[0].x);
        case Type::Vec2:
            return glUniform2fv(uniform.location, 1, &value[0].x);
        case Type::Vec3:
            return glUniform3fv(uniform.location, 1, &value[0].x);
        case Type::Vec4:
            return glUniform4fv(uniform.location, 1, &value[0].x);
        case Type::Matrix:
            return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &value[0].x);
        case Type::Texture: {
            const TextureRef texture = material.GetTexture(uniform.name);
            // The count goes up before it is used, and the same number then tells the sampler
            // which unit to read.
            glActiveTexture(GL_TEXTURE0 + ++textureUnit);
            (texture ? *texture : White()).Bind(material.repeat);
            return glUniform1i(uniform.location, textureUnit);
        }
    }
}

}  // namespace talvoro
