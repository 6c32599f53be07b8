#pragma once

#include <map>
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

        std::string name;
        Type type;
        /// For a texture, the colour that stands in for a missing one.
        Vec4 fallback{0};
        int location = -1;
    };

    /// Every shader in the folder, by the name that it gives itself. Throws ContentError.
    static std::map<std::string, Shader, std::less<>> LoadFolder(const std::string& folder);

    /// Makes it the program in use. Throws ContentError when it does not compile.
    void Use();

    std::string name;
    Blend blend = Blend::Alpha;
    std::vector<Uniform> uniforms;
    int matrixLocation = -1;

private:
    void Append(const std::string& folder, const std::string& fileName);
    void AppendUniform(const std::string& line);

    std::string file;
    std::string source;
    unsigned program = 0;
};

}  // namespace holeshot
