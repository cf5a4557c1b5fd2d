#pragma once
// The night scene's dialog hub: the shared hub with the night's own answers, its pause by
// time scale, its step text and the 60-second bonus.

#include <string>

#include "core/DialogHub.h"

class NC_DialogUtils : public DialogHub<NC_DialogUtils> {
    WM_COMPONENT(NC_DialogUtils, DialogHub<NC_DialogUtils>)
    friend class DialogHub<NC_DialogUtils>;

public:
    static void BindMethods(wm::MethodTable& t);

    void ShowLevelPanel();
    void ShowPanel(DialogTypes::Panel_Type type);

    static void SetMessage(int val);
    // The step text at the top of the screen; a step past the first ticks the task before it.
    static void SetMessage(const std::string& val, int val2);
    static void SetMessegeDone();
    void SetLevelCompleteMsg();
    static void SetTimeScale(int val);

    void OnMsgPositiveBtnClick();
    // The sound setting toggles and takes effect at once.
    void OnButtonHomeSound();
    void SetSoundButtonSprite(int) {}
    void OnButtonPause(bool isTimeScaleZero);
    void OnButtonPause();
    void OnButtonResume();
    void OnButtonGameOverSkip();
    void OnRetryDialogYes();
    void GiveMoreTime();
    void OnMoreGamesYes();
    void OnMoreGamesNo();

    static void Reset();

private:
    // A level start answered before the manager listens still reaches it.
    static void BeforeCallback(CallbackType type);
    void Pause(bool timeScaleZero, bool showMenu);
    void ResumeStep();
};
