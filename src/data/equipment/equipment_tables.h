#pragma once
#include "toolkit/hook_slots.h"
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/e_equip_core.h"
#include "data/e_item_type.h"
#include "data/tables/record_list.h"
#include "platform/core/ref_vector.h"
#include "data/tables/table_set.h"

class InfoDataChipGacha;
class InfoCharacterPassive;
class InfoEquip;
class InfoEquipChangeEssence;
class InfoEquipDataChip;
class InfoEquipDrop;
class InfoEquipExp;
class InfoEquipGrade;
class InfoEquipReinforce;
class InfoItem;
class InfoMaking;

// The equipment family's tables and lookups, reached as GameManager::getInstance().equipment():
// equipment and its grade, reinforce, drop, experience and essence tables, items, crafting
// recipes and data chips.
class EquipmentTables {
public:
    // The player's owned pieces of an equipment index, which a refresh of "equipment" rewrites with
    // their table record. Main thread.
    using OwnedPieces = std::function<std::vector<InfoEquip*>(int index)>;

    // What the equipment and item records read of the player, set by the player state. Unset
    // members answer as a player who owns nothing and has switched nothing on.
    struct Player {
        // Every owned piece.
        std::function<std::vector<InfoEquip*>()> allPieces;
        // The owned piece of that unique id, or null.
        std::function<InfoEquip*(unsigned int uniqueId)> piece;
        // The equipment texts of every deck, the 10-hero arena deck and the guild battle.
        std::function<std::vector<std::string>()> deckEquipments;
        // Goods 1.
        std::function<long long()> gold;
        // The automatic conversion switches; 0 asks the master switch.
        std::function<bool(int type)> autoConversion;
    };

    explicit EquipmentTables(TableSet& set)
        : equipGradeList(set),
          equipList(set),
          equipReinforceList(set),
          equipDropList(set),
          equipExpList(set),
          equipChangeEssenceList(set),
          itemList(set),
          makingItemList(set),
          makingEquipList(set),
          makingEquipUpgradeList(set),
          equipDataChipList(set),
          dataChipGachaList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied; lists are new vectors
    // in table order.
    // The first record of that index, or null.
    InfoEquip* GetEquip(int index) const;
    const RecordList<InfoEquip>& GetEquip() const { return equipList; }
    // Every record of that grade.
    std::vector<InfoEquip*> GetEquipByGrade(int grade) const;
    // The passives an equipment option can roll: the character passives whose chance is above 0,
    // highest index first.
    std::vector<InfoCharacterPassive*> GetAvailableEquipOption() const;
    // Compares the low byte of the main type.
    std::vector<InfoEquip*> GetEquipByEquipType(int type) const;
    std::vector<InfoEquip*> GetEquipByCoreType(EQUIP_CORE core) const;
    // Every record whose sub type admits the hero class.
    std::vector<InfoEquip*> GetEquipByClassType(int heroClass) const;
    // The hero classes a sub type admits: one for weapons and armour, all five for the others.
    static std::vector<int> GetEquipClass(int subType);

    // The number of added options a piece of that grade carries: 0 outside grades 1 to 10, and for
    // null or a relic.
    static int GetEquipAddOption(int grade);
    static int GetEquipAddOption(const InfoEquip* piece);
    // Whether reaching this grade adds an option.
    static bool IsEquipAddOption(int grade);

    // Grades below 1 count as 1; with fallback, a grade no record has gives the last record.
    InfoEquipGrade* GetEquipGrade(int grade, bool fallback) const;
    const RecordList<InfoEquipGrade>& GetEquipGrade() const { return equipGradeList; }
    int GetEquipGradeMax() const;
    // Levels below 0 count as 0; with fallback, a level no record has gives the last record.
    InfoEquipReinforce* GetEquipReinforce(int level, bool fallback) const;
    const RecordList<InfoEquipReinforce>& GetEquipReinforce() const { return equipReinforceList; }
    // The smaller of the number of reinforce records and the "equipment_reinforce_limit" setting.
    int GetEquipReinforceMax() const;
    // Indexes below 1 count as 1; with fallback, an index no record has gives the last record.
    InfoEquipDrop* GetEquipDrop(int index, bool fallback) const;
    const RecordList<InfoEquipDrop>& GetEquipDrop() const { return equipDropList; }
    InfoEquipExp* GetInfoEquipExp(int typeMain, int grade) const;
    InfoEquipChangeEssence* GetInfoEquipChangeEssence(int typeMain, int grade) const;

