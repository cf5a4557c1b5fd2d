/*
 * Schedules the story reminders and reads back the one that opened the game. EnableNotifications
 * sets up the channels once and, after a short delay, runs CheckNotifications, which may move the
 * saved story position forwards and then reschedules. SetNotifications cancels what is pending and
 * leaves the scheduling to a delayed InvokeNotification. The link between the two directions is
 * the table row: InvokeNotification writes it into `intentData`, and GetlastSL parses it when the
 * game is next opened from a reminder.
 */
#include "services/NotificationConsole.h"

#include <algorithm>

#include "core/ServiceCalls.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/NotificationManagerG.h"

WM_REGISTER_COMPONENT(NotificationConsole)

namespace {
// Core asks through its own calls; these are the NotificationConsole's answers.
const bool hooked [[maybe_unused]] =
    ServiceCalls::SetNotifications.Set(&OnInstance<&NotificationConsole::SetNotifications>);
}  // namespace

using VC = VariableConstants;

namespace {

// Gives 0 without a StoreManager. ReminderRow then skips its wrap to plan 1, and
// CheckNotifications moves no position, since no target is below 0.
int PlanCount() {
    StoreManager* manager = StoreManager::Instance();
    return manager ? static_cast<int>(manager->level_plans.size()) : 0;
}

}  // namespace

// CheckNotifications and InvokeNotification are also started by name through Invoke, so these
// strings must match the ones used there.
void NotificationConsole::BindMethods(wm::MethodTable& t) {
    t.Add("EnableNotifications", &NotificationConsole::EnableNotifications);
    t.Add("SetNotifications", &NotificationConsole::SetNotifications);
    t.Add("CheckNotifications", &NotificationConsole::CheckNotifications);
    t.Add("InvokeNotification", &NotificationConsole::InvokeNotification);
}

void NotificationConsole::visit(wm::FieldVisitor& v) {
    v.field("notificationDays", notificationDays);
    v.field("updatePendingNotifications", updatePendingNotifications);
}

void NotificationConsole::Initialize(bool withChannels) {
    initialized_ = true;
    if (!withChannels) return;
    const std::vector<wm::NotificationChannel> channels = {
        {kChannel, "Default Game Channel", "Generic notifications"},
        {"news_channel2", "News Channel", "News feed notifications"},
        {"reminder_channel1", "Reminder Channel", "Reminder notifications"},
    };
    for (const auto& channel : channels) wm::LocalNotifications::RegisterChannel(channel);
}

void NotificationConsole::EnableNotifications() {
    if (initialized_) return;
    Initialize(true);
    Invoke("CheckNotifications", 0.3f);
}

void NotificationConsole::SetNotifications() {
    if (!initialized_) Initialize(false);
    wm::LocalNotifications::CancelAllScheduled();
    wm::LocalNotifications::CancelAll();
    // Two reschedulings close together still leave ten reminders, not twenty.
    CancelInvoke("InvokeNotification");
    Invoke("InvokeNotification", 1);
}

// At level 0 the current plan itself is announced, later the next one. Plan 3 at level 0 gives row
// 3; at level 2 it gives row 4, or row 1 if there are only 4 plans.
int NotificationConsole::ReminderRow(int plan, int level, int planCount) {
    int row = level == 0 ? plan : plan + 1;
    // Past the last plan the reminders announce plan 1 again; never a row the table lacks.
    if (planCount > 0 && row >= planCount) row = 1;
    const int last = static_cast<int>(VC::notification_msgs.size()) - 1;
    return std::clamp(row, 0, last);
}

void NotificationConsole::InvokeNotification() {
    const int plan = wm::PlayerPrefs::GetInt(VC::current_plan_key, 0);
    const int level = wm::PlayerPrefs::GetInt(VC::current_plan_level_key, 0);
    const int row = ReminderRow(plan, level, PlanCount());
    int k = 0;
    for (int d = 0; d < 5; ++d) {
        for (int c = 0; c < 2; ++c, ++k) {
            // The slot runs from 0 to 9, two per step of `d`, and `c` picks the first or second
            // message of the row. With the default days, slots 8 and 9 both fire 7 * 24 = 168
            // hours from now. A shorter day list schedules fewer reminders.
            const size_t slot = static_cast<size_t>(2 * d + c);
            if (slot >= notificationDays.size()) continue;
            wm::Notification n;
            n.channel = kChannel;
            n.group = kChannel;
            n.title = "Wendmoor";
            n.body = VC::notification_msgs[static_cast<size_t>(row)][static_cast<size_t>(c)];
            n.fireTime = NotificationManagerG::GetTime(notificationDays[slot] * 24, NotificationManagerG::HOURS);
            n.badgeNumber = k;
            // GetlastSL accepts at most two digits, so rows above 99 would not be recognised on
            // return.
            n.intentData = std::to_string(row);
            wm::LocalNotifications::Schedule(n);
        }
    }
    updatePendingNotifications = true;
}

int NotificationConsole::GetlastSL() const {
    const auto& opened = wm::LocalNotifications::lastOpened();
    if (!opened) return -1;
    // Only a row this game schedules: one or two decimal digits naming a row of the table.
    const std::string& data = opened->intentData;
    // These checks come before std::stoi, which throws on text without digits or out of range. The
    // away reminder's "generalNotification" ends here as -1.
    if (data.empty() || data.size() > 2 || !std::all_of(data.begin(), data.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return -1;
    const int row = std::stoi(data);
    return row < static_cast<int>(VC::notification_msgs.size()) ? row : -1;
}

void NotificationConsole::CheckNotifications() {
    const int plan = wm::PlayerPrefs::GetInt(VC::current_plan_key, 0);
    const int level = wm::PlayerPrefs::GetInt(VC::current_plan_level_key, 0);
    const int s = GetlastSL();
    const int plans = PlanCount();
    if (s >= 0) {
        // The player already stands at the start of the announced plan, so nothing moves and the
        // pending reminders stay as they are.
        if (s == plan && level == 0) return;
        // The story position only moves forwards, and never past the last plan.
        const int target = s == plan ? plan + 1 : s;
        if (target > plan && target < plans) {
            VC::CURRENT_STORY_LEVEL = target;
            wm::PlayerPrefs::SetInt(VC::current_plan_key, target);
            VC::CURRENT_LEVEL_ID_OF_LP = 0;
            wm::PlayerPrefs::SetInt(VC::current_plan_level_key, 0);
        }
    }
    SetNotifications();
}
