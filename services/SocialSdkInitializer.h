#pragma once
// The place of a social SDK's start: it only says so in the log, a second after creation.

#include "engine/core/MonoBehaviour.h"

class SocialSdkInitializer : public wm::MonoBehaviour {
    WM_COMPONENT(SocialSdkInitializer, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) { t.Add("InitSocialSdk", &SocialSdkInitializer::InitSocialSdk); }
    void Awake() override { Invoke("InitSocialSdk", 1); }
    void InitSocialSdk();
};
