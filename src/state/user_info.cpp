/*
 * Builds the single player state and connects it to the data tables. The first getInstance call
 * constructs the object, then offerPlayerToTables hands the table managers callbacks that read the
 * state when they are called, so the tables need no copies of it. The rest covers releasing the
 * records the state holds, the advert draw flags, switches saved on the device and the list of
 * hooks.
 */
#include "state/user_info.h"

#include <algorithm>
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/equipment/equipment_tables.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/guide/guide_tables.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/mail/info_gift.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "data/records/info_equip.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "data/world/info_npc_shop.h"
#include "platform/io/user_default.h"
#include "state/contents_timer.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/info_event.h"
#include "state/presentation/content_locks.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/pub/info_pub_my_quest.h"
#include "state/pub/info_pub_today_sales.h"
#include "state/record_refs.h"

namespace {

// The table code finds the player state through the interface of its own layer.
const bool playerStateRegistered = [] {
    // Registers a function rather than the object, so the state can still be built later, on the
    // first getInstance call. The constant exists only to make this run at static initialisation.
    PlayerState::SetSource([]() -> PlayerState& { return UserInfo::getInstance(); });
    return true;
}();

// The leader slot kept on the device restarts here whenever the process starts.
constexpr int kStartLeaderEquipSlot = 1;
constexpr int kStartLabStage = 1;

// Daily to-do types 0 and 1 keep their first entry closed until the server says otherwise.
constexpr int kClosedTodoState = -1;

// What the tables read of the player, offered once the state exists.
void offerPlayerToTables(UserInfo& info) {
    // Callbacks below that capture info or manager keep references, so both objects must outlive
    // every call the tables make.
    GameManager& manager = GameManager::getInstance();
    // The player's own locks are judged against the shipped "content_lock" rows.
    info.setContentLockCheck([&manager](int lockIdx) {
        return ContentLocks::CheckContentLock(manager.guide().GetInfoContentLock(lockIdx));
    });
    // A raid boss past half health changes form only while the player's guild raid is in its phase.
    manager.guild().SetRaidPhase([&info] {
        // Looked up again on each call, so a change of guild is seen at once; without a guild
        // there is no raid phase.
        const InfoGuild* guild = info.getGuildInfo();
        return guild != nullptr && guild->isRaidPhase();
    });
    // A slot beyond the flags is ignored by setAdsDrawRewardTaken.
    manager.eventRewards().SetAdsDrawSlot(
        [&info](std::size_t slot) { info.setAdsDrawRewardTaken(slot, true); });
    EquipmentTables& equipment = manager.equipment();
    equipment.SetOwnedPieces([&info](int index) {
        // The list arrives with one reference per piece, given back here at once. The pointers
        // stay good only while the player's own list holds the pieces, so the receiver must not
        // store them.
        std::vector<InfoEquip*> pieces = info.getEquipList(index);
        // The table refresh only borrows them.
        for (InfoEquip* piece : pieces) piece->release();
        return pieces;
    });
    // Starts from the player the tables already have, so members not assigned here keep their
    // value through SetPlayer.
    EquipmentTables::Player player = equipment.GetPlayer();
    player.allPieces = [&info] { return info.getEquip(); };
    player.piece = [&info](unsigned int uniqueId) { return info.getEquip(uniqueId); };
    player.deckEquipments = [&info] {
        std::vector<std::string> texts;
        // Each deck comes with a reference of its own, which is given back only after its text has
        // been copied.
        for (DeckInfo* deck : info.getDeckInfos()) {
            texts.push_back(deck->getEquipments());
            deck->release();
        }
        // The arena team is not part of the deck list, so its text is added separately. It is only
        // borrowed here and must not be released.
        texts.push_back(info.getDeckInfo10Arena()->getEquipments());
        texts.push_back(info.getCvCEquipments());
        return texts;
    };
    player.gold = [&info] { return static_cast<long long>(info.getGoods(static_cast<int>(E_GOODS::GOLD))); };
    // Type 0 asks for the setting that takes no type; other numbers are cast to the enum.
    player.autoConversion = [](int type) {
        return type == 0 ? GameManager::IsAutoConversion()
                         : GameManager::IsAutoConversionType(static_cast<E_AUTO_CONVERSION_TYPE>(type));
    };
    equipment.SetPlayer(std::move(player));
    manager.growth().SetPurse(
        {[&info](int item) { return static_cast<std::int64_t>(info.getItemCount(item)); },
         [&info] { return static_cast<std::int64_t>(info.getGoods(static_cast<int>(E_GOODS::GOLD))); }});
    manager.shop().SetCoolTime([&info](int kind) { return static_cast<double>(info.getCoolTime(kind)); });
    manager.packages().SetPackageWeek([&info] { return info.packageWeekIdx; });
    // These callbacks are bound by position, so their order must match what the quest tables
    // declare.
    manager.quests().SetPlayerValues(
        {[&info] { return static_cast<std::int64_t>(info.getGoods(static_cast<int>(E_GOODS::GOLD))); },
         [&info](std::uint8_t eventType) { return info.getWeekMissionCount(eventType); },
         [&info] { return info.weekMissionIdx; }});
    // Begins empty, unlike the equipment and dungeon players, so a callback not assigned here
    // reaches the character tables at its default.
    CharacterTables::Player owner;
    owner.hero = [&info](int id) { return info.getCharacter(id); };
    owner.pet = [&info](int id) { return info.getPet(id); };
    owner.zuvuvor = [&info](int id) { return info.getZuvuvor(id); };
    owner.heroes = [&info] { return info.getCharacter(); };
    owner.zuvuvors = [&info] { return info.getZuvuvor(); };
    owner.equipUnitList = [&info](int slotType) {
        // releaseRecord is needed because character records have a "release" value of their own
        // that hides the reference count's operation.
        std::vector<InfoUnit*> members = info.getEquipUnitList(slotType);
        // The tables only borrow them; the player's lists keep them alive.
        for (InfoUnit* member : members) releaseRecord(member);
        return members;
    };
    owner.deckUnit = [&info](int slotType, int slot) { return info.getUnitSlot(slotType, slot); };
    owner.pushNewSummonCharacter = [&info](int id) { info.pushNewSummonCharacterList(id); };
    owner.pushNewSummonZuvuvor = [&info](int id) { info.pushNewSummonZuvuvorList(id); };
    owner.contentOpen = [](const InfoContentLock& lock) { return ContentLocks::CheckContentLock(&lock); };
    owner.buffTime = [&info](int buff) { return info.getBuffTime(buff); };
    owner.guild = [&info](bool mine) -> const InfoGuild* {
        return mine ? info.getGuildInfo() : info.getAnotherGuildInfo();
    };
    owner.jobPassives = [&info](int list, bool mine) { return info.getJobPassives(list, mine); };
    owner.deckPassiveVal = [&info](bool mine) {
        // A passive kind granted by two bonuses stays as two pairs; nothing is added up here, so
        // the reader must sum them.
        std::vector<std::pair<int, float>> bonuses;
        for (const DeckPassiveVal& bonus : info.getDeckPassiveVal(mine)) bonuses.emplace_back(bonus.passiveIdx, bonus.value);
        return bonuses;
    };
    owner.arenaSelectType = [&info] { return static_cast<int>(info.getArenaSelectType()); };
    owner.findUnitSlot = [&info](int slotType, int id) { return info.findUnitSlot(slotType, id); };
    owner.findZuvuvorSlot = [&info](int slotType, int id) { return info.findZuvuvorSlot(slotType, id); };
    owner.equipPet = [&info](int slotType) { return info.getEquipPet(slotType); };
    owner.equipZuvuvor = [&info](int slotType) { return info.getEquipZuvuvor(slotType); };
    owner.equipZuvuvorDungeon = [&info](int slot) { return info.getEquipZuvuvorDungeon(slot); };
    owner.zuvuvorSealPassiveVal = [&info](int zuvuvor, int sealValue, int slot) {
        return info.getZuvuvorSealPassiveVal(zuvuvor, sealValue, slot);
    };
    manager.characters().SetPlayer(std::move(owner));
    // Taken from the dungeon tables and changed in two places, so its other members survive.
    DungeonTables::Player climber = manager.dungeons().GetPlayer();
    climber.towerLevel = [&info] { return info.getDungeonTowerLevel(); };
    climber.creatureStageCleared = [&info](int chapter, int stageNum) {
        return info.isZuvuvorDungeonStageCleared(chapter, stageNum);
    };
    manager.dungeons().SetPlayer(std::move(climber));
}

}  // namespace