    InfoEquipDataChip* GetInfoEquipDataChip(int index) const;
    const RecordList<InfoEquipDataChip>& GetInfoEquipDataChip() const { return equipDataChipList; }
    // The chips of a grade; of one main type too unless it is 0.
    platform::RefVector<InfoEquipDataChip> GetInfoEquipDataChipGrade(int grade, int typeMain) const;
    const RecordList<InfoDataChipGacha>& GetInfoDataChipGacha() const { return dataChipGachaList; }
    const RecordList<InfoEquipExp>& GetInfoEquipExp() const { return equipExpList; }
    // With fallback, an index no record has gives the first record.
    InfoDataChipGacha* GetInfoDataChipGacha(int index, bool fallback) const;

    InfoItem* GetItemInfo(int index) const;
    const RecordList<InfoItem>& GetItemInfo() const { return itemList; }
    std::vector<InfoItem*> GetItemInfo(E_ITEMTYPE type) const;
    // The player's holding of an item; 0 for an item the table lacks.
    unsigned int GetItemCount(int index) const;

    // Item crafting, by the index made, and by that and the first material.
    InfoMaking* GetMakingItem(int resultIdx) const;
    InfoMaking* GetMakingItem(int resultIdx, int firstMaterial) const;
    std::vector<InfoMaking*> GetMakingItemList(int resultIdx) const;
    std::vector<InfoMaking*> GetMakingItemFromMakingType(int type) const;
    const RecordList<InfoMaking>& GetMakingItem() const { return makingItemList; }
    // Equipment crafting.
    InfoMaking* GetMakingEquip(int resultIdx) const;
    std::vector<InfoMaking*> GetMakingEquipFromMakingType(int type) const;
    // The index the first recipe built on that core material makes; 0 when none is.
    int GetMakingEquipIdx(int firstMaterial) const;
    const RecordList<InfoMaking>& GetMakingEquip() const { return makingEquipList; }
    // The recipe of that crafting kind, index made and first material in whichever list holds its
    // kind: item kinds (transfer material among them) in the item list, the rest in the equipment list.
    InfoMaking* GetMakingRecipe(int makingType, int resultIdx, int firstMaterial) const;
    // Upgrades, by the piece upgraded and the grade reached.
    InfoMaking* GetMakingEquipUpgrade(int resultIdx, int grade) const;
    const RecordList<InfoMaking>& GetMakingEquipUpgrade() const { return makingEquipUpgradeList; }

    // Shows a text to the player as a toast; set by the popups, which live in a higher layer.
    // Unset, the text is dropped.
    using Notice = std::function<void(const std::string& text)>;
    void SetCountLimitNotice(Notice show) { countLimitNotice = std::move(show); }
    // Tells the player that an item's holding reached its limit.
    void NoticeCountLimit(const std::string& text) const {
        if (countLimitNotice) countLimitNotice(text);
    }

    // Set by the player state; unset, a refresh finds no owned pieces.
    void SetOwnedPieces(OwnedPieces find) { ownedPieces = std::move(find); }
    std::vector<InfoEquip*> GetOwnedPieces(int index) const;
    void SetPlayer(Player values) { player = std::move(values); }
    const Player& GetPlayer() const { return player; }
    void ListHooks(HookSlots& into) {
        const auto add = [&into](const char* entry, auto& slot) { addHookSlot(into, "EquipmentTables", entry, slot); };
        add("ownedPieces", ownedPieces);
        add("player.allPieces", player.allPieces);
        add("player.piece", player.piece);
        add("player.deckEquipments", player.deckEquipments);
        add("player.gold", player.gold);
        add("player.autoConversion", player.autoConversion);
        static_assert(sizeof(Player) == 5 * sizeof(std::function<void()>), "a player entry is missing above");
        add("countLimitNotice", countLimitNotice);
    }

    // The containers, for the table descriptors.
    RecordList<InfoEquipGrade> equipGradeList;
    RecordList<InfoEquip> equipList;
    RecordList<InfoEquipReinforce> equipReinforceList;
    RecordList<InfoEquipDrop> equipDropList;
    RecordList<InfoEquipExp> equipExpList;
    RecordList<InfoEquipChangeEssence> equipChangeEssenceList;
    RecordList<InfoItem> itemList;
    RecordList<InfoMaking> makingItemList;
    RecordList<InfoMaking> makingEquipList;
    RecordList<InfoMaking> makingEquipUpgradeList;
    RecordList<InfoEquipDataChip> equipDataChipList;
    RecordList<InfoDataChipGacha> dataChipGachaList;

private:
    OwnedPieces ownedPieces;
    Player player;
    Notice countLimitNotice;
};
