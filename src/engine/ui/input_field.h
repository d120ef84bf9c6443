#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Label;

/// One line that the player types while it is selected. Its label shows the text as it stands, tags and all,
/// and shrinks a text that is too long.
class InputField : public Selectable {
public:
    static void Describe(Type<InputField>& type);

    const std::string& Text() const { return text; }
    /// Cut to the limit, and without control characters. A change is announced, also one made by code.
    void SetText(std::string_view value);
    /// In characters; 0 is none.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);
    const Ref<Label>& TextLabel() const { return label; }

    bool IsFocused() const;
    void Focus();
    void OnPointerDown(const PointerEvent& event) override;

    CallbackList<std::string> onValueChanged;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ReadKeys();
    /// Puts as much of `inserted` as fits in the place of the characters from `begin` to `end`.
    void Replace(int begin, int end, std::string_view inserted);
    void MoveCaret(int index);
    /// Where the caret stands before the character `index`, in the label's space.
    Vector2 CaretPlace(int index) const;
    void ShowText();
    void ShowCaret();

    std::string text;
    int characterLimit = 0;
    bool focusOnEnable = true;
    Ref<Label> label;
    Ref<SceneObject> placeholder;  ///< Active while the text is empty.
    Ref<Graphic> caretBar;
    int caret = 0;            ///< The number of characters before it.
    double caretMovedAt = 0;  ///< Unscaled seconds.
};

}  // namespace engine
