// Every public sending method of the message areas, called with default values (zeros, empty
// texts and lists, no callback), for the message sweep. A method whose defaults send nothing is
// given values that do.
#include "message_sweep_drivers.h"

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/pub_tables.h"
#include "data/records/info_equip.h"
#include "scene/game_scene.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "support/pub_floor_tiles.h"

#include "net/messages/packet_manager_account.h"
#include "net/messages/packet_manager_another_team.h"
#include "net/messages/packet_manager_arena.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/messages/packet_manager_battle_score.h"
#include "net/messages/packet_manager_content_clears.h"
#include "net/messages/packet_manager_costume.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/messages/packet_manager_data_chip.h"
#include "net/messages/packet_manager_dungeon_runs.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_equipment_decomposition.h"
#include "net/messages/packet_manager_equipment_lock.h"
#include "net/messages/packet_manager_equipment_transfer.h"
#include "net/messages/packet_manager_equipment_upgrade.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_event_runs.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_chat.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_found.h"
#include "net/messages/packet_manager_guild_member.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "net/messages/packet_manager_guild_entry.h"
#include "net/messages/packet_manager_guild_raid.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_hero_comment.h"
#include "net/messages/packet_manager_item.h"
#include "net/messages/packet_manager_item_use.h"
#include "net/messages/packet_manager_log_out.h"
#include "net/messages/packet_manager_mail.h"
#include "net/messages/packet_manager_main_quest.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_packages.h"
#include "net/messages/packet_manager_pass.h"
#include "net/messages/packet_manager_pet.h"
#include "net/messages/packet_manager_pub.h"
#include "net/messages/packet_manager_quests.h"
#include "net/messages/packet_manager_rankings.h"
#include "net/messages/packet_manager_resource.h"
#include "net/messages/packet_manager_revive.h"
#include "net/messages/packet_manager_storage.h"
#include "net/messages/packet_manager_summons.h"
#include "net/messages/packet_manager_team.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_team_list.h"
#include "net/messages/packet_manager_tile_rewards.h"
#include "net/messages/packet_manager_timers.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/messages/packet_manager_integrated_shop.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/messages/packet_manager_town_trades.h"
#include "net/messages/packet_manager_offline_reward.h"
#include "net/messages/packet_manager_world.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"

