#include "app/Autoplayer.h"

#include "app/MarkerGuidance.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "core/VariableConstants.h"
#include "engine/core/ComponentLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/Tutorial_Handler.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "core/StoreManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "frontend/HomePanel.h"
#include "frontend/LevelCompleteManager.h"
#include "frontend/MiniGamesPanel.h"
#include "frontend/RankDetailPanel.h"
#include "frontend/StoreTutorialManager.h"
#include "lowmem/ReferenceManagerLED.h"
#include "player/FPSPlayer.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/rig/SmoothMouseLook.h"

namespace wm {

namespace {

constexpr int kFinger = 9;                 // the finger the bot touches the screen with
constexpr double kUseCooldown = 3;         // seconds before a still-glowing target is used again
constexpr double kReplanEvery = 4;         // seconds between route plans to the same target
constexpr double kStuckCheck = 1.5;        // seconds over which a walk must make headway
constexpr float kStuckDistance = 0.15f;    // metres of headway that count
constexpr float kCornerReached = 0.35f;    // metres from a route corner that count as there
constexpr double kSideStep = 0.6;          // seconds of a step aside when a walk makes no headway
constexpr float kUseShare = 0.75f;         // of the use reach: near enough to use
constexpr int kAimPatience = 10;           // frames of aiming before stepping closer
constexpr int kBlockedPatience = 60;       // frames of aiming past another usable before trying the next
constexpr double kWalkRound = 2;           // seconds of the route round a solid thing in the aim's way
constexpr double kNextPatience = 8;        // seconds the complete screen has to show Next, or to pay
constexpr double kMenuPatience = 3;        // seconds between taps of the menu's Play
constexpr int kDragFrames = 120;           // a drag of the look: two seconds at 60 frames a second
constexpr float kDragStep = 4;             // pixels a frame

// Whether `read` begins with `prefix`, letters compared whatever their case.
bool StartsAlike(std::string_view read, std::string_view prefix) {
    if (read.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), read.begin(), [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

bool ReadsAlike(std::string_view read, std::string_view want) {
    return read.size() == want.size() && StartsAlike(read, want);
}

}  // namespace

namespace {

// What a find saw: the counts of every change a find by type could see.
using FindStamp = std::pair<uint64_t, uint64_t>;

FindStamp FindsNow() { return {ComponentLists::changes(), ComponentLists::findChanges()}; }

// The first text on the object or below it among active objects, depth first: what a
// button's label reads.
const Text* TextIn(const GameObject* object) {
    if (!object->activeInHierarchy()) return nullptr;
    if (const auto* text = UiTree::ComponentOf<Text>(object)) return text;
    for (Transform* child : object->transform()->children())
        if (const Text* text = TextIn(child->gameObject())) return text;
    return nullptr;
}

// The objects of a type on active objects, as the last find of them saw them.
template <class T>
class KeptFind {
public:
    const std::vector<T*>& Get() {
        if (at_ != FindsNow()) {
            found_ = World::FindObjectsOfType<T>();
            at_ = FindsNow();
        }
        return found_;
    }

private:
    FindStamp at_{0, 0};
    std::vector<T*> found_;
};

}  // namespace

// What the bot found in earlier steps and looks at again in every step: a find stands while
// no change it could see has come, a button's text while its subtree stands, a world
// position while its transform's chain stamp stands. Most steps change none of them.
class Autoplayer::Seen {
public:
    struct Labelled {
        Button* button;
        const Text* text;    // what its label reads, if anything
        uint64_t subtree;    // the button's subtree stamp the text was found at
        // The label as it reads without its tags, from these words and tag setting (of any text).
        std::string plain, words;
        bool rich = false;

        const std::string& Reading() {
            if (text->text != words || text->richText != rich) {
                words = text->text;
                rich = text->richText;
                plain = text->plainText();
            }
            return plain;
        }
    };

    std::vector<Labelled>& Buttons() {
        if (buttonsAt_ != FindsNow()) {
            buttons_.clear();
            for (Button* b : World::FindObjectsOfType<Button>()) buttons_.push_back({b, nullptr, kNever, {}, {}, false});
            buttonsAt_ = FindsNow();
        }
        for (Labelled& l : buttons_) {
            const uint64_t stamp = l.button->transform()->subtreeStamp();
            if (stamp == l.subtree) continue;
            l.text = TextIn(l.button->gameObject());
            l.subtree = stamp;
        }
        return buttons_;
    }
    // The glow settings whose material an active renderer of theirs carries, in find order.
    // Which renderers carry it is looked for again only when some material list changed, the
    // settings came or went, or a setting's material is another.
    const std::vector<GlowingMaterial_Setting*>& Glowing() {
        const std::vector<GlowingMaterial_Setting*>& settings = glows_.Get();
        if (carriedAt_ != FindsNow() || carriedMaterials_ != Renderer::materialChanges()) {
            carried_.clear();
            for (GlowingMaterial_Setting* glow : settings) carried_.push_back({glow, nullptr, {}});
            carriedAt_ = FindsNow();
            carriedMaterials_ = Renderer::materialChanges();
        }
        glowing_.clear();
        for (Carried& c : carried_) {
            if (c.material != c.glow->_Glow.get()) c.Find();
            if (std::any_of(c.by.begin(), c.by.end(), [](const Ref<Renderer>& r) { return r && r->isActiveAndEnabled(); }))
                glowing_.push_back(c.glow);
        }
        return glowing_;
    }
    const std::vector<Tutorial_Handler*>& Hints() { return hints_.Get(); }

    // The cover the levels lay over the on-screen controls, found again when objects came or
    // went, or when the one found no longer stands at its place.
    GameObject* Cover() {
        if (coverAt_ != FindsNow() || (cover_ && !AtCoverPlace(*cover_))) {
            cover_ = World::FindByPath("ControlsCover/Cover");
            coverAt_ = FindsNow();
        }
        return cover_.get();
    }

    glm::vec3 PositionOf(Transform* transform) {
        if (places_[0].of.get() != transform) std::swap(places_[0], places_[1]);  // the other, or the older
        Placed& place = places_[0];
        const uint64_t stamp = transform->chainStamp();
        if (place.of.get() != transform || place.stamp != stamp)
            place = {transform, stamp, transform->position()};
        return place.position;
    }

private:
    static constexpr uint64_t kNever = ~uint64_t{0};
    struct Carried {
        GlowingMaterial_Setting* glow;
        const Material* material;     // the glow material `by` was found for
        std::vector<Ref<Renderer>> by;  // its renderers whose lists hold the material

        void Find() {
            material = glow->_Glow.get();
            by.clear();
            if (!material) return;
            auto note = [&](Renderer* r) {
                if (!r) return;
                const auto& list = r->sharedMaterials();
                if (std::find(list.begin(), list.end(), glow->_Glow) != list.end()) by.emplace_back(r);
            };
            for (const auto& r : glow->all_Renders) note(r.get());
            for (const auto& r : glow->all_skin_Renders) note(r.get());
        }
    };
    struct Placed {
        Ref<Transform> of;
        uint64_t stamp = 0;
        glm::vec3 position{0};
    };

    static bool AtCoverPlace(const GameObject& cover) {
        const Transform* parent = cover.transform()->parent();
        return cover.name() == "Cover" && parent && !parent->parent() && parent->gameObject()->name() == "ControlsCover";
    }

    FindStamp buttonsAt_{0, 0};
    std::vector<Labelled> buttons_;
    KeptFind<GlowingMaterial_Setting> glows_;
    FindStamp carriedAt_{0, 0};
    uint64_t carriedMaterials_ = kNever;
    std::vector<Carried> carried_;
    std::vector<GlowingMaterial_Setting*> glowing_;
    KeptFind<Tutorial_Handler> hints_;
    FindStamp coverAt_{0, 0};
    Ref<GameObject> cover_;
    Placed places_[2];  // the eyes and the feet, in the order last asked
};

// The buttons a step's searches look among, read once a step: nothing on screen changes
// within a step. Finding the visible ones lays the whole UI out, so that waits until a search
// needs them; a search by label needs them only when some active button reads a wanted label.
class Autoplayer::Shown {
public:
    struct Visible {
        std::vector<Button*> buttons;  // in draw order
        std::vector<std::optional<std::string>> labels;  // as they read
    };

    // It lives for one step: its labels are the ones `seen` keeps.
    explicit Shown(Seen& seen) {
        for (Seen::Labelled& l : seen.Buttons())
            if (l.text && l.button->enabled() && l.button->interactable()) activeLabels_.push_back(&l.Reading());
    }

    // Whether an active button reads one of `labels` (in any case): the visible ones are
    // among the active ones.
    bool MayRead(const std::vector<std::string>& labels) const {
        return std::any_of(labels.begin(), labels.end(), [&](const std::string& want) {
            return MayRead([&](std::string_view read) { return ReadsAlike(read, want); });
        });
    }
    // Whether an active button's label passes `reads`.
    template <class Reads>
    bool MayRead(Reads reads) const {
        return std::any_of(activeLabels_.begin(), activeLabels_.end(),
                           [&](const std::string* label) { return reads(std::string_view(*label)); });
    }

    const Visible& visible() {
        if (!walked_) {
            visible_.buttons = UiQuery::VisibleButtons();
            for (Button* b : visible_.buttons) visible_.labels.push_back(UiQuery::LabelOf(b->gameObject()));
            walked_ = true;
        }
        return visible_;
    }

private:
    std::vector<const std::string*> activeLabels_;  // of the active buttons, as they read now
    bool walked_ = false;
    Visible visible_;
};

namespace {

// A visible button whose label reads one of `labels` in any case, in the order given.
Button* LabelledButton(const std::vector<std::string>& labels, Autoplayer::Shown& shown) {
    if (!shown.MayRead(labels)) return nullptr;
    const auto& visible = shown.visible();
    for (const std::string& want : labels)
        for (size_t i = 0; i < visible.buttons.size(); ++i)
            if (visible.labels[i] && ReadsAlike(*visible.labels[i], want)) return visible.buttons[i];
    return nullptr;
}

// The home menu's main button, whatever it reads ("Play", or the saved story position);
// elsewhere a button labelled Play.
Button* MenuPlayButton(Autoplayer::Shown& shown) {
    const HomePanel* home = HomePanel::Instance();
    if (home && home->btnPlay) {
        const auto& buttons = shown.visible().buttons;
        if (std::find(buttons.begin(), buttons.end(), home->btnPlay.get()) != buttons.end()) return home->btnPlay.get();
    }
    return LabelledButton({"Play"}, shown);
}

bool OpensGiftBox(std::string_view read) { return ReadsAlike(read, "tap to open"); }
bool ClaimsGiftBox(std::string_view read) { return StartsAlike(read, "claim"); }

// The level-complete screen's bonus box: its open button first, then its claim ("Claim 600").
Button* GiftBoxButton(Autoplayer::Shown& shown) {
    if (!shown.MayRead([](std::string_view read) { return OpensGiftBox(read) || ClaimsGiftBox(read); })) return nullptr;
    const auto& visible = shown.visible();
    Button* claim = nullptr;
    for (size_t i = 0; i < visible.buttons.size(); ++i) {
        if (!visible.labels[i]) continue;
        const std::string& read = *visible.labels[i];
        if (OpensGiftBox(read)) return visible.buttons[i];
        if (ClaimsGiftBox(read)) claim = visible.buttons[i];
    }
    return claim;
}

// Whether a touch on the button lands on it rather than on something over it.
bool TakesTheTouch(Button* button) {
    const auto point = UiQuery::TapPoint(button->gameObject());
    if (!point) return false;
    const auto hits = EventSystem::RaycastAll(*point);
    const GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    return top && (top == button->gameObject() || top->transform()->IsChildOf(button->transform()));
}

// The control a running step tutorial highlights, once it is on top: between two steps the
// last one's control may lie under the next screen.
Button* TutorialStepButton(Autoplayer::Shown& shown) {
    const StoreTutorialManager* tutorial = StoreTutorialManager::Instance();
    if (!tutorial || !tutorial->onTutorialDone) return nullptr;
    const GameObject* target = tutorial->currentTask.taskObjectToActivate.get();
    if (!target) return nullptr;
    for (Button* b : shown.visible().buttons)
        if ((b->gameObject() == target || b->transform()->IsChildOf(target->transform())) && TakesTheTouch(b)) return b;
    return nullptr;
}

// The Back of a shown panel of type `Panel`.
template <class Panel>
Button* PanelBack(Autoplayer::Shown& shown) {
    if (!World::FindObjectOfType<Panel>()) return nullptr;  // mostly none: the first look copies nothing
    for (Panel* panel : World::FindObjectsOfType<Panel>()) {
        if (!panel->gameObject()->activeInHierarchy()) continue;
        const auto& visible = shown.visible();
        for (size_t i = 0; i < visible.buttons.size(); ++i)
            if (visible.buttons[i]->transform()->IsChildOf(panel->transform()) && visible.labels[i] == "Back")
                return visible.buttons[i];
    }
    return nullptr;
}

// The homework notebook while it shows: its answer buttons wait for a tap.
GameObject* ShownNotebook() {
    const auto* house = ReferenceManager::Instance();
    return house && house->not_pad_dialog && house->not_pad_dialog->activeInHierarchy() ? house->not_pad_dialog.get()
                                                                                         : nullptr;
}

// The house run on its own (no game manager) shows no level-complete screen: the level ends
// at the controller's completion and pays nothing.
bool StandAloneLevelDone() {
    auto* house = ReferenceManager::Instance();
    return !StoreManager::Instance() && house && house->is_current_level_completed;
}

// The low-memory house's own completion dialog, while it shows.
bool LowMemoryCompleteOpen() {
    const auto* house = led::ReferenceManagerLED::Instance();
    return house && house->MsgCompleteDialog && house->MsgCompleteDialog->activeInHierarchy();
}

bool CompleteScreenOpen() {
    LevelCompleteManager* screen = LevelCompleteManager::Instance();
    return (screen && screen->gameObject()->activeInHierarchy()) || LowMemoryCompleteOpen();
}

// The usable object a glowing object belongs to: itself or the nearest tagged ancestor.
GameObject* UsableOf(GameObject* object, const std::string& tag) {
    for (Transform* t = object->transform(); t; t = t->parent())
        if (t->gameObject()->CompareTag(tag) && t->gameObject()->GetComponent<Collider>()) return t->gameObject();
    return nullptr;
}

Bounds BoxOf(GameObject* object, const GlowingMaterial_Setting& glow) {
    if (auto* collider = object->GetComponent<Collider>()) return collider->bounds();
    for (const auto& r : glow.all_Renders)
        if (r) return r->bounds();
    return {object->transform()->position(), glm::vec3(0)};
}

float DistanceToBox(const glm::vec3& point, const Bounds& box) {
    const glm::vec3 nearest = glm::clamp(point, box.center - box.extents, box.center + box.extents);
    return glm::length(point - nearest);
}

float Flat(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The running house level's instruction; empty elsewhere.
std::string HouseInstruction() {
    const auto* house = ReferenceManager::Instance();
    return house && house->currentTaskMsg ? house->currentTaskMsg->text : std::string();
}

// The running step's text as the night's level shows it, else the house's.
std::string ShownStep() {
    const auto* night = NC_ReferenceManager::Instance();
    return night && night->currentTaskMsg ? night->currentTaskMsg->text : HouseInstruction();
}

}  // namespace

const std::vector<std::string>& Autoplayer::DefaultAnswers() {
    static const std::vector<std::string> answers = {"OK", "Okay", "Yes", "Start", "Continue", "Skip", "Got it"};
    return answers;
}

nlohmann::ordered_json Autoplayer::Summary() const {
    nlohmann::ordered_json summary = nlohmann::ordered_json::object();
    summary["completed"] = !results_.empty() && static_cast<int>(results_.size()) >= levels_;
    if (results_.empty()) return summary;
    const auto entry = [](const LevelResult& r) {
        return r.played.is_object() ? r.played : nlohmann::ordered_json{{"level", r.level}, {"coins", r.coins}};
    };
    if (results_.back().played.is_object()) {
        summary.update(results_.back().played);
    } else {
        summary["level"] = results_.back().level;
        summary["coins"] = results_.back().coins;
    }
    if (standalone_) summary["standalone"] = true;
    if (results_.size() < 2) return summary;
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const LevelResult& r : results_) all.push_back(entry(r));
    summary["levels"] = all;
    return summary;
}

Autoplayer::Autoplayer(int levels, double secondsPerLevel)
    : levels_(std::max(levels, 1)), limit_(secondsPerLevel), seen_(std::make_unique<Seen>()) {}

Autoplayer::~Autoplayer() {
    ReleaseHeldControls();
    if (probe_) Destroy(probe_->gameObject());
}

void Autoplayer::BeginLevel(double now) {
    levelStart_ = now;
    coinsAtStart_ = PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0);
    failedAtStart_ = VariableConstants::IS_LEVEL_FAILED;
    lastUsed_ = nullptr;
    tried_.clear();
    vainGlows_.clear();
    glowTries_ = 0;
    route_.clear();
    routeFor_ = nullptr;
    waitingFor_ = "a glowing target";
}

Autoplayer::State Autoplayer::Fail(std::string why) {
    ReleaseHeldControls();
    error_ = std::move(why);
    return State::Failed;
}

void Autoplayer::ReleaseHeldControls() {
    Input::FeedJoystick({0, 0});
    if (useHeld_) Input::FeedButton("Use", false);
    if (touchHeld_ || dragFrames_ > 0) Input::FeedTouch(kFinger, TouchPhase::Ended, touchPoint_);
    useHeld_ = touchHeld_ = false;
    dragFrames_ = 0;
}

Autoplayer::State Autoplayer::Step() {
    const double now = Time::unscaledTimeExact();
    if (levelStart_ < 0) BeginLevel(now);
    if (useHeld_ || touchHeld_) {  // a tap lasts two frames: down, then up
        ReleaseHeldControls();
        return State::Playing;
    }
    if (dragFrames_ > 0) {  // a drag goes on to its end
        FollowHint();
        return State::Playing;
    }
    if (now - levelStart_ > limit_)
        return Fail("timed out after " + std::to_string(static_cast<int>(limit_)) + " s waiting for " + waitingFor_ +
                    (ShownStep().empty() ? "" : " at the step \"" + ShownStep() + "\""));
    if (arcade_.Active()) return StepArcade(now);
    if (StandAloneLevelDone()) {
        Stand();
        results_.push_back({VariableConstants::current_level_id + 1, 0});
        standalone_ = true;
        return State::Completed;
    }
    if (CompleteScreenOpen()) {
        Stand();
        if (leavingScreen_) return State::Playing;
        return FinishLevel(now) ? State::Completed : (error_.empty() ? State::Playing : State::Failed);
    }
    if (leavingScreen_) {
        leavingScreen_ = false;
        BeginLevel(now);
    }
    if (!failedAtStart_ && VariableConstants::IS_LEVEL_FAILED)
        return Fail("the level failed: its time ran out waiting for " + waitingFor_);
    Shown shown(*seen_);
    if (Button* answer = LabelledButton(DefaultAnswers(), shown)) {
        Stand();
        waitingFor_ = "the dialog answered with '" + UiQuery::LabelOf(answer->gameObject()).value_or("") + "' to close";
        TapButton(answer);
        return State::Playing;
    }
    if (Button* answer = NextHomeworkAnswer(shown)) {
        Stand();
        waitingFor_ = "the notebook's answers to be marked";
        TapButton(answer);
        return State::Playing;
    }
    // The rank panel that opens a plan: its Back goes on into the plan's first level.
    if (Button* back = PanelBack<RankDetailPanel>(shown)) {
        Stand();
        waitingFor_ = "the rank panel to close";
        TapButton(back);
        return State::Playing;
    }
    if (Button* action = LabelledButton(MarkerGuidance::ActionLabels(), shown)) {
        Stand();
        TapButton(action);
        return State::Playing;
    }
    if (chores_.Play()) {
        Stand();
        waitingFor_ = "a night chore's close-up to be done";
        return State::Playing;
    }
    if (DragSortGuidance::RowsSorted()) {  // the row sort's scene has no level around it
        Stand();
        LevelResult sorted;
        sorted.played = {{"game", "row sort"}};
        results_.push_back(std::move(sorted));
        return State::Completed;
    }
    if (drags_.Play()) {
        Stand();
        waitingFor_ = "a drag game to be done";
        return State::Playing;
    }
    if (FollowHint()) return State::Playing;
    // The cover the levels lay over the on-screen controls while the player may not act.
    if (GameObject* cover = seen_->Cover(); cover && cover->activeInHierarchy()) {
        // A chat, a chore under way or another camera's view: a person waits for the controls.
        Stand();
        waitingFor_ = "the on-screen controls to come back";
        return State::Playing;
    }
    auto* player = World::FindObjectOfType<FPSPlayer>();
    if (!player || !player->lookOrigin() || !player->look()) {
        // Outside a level, the menu's Play goes into the story.
        Button* play = MenuPlayButton(shown);
        if (play && now - menuTapTime_ > kMenuPatience) {
            TapButton(play);
            menuTapTime_ = now;
        }
        waitingFor_ = "a first-person player";
        return State::Playing;
    }
    Target target;
    if (!FindTarget(target, now)) {
        Stand();
        waitingFor_ = "a glowing target";
        return State::Playing;
    }
    Approach(*player, target, now);
    return State::Playing;
}

// The screen opened: a level counts once the screen offers Next, and then only when Next
// is pressed, or for the last level asked, when the screen has paid the coins as well.
bool Autoplayer::FinishLevel(double now) {
    // The mini-games panel the first plan's mini-game tutorial opens over the screen: a player
    // going on with the story closes it, and the screen's buttons take the touch again.
    Shown shown(*seen_);
    if (Button* back = PanelBack<MiniGamesPanel>(shown)) {
        waitingFor_ = "the mini-games panel to close";
        TapButton(back);
        screenSince_ = now;
        return false;
    }
    Button* next = LabelledButton({"Next"}, shown);
    if (!next) {
        // The reward offer's default: the coins without an ad.
        if (Button* decline = LabelledButton({"No thanks"}, shown)) {
            TapButton(decline);
            screenSince_ = now;
            return false;
        }
        if (Button* box = GiftBoxButton(shown)) {
            TapButton(box);
            screenSince_ = now;
            return false;
        }
        if (Button* step = TutorialStepButton(shown)) {
            waitingFor_ = "the store tutorial's next step";
            TapButton(step);
            return false;
        }
        // The crib the store tutorial sold is placed before the screen comes back.
        if (VariableConstants::STORE_TUTORIAL_PLAYING) {
            waitingFor_ = "the store tutorial's crib to be placed";
            return false;
        }
        return WaitOnScreen(now, "the level-complete screen's Next button");
    }
    const int paid = PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0) - coinsAtStart_;
    const bool last = static_cast<int>(results_.size()) + 1 >= levels_;
    // The low-memory house pays nothing for a level.
    const bool lowMemory = LowMemoryCompleteOpen();
    if (last && paid <= 0 && !lowMemory) return WaitOnScreen(now, "the level-complete screen to pay its coins");
    LevelResult result;
    result.level = lowMemory ? VariableConstants::current_level_id + 1 : LevelCompleteManager::Instance()->c_level_id + 1;
    result.coins = paid;
    results_.push_back(result);
    if (last) return true;
    TapButton(next);
    leavingScreen_ = true;
    levelStart_ = now;
    waitingFor_ = "the next level to start";
    return false;
}

// Waits on the level-complete screen for `what`, failing when it has not come in time;
// each new thing to wait for has its own patience.
bool Autoplayer::WaitOnScreen(double now, const std::string& what) {
    if (what != waitingFor_) screenSince_ = now;
    waitingFor_ = what;
    if (now - screenSince_ >= kNextPatience)
        Fail("timed out after " + std::to_string(static_cast<int>(kNextPatience)) + " s waiting for " + what);
    return false;
}

// A hint of the control tutorial on screen: a tap on one that asks for a tap, about two
// seconds of dragging on one that asks for a drag.
bool Autoplayer::FollowHint() {
    if (dragFrames_ > 0) {
        touchPoint_.x += kDragStep;
        const bool last = --dragFrames_ == 0;
        Input::FeedTouch(kFinger, last ? TouchPhase::Ended : TouchPhase::Moved, touchPoint_);
        return true;
    }
    for (Tutorial_Handler* hint : seen_->Hints()) {
        if (!hint->enabled() || !hint->GetComponent<RectTransform>()) continue;
        const auto point = UiQuery::TapPoint(hint->gameObject());
        if (!point) continue;
        Stand();
        waitingFor_ = "the tutorial's hint '" + hint->gameObject()->path() + "' to complete";
        touchPoint_ = *point;
        Input::FeedTouch(kFinger, TouchPhase::Began, touchPoint_);
        if (hint->Is_DragAble)
            dragFrames_ = kDragFrames;
        else
            touchHeld_ = true;
        return true;
    }
    return false;
}

// A bonus level or a mini-game counts as one level, over once its way back has begun.
Autoplayer::State Autoplayer::StepArcade(double now) {
    Stand();
    RunnerGuidance::Outcome out = arcade_.Step();
    if (!out.error.empty()) return Fail(out.error);
    if (out.tap) TapButton(out.tap);
    waitingFor_ = "the bonus level or mini-game to end";
    if (!out.done) return State::Playing;
    LevelResult result;
    result.played = std::move(out.answer);
    results_.push_back(std::move(result));
    if (static_cast<int>(results_.size()) >= levels_) return State::Completed;
    levelStart_ = now;
    waitingFor_ = "the next level to start";
    return State::Playing;
}

// A person marks each question of the notebook, trying the next answer when one is wrong: a
// right answer stops taking taps, a wrong one stays open and is not tried again.
Button* Autoplayer::NextHomeworkAnswer(Shown& shown) {
    GameObject* notebook = ShownNotebook();
    if (!notebook) {
        homeworkTried_.clear();
        return nullptr;
    }
    for (Button* b : shown.visible().buttons) {
        if (!b->transform()->IsChildOf(notebook->transform())) continue;
        if (std::find(homeworkTried_.begin(), homeworkTried_.end(), b) != homeworkTried_.end()) continue;
        homeworkTried_.push_back(b);
        return b;
    }
    return nullptr;
}

void Autoplayer::TapButton(Button* button) {
    const auto point = UiQuery::TapPoint(button->gameObject());
    if (!point) return;
    Input::FeedJoystick({0, 0});
    touchPoint_ = *point;
    Input::FeedTouch(kFinger, TouchPhase::Began, touchPoint_);
    touchHeld_ = true;
}

// The nearest glowing usable object, else the nearest glowing spot to walk into.
bool Autoplayer::FindTarget(Target& found, double now) {
    auto* player = World::FindObjectOfType<FPSPlayer>();
    const glm::vec3 from = player && player->lookOrigin() ? PositionOf(player->lookOrigin()) : glm::vec3(0);
    const std::string tag = player ? player->usableItemTag : "Usable";
    float best = std::numeric_limits<float>::infinity();
    bool bestUsable = false;
    NoteAGlowUsedInVain(now);
    for (GlowingMaterial_Setting* glow : seen_->Glowing()) {
        GameObject* object = glow->gameObject();
        GameObject* usable = UsableOf(object, tag);
        if (usable && std::find(vainGlows_.begin(), vainGlows_.end(), usable) != vainGlows_.end())
            continue;
        // A glowing object the level has finished with no longer takes the use: the marker leads on.
        if (const Collider* collider = usable ? usable->GetComponent<Collider>() : nullptr; collider && !collider->enabled())
            continue;
        const Bounds box = usable ? BoxOf(usable, *glow) : BoxOf(object, *glow);
        const float distance = DistanceToBox(from, box);
        const bool better = (usable && !bestUsable) || ((usable != nullptr) == bestUsable && distance < best);
        if (!better) continue;
        best = distance;
        bestUsable = usable != nullptr;
        found = {object, usable, box};
    }
    if (found.glowing) {
        guide_ = glm::vec3(std::numeric_limits<float>::infinity());
        return true;
    }
    return FindMarkerTarget(found, from, tag, now);
}

// A glow can hint at a later step (the milk glows before the feeder is washed): a glowing
// object used twice with the instruction left as it was is passed over until it moves on.
void Autoplayer::NoteAGlowUsedInVain(double now) {
    const std::string instruction = HouseInstruction();
    if (instruction != vainAt_) vainGlows_.clear();
    vainAt_ = instruction;
    const bool settled = now - lastUseTime_ >= kUseCooldown;
    if (instruction.empty() || !settled || !lastUsed_ || glowTries_ < 2 || glowUsedAt_ != instruction)
        return;
    vainGlows_.push_back(lastUsed_.get());
    glowTries_ = 0;
}

// Nothing glows: the mini-map marker guides, to the usable object at it not tried in vain yet
// (all tried: round again).
bool Autoplayer::FindMarkerTarget(Target& found, const glm::vec3& from, const std::string& tag,
                                  double now) {
    auto goal = MarkerGuidance::Find(from, tag, tried_);
    if (!goal) return false;
    // The guide moved on or the step's text changed: a new step, nothing tried for it yet.
    const std::string step = ShownStep();
    if (glm::length(goal->guide - triedAt_) > kCornerReached || step != triedFor_) tried_.clear();
    triedAt_ = goal->guide;
    triedFor_ = step;
    const bool usedHere =
        lastUsed_ && glm::length(usedAt_ - goal->guide) <= kCornerReached && usedFor_ == step;
    if (usedHere && now - lastUseTime_ < kUseCooldown) {
        // The last use gets its time to show what it did before the next thing is tried.
        auto* collider = lastUsed_->GetComponent<Collider>();
        found = {lastUsed_, lastUsed_,
                 collider ? collider->bounds() : Bounds{goal->guide, glm::vec3(0)}};
        guide_ = goal->guide;
        return true;
    }
    if (usedHere && std::find(tried_.begin(), tried_.end(), lastUsed_.get()) == tried_.end()) {
        tried_.push_back(lastUsed_.get());
        goal = MarkerGuidance::Find(from, tag, tried_);
    }
    if (goal && !goal->usable && !tried_.empty()) {
        // Everything at the marker tried: a look further round it, then round again.
        goal = MarkerGuidance::Find(from, tag, tried_, MarkerGuidance::kNear * 2);
        if (goal && !goal->usable) {
            tried_.clear();
            goal = MarkerGuidance::Find(from, tag);
        }
    }
    if (!goal) return false;
    found = {goal->object, goal->usable, goal->box};
    guide_ = goal->guide;
    return true;
}

void Autoplayer::Approach(FPSPlayer& player, const Target& target, double now) {
    GameObject* goalObject = target.usable ? target.usable.get() : target.glowing.get();
    if (goalObject == lastUsed_.get() && now - lastUseTime_ < kUseCooldown) {
        Stand();
        waitingFor_ = "the use of '" + goalObject->path() + "' to take effect";
        return;
    }
    const glm::vec3 eye = PositionOf(player.lookOrigin());
    if (!target.usable) {
        waitingFor_ = "the player to reach '" + goalObject->path() + "'";
        if (Flat(PositionOf(player.transform()), target.box.center) < kCornerReached)
            Stand();  // in the spot: it notices the player
        else
            WalkTowards(player, target.box.center, goalObject, now);
        return;
    }
    if (DistanceToBox(eye, target.box) > player.reach() * kUseShare || now < roundUntil_) {
        aimFrames_ = 0;
        waitingFor_ = "the player to walk to '" + goalObject->path() + "'";
        WalkTowards(player, target.box.center, goalObject, now);
        return;
    }
    Stand();
    Face(player, target.box.center, false);
    Collider* hit = player.hit.collider;
    // what it rests on instead tells a blocked aim from one that falls short
    waitingFor_ = "the use-ray to rest on '" + goalObject->path() + "' (it rests on " +
                  (hit ? "'" + hit->gameObject()->path() + "'" : std::string("nothing")) + ")";
    const bool onTarget = hit && (hit->gameObject() == goalObject ||
                                  hit->gameObject()->transform()->IsChildOf(goalObject->transform()));
    if (onTarget && player.useButtonBlokcer) {
        // A tap just after the last use is not taken: it would count as a use that did nothing.
        waitingFor_ = "the use button to take a tap again";
        return;
    }
    if (onTarget) {
        Input::FeedButton("Use", true);
        useHeld_ = true;
        const bool glowing = std::isinf(guide_.x);
        const bool again = glowing && goalObject == lastUsed_.get() && glowUsedAt_ == HouseInstruction();
        glowTries_ = glowing ? (again ? glowTries_ + 1 : 1) : 0;
        glowUsedAt_ = HouseInstruction();
        lastUsed_ = goalObject;
        lastUseTime_ = now;
        usedAt_ = guide_;
        usedFor_ = ShownStep();
        aimFrames_ = 0;
        return;
    }
    // Something is in the way, or the aim is beyond reach: a step closer, still aiming, since
    // the use-ray sees the view this step leaves. A solid thing that takes no use (the cradle
    // before its rail, seen from behind) is walked round along the route to the target instead.
    if (++aimFrames_ <= kAimPatience) return;
    const bool usableInTheWay = hit && hit->gameObject()->CompareTag(player.usableItemTag);
    if (usableInTheWay && !std::isinf(guide_.x) && aimFrames_ > kBlockedPatience) {
        // Another usable at the marker hides this one from every step closer (the baby's body
        // before its face): a person takes the next thing there.
        tried_.push_back(goalObject);
        aimFrames_ = 0;
        return;
    }
    if (hit && !usableInTheWay) {
        roundUntil_ = now + kWalkRound;
        routeTime_ = -100;
        aimFrames_ = 0;
        return;
    }
    Input::FeedJoystick({0, 1});
}

void Autoplayer::WalkTowards(FPSPlayer& player, const glm::vec3& goal, GameObject* goalObject, double now) {
    const glm::vec3 feet = PositionOf(player.transform());
    if (planning_) {
        if (probe_ && probe_->pathPending()) return;
        route_ = probe_ ? probe_->pathCorners() : std::vector<glm::vec3>{};
        if (probe_) probe_->SetEnabled(false);
        planning_ = false;
    }
    const bool stuck = now - lastCheckTime_ > kStuckCheck;
    if (stuck) {
        const bool headway = Flat(feet, lastCheckPosition_) > kStuckDistance;
        lastCheckPosition_ = feet;
        lastCheckTime_ = now;
        if (!headway && routeFor_.get() == goalObject) {
            routeTime_ = -100;  // planned again once round what holds it
            sideStepUntil_ = now + kSideStep;
            sideStep_ = -sideStep_;
        }
    }
    if (now < sideStepUntil_) {
        // Held by a door frame or a piece of furniture: a step aside and on, as a person would.
        Input::FeedJoystick({sideStep_, 0.5f});
        return;
    }
    if (routeFor_.get() != goalObject || now - routeTime_ > kReplanEvery) {
        routeFor_ = goalObject;
        routeTime_ = now;
        route_.clear();
        if (PlanRoute(player, glm::vec3(goal.x, feet.y, goal.z))) {
            Stand();
            return;
        }
    }
    while (!route_.empty() && Flat(route_.front(), feet) < kCornerReached) route_.erase(route_.begin());
    const glm::vec3 next = route_.empty() ? goal : route_.front();
    Face(player, glm::vec3(next.x, PositionOf(player.lookOrigin()).y, next.z), true);
    Input::FeedJoystick({0, 1});
}

// Starts a route plan from the player's feet; false when there is no mesh to plan on, and
// the walk then goes straight.
bool Autoplayer::PlanRoute(FPSPlayer& player, const glm::vec3& goal) {
    if (!probe_) {
        GameObject* object = GameObject::Create("Autoplayer route");
        probe_ = object->AddComponent<NavMeshAgent>();
        probe_->updatePosition = probe_->updateRotation = false;
        probe_->speed = 0.01f;
        probe_->radius = 0.2f;
        probe_->SetEnabled(false);
    }
    probe_->transform()->SetPosition(player.transform()->position());
    probe_->SetEnabled(true);
    if (!probe_->isOnNavMesh() || !probe_->SetDestination(goal)) {
        probe_->SetEnabled(false);
        return false;
    }
    planning_ = true;
    return true;
}

void Autoplayer::Stand() { Input::FeedJoystick({0, 0}); }

glm::vec3 Autoplayer::PositionOf(Transform* transform) { return seen_->PositionOf(transform); }

// Turns the view onto `point`, as a drag of the look would; `level` keeps the eyes level.
void Autoplayer::Face(FPSPlayer& player, const glm::vec3& point, bool level) {
    const glm::vec3 d = point - PositionOf(player.lookOrigin());
    const float flat = std::hypot(d.x, d.z);
    if (flat < 1e-4f && std::fabs(d.y) < 1e-4f) return;
    const float pitch = level ? 0.0f : glm::degrees(std::atan2(d.y, flat));
    player.look()->SetAngles(glm::degrees(std::atan2(d.x, d.z)), pitch);
}

}  // namespace wm
