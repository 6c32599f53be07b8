/*
 * Holds the typed string and mirrors it into the label, placeholder and caret late in the frame;
 * which field has the keyboard is kept by the interface.
 */
#include "engine/ui/text_field.h"

#include "engine/engine.h"

namespace holeshot {

void TextField::OnRelease(const Finger&, bool clicked) {
    if (clicked) Focus();
}

void TextField::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    onChanged(text);
}

void TextField::Type(std::string_view typed) {
    if (typed.empty()) return;
    // Decoded so that a backspace removes a whole character, not one byte of it.
    std::u32string characters = DecodeUtf8(text);
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character == U'\b' && !characters.empty()) characters.pop_back();
        if (character >= U' ' && (characterLimit == 0 || std::ssize(characters) < characterLimit))
            characters += character;
    }
    // One call for the whole batch raises `onChanged` once at most.
    SetText(EncodeUtf8(characters));
}

void TextField::Focus() { GetEngine().ui.SetFocus(this); }

bool TextField::HasFocus() const { return GetEngine().ui.Focused() == this; }

void TextField::OnLateFrame() {
    label->SetText(text);
    if (placeholder) placeholder->hidden = !text.empty();
    if (!caret) return;
    caret->hidden = !HasFocus() || std::fmod(GetClock().RealTime(), 1.0) > 0.6;
    // The end dates from the last draw, so the caret trails newly typed text.
    caret->position.x = label->EndOfText() - label->GetWidget().LocalRect().min.x;
}

}  // namespace holeshot
