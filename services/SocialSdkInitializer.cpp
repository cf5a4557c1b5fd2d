/*
 * Gives the component's one timed call its body, a single log line.
 */
#include "services/SocialSdkInitializer.h"

#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(SocialSdkInitializer)

void SocialSdkInitializer::InitSocialSdk() { wm::Log::Info("Social SDK: nothing to start"); }
