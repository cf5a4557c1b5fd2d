/*
 * Reduces typed text to what the content type and character limit allow, then mirrors it into the
 * linked text and placeholder. SetText, SetTextWithoutNotify and field reading all store the
 * result of Filter, so text_ holds only what passed under the settings of that moment. Changing
 * contentType or characterLimit later does not filter the stored text again.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

namespace wm {

WM_REGISTER_COMPONENT(InputField)

namespace {

// The length in bytes of the UTF-8 character starting with `lead`; 1 for a stray byte.
size_t CharLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF8 ? 4 : 1;
}

// Judges `c` against what was kept so far, not against the raw input: as an integer "a-5" becomes
// "-5", and as a decimal "1.2.3" becomes "1.23".
bool Keeps(ContentType type, char c, const std::string& kept) {
    const bool digit = c >= '0' && c <= '9';
    switch (type) {
        case ContentType::Standard: return true;
        case ContentType::IntegerNumber: return digit || (c == '-' && kept.empty());
        case ContentType::DecimalNumber:
            return digit || (c == '-' && kept.empty()) || (c == '.' && kept.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return true;
}

}  // namespace

std::string InputField::Filter(std::string_view typed) const {
    std::string kept;
    int characters = 0;
    for (size_t i = 0; i < typed.size();) {
        // A multi-byte character cut off at the end of the input takes only the bytes left, so `i`
        // never passes the end.
        const size_t n = std::min(CharLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        const bool ascii = n == 1 && static_cast<unsigned char>(typed[i]) < 0x80;
        const bool keep = contentType == ContentType::Standard || (ascii && Keeps(contentType, typed[i], kept));
        if (keep) {
            // Only kept characters count towards the limit: an integer field limited to 3 turns
            // "1a234" into "123".
            if (characterLimit > 0 && characters == characterLimit) break;
            kept.append(typed.substr(i, n));
            ++characters;
        }
        i += n;
    }
    return kept;
}

void InputField::SetText(std::string_view typed) {
    const std::string before = text_;
    SetTextWithoutNotify(typed);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view typed) {
    text_ = Filter(typed);
    ShowText();
}

void InputField::ShowText() {
    if (Text* shown = textComponent.get()) shown->text = text_;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::visit(FieldVisitor& v) {
    Selectable::visit(v);
    v.field("textComponent", textComponent);
    v.field("placeholder", placeholder);
    v.field("characterLimit", characterLimit);
    v.field("contentType", contentType);
    v.field("text", text_);
    v.field("onValueChanged", onValueChanged);
    v.field("onEndEdit", onEndEdit);
    // Must come after the limit and content type are read, since Filter uses both.
    if (v.reading()) text_ = Filter(text_);
}

}  // namespace wm
