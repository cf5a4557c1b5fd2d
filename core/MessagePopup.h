#pragma once
// The sliding message popup as the game manager uses it; the front end's popup implements
// it, so core holds it without including the front end.

#include <functional>
#include <string>

class MessagePopup {
public:
    virtual ~MessagePopup() = default;
    // Shows a title and a message; `close` runs when the popup is dismissed.
    virtual void ShowPopup(const std::string& popupTitle, const std::string& popupMessage,
                           std::function<void()> close) = 0;
};