// The static is set up once, and offerPlayerToTables runs inside that set-up. It must therefore
// only store callbacks: running one that calls getInstance, as an unlock check does, would enter
// the same static again, which C++ leaves undefined.
UserInfo& UserInfo::getInstance() {
    static UserInfo* const instance = [] {
        auto* info = new UserInfo();
        offerPlayerToTables(*info);
        return info;
    }();
    return *instance;
}

UserInfo::UserInfo() {
    setContaminatedLabStage(kStartLabStage);
    contentsTimers.reserve(kContentsTimers);
    // Timers are added in type order, so position and type agree: kDailyResetTimer, 4, is the
    // timer at position 4. The list owns the reference each new timer starts with.
    for (int type = 0; type < kContentsTimers; ++type)
        contentsTimers.push_back(new ContentsTimer(static_cast<std::uint8_t>(type)));
    auto& store = platform::UserDefault::getInstance();
    store.setIntegerForKey("localLeaderEquipSlotIdx", kStartLeaderEquipSlot);
    store.flush();
    // These lists get their full size here, so later code can index a slot without growing them.
    adsDrawRewardCounts.assign(kAdsDrawRewardSlots, 0);
    adsDrawRewardReceived.assign(kAdsDrawRewardSlots, false);
    indianaTiles.assign(kIndianaTiles, IndianaTile{});
    todoState[0][0] = kClosedTodoState;
    todoState[1][0] = kClosedTodoState;
}

