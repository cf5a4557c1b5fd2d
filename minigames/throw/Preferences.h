#pragma once
// The throw game's own progress in the preferences store: twelve keys, all loaded at
// creation and all written back whenever one of them is set.

#include "minigames/throw/Singleten.h"

namespace ThrowGame {

class Preferences : public Singleten<Preferences> {
    WM_COMPONENT_NAMED(Preferences, Singleten<Preferences>, "Preferences")
public:
    static constexpr float kMinSensitivity = 5.0f;
    static constexpr float kMaxSensitivity = 1000.0f;

    void Awake() override { Load(); }

    // A missing, damaged or impossible value reads as its default; the other keys stay.
    void Load();
    void Save() const;
    // Deletes this game's keys only, then loads their defaults.
    void Reset();

    int Level() const { return _level; }
    int BossLevel() const { return _bossLevel; }
    int JustLoaded() const { return _justLoaded; }
    int GiftIndex() const { return _giftIndex; }
    int OpponentLives() const { return _opponentLives; }
    int Cash() const { return _cash; }
    int WeaponDamage() const { return _weaponDamage; }
    int Bonus() const { return _bonus; }
    int CurrentCashRequiredIndexForDamageUpgrade() const { return _currentCashRequiredIndexForDamageUpgrade; }
    int CurrentCashRequiredIndexForBonusUpgrade() const { return _currentCashRequiredIndexForBonusUpgrade; }
    float Sensitivity() const { return _sensitivity; }
    int LevelStatus() const { return _levelStatus; }

    void SetLevel(int value) { Store(_level, value); }
    void SetBossLevel(int value) { Store(_bossLevel, value); }
    void SetJustLoaded(int value) { Store(_justLoaded, value); }
    void SetGiftIndex(int value) { Store(_giftIndex, value); }
    void SetOpponentLives(int value) { Store(_opponentLives, value); }
    void SetCash(int value) { Store(_cash, value); }
    void SetWeaponDamage(int value) { Store(_weaponDamage, value); }
    void SetBonus(int value) { Store(_bonus, value); }
    void SetCurrentCashRequiredIndexForDamageUpgrade(int value) { Store(_currentCashRequiredIndexForDamageUpgrade, value); }
    void SetCurrentCashRequiredIndexForBonusUpgrade(int value) { Store(_currentCashRequiredIndexForBonusUpgrade, value); }
    void SetSensitivity(float value);
    void SetLevelStatus(int value) { Store(_levelStatus, value); }

private:
    template <class V>
    void Store(V& field, V value) {
        field = value;
        Save();
    }

    int _level = 0, _bossLevel = 0, _justLoaded = 1, _giftIndex = 0, _opponentLives = 0, _cash = 0;
    int _weaponDamage = 0, _bonus = 0;
    int _currentCashRequiredIndexForDamageUpgrade = 0, _currentCashRequiredIndexForBonusUpgrade = 0;
    float _sensitivity = 0;
    int _levelStatus = 0;
};

}  // namespace ThrowGame
