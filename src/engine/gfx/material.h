#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/gfx/texture.h"

namespace holeshot {

class Shader;

/// A shader and the values of its named parameters. Cheap to make and to copy.
/// A parameter that was never set has the shader's own value; one that the shader lacks is kept and does nothing.
class Material : public std::enable_shared_from_this<Material> {
public:
    Material(Shader& shader, std::string name) : name(std::move(name)), shader(&shader) {}

    void SetFloat(std::string_view parameter, float value) { SetVector(parameter, Vec4(value)); }
    void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetColor(std::string_view parameter, Color c) { SetVector(parameter, {c.r, c.g, c.b, c.a}); }
    void SetVector(std::string_view parameter, Vec4 value) { Slot(parameter).numbers = value; }
    /// Null for none.
    void SetTexture(std::string_view parameter, TexturePtr texture) { Slot(parameter).texture = std::move(texture); }

    float GetFloat(std::string_view parameter) const { return GetVector(parameter).x; }
    Vec4 GetVector(std::string_view parameter) const;
    TexturePtr GetTexture(std::string_view parameter) const;

    Shader& GetShader() const { return *shader; }

    std::string name;

private:
    friend class Graphics;

    struct Value {
        Vec4 numbers{0};
        TexturePtr texture;
    };

    Value& Slot(std::string_view parameter);
    const Value* Find(std::string_view parameter) const;
    /// Its value for each of that shader's parameters in their order, null where it has none: looked up by name once,
    /// rather than at every draw.
    std::span<const Value* const> ValuesFor(const Shader& shader) const;

    Shader* shader;
    std::map<std::string, Value, std::less<>> values;
    /// For its own shader and its untinted stand-in. A value, once made, stays where it is: only a new name, a copy
    /// of the material, or a shader that let go of parameters its program lacks calls for looking again.
    struct Resolved {
        const Material* owner = nullptr;
        const Shader* shader = nullptr;
        size_t names = 0, parameters = 0;
        std::vector<const Value*> values;
    };
    mutable std::array<Resolved, 2> resolved;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace holeshot
