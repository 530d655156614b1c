#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/characters/e_character.h"
#include "data/chat/chatmsg.h"
#include "data/player_state.h"
#include "data/rankings/ranking_records.h"
#include "data/rewards/struct_reward.h"
#include "data/skills/struct_job_skill.h"
#include "data/tables/record_list.h"
#include "platform/core/geometry.h"
#include "state/deck_passive_val.h"
#include "state/dungeon_entry_counts.h"
#include "data/skills/struct_job_skill.h"
#include "platform/core/ref_vector.h"
#include "state/user_info_property.h"
#include "toolkit/hook_slots.h"

class ContentsTimer;
enum class E_CHARACTER_CLASS : int;
class DeckInfo;
class DeckInfo10Arena;
class InfoContaminatedLabBuff;
class InfoEquip;
class InfoEvent;
class InfoEventTileMap;
class InfoGift;
class InfoGuild;
class InfoGuildQuest;
class InfoGuildUser;
class InfoItem;
class InfoMaking;
class InfoMonster;
class InfoNpcShop;
class InfoPet;
class InfoPubDungeonFloor;
class InfoTribeTower;
class InfoPubDungeonFloorTile;
class InfoPubMyGuest;
class InfoPubMyGuestQuest;
class InfoPubMyQuest;
class InfoPubTodaySales;
class InfoQuestNormal;
class InfoUnit;

// The player's state on the client. Main thread only, except the ads-draw reward flags, which the
// table loading thread writes.
//
// Record lists (heroes, pets, creatures, owned equipment, decks, timers) hold one reference on each
// of their records; operations that return a list of records return a new list whose records carry
// one more reference, which the caller releases.
class UserInfo final : public PlayerState {
public:
    // Reward slots of the ads-draw event.
    static constexpr std::size_t kAdsDrawRewardSlots = 3;
    // One content timer per kind 0..48.
    static constexpr int kContentsTimers = 49;
    // Currencies by E_GOODS 0..4 and timed buffs by their item kind 0..3 (0 unused).
    static constexpr int kGoodsKinds = 5;
    static constexpr int kBuffKinds = 4;
    // Contents by their slot type 0..30.
    static constexpr int kSlotTypes = 31;
    static constexpr int kMonParkSlots = 5;
    static constexpr int kZuvuvorDungeonSlots = 5;
    // Deck indices that name the 10-hero arena deck.
    static constexpr int kArenaDeckIdx = 101;
    static constexpr int kArenaDeckIdx2 = 102;
    // What getCoolTime answers for a kind without timer.
    static constexpr int kNoTimer = -2;
    // The total time or use count setTimer leaves as it is.
    static constexpr int kKeepTimerValue = -2;
    static constexpr int kTodoTypes = 3;
    static constexpr int kTodoEntries = 35;
    static constexpr int kArenaTypes = 4;
    static constexpr int kIndianaTiles = 25;
    static constexpr int kMirrorLevels = 4;

    static UserInfo& getInstance();

    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    // Re-tests one of the main scene's portrait conditions with two values; set by the main scene
    // while it runs. Unset, nothing is re-tested.
    using PortraitCheck = std::function<void(int condition, int value, int extra)>;
    void setPortraitCheck(PortraitCheck check) { portraitCheck = std::move(check); }
    // The slots the layers above fill, by name.
    void listHooks(HookSlots& into);

    // --- Events and table reloads ---

    // --- Running and upcoming events (user_info_events.cpp) ---

    // Each list keeps one record per kind; lookups take the first record of a kind. Adding finds
    // or appends the kind's record and copies its "event" row.
    void addEvent(int idx, int type, bool flag, int seconds);
    void addNextEvent(int idx, int type, bool flag, int seconds);
    // Releases and empties the list, for an event list read that replaces it.
    void clearEvents();
    void clearNextEvents();
    const std::vector<InfoEvent*>& getEvent() const { return events; }
    InfoEvent* getEvent(int type) const;
    const std::vector<InfoEvent*>& getNextEvent() const { return nextEvents; }
    InfoEvent* getNextEvent(int type) const;
    // True while an event of that kind runs.
    bool isEvent(int type) const override;
    int getEventTime(int type) const;
    int getNextEventTime(int type) const;
    // A running event whose button sits outside the event list; null otherwise.
    InfoEvent* getOutsideEvent(int type) const;
    // Whether some running event has a reward waiting: drives the alarm mark of the event button.
    bool isEventReward() const;
    // The reward test of the legend quests (58) and the missions (2) alone; false for other kinds.
    bool isEventReward(int type) const;
    bool canGetMirrorMapReward() const;
    // Whether a reward of the list, walked by rising point threshold, can be taken with the points.
    template <class Reward>
    static bool canGetMirrorMapReward(const std::vector<Reward*>& rewards, const std::vector<int>& received,
                                      int points);
    // Whether a content lock is open; the shared instance judges the "content_lock" rows, an
    // instance of its own (in tests) reads every lock closed until one is set.
    using ContentLockCheck = std::function<bool(int lockIdx)>;
    void setContentLockCheck(ContentLockCheck check) { contentLockCheck = std::move(check); }

    // Set by the options' data reload; the next table-version query asks for every table and
    // clears it.
    bool getIsReLoadData() const override { return isReLoadData; }
    void setIsReLoadData(bool reload) override { isReLoadData = reload; }

    // Slots 0 to 2; any other slot reads false and is not written.
    bool getAdsDrawRewardTaken(std::size_t slot) const;
    void setAdsDrawRewardTaken(std::size_t slot, bool taken);
    void clearAdsDrawRewardTaken() override;

    // --- Identity and account ---

    int getUserIdx() const override { return userIdx; }
    void setUserIdx(int idx) { userIdx = idx; }
    // The publisher kit's account id; never logged.
    const std::string& getUserId() const { return userId; }
    void setUserId(const std::string& id) { userId = id; }
    const std::string& getNickname() const { return nickname; }
    void setNickname(const std::string& name) { nickname = name; }
    int getAccountLevel() const override { return accountLevel; }
    void setAccountLevel(int level) { accountLevel = level; }
    int getAccountExp() const override { return accountExp; }
    void setAccountExp(int exp) { accountExp = exp; }
    int getPortraitIdx() const { return portraitIdx; }
    void setPortraitIdx(int idx) { portraitIdx = idx; }
    int getContaminatedLabStage() const { return contaminatedLabStage; }
    void setContaminatedLabStage(int stage) { contaminatedLabStage = stage; }

    // A flag of the caller's key in the key-value store, written and flushed at once; false when
    // absent.
    static void setSaveBoolValue(const std::string& key, bool value);
    static bool getSaveBoolValue(const std::string& key);

    // True when the game came back to the intro to log in again by itself; every deliberate
    // return (sign-out, account deletion) clears it first.
    bool getRestart() const { return restart; }
    void setRestart(bool again) { restart = again; }

    // Whether a server was chosen for this account on this device; kept in the key-value store.
    static bool isSelectedServer();
    static void setSelectedServer(bool selected);

    // --- Device-kept play choices: changed in memory during play, written by saveLocalData ---

