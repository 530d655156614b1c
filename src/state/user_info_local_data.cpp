/*
 * Builds the player's own records from the game tables and carries small device settings to and
 * from the platform's key store. Loading game data replaces the characters, pets and zuvuvors with
 * fresh copies, so that changes to them leave the tables alone. Loading local data fills members
 * from stored keys and repairs values outside their range; saving writes them back under the same
 * keys and flushes once at the end. A separate reset turns off automatic conversion and puts the
 * battle speeds back to their default.
 */
#include <algorithm>
#include <array>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/e_auto_conversion_type.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "platform/io/user_default.h"
#include "state/record_refs.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// The contaminated-lab bosses whose last run times a save resets.
constexpr int kFirstLabBoss = 30001;
constexpr int kLastLabBoss = 30005;
// Creature-dungeon stages whose fail counts a load reads.
constexpr int kZuvuvorDungeonStages = 50;

constexpr const char* kSelectedServerKey = "selecting_server";

// Where the hero team stands on a device that kept no position, or kept the origin.
constexpr float kStartFieldX = 621.0f;
constexpr float kStartFieldY = 521.0f;
constexpr int kFirstLeaderSlot = 1;
constexpr int kLastLeaderSlot = 5;
constexpr int kNoMoveDirection = -1;

// The speeds a new account starts from. Field types 22, 112 to 115 and 117 keep theirs.
constexpr std::array<int, 13> kClearedSpeedFields = {4, 8, 11, 12, 14, 16, 20, 102, 104, 105, 106, 107, 109};
constexpr int kArenaSpeedKinds = 3;

constexpr std::array<E_AUTO_CONVERSION_TYPE, 8> kConversionKinds = {
    E_AUTO_CONVERSION_TYPE::PIECE_GEAR,      E_AUTO_CONVERSION_TYPE::PIECE_ACCESSORY,
    E_AUTO_CONVERSION_TYPE::PART_GEAR,       E_AUTO_CONVERSION_TYPE::PART_GEAR_MATERIAL,
    E_AUTO_CONVERSION_TYPE::PART_ACCESSORY,  E_AUTO_CONVERSION_TYPE::PART_ACCESSORY_MATERIAL,
    E_AUTO_CONVERSION_TYPE::PART_ITEM_PIECE, E_AUTO_CONVERSION_TYPE::PART_ITEM_STONE};

// Builds the key shared by load and save: name "time" at position 0 gives "meter_time_0". Changing
// the format would orphan the values already stored on devices.
std::string meterKey(const char* name, int position) {
    return ZubUtils::format("meter_%s_%d", name, position);
}

// The player's own copy of every record of a table, in table order.
template <class Record>
std::vector<Record*> ownCopies(const RecordList<Record>& table) {
    // The copies are made with new, and the caller takes them over; here each list goes straight
    // on to a setter.
    std::vector<Record*> copies;
    for (const Record* record : table.records()) copies.push_back(new Record(*record));
    return copies;
}

}  // namespace

bool UserInfo::isSelectedServer() {
    return platform::UserDefault::getInstance().getBoolForKey(kSelectedServerKey, false);
}

void UserInfo::setSelectedServer(bool selected) {
    auto& store = platform::UserDefault::getInstance();
    store.setBoolForKey(kSelectedServerKey, selected);
    // Flushed at once, so the choice does not depend on a later saveLocalData.
    store.flush();
}

// The character tables must be filled before this runs, because the lists are copied from them as
// they stand. Pets keep the order of the table, while heroes and zuvuvors are sorted.
void UserInfo::loadGameData() {
    releaseRecords(equips);
    // Taken quests and gifts are read again after every login.
    clearQuestNormals();
    clearGiftList();
    const CharacterTables& tables = GameManager::getInstance().characters();
    std::vector<InfoUnit*> heroes = ownCopies(tables.GetCharacterInfo());
    std::sort(heroes.begin(), heroes.end(), InfoUnit::sortOrder);
    setCharacters(std::move(heroes));
    setPets(ownCopies(tables.GetPetInfo()));
    std::vector<InfoMonster*> tamed = ownCopies(tables.GetZuvuvorInfo());
    // Only the player's copies get the mark; the records in the table stay as they are.
    for (InfoMonster* zuvuvor : tamed) zuvuvor->setIsZuvuvor(true);
    std::sort(tamed.begin(), tamed.end(), InfoUnit::sortOrder);
    setZuvuvors(std::move(tamed));
    setDefaultCompanyArenaLocations();
}

