// Built means placed: every component class the game registers stands in a shipped scene or
// prefab, is made by code the game reaches, or is still to come; every usable object can be
// used; every object the code finds by a fixed name is there where that code runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "player/IPickable.h"
#include "scenes/GameSources.h"
#include "scenes/NameLookup.h"
#include "scenes/SceneCatalog.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

struct Listed {
    const char* name;  // a component class, or a usable object's name
    const char* why;
};

// Classes, and usable objects by name ("Food_*": every name so begun), that open work still
// brings, each with the tag of that work.
const Listed kStillToCome[] = {
    // The front end's stores and panels.
    {"RewardItemsManager", "F2"},
    {"RewardItemPlacement", "F2"},
    // The house's usable props whose pickups come with the kitchen, food and bath-level work.
    {"FeederCap", "H5"},
    {"CoffeeMachineCup", "H5"},
    {"fridge_Bowl", "H5"},
    {"KitchenItemDrop", "H5"},
    {"ButterToast", "H5"},
    {"Basket", "H5"},
};

// Placed right now by work in progress, with where; the coordinator empties this as it lands.
const std::vector<Listed> kBeingPlacedNow = {
};

// Components that code adds at run time; `file` must still hold `creation`, and `by` (the
// component whose code it is, when it is one) must itself be in the game.
struct MadeByCode {
    const char* type;
    const char* file;
    const char* creation;
    const char* by;
};
const MadeByCode kMadeByCode[] = {
    {"DestroyObject", "chapters/house/ReferenceManager_routines.cpp", "AddComponent<DestroyObject>",
     "ReferenceManager"},
    {"TextButton", "core/TextWithEvents.cpp", "AddComponent<TextButton>", "TextWithEvents"},
    {"NC_LookAt", "chapters/night/NC_LookAt.cpp", "AddComponent<NC_LookAt>", "NC_LevelManager"},
    {"DiaperGame.Effect", "minigames/arcade/stacking/PlayerManager.cpp", "AddComponent<Effect>", "DiaperGame.PlayerManager"},
    {"DiaperGame.Slerper", "minigames/arcade/stacking/DropOffStep.cpp", "AddComponent<Slerper>", "DiaperGame.StackInput"},
    {"ThrowAtTargeT", "minigames/throw/MonsterController.cpp", "AddComponent<ThrowAtTargeT>", "MonsterController"},
};

// Fixed names the code may find absent, because it tests for that.
struct OptionalFind {
    const char* file;
    const char* name;
    const char* why;
};
const std::vector<OptionalFind> kOptionalFinds = {};

std::string Join(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& l : lines) out << "\n  " << l;
    return out.str();
}

bool Matches(const std::string& entry, const std::string& name) {
    return entry.ends_with('*') ? name.starts_with(entry.substr(0, entry.size() - 1)) : entry == name;
}

template <class List>
const char* ReasonFor(const List& list, const std::string& name) {
    for (const auto& entry : list)
        if (Matches(entry.name, name)) return entry.why;
    return nullptr;
}

const MadeByCode* MadeBy(const std::string& type) {
    for (const MadeByCode& m : kMadeByCode)
        if (type == m.type) return &m;
    return nullptr;
}

// The component classes that the real game knows, among those of this binary and those the
// engine's and the game's sources declare: asking the game by name leaves out whatever it
// does not link in. The tests' own fixtures are not asked about.
std::set<std::string> GameTypeNames(const std::set<std::string>& declared, const std::set<std::string>& fixtures) {
    std::set<std::string> candidates = declared;
    for (const TypeInfo* t : TypeInfo::All())
        if (!fixtures.contains(t->name)) candidates.insert(t->name);
    std::vector<std::string> pending(candidates.begin(), candidates.end());
    std::set<std::string> known;
    while (!pending.empty()) {
        std::string script;
        for (const std::string& name : pending) script += "find-type " + name + "\n";
        const ScriptRun run = RunGame(script + "quit\n", "--scene Reserved6");
        // A failed command stops the run: what answered is known, the failing one is not.
        size_t answered = 0;
        for (const auto& answer : run.answers) {
            if (answer.value("cmd", "") != "find-type") continue;
            if (answer.value("ok", false)) known.insert(pending[answered]);
            ++answered;
        }
        if (answered == 0) {
            ADD_FAILURE() << "the game did not answer find-type: " << run.stderrText;
            break;
        }
        pending.erase(pending.begin(), pending.begin() + std::min(answered, pending.size()));
    }
    return known;
}

