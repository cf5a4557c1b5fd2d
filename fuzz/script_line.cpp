// The script driver's lines: words, quotes and escapes, comments, and the answer each
// line gets, which must always be one line of JSON.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ScriptDriver.h"
#include "app/ScriptLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto line = wm::ScriptLine::Parse(text, error)) {
        for (size_t i = 0; i < line->argCount(); ++i) {
            (void)line->arg(i);
            (void)line->quoted(i);
            if (line->restFrom(i).size() > text.size()) abort();
        }
    }
    static wm::ScriptDriver driver(0.05f);
    static const bool once = [] {
        // A verb that echoes its words back, as the real verbs quote what they were given.
        driver.Add("echo", [](const wm::ScriptLine& l, wm::ScriptDriver::Json& a) {
            for (size_t i = 0; i < l.argCount(); ++i) a["words"].push_back(l.arg(i));
            a["rest"] = l.restFrom(0);
        });
        return true;
    }();
    (void)once;
    const auto answer = driver.Execute(text);
    if (!answer.is_null()) {
        const std::string out = answer.dump(-1, ' ', false, wm::ScriptDriver::Json::error_handler_t::replace);
        if (out.find('\n') != std::string::npos) abort();
    }
    auto echoed = driver.Execute("echo " + text);
    (void)echoed.dump(-1, ' ', false, wm::ScriptDriver::Json::error_handler_t::replace);
    return 0;
}
