#pragma once
// One entry of the year picker: it shows the picker's first year plus its place on the wheel,
// large and bright when centred (place 0), small and dim elsewhere.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class scrocontroller : public wm::MonoBehaviour {
    WM_COMPONENT(scrocontroller, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    int ID = 0;
    wm::Ref<wm::Text> text;
    int selectedFontSize = 136, simplefontsize = 100;

    void Start() override { Style(); }
    void OnScrolled();

private:
    void Style();
};
