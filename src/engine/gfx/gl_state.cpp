#include "engine/gfx/gl_state.h"

#include <GLES3/gl3.h>
#include <cstddef>

#include "engine/gfx/mesh.h"

namespace holeshot {
namespace {

void DescribeVertex(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const GLenum kept = blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA, kept, GL_ONE, kept);
}

void DescribeVertices() {
    DescribeVertex(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeVertex(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeVertex(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace holeshot
