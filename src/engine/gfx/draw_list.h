#pragma once

#include <optional>

#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"

namespace holeshot {

/// Triangles in drawing order. Neighbours that look alike share one draw call.
struct DrawList {
    struct Look {
        const Material* material = nullptr;
        /// Takes the place of the material's "_MainTex".
        const Texture* texture = nullptr;
        /// In the target's pixels.
        std::optional<Rect> clip;

        bool operator==(const Look&) const = default;
    };

    struct Batch {
        Look look;
        size_t firstVertex;
    };

    /// The mesh to add to; what is added until the next call is drawn with this look.
    Mesh& With(const Look& look) {
        if (batches.empty() || batches.back().look != look) batches.push_back({look, mesh.vertices.size()});
        return mesh;
    }

    void Clear() {
        batches.clear();
        mesh.vertices.clear();
    }

    Mesh mesh;
    std::vector<Batch> batches;
};

}  // namespace holeshot
