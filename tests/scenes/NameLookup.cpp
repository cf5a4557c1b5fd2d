/*
 * Answers whether a find call would hit something in a catalog place by comparing tags, names and
 * full paths of the objects recorded there. A caller first gets the places where a component
 * stands, then asks for each place whether the call resolves. A prefab is searched together with
 * the places that name it, and calls made on the component's own object are limited to what lies
 * below objects carrying the component. Nothing is cached, and the catalog is held by reference,
 * so it must outlive the lookup and the place pointers it returns.
 */
#include "scenes/NameLookup.h"

#include <algorithm>

namespace wm::test {

namespace {

// The size test comes first because the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string WithoutLeadingSlash(const std::string& path) {
    return !path.empty() && path[0] == '/' ? path.substr(1) : path;
}

}  // namespace

// With no owner types, a look-up on the component's own object finds no anchor and fails, whatever
// the place holds.
bool NameLookup::Resolves(const FindCall& call, const CatalogPlace& place,
                          const std::set<std::string>& ownerTypes) const {
    // Catalog paths have no leading slash, so "/Track/Finish" must become "Track/Finish" to
    // compare equal. Tags are compared with the name as written.
    const std::string name = WithoutLeadingSlash(call.name);
    const bool isPath = name.find('/') != std::string::npos;
    for (const CatalogPlace* p : Context(place)) {
        const auto& objects = p->objects;
        auto any = [&](auto&& test) { return std::any_of(objects.begin(), objects.end(), test); };
        // Asked of the component's own object: only what lies below one of its objects.
        auto belowOwner = [&](const std::string& relative, bool deep) {
            return any([&](const CatalogObject& anchor) {
                return Carries(anchor, ownerTypes) &&
                       any([&](const CatalogObject& o) { return Below(o, anchor.path, relative, deep); });
            });
        };
        bool found = false;
        switch (call.kind) {
            case FindKind::Tag:
                found = any([&](const CatalogObject& o) { return o.tag == call.name; });
                break;
            case FindKind::NameOrPath:
                found = any([&](const CatalogObject& o) { return isPath ? o.path == name : o.name == name; });
                break;
            case FindKind::RootPath:
                found = any([&](const CatalogObject& o) { return o.path == name; });
                break;
            case FindKind::ChildPath:
                // The added slash keeps matches to whole names: "Door" fits "House/Door" but not
                // "House/FrontDoor", nor a root object called "Door", which is nobody's child.
                found = call.onOwnObject ? belowOwner(name, false)
                                         : any([&](const CatalogObject& o) { return EndsWith(o.path, "/" + name); });
                break;
            case FindKind::DeepName:
                found = call.onOwnObject ? belowOwner(name, true)
                                         : any([&](const CatalogObject& o) { return o.name == name; });
                break;
        }
        if (found) return true;
    }
    return false;
}

std::vector<const CatalogPlace*> NameLookup::PlacesOf(const std::set<std::string>& types) const {
    std::vector<const CatalogPlace*> found;
    for (const CatalogPlace& p : catalog_.places())
        if (std::any_of(p.objects.begin(), p.objects.end(), [&](const CatalogObject& o) { return Carries(o, types); }))
            found.push_back(&p);
    return found;
}

// The place itself comes first, then each place naming the prefab, whose name is passed without
// the "prefab " prefix. This goes one step only: the places naming those are not added.
std::vector<const CatalogPlace*> NameLookup::Context(const CatalogPlace& place) const {
    std::vector<const CatalogPlace*> context{&place};
    const std::string prefix = "prefab ";
    if (place.name.rfind(prefix, 0) == 0)
        for (const CatalogPlace* shower : catalog_.PlacesNaming(place.name.substr(prefix.size())))
            context.push_back(shower);
    return context;
}

bool NameLookup::Carries(const CatalogObject& object, const std::set<std::string>& types) {
    return std::any_of(object.types.begin(), object.types.end(),
                       [&](const std::string& t) { return types.contains(t); });
}

// `relative` is a path below the anchor ("a/b"); a deep search finds its name at any depth.
bool NameLookup::Below(const CatalogObject& object, const std::string& anchorPath, const std::string& relative,
                       bool deep) {
    // For anchor "House" and "Door", "House/Door" matches directly, while "House/Hall/Door" needs
    // the deep search. The slash after the anchor keeps "House2/Door" out.
    if (object.path == anchorPath + "/" + relative) return true;
    return deep && object.name == relative && object.path.rfind(anchorPath + "/", 0) == 0;
}

}  // namespace wm::test
