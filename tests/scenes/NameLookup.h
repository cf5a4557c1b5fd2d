#pragma once
// Whether a name the code finds objects by resolves in a place of the scene catalog, looked
// up the way the engine's find calls look it up.

#include <set>
#include <string>
#include <vector>

#include "scenes/GameSources.h"
#include "scenes/SceneCatalog.h"

namespace wm::test {

class NameLookup {
public:
    explicit NameLookup(const SceneCatalog& catalog) : catalog_(catalog) {}

    // `ownerTypes`: the calling component's class and those derived from it, whose objects
    // anchor a look-up asked of the component's own object.
    bool Resolves(const FindCall& call, const CatalogPlace& place, const std::set<std::string>& ownerTypes) const;

    // The places where objects carrying one of `types` stand.
    std::vector<const CatalogPlace*> PlacesOf(const std::set<std::string>& types) const;

private:
    // A place and the scenes that name it: a prefab's copy lives in the scene that made it.
    std::vector<const CatalogPlace*> Context(const CatalogPlace& place) const;
    static bool Carries(const CatalogObject& object, const std::set<std::string>& types);
    static bool Below(const CatalogObject& object, const std::string& anchorPath, const std::string& relative,
                      bool deep);

    const SceneCatalog& catalog_;
};

}  // namespace wm::test
