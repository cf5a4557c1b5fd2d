/*
 * Deactivates the dialog's own object and, on request, the parent's too, if there is a parent.
 */
#include "core/NetworkDialog.h"

WM_REGISTER_COMPONENT(NetworkDialog)

void NetworkDialog::BindMethods(wm::MethodTable& t) { t.Add("OnDialogClose", &NetworkDialog::OnDialogClose); }

void NetworkDialog::OnDialogClose(bool hideparent) {
    gameObject()->SetActive(false);
    if (hideparent && transform()->parent()) transform()->parent()->gameObject()->SetActive(false);
}
