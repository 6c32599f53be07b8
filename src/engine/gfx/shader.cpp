/*
 * Turns a folder of ".frag" files into Shaders and links their GL programs at first use.
 * LoadFolder runs Append over each file, which follows includes, takes directives out as settings
 * and hands uniform lines to AppendUniform; names of other shaders become pointers once the whole
 * map is filled. Shaders with the same code share one program id through linked, so whichever is
 * used first links it for the others. Bad directives and names throw ContentError at load, bad
 * GLSL in Use, which needs a current context.
 */
#include "engine/gfx/shader.h"

#include <GLES3/gl3.h>
#include <cctype>
#include <fmt/core.h>
#include <sstream>
#include <string_view>

#include "engine/base/data_node.h"
#include "engine/base/files.h"

namespace holeshot {
namespace {

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
// Lays the triangles out where their texture coordinates fall, so that a shader paints its own texture.
uniform bool unwrap;
out vec2 uv;
out vec4 tint;
out vec3 world;
void main() {
    uv = textureCoordinate;
    tint = color;
    world = position;
    gl_Position = unwrap ? vec4(textureCoordinate * 2.0 - 1.0, 0.0, 1.0) : toClip * vec4(position, 1.0);
})";

constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
in vec2 uv;
in vec4 tint;
in vec3 world;
out vec4 fragment;
#line 1
)";

// Runs from the first quote to the last. Without quotes, npos + 1 wraps to 0 and the whole line
// comes back.
std::string Quoted(const std::string& line) {
    const size_t start = line.find('"') + 1;
    return line.substr(start, line.rfind('"') - start);
}

// The position in names becomes the enum's value, so the list must keep the enum's order:
// "premultiplied" is third among the blends and gives 2.
template <class Enum>
Enum Choose(const std::string& word, std::initializer_list<std::string_view> names, const std::string& file) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw ContentError(fmt::format("{}: \"{}\" is not known here", file, word));
    return static_cast<Enum>(found - names.begin());
}

/// From "0.5" or "vec4(1.0, 0.0, 0.0, 1.0)"; a single number fills every channel.
Vec4 ParseFallback(std::string text) {
    // Without a bracket npos + 1 is 0 and nothing is erased. "vec2(0.5, 2.0)" gives (0.5, 2, 0,
    // 0), while "0.5" and "vec3(0.5)" give 0.5 in all four channels.
    text.erase(0, text.find('(') + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    Vec4 value(0);
    int count = 0;
    for (float number; count < 4 && numbers >> number;) value[count++] = number;
    return count == 1 ? Vec4(value.x) : value;
}

/// The code alone, without comments or blank lines, so that shaders which differ only in what they say about themselves
/// share a program.
std::string CodeOf(const std::string& source) {
    // By hand rather than by regular expressions, which took 10 ms of every start.
    std::string bare;
    for (size_t at = 0; at < source.size();) {
        const size_t comment = std::min(source.find("//", at), source.size());
        bare.append(source, at, comment - at);
        // Stops at the line break, not after it, so that the break survives and a directive such
        // as #define still ends there.
        at = std::min(source.find('\n', comment), source.size());
    }
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::string code;
    for (size_t at = 0; at < bare.size();) {
        if (!isBlank(bare[at])) {
            code += bare[at++];
            continue;
        }
        size_t end = at;
        while (end < bare.size() && isBlank(bare[end])) ++end;
        // Blanks that hold a line break become the break alone.
        const std::string_view blanks(bare.data() + at, end - at);
        code += blanks.find('\n') == blanks.npos ? std::string(blanks) : "\n";
        at = end;
    }
    return code;
}

/// Whether the word stands alone somewhere in the source.
bool NamesWord(const std::string& source, std::string_view word) {
    const auto isWordPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // Finds "world" in "world.xz" but not in "worldly" or "my_world". Comments are searched as
    // well, so a mention there counts.
    for (size_t at = source.find(word); at != source.npos; at = source.find(word, at + 1)) {
        const size_t after = at + word.size();
        if ((at == 0 || !isWordPart(source[at - 1])) && (after == source.size() || !isWordPart(source[after])))
            return true;
    }
    return false;
}

void Attach(GLuint program, GLenum stage, const std::string& source, const std::string& file) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Deletion waits until the program lets go of the shader, so nothing else has to free it.
    glDeleteShader(shader);
    const std::string_view complaint = log;
    if (!compiled)
        throw ContentError(fmt::format("{} does not compile: {}", file, complaint.substr(0, complaint.find('\n'))));
}

}  // namespace