// Whether a component of that class takes the player's use.
bool IsUseComponent(const std::string& type) {
    static std::map<std::string, bool> cache;
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    const TypeInfo* info = TypeInfo::FindByName(type);
    bool pickable = false;
    if (info && info->factory) {
        const std::unique_ptr<Component> probe = info->factory();
        pickable = dynamic_cast<IPickable*>(probe.get()) != nullptr;
    }
    return cache[type] = pickable;
}

// What is shipped, read once for every check.
struct Shipped {
    GameSources sources;
    SceneCatalog catalog;
    std::set<std::string> gameTypes;
    std::map<std::string, std::vector<std::string>> placedIn;  // class -> places

    static const Shipped& Get() {
        static const Shipped shipped = Read();
        return shipped;
    }

    // The class and every game class derived from it that this binary knows.
    std::set<std::string> SelfAndDerived(const std::string& name) const {
        std::set<std::string> found{name};
        for (const TypeInfo* t : TypeInfo::All())
            if (t->name == name)
                for (const TypeInfo* d : t->SelfAndDerived())
                    if (gameTypes.contains(d->name)) found.insert(d->name);
        return found;
    }

    // The component class a source file belongs to: its name, less "_concern" suffixes.
    std::string OwnerOf(const std::string& file) const {
        std::string stem = file.substr(file.find_last_of('/') + 1);
        stem = stem.substr(0, stem.find('.'));
        while (!gameTypes.contains(stem)) {
            const size_t cut = stem.find_last_of('_');
            if (cut == std::string::npos) return "";
            stem = stem.substr(0, cut);
        }
        return stem;
    }

private:
    static Shipped Read() {
        Runtime::Init();  // the engine's modules register their classes here as in the game
        std::vector<std::string> everyFolder = GameSources::kGameFolders;
        everyFolder.push_back("engine");
        const std::set<std::string> declared = GameSources::Read(WENDMOOR_SOURCE_DIR, everyFolder).DeclaredComponents();
        const std::set<std::string> fixtures = GameSources::Read(WENDMOOR_SOURCE_DIR, {"tests"}).DeclaredComponents();
        Shipped s{GameSources::Read(WENDMOOR_SOURCE_DIR, GameSources::kGameFolders), {}, GameTypeNames(declared, fixtures), {}};
        // The prefabs the code loads by path: every literal that names one.
        std::set<std::string> codePrefabs;
        for (const std::string& literal : s.sources.Literals()) {
            if (SceneCatalog::PrefabExists(WENDMOOR_SOURCE_DIR, literal)) codePrefabs.insert(literal);
            // A path the code completes with a number: "FinalizedLevels/Level" 1, 2, ...
            for (int n = 1; SceneCatalog::PrefabExists(WENDMOOR_SOURCE_DIR, literal + std::to_string(n)); ++n)
                codePrefabs.insert(literal + std::to_string(n));
        }
        s.catalog = SceneCatalog::Read(WENDMOOR_SOURCE_DIR, codePrefabs);
        for (const CatalogPlace& place : s.catalog.places())
            for (const CatalogObject& object : place.objects)
                for (const std::string& type : object.types) {
                    auto& places = s.placedIn[type];
                    if (std::find(places.begin(), places.end(), place.name) == places.end())
                        places.push_back(place.name);
                }
        return s;
    }
};

// Whether the class itself is accounted for: placed, made by code, or listed.
bool Accounted(const Shipped& s, const std::string& type) {
    return s.placedIn.contains(type) || MadeBy(type) || ReasonFor(kStillToCome, type) ||
           ReasonFor(kBeingPlacedNow, type);
}

TEST(SceneAssembly, EveryComponentClassTheGameRegistersIsPlacedMadeByCodeOrStillToCome) {
    const Shipped& s = Shipped::Get();
    ASSERT_FALSE(s.gameTypes.empty());
    std::vector<std::string> problems;
    for (const std::string& type : s.gameTypes) {
        // A base class is in the game when a class derived from it is.
        const std::set<std::string> family = s.SelfAndDerived(type);
        if (std::any_of(family.begin(), family.end(), [&](const std::string& t) { return Accounted(s, t); })) continue;
        problems.push_back(type + ": in no shipped scene or prefab, made by no listed code, not listed as to come");
    }
    EXPECT_TRUE(problems.empty()) << problems.size()
                                  << " component classes are built but not placed:" << Join(problems);
}

