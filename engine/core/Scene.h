#pragma once
// A loaded scene as the game sees it: a handle onto the world's record of it.

#include <string>
#include <vector>

namespace wm {

class GameObject;

struct SceneRecord {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = true;
    std::vector<GameObject*> roots;
};

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::string path() const;
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    const SceneRecord* record() const;
    int handle_ = 0;
};

}  // namespace wm
