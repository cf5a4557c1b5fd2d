/*
 * Keeps a list of live events so that all can be cleared together.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace wm {

namespace {
std::vector<EventBase*>& LiveEvents() {
    // Created on first use, so events built during static initialisation can register.
    static std::vector<EventBase*> events;
    return events;
}
}  // namespace

EventBase::EventBase() { LiveEvents().push_back(this); }
EventBase::~EventBase() { std::erase(LiveEvents(), this); }

void EventBase::ClearAll() {
    for (EventBase* e : LiveEvents()) e->Clear();
}

}  // namespace wm
