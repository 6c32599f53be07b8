#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace holeshot {

enum class Blend { Opaque, Alpha, Premultiplied, Additive };

/// A fragment shader from content/shaders, compiled when it is first drawn with. That folder's README has the syntax.
class Shader {
public:
    struct Uniform {
        enum class Type { Float, Vec2, Vec3, Vec4, Int, Texture };
        /// The parameters that the engine sets or stands in for, told apart once rather than by name at every draw.
        enum class Role { Own, Time, Quality, KeptLayer, MainTex };

        std::string name;
        Type type;
        /// For a texture, the colour that stands in for a missing one.
        Vec4 fallback{0};
        int location = -1;
        Role role = Role::Own;
    };

    /// Every shader in the folder, by the name that it gives itself. Throws ContentError.
    static std::map<std::string, Shader, std::less<>> LoadFolder(const std::string& folder);

    /// Makes it the program in use. Throws ContentError when it does not compile.
    void Use();
    bool IsCompiled() const { return program != 0; }
    /// The program that it shares with the shaders of the same code, once one of them has been used; 0 until then.
    unsigned Program() const { return *linked; }
    /// What its program is linked from: the vertex stage, the same for every shader, and its own fragment stage.
    static const char* VertexSource();
    const std::string& FragmentSource() const { return *linkedSource; }

    std::string name;
    Blend blend = Blend::Alpha;
    /// Reads the nearest texel of each texture, and so does its untinted stand-in: for triangles whose texels land one
    /// to one on whole pixels, where that gives the same bytes as a filtered read for less.
    bool nearest = false;
    /// Linked when first drawn with, rather than in the game's first frames: for a scene that many players never open,
    /// since a program holds about a MB for the rest of the run.
    bool late = false;
    /// For a shader too dear to run on every pixel of the screen: the texels of the picture in which what it works
    /// out is kept, while nothing that it reads changes. Zero for none.
    Vec2i keptSize{0};
    /// Whether what it works out depends on where its triangles stand in the world, and not only on their texture
    /// coordinates: a kept picture of one that does not holds wherever the triangles are moved.
    bool readsWorld = true;
    /// For a kept shader whose only use of where it stands is a lamp's streak: on the move its picture is kept twice,
    /// with "_KeptLayer" at 0 (no streak) and at 1 (streak everywhere), which hold wherever it goes, and this shader
    /// shows the two, choosing between them by where each pixel stands. Null for none.
    Shader* keptShownBy = nullptr;
    /// The spacing and width of that streak, which the shader that shows the layers reads as "_Spacing" and "_Width".
    Vec2 keptStreak{0};
    /// Draws the same as this one where every vertex is white and every parameter but the textures has its own value,
    /// and costs less: a plain copy of "_MainTex" with the same blend. Null for none.
    Shader* untinted = nullptr;
    std::vector<Uniform> uniforms;
    int matrixLocation = -1;
    int unwrapLocation = -1;

private:
    void Append(const std::string& folder, const std::string& fileName);
    void AppendUniform(const std::string& line);
    /// Throws ContentError when what it draws depends on more than its texture coordinates and parameters.
    void CheckKeepable() const;

    std::string file;
    std::string source;
    std::string untintedName;
    std::string keptShownByName;
    unsigned program = 0;
    /// Shared by the shaders whose code is the same, which differ only in how they blend, which texels they read or
    /// their parameters' own values, and so need one program.
    std::shared_ptr<unsigned> linked = std::make_shared<unsigned>(0);
    /// What that program is linked from: the source of one of those shaders, the same whichever is used first.
    std::shared_ptr<const std::string> linkedSource;
};

}  // namespace holeshot
