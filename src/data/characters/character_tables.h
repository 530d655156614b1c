#pragma once
#include "toolkit/hook_slots.h"
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/record_list.h"
#include "platform/core/ref_vector.h"
#include "data/tables/table_set.h"

class InfoBattleScore;
class InfoCharacter;
class InfoCharacterArtifact;
class InfoCharacterRecommend;
class InfoContentLock;
class InfoCostume;
class InfoDeckPassive;
class InfoGuild;
class InfoMonster;
class InfoPet;
class InfoPortrait;
class InfoUnit;
class StructJobSkill;

// The character family's tables and lookups, reached as GameManager::getInstance().characters():
// heroes, summoned units, pets, monsters, bosses, creatures and legend heroes, with the heroes'
// costumes, portraits, artifacts, recommendations and the deck passives. Lookups scan from the
// first record and hand out the first match, borrowed; null when none. Lists are new vectors in
// table order.
class CharacterTables {
public:
    // What the character records read of the player, set by the player state. Unset members answer
    // as a player who owns nothing, has no team and whose contents are all locked.
    struct Player {
        // The player's own copy of the hero, pet or creature of that index, or null.
        std::function<InfoUnit*(int id)> hero;
        std::function<InfoPet*(int id)> pet;
        std::function<InfoMonster*(int id)> zuvuvor;
        // Every hero copy, in the heroes' sort order, and every creature copy.
        std::function<std::vector<InfoUnit*>()> heroes;
        std::function<std::vector<InfoMonster*>()> zuvuvors;
        // The heroes placed in a content's team (the ten-hero arena team for the arena kinds).
        std::function<std::vector<InfoUnit*>(int slotType)> equipUnitList;
        // The hero index in unit slot 0..4 of a content's team; 0 when empty.
        std::function<int(int slotType, int slot)> deckUnit;
        // A hero or creature that has just become summonable.
        std::function<void(int id)> pushNewSummonCharacter;
        std::function<void(int id)> pushNewSummonZuvuvor;
        // Whether the content the lock guards is open for the player; the record is never null.
        std::function<bool(const InfoContentLock& lock)> contentOpen;

        // What the passive bonuses and the buff factor read. `mine` picks the player's side or the
        // opponent's.
        // Seconds left of a bought buff (E_BUFFITEM).
        std::function<int(int buff)> buffTime;
        // The player's guild, or the other guild viewed or fought; null for none.
        std::function<const InfoGuild*(bool mine)> guild;
        // Job-passive list 0 (first) or 1 (second).
        std::function<std::vector<StructJobSkill>(int list, bool mine)> jobPassives;
        // The active deck-passive bonuses as (passive kind, amount) pairs.
        std::function<std::vector<std::pair<int, float>>(bool mine)> deckPassiveVal;
        // The player's arena choice (2 leaves pets, job passives and creature skills out).
        std::function<int()> arenaSelectType;
        // The 0-based slot of a hero or creature in a content's team; negative when not placed.
        std::function<int(int slotType, int id)> findUnitSlot;
        std::function<int(int slotType, int id)> findZuvuvorSlot;
        // The pet and the creature of a content's team, and creature-dungeon slots 0..4; null when empty.
        std::function<InfoPet*(int slotType)> equipPet;
        std::function<InfoMonster*(int slotType)> equipZuvuvor;
        std::function<InfoMonster*(int slot)> equipZuvuvorDungeon;
        // The bonus of seal n (0..2) of a creature, whose seal holds that seal index.
        std::function<float(int zuvuvor, int sealIdx, int n)> zuvuvorSealPassiveVal;
    };

    // What the passive bonuses read of the battle, the main scene and its team-editing popup, set
    // by the layers that hold them. Unset members answer as no battle, no dungeon and no popup.
    struct Battlefield {
        // A lap-time run is in progress.
        std::function<bool()> lapTimeNow;
        // The records of the player's battle team (the fighting creatures in the creature dungeon).
        std::function<std::vector<InfoCharacter*>()> battleTeam;
        std::function<bool()> dungeonZuvuvor;
        std::function<bool()> dungeonMonPark;
        // The team-editing popup shows a guild-arena team; whether a hero is in it; its heroes.
        std::function<bool()> guildArenaView;
        std::function<bool(int hero)> cvcSlot;
        std::function<platform::RefVector<InfoUnit>()> cvcTeam;
        // The guild raid tile the battle runs on, which names the tile boss's animations.
        std::function<int()> guildRaidTile;
    };

    // The record indexes of the arena battle's two sides, the player's when `mine`; false when no
    // arena battle scene exists. Set by the scene layer.
    using ArenaTeams = std::function<bool(bool mine, std::vector<int>& indexes)>;