    bool getLocalAutoBattle() const { return localAutoBattle; }
    void setLocalAutoBattle(bool on) { localAutoBattle = on; }
    // Team slot 1..5 of the leading hero; 0 until the device values were first loaded.
    int getLocalLeaderEquip() const { return localLeaderEquip; }
    void setLocalLeaderEquip(int slot) { localLeaderEquip = slot; }
    int getLocalMoveDirection() const { return localMoveDirection; }
    void setLocalMoveDirection(int direction) { localMoveDirection = direction; }
    const platform::Vec2& getLocalFieldPosition() const { return localFieldPosition; }
    void setLocalFieldPosition(const platform::Vec2& position) { localFieldPosition = position; }

    // Main-quest auto play; the previous state remembers that it was on when something stopped
    // it for a while, so that it can be started again.
    bool getMainQuestAutoEnabled() const { return mainQuestAutoEnabled; }
    void setMainQuestAutoEnabled(bool on) { mainQuestAutoEnabled = on; }
    bool getPrevMainQuestAutoState() const { return prevMainQuestAutoState; }
    void setPrevMainQuestAutoState(bool on) { prevMainQuestAutoState = on; }

    // Writes the device-kept values to the key-value store. Nothing is written before they were
    // loaded once, so a save at start-up cannot overwrite the stored choices with blanks.
    void saveLocalData();

#include "state/user_info_properties.h"

    // --- Currencies, buffs and items (user_info_goods.cpp) ---

    // Kinds outside 0..4 read 0 and are not written. Kinds 3 and 4 read the counts of items 402
    // and 401 while the item table has them.
    std::uint32_t getGoods(int kind) const;
    void setGoods(int kind, std::uint32_t amount);
    // Stops at 4294967295.
    void addGoods(int kind, std::uint32_t amount);
    // Stops at 0.
    void subGoods(int kind, std::uint32_t amount);

    // Buffs 1..3; other kinds read 0 and are not written.
    int getBuffTime(int buff) const;
    void setBuffTime(int buff, int seconds);
    void addBuffTime(int buff, int seconds);
    // Stops at 0.
    void subBuffTime(int buff, int seconds);

    // Item counts live in the item table's records. The count of an item the table lacks is kept
    // aside (and its missing row logged), so what the server grants is not lost.
    InfoItem* getItem(int itemIdx) const;
    const RecordList<InfoItem>& getItem() const;
    bool isItem(int itemIdx) const { return getItem(itemIdx) != nullptr; }
    void addItem(int itemIdx, std::uint32_t count);
    void subItem(int itemIdx, std::uint32_t count);
    void setItem(int itemIdx, std::uint32_t count);
    std::uint32_t getItemCount(int itemIdx) const;

    // Experience the account row of the level asks for the next level; past the table, the last
    // row's. 0 without an account table.
    int getExpNeed() const;
    float getExpPercent() const;

    // --- Content timers (user_info_goods.cpp) ---

    ContentsTimer* getTimer(int type) const;
    const std::vector<ContentsTimer*>& getContentsTimers() const { return contentsTimers; }
    // kNoTimer for a kind without timer.
    int getCoolTime(int type) const;
    // Whether the timer's use count is below the limit; false for a kind without timer.
    bool isAvailableCoolTime(int type, int limit) const;
    // The cool time is always stored; the total time and use count unless kKeepTimerValue. The
    // advert gift box (23) and item pack (25) count uses down from their daily limit.
    void setTimer(int type, int coolTime, int totalTime, int useCount);
    void addCoolTimer(int type, int seconds);
    // Stop at 0.
    void subCoolTimer(int type, int seconds);
    void subTotalTimer(int type, int seconds);

    // --- Decks and content slots (user_info_decks.cpp) ---

    // The deck a content uses: the 10-hero arena deck for slot types 9 and 10, else the deck of
    // its deck index; null when the index is past the deck list.
    DeckInfo* getDeckInfo(int slotType);
    // 101 and 102 name the 10-hero arena deck.
    DeckInfo* getDeckInfoByIdx(int deckIdx);
    DeckInfo10Arena* getDeckInfo10Arena();
    std::vector<DeckInfo*> getDeckInfos() const;
    // Slot types outside 0..30 are ignored and read deck 0.
    void setContentDeckIdx(int slotType, int deckIdx);
    int getContentDeckIdx(int slotType) const;
    void initDeckInfosIdx();
    // Replaces the deck list with as many new decks as the deck slot setting says.
    void clearDeckInfos();

    void setUnitSlot(int slotType, int slot, int heroId);
    int getUnitSlot(int slotType, int slot);
    void setSupportUnitSlot(int slotType, int slot, int heroId);
    int getSupportUnitSlot(int slotType, int slot);
    void setPetSlot(int slotType, int id);
    int getPetSlot(int slotType);
    void setZuvuvorSlot(int slotType, int id);
    int getZuvuvorSlot(int slotType);
    // Park positions 1..5; any other position reads and writes position 1.
    void setMonParkSlot(int position, int id);
    int getMonParkSlot(int position) const;
    // Slots 0..4; others read 0 and are not written.
    void setZuvuvorDungeonSlot(int slot, int id);
    int getZuvuvorDungeonSlot(int slot) const;
    // 1-based tribe-tower slot of a hero; 0 when not placed.
    void setTribeTowerSlot(int heroId, int slot) { tribeTowerSlots[heroId] = slot; }
    int getTribeTowerSlot(int heroId) const;
    // Keeps a slot number of 1..10, turns any other into 1.
    static void convertSlotNumber(int& slot);

    bool isUnitSlotEmpty(int slotType);
    bool isPetSlotEmpty(int slotType);
    bool isMonsterParkEmpty() const;
    int findUnitSlot(int slotType, int id);
    int findSupportUnitSlot(int slotType, int heroId);
    int findPetSlot(int slotType, int petId);
    int findZuvuvorSlot(int slotType, int id);

    // Borrowed records from the player's own lists, or null.
    InfoUnit* getEquipUnit(int slotType, int slot);
    InfoUnit* getEquipSupportUnit(int slotType, int slot);
    InfoPet* getEquipPet(int slotType);
    InfoMonster* getEquipZuvuvor(int slotType);
    InfoPet* getEquipPetByDeckIdx(int deckIdx);
    InfoMonster* getEquipZuvuvorByDeckIdx(int deckIdx);
    InfoMonster* getEquipMonPark(int position) const;
    InfoMonster* getEquipZuvuvorDungeon(int slot) const;
    // Members in slot order, each given its slot position and one more reference.
    std::vector<InfoUnit*> getEquipUnitList(int slotType);
    std::vector<InfoUnit*> getEquipUnitListByDeckIdx(int deckIdx);
    std::vector<InfoUnit*> getEquipSupportUnitList(int slotType);
    std::vector<InfoUnit*> getEquipSupportUnitListByDeckIdx(int deckIdx);
    // Every hero outside the content's unit slots, each with one more reference.
    std::vector<InfoUnit*> getSupportingPossibleCharactersWithoutDeck(int slotType);
    // The team editor's score of a saved team (user_info_battle_score.cpp), summed as
    // `getBattleScore` sums a content's team; 0 for no such team.
    std::uint32_t getBattleScoreByDeckIdx(int deckIdx);

    // --- Sources of the heroes' passive bonuses (user_info_passives.cpp) ---

