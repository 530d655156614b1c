#pragma once
#include <vector>

#include "data/tables/record_list.h"
#include "data/tables/table_set.h"
#include "platform/core/ref_vector.h"

class InfoPub;
class InfoPubBuffExchange;
class InfoPubContribute;
class InfoPubDungeon;
class InfoPubDungeonBuff;
class InfoPubDungeonMonster;
class InfoPubDungeonReward;
class InfoPubDungeonTile;
class InfoPubDungeonTileGroup;
class InfoPubEquipment;
class InfoPubEquipmentExchangeTime;
class InfoPubGuest;
class InfoPubGuestQuest;
class InfoPubHeroExchange;
class InfoPubObject;

// The creature pub's tables and lookups, reached as GameManager::getInstance().pub(): the pub's
// levels, NPCs, contributions, exchanges and guests, and the pub dungeon's floors, tile groups,
// monster waves, buffs and reward sets.
class PubTables {
public:
    explicit PubTables(TableSet& set)
        : pubList(set),
          pubObjectList(set),
          pubContributeList(set),
          pubHeroExchangeList(set),
          pubEquipmentList(set),
          pubEquipmentExchangeTimeList(set),
          pubBuffExchangeList(set),
          pubGuestList(set),
          pubGuestQuestList(set),
          pubDungeonList(set),
          pubDungeonTileGroupList(set),
          pubDungeonMonsterList(set),
          pubDungeonBuffList(set),
          pubDungeonRewardList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied; lists are new vectors
    // in table order, and whole tables the table itself. Each finds the first match.
    InfoPub* GetInfoPub(int level) const;
    // The row of the level after `level`; none after the largest level the number holds.
    InfoPub* GetNextInfoPub(int level) const;
    const RecordList<InfoPub>& GetInfoPub() const { return pubList; }
    InfoPubContribute* GetInfoPubContribute(int itemType, int itemIdx) const;
    const RecordList<InfoPubContribute>& GetInfoPubContribute() const { return pubContributeList; }
    InfoPubHeroExchange* GetInfoPubHeroExchange(int level) const;
    const RecordList<InfoPubHeroExchange>& GetInfoPubHeroExchange() const { return pubHeroExchangeList; }
    InfoPubEquipment* GetInfoPubEquipment(int idx) const;
    const RecordList<InfoPubEquipment>& GetInfoPubEquipment() const { return pubEquipmentList; }
    InfoPubEquipmentExchangeTime* GetInfoPubEquipmentExchangeTime(int level) const;
    const RecordList<InfoPubEquipmentExchangeTime>& GetInfoPubEquipmentExchangeTime() const {
        return pubEquipmentExchangeTimeList;
    }
    InfoPubBuffExchange* GetInfoPubBuffExchange(int level) const;
    InfoPubGuest* GetInfoPubGuest(int npcType, int npcIdx) const;
    std::vector<InfoPubGuest*> GetInfoPubGuest(int npcType) const;
    const RecordList<InfoPubGuest>& GetInfoPubGuest() const { return pubGuestList; }
    InfoPubGuestQuest* GetInfoPubGuestQuest(int idx) const;
    // The NPCs of a pub level.
    std::vector<InfoPubObject*> GetInfoPubObject(int level) const;
    InfoPubObject* GetInfoPubObject(int level, int npcType) const;
    const RecordList<InfoPubObject>& GetInfoPubObject() const { return pubObjectList; }

    // The floors of a stage.
    std::vector<InfoPubDungeon*> getInfoPubDungeon(int idx) const;
    InfoPubDungeon* getInfoPubDungeon(int idx, int num) const;
    // The stage of the table's last row, which lists its stages in ascending order; 0 when empty.
    int GetInfoPubDungeonMaxStage() const;
    std::vector<InfoPubDungeonTileGroup*> GetInfoPubDungeonTileGroup(int type) const;
    InfoPubDungeonTileGroup* GetInfoPubDungeonTileGroup(int type, int idx) const;
    // The first tile of that number in the first group of that type and index that has one.
    InfoPubDungeonTile* GetInfoPubDungeonTile(int type, int idx, int num) const;
    std::vector<InfoPubDungeonMonster*> GetInfoPubDungeonMonster(int wave) const;
    // Every buff, retained: the list stays whole when the table is emptied after. Main thread.
    platform::RefVector<InfoPubDungeonBuff> GetInfoPubDungeonBuffList() const;
    InfoPubDungeonReward* GetInfoPubDungeonReward(int rewardIdx) const;

    // The containers, for the table descriptors.
    RecordList<InfoPub> pubList;
    RecordList<InfoPubObject> pubObjectList;
    RecordList<InfoPubContribute> pubContributeList;
    RecordList<InfoPubHeroExchange> pubHeroExchangeList;
    RecordList<InfoPubEquipment> pubEquipmentList;
    RecordList<InfoPubEquipmentExchangeTime> pubEquipmentExchangeTimeList;
    RecordList<InfoPubBuffExchange> pubBuffExchangeList;
    RecordList<InfoPubGuest> pubGuestList;
    RecordList<InfoPubGuestQuest> pubGuestQuestList;
    RecordList<InfoPubDungeon> pubDungeonList;
    RecordList<InfoPubDungeonTileGroup> pubDungeonTileGroupList;
    RecordList<InfoPubDungeonMonster> pubDungeonMonsterList;
    RecordList<InfoPubDungeonBuff> pubDungeonBuffList;
    RecordList<InfoPubDungeonReward> pubDungeonRewardList;
};
