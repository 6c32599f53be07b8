#pragma once

#include "engine/ui/widget.h"

namespace holeshot {

/// Keeps a panel clear of notches and rounded corners.
class SafeArea : public UiComponent {
public:
    /// Its own when it is not set.
    Ref<Widget> rectTransform;

protected:
    void OnStart() override;
};

}  // namespace holeshot
