#pragma once
// A field a person types text into. What is typed is filtered by the content type and cut
// at the character limit (counted in characters, not bytes); the text shows in the text
// component, and the placeholder graphic is enabled while the field is empty.

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ValueEventList.h"

namespace wm {

// Integer numbers keep digits and a leading minus; decimal numbers also one point;
// alphanumeric keeps ASCII letters and digits; standard keeps everything.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable {
    WM_COMPONENT(InputField, Selectable)
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    ValueEventList<std::string> onValueChanged;
    ValueEventList<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Raises onValueChanged when the kept text differs.
    void SetText(std::string_view typed);
    void SetTextWithoutNotify(std::string_view typed);
    // What the field keeps of `typed`.
    std::string Filter(std::string_view typed) const;
    // The person is done typing: onEndEdit with the text.
    void EndEdit() { onEndEdit.Invoke(text_); }

    void visit(FieldVisitor& v) override;

protected:
    void Awake() override { ShowText(); }

private:
    void ShowText();
    std::string text_;
};

}  // namespace wm
