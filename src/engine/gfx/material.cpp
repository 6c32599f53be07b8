/*
 * Keeps parameter values by name, making an entry the first time one is set, and resolves them
 * into a shader's own parameter order through a small cache of pointers into the map.
 */
#include "engine/gfx/material.h"

#include "engine/gfx/shader.h"

namespace holeshot {

Vec4 Material::GetVector(std::string_view parameter) const {
    // An entry made by setting only a texture counts as set too: its numbers are zero, and the
    // shader's fallback is not used.
    if (const Value* value = Find(parameter)) return value->numbers;
    const auto declared = std::ranges::find(shader->uniforms, parameter, &Shader::Uniform::name);
    return declared == shader->uniforms.end() ? Vec4(0) : declared->fallback;
}

TexturePtr Material::GetTexture(std::string_view parameter) const {
    const Value* value = Find(parameter);
    return value ? value->texture : nullptr;
}

Material::Value& Material::Slot(std::string_view parameter) {
    const auto found = values.find(parameter);
    return found != values.end() ? found->second : values[std::string(parameter)];
}

std::span<const Material::Value* const> Material::ValuesFor(const Shader& other) const {
    // The second slot serves whichever other shader asked last, so asking for a third rewrites the
    // span handed out for the one before.
    Resolved& kept = resolved[&other == shader ? 0 : 1];
    if (kept.owner != this || kept.shader != &other || kept.names != values.size() ||
        kept.parameters != other.uniforms.size()) {
        kept.owner = this;
        kept.shader = &other;
        kept.names = values.size();
        kept.parameters = other.uniforms.size();
        kept.values.clear();
        for (const Shader::Uniform& uniform : other.uniforms) kept.values.push_back(Find(uniform.name));
    }
    return kept.values;
}

const Material::Value* Material::Find(std::string_view parameter) const {
    const auto found = values.find(parameter);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace holeshot