    explicit CharacterTables(TableSet& set)
        : characterList(set),
          characterSummonList(set),
          petList(set),
          monsterList(set),
          bossList(set),
          zuvuvorList(set),
          legendCharacterList(set),
          costumeList(set),
          portraitList(set),
          artifactList(set),
          recommendList(set),
          deckPassiveList(set),
          battleScoreList(set) {}

    // Heroes (index up to 999) and summoned units (above 999) live in separate tables.
    InfoUnit* GetCharacterInfo(int id) const;
    const RecordList<InfoUnit>& GetCharacterInfo() const { return characterList; }
    InfoUnit* GetCharacterSummonInfo(int id) const;
    const RecordList<InfoUnit>& GetCharacterSummonInfo() const { return characterSummonList; }
    InfoPet* GetPetInfo(int id) const;
    const RecordList<InfoPet>& GetPetInfo() const { return petList; }
    InfoMonster* GetMonsterInfo(int id) const;
    const RecordList<InfoMonster>& GetMonsterInfo() const { return monsterList; }
    InfoMonster* GetBossInfo(int id) const;
    const RecordList<InfoMonster>& GetBossInfo() const { return bossList; }
    InfoMonster* GetZuvuvorInfo(int id) const;
    const RecordList<InfoMonster>& GetZuvuvorInfo() const { return zuvuvorList; }
    InfoUnit* GetLegendCharacterInfo(int id) const;
    // By resource index; the first record of the table when none has it.
    InfoMonster* GetBossInfoResourceIdx(int rid) const;
    InfoMonster* GetMonsterInfoResourceIdx(int rid) const;
    std::vector<InfoMonster*> GetZuvuvorInfoByRarity(int rarity) const;

    InfoCostume* GetCharacterCostume(int idx) const;
    const RecordList<InfoCostume>& GetCharacterCostume() const { return costumeList; }
    // The costumes of a hero, and of those the ones the player owns.
    std::vector<InfoCostume*> GetCharacterCostumeByUID(int hero) const;
    std::vector<InfoCostume*> GetCharacterCostumeExistByUID(int hero) const;

    InfoPortrait* GetPortrait(int idx) const;
    // Sorts the list by index first, for every later reader too.
    const RecordList<InfoPortrait>& GetPortrait();
    // The icon frame of a portrait, "Default.png" when the frame is not cached.
    std::string GetPortraitIconName(int id) const;

    InfoCharacterArtifact* GetInfoCharacterArtifact(int hero, int level) const;
    const RecordList<InfoCharacterArtifact>& GetInfoCharacterArtifact() const { return artifactList; }
    InfoCharacterRecommend* GetInfoCharacterRecommend(int rank, int type) const;
    const RecordList<InfoCharacterRecommend>& GetInfoCharacterRecommend() const { return recommendList; }
    int GetCountCharacterRecommend(int type) const;

    InfoDeckPassive* GetDeckPassiveInfo(int idx) const;
    const RecordList<InfoDeckPassive>& GetDeckPassiveInfo() const { return deckPassiveList; }
    // Every deck passive, those active for the team first, each part in table order: the
    // content's team (or the arena battle's own side), or the given heroes.
    platform::RefVector<InfoDeckPassive> GetDeckPassiveInfoOrderBy(int slotType) const;
    platform::RefVector<InfoDeckPassive> GetDeckPassiveInfoOrderBy(const std::vector<InfoUnit*>& heroes) const;

    // The battle-score weights of a record kind (1 units, 2 pets, 3 creatures) and class.
    InfoBattleScore* GetInfoBattleScore(int type, int classType) const;
    platform::RefVector<InfoBattleScore> GetInfoBattleScore(int type) const;
    const RecordList<InfoBattleScore>& GetInfoBattleScore() const { return battleScoreList; }
    // The factor a conditional passive kind is scaled by when its condition only half holds; 0 for
    // kinds that are not scaled.
    static float GetPassiveAddValue(int kind);

    // The evolution and the number of heroes that open supporter slot 1..5; other slots read the
    // last slot's hero count for both.
    static int GetSupporterSlotOpenEvol(int slot);
    static int GetSupporterSlotOpenEvolCount(int slot);
    // The illustration file of a hero's resource index, with a costume's skin key or none.
    static std::string GetCharacterIllustPath(int resourceIndex, const std::string& skin);

