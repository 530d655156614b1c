#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/node.h"

// One team: the fighting heroes by slot, the supporting heroes, the pet and the creature, with
// the equipment set and supporter skills chosen for it. Ids are 0 for an empty place.
class DeckInfo : public platform::Node {
public:
    static constexpr int kUnitSlots = 5;
    static constexpr int kSupporterSlots = 5;
    // The hero every new team starts with in slot 0.
    static constexpr int kFirstHero = 101;

    DeckInfo() : DeckInfo(kUnitSlots) {}

    int getDeckIdx() const { return deckIdx; }
    void setDeckIdx(int idx) { deckIdx = idx; }
    const std::string& getDeckName() const { return deckName; }
    void setDeckName(const std::string& name) { deckName = name; }
    const std::string& getEquipments() const { return equipments; }
    void setEquipments(const std::string& json) { equipments = json; }

    // Slots outside the deck read 0 and are not written.
    int getUnit(int slot) const;
    void setUnit(int slot, int heroId);
    int getUnitCount() const { return static_cast<int>(units.size()); }
    int getSupporter(int slot) const;
    void setSupporter(int slot, int heroId);
    int getPet() const { return pet; }
    void setPet(int id) { pet = id; }
    int getZuvuvor() const { return zuvuvor; }
    void setZuvuvor(int id) { zuvuvor = id; }

    void setSupporterSkill(int heroId, int skill) { supporterSkills[heroId] = skill; }
    // 1 for a hero with no skill stored.
    int getSupporterSkill(int heroId) const;
    // A JSON array of {"idx", "skill"}: each object with a non-zero "idx" stores its "skill" (1
    // when missing). The text is kept as the deck's even when it does not parse.
    void setSupporterSkill(const std::string& json);
    const std::string& getSupporterSkill() const { return supporterSkillText; }

    // The first fighting slot holding the hero, else -1.
    virtual int findUnitSlot(int heroId) const;
    int findSupporterSlot(int heroId) const;

    const char* getTypeName() const override { return "DeckInfo"; }

protected:
    explicit DeckInfo(int unitEntries);
    // The first slot below `slots` holding the hero, else -1.
    int findUnitSlotIn(int slots, int heroId) const;

private:
    int deckIdx = 0;
    std::string deckName;
    std::vector<int> units;
    int pet = 0;
    int zuvuvor = 0;
    std::array<int, kSupporterSlots> supporters{};
    std::string equipments = "[]";
    std::map<int, int> supporterSkills;
    std::string supporterSkillText = "[]";
};