    // The player's guild, and the other guild being viewed or fought; made empty on first use.
    InfoGuild* getGuildInfo();
    InfoGuild* getAnotherGuildInfo();
    // The members of the own and of the viewed guild in reply order, and the guild quests of the
    // tables the player's guild holds (active, completed); each list keeps one reference per record.
    platform::RefVector<InfoGuildUser> guildUsers;
    platform::RefVector<InfoGuildUser> anotherGuildUsers;
    platform::RefVector<InfoGuildQuest> guildQuests;
    platform::RefVector<InfoGuildQuest> guildQuestsCompleted;
    // The job-passive lists are kept by user_info_job_skills.cpp.
    void clearJobPassives(int kind, bool own) { getJobPassives(kind, own).clear(); }

    // --- The lineup's battle score (user_info_battle_score.cpp) ---
    // The battle scores of a content's fighting heroes, its supporters, its pet and its creature
    // summed; 0 for a content without a team.
    std::uint32_t getBattleScore(int slotType);

    // --- Heroes, pets and creatures (user_info_characters.cpp) ---

    // One record per entry of the hero, pet and creature tables, owned or not. The lists take the
    // caller's reference on each record and release the records they held.
    void setCharacters(std::vector<InfoUnit*> records);
    void setPets(std::vector<InfoPet*> records);
    void setZuvuvors(std::vector<InfoMonster*> records);
    const std::vector<InfoUnit*>& getCharacter() const { return characters; }
    InfoUnit* getCharacter(int id) const;
    std::vector<InfoUnit*> getEvolHigherCharacter(int level) const;
    std::vector<int> getCharacterIdx(int tribe) const;
    // The last hero in list order not owned yet that holds enough pieces to be summoned; 0 when
    // none.
    int getSummonAvailableUnit() const;
    const std::vector<InfoPet*>& getPet() const { return pets; }
    InfoPet* getPet(int id) const;
    const std::vector<InfoMonster*>& getZuvuvor() const { return zuvuvors; }
    InfoMonster* getZuvuvor(int id) const;
    // The owned creatures (level above 0) of a rarity in list order, each with one more reference.
    std::vector<InfoMonster*> getZuvuvorFromRarity(int rarity) const;

    // Device-kept fail counts of the creature seals and creature-dungeon stages; written without
    // a flush, 0 when absent.
    static void saveZuvuvorSealLocalData(int zuvuvorId, int seal, int value);
    static int getZuvuvorSealLocalData(int zuvuvorId, int seal);
    static void saveZuvuvorDungeonFailLocalData(int stage, int value);
    static int getZuvuvorDungeonFailLocalData(int stage);

    // --- Equipment held (user_info_equips.cpp) ---

    // What one owned piece is given when it is added; rare level, options, levels, sockets and
    // storage come from the server.
    struct OwnedPiece {
        int equipIdx = 0;
        std::uint32_t uniqueId = 0;
        int rareLevel = 0;
        std::array<int, 6> optionKinds{};
        std::array<float, 6> optionValues{};
        int reinforceLevel = 0;
        int grade = 0;
        std::string sockets;
        bool storage = false;
    };

    const std::vector<InfoEquip*>& getEquip() const { return equips; }
    InfoEquip* getEquip(std::uint32_t uniqueId) const;
    bool isHaveEquip(std::uint32_t uniqueId) const { return getEquip(uniqueId) != nullptr; }
    std::vector<InfoEquip*> getEquipList(int equipIdx) const;
    // Storage 1 keeps pieces in storage only, 0 pieces outside it, any other value all.
    std::vector<InfoEquip*> getEquipByGrade(int grade, int storage) const;
    std::vector<InfoEquip*> getEquipByReinforce(int level, int storage) const;
    std::vector<InfoEquip*> getEquipByEquipType(int type, int storage) const;
    std::vector<InfoEquip*> getEquipByCoreType(int coreType, int storage) const;
    std::vector<InfoEquip*> getEquipByClassType(int heroClass, int storage) const;
    // Copies the table record of the index in front of the list; nothing for an index the table
    // lacks or a unique id already owned.
    void addEquip(const OwnedPiece& piece);
    void subEquip(std::uint32_t uniqueId);
    // Highest point for the hero class first, ties keeping their order; every later reader of
    // the list sees this order. A class outside 1..5 leaves the list as it is.
    void sortEquipByPoint(int heroClass);
    // What every eligible owned piece would give the recipe's equipment as experience.
    int getAllEquipExp(const InfoMaking& recipe) const;

    // --- Login load and device-kept values (user_info_local_data.cpp) ---

    // Rebuilds the player's own hero, pet and creature records from their tables and empties the
    // owned equipment; the tables must be loaded.
    void loadGameData();
    // Reads the device-kept values: play choices, damage meters, creature-dungeon fail counts.
    void loadLocalData();
    // Before the next login: automatic conversion off, the office tutorial unseen, speeds reset.
    void initLocalData();
    // Speed step 2 under every speed key a new account starts from.
    static void clearBattleSpeed();
    // Memory only; the battle writes the device key itself.
    void setDungeonZuvuvorFailCount(int stage, int count) { zuvuvorDungeonFails[stage] = count; }

    // --- Chat block list, kept on the device only (user_info_block_list.cpp) ---

    // Refills the list from the device's {"array":[...]}; a document without one loads as empty, and
    // an entry without a text "userName" is skipped.
    void loadBlockList();
    void saveBlockList() const;
    // Adds a copy unless that user name is on the list already; the caller saves.
    void addBlockUser(const CHATMSG& user);
    void removeBlockUser(const CHATMSG& user);
    const std::vector<CHATMSG>& getBlockUser() const { return blockUsers; }
    // A copy of the entry, or an empty record.
    CHATMSG getBlockUser(const std::string& name) const;
    // True for the empty name; never for the player's own nickname.
    bool isExistBlockUser(const std::string& name) const;

    // --- Job passives of the player and the arena opponent (user_info_job_skills.cpp) ---

    // Kind 0 is the first class lab, any other the second; own picks the player's lists.
    void addJobPassive(int kind, int job, int passive, int level, bool own);
    void addJobPassiveLevel(int kind, int job, int passive, int levels, bool own);
    // A copy of the entry; a new entry at level 0, not stored, when the list lacks it.
    StructJobSkill findJobPassive(int kind, int job, int passive, bool own) const;
    int getJobPassivePrice1(int kind, int job, int passive, bool own) const;
    int getJobPassivePrice2(int kind, int job, int passive, bool own) const;
    double getJobPassiveValue(int kind, int job, int passive, bool own) const;
    // Second lab only.
    void resetJobPassiveLevel(int job);
    std::vector<StructJobSkill>& getJobPassives(int kind, bool own);
    const std::vector<StructJobSkill>& getJobPassives(int kind, bool own) const;

    // --- Damage meters of the hero team's five positions (user_info_capacity.cpp) ---

