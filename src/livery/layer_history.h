#pragma once

#include <deque>

#include "engine/gfx/texture.h"

namespace holeshot {

/// A layer as it stood after each of its last strokes.
class LayerHistory {
public:
    static constexpr int cacheSize = 10;

    bool CanUndo() const { return cachePosition > 0; }
    bool CanRedo() const { return cachePosition + 1 < Count(); }
    int Count() const { return static_cast<int>(undoRedoTextureCache.size()); }

    // Each gives the entry to restore, or null at that end of the history.
    const Texture* Undo() { return CanUndo() ? undoRedoTextureCache[--cachePosition].get() : nullptr; }
    const Texture* Redo() { return CanRedo() ? undoRedoTextureCache[++cachePosition].get() : nullptr; }

    void DropRedo() {
        while (CanRedo()) undoRedoTextureCache.pop_back();
    }

    void Add(TexturePtr entry) {
        DropRedo();
        if (Count() >= cacheSize) undoRedoTextureCache.pop_front();
        undoRedoTextureCache.push_back(std::move(entry));
        cachePosition = Count() - 1;
    }

private:
    std::deque<TexturePtr> undoRedoTextureCache;
    int cachePosition = 0;
};

}  // namespace holeshot
