#pragma once
// A choice among option texts: the value is the index of the chosen option, shown in the
// caption text, and onValueChanged carries a new index.

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ValueEventList.h"

namespace wm {

class Dropdown : public Selectable {
    WM_COMPONENT(Dropdown, Selectable)
public:
    struct OptionData {
        std::string text;
        std::string image;  // a sprite's resource path, or empty
        void visit(FieldVisitor& v) {
            v.field("text", text);
            v.field("image", image);
        }
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    ValueEventList<int> onValueChanged;

    // 0 when there are no options; otherwise an index of one.
    int value() const;
    // Kept within the options; raises onValueChanged when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    // No options left, and the value back to 0.
    void ClearOptions();
    // Puts the chosen option's text into the caption.
    void RefreshShownValue();

    void visit(FieldVisitor& v) override;

protected:
    void Awake() override { RefreshShownValue(); }

private:
    int Constrain(int value) const;
    int value_ = 0;
};

}  // namespace wm