    static constexpr int kMeterPositions = 5;
    struct MeterData {
        int index = 0;
        double sendDamage = 0.0;
        double recvDamage = 0.0;
        double sendHeal = 0.0;
        double recvHeal = 0.0;
        double time = 0.0;
    };
    // Positions outside 0..4 are ignored; they read as an empty record.
    const MeterData& getMeterData(int position) const;
    void initMeterData(int position);
    void setMeterIndex(int position, int index);
    void setMeterSendDamage(int position, double value);
    void setMeterRecvDamage(int position, double value);
    void setMeterSendHeal(int position, double value);
    void setMeterRecvHeal(int position, double value);
    void setMeterTime(int position, float seconds);

    // --- Bag and storage capacity (user_info_capacity.cpp) ---

    int getInventoryCount() const;
    bool isInventoryEnough(int pieces) const;
    int getStorageCount() const;
    bool isStorageEnough(int pieces) const;
    // Gems the next storage expansion costs.
    int getStoragePrice() const;
    // Seconds the secret shop stays in view after it closes to purchases.
    int getSecretShopCurTime() const;

    // --- Play speeds and trade choices, kept on the device (user_info_play_speeds.cpp) ---

    // Speed steps run 1 to 4.
    static constexpr int kDefaultSpeedStep = 2;
    // What the main scene tells the speeds: whether its damage test field is on, and the field
    // type now played. Set by the main scene; unset, the world field's speed is read.
    struct SpeedField {
        bool damageTestField = false;
        int fieldType = 0;
    };
    void setSpeedFieldSource(std::function<SpeedField()> source) { speedFieldSource = std::move(source); }
    // 1 for a field type without its own speed.
    int getBattleSpeed() const;
    static int getBattleSpeed(int fieldType);
    // Field types without their own speed are ignored.
    static void setBattleSpeed(int fieldType, int step);
    static void setTestFieldSpeed(int step);
    // Keyed by the arena kind chosen now.
    int getArenaSpeed() const;
    void setArenaSpeed(int step) const;
    static bool getGradePoint();
    static void setGradePointOn(bool on);
    static bool getDungeonPubAutoMove();
    static void setDungeonPubAutoMove(bool on);
    static int getCardTradeSlot(int tradeShop);
    static void setCardTradeSlot(int tradeShop, int heroId);
    static int getGoldTradeValue();
    static void setGoldTradeValue(int amount);
    static int getZuvuvorTradeSlot();
    static void setZuvuvorTradeSlot(int zuvuvorId);
    // given: the hero whose pieces are given (side 0), else the one received (side 1).
    static int getPubCardTradeSlot(E_CHARACTER_CLASS heroClass, bool given);
    static void setPubCardTradeSlot(E_CHARACTER_CLASS heroClass, bool given, int heroId);
    // --- Team bonuses and supporters (user_info_team_bonus.cpp) ---

    // Rebuilds the bonuses of one side from the deck-bonus table: the arena battle's side while one
    // runs, else the player's team of the content.
    void initDeckPassiveVal(int slotType, bool own);
    std::vector<DeckPassiveVal> getDeckPassiveVal(bool own) const {
        return own ? deckPassiveVals : enemyDeckPassiveVals;
    }
    // Whether supporters may join the content's team, as the content's setting says; never in the
    // creature dungeon.
    static bool isSupportingAvailable(int slotType);

    // --- Arena formations (user_info_arena_locations.cpp) ---

    // Arena kind 0 and 3 have a formation of their own; every other kind shares the third. The
    // fallback answers are (1, 0) for a cell and (-1, 0) for a slot that is not placed.
    void setArenaLocation(int arenaType, int location, int slot);
    StructArenaLocation getArenaLocationInIndex(int arenaType, int location) const;
    StructArenaLocation getArenaLocationInSlot(int arenaType, int slot) const;
    // Lays out the 49 empty cells first when the formation is empty.
    StructArenaLocation getArenaEmptyLocationInSlot(int arenaType, int slot);
    void setArenaEnemyLocation(int arenaType, int location, int slot);
    StructArenaLocation getArenaEnemyLocationInIndex(int arenaType, int location) const;
    StructArenaLocation getArenaEnemyLocationInSlot(int arenaType, int slot) const;
    StructArenaLocation getArenaEnemyEmptyLocationInSlot(int arenaType, int slot);
    // The team (slot type) an arena kind fights with: 1 for kind 0, 27 for the new arena (3), 9 for
    // the others.
    static int arenaDeckSlotType(int arenaType);
    // The opponent's slot leaves any cell it held and stands on that cell.
    void moveArenaEnemySlot(int arenaType, int slot, int location);
    // Empties the opponent formation of the kind, before a new opponent's is stored.
    void clearArenaEnemyLocations(int arenaType);
    // Empties the player's own formation of the kind.
    void clearArenaLocations(int arenaType);
    // Guild-arena formations per deck: own true the player's, false the opponent's. Each call makes
    // an empty formation for a deck that has none.
    void setCompanyArenaLocation(bool own, int deck, int location, int slot);
    StructArenaLocation getCompanyArenaLocationInIndex(bool own, int deck, int location);
    StructArenaLocation getCompanyArenaLocationInSlot(bool own, int deck, int slot);
    StructArenaLocation getCompanyArenaEmptyLocationInSlot(bool own, int deck, int slot);
    // Slots 1..10 on cells 1..10 of guild-arena decks 1 to 3, on both sides; run at every login.
    void setDefaultCompanyArenaLocations();
    // The (cell, slot) entries of a guild-arena formation in the order they were first set
    // (user_info_guild.cpp).
    std::vector<StructArenaLocation> getCompanyArenaLocationList(bool own, int deck);

    // --- Custom packages and shop marks (user_info_packages.cpp) ---

    static constexpr int kCustomPackageSlots = 10;
    // Slots 0..9; the package's list is padded to ten first. Another slot is refused.
    void setCustomPackageSlot(int packageId, int slot, const StructReward& reward);
    // An empty reward for a package without picks or a slot past its list.
    StructReward getCustomPackageSlot(int packageId, int slot) const;
    // The package stays known with an empty list.
    void clearCustomPackageList(int packageId);
    void clearCustomPackageList() { customPackageSlots.clear(); }
    void fixedCustomPackage(int packageId, bool fixed) { fixedCustomPackages[packageId] = fixed; }
    bool isFixedCustomPackage(int packageId) const;
    void clearFixedCustomPackage() { fixedCustomPackages.clear(); }
    void buyCustomPackage(int packageId, bool bought) { boughtCustomPackages[packageId] = bought; }
    bool isBuyCustomPackage(int packageId) const;
    void clearBuyCustomPackage() { boughtCustomPackages.clear(); }
    bool wasBuyRubyProduct(int productId) const;
    // Each product is kept once, in the order first bought.
    void setBuyRubyProduct(int productId);
    std::vector<int> getReadPackageIdxs() const { return readPackageIdxs; }
    // --- Pub (user_info_pub.cpp) ---

