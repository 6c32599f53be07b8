#include "engine/gfx/material.h"

#include "engine/gfx/shader.h"

namespace holeshot {

Vec4 Material::GetVector(std::string_view parameter) const {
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

const Material::Value* Material::Find(std::string_view parameter) const {
    const auto found = values.find(parameter);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace holeshot
