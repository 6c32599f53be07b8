#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace holeshot {

/// A card whose picture fades from one prize to the next.
class PrizeShowcase : public Component {
public:
    std::vector<TexturePtr> previewSprites;
    /// Shares its object with an AspectRatioFitter.
    Ref<Image> showcaseImage;

protected:
    /// Runs until it is stopped.
    Task<> CyclePreviews(float holdTime);
    void ShowPreview(int index);

private:
    Task<> FadeTo(float alpha);

    int showcaseIndex = 0;
};

}  // namespace holeshot