    int getPubLV() const { return pubLV; }
    void setPubLV(int level) { pubLV = level; }
    int getPubEXP() const { return pubEXP; }
    void setPubEXP(int exp) { pubEXP = exp; }
    int getPubGuestCount() const { return pubGuestCount; }
    void setPubGuestCount(int count) { pubGuestCount = count; }
    // Hero card exchanges per hero class 1..5, paid by an advert or otherwise; other classes read
    // 0 and are not written.
    int getPubADSHeroExchangeCount(E_CHARACTER_CLASS heroClass) const;
    void setPubADSHeroExchangeCount(E_CHARACTER_CLASS heroClass, int count);
    int getPubHeroExchangeCount(E_CHARACTER_CLASS heroClass) const;
    void setPubHeroExchangeCount(E_CHARACTER_CLASS heroClass, int count);
    // The pub's lists, filled and emptied by the pub replies; each holds one reference per record.
    platform::RefVector<InfoPubMyGuest>& getPubGuest() { return pubGuests; }
    // The first guest or guest quest with both keys, borrowed; null when none.
    InfoPubMyGuest* getPubGuest(int npcType, int npcIdx) const;
    platform::RefVector<InfoPubMyGuestQuest>& getPubGuestQuest() { return pubGuestQuests; }
    InfoPubMyGuestQuest* getPubGuestQuest(int type, int typeIdx) const;
    platform::RefVector<InfoPubMyQuest>& getPubQuest() { return pubQuests; }
    platform::RefVector<InfoPubTodaySales>& getPubTodaySales() { return pubTodaySales; }
    // The floors of the pub dungeon now entered, in order.
    platform::RefVector<InfoPubDungeonFloor>& getPubDungeonFloor() { return pubDungeonFloors; }
    // The first floor of that number, borrowed; null when none.
    InfoPubDungeonFloor* getPubDungeonFloor(int floorNum) const;

    // The pub-dungeon floor tile the main scene shows, or null; set by the main scene while it
    // runs. Unset, no tile is shown.
    using PubDungeonTileShown = std::function<InfoPubDungeonFloorTile*()>;
    void setPubDungeonTileShown(PubDungeonTileShown shown) { pubDungeonTileShown = std::move(shown); }
    // Whether the tile shown is the last tile of the last entered floor, the floor the player is
    // on: clearing it ends the dungeon.
    bool isLastTileOfPubDungeon() const;

    // --- Crafting selections ---
    // The recipes reserved in the running make or inject selection of the crafting views, each to
    // its chosen count (at least 1); the material grid popup empties it after crafting.
    std::unordered_map<InfoMaking*, int> makingCheckMap;

    // --- Per-content counters, written by the content's read and clear messages ---

    int mainQuestIdx = 1;
    int mainQuestCount = 0;
    // The package week the package read stored; the limited packages on sale are of this week.
    int packageWeekIdx = 0;
    int questClearCount = 0;
    int guildQuestCount = 0;
    int eggFreeUsed = 0;
    int eggPaidUsed = 0;
    int carrotFreeUsed = 0;
    int carrotPaidUsed = 0;
    int defenseFreeUsed = 0;
    int defensePaidUsed = 0;
    int monParkFreeUsed = 0;
    int monParkPaidUsed = 0;
    int zuvuvorDungeonFreeUsed = 0;
    int zuvuvorDungeonPaidUsed = 0;
    // By arena type 0 arena, 1 grand arena, 2 guild arena, 3 new arena.
    struct ArenaStanding {
        std::array<int, kArenaTypes> bestGrade{};
        std::array<int, kArenaTypes> grade{};
        std::array<int, kArenaTypes> point{};
        std::array<int, kArenaTypes> rank{};
        std::array<int, kArenaTypes> win{};
        std::array<int, kArenaTypes> lose{};
        std::array<int, kArenaTypes> draw{};
        std::array<int, kArenaTypes> freeMatches{};
    };
    ArenaStanding arenaStanding;
    struct ArenaPrevStanding {
        std::array<int, kArenaTypes> grade{};
        std::array<int, kArenaTypes> point{};
        std::array<int, kArenaTypes> rank{};
    };
    ArenaPrevStanding arenaPrevStanding;
    // Last season's place in the classic arena, from the ranked-content summary, and in the new
    // arena, from that arena's previous-season ranking (the summary also writes it); 1 is first.
    int getLastSeasonArenaRank() const { return arenaPrevStanding.rank[0]; }
    int getLastSeasonNewArenaRank() const { return arenaPrevStanding.rank[3]; }
    // One new-arena opponent the player ticked in the new arena hub: its name, the server's entry
    // of that opponent (1 to 5) and its user index.
    struct MatchingUser {
        std::string name;
        std::uint32_t idx = 0;
        std::uint32_t userIdx = 0;
        bool operator==(const MatchingUser&) const = default;
    };
    // In the order they were ticked; a successful match takes the first away.
    std::vector<MatchingUser> newArenaMatchingList;
    struct DungeonMyRank {
        std::array<int, 4> egg{};
        std::array<int, 4> zuvuvor{};
        std::array<int, 2> eventShop{};
    };
    DungeonMyRank dungeonMyRank;
    // Entry counts and own ranks of the dungeons beside the world map's, as the server sent them;
    // the event dungeon's per event dungeon kind.
    DungeonEntryCounts eggDungeon;
    DungeonEntryCounts carrotDungeon;
    DungeonEntryCounts relicDefence;
    DungeonEntryCounts monParkDungeon;
    std::map<int, int> eventDungeonFree;
    std::map<int, int> eventDungeonPaid;
    DungeonRanks eggDungeonRanks;
    DungeonRanks carrotDungeonRanks;
    // The last summon's results in draw order; every summon reply empties it first.
    std::vector<StructReward> summonResults;
    int pieceTradeCount = 0;
    int goldTradeCount = 0;
    int zuvuvorTradeCount = 0;
    int attendDay = 0;
    bool attendTaken = false;
    int inventoryBase = 0;
    int inventoryExtra = 0;
    int storageBase = 0;
    int storageExtraCount = 0;
    // The integrated shop's ticked slots, in the order they were ticked; it outlives the window.
    std::vector<std::int32_t> townShopSelectList;
    // The goods the integrated shop asks the material grid to confirm, in the order ticked.
    std::vector<StructReward> selectedMakingMaterials;
    int weekMissionIdx = 0;
    std::vector<int> weekMissionCounts;
    int packageLimit = 0;
    int guildArenaValue = 0;
    // The player's place and points in the unlucky event's ranking.
    int unluckyEventRank = 0;
    int unluckyEventScore = 0;
    struct EventVoteValues {
        std::array<int, 7> values{};
        std::array<bool, 3> flags{};
    };
    EventVoteValues eventVoteValues;
    int tutorialStep = 0;
    int timerTicks = 0;

    // --- Position on the world map ---

    int fieldDungeonIdx = 0;
    int fieldX = 30;
    int fieldY = 20;
    int prevFieldDungeonIdx = 0;
    int prevFieldX = 0;
    int prevFieldY = 0;
    int savedFieldX = 0;
    int savedFieldY = 0;

    // --- Lists the content Parts fill and read ---

