#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/e_equip_core.h"
#include "data/records/equip_recipe.h"
#include "platform/scene/node.h"

// One row of the "equipment" table, an engine node like the owned pieces the player state copies
// from it. Built by the table loader, which may run on the loading thread and so never
// autoreleases it.
class InfoEquip : public platform::Node {
public:
    static constexpr int kOptionSlots = 6;
    static constexpr int kStats = 4;
    // Per-grade values of option slots 0 and 1, for grades 7 to 10.
    static constexpr int kOptionGrades = 4;
    static constexpr int kFirstOptionGrade = 7;

    static constexpr int kDeckSlots = 6;

    using GradeValues = std::array<float, kOptionGrades>;

    // Which value a preview replaces with the value it is given.
    enum class NextValueType { CURRENT = 0, GRADE = 1, REINFORCE = 2, RARE = 3 };

    InfoEquip() = default;
    // The player's own copy of a piece, from its table record: no unique id, not on the server,
    // unworn, out of storage, unlocked and not new. The transfer flag is the player state's to set.
    explicit InfoEquip(const InfoEquip* source);

    // Written by the table's columns. The grade is written only while it is 0: owned pieces carry
    // the server's grade, which a table refresh must not overwrite.
    void setIndex(int value) { index = value; }
    void setMainType(int value) { mainType = value; }
    void setSubType(int value) { subType = value; }
    void setResourceIndex(int value) { resourceIndex = value; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    void setTableGrade(int value);
    void setMainValueBase(float value) { mainValue = value; }
    void setStatStartGrade(int value) { statStartGrade = value; }
    // Stats 1 to 4; any other number is ignored.
    void setPureStatData(int n, float value);
    // The table's two base options, 1 in slot 0 and 2 in slot 1; other numbers are ignored, and so
    // is a slot that holds an option the server added, which a table refresh must not overwrite.
    void setBaseOptionKind(int n, int kind);
    void setBaseOptionValue(int n, float value);
    // Per-grade values of base option 1 or 2 for grades 7 to 10, as the table gives them.
    void setOption1GradeValue(int grade, float value);
    void setOption2GradeValue(int grade, float value);
    void setCanTransMaterial(bool can) { canTransMaterial = can; }
    // Once the row is written: a per-grade value of 0 or below falls back to its slot's value.
    void settleOptionGrades();

    int getIndex() const { return index; }
    int getMainType() const { return mainType; }
    int getSubType() const { return subType; }
    int getResourceIndex() const { return resourceIndex; }
    const std::string& getNameKey() const { return nameKey; }
    int getGrade() const { return grade; }
    float getMainValueBase() const { return mainValue; }
    int getStatStartGrade() const { return statStartGrade; }
    // Stats 1 to 4; any other number reads 0.
    float getPureStatData(int n) const;
    // Slots 0 to 5; any other slot reads 0.
    int getOptionKind(int slot) const;
    float getOptionSlotValue(int slot) const;
    // Slot 1's values for 1, slot 0's for any other slot; grades 7 to 10 in that order.
    const GradeValues& getOptionGradeValues(int slot) const;
    bool getCanTransMaterial() const { return canTransMaterial; }

    EQUIP_CORE getCoreType() const { return coreType; }
    void setCoreType(EQUIP_CORE type) { coreType = type; }
    // Decides the core type from the data manager's equipment crafting recipes and the grade-5
    // records of its equipment table.
    void checkCoreItemType();
    // The same from the recipes given, in table order, and those grade-5 records. A piece no
    // recipe starts from is no core material.
    void checkCoreItemType(const std::vector<EquipRecipe>& recipes, const std::vector<InfoEquip*>& gradeFive);

    bool isCoreItem() const;
    bool isCoreItem(int idx) const;
    // Grades 6 and above: the core material of the first crafting recipe that makes this piece;
    // -1 otherwise or when none does.
    int getCoreItemIdx() const;

    // Player values of an owned piece.
    int getIsExistOnServer() const { return isExistOnServer; }
    void setIsExistOnServer(int exists) { isExistOnServer = exists; }
    bool getStorage() const { return storage; }
    void setStorage(bool stored) { storage = stored; }
    bool getStorageSelect() const { return storageSelect; }
    void setStorageSelect(bool selected) { storageSelect = selected; }
    std::uint32_t getUniqueId() const { return uniqueId; }
    void setUniqueId(std::uint32_t id) { uniqueId = id; }
    int getReinforceLevel() const { return reinforceLevel; }
    void setReinforceLevel(int level) { reinforceLevel = level; }
    int getRareLevel() const { return rareLevel; }
    void setRareLevel(int level) { rareLevel = level; }
    // The server's grade of an owned piece, written whatever the grade was.
    void setGrade(int value) { grade = value; }
    bool getLock() const { return lock; }
    void setLock(bool locked) { lock = locked; }
    bool getNew() const { return isNew; }
    void setNew(bool mark) { isNew = mark; }
    int getWearer() const { return wearer; }
    void setWearer(int heroIndex) { wearer = heroIndex; }
    int getSocket1() const { return socket1; }
    int getSocket2() const { return socket2; }
    // From a JSON object text with the integer members "socket1" and "socket2"; what is missing or
    // unreadable is 0.
    void setSocket(const std::string& json);
    // --- Socket values one at a time, as the socket screens change them: socket 0 or 1 ---
    int getSocketValue(int socket) const { return socket == 0 ? socket1 : socket == 1 ? socket2 : 0; }
    void setSocketValue(int socket, int value) {
        if (socket == 0) socket1 = value;
        if (socket == 1) socket2 = value;
    }

    // Option slots 0 to 5; a mark above 0 is the position of an option the server added.
    void setOption(int slot, int mark, int kind, float value);
    // Into the first free slot (kind 0 or value 0); ignored for kind 0, value 0 or no free slot.
    void addOption(int mark, int kind, float value);
    int getOptionMark(int slot) const;
    bool isAddOption(int slot) const { return getOptionMark(slot) > 0; }
    bool isAddOption() const;

    // Derived values. Grade 0 in getOptionValue means the piece's own grade.
    std::string getName() const;
    // Stat 1 to 4 once the grade reaches the stat start grade, else 0.
    float getStatData(int n) const;
    // Stats 1 to 4 scaled by grade, rare and reinforce levels, one of them replaced by `value` as
    // `type` says; any other stat is 0.
    float getStatValue(int n, NextValueType type, int value) const;
    float getMainValue(NextValueType type, int value) const;
    float getOptionValue(int slot, int grade) const;
    // The sum over the slots holding that passive kind.
    float getOptionValueOfKind(int kind, int grade) const;
    int getSellPrice() const;
    // Power of the piece for a hero class 1 to 5.
    float getPoint(int heroClass) const;
    // The prefix and the value or range; empty when low is below 0.
    std::string getStatValueString(const std::string& prefix, float low, float high) const;

    // Readiness, from the tables and the player state.
    bool isRelic() const;
    bool isReinforceEnabled() const;
    bool isReinforceMax() const;
    bool isRareEnabled() const;
    bool isRareMax() const;
    bool isGradeMax() const;
    bool isTranscendence() const;
    bool predicateTransMaterial(int kind) const;
    bool isEquipedEquipment() const;
    // Whether a deck's equipment text (a JSON array of {"idx", "e1".."e6"}) wears this piece.
    bool isUsingInDeck(const std::string& json) const;
    bool getCheckConversion() const { return checkConversion; }
    // Marks the piece for automatic conversion by the player's switches.
    void setCheckConversion(bool on);
    // Whether the kind switches that switchOn reports would convert the piece; the master switch
    // and where the piece lies are the caller's.
    bool matchesConversion(const std::function<bool(int type)>& switchOn) const;

    // List orders: new pieces first, then by grade, reinforce level, index and rare level.
    static bool sortDown(const InfoEquip* a, const InfoEquip* b);
    static bool sortUp(const InfoEquip* a, const InfoEquip* b);
    // Higher power for the class first.
    static bool sortPointTanker(const InfoEquip* a, const InfoEquip* b);
    static bool sortPointDealer(const InfoEquip* a, const InfoEquip* b);
    static bool sortPointRanger(const InfoEquip* a, const InfoEquip* b);
    static bool sortPointCaster(const InfoEquip* a, const InfoEquip* b);
    static bool sortPointHealer(const InfoEquip* a, const InfoEquip* b);

    const char* getTypeName() const override { return "InfoEquip"; }

private:
    // Grade, reinforce and rare levels with the preview's replacement.
    struct Levels {
        int grade;
        int reinforce;
        int rare;
    };
    Levels levelsFor(NextValueType type, int value) const;

    EQUIP_CORE coreType = EQUIP_CORE::NONE;
    int isExistOnServer = 0;
    bool storage = false;
    bool storageSelect = false;
    bool canTransMaterial = false;
    int grade = 0;
    std::uint32_t uniqueId = 0;
    int index = 0;
    int mainType = 0;
    int subType = 0;
    int resourceIndex = 0;
    std::string nameKey;
    int reinforceLevel = 0;
    int rareLevel = 0;
    int statStartGrade = 1000;
    std::array<float, kOptionSlots> optionValues{};
    std::array<float, kStats> stats{};
    std::array<int, kOptionSlots> optionKinds{};
    GradeValues option1Grades{};
    GradeValues option2Grades{};
    float mainValue = 0.0f;
    int socket1 = 0;
    int socket2 = 0;
    bool lock = false;
    bool isNew = false;
    bool checkConversion = false;
    int wearer = 0;
    std::array<int, kOptionSlots> optionMarks{};
};