    void SetPlayer(Player values) { player = std::move(values); }
    const Player& GetPlayer() const { return player; }
    // Player-state reads with the unset answers.
    InfoUnit* GetPlayerHero(int id) const { return player.hero ? player.hero(id) : nullptr; }
    InfoPet* GetPlayerPet(int id) const { return player.pet ? player.pet(id) : nullptr; }
    InfoMonster* GetPlayerZuvuvor(int id) const { return player.zuvuvor ? player.zuvuvor(id) : nullptr; }
    std::vector<InfoUnit*> GetPlayerHeroes() const {
        return player.heroes ? player.heroes() : std::vector<InfoUnit*>{};
    }
    std::vector<InfoMonster*> GetPlayerZuvuvors() const {
        return player.zuvuvors ? player.zuvuvors() : std::vector<InfoMonster*>{};
    }
    std::vector<InfoUnit*> GetEquipUnitList(int slotType) const {
        return player.equipUnitList ? player.equipUnitList(slotType) : std::vector<InfoUnit*>{};
    }
    int GetDeckUnit(int slotType, int slot) const {
        return player.deckUnit ? player.deckUnit(slotType, slot) : 0;
    }
    // Whether the content of that lock index is open; a lock the table lacks is closed.
    bool IsContentOpen(int lockIdx) const;

    void SetBattlefield(Battlefield values) { battlefield = std::move(values); }
    const Battlefield& GetBattlefield() const { return battlefield; }

    void SetArenaTeams(ArenaTeams teams) { arenaTeams = std::move(teams); }
    bool GetArenaTeam(bool mine, std::vector<int>& indexes) const {
        return arenaTeams && arenaTeams(mine, indexes);
    }
    void ListHooks(HookSlots& into) {
        const auto add = [&into](const char* entry, auto& slot) { addHookSlot(into, "CharacterTables", entry, slot); };
        add("player.hero", player.hero);
        add("player.pet", player.pet);
        add("player.zuvuvor", player.zuvuvor);
        add("player.heroes", player.heroes);
        add("player.zuvuvors", player.zuvuvors);
        add("player.equipUnitList", player.equipUnitList);
        add("player.deckUnit", player.deckUnit);
        add("player.pushNewSummonCharacter", player.pushNewSummonCharacter);
        add("player.pushNewSummonZuvuvor", player.pushNewSummonZuvuvor);
        add("player.contentOpen", player.contentOpen);
        add("player.buffTime", player.buffTime);
        add("player.guild", player.guild);
        add("player.jobPassives", player.jobPassives);
        add("player.deckPassiveVal", player.deckPassiveVal);
        add("player.arenaSelectType", player.arenaSelectType);
        add("player.findUnitSlot", player.findUnitSlot);
        add("player.findZuvuvorSlot", player.findZuvuvorSlot);
        add("player.equipPet", player.equipPet);
        add("player.equipZuvuvor", player.equipZuvuvor);
        add("player.equipZuvuvorDungeon", player.equipZuvuvorDungeon);
        add("player.zuvuvorSealPassiveVal", player.zuvuvorSealPassiveVal);
        static_assert(sizeof(Player) == 21 * sizeof(std::function<void()>), "a player entry is missing above");
        add("battlefield.lapTimeNow", battlefield.lapTimeNow);
        add("battlefield.battleTeam", battlefield.battleTeam);
        add("battlefield.dungeonZuvuvor", battlefield.dungeonZuvuvor);
        add("battlefield.dungeonMonPark", battlefield.dungeonMonPark);
        add("battlefield.guildArenaView", battlefield.guildArenaView);
        add("battlefield.cvcSlot", battlefield.cvcSlot);
        add("battlefield.cvcTeam", battlefield.cvcTeam);
        add("battlefield.guildRaidTile", battlefield.guildRaidTile);
        static_assert(sizeof(Battlefield) == 8 * sizeof(std::function<void()>), "a battlefield entry is missing above");
        add("arenaTeams", arenaTeams);
    }

    // The containers, for the table descriptors.
    RecordList<InfoUnit> characterList;
    RecordList<InfoUnit> characterSummonList;
    RecordList<InfoPet> petList;
    RecordList<InfoMonster> monsterList;
    RecordList<InfoMonster> bossList;
    RecordList<InfoMonster> zuvuvorList;
    RecordList<InfoUnit> legendCharacterList;
    RecordList<InfoCostume> costumeList;
    RecordList<InfoPortrait> portraitList;
    RecordList<InfoCharacterArtifact> artifactList;
    RecordList<InfoCharacterRecommend> recommendList;
    RecordList<InfoDeckPassive> deckPassiveList;
    RecordList<InfoBattleScore> battleScoreList;

private:
    Player player;
    Battlefield battlefield;
    ArenaTeams arenaTeams;
};