    std::vector<int> boughtRubyProducts;
    std::vector<int> newSummonCharacters;
    std::vector<int> newSummonZuvuvors;
    std::vector<int> costumes;
    std::vector<int> completedTutorials;
    std::vector<std::string> newArenaSelected;
    std::vector<int> readPackageIdxs;
    std::map<int, int> zuvuvorDungeonFails;
    std::map<int, int> tribeTowerMaxFloor;
    std::map<int, int> tribeTowerFreeCount;
    std::map<int, int> tribeTowerPaidCount;
    std::map<int, int> tribeTowerDiedList;
    std::map<int, int> indianaDiedList;
    std::vector<int> ancientBossDiedList;
    std::vector<std::pair<int, float>> indianaBuffs;
    std::map<int, std::pair<int, int>> halloweenDungeonScores;
    std::vector<platform::Vec2> mirrorMapBattleXY;
    std::array<int, kMirrorLevels> mirrorMapPoints{};
    std::array<std::vector<int>, kMirrorLevels> mirrorMapRewardLists;
    struct IndianaTile {
        bool closed = false;
        bool opened = false;
        bool unlocked = false;
        bool cleared = false;
    };
    std::vector<IndianaTile> indianaTiles;
    std::vector<int> adsDrawRewardCounts;
    std::vector<bool> adsDrawRewardReceived;
    // Indices of the Halloween dungeon rewards already taken.
    std::vector<int> halloweenDungeonRewards;
    std::array<std::array<bool, kTodoEntries>, kTodoTypes> todoOpen{};
    std::array<std::array<int, kTodoEntries>, kTodoTypes> todoState{};

    // --- Event contents: advert draw, Halloween dungeon, mirror map, Indiana board
    // (user_info_event_contents.cpp) ---

    // Every finished rewarded advert counts one draw.
    void addDrawCount();
    // Kept on the device; stage 1 until one was chosen.
    static int getSelectHalloweenDungeonStage();
    static void setSelectHalloweenDungeonStage(int stage);
    void initHalloweenDungeonScore() { halloweenDungeonScores.clear(); }
    void setHalloweenDungeonWaveAndScore(int stage, int wave, int score);
    // (wave, score); (0, 0) for a stage the server did not report.
    std::pair<int, int> getHalloweenDungeonWaveAndScore(int stage) const;
    // Levels 0..3; any other reads 0 or an empty list.
    int getMirrorMapTotalPoint(int level) const;
    const std::vector<int>& getMirrorMapRewards(int level) const;
    // The device keeps the tile last entered per level; (20, 20) until one was.
    static void setLastEnterMirrorMap(int level, int x, int y);
    static platform::Vec2 getLastEnterMirrorMap(int level);
    const std::vector<platform::Vec2>& getMirrorMapBattleXY() const { return mirrorMapBattleXY; }
    void pushMirrorMapBattleXY(int x, int y);
    // -1 when the tile was not fought in this run.
    int getIdxInMirrorMapBattleXY(int x, int y) const;
    int getMirrorMapBattleXYTotalCount() const { return static_cast<int>(mirrorMapBattleXY.size()); }
    // Cuts the run back to its first `index` tiles and returns the tiles cut, in order; nothing is
    // cut for an index at or past the end.
    std::vector<platform::Vec2> removeAllMirrorMapBattleXYAfterIdx(int index);
    // Takes the tile just fought off the front of the run; nothing when the run is empty.
    void removeFirstMirrorMapBattleXY() {
        if (!mirrorMapBattleXY.empty()) mirrorMapBattleXY.erase(mirrorMapBattleXY.begin());
    }
    // Tiles 0..24; any other reads false and is not written.
    void setIndianaTileClosed(int tile, bool on);
    void setIndianaTileOpened(int tile, bool on);
    void setIndianaTileUnlocked(int tile, bool on);
    void setIndianaTileCleared(int tile, bool on);
    bool getIndianaTileClosed(int tile) const;
    bool getIndianaTileOpened(int tile) const;
    bool getIndianaTileUnlocked(int tile) const override;
    bool getIndianaTileCleared(int tile) const override;
    // Health left in percent of the maximum, 0 dead.
    void setIndianaDiedList(int heroId, int health) { indianaDiedList[heroId] = health; }
    std::map<int, int> getIndianaDiedList() const { return indianaDiedList; }
    // One hero's health; 0 for a hero the map does not hold.
    int getIndianaDiedList(int heroId) const {
        const auto found = indianaDiedList.find(heroId);
        return found != indianaDiedList.end() ? found->second : 0;
    }
    // A hero the map does not hold counts as fallen.
    bool isDieInIndiana(int heroId) const { return getIndianaDiedList(heroId) == 0; }
    void clearIndianaDiedList() { indianaDiedList.clear(); }
    void addIndianaBuff(int id, float value) { indianaBuffs.emplace_back(id, value); }
    std::vector<std::pair<int, float>> getIndianaBuffList() const { return indianaBuffs; }
    void clearIndianaBuffList() { indianaBuffs.clear(); }
    // The heroes fallen in the ancient boss run, in order; the run's entry starts it empty.
    void addAncientBossDied(int heroId) { ancientBossDiedList.push_back(heroId); }
    const std::vector<int>& getAncientBossDiedList() const { return ancientBossDiedList; }
    void clearAncientBossDiedList() { ancientBossDiedList.clear(); }

    // --- To-do list (user_info_todo.cpp) ---

    // Rows are a kind 0..34 by a period 0..2 (daily, weekly, monthly); others are not passed.
    // Row states: 0 a reward waits, 100 in progress, 300 finished, 400 its tile not yet cleared,
    // 500 locked.
    // Recomputes and stores the row's state; the flag changes nothing.
    void setTodoState(int kind, int period, bool flag);
    int isTodoState(int kind, int period) const;
    // Refreshes every row but kind 8, then answers whether any row is marked open.
    bool isTodoComplete();
    std::string getTodoName(int kind, int period) const;
    // The lock's short message, or the progress of the row's daily quest.
    std::string getTodoDesc(int kind, int period) const;

    // --- Town shops (user_info_town_shops.cpp) ---

    // The state object of shop types 1..4, 9, 10 and 11, made empty on first use and kept for the
    // run; null for every other type. Borrowed: the player state owns it.
    InfoNpcShop* getTownShop(int shopType);

    // --- Creature seals, creature-dungeon floors, tribe tower (user_info_seals.cpp) ---

    static constexpr int kZuvuvorSealSlots = 3;
    static constexpr int kTribes = 12;
    // Levels and fail counts of the three seals of one creature.
    struct ZuvuvorSeal {
        int zuvuvor = 0;
        std::array<int, kZuvuvorSealSlots> level{};
        std::array<int, kZuvuvorSealSlots> fail{};
    };
    // Stages count from 1, ten floors to a chapter, five chapters; later stages stay on floor 10
    // of chapter 5.
    static int getZuvuvorChapter(int stage);
    static int getZuvuvorFloor(int stage);
    int getDungeonZuvuvorFailCount(int stage) const;
    // Slots 0..2; others read 0 and are not written. A level creates the creature's record; a
    // fail count is kept only once the record exists.
    void setZuvuvorSealLevel(int zuvuvor, int slot, int level);
    int getZuvuvorSealLevel(int zuvuvor, int slot) const override;
    void setZuvuvorSealFail(int zuvuvor, int slot, int count);
    int getZuvuvorSealFail(int zuvuvor, int slot) const;
    // The stat bonus of a levelled seal in an open slot; 0 otherwise.
    float getZuvuvorSealPassiveVal(int zuvuvor, int sealValue, int slot) const;
    void clearZuvuvorSealLevel() { zuvuvorSeals.clear(); }