std::map<std::string, Shader, std::less<>> Shader::LoadFolder(const std::string& folder) {
    std::map<std::string, Shader, std::less<>> shaders;
    for (const std::string& fileName : ListFiles(folder, ".frag")) {
        Shader shader;
        shader.file = folder + "/" + fileName;
        shader.Append(folder, fileName);
        shader.linkedSource = std::make_shared<const std::string>(kFragmentPrelude + shader.source);
        shader.readsWorld = NamesWord(shader.source, "world");
        shader.CheckKeepable();
        if (shader.name.empty() || !shaders.try_emplace(shader.name, shader).second) {
            throw ContentError(shader.file + " needs a name of its own");
        }
    }
    std::map<std::string, const Shader*> programs;
    for (auto& [name, shader] : shaders) {
        // The key leaves out directives and uniform defaults, which Append takes from the text, so
        // shaders that differ only in those share a program too. The first by name lends its id
        // and its source to the rest.
        const auto [same, isNew] = programs.try_emplace(CodeOf(shader.source), &shader);
        if (isNew) continue;
        shader.linked = same->second->linked;
        // The renderer keys what it compiles by the source too, comments and all: a program linked from another
        // shader's source would look for it where the shader used alone did not put it.
        shader.linkedSource = same->second->linkedSource;
    }
    for (auto& [name, shader] : shaders) {
        if (shader.keptShownByName.empty()) continue;
        const auto found = shaders.find(shader.keptShownByName);
        // A shader that is itself kept is refused, which also rules out one that names itself.
        if (found == shaders.end() || found->second.keptSize != Vec2i(0))
            throw ContentError(
                fmt::format("{}: \"{}\" is no shader to show its layers", shader.file, shader.keptShownByName));
        // Points at a node of the map, which stays put when the map is moved or grows. A copy of
        // the map would still point into the first one.
        shader.keptShownBy = &found->second;
    }
    for (auto& [name, shader] : shaders) {
        if (shader.untintedName.empty()) continue;
        const auto found = shaders.find(shader.untintedName);
        if (found == shaders.end() || found->second.blend != shader.blend || found->second.keptSize != Vec2i(0))
            throw ContentError(
                fmt::format("{}: \"{}\" is no plain shader with the same blend", shader.file, shader.untintedName));
        shader.untinted = &found->second;
    }
    return shaders;
}

void Shader::Use() {
    if (program) return glUseProgram(program);

    // Linking is left to the first shader of the group to be used. The id is stored after the
    // status check, so a failed link leaves it 0 and the next Use tries again.
    if (*linked == 0) {
        const GLuint linking = glCreateProgram();
        Attach(linking, GL_VERTEX_SHADER, kVertexSource, file);
        Attach(linking, GL_FRAGMENT_SHADER, *linkedSource, file);
        glLinkProgram(linking);
        GLint status = 0;
        glGetProgramiv(linking, GL_LINK_STATUS, &status);
        if (!status) throw ContentError(file + " does not link");
        *linked = linking;
    }
    // Every draw sets each parameter, so what another shader left in a shared program does not matter.
    program = *linked;
    glUseProgram(program);
    matrixLocation = glGetUniformLocation(program, "toClip");
    unwrapLocation = glGetUniformLocation(program, "unwrap");
    for (Uniform& uniform : uniforms) uniform.location = glGetUniformLocation(program, uniform.name.c_str());
    // Parameters that the linked code does not read have no location; once dropped here, draws no
    // longer come across them.
    std::erase_if(uniforms, [](const Uniform& uniform) { return uniform.location < 0; });
}

const char* Shader::VertexSource() { return kVertexSource; }

