#pragma once
// The running chapter's step texts as core asks for them: the chapter's text table plugs
// itself in (Plug<StepMessages>) so core never includes a chapter.

class StepMessages {
public:
    virtual ~StepMessages() = default;
    // Shows the text of step `step` of the running level and ticks the checklist before it.
    virtual void SetMessage(int step) = 0;
};
