#pragma once

#include "engine/ui/label.h"

namespace holeshot {

struct TipContainer {
    std::vector<std::string> tips;
};

/// Shows a tip at random while a scene loads.
class GameplayTips : public Component {
public:
    void NextTip();

    Ref<Label> tipText;
    std::vector<const TipContainer*> tipDatabases;

protected:
    void OnEnable() override { NextTip(); }
};

}  // namespace holeshot
