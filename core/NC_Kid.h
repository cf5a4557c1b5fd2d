#pragma once
// The night chapter's kid: the house kid's driver, operation for operation.

#include "core/Kid.h"

class NC_Kid : public Kid {
    WM_COMPONENT(NC_Kid, Kid)
};