    void setTribeTowerMaxFloor(int tribe, int floor) { tribeTowerMaxFloor[tribe] = floor; }
    int getTribeTowerMaxFloor(int tribe) const;
    void clearTribeTowerMaxFloor() { tribeTowerMaxFloor.clear(); }
    // 1 the next floor to play, 0 locked, 2 cleared.
    int getTribeTowerState(int tribe, int floor) const;
    // The floor after the chosen tower's highest, no further than the tower's last.
    int getTribeTowerNextFloor() const;
    // The record of the chosen tower's floor on its day; null when the tables lack it.
    InfoTribeTower* GetCurrentTribeTower() const;
    void setTribeTowerFreeCount(int tribe, int count) { tribeTowerFreeCount[tribe] = count; }
    // The daily free entries while the server has not said otherwise.
    int getTribeTowerFreeCount(int tribe) const;
    void setTribeTowerPaidCount(int tribe, int count) { tribeTowerPaidCount[tribe] = count; }
    int getTribeTowerPaidCount(int tribe) const;
    void clearTribeTowerEnterCount();
    void setTribeTowerDiedList(int heroId, int health) { tribeTowerDiedList[heroId] = health; }
    std::map<int, int> getTribeTowerDiedList() const { return tribeTowerDiedList; }
    int getTribeTowerDiedList(int heroId) const;
    // A hero the tower has not seen yet counts as fallen.
    bool isDieInTribeTower(int heroId) const;
    // Heals every hero already listed; lists none anew.
    void clearTribeTowerDiedList();
    // (hero id, health) of the tribe's first five heroes in hero-list order.
    std::vector<std::pair<int, int>> getTribeTowerSlotList(int tribe) const;
    // Takes the first five heroes of every tribe off the tower team.
    void clearTribeTowerSlot();

    std::map<int, ZuvuvorSeal> zuvuvorSeals;

    // --- Taken town quests, mailbox gifts, tutorial and summon marks (user_info_quests.cpp) ---

    bool isCompleteTutorial(int tutorial) const;
    // True while the town's quest NPC offers a quest whose flag is clear and that is not taken;
    // false for a town without that quest NPC.
    bool getNpcQuestState(int town, int npc) const;
    // The first taken quest with the three keys, borrowed; null when none.
    InfoQuestNormal* getQuestNormalList(int town, int npc, int questNum) const;
    // The taken quests in order, each with one more reference.
    std::vector<InfoQuestNormal*> getQuestNormalList() const;
    void addQuestNormal(InfoQuestNormal* quest);
    // Removes that very record; a record with the same keys is another quest.
    void removeQuestNormal(InfoQuestNormal* quest);
    void clearQuestNormals();
    // Gifts are matched by their gift index.
    void addGiftList(InfoGift* gift, bool atFront);
    InfoGift* getGiftList(int giftIdx) const;
    void removeGiftList(const InfoGift* gift);
    void clearGiftList();
    void addNewGiftList(InfoGift* gift, bool atFront);
    InfoGift* getNewGiftList(int giftIdx) const;
    void removeNewGiftList(const InfoGift* gift);
    const platform::RefVector<InfoGift>& getGifts() const { return gifts; }
    const platform::RefVector<InfoGift>& getNewGifts() const { return newGifts; }
    // False when the table lacks the main quest.
    bool isMaxMainQuestCount() const;
    // Newest first.
    void pushNewSummonCharacterList(int hero) { newSummonCharacters.insert(newSummonCharacters.begin(), hero); }
    void pushNewSummonZuvuvorList(int zuvuvor) { newSummonZuvuvors.insert(newSummonZuvuvors.begin(), zuvuvor); }
    const std::vector<int>& getNewSummonCharacterList() const { return newSummonCharacters; }
    const std::vector<int>& getNewSummonZuvuvorList() const { return newSummonZuvuvors; }
    void setNewSummonCharacterList(const std::vector<int>& list) { newSummonCharacters = list; }
    void setNewSummonZuvuvorList(const std::vector<int>& list) { newSummonZuvuvors = list; }
    // --- Event games and event dungeons (user_info_event_games.cpp) ---

    // The vote event as the last vote read gave it: the vote index, then each slot's values A
    // and B and its flag.
    int getEventVoteIndex() const { return eventVoteValues.values[0]; }
    // Slots 0..2; any other reads 0 or false.
    int getEventVoteValueA(int slot) const;
    int getEventVoteValueB(int slot) const;
    bool getEventVoteFlag(int slot) const;
    void setEventVote(int voteIndex, const std::array<int, 6>& slotValues, const std::array<bool, 3>& slotFlags);
    // Levels whose ancient boss reward was taken, in the server's order.
    std::vector<int>& getAncientBossRewards() { return ancientBossRewards; }
    const std::vector<int>& getAncientBossRewards() const { return ancientBossRewards; }
    // The three ad draw slots' progress and reward-taken flags; always three elements.
    std::vector<int>& getADSDrawProgress() { return adsDrawRewardCounts; }
    std::vector<bool>& getADSDrawRewarded() { return adsDrawRewardReceived; }
    const std::vector<int>& getADSDrawProgress() const { return adsDrawRewardCounts; }
    const std::vector<bool>& getADSDrawRewarded() const { return adsDrawRewardReceived; }
    std::vector<int>& getHalloweenDungeonRewards() { return halloweenDungeonRewards; }
    const std::vector<int>& getHalloweenDungeonRewards() const { return halloweenDungeonRewards; }
    // Levels 0..3; any other is not written.
    void setMirrorMapTotalPoint(int level, int points);
    void setMirrorMapRewards(int level, std::vector<int> rewards);
    std::vector<int> ancientBossRewards;

    // --- Arena boards, weekly missions and the chapter pass (user_info_passes.cpp) ---

    // The whole board list the arena kind uses, in list order.
    const std::vector<StructArenaLocation>& getArenaLocations(int arenaType) const;
    // Event types 0 to 5; any other reads 0 and is not written.
    static constexpr int kWeekMissionTypes = 6;
    void setWeekMissionCount(int eventType, int count);
    int getWeekMissionCount(int eventType) const;
    // The chapter pass's mission orders, as the server lists them.
    std::vector<int> chapterPassOrders;
    // --- Mail, town trades and attendance (user_info_town_trade.cpp) ---

    // The draw events' two shop lists, 0 and 1, made empty on first use; any other list is null.
    // Borrowed: callers do not release it.
    InfoNpcShop* getEventShopList(int list);
    bool getEventShopDayOpen() const { return eventShopDayOpen; }
    void setEventShopDayOpen(bool open) { eventShopDayOpen = open; }
    // Releases every record of the new-gift list and empties it.
    void clearNewGiftList();
    // --- Pub counters, creature dungeon clears (user_info_pub_dungeons.cpp) ---

