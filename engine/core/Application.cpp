/*
 * Stores both paths in class-wide state, moving the strings in.
 */
#include "engine/core/Application.h"

namespace wm {

void Application::SetPaths(std::string dataPath, std::string contentRoot) {
    dataPath_ = std::move(dataPath);
    contentRoot_ = std::move(contentRoot);
}

}  // namespace wm
