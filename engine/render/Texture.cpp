/*
 * Keeps one table of textures by name: the first request for a name makes a 0 by 0 texture, and
 * later requests share it until the table is cleared.
 */
#include "engine/render/Texture.h"

#include <map>

namespace wm {

namespace {
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Names() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> names;
    return names;
}
}  // namespace

std::shared_ptr<Texture> Texture::Named(std::string_view name) {
    auto it = Names().find(name);
    if (it == Names().end())
        it = Names().emplace(std::string(name), std::make_shared<Texture>(std::string(name), 0, 0)).first;
    return it->second;
}

void Texture::ClearNamed() { Names().clear(); }

}  // namespace wm
