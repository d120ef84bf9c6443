/*
 * Takes typed, pasted and coded text into one string and shows it in a label, with a blinking
 * caret bar. Edits go through `Replace`, which filters and cuts the input, moves the caret, and
 * then refreshes the label and tells the listeners if the text differs. `OnUpdate` reads the keys
 * before it places the bar, so the bar follows an edit in the same frame. Positions count decoded
 * characters, not bytes.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/data/describe.h"
#include "engine/device/clipboard.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_dispatcher.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1.1;
constexpr Vector2 kCaretEms{0.07f, 1.05f};

// Line breaks and tabs count too, so two pasted lines are joined into one.
bool IsControl(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < 0xA0);
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Field("text", &InputField::text);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("focusOnEnable", &InputField::focusOnEnable);
    type.Field("label", &InputField::label);
    type.Field("placeholder", &InputField::placeholder);
    type.Field("onValueChanged", &InputField::onValueChanged);
}
REGISTER_TYPE(InputField);

void InputField::SetText(std::string_view value) {
    Replace(0, CountCharacters(text), value);
}

// Setting the present text again cuts it to the new limit, and announces it if that shortened it.
void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit;
    SetText(text);
}

bool InputField::IsFocused() const {
    return UiDispatcher::Selected() == Owner() && CanAct();
}

void InputField::Focus() {
    UiDispatcher::Select(Owner());
    MoveCaret(CountCharacters(text));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event) || !label) {
        return;
    }
    const Vector2 point =
        ScreenToLocal(*label->GetTransform(), event.position, event.pressCamera).value_or(Vector2());
    auto distance = [&](int index) { return std::abs(CaretPlace(index).x - point.x); };
    int nearest = 0;
    // Five characters give six places for the caret; 0 is the first candidate, so the loop ends at
    // 1.
    for (int index = CountCharacters(text); index > 0; --index) {
        nearest = distance(index) < distance(nearest) ? index : nearest;
    }
    MoveCaret(nearest);
}

void InputField::OnEnable() {
    ShowText();
    if (focusOnEnable) {
        Focus();
    }
}

void InputField::OnUpdate() {
    if (IsFocused() && UiDispatcher::IsAnyEnabled()) {
        ReadKeys();
    }
    ShowCaret();
}

void InputField::ReadKeys() {
    if (!Input::TypedText().empty()) {
        Replace(caret, caret, Input::TypedText());
    }
    // In a right-to-left text the left arrow leads onward: from 3, `caret - right` is 4.
    const int right = label && label->Layout().IsRightToLeft() ? -1 : 1;
    if (Input::WasTyped(Key::Backspace) && caret > 0) {
        Replace(caret - 1, caret, "");
    } else if (Input::WasTyped(Key::Delete)) {
        Replace(caret, caret + 1, "");
    } else if (Input::WasTyped(Key::V) && Input::IsHeld(Key::Control)) {
        Replace(caret, caret, Clipboard::Text());
    } else if (Input::WasTyped(Key::Left)) {
        MoveCaret(caret - right);
    } else if (Input::WasTyped(Key::Right)) {
        MoveCaret(caret + right);
    } else if (Input::WasTyped(Key::Home)) {
        MoveCaret(0);
    } else if (Input::WasTyped(Key::End)) {
        MoveCaret(CountCharacters(text));
    }
}

// `inserted` may be a view of `text` itself, as from `SetCharacterLimit`, so both are decoded
// before `text` is overwritten.
void InputField::Replace(int begin, int end, std::string_view inserted) {
    std::u32string codes = DecodeUtf8(text).erase(begin, end - begin);
    std::u32string added = DecodeUtf8(inserted);
    std::erase_if(added, IsControl);
    if (characterLimit > 0) {
        // With a limit of 5 and 4 characters kept, 3 new ones are cut to 1. The lower bound of 0
        // is for a text already over the limit.
        added.resize(Clamp<ptrdiff_t>(characterLimit - std::ssize(codes), 0, std::ssize(added)));
    }
    const std::string edited = EncodeUtf8(codes.insert(begin, added));
    const bool changed = std::exchange(text, edited) != edited;
    MoveCaret(begin + static_cast<int>(added.size()));
    if (changed) {
        ShowText();
        // Passes the local copy, which stays as it is if a listener sets the text again.
        onValueChanged.Invoke(edited);
    }
}

void InputField::MoveCaret(int index) {
    caret = Clamp(index, 0, CountCharacters(text));
    // Restarts the blink, so the caret is lit for the first 0.55 seconds after a move.
    caretMovedAt = Time::UnscaledNow();
}

// Index 3 stands at the far edge of character 2, and index 0 at the near edge of the first. The
// far edge is the right one, or the left one for a right-to-left character. Needs a label.
Vector2 InputField::CaretPlace(int index) const {
    const TextLayout& layout = label->Layout();
    if (layout.Characters().empty()) {
        return layout.Extent().Center();
    }
    const CharacterPlace& place =
        layout.Characters()[Clamp<ptrdiff_t>(index - 1, 0, std::ssize(layout.Characters()) - 1)];
    const bool onItsRight = (index > 0) != place.rightToLeft;
    return {onItsRight ? place.area.Max().x : place.area.x, place.area.Center().y};
}

void InputField::ShowText() {
    if (label) {
        label->SetRichText(false);
        label->SetWrap(false);
        label->SetShrinkToFit(true);
        label->SetText(text);
    }
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
}

void InputField::ShowCaret() {
    if (!label) {
        return;
    }
    if (!caretBar) {
        caretBar = SceneObject::CreateRect("Caret", label->GetTransform())->Add<Image>();
        caretBar->SetCatchesPointer(false);
    }
    const bool isLit = std::fmod(Time::UnscaledNow() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    caretBar->SetEnabled(isLit && IsFocused());
    caretBar->SetColor(label->GetColor());
    // Set anew each frame, since the label may shrink its font to fit the text.
    caretBar->GetRect()->SetSize(kCaretEms * label->Layout().FontSize());
    caretBar->GetRect()->SetLocalPosition({CaretPlace(caret), 0});
}

}  // namespace engine