void Shader::Append(const std::string& folder, const std::string& fileName) {
    std::istringstream lines(ReadFile(folder + "/" + fileName));
    // Each line adds a break even when its text is taken out, so line numbers in compile errors
    // still match a file without includes.
    for (std::string line; std::getline(lines, line); source += '\n') {
        if (line.starts_with("#include")) {
            // The included file may set the name, the blend and the other settings as well; the
            // later line wins.
            Append(folder, Quoted(line));
        } else if (line.starts_with("#pragma name")) {
            name = Quoted(line);
        } else if (line.starts_with("#pragma blend")) {
            blend =
                Choose<Blend>(line.substr(line.rfind(' ') + 1), {"opaque", "alpha", "premultiplied", "additive"}, file);
        } else if (line.starts_with("#pragma untinted")) {
            untintedName = Quoted(line);
        } else if (line.starts_with("#pragma nearest")) {
            nearest = true;
        } else if (line.starts_with("#pragma late")) {
            late = true;
        } else if (line.starts_with("#pragma keep")) {
            std::istringstream(line.substr(line.find("keep") + 4)) >> keptSize.x >> keptSize.y;
            if (keptSize.x <= 0 || keptSize.y <= 0) throw ContentError(file + ": a kept picture needs a size");
            if (line.find('"') != line.npos) {
                keptShownByName = Quoted(line);
                std::istringstream(line.substr(line.rfind('"') + 1)) >> keptStreak.x >> keptStreak.y;
                if (keptStreak.x <= 0 || keptStreak.y <= 0)
                    throw ContentError(file + ": layers need the spacing and width of their streak");
            }
        } else if (line.starts_with("uniform ")) {
            AppendUniform(line);
        } else {
            source += line;
        }
    }
}

void Shader::CheckKeepable() const {
    if (keptSize == Vec2i(0)) return;
    if (blend != Blend::Alpha && blend != Blend::Premultiplied)
        throw ContentError(file + ": only a blended picture can be kept");
    // Declaring _Time is enough to be refused, whether or not the code reads it.
    if (std::ranges::find(uniforms, "_Time", &Uniform::name) != uniforms.end())
        throw ContentError(file + ": a picture that changes with time cannot be kept");
    // A plain text search, so a mention in a comment is refused too. These depend on where and how
    // large the picture is drawn, which a kept one cannot follow.
    for (const char* screenBound : {"gl_FragCoord", "dFdx", "dFdy", "fwidth"}) {
        if (source.find(screenBound) != source.npos)
            throw ContentError(fmt::format("{}: a picture that uses {} cannot be kept", file, screenBound));
    }
}

void Shader::AppendUniform(const std::string& line) {
    // "uniform vec2 _Speed = vec2(0.5, 2.0);" becomes "uniform vec2 _Speed ;" in the source, with
    // a fallback of (0.5, 2, 0, 0). What follows the semicolon is dropped.
    const std::string statement = line.substr(0, line.find(';'));
    const size_t equals = statement.find('=');
    const std::string declaration = statement.substr(0, equals);
    std::string keyword, type, uniformName;
    std::istringstream(declaration) >> keyword >> type >> uniformName;
    const Uniform::Type kind = Choose<Uniform::Type>(type, {"float", "vec2", "vec3", "vec4", "int", "sampler2D"}, file);
    using Role = Uniform::Role;
    // A _MainTex that is not a sampler2D counts as the shader's own parameter.
    const Role role = uniformName == "_Time"                                        ? Role::Time
                      : uniformName == "_Quality"                                   ? Role::Quality
                      : uniformName == "_KeptLayer"                                 ? Role::KeptLayer
                      : uniformName == "_MainTex" && kind == Uniform::Type::Texture ? Role::MainTex
                                                                                    : Role::Own;
    uniforms.push_back({uniformName, kind,
                        equals == statement.npos ? Vec4(0) : ParseFallback(statement.substr(equals + 1)), -1, role});
    // OpenGL ES allows no initial values, so the engine applies them.
    source += declaration + ';';
}

}  // namespace holeshot
