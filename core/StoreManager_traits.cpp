// The game manager's traits: ten scores kept in 0..100, saved whole under "traits_data",
// copied into the traits panel's records, and the quiz behind a rewarded ad.

#include <algorithm>

#include "core/AdService.h"
#include "core/FrontendCalls.h"
#include "core/Plug.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/prefs/SavePackage.h"

namespace {

int Clamped(int score) {
    return std::clamp(score, 0, 100);
}

// Ten scores, each in range: a shorter list (damaged or from an older save) takes the
// starting score for what it lacks, a longer one loses its tail.
std::vector<int> Mended(std::vector<int> scores, const std::vector<int>& starting) {
    // Read before the resize, which pads with zeros that could not be told from real scores. With
    // each starting score at 10, a saved {50, 120} becomes 50, 100 and eight tens.
    const size_t had = scores.size();
    scores.resize(kTraitCount, 0);
    for (size_t i = 0; i < scores.size(); ++i) {
        if (i >= had) scores[i] = i < starting.size() ? starting[i] : 0;
        scores[i] = Clamped(scores[i]);
    }
    return scores;
}

}  // namespace

// Settles on one full list, then copies it to the panel's records. The present traitsPoints serve
// as the starting scores, so they are mended first and can fill gaps in the save.
void StoreManager::LoadTraitsData() {
    const std::vector<int> starting = Mended(traitsPoints, {});
    std::vector<int> saved;
    if (wm::SavePackage::Load(VariableConstants::TRAITS_DATA, saved)) {
        if (saved.size() != static_cast<size_t>(kTraitCount))
            wm::Log::Warning("\"traits_data\" holds " + std::to_string(saved.size()) +
                             " scores; using ten");
        // The mended list stays in memory; the save keeps its old form until SaveTraitsData next
        // writes.
        traitsPoints = Mended(std::move(saved), starting);
    } else {
        traitsPoints = starting;
        wm::SavePackage::Save(VariableConstants::TRAITS_DATA, traitsPoints);
    }
    SetupTraitsData();
}

// traitvalue is an amount to add, not the new score: 95 raised by 10 stops at 100, and a negative
// amount lowers the score no further than 0.
void StoreManager::SaveTraitsData(int traitId, int traitvalue) {
    if (traitId < 0 || traitId >= kTraitCount) {
        wm::Log::Warning("no trait " + std::to_string(traitId) + " to raise");
        return;
    }
    // Makes the index below valid even if the list is still short.
    traitsPoints.resize(kTraitCount, 0);
    traitsPoints[traitId] = Clamped(traitsPoints[traitId] + traitvalue);
    wm::SavePackage::Save(VariableConstants::TRAITS_DATA, traitsPoints);
    SetupTraitsData();
}

// Matches by id, so subtraits sharing an id get the same score, and one whose id has no score
// keeps the points it had.
void StoreManager::SetupTraitsData() {
    for (Trait& trait : gameTraits)
        for (SubTrait& sub : trait.subtraits)
            if (sub.id >= 0 && sub.id < static_cast<int>(traitsPoints.size()))
                sub.traitCurrentPoints = static_cast<float>(traitsPoints[sub.id]);
}

void StoreManager::ShowTraitsPanel2(int val) {
    // Stored before the panel is shown, so code run by the showing already finds the new choice.
    VariableConstants::BAR_SELECT = val;
    SetShown(store_canvas, true);
    SetShown(store_coins_bar, true);
    SetShown(store_keys_bar, true);
    SetShown(traitsPanel, true);
}

void StoreManager::OnPlayQuiz(int type) {
    PlayClickSound();
    AdService* ads = Plug<AdService>::Get();
    if (!ads) return;
    // The ad ends later, when the manager may be gone, so the callback holds a Ref and tests it
    // before use. Without a reward the traits panel stays open and no quiz starts.
    wm::Ref<StoreManager> self(this);
    ads->ShowRewardedAd([] {},
                        [self, type](bool rewarded) {
                            if (!rewarded || !self) return;
                            FrontendCalls::StartQuiz(self->quizPanel.get(), type);
                            SetShown(self->traitsPanel, false);
                        },
                        [](AdFailedType) {});
}

// A debug tally of what the story levels award the trait under examination.
void StoreManager::SetupTraits() {
    // The tally starts from the trait's present score and is not clamped: 95 with two awards of 10
    // logs 115.
    int total = traitsPoints.size() > static_cast<size_t>(dummyTraitType)
                    ? traitsPoints[static_cast<int>(dummyTraitType)]
                    : 0;
    int count = 0;
    for (int plan = 0; plan <= 10 && plan < static_cast<int>(storyLevelTraits.size()); ++plan) {
        const auto& levels = storyLevelTraits[plan].traits;
        for (size_t level = 0; level < levels.size(); ++level)
            for (const TraitAmount& amount : levels[level].traitsamount) {
                if (amount.type != dummyTraitType) continue;
                ++count;
                wm::Log::Info("sl_" + std::to_string(plan) + "trait_" + std::to_string(level) +
                              "amount_" + std::to_string(amount.traitIncreaseAmount));
                total += amount.traitIncreaseAmount;
            }
    }
    wm::Log::Error("Trait " + TraitName(dummyTraitType) + " has amount == " +
                   std::to_string(count) + " with total= " + std::to_string(total));
}
