/*
 * Runs a whole autoplayer session inside one script command, alternating a bot step with a single
 * frame until the bot finishes or the driver is asked to quit. The bot lives only as long as the
 * command, so nothing carries over to the next one.
 */
#include "app/BotVerbs.h"

#include "app/Autoplayer.h"
#include "app/ScriptDriver.h"

namespace wm {

namespace {

void Bot(ScriptDriver& d, const ScriptLine& line, ScriptDriver::Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 2, "bot [LEVELS] [SECONDS]");
    const double levels = line.argCount() == 0 ? 1 : ScriptDriver::Number(line.arg(0), "LEVELS");
    // The cast drops any fraction, so 2.5 becomes 2, differs from the input and is refused.
    if (levels < 1 || levels != static_cast<int>(levels)) throw ScriptError("LEVELS must be a whole number from 1");
    const double seconds = line.argCount() < 2 ? BotVerbs::kDefaultSeconds : ScriptDriver::Number(line.arg(1), "SECONDS");
    if (seconds <= 0) throw ScriptError("SECONDS must be more than 0");
    Autoplayer bot(static_cast<int>(levels), seconds);
    Autoplayer::State state = bot.Step();
    while (state == Autoplayer::State::Playing && !d.quitRequested()) {
        d.RunFrames(1);
        state = bot.Step();
    }
    // Still Playing here means the loop ended on a quit request, which counts as a failure with
    // its own message.
    if (state != Autoplayer::State::Completed)
        throw ScriptError(state == Autoplayer::State::Failed ? bot.error() : "the run quit while the bot played");
    const ScriptDriver::Json summary = bot.Summary();
    // Copied key by key so that entries already in the answer stay.
    for (auto it = summary.begin(); it != summary.end(); ++it) answer[it.key()] = it.value();
}

}  // namespace

void BotVerbs::Register(ScriptDriver& d) {
    d.Add("bot", [&d](const ScriptLine& line, ScriptDriver::Json& answer) { Bot(d, line, answer); });
}

}  // namespace wm