namespace message_sweep {

namespace {

// The content slot types the player's teams are kept under.
constexpr int kSweepSlotTypes = 30;
// Past every content lock the game asks for.
constexpr int kSweepContentLocks = 100;
// The index of the table row that enterPlayerState adopts and of the piece it puts in the bag.
// Both sides use this constant so that the piece always names an existing row.
constexpr int kSweepPieceRow = 5001;

// The player on the first tile of floor 1 of pub dungeon 1, as the floor's entry leaves them.
void standOnPubTile() {
    // Writes straight into the global tables and the player's state. The clearUserPubDungeonTile
    // driver calls this just before it sends, so it has to give the same result when it runs more
    // than once; leavePlayerState takes the pub row, the floor, the stage and the floor number
    // away again.
    GameManager& data = GameManager::getInstance();
    // The row is added only when the lookup finds none, so a second run of the driver does not put
    // a duplicate in the list.
    if (data.pub().getInfoPubDungeon(1, 1) == nullptr) {
        // The new row is passed to the list with adopt and there is no release afterwards, unlike
        // the floor further down, which goes in with pushBack and is then released.
        auto* row = new InfoPubDungeon();
        row->setIdx(1);
        row->setNum(1);
        data.pub().pubDungeonList.adopt(row);
    }
    UserInfo& user = UserInfo::getInstance();
    // Stage and floor number have to agree with the row above and the floor below. All of them are
    // 1, so the player, the dungeon row and the floor describe the same place.
    user.setPubDungeonStage(1);
    user.setPubDungeonFloorNum(1);
    // Floors left by an earlier run go first, so the list holds exactly the one floor built here.
    user.getPubDungeonFloor().clear();
    auto* floor = new InfoPubDungeonFloor();
    floor->setFloorNum(1);
    floor->setIdx(1);
    // The floor is given its tile before it joins the player's list, so the list never holds a
    // floor without one.
    support::addPubFloorTile(floor, 1, 1, 1, 1);
    user.getPubDungeonFloor().pushBack(floor);
    // pushBack makes the list hold its own reference, so the one that came with new is given up
    // here. This has to stay after pushBack: released earlier, the floor would be gone before the
    // list could keep it.
    floor->release();
    // Puts the player at 1, 1, the position the tile above was made for.
    user.fieldX = 1;
    user.fieldY = 1;
}

}  // namespace

// Turns a driver's label into the bare method name, the form in which descriptorOfRequest compares
// a sender with a descriptor's name. "TeamEquipment::saveEquipmentDeck/2" becomes
// "saveEquipmentDeck", so all the variants of a method written with a slash share one sender. A
// variant written after a space keeps it: "Arena::finishArena grand" becomes "finishArena grand".
std::string senderOf(const MessageDriver& driver) {
    // Works on a copy, as the prefix is erased in place and the driver's own label must not
    // change.
    std::string name = driver.name;
    const std::size_t colons = name.find("::");
    // Drops the area and both colons. A label without colons is left whole.
    if (colons != std::string::npos) name.erase(0, colons + 2);
    // Without a slash find gives npos, and substr then returns the whole rest of the name.
    return name.substr(0, name.find('/'));
}

// Fills the global tables and the player's state with the least that the drivers need: open
// content locks, one hero, a deck with that hero in it and one piece of equipment. Drivers called
// with empty values read this state when they run, so it has to be in place before the first of
// them is called. Each call adopts new lock and equipment rows on top of those already there, so
// every call should be matched by one of leavePlayerState.
void enterPlayerState() {
    UserInfo& user = UserInfo::getInstance();
    GameManager& data = GameManager::getInstance();
    // Both ends count, so the locks get the indices 1 to 100. A content lock with a higher index
    // would have no row here; kSweepContentLocks has to grow with the game's locks.
    for (int idx = 1; idx <= kSweepContentLocks; ++idx) {
        auto* lock = new InfoContentLock();
        lock->setIdx(idx);
        // The type and the value work together: the lock opens by account level and asks for level
        // 0, so the player's level does not hold back a method that checks the lock first.
        lock->setUnlock_type(InfoContentLock::kAccountLevel);
        lock->setUnlock_idx(0);
        data.guide().contentLockList.adopt(lock);
    }
    // The only hero the player has. The same index is used again below to seat it in deck 1, so
    // the deck names a hero that is in the player's list.
    auto* hero = new InfoUnit();
    hero->setIdx(kSweepHero);
    hero->setType(E_CHARACTER_TYPE::HERO);
    hero->setClassType(1);
    hero->setRelease(1);
    hero->setLevel(1);
    hero->setEvolution(1);
    // Its legend form can be taken on, as the legend event opened it.
    hero->setLegendUnlocked(true);
    // Hands over a complete list, so this hero is the whole roster and not an addition to heroes
    // from earlier.
    user.setCharacters({hero});
    // Set before the decks are cleared, so that both the clearing and the lookup of deck 1 below
    // run with a maximum of 2. leavePlayerState keeps the same order, setting first and clearing
    // second, with a maximum of 0.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 2.0f);
    user.clearDeckInfos();
    // Points every slot type from 0 to 30, both included, at deck 1. Whichever type a driver
    // passes, and an empty argument gives type 0, it leads to the one deck that has a hero in it.
    for (int slotType = 0; slotType <= kSweepSlotTypes; ++slotType) user.setContentDeckIdx(slotType, 1);
    // Deck 1 may be absent, and then the hero is simply not seated and nothing is reported here.
    // The drivers that send a team would in that case work with whatever the player's state
    // offers.
    if (DeckInfo* deck = user.getDeckInfoByIdx(1)) deck->setUnit(0, kSweepHero);
    // The table row that describes the piece. It carries only the values set here, all of them 1
    // apart from the index.
    auto* row = new InfoEquip();
    row->setIndex(kSweepPieceRow);
    row->setMainType(1);
    row->setSubType(1);
    row->setTableGrade(1);
    // The row enters the table before the piece goes into the bag, because the piece refers to it
    // only by index and has to find it there.
    data.equipment().equipList.adopt(row);
    // The piece as the player owns it: equipIdx says which table row it is, while uniqueId tells
    // this copy from others of the same row.
    UserInfo::OwnedPiece piece;
    piece.equipIdx = kSweepPieceRow;
    // leavePlayerState takes the piece out by this id, so both functions have to use the same
    // constant.
    piece.uniqueId = kSweepPiece;
    piece.grade = 1;
    user.addEquip(piece);
}

// Undoes enterPlayerState and also what the pub driver set through standOnPubTile. The singletons
// outlive the sweep, so anything left here would still be there for the tests that run later in
// the same process. It writes empty lists and zeros and does not bring back earlier values, so it
// suits tests that start from an empty state.
void leavePlayerState() {
    UserInfo& user = UserInfo::getInstance();
    // Drops the scene's current dungeon before the lists below are cleared, so the scene does not
    // go on naming a dungeon while the tables are being emptied. Without a scene there is nothing
    // to drop.
    if (GameScene* scene = GameScene::getInstance()) scene->setCurrentDungeon(nullptr);
    // The piece leaves the bag while its table row still exists; the equipment table is cleared
    // further down.
    user.subEquip(kSweepPiece);
    // An empty list replaces the roster, which removes the sweep's hero.
    user.setCharacters({});
    // These three lines take back the floor, the floor number and the stage from standOnPubTile.
    // They run even when the pub driver was never called, and then only write values that are
    // already empty or zero.
    user.getPubDungeonFloor().clear();
    user.setPubDungeonFloorNum(0);
    user.setPubDungeonStage(0);
    GameManager& data = GameManager::getInstance();
    // This and the next two calls empty the whole lists and not just the rows added for the sweep.
    // Rows that other set-up code put there are gone as well and have to be added again by whoever
    // needs them.
    data.pub().pubDungeonList.clear();
    data.guide().contentLockList.clear();
    data.equipment().equipList.clear();
    // Resets the deck choice of the slot types, which enterPlayerState had pointed at deck 1,
    // before the decks themselves are cleared.
    user.initDeckInfosIdx();
    // Written as a fixed 0 and not restored from a saved value. It comes before clearDeckInfos, so
    // the decks are cleared under the new maximum, in the same order as in enterPlayerState.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
    user.clearDeckInfos();
}

// Pairs a label with a function that makes one call. A label is the area and the method, and it
// gets a suffix where a method has several entries: "/1" and "/2" give the number of arguments of
// an overload, words such as "grand" or "/deck" name the choice of argument. Keep the part between
// the colons and the slash equal to the method's name, because senderOf extracts exactly that. An
// empty pair of braces stands for the parameter type's default value: 0, false, an empty text or
// list, or no callback.
const std::vector<MessageDriver>& messageDrivers() {
    // Built once, at the first call, and kept until the program ends. Building the table sends
    // nothing: the functions run only when a caller invokes them, so the player's state has to be
    // ready at that moment and not when the table is fetched. Where two overloads take a different
    // number of arguments, the count of empty braces alone selects one, so adding or removing a
    // pair of braces can silently call the other overload. The functions capture nothing, so each
    // can be run again and in any order relative to the others.
    static const std::vector<MessageDriver> drivers = {
        {"Account::checkUserMembership", [] { PacketManager::Account::checkUserMembership({}); }},
        {"Account::createUserNickname", [] { PacketManager::Account::createUserNickname({}, {}, {}); }},
        {"Account::checkUserAccount", [] { PacketManager::Account::checkUserAccount({}, {}, {}); }},
        {"Account::accountLinking", [] { PacketManager::Account::accountLinking({}, {}, {}); }},
        {"Account::accountDelete", [] { PacketManager::Account::accountDelete({}); }},
        {"Account::createUserAccount", [] { PacketManager::Account::createUserAccount({}); }},
        {"Account::transferUserAccount", [] { PacketManager::Account::transferUserAccount({}, {}); }},
        {"AnotherTeam::readAnotherUserInfo", [] { PacketManager::AnotherTeam::readAnotherUserInfo({}, {}, {}); }},
        {"Arena::readArena", [] { PacketManager::Arena::readArena({}); }},
        {"Arena::readRankContent", [] { PacketManager::Arena::readRankContent({}); }},
        {"Arena::readArenaGrand", [] { PacketManager::Arena::readArenaGrand({}); }},
        {"Arena::readRankingAround", [] { PacketManager::Arena::readRankingAround(0, {}, {}); }},
        {"Arena::readRankingAround grand", [] { PacketManager::Arena::readRankingAround(1, {}, {}); }},
        {"Arena::readArenaLocation", [] { PacketManager::Arena::readArenaLocation({}, {}); }},
        {"Arena::updateArenaLocation", [] { PacketManager::Arena::updateArenaLocation({}, {}); }},
        {"Arena::readNewArenaInfo", [] { PacketManager::Arena::readNewArenaInfo({}); }},
        {"Arena::readNewArenaRecord", [] { PacketManager::Arena::readNewArenaRecord({}); }},
        {"Arena::readNewArenaPrevSeaonRanking", [] { PacketManager::Arena::readNewArenaPrevSeaonRanking({}); }},
        {"Arena::readNewArenaCurrentSeaonRanking", [] { PacketManager::Arena::readNewArenaCurrentSeaonRanking({}); }},
        {"Arena::refreshNewArenaMatchingUsers", [] { PacketManager::Arena::refreshNewArenaMatchingUsers({}); }},
        {"Arena::startArenaNew", [] { PacketManager::Arena::startArenaNew({}, {}); }},
        {"Arena::finishArenaNew", [] { PacketManager::Arena::finishArenaNew({}, {}, {}); }},
        {"Arena::finishArena", [] { PacketManager::Arena::finishArena(0, {}, {}, {}); }},
        {"Arena::finishArena grand", [] { PacketManager::Arena::finishArena(1, {}, {}, {}); }},
        {"Arena::finishArenaGuild", [] { PacketManager::Arena::finishArenaGuild({}, {}, {}, {}, {}, {}); }},
        {"Arena::getMatchingUser", [] { PacketManager::Arena::getMatchingUser(0, "", {}, {}); }},
        {"Arena::getMatchingUser grand", [] { PacketManager::Arena::getMatchingUser(1, "", {}, {}); }},
        {"Arena::getArenaNewMatchingUserInfo", [] { PacketManager::Arena::getArenaNewMatchingUserInfo({}, {}, {}, {}); }},
        {"Attendance::takeAttend", [] { PacketManager::Attendance::takeAttend({}, {}); }},
        {"Attendance::readNewbeeAttend", [] { PacketManager::Attendance::readNewbeeAttend({}, {}); }},
        {"Attendance::readReturnAttend", [] { PacketManager::Attendance::readReturnAttend({}, {}); }},
        {"ContentClears::clearDungeonDefense", [] { PacketManager::ContentClears::clearDungeonDefense({}, {}, {}, {}); }},
        {"ContentClears::finishGuildRaidTile", [] { PacketManager::ContentClears::finishGuildRaidTile({}, {}, {}, {}); }},
        {"ContentClears::updateGMRaid", [] { PacketManager::ContentClears::updateGMRaid({}, {}, {}, {}); }},
        {"ContentClears::clearDungeonMonster", [] { PacketManager::ContentClears::clearDungeonMonster({}, {}, {}, {}, {}, {}); }},
        {"Costume::tryOn", [] { PacketManager::Costume::tryOn({}, {}); }},
        {"Costume::levelUp", [] { PacketManager::Costume::levelUp({}, {}); }},
        {"Crafting::createEquipment", [] { PacketManager::Crafting::createEquipment({}, {}); }},
        {"Crafting::createUserItem", [] { PacketManager::Crafting::createUserItem({}, {}, {}, {}, {}); }},
        {"Crafting::createTransMaterial", [] { PacketManager::Crafting::createTransMaterial({}, {}, {}, {}, {}); }},
        {"Crafting::gradeEquipment", [] { PacketManager::Crafting::gradeEquipment({}, {}, {}); }},
        {"DataChip::readUserDataChipLock", [] { PacketManager::DataChip::readUserDataChipLock({}); }},
        {"DataChip::sendEquipUnLockSocket", [] { PacketManager::DataChip::sendEquipUnLockSocket({}, {}, {}); }},
        {"DataChip::sendEquipMountSocket", [] { PacketManager::DataChip::sendEquipMountSocket({}, {}, {}, {}); }},
        {"DataChip::sendEquipReleaseSocket", [] { PacketManager::DataChip::sendEquipReleaseSocket({}, {}, {}, {}); }},
        {"DataChip::sendDataChipOptionChange", [] { PacketManager::DataChip::sendDataChipOptionChange({}, {}, {}, {}); }},
        {"DataChip::sendDataChipGradeChange", [] { PacketManager::DataChip::sendDataChipGradeChange({}, {}, {}, {}, {}); }},
        {"DataChip::sendDataChipLock", [] { PacketManager::DataChip::sendDataChipLock({}, {}, {}); }},
        {"DungeonRuns::clearDungeonTower", [] { PacketManager::DungeonRuns::clearDungeonTower({}, {}, {}, {}, {}); }},
        {"DungeonRuns::finishUserDungeonLab", [] { PacketManager::DungeonRuns::finishUserDungeonLab({}, {}, {}, {}); }},
        {"DungeonRuns::finishDungeonLabTestMode", [] { PacketManager::DungeonRuns::finishDungeonLabTestMode({}, {}, {}, {}); }},
        {"Dungeons::readDungeonList", [] { PacketManager::Dungeons::readDungeonList({}); }},
        {"Dungeons::readDungeon", [] { PacketManager::Dungeons::readDungeon({}, {}); }},
        {"Dungeons::joinDungeonPaid", [] { PacketManager::Dungeons::joinDungeonPaid({}, {}, {}); }},
        {"Dungeons::clearAllDungeon", [] { PacketManager::Dungeons::clearAllDungeon({}, {}, {}); }},
        {"Dungeons::killDungeonMonster", [] { PacketManager::Dungeons::killDungeonMonster({}, {}, {}); }},
        {"Dungeons::readDungeonPet", [] { PacketManager::Dungeons::readDungeonPet({}); }},
        {"Dungeons::clearDungeonEgg", [] { PacketManager::Dungeons::clearDungeonEgg({}, {}, {}, {}); }},
        {"Dungeons::clearDungeonCarrot", [] { PacketManager::Dungeons::clearDungeonCarrot({}, {}, {}); }},
        {"Dungeons::readDungeonTower", [] { PacketManager::Dungeons::readDungeonTower({}); }},
        {"Dungeons::readDungeonTowerSelectLevel", [] { PacketManager::Dungeons::readDungeonTowerSelectLevel({}, {}); }},
        {"Dungeons::readDungeonTowerDailyReward",
         [] { PacketManager::Dungeons::readDungeonTowerDailyReward(1, {}, {}); }},
        {"Dungeons::readDungeonDefense", [] { PacketManager::Dungeons::readDungeonDefense({}); }},
        {"Dungeons::clearDungeonDefenceNow", [] { PacketManager::Dungeons::clearDungeonDefenceNow({}, {}, {}, {}); }},
        {"Dungeons::readDungeonEvent", [] { PacketManager::Dungeons::readDungeonEvent({}); }},
        {"Dungeons::clearDungeonEvent", [] { PacketManager::Dungeons::clearDungeonEvent({}, {}); }},
        {"Dungeons::readDungeonMonPark", [] { PacketManager::Dungeons::readDungeonMonPark({}); }},
        {"Dungeons::readDungeonMonParkRanking", [] { PacketManager::Dungeons::readDungeonMonParkRanking({}); }},
        {"Dungeons::readDungeonMonParkPrevRanking", [] { PacketManager::Dungeons::readDungeonMonParkPrevRanking({}); }},
        {"Dungeons::readDungeonEggMyRank", [] { PacketManager::Dungeons::readDungeonEggMyRank({}); }},
        {"Dungeons::readDungeonCrtMyRank", [] { PacketManager::Dungeons::readDungeonCrtMyRank({}); }},
        {"Dungeons::readContaminatedLabInfo", [] { PacketManager::Dungeons::readContaminatedLabInfo({}); }},
        {"Dungeons::readGmRaidInfo", [] { PacketManager::Dungeons::readGmRaidInfo({}); }},
        {"Dungeons::enterDungeonLab", [] { PacketManager::Dungeons::enterDungeonLab({}, {}); }},
        {"Dungeons::readLabRankList", [] { PacketManager::Dungeons::readLabRankList(false, 1, {}, {}); }},
        {"Dungeons::readLabPrevRankList", [] { PacketManager::Dungeons::readLabRankList(true, 1, {}, {}); }},
        {"Equipment::readUserEquip", [] { PacketManager::Equipment::readUserEquip({}); }},
        {"Equipment::readUserEquipLock", [] { PacketManager::Equipment::readUserEquipLock({}); }},
        {"Equipment::readUserItem", [] { PacketManager::Equipment::readUserItem({}); }},
        {"Equipment::readUserEquipmentCount", [] { PacketManager::Equipment::readUserEquipmentCount({}); }},
        {"Equipment::readEquipmentInCompleteOption", [] { PacketManager::Equipment::readEquipmentInCompleteOption({}); }},
        {"Equipment::readUserEquipmentExp", [] { PacketManager::Equipment::readUserEquipmentExp({}); }},
        {"Equipment::readDontConversionEquipmentInfo", [] { PacketManager::Equipment::readDontConversionEquipmentInfo({}, {}); }},
        {"EquipmentDecomposition::sendDecomposition", [] { PacketManager::EquipmentDecomposition::sendDecomposition({}, {}); }},
        {"EquipmentLock::sendEquipLock", [] { PacketManager::EquipmentLock::sendEquipLock({}, {}, {}); }},
        {"EquipmentTransfer::sendTransfer", [] { PacketManager::EquipmentTransfer::sendTransfer({}, {}, {}); }},
        {"EquipmentUpgrade::upgradeRare", [] { PacketManager::EquipmentUpgrade::upgradeRare({}, {}, {}); }},
        {"EquipmentUpgrade::changeOption", [] { PacketManager::EquipmentUpgrade::changeOption({}, {}, {}, {}); }},
        {"EquipmentUpgrade::completeOption", [] { PacketManager::EquipmentUpgrade::completeOption({}, {}, {}); }},
        {"Event::sendEventList", [] { PacketManager::Event::sendEventList({}); }},
        {"Event::getNextEventList", [] { PacketManager::Event::getNextEventList({}); }},
        {"Event::readEventAttendance", [] { PacketManager::Event::readEventAttendance({}); }},
        {"Event::rewardEventAttendance", [] { PacketManager::Event::rewardEventAttendance(1, 1, {}); }},
        {"Event::purchaseEventItem", [] { PacketManager::Event::purchaseEventItem(1, false, {}); }},
        {"Event::readDailyEvent", [] { PacketManager::Event::readDailyEvent({}); }},
        {"EventDungeons::readAncientBossEvent", [] { PacketManager::EventDungeons::readAncientBossEvent({}); }},
        {"EventDungeons::enterAncientBossDungeon", [] { PacketManager::EventDungeons::enterAncientBossDungeon({}); }},
        {"EventDungeons::recvRewardAncientBossEvent", [] { PacketManager::EventDungeons::recvRewardAncientBossEvent({}, {}); }},
        {"EventDungeons::finishAncientBossEvent", [] { PacketManager::EventDungeons::finishAncientBossEvent({}, {}, {}); }},
        {"EventDungeons::readAncientBossEventRankingList", [] { PacketManager::EventDungeons::readAncientBossEventRankingList({}); }},
        {"EventDungeons::changeHeroAncientBossEvent", [] { PacketManager::EventDungeons::changeHeroAncientBossEvent({}); }},
        {"EventDungeons::recvAncientBossEventRankingReward", [] { PacketManager::EventDungeons::recvAncientBossEventRankingReward({}); }},
        {"EventDungeons::readAdsDrawEvent", [] { PacketManager::EventDungeons::readAdsDrawEvent({}); }},
        {"EventDungeons::rewardAdsDrawEvent", [] { PacketManager::EventDungeons::rewardAdsDrawEvent({}, {}); }},
        {"EventDungeons::completeAdsDrawEvent", [] { PacketManager::EventDungeons::completeAdsDrawEvent({}, {}); }},
        {"EventDungeons::readHalloweenDungeon", [] { PacketManager::EventDungeons::readHalloweenDungeon({}); }},
        {"EventDungeons::clearWaveHalloweenDungeon", [] { PacketManager::EventDungeons::clearWaveHalloweenDungeon({}, {}, {}); }},
        {"EventDungeons::rewardHalloweenDungeon", [] { PacketManager::EventDungeons::rewardHalloweenDungeon({}, {}); }},
        {"EventDungeons::readLegendHeroEvent", [] { PacketManager::EventDungeons::readLegendHeroEvent({}); }},
        {"EventDungeons::rewardLegendHeroEvent", [] { PacketManager::EventDungeons::rewardLegendHeroEvent({}, {}); }},
        {"EventDungeons::updateLegendHero", [] { PacketManager::EventDungeons::updateLegendHero({}, {}, {}); }},
        {"EventDungeons::readMirrorEvent", [] { PacketManager::EventDungeons::readMirrorEvent({}); }},
        {"EventDungeons::finishMirrorEventTile", [] { PacketManager::EventDungeons::finishMirrorEventTile({}, {}, {}, {}); }},
        {"EventDungeons::rewardMirrorEvent", [] { PacketManager::EventDungeons::rewardMirrorEvent({}, {}, {}); }},
        {"EventDungeons::openMirrorTile", [] { PacketManager::EventDungeons::openMirrorTile({}, {}, {}, {}); }},
        {"EventGames::readEventVote", [] { PacketManager::EventGames::readEventVote({}); }},
        {"EventGames::updateEventVote", [] { PacketManager::EventGames::updateEventVote({}, {}, {}); }},
        {"EventGames::historyEventVote", [] { PacketManager::EventGames::historyEventVote({}); }},
        {"EventGames::rewardEventVote", [] { PacketManager::EventGames::rewardEventVote({}); }},
        {"EventGames::rewardEventUnLucky", [] { PacketManager::EventGames::rewardEventUnLucky({}); }},
        {"EventGames::readEventMarble", [] { PacketManager::EventGames::readEventMarble({}); }},
        {"EventGames::updateEventMarble", [] { PacketManager::EventGames::updateEventMarble({}); }},
        {"EventGames::vacationEventMarble", [] { PacketManager::EventGames::vacationEventMarble({}, {}); }},
        {"EventGames::readEventHand", [] { PacketManager::EventGames::readEventHand({}); }},
        {"EventGames::updateEventHand", [] { PacketManager::EventGames::updateEventHand({}); }},
        {"EventGames::resultEventHand", [] { PacketManager::EventGames::resultEventHand({}, {}); }},
        {"EventGames::rewardEventHand", [] { PacketManager::EventGames::rewardEventHand({}, {}, {}); }},
        {"EventGames::readRouletteEvent", [] { PacketManager::EventGames::readRouletteEvent({}); }},
        {"EventGames::rewardRouletteEvent", [] { PacketManager::EventGames::rewardRouletteEvent({}); }},
        {"EventGames::bonusRewardRouletteEvent", [] { PacketManager::EventGames::bonusRewardRouletteEvent({}); }},
        {"EventGames::readEventDraw", [] { PacketManager::EventGames::readEventDraw({}); }},
        {"EventGames::resultEventDraw", [] { PacketManager::EventGames::resultEventDraw({}, {}); }},
        {"EventGames::readEventTouch", [] { PacketManager::EventGames::readEventTouch({}); }},
        {"EventGames::touchChristmasTree", [] { PacketManager::EventGames::touchChristmasTree({}, {}); }},
        {"EventGames::readEventRaid", [] { PacketManager::EventGames::readEventRaid({}); }},
        {"EventGames::updateEventRaid", [] { PacketManager::EventGames::updateEventRaid({}, {}); }},
        {"EventGames::getRewardEventRaid", [] { PacketManager::EventGames::getRewardEventRaid({}); }},
        {"EventGames::readRankEventRaid", [] { PacketManager::EventGames::readRankEventRaid({}); }},
        {"EventGames::getRankRewardEventRaid", [] { PacketManager::EventGames::getRankRewardEventRaid({}); }},
        {"EventRewards::readAnnivPullEvent", [] { PacketManager::EventRewards::readAnnivPullEvent({}); }},
        {"EventRewards::getAnniMilegeReward", [] { PacketManager::EventRewards::getAnniMilegeReward({}); }},
        {"EventRewards::sendAnnivPull", [] { PacketManager::EventRewards::sendAnnivPull({}, {}); }},
        {"EventRewards::sendEventCupon", [] { PacketManager::EventRewards::sendEventCupon({}, {}); }},
        {"EventRewards::readMiniMapEvent", [] { PacketManager::EventRewards::readMiniMapEvent({}); }},
        {"EventRewards::updateMinimapMainReward", [] { PacketManager::EventRewards::updateMinimapMainReward({}, {}); }},
        {"EventRewards::readRuinsExpeditionEvent", [] { PacketManager::EventRewards::readRuinsExpeditionEvent({}); }},
        {"EventRewards::readEventUserHeroEvolution", [] { PacketManager::EventRewards::readEventUserHeroEvolution({}); }},
        {"EventRewards::rewardEventUserHeroEvolution", [] { PacketManager::EventRewards::rewardEventUserHeroEvolution({}, {}); }},
        {"EventRewards::readEventInternEquipQuest", [] { PacketManager::EventRewards::readEventInternEquipQuest({}); }},
        {"EventRewards::rewardEventInternEquipQuest", [] { PacketManager::EventRewards::rewardEventInternEquipQuest({}, {}); }},
        {"EventRewards::rewardEventTreeDecoration", [] { PacketManager::EventRewards::rewardEventTreeDecoration({}); }},
        {"EventRewards::exchangeTreeDecorationEvent", [] { PacketManager::EventRewards::exchangeTreeDecorationEvent({}, {}, {}); }},
        {"EventRewards::readSelectBuffRankingList", [] { PacketManager::EventRewards::readSelectBuffRankingList({}, {}); }},
        {"EventRewards::readEventBuffSelect", [] { PacketManager::EventRewards::readEventBuffSelect({}); }},
        {"EventRewards::getRankRewardEventBuffSelect", [] { PacketManager::EventRewards::getRankRewardEventBuffSelect({}); }},
        {"EventRewards::readEventBingo", [] { PacketManager::EventRewards::readEventBingo({}); }},
        {"EventRewards::rollBingo", [] { PacketManager::EventRewards::rollBingo({}); }},
        {"EventRewards::selectBingo", [] { PacketManager::EventRewards::selectBingo(1, {}); }},
        {"EventRewards::rewardBingo", [] { PacketManager::EventRewards::rewardBingo(1, {}); }},
        {"EventRuns::finishSelectBuffEvent", [] { PacketManager::EventRuns::finishSelectBuffEvent({}, {}, {}, {}); }},
        {"EventRuns::finishMiniMapEvent", [] { PacketManager::EventRuns::finishMiniMapEvent({}, {}, {}, {}); }},
        {"EventRuns::finishEventRuinsExpedition", [] { PacketManager::EventRuns::finishEventRuinsExpedition({}, {}, {}); }},
        {"Growth::updateEquipReinforce", [] { PacketManager::Growth::updateEquipReinforce({}, {}, {}); }},
        {"Growth::updateUserEquipmentExp", [] { PacketManager::Growth::updateUserEquipmentExp({}, {}, {}, {}); }},
        {"Growth::updateUserEquipmentCore", [] { PacketManager::Growth::updateUserEquipmentCore({}, {}, {}); }},
        {"Growth::updateArtifactReinforce", [] { PacketManager::Growth::updateArtifactReinforce({}, {}, {}); }},
        {"Guild::readGuild", [] { PacketManager::Guild::readGuild({}); }},
        {"Guild::readGuildInfo", [] { PacketManager::Guild::readGuildInfo({}, {}, {}); }},
        {"Guild::readGuildInfoMy", [] { PacketManager::Guild::readGuildInfoMy({}); }},
        {"Guild::readGuildSkill", [] { PacketManager::Guild::readGuildSkill({}, {}); }},
        {"Guild::readGuildSkillMy", [] { PacketManager::Guild::readGuildSkillMy({}); }},
        {"Guild::readGuildStandByUser", [] { PacketManager::Guild::readGuildStandByUser({}); }},
        {"Guild::readGuildUser", [] { PacketManager::Guild::readGuildUser({}, {}); }},
        {"Guild::readGuildQuest", [] { PacketManager::Guild::readGuildQuest({}); }},
        {"Guild::deleteGuildQuest", [] { PacketManager::Guild::deleteGuildQuest({}, {}); }},
        {"Guild::completeGuildQuest", [] { PacketManager::Guild::completeGuildQuest({}, {}); }},
        {"GuildFound::createGuild", [] { PacketManager::GuildFound::createGuild("Guild1", 1, 1, 1, {}); }},
        {"GuildFound::recommendGuild", [] { PacketManager::GuildFound::recommendGuild({}); }},
        {"GuildFound::searchGuild", [] { PacketManager::GuildFound::searchGuild("Guild", {}); }},
        {"GuildFound::readGuildApply", [] { PacketManager::GuildFound::readGuildApply({}); }},
        {"GuildFound::cancelGuildMember", [] { PacketManager::GuildFound::cancelGuildMember(1, {}); }},
        {"GuildMember::updateGuildNotify", [] { PacketManager::GuildMember::updateGuildNotify(1, "Notice", {}); }},
        {"GuildMember::updateGuildMemberGrade",
         [] { PacketManager::GuildMember::updateGuildMemberGrade(1, 2, 6, {}); }},
        {"GuildMember::updateGuildMaster", [] { PacketManager::GuildMember::updateGuildMaster(2, 1, {}); }},
        {"GuildMember::leaveGuildMember", [] { PacketManager::GuildMember::leaveGuildMember(1, 2, {}); }},
        {"GuildMember::updateGuildJoinType", [] { PacketManager::GuildMember::updateGuildJoinType(1, 2, {}); }},
        {"GuildMember::readGuildMemo", [] { PacketManager::GuildMember::readGuildMemo(1, {}); }},
        {"GuildMember::registGuildMemo", [] { PacketManager::GuildMember::registGuildMemo(1, "Memo", {}); }},
        {"GuildMember::updateGuildMemo", [] { PacketManager::GuildMember::updateGuildMemo(1, 3, "Memo", {}); }},
        {"GuildMember::deleteGuildMemo", [] { PacketManager::GuildMember::deleteGuildMemo(1, 3, {}); }},
        {"GuildMember::acceptGuildQuest", [] { PacketManager::GuildMember::acceptGuildQuest(1, 1, {}); }},
        {"GuildMember::contributeGuild", [] { PacketManager::GuildMember::contributeGuild(1, true, {}); }},
        {"GuildMember::deleteGuild", [] { PacketManager::GuildMember::deleteGuild(1, {}); }},
        {"GuildEntry::attendanceGuild", [] { PacketManager::GuildEntry::attendanceGuild(1, {}); }},
        {"GuildEntry::updateGuildEmblem", [] { PacketManager::GuildEntry::updateGuildEmblem(1, 3, 4, 5, {}); }},
        {"GuildEntry::updateGuildName", [] { PacketManager::GuildEntry::updateGuildName(1, "Zub", {}); }},
        {"GuildEntry::dismissalGuildMaster", [] { PacketManager::GuildEntry::dismissalGuildMaster(1, {}); }},
        {"GuildEntry::investGuildPoint",
         [] { PacketManager::GuildEntry::investGuildPoint(1, {PacketManager::GuildEntry::Resource(5, 9, 1)}, {}); }},
        {"GuildArena::readGuildArenaMyInfo", [] { PacketManager::GuildArena::readGuildArenaMyInfo({}); }},
        {"GuildArena::readGuildArenaBossInfo", [] { PacketManager::GuildArena::readGuildArenaBossInfo({}); }},
        {"GuildArena::readGuildArenaOtherInfo", [] { PacketManager::GuildArena::readGuildArenaOtherInfo({}, {}, {}); }},
        {"GuildArena::readGuildArenaMatchingInfo", [] { PacketManager::GuildArena::readGuildArenaMatchingInfo({}); }},
        {"GuildArena::readGuildArenaRank", [] { PacketManager::GuildArena::readGuildArenaRank({}); }},
        {"GuildArena::updateGuildArenaLocation", [] { PacketManager::GuildArena::updateGuildArenaLocation({}, {}); }},
        {"GuildArena::updateGuildArenaSlotList", [] { PacketManager::GuildArena::updateGuildArenaSlotList({}, {}); }},
        {"GuildArena::updateGuildArenaSlot", [] { PacketManager::GuildArena::updateGuildArenaSlot({}, {}, {}); }},
        {"GuildArena::finishRoundGuildArena", [] { PacketManager::GuildArena::finishRoundGuildArena({}, {}, {}, {}); }},
        {"GuildArena::releaseTeams", [] { PacketManager::GuildArena::releaseTeams({}); }},
        {"Rankings::readArenaTopList", [] { PacketManager::Rankings::readArenaTopList({}, {}); }},
        {"Rankings::readArenaPrevTopList", [] { PacketManager::Rankings::readArenaPrevTopList({}, {}); }},
        {"Rankings::readGrandTopList", [] { PacketManager::Rankings::readGrandTopList(true, {}, {}); }},
        {"Rankings::readGuildArenaRankList", [] { PacketManager::Rankings::readGuildArenaRankList(false, {}, {}); }},
        {"Rankings::readGuildArenaRankList previous", [] { PacketManager::Rankings::readGuildArenaRankList(true, {}, {}); }},
        {"Rankings::readPetTopList egg", [] { PacketManager::Rankings::readPetTopList(false, false, {}, {}); }},
        {"Rankings::readPetTopList egg previous", [] { PacketManager::Rankings::readPetTopList(false, true, {}, {}); }},
        {"Rankings::readPetTopList carrot", [] { PacketManager::Rankings::readPetTopList(true, false, {}, {}); }},
        {"Rankings::readPetTopList carrot previous", [] { PacketManager::Rankings::readPetTopList(true, true, {}, {}); }},
        {"Rankings::readGuildRaidRanking", [] { PacketManager::Rankings::readGuildRaidRanking({}, {}); }},
        {"Rankings::readUnluckyRanking", [] { PacketManager::Rankings::readUnluckyRanking({}, {}); }},
        {"Rankings::readGuildMemberArenaInfoList", [] { PacketManager::Rankings::readGuildMemberArenaInfoList({}, {}); }},
        {"GuildRaid::readGuildRaid", [] { PacketManager::GuildRaid::readGuildRaid({}); }},
        {"GuildRaid::openGuildRaid", [] { PacketManager::GuildRaid::openGuildRaid({}, {}); }},
        {"GuildRaid::joinGuildRaid", [] { PacketManager::GuildRaid::joinGuildRaid({}, {}); }},
        {"GuildRaid::closeGuildRaid", [] { PacketManager::GuildRaid::closeGuildRaid({}); }},
        {"GuildRaid::resetGuildRaid", [] { PacketManager::GuildRaid::resetGuildRaid({}); }},
        {"GuildRaid::allClearGuildRaid", [] { PacketManager::GuildRaid::allClearGuildRaid({}); }},
        {"GuildMember::updateGuildSkill", [] { PacketManager::GuildMember::updateGuildSkill(1, 2, {}); }},
        {"GuildMember::joinGuildMember", [] { PacketManager::GuildMember::joinGuildMember(1, {}); }},
        {"Hero::readUserHero", [] { PacketManager::Hero::readUserHero({}); }},
        {"Hero::readUserCostumeList", [] { PacketManager::Hero::readUserCostumeList({}); }},
        {"Hero::setCostumeWearState", [] { PacketManager::Hero::setCostumeWearState({}, {}, {}, {}); }},
        {"Hero::updateHeroEvolve", [] { PacketManager::Hero::updateHeroEvolve({}, {}); }},
        {"Hero::updateHeroLevel", [] { PacketManager::Hero::updateHeroLevel({}, {}, {}); }},
        {"Hero::updateHeroReinforce", [] { PacketManager::Hero::updateHeroReinforce({}, {}); }},
        {"Hero::readHeroStarAll", [] { PacketManager::Hero::readHeroStarAll({}); }},
        {"Hero::readPortraitList", [] { PacketManager::Hero::readPortraitList({}); }},
        {"Hero::updateUserPortrait", [] { PacketManager::Hero::updateUserPortrait({}, {}, {}); }},
        {"Hero::acquisitionPortrait", [] { PacketManager::Hero::acquisitionPortrait({}, {}); }},
        {"Hero::readUnitDetailInfo", [] { PacketManager::Hero::readUnitDetailInfo({}, {}, {}); }},
        {"HeroComment::readHeroComment", [] { PacketManager::HeroComment::readHeroComment({}, {}); }},
        {"HeroComment::updateCommentLike", [] { PacketManager::HeroComment::updateCommentLike({}, {}, {}); }},
        {"HeroComment::updateHeroComment", [] { PacketManager::HeroComment::updateHeroComment({}, {}, {}, {}); }},
        {"Chat::reportChatMessage", [] { PacketManager::Chat::reportChatMessage({}, {}, {}, {}); }},
        {"Item::autoConversion", [] { PacketManager::Item::autoConversion({}, {}); }},
        {"Item::sendAutoTradePiece", [] { PacketManager::Item::sendAutoTradePiece({}); }},
        {"Item::sendAutoTradePart", [] { PacketManager::Item::sendAutoTradePart({}); }},
        {"Item::disassembleUserEquipment", [] { PacketManager::Item::disassembleUserEquipment({}, {}, {}); }},
        {"Item::sellUserEquipment", [] { PacketManager::Item::sellUserEquipment({}, {}); }},
        {"ItemUse::useItem", [] { PacketManager::ItemUse::useItem({}, [](const auto&) {}, {}); }},
        {"ItemUse::useBuff", [] { PacketManager::ItemUse::useBuff({}, [](const auto&) {}, {}); }},
        {"ItemUse::sellItem", [] { PacketManager::ItemUse::sellItem({}, {}, [](const auto&) {}, {}); }},
        {"ItemUse::sellItems", [] { PacketManager::ItemUse::sellItems({}, [](const auto&) {}, {}); }},
        {"ItemUse::swapItem", [] { PacketManager::ItemUse::swapItem({}, {}, [](const auto&) {}, {}); }},
        {"ItemUse::openBoxes", [] { PacketManager::ItemUse::openBoxes({}, {}, {}, [](const auto&) {}, {}); }},
        {"ItemUse::openBox", [] { PacketManager::ItemUse::openBox({}, {}, [](const auto&) {}, {}); }},
        {"LogOut::updateLogOutTime", [] { PacketManager::LogOut::updateLogOutTime({}); }},
        {"Mail::readGift", [] { PacketManager::Mail::readGift({}); }},
        {"Mail::readGiftLast", [] { PacketManager::Mail::readGiftLast({}); }},
        {"Mail::readNewGift", [] { PacketManager::Mail::readNewGift({}); }},
        {"Mail::recvNewGift", [] { PacketManager::Mail::recvNewGift({}, {}, {}); }},
        {"MainQuest::readMainQuest", [] { PacketManager::MainQuest::readMainQuest({}); }},
        {"MainQuest::updateMainQuest", [] { PacketManager::MainQuest::updateMainQuest({}, {}); }},
        {"MainQuest::finishMainQuest", [] { PacketManager::MainQuest::finishMainQuest({}); }},
        {"Offer::readLimitPackage", [] { PacketManager::Offer::readLimitPackage({}); }},
        {"Offer::rewardLimitPackagePayBack", [] { PacketManager::Offer::rewardLimitPackagePayBack({}, {}, {}); }},
        {"ItemUse::usePurchaseRubyItem", [] { PacketManager::ItemUse::usePurchaseRubyItem(2001, [](const auto&) {}, {}); }},
        {"Packages::readPackage", [] { PacketManager::Packages::readPackage({}, {}); }},
        {"Packages::readLimitShop", [] { PacketManager::Packages::readLimitShop({}); }},
        {"Packages::purchaseShopItem", [] { PacketManager::Packages::purchaseShopItem({}, {}, {}); }},
        {"Packages::readCustomPackage", [] { PacketManager::Packages::readCustomPackage({}); }},
        {"Packages::setCustomPackage", [] { PacketManager::Packages::setCustomPackage({}, {}, {}, {}); }},
        {"Packages::parseCustomPackage", [] { PacketManager::Packages::parseCustomPackage({}, {}); }},
        {"Packages::readSpecialPackageList", [] { PacketManager::Packages::readSpecialPackageList({}); }},
        {"Packages::receiveSpecialPackagebonusItem", [] { PacketManager::Packages::receiveSpecialPackagebonusItem({}, {}, {}); }},
        {"Packages::purchaseRubyItem", [] { PacketManager::Packages::purchaseRubyItem({}, {}); }},
        {"Pass::readPassInfo", [] { PacketManager::Pass::readPassInfo({}); }},
        {"Pass::readPassInfoFromPassPopup", [] { PacketManager::Pass::readPassInfoFromPassPopup({}); }},
        {"Pass::readEventPassInfo", [] { PacketManager::Pass::readEventPassInfo({}); }},
        {"Pass::readZuvuvorPassInfo", [] { PacketManager::Pass::readZuvuvorPassInfo({}); }},
        {"Pass::getPassReward", [] { PacketManager::Pass::getPassReward({}, {}, {}, {}, {}, {}); }},
        {"Pass::skipSeasonPassMission", [] { PacketManager::Pass::skipSeasonPassMission({}, {}, {}, {}, {}); }},
        {"Pass::buyEventSeasonPass", [] { PacketManager::Pass::buyEventSeasonPass({}, {}, {}, {}, {}); }},
        {"Pass::getChapterPass", [] { PacketManager::Pass::getChapterPass({}, {}); }},
        {"Pass::loadChapterPass", [] { PacketManager::Pass::loadChapterPass(); }},
        {"Pass::recvChapterPassReward", [] { PacketManager::Pass::recvChapterPassReward({}, {}, {}, {}); }},
        {"Pass::readWeekMission", [] { PacketManager::Pass::readWeekMission({}); }},
        {"Pet::readPetList", [] { PacketManager::Pet::readPetList({}); }},
        {"Pet::readZuvuvorList", [] { PacketManager::Pet::readZuvuvorList({}); }},
        {"Pet::updateZuvuvorGrade", [] { PacketManager::Pet::updateZuvuvorGrade({}, {}, {}); }},
        {"Pet::levelupZuvuvor", [] { PacketManager::Pet::levelupZuvuvor({}, {}, {}); }},
        {"Pet::updateZuvuvorPassiveSkill", [] { PacketManager::Pet::updateZuvuvorPassiveSkill({}, {}, {}, {}); }},
        {"Pet::updatePetGrade", [] { PacketManager::Pet::updatePetGrade({}, {}); }},
        {"Pet::updatePetSkillLevel", [] { PacketManager::Pet::updatePetSkillLevel({}, {}, {}, {}); }},
        {"Pet::readZazidudiInfo", [] { PacketManager::Pet::readZazidudiInfo({}); }},
        {"Pet::updateZazidudiLevel", [] { PacketManager::Pet::updateZazidudiLevel({}, {}, {}, {}); }},
        {"Pub::getTownPubInfo", [] { PacketManager::Pub::getTownPubInfo({}); }},
        {"Pub::getTownPubCardInfo", [] { PacketManager::Pub::getTownPubCardInfo({}); }},
        {"Pub::changePubCard", [] { PacketManager::Pub::changePubCard({}, {}, {}, {}); }},
        {"Pub::getPubBonusEquipment", [] { PacketManager::Pub::getPubBonusEquipment({}); }},
        {"Pub::registPubBonusEquipment", [] { PacketManager::Pub::registPubBonusEquipment({}, {}); }},
        {"Pub::updateBonusEquipment", [] { PacketManager::Pub::updateBonusEquipment({}); }},
        {"Pub::updateAdsBonusEquipment", [] { PacketManager::Pub::updateAdsBonusEquipment({}); }},
        {"Pub::getPubExchangeBuffInfo", [] { PacketManager::Pub::getPubExchangeBuffInfo({}); }},
        {"Pub::getPubExchangeBuff", [] { PacketManager::Pub::getPubExchangeBuff({}, {}); }},
        {"Pub::getPubGuestList", [] { PacketManager::Pub::getPubGuestList({}); }},
        {"Pub::getPubGuestQuestList", [] { PacketManager::Pub::getPubGuestQuestList({}); }},
        {"Pub::getPubGuest", [] { PacketManager::Pub::getPubGuest({}, {}, {}); }},
        {"Pub::getPubQuestList", [] { PacketManager::Pub::getPubQuestList({}); }},
        {"Pub::getPubSales", [] { PacketManager::Pub::getPubSales({}); }},
        {"Pub::finishUserPubSales", [] { PacketManager::Pub::finishUserPubSales({}, {}); }},
        {"Pub::contributeUserPub",
         [] { PacketManager::Pub::contributeUserPub(PacketManager::Pub::kContributeLevelUpItems, {{3, 5003, 2}}, {}, {}); }},
        {"Pub::getPubDungeonInfo", [] { PacketManager::Pub::getPubDungeonInfo({}); }},
        {"Pub::getEnterUserPubDungeon", [] { PacketManager::Pub::getEnterUserPubDungeon({}, {}); }},
        {"Pub::clearUserPubDungeonTile", [] {
             // The player has to stand on the tile before the next line sends, since that call is
             // given nothing but an empty callback and can learn the place only from the player's
             // state. This entry prepares its own state because enterPlayerState does not place
             // the player in the pub dungeon.
             standOnPubTile();
             PacketManager::Pub::clearUserPubDungeonTile({});
         }},
        {"Quests::readDailyQuest", [] { PacketManager::Quests::readDailyQuest({}); }},
        {"Quests::readWeeklyQuest", [] { PacketManager::Quests::readWeeklyQuest({}); }},
        {"Quests::readMonthlyQuest", [] { PacketManager::Quests::readMonthlyQuest({}); }},
        {"Quests::readAchievementQuest", [] { PacketManager::Quests::readAchievementQuest({}); }},
        {"Quests::finishDailyQuest", [] { PacketManager::Quests::finishDailyQuest({}, {}); }},
        {"Quests::finishWeeklyQuest", [] { PacketManager::Quests::finishWeeklyQuest({}, {}, {}); }},
        {"Quests::finishMonthlyQuest", [] { PacketManager::Quests::finishMonthlyQuest({}, {}, {}); }},
        {"Quests::finishAchievementQuest", [] { PacketManager::Quests::finishAchievementQuest({}, {}, {}); }},
        {"Quests::updateDailyQuest", [] { PacketManager::Quests::updateDailyQuest({}, {}); }},
        {"Quests::updateUserAchievementCount", [] { PacketManager::Quests::updateUserAchievementCount({}, {}, {}); }},
        {"Resource::readUserResource", [] { PacketManager::Resource::readUserResource({}); }},
        {"Revive::reviveHeroInBattle", [] { PacketManager::Revive::reviveHeroInBattle({}, {}); }},
        {"Storage::readEquipmentStorage", [] { PacketManager::Storage::readEquipmentStorage({}); }},
        {"Storage::updateEquipmentStorage", [] { PacketManager::Storage::updateEquipmentStorage({}, {}, {}, {}); }},
        {"Storage::updateInventoryExtra", [] { PacketManager::Storage::updateInventoryExtra({}, {}); }},
        {"Storage::updateStorageExtra", [] { PacketManager::Storage::updateStorageExtra({}); }},
        {"Summons::readPickupGacha", [] { PacketManager::Summons::readPickupGacha({}); }},
        {"Summons::summonPickupGacha", [] { PacketManager::Summons::summonPickupGacha({}, {}, {}, {}); }},
        {"Summons::readZuvuvorGacha", [] { PacketManager::Summons::readZuvuvorGacha({}); }},
        {"Summons::summonZuvuvorGacha", [] { PacketManager::Summons::summonZuvuvorGacha({}, {}, {}); }},
        {"Summons::readDataChipGacha", [] { PacketManager::Summons::readDataChipGacha({}); }},
        {"Summons::summonDataChip", [] { PacketManager::Summons::summonDataChip({}, {}, {}); }},
        {"Team::readUnitSlot", [] { PacketManager::Team::readUnitSlot({}, {}); }},
        {"Team::readPetSlot", [] { PacketManager::Team::readPetSlot({}, {}); }},
        {"Team::readZuvuvorSlot", [] { PacketManager::Team::readZuvuvorSlot({}, {}); }},
        {"Team::updateUnitSlot", [] { PacketManager::Team::updateUnitSlot({}, {}, {}, {}); }},
        {"Team::updateMonParkSlot", [] { PacketManager::Team::updateMonParkSlot({}, {}, {}); }},
        {"Team::updateUserHeroSlot", [] { PacketManager::Team::updateUserHeroSlot({}, {}, {}, {}, {}); }},
        {"Team::updateUserHeroSupportSlot", [] { PacketManager::Team::updateUserHeroSupportSlot({}, {}, {}, {}); }},
        {"Team::updateUserHeroSupportSkill", [] { PacketManager::Team::updateUserHeroSupportSkill({}, {}, {}); }},
        {"Team::updateDeckName", [] { PacketManager::Team::updateDeckName({}, {}, {}); }},
        {"TeamEquipment::applyUnitEquipJson", [] { PacketManager::TeamEquipment::applyUnitEquipJson({}); }},
        {"TeamEquipment::applySupporterSkillJson", [] { PacketManager::TeamEquipment::applySupporterSkillJson({}); }},
        {"TeamEquipment::readEquipmentSlot", [] { PacketManager::TeamEquipment::readEquipmentSlot({}, {}); }},
        {"TeamEquipment::readCvCEquipments", [] { PacketManager::TeamEquipment::readCvCEquipments({}); }},
        {"TeamEquipment::saveEquipmentAllDecks", [] { PacketManager::TeamEquipment::saveEquipmentAllDecks({}, {}); }},
        {"TeamList::readUserSlotAll", [] { PacketManager::TeamList::readUserSlotAll({}, {}); }},
        {"TeamList::readUserSlotAllGrandArena", [] { PacketManager::TeamList::readUserSlotAllGrandArena({}); }},
        {"TeamList::readUserHeroSlotAllList", [] { PacketManager::TeamList::readUserHeroSlotAllList({}); }},
        {"TeamList::readContentDeckIdx", [] { PacketManager::TeamList::readContentDeckIdx({}, {}); }},
        {"TeamList::readFieldDeckIdx", [] { PacketManager::TeamList::readFieldDeckIdx({}); }},
        {"TeamList::readDungeonDeckIdx", [] { PacketManager::TeamList::readDungeonDeckIdx({}); }},
        {"TeamList::updateContentDeckIdx", [] { PacketManager::TeamList::updateContentDeckIdx({}, {}, {}); }},
        {"TileRewards::acquireTileRewardList", [] { PacketManager::TileRewards::acquireTileRewardList({}, {}, {}); }},
        {"TileRewards::acquireTileReward", [] { PacketManager::TileRewards::acquireTileReward({}, {}); }},
        {"Timers::readBackground", [] { PacketManager::Timers::readBackground({}, {}); }},
        {"Timers::readAllAdsTime", [] { PacketManager::Timers::readAllAdsTime({}); }},
        {"Timers::readAdsTime", [] { PacketManager::Timers::readAdsTime({}, {}); }},
        {"Timers::readTutorialInfo", [] { PacketManager::Timers::readTutorialInfo({}); }},
        {"Timers::readJobSkill", [] { PacketManager::Timers::readJobSkill({}); }},
        {"Timers::readJobSkill2", [] { PacketManager::Timers::readJobSkill2({}); }},
        {"Timers::updateTutorialInfo", [] { PacketManager::Timers::updateTutorialInfo({}); }},
        {"Timers::readUserSeason", [] { PacketManager::Timers::readUserSeason({}); }},
        {"Timers::sendUseTicket", [] { PacketManager::Timers::sendUseTicket({}, {}); }},
        {"Timers::updateUserPushToken", [] { PacketManager::Timers::updateUserPushToken({}); }},
        {"Timers::updateDebugLog", [] { PacketManager::Timers::updateDebugLog({}, {}, {}); }},
        {"Timers::sendSystemNoti", [] { PacketManager::Timers::sendSystemNoti({}); }},
        {"Timers::sendUserSkipLog", [] { PacketManager::Timers::sendUserSkipLog({}); }},
        {"Timers::sendTutorialIndex", [] { PacketManager::Timers::sendTutorialIndex({}); }},
        {"Timers::resyncTimer", [] { PacketManager::Timers::resyncTimer({}, {}); }},
        {"Timers::finishAds", [] { PacketManager::Timers::finishAds({}, {}, {}); }},
        {"TownQuests::readUserQuest", [] { PacketManager::TownQuests::readUserQuest({}); }},
        {"TownQuests::recvUserQuest", [] { PacketManager::TownQuests::recvUserQuest({}, {}, {}, {}); }},
        {"TownQuests::deleteUserQuest", [] { PacketManager::TownQuests::deleteUserQuest({}, {}, {}, {}); }},
        {"TownQuests::updateUserQuest", [] { PacketManager::TownQuests::updateUserQuest({}, {}, {}, {}, {}); }},
        {"TownQuests::finishUserQuest", [] { PacketManager::TownQuests::finishUserQuest({}, {}, {}, {}, {}, {}); }},
        {"TownQuests::readUserQuestClearCount", [] { PacketManager::TownQuests::readUserQuestClearCount({}); }},
        {"TownQuests::readQuestResetPrice", [] { PacketManager::TownQuests::readQuestResetPrice({}); }},
        {"TownQuests::resetQuestCount", [] { PacketManager::TownQuests::resetQuestCount({}); }},
        {"TownQuests::readNpcQuest", [] { PacketManager::TownQuests::readNpcQuest({}, {}, {}); }},
        {"TownQuests::refreshNpcQuest", [] { PacketManager::TownQuests::refreshNpcQuest({}, {}, {}, {}); }},
        {"TownShops::readReadShopPension", [] { PacketManager::TownShops::readReadShopPension({}); }},
        {"TownShops::readNpcSecretShop", [] { PacketManager::TownShops::readNpcSecretShop({}); }},
        {"TownShops::updateNpcSecretShop", [] { PacketManager::TownShops::updateNpcSecretShop({}); }},
        {"TownShops::readEventShopList", [] { PacketManager::TownShops::readEventShopList({}); }},
        {"TownShops::readTotalShop", [] { PacketManager::TownShops::readTotalShop({}, {}); }},
        {"TownShops::refreshTotalShop", [] { PacketManager::TownShops::refreshTotalShop({}, {}, {}); }},
        {"TownShops::readTrade", [] { PacketManager::TownShops::readTrade({}); }},
        {"TownShops::buyTownShopItem", [] { PacketManager::TownShops::buyTownShopItem({}, {}, {}, {}, {}, {}); }},
        {"TownShops::buyGuildShopItem", [] { PacketManager::TownShops::buyGuildShopItem({}, {}, {}); }},
        {"TownShops::getPurchasePensionSelectItem", [] { PacketManager::TownShops::getPurchasePensionSelectItem({}, {}, {}); }},
        {"IntegratedShop::readShop", [] { PacketManager::IntegratedShop::readShop(1, {}, {}); }},
        {"IntegratedShop::purchase", [] { PacketManager::IntegratedShop::purchase(1, {1, 2}, {201, 202}, {}, {}); }},
        {"IntegratedShop::updateShop", [] { PacketManager::IntegratedShop::updateShop(1, 0, 1, {}, {}); }},
        {"TownTrades::pieceTrade", [] { PacketManager::TownTrades::pieceTrade(101, 102, false, {}); }},
        {"TownTrades::goldTrade", [] { PacketManager::TownTrades::goldTrade(100000, false, {}); }},
        {"TownTrades::zuvuvorTrade", [] { PacketManager::TownTrades::zuvuvorTrade(3005, true, {}); }},
        {"TownTrades::updateJobSkill", [] { PacketManager::TownTrades::updateJobSkill(1, 101, {{101, 1}}, {}); }},
        {"TownTrades::updateJobSkill2", [] { PacketManager::TownTrades::updateJobSkill2(1, 201, {}); }},
        {"TownTrades::initJobSkill2", [] { PacketManager::TownTrades::initJobSkill2(1, {}); }},
        {"World::readTileInfo", [] { PacketManager::World::readTileInfo({}); }},
        {"World::updateCurrentPosition", [] { PacketManager::World::updateCurrentPosition({}, {}); }},
        {"World::updateLapTime", [] { PacketManager::World::updateLapTime({}, {}, {}, {}, {}); }},
        {"World::rewardLapTime", [] { PacketManager::World::rewardLapTime({}, {}, {}, {}); }},
        {"World::rewardTileLapTime", [] { PacketManager::World::rewardTileLapTime({}, {}); }},
        {"World::readUserOfflineHunt", [] { PacketManager::World::readUserOfflineHunt({}); }},
        {"World::updateUserOfflineHunt", [] { PacketManager::World::updateUserOfflineHunt({}, {}); }},
        {"World::rewardUserOfflineHunt", [] { PacketManager::World::rewardUserOfflineHunt({}); }},
        {"OfflineReward::rewardOffline", [] { PacketManager::OfflineReward::rewardOffline({}); }},
        {"OfflineReward::adsRewardOffline", [] { PacketManager::OfflineReward::adsRewardOffline({}); }},
        {"World::sendContentLockTileOpen", [] { PacketManager::World::sendContentLockTileOpen({}, {}); }},
        {"ZuvuvorTribe::readZuvuvorDungeonInfo", [] { PacketManager::ZuvuvorTribe::readZuvuvorDungeonInfo({}); }},
        {"ZuvuvorTribe::clearZuvuvorDungeon", [] { PacketManager::ZuvuvorTribe::clearZuvuvorDungeon({}, {}, {}); }},
        {"ZuvuvorTribe::updateZuvuvorDungeonSlot", [] { PacketManager::ZuvuvorTribe::updateZuvuvorDungeonSlot({}, {}, {}); }},
        {"ZuvuvorTribe::readIndianaInfo", [] { PacketManager::ZuvuvorTribe::readIndianaInfo({}); }},
        {"ZuvuvorTribe::finishIndianaTile", [] { PacketManager::ZuvuvorTribe::finishIndianaTile({}, {}, {}, {}); }},
        {"ZuvuvorTribe::readTribeTower", [] { PacketManager::ZuvuvorTribe::readTribeTower({}); }},
        {"ZuvuvorTribe::updateTribeTowerDeck", [] { PacketManager::ZuvuvorTribe::updateTribeTowerDeck({}, {}, {}); }},
        {"ZuvuvorTribe::clearTribeTower", [] { PacketManager::ZuvuvorTribe::clearTribeTower({}, {}, {}, {}, {}, {}, {}); }},
        {"ZuvuvorTribe::readTribeTowerRank", [] { PacketManager::ZuvuvorTribe::readTribeTowerRank({}, {}); }},
        {"Account::updateUserNickname/2", [] { PacketManager::Account::updateUserNickname({}, {}); }},
        {"Account::updateUserNickname/3", [] { PacketManager::Account::updateUserNickname({}, {}, {}); }},
        {"Attendance::readAttendInfo/1", [] { PacketManager::Attendance::readAttendInfo({}); }},
        {"Attendance::readAttendInfo/2", [] { PacketManager::Attendance::readAttendInfo({}, {}); }},
        {"Offer::updateTimingData/4", [] { PacketManager::Offer::updateTimingData({}, {}, {}, {}); }},
        {"Offer::updateTimingData/2", [] { PacketManager::Offer::updateTimingData({}, {}); }},
        {"Offer::readRubyPayBack/1", [] { PacketManager::Offer::readRubyPayBack({}); }},
        {"Offer::readRubyPayBack/2", [] { PacketManager::Offer::readRubyPayBack({}, {}); }},
        {"Packages::readPurchaseReward/1", [] { PacketManager::Packages::readPurchaseReward({}); }},
        {"Packages::readPurchaseReward/2", [] { PacketManager::Packages::readPurchaseReward({}, {}); }},
        {"TeamEquipment::saveEquipmentDeck/2", [] { PacketManager::TeamEquipment::saveEquipmentDeck({}, {}); }},
        {"TeamEquipment::saveEquipmentDeck/1", [] { PacketManager::TeamEquipment::saveEquipmentDeck({}); }},
        {"TeamEquipment::saveSupporterSkillSlot/2", [] { PacketManager::TeamEquipment::saveSupporterSkillSlot({}, {}); }},
        {"TeamEquipment::saveSupporterSkillSlot/1", [] { PacketManager::TeamEquipment::saveSupporterSkillSlot({}); }},
        {"BattleScore::updateBattleScore/slot", [] { PacketManager::BattleScore::updateBattleScore(0, {}); }},
        {"BattleScore::updateBattleScore/deck", [] {
             // The cast selects the overload that takes a deck. Empty braces would fit a pointer
             // as well as a slot value, so the compiler could not choose between the two. The null
             // pointer is the default value here, matching the 0 passed for the slot in the entry
             // above.
             PacketManager::BattleScore::updateBattleScore(static_cast<const DeckInfo*>(nullptr), {});
         }},
        {"Team::updateUserHeroSupporterSlot/deck", [] { PacketManager::Team::updateUserHeroSupporterSlot(1, 1, 0, {}); }},
        {"Team::updateUserHeroSupporterSlot/slot", [] {
             // An enumeration value selects the slot overload. A plain 2 would not convert to
             // SlotType and would reach the deck overload instead, as the plain 1 in the entry
             // above does.
             PacketManager::Team::updateUserHeroSupporterSlot(static_cast<PacketManager::SlotType>(2), 1, 0, {});
         }},
        // Values with which these send what their defaults hold back.
        {"TeamEquipment::saveEquipmentDeck/guild arena", [] {
             // Passes the guild arena's slot type in place of the default 0 used by the "/1"
             // entry. Both labels, and the "/2" one, reduce to saveEquipmentDeck in senderOf, so a
             // request from any of them is looked up under the same sender name.
             PacketManager::TeamEquipment::saveEquipmentDeck(
                 static_cast<PacketManager::SlotType>(PacketManager::TeamEquipment::kGuildArenaSlotType), {});
         }},
        {"Dungeons::killDungeonMonster/tile", [] { PacketManager::Dungeons::killDungeonMonster(1, 1, {}); }},
        {"GuildRaid::openGuildRaid/level", [] { PacketManager::GuildRaid::openGuildRaid(1, {}); }},
        {"Hero::updateHeroLevel/one", [] { PacketManager::Hero::updateHeroLevel(1, 1, {}); }},
        {"Team::updateUserHeroSupportSkill/told", [] { PacketManager::Team::updateUserHeroSupportSkill(1, 2, [](bool) {}); }},
    };
    // Returns a reference to the one shared table, so callers can keep pointers to its entries for
    // as long as the program runs.
    return drivers;
}

}  // namespace message_sweep
