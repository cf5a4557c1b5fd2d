#pragma once
// Facts of the running application: where its data and content live, and whether it
// has been asked to quit.

#include <string>

namespace wm {

class Application {
public:
    static const std::string& persistentDataPath() { return dataPath_; }
    static const std::string& contentRoot() { return contentRoot_; }
    static void SetPaths(std::string dataPath, std::string contentRoot);

    // The front end ends the run at the end of the frame in which this was called.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void Reset() { quitRequested_ = false; }

private:
    static inline std::string dataPath_ = ".";
    static inline std::string contentRoot_ = ".";
    static inline bool quitRequested_ = false;
};

}  // namespace wm
