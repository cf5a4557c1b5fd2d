#pragma once
// The network dialog's close button: hides the dialog, and its canvas when asked.

#include "engine/core/MonoBehaviour.h"

class NetworkDialog : public wm::MonoBehaviour {
    WM_COMPONENT(NetworkDialog, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void OnDialogClose(bool hideparent);
};
