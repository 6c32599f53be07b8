#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace holeshot {

/// One line of typing. A tap gives it the keyboard; Return or a touch elsewhere takes it away.
class TextField : public Control {
public:
    void OnRelease(const Finger&, bool clicked) override;

    const std::string& Text() const { return text; }
    /// Raises `onChanged` if it changes.
    void SetText(std::string value);
    void Type(std::string_view typed);

    void Focus();
    bool HasFocus() const;

    Event<std::string> onChanged;
    Event<std::string> onSubmit;
    /// 0 for none.
    int characterLimit = 0;
    Ref<Label> label;
    /// Shown while the field is empty.
    Ref<Widget> placeholder;
    /// A child of the label.
    Ref<Widget> caret;

protected:
    void OnLateFrame() override;

private:
    std::string text;
};

}  // namespace holeshot
