#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace holeshot {

/// Starts at any tip, and steps through the rest with a button.
class ShowTips : public Component {
public:
    void NextTip();

    Ref<Button> nextTipButton;
    Ref<Label> tipText;
    std::vector<std::string> tips;
    int currentTipIndex = 0;

protected:
    void OnCreate() override { nextTipButton->onClick.Listen(*this, &ShowTips::NextTip); }
    void OnEnable() override;
};

}  // namespace holeshot
