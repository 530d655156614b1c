#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

class InfoUnit;

// A team bonus of "deck_passive": it starts once enough heroes of a team share a tribe or a class,
// are among named heroes, or wear one of named costumes, and grows by one level per hero past
// that. The player state turns the level into the bonuses of the content's team.
class InfoDeckPassive : public platform::Ref {
public:
    static constexpr int kConditions = 5;
    static constexpr int kBonuses = 3;

    enum Kind { TRIBE = 1, CLASS = 2, HERO = 3, COSTUME = 4 };

    int getType() const { return type; }
    void setType(int value) { type = value; }
    int getMin() const { return min; }
    void setMin(int value) { min = value; }
    int getMax() const { return max; }
    void setMax(int value) { max = value; }
    const std::string& getNameKey() const { return nameKey; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    const std::string& getDescKey() const { return descKey; }
    void setDescKey(std::string key) { descKey = std::move(key); }
    const std::string& getConditionKey() const { return conditionKey; }
    void setConditionKey(std::string key) { conditionKey = std::move(key); }
    const std::vector<int>& getConditions() const { return conditions; }
    // Condition 1..5, as "condition_%d" numbers them; other numbers are ignored.
    void setCondition(int n, int value);
    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }

    // Bonus 1..3 of the table, as "passive_%d", "value_%d" and "value_add_%d" number them; the
    // three lists keep one length.
    void setPassiveKind(int n, int kind);
    void setPassiveValue(int n, float value);
    void setPassiveAdd(int n, float add);
    void initPassive();
    void addPassive(int kind, float value, float add);

    // The number of entries whose kind is not 0; readers take that many entries from the first, so
    // with kinds 0, 7, 0 they read only the first (kind 0).
    int getPassiveMaxSize() const;
    // Entry n: its kind, or -1 outside the list; its value and increase, 0 there.
    int getActivePassiveIdx(int n) const;
    float getActivePassiveValue(int n) const;
    float getActivePassiveAdd(int n) const;

    // The passive's level for a content's team: the arena battle's side while an arena battle
    // scene exists, else the player's team (slot type 10 reads as 9). Negative is inactive.
    int getActiveLevel(int slotType, bool mine) const;
    int getActiveLevel(const std::vector<InfoUnit*>& units) const;
    // The level for team hero indexes: matching heroes counted once each, less `min`; -`min` for
    // an empty team. Tribe, class and worn costume are those of the player's own heroes.
    int getActiveLevel(const std::vector<int>& heroIndexes) const;

    std::string getName() const;
    std::string getDesc() const;
    std::string getCondition() const;

private:
    // The position of active bonus n in the lists, or -1.
    int activeEntry(int n) const;
    void fitBonuses(int n);

    int type = 0;
    int min = 0;
    int max = 0;
    std::string nameKey;
    std::string descKey;
    std::string conditionKey;
    std::vector<int> conditions;
    int idx = 0;
    std::vector<int> passiveKinds;
    std::vector<float> passiveValues;
    std::vector<float> passiveAdds;
};