    USER_INFO_PROPERTY(std::int32_t, PubQuestCount, 0)
    USER_INFO_PROPERTY(bool, IsContributeAtPub, false)
    int getZuvuvorDungeonFreeUsed() const { return zuvuvorDungeonFreeUsed; }
    void setZuvuvorDungeonFreeUsed(int used) { zuvuvorDungeonFreeUsed = used; }
    int getZuvuvorDungeonPaidUsed() const { return zuvuvorDungeonPaidUsed; }
    void setZuvuvorDungeonPaidUsed(int used) { zuvuvorDungeonPaidUsed = used; }
    // The creature dungeon stages the server reported cleared, by chapter and stage number. Kept
    // here rather than on the stage records, which a table refresh rebuilds.
    void setZuvuvorDungeonStageCleared(int chapter, int stageNum);
    bool isZuvuvorDungeonStageCleared(int chapter, int stageNum) const;
    void clearZuvuvorDungeonStageCleared() { zuvuvorDungeonCleared.clear(); }
    // The stage's number counted over all chapters of ten stages: chapter 3 stage 7 is 27.
    static int zuvuvorLinearStage(int chapter, int stageNum) { return (chapter - 1) * 10 + stageNum; }

private:
    std::vector<std::pair<int, int>> zuvuvorDungeonCleared;

private:
    UserInfo();
    ~UserInfo();

    void checkPortrait(int condition) const;
    // The deck-chosen forms of the member lists.
    std::vector<InfoUnit*> unitsOf(DeckInfo* deck, int slots);
    std::vector<InfoUnit*> supportersOf(DeckInfo* deck);
    // The first five heroes of the chosen tribe tower, in hero list order.
    std::vector<InfoUnit*> tribeTowerHeroes() const { return firstHeroesOfTribe(getSelectedTribeTower()); }
    std::vector<InfoUnit*> firstHeroesOfTribe(int tribe) const;
    // Whether a piece passes the storage argument of the equipment filters.
    static bool passesStorage(int storage, const InfoEquip& piece);
    template <class Match>
    std::vector<InfoEquip*> ownedPiecesWhere(Match match) const;

    PortraitCheck portraitCheck;
    InfoGuild* guildInfo = nullptr;
    InfoGuild* anotherGuildInfo = nullptr;
    std::map<int, InfoNpcShop*> townShops;
    static void warnUnlistedItem(int itemIdx);

    std::vector<InfoEvent*> events;
    std::vector<InfoEvent*> nextEvents;
    ContentLockCheck contentLockCheck;
    bool isReLoadData = false;
    std::array<std::atomic<bool>, kAdsDrawRewardSlots> adsDrawRewardTaken{};

    int userIdx = 0;
    std::string userId;
    std::string nickname;
    int accountLevel = 0;
    int accountExp = 0;
    int portraitIdx = 0;
    int contaminatedLabStage = 0;
    bool restart = true;
    bool localAutoBattle = false;
    int localLeaderEquip = 0;
    int localMoveDirection = 0;
    platform::Vec2 localFieldPosition;
    bool mainQuestAutoEnabled = false;
    bool prevMainQuestAutoState = false;

    std::array<std::uint32_t, kGoodsKinds> goods{};
    std::array<int, kBuffKinds> buffTimes{};
    std::vector<ContentsTimer*> contentsTimers;

    std::vector<DeckInfo*> deckInfos;
    DeckInfo10Arena* deckInfo10Arena = nullptr;
    std::array<int, kSlotTypes> contentDeckIdx{};
    std::array<int, kMonParkSlots> monParkSlots{};
    std::array<int, kZuvuvorDungeonSlots> zuvuvorDungeonSlots{};
    std::map<int, int> tribeTowerSlots;

    std::vector<InfoPet*> pets;
    std::vector<InfoUnit*> characters;
    std::vector<InfoMonster*> zuvuvors;
    std::vector<InfoEquip*> equips;

    std::vector<CHATMSG> blockUsers;
    std::array<MeterData, kMeterPositions> meterData{};
    std::vector<StructJobSkill> jobSkills;
    std::vector<StructJobSkill> jobSkills2;
    std::vector<StructJobSkill> enemyJobSkills;
    std::vector<StructJobSkill> enemyJobSkills2;
    std::function<SpeedField()> speedFieldSource;
    std::vector<DeckPassiveVal> deckPassiveVals;
    std::vector<DeckPassiveVal> enemyDeckPassiveVals;

    using ArenaFormation = std::vector<StructArenaLocation>;
    static constexpr int kArenaFormations = 3;
    std::array<ArenaFormation, kArenaFormations> arenaLocations;
    std::array<ArenaFormation, kArenaFormations> arenaEnemyLocations;
    std::map<int, ArenaFormation> companyArenaLocations;
    std::map<int, ArenaFormation> companyArenaEnemyLocations;
    ArenaFormation& companyFormation(bool own, int deck);

    std::unordered_map<int, std::vector<StructReward>> customPackageSlots;
    std::unordered_map<int, bool> fixedCustomPackages;
    std::unordered_map<int, bool> boughtCustomPackages;
    int pubLV = 0;
    int pubEXP = 0;
    int pubGuestCount = 0;
    // Indexed by the class number itself.
    static constexpr std::size_t kPubExchangeClasses = 6;
    std::array<int, kPubExchangeClasses> pubAdsHeroExchangeCounts{};
    std::array<int, kPubExchangeClasses> pubHeroExchangeCounts{};
    platform::RefVector<InfoPubMyGuest> pubGuests;
    platform::RefVector<InfoPubMyGuestQuest> pubGuestQuests;
    platform::RefVector<InfoPubMyQuest> pubQuests;
    platform::RefVector<InfoPubTodaySales> pubTodaySales;
    platform::RefVector<InfoPubDungeonFloor> pubDungeonFloors;
    PubDungeonTileShown pubDungeonTileShown;
    platform::RefVector<InfoQuestNormal> questNormals;
    platform::RefVector<InfoGift> gifts;
    platform::RefVector<InfoGift> newGifts;
    bool eventShopDayOpen = false;

public:
    // --- Where the pub field's exits lead back to: the world field the pub was entered from ---
    int pubReturnPosX = 0;
    int pubReturnPosY = 0;
    // --- end of the pub return position ---
    // --- Entry counters of the team-editing popup's contents (user_info_entry_counters.cpp) ---
    // Monster park: free entries used today and paid entries bought today.
    int getMonParkFreeCount() const { return monParkFreeCount; }
    void setMonParkFreeCount(int count) { monParkFreeCount = count; }
    int getMonParkPaidCount() const { return monParkPaidCount; }
    void setMonParkPaidCount(int count) { monParkPaidCount = count; }
    // Ten-hero arena: free entries left today for an arena kind (0 when none is stored).
    int getGrandArenaFreeCount(int arenaKind) const;
    void setGrandArenaFreeCount(int arenaKind, int count) { grandArenaFreeCounts[arenaKind] = count; }

private:
    int monParkFreeCount = 0;
    int monParkPaidCount = 0;
    std::map<int, int> grandArenaFreeCounts;
    // --- end of the entry counters

public:
    // --- Box opening from the item information popup ---
    // The rewards of the last box opened, in the reply's order; the buff and day items are left out.
    std::vector<StructReward> lastBoxRewards;
};

template <class Reward>
bool UserInfo::canGetMirrorMapReward(const std::vector<Reward*>& rewards, const std::vector<int>& received,
                                     int points) {
    for (const Reward* reward : rewards) {
        if (reward->getPoint() > points || received.empty()) return reward->getPoint() <= points;
        if (std::find(received.begin(), received.end(), reward->getIdx()) == received.end()) return true;
    }
    return false;
}
