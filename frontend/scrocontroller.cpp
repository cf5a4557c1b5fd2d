/*
 * Turns an entry's ID into its year and look, and reports the entry with ID 0 to the picker as
 * centred.
 */
#include "frontend/scrocontroller.h"

#include <string>

#include "frontend/year.h"

WM_REGISTER_COMPONENT(scrocontroller)

void scrocontroller::BindMethods(wm::MethodTable& t) { t.Add("OnScrolled", &scrocontroller::OnScrolled); }

void scrocontroller::visit(wm::FieldVisitor& v) {
    v.field("ID", ID);
    v.field("text", text);
    v.field("selectedFontSize", selectedFontSize);
    v.field("simplefontsize", simplefontsize);
}

void scrocontroller::OnScrolled() {
    // With a startingYear of 1990, an ID of 3 shows "1993".
    const year* picker = year::Instance();
    if (text && picker) text->text = std::to_string(picker->startingYear + ID);
    Style();
}

void scrocontroller::Style() {
    year* picker = year::Instance();
    // This comes before the text check, so an entry without a text can still be centred.
    if (ID == 0 && picker) picker->centred = this;
    if (!text) return;
    text->fontSize = ID == 0 ? selectedFontSize : simplefontsize;
    if (picker) text->color = ID == 0 ? picker->WhiteColor : picker->Dimcolor;
}