// Gives back the references the state holds. The two guild records may be null and are tested; the
// lists and the shop map are not, so a null must never be put into them.
UserInfo::~UserInfo() {
    releaseRecords(equips);
    releaseRecords(zuvuvors);
    releaseRecords(characters);
    releaseRecords(pets);
    releaseRecords(contentsTimers);
    releaseRecords(deckInfos);
    releaseRecords(events);
    releaseRecords(nextEvents);
    if (guildInfo != nullptr) guildInfo->release();
    if (anotherGuildInfo != nullptr) anotherGuildInfo->release();
    for (auto& [type, shop] : townShops) shop->release();
}

// Does nothing until a portraitCheck hook has been set.
void UserInfo::checkPortrait(int condition) const {
    if (portraitCheck) portraitCheck(condition, 0, 0);
}

// The size test comes first, so a slot past the end reads false and is never indexed. The flags
// are atomics, so a single flag can be set and read from different threads.
bool UserInfo::getAdsDrawRewardTaken(std::size_t slot) const {
    return slot < adsDrawRewardTaken.size() && adsDrawRewardTaken[slot].load();
}

void UserInfo::setAdsDrawRewardTaken(std::size_t slot, bool taken) {
    if (slot < adsDrawRewardTaken.size()) adsDrawRewardTaken[slot].store(taken);
}

// Each flag is cleared on its own, so a flag set by another thread during the loop may or may not
// survive it.
void UserInfo::clearAdsDrawRewardTaken() {
    for (std::atomic<bool>& taken : adsDrawRewardTaken) taken.store(false);
}

// Flushes on every call, so saving several switches in a row costs one flush each.
void UserInfo::setSaveBoolValue(const std::string& key, bool value) {
    auto& store = platform::UserDefault::getInstance();
    store.setBoolForKey(key, value);
    store.flush();
}

// A key that was never saved reads false.
bool UserInfo::getSaveBoolValue(const std::string& key) {
    return platform::UserDefault::getInstance().getBoolForKey(key, false);
}

// Only the hooks named here are listed, so a new hook needs its own line, with its name typed to
// match the member.
void UserInfo::listHooks(HookSlots& into) {
    addHookSlot(into, "UserInfo", "portraitCheck", portraitCheck);
    addHookSlot(into, "UserInfo", "contentLockCheck", contentLockCheck);
    addHookSlot(into, "UserInfo", "speedFieldSource", speedFieldSource);
    addHookSlot(into, "UserInfo", "pubDungeonTileShown", pubDungeonTileShown);
}