TEST(SceneAssembly, TheListedCodeStillMakesItsComponentsAndTheGameReachesIt) {
    const Shipped& s = Shipped::Get();
    std::vector<std::string> problems;
    for (const MadeByCode& m : kMadeByCode) {
        const SourceFile* file = s.sources.File(m.file);
        if (!file || file->code.find(m.creation) == std::string::npos)
            problems.push_back(std::string(m.type) + ": " + m.file + " no longer holds " + m.creation);
        if (m.by && !s.placedIn.contains(m.by) && !ReasonFor(kBeingPlacedNow, m.by))
            problems.push_back(std::string(m.type) + ": made by " + m.by + ", which no shipped scene places");
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// A usable object whose use reaches no component that takes it.
struct InertUsable {
    std::string place, path, name, target;
};

std::vector<InertUsable> InertUsables(const SceneCatalog& catalog) {
    std::vector<InertUsable> inert;
    for (const CatalogPlace& place : catalog.places())
        for (const CatalogObject& object : place.objects) {
            if (object.tag != "Usable") continue;
            // The use goes to the object of the rigid body the hit collider is attached to, else its own.
            const CatalogObject* target = &object;
            for (const CatalogObject* o = &object; o; o = o->parent < 0 ? nullptr : &place.objects[o->parent])
                if (std::find(o->types.begin(), o->types.end(), "Rigidbody") != o->types.end()) {
                    target = o;
                    break;
                }
            if (std::none_of(target->types.begin(), target->types.end(), IsUseComponent))
                inert.push_back({place.name, object.path, object.name, target == &object ? "" : target->path});
        }
    return inert;
}

TEST(SceneAssembly, TheListsNameOnlyWhatIsStillMissing) {
    const Shipped& s = Shipped::Get();
    const std::vector<InertUsable> inert = InertUsables(s.catalog);
    std::vector<std::string> problems;
    auto check = [&](const std::string& name, const std::string& list) {
        const bool isClass = s.gameTypes.contains(name);
        const bool classMissing = isClass && !s.placedIn.contains(name);
        const bool objectMissing =
            std::any_of(inert.begin(), inert.end(), [&](const InertUsable& u) { return Matches(name, u.name); });
        if (classMissing || objectMissing) return;
        problems.push_back(
            name + " (" + list +
            "): " + (isClass ? "placed in " + s.placedIn.at(name).front() + " now" : "no usable object lacks it now") +
            ": take it off the list");
    };
    for (const Listed& l : kStillToCome) check(l.name, "still to come");
    for (const Listed& l : kBeingPlacedNow) check(l.name, "being placed now");
    for (const MadeByCode& m : kMadeByCode) check(m.type, "made by code");
    for (const Listed& l : kStillToCome)
        if (ReasonFor(kBeingPlacedNow, l.name) || MadeBy(l.name))
            problems.push_back(std::string(l.name) + ": listed twice");
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(SceneAssembly, EveryUsableObjectCarriesAUseComponent) {
    const Shipped& s = Shipped::Get();
    std::vector<std::string> problems;
    for (const InertUsable& u : InertUsables(s.catalog)) {
        if (ReasonFor(kStillToCome, u.name) || ReasonFor(kBeingPlacedNow, u.name)) continue;
        problems.push_back(u.place + ": " + u.path + " is usable but " +
                           (u.target.empty() ? "carries" : u.target + " (its rigid body) carries") +
                           " no component that takes the use");
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " usable objects do nothing on use:" << Join(problems);
}

TEST(SceneAssembly, EveryFixedNameTheCodeFindsIsThereWhereTheCodeRuns) {
    const Shipped& s = Shipped::Get();
    const NameLookup lookup(s.catalog);
    std::vector<std::string> problems;
    for (const FindCall& call : s.sources.FindCalls()) {
        const std::string owner = s.OwnerOf(call.file);
        // Code that is no component runs wherever the game goes; a component, where it is placed.
        std::vector<const CatalogPlace*> places;
        if (owner.empty())
            for (const CatalogPlace& p : s.catalog.places()) places.push_back(&p);
        else
            places = lookup.PlacesOf(s.SelfAndDerived(owner));
        if (places.empty()) continue;  // placed nowhere yet: the class check reports it
        const std::set<std::string> owners = owner.empty() ? std::set<std::string>{} : s.SelfAndDerived(owner);
        const bool found = std::any_of(places.begin(), places.end(),
                                       [&](const CatalogPlace* p) { return lookup.Resolves(call, *p, owners); });
        const bool optional = std::any_of(kOptionalFinds.begin(), kOptionalFinds.end(), [&](const OptionalFind& o) {
            return call.file == o.file && call.name == o.name;
        });
        if (found || optional) continue;
        std::string where;
        for (const CatalogPlace* p : places) where += (where.empty() ? "" : ", ") + p->name;
        problems.push_back(call.file + ":" + std::to_string(call.line) + ": " + call.call + "(\"" + call.name +
                           "\") finds nothing in " + where);
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

}  // namespace
}  // namespace wm::test
