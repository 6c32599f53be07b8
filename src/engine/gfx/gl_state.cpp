/*
 * Sets blending, texture reading and vertex layout in the current context. No state is kept here,
 * so callers bind the texture, or the vertex array and its buffer, first. Samplers are passed by
 * name instead.
 */
#include "engine/gfx/gl_state.h"

#include <GLES3/gl3.h>
#include <cstddef>

#include "engine/gfx/mesh.h"

namespace holeshot {
namespace {

void DescribeVertex(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalized, so a colour of 255 reads as 1.0.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const GLenum kept = blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha gets its own source factor of one: 0.5 blended over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75,
    // where GL_SRC_ALPHA would square the source's alpha.
    glBlendFuncSeparate(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA, kept, GL_ONE, kept);
}

void DescribeTexture(bool coverage, int filter, bool repeats) {
    if (coverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    constexpr GLint kShrinking[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST};
    // `filter` indexes the table unchecked, so it must be 0 to 2; 2 reads mipmap levels, which the
    // texture must have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kShrinking[filter]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == 0 ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void DescribeNearestSampler(unsigned sampler) {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        // A sampler bound to a unit overrides the texture's own parameters without changing them.
        glSamplerParameteri(sampler, filter, GL_NEAREST);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, axis, GL_CLAMP_TO_EDGE);
    }
}

void DescribeVertices() {
    DescribeVertex(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeVertex(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeVertex(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace holeshot
