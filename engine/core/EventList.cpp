/*
 * Raises scene-bound calls first, then code listeners in the order they were added.
 */
#include "engine/core/EventList.h"

#include "engine/core/GameObject.h"

namespace wm {

void PersistentCall::visit(FieldVisitor& v) {
    v.field("target", target);
    v.field("method", method);
    v.field("argument", argument);
}

int EventList::AddListener(std::function<void()> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    // Ids only count up, so a removed listener's id is not handed out again.
    return nextId_++;
}

void EventList::RemoveListener(int id) {
    std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
}

namespace {
Arg ToArg(const Json& j) {
    // Must precede the general number test, which also accepts integers and would turn them into
    // floats.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    // Arg has no boolean alternative, so true travels as 1.
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    return {};
}
}  // namespace

void EventList::Invoke() {
    // Copies let a handler add or remove entries without disturbing this loop; such changes count
    // from the next raise.
    const auto calls = calls_;
    const auto listeners = listeners_;
    for (const auto& call : calls)
        if (GameObject* target = call.target.get()) target->SendMessage(call.method, ToArg(call.argument));
    for (const auto& [id, listener] : listeners) listener();
}

}  // namespace wm