void UserInfo::loadLocalData() {
    const auto& store = platform::UserDefault::getInstance();
    localAutoBattle = store.getBoolForKey("localAutoBattle", true);
    localLeaderEquip = store.getIntegerForKey("localLeaderEquipSlotIdx", kFirstLeaderSlot);
    localMoveDirection = store.getIntegerForKey("localMoveDirection", kNoMoveDirection);
    localFieldPosition = platform::Vec2(store.getFloatForKey("localFieldPositionX", kStartFieldX),
                                        store.getFloatForKey("localFieldPositionY", kStartFieldY));
    // Both axes must be 0 for the start position to be used: a stored (0, 300) is kept.
    if (localFieldPosition.x == 0.0f && localFieldPosition.y == 0.0f)
        localFieldPosition = platform::Vec2(kStartFieldX, kStartFieldY);
    // A stored slot outside 1 to 5 falls back to 1. This also means that a load never leaves the
    // slot at 0, the value that makes saveLocalData do nothing.
    if (localLeaderEquip < kFirstLeaderSlot || localLeaderEquip > kLastLeaderSlot)
        localLeaderEquip = kFirstLeaderSlot;
    for (int position = 0; position < kMeterPositions; ++position) {
        MeterData& meter = meterData[static_cast<std::size_t>(position)];
        meter.index = store.getIntegerForKey(meterKey("index", position), 0);
        meter.sendDamage = store.getDoubleForKey(meterKey("send_damage", position), 0.0);
        meter.recvDamage = store.getDoubleForKey(meterKey("recv_damage", position), 0.0);
        meter.sendHeal = store.getDoubleForKey(meterKey("send_heal", position), 0.0);
        meter.recvHeal = store.getDoubleForKey(meterKey("recv_heal", position), 0.0);
        // Kept as the battle measures it: in single precision.
        meter.time = static_cast<float>(store.getDoubleForKey(meterKey("time", position), 0.0));
    }
    // Stages count from 1, and each of the 50 gets an entry here. Saving walks the entries the map
    // holds instead of this range.
    for (int stage = 1; stage <= kZuvuvorDungeonStages; ++stage)
        zuvuvorDungeonFails[stage] = getZuvuvorDungeonFailLocalData(stage);
    // The scale is not read from the store; every load starts it at 1.
    setLocalFieldScale(1.0f);
}

void UserInfo::saveLocalData() {
    // Leader slot 0 stops the save before anything is written, so the values already stored on the
    // device survive. Any code that sets the slot to 0 switches off the whole save, not just the
    // leader's key.
    if (localLeaderEquip == 0) return;
    auto& store = platform::UserDefault::getInstance();
    store.setBoolForKey("localAutoBattle", localAutoBattle);
    store.setIntegerForKey("localMoveDirection", localMoveDirection);
    store.setIntegerForKey("localLeaderEquipSlotIdx", localLeaderEquip);
    store.setFloatForKey("localFieldPositionX", localFieldPosition.x);
    store.setFloatForKey("localFieldPositionY", localFieldPosition.y);
    for (int position = 0; position < kMeterPositions; ++position) {
        const MeterData& meter = meterData[static_cast<std::size_t>(position)];
        store.setIntegerForKey(meterKey("index", position), meter.index);
        store.setDoubleForKey(meterKey("send_damage", position), meter.sendDamage);
        store.setDoubleForKey(meterKey("recv_damage", position), meter.recvDamage);
        store.setDoubleForKey(meterKey("send_heal", position), meter.sendHeal);
        store.setDoubleForKey(meterKey("recv_heal", position), meter.recvHeal);
        // Widened to double for the store; loadLocalData narrows it again, so the value comes back
        // unchanged.
        store.setDoubleForKey(meterKey("time", position), meter.time);
    }
    // Five keys are reset, from "lab_boss_30001_time" to "lab_boss_30005_time", whatever they held
    // before.
    for (int boss = kFirstLabBoss; boss <= kLastLabBoss; ++boss)
        store.setDoubleForKey(ZubUtils::format("lab_boss_%d_time", boss), 0.0);
    // Unlike the meter and lab boss keys, this one carries userIdx, so accounts on one device do
    // not share it.
    store.setStringForKey(ZubUtils::format("%d_attend_event_no_show", userIdx), "");
    for (const auto& [stage, count] : zuvuvorDungeonFails) saveZuvuvorDungeonFailLocalData(stage, count);
    for (const auto& [zuvuvor, seal] : zuvuvorSeals) {
        // Every seal slot is written for each zuvuvor in the map, including slots whose fail count
        // did not change.
        for (int slot = 0; slot < kZuvuvorSealSlots; ++slot)
            saveZuvuvorSealLocalData(zuvuvor, slot, seal.fail[static_cast<std::size_t>(slot)]);
    }
    store.flush();
}

// Leaves the meters, field position and leader slot alone; what it resets are the new-summon
// lists, automatic conversion with each of its kinds, one saved flag and the battle speeds.
void UserInfo::initLocalData() {
    newSummonCharacters.clear();
    newSummonZuvuvors.clear();
    GameManager::SetAutoConversion(false);
    for (E_AUTO_CONVERSION_TYPE kind : kConversionKinds) GameManager::SetAutoConversionType(kind, false);
    setSaveBoolValue("OFFICE_END", false);
    clearBattleSpeed();
}

// Writes only to the key store, under one key for each listed field type, one for each of arenas 0
// to 2, and one for the test field. A field type missing from the list keeps its stored speed, so
// a new one has to be added there to be reset.
void UserInfo::clearBattleSpeed() {
    auto& store = platform::UserDefault::getInstance();
    for (int fieldType : kClearedSpeedFields)
        store.setIntegerForKey(ZubUtils::format("SPEED_FIELDTYPE_%d", fieldType), kDefaultSpeedStep);
    for (int arena = 0; arena < kArenaSpeedKinds; ++arena)
        store.setIntegerForKey(ZubUtils::format("SPEED_ARENA_%d", arena), kDefaultSpeedStep);
    store.setIntegerForKey("SPEED_FIELDTYPE_TESTFIELD", kDefaultSpeedStep);
    store.flush();
}
