/*
 * Sends the reads of a fixed table one at a time. Starting a run sets loadIndex and sends the read
 * found there; its answer comes back to stepAnswered, which advances the index, reports progress,
 * releases the waiters that are due and sends the next read. loadIndex is therefore both the
 * number of steps behind the run and the 0-based index of the next read. The run counter goes up
 * whenever a sequence is started or cleared, and an answer carrying an older value is dropped.
 */
#include "net/messages/loading/data_loading_manager.h"

#include <array>
#include <string>

#include "net/messages/packet_manager_arena.h"
#include "net/messages/packet_manager_data_chip.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_mail.h"
#include "net/messages/packet_manager_main_quest.h"
#include "net/messages/packet_manager_packages.h"
#include "net/messages/packet_manager_pass.h"
#include "net/messages/packet_manager_pet.h"
#include "net/messages/packet_manager_pub.h"
#include "net/messages/packet_manager_quests.h"
#include "net/messages/packet_manager_resource.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_team_list.h"
#include "net/messages/packet_manager_timers.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/messages/packet_manager_world.h"
#include "platform/core/log.h"

namespace {

using LoadingCallback = PacketManager::ReplyCallback;
using LoadingReadCall = void (*)(const LoadingCallback& answered);

// One row of the table. Rows are found by their position and not by `number`, so a row that is
// moved or inserted needs its number, and those of the rows after it, kept equal to position plus
// one. The lambdas capture nothing, which lets them convert to plain function pointers.
struct LoadingRead {
    int number;
    const char* name;
    LoadingReadCall read;
};

// The reads in the order the player state needs them: the resource record first (it gives the
// user index every later read carries).
constexpr std::array<LoadingRead, 49> kLoadingReads{{
    {1, "readUserResource", [](const LoadingCallback& c) { PacketManager::Resource::readUserResource(c); }},
    {2, "readUserEquip", [](const LoadingCallback& c) { PacketManager::Equipment::readUserEquip(c); }},
    {3, "readUserEquipLock", [](const LoadingCallback& c) { PacketManager::Equipment::readUserEquipLock(c); }},
    {4, "readUserCostumeList", [](const LoadingCallback& c) { PacketManager::Hero::readUserCostumeList(c); }},
    {5, "readUserHero", [](const LoadingCallback& c) { PacketManager::Hero::readUserHero(c); }},
    {6, "readUserSlotAllGrandArena", [](const LoadingCallback& c) { PacketManager::TeamList::readUserSlotAllGrandArena(c); }},
    {7, "readCvCEquipments", [](const LoadingCallback& c) { PacketManager::TeamEquipment::readCvCEquipments(c); }},
    {8, "readUserHeroSlotAllList", [](const LoadingCallback& c) { PacketManager::TeamList::readUserHeroSlotAllList(c); }},
    {9, "readFieldDeckIdx", [](const LoadingCallback& c) { PacketManager::TeamList::readFieldDeckIdx(c); }},
    {10, "readDungeonDeckIdx", [](const LoadingCallback& c) { PacketManager::TeamList::readDungeonDeckIdx(c); }},
    {11, "readTileInfo", [](const LoadingCallback& c) { PacketManager::World::readTileInfo(c); }},
    {12, "readUserItem", [](const LoadingCallback& c) { PacketManager::Equipment::readUserItem(c); }},
    {13, "readUserQuest", [](const LoadingCallback& c) { PacketManager::TownQuests::readUserQuest(c); }},
    {14, "readDailyQuest", [](const LoadingCallback& c) { PacketManager::Quests::readDailyQuest(c); }},
    {15, "readWeeklyQuest", [](const LoadingCallback& c) { PacketManager::Quests::readWeeklyQuest(c); }},
    {16, "readMonthlyQuest", [](const LoadingCallback& c) { PacketManager::Quests::readMonthlyQuest(c); }},
    {17, "readAchievementQuest", [](const LoadingCallback& c) { PacketManager::Quests::readAchievementQuest(c); }},
    {18, "readMainQuest", [](const LoadingCallback& c) { PacketManager::MainQuest::readMainQuest(c); }},
    {19, "readNewGift", [](const LoadingCallback& c) { PacketManager::Mail::readNewGift(c); }},
    {20, "readDungeonList", [](const LoadingCallback& c) { PacketManager::Dungeons::readDungeonList(c); }},
    {21, "readRankContent", [](const LoadingCallback& c) { PacketManager::Arena::readRankContent(c); }},
    {22, "readWeekMission", [](const LoadingCallback& c) { PacketManager::Pass::readWeekMission(c); }},
    {23, "readReadShopPension", [](const LoadingCallback& c) { PacketManager::TownShops::readReadShopPension(c); }},
    {24, "readPetList", [](const LoadingCallback& c) { PacketManager::Pet::readPetList(c); }},
    {25, "readPortraitList", [](const LoadingCallback& c) { PacketManager::Hero::readPortraitList(c); }},
    {26, "readGuild", [](const LoadingCallback& c) { PacketManager::Guild::readGuild(c); }},
    {27, "readGuildSkillMy", [](const LoadingCallback& c) { PacketManager::Guild::readGuildSkillMy(c); }},
    {28, "readJobSkill", [](const LoadingCallback& c) { PacketManager::Timers::readJobSkill(c); }},
    {29, "readJobSkill2", [](const LoadingCallback& c) { PacketManager::Timers::readJobSkill2(c); }},
    {30, "readGuildQuest", [](const LoadingCallback& c) { PacketManager::Guild::readGuildQuest(c); }},
    {31, "readUserQuestClearCount", [](const LoadingCallback& c) { PacketManager::TownQuests::readUserQuestClearCount(c); }},
    {32, "readZuvuvorList", [](const LoadingCallback& c) { PacketManager::Pet::readZuvuvorList(c); }},
    {33, "readPassInfo", [](const LoadingCallback& c) { PacketManager::Pass::readPassInfo(c); }},
    {34, "readZuvuvorPassInfo", [](const LoadingCallback& c) { PacketManager::Pass::readZuvuvorPassInfo(c); }},
    {35, "readTutorialInfo", [](const LoadingCallback& c) { PacketManager::Timers::readTutorialInfo(c); }},
    {36, "readPackage", [](const LoadingCallback& c) { PacketManager::Packages::readPackage(c); }},
    {37, "readUserEquipmentExp", [](const LoadingCallback& c) { PacketManager::Equipment::readUserEquipmentExp(c); }},
    {38, "readUserDataChipLock", [](const LoadingCallback& c) { PacketManager::DataChip::readUserDataChipLock(c); }},
    {39, "readHeroStarAll", [](const LoadingCallback& c) { PacketManager::Hero::readHeroStarAll(c); }},
    {40, "readZazidudiInfo", [](const LoadingCallback& c) { PacketManager::Pet::readZazidudiInfo(c); }},
    {41, "getTownPubInfo", [](const LoadingCallback& c) { PacketManager::Pub::getTownPubInfo(c); }},
    {42, "getPubGuestList", [](const LoadingCallback& c) { PacketManager::Pub::getPubGuestList(c); }},
    {43, "getPubGuestQuestList", [](const LoadingCallback& c) { PacketManager::Pub::getPubGuestQuestList(c); }},
    {44, "getTownPubCardInfo", [](const LoadingCallback& c) { PacketManager::Pub::getTownPubCardInfo(c); }},
    {45, "getPubBonusEquipment", [](const LoadingCallback& c) { PacketManager::Pub::getPubBonusEquipment(c); }},
    {46, "getChapterPass", [](const LoadingCallback& c) { PacketManager::Pass::getChapterPass(c); }},
    {47, "readArena", [](const LoadingCallback& c) { PacketManager::Arena::readArena(c); }},
    {48, "readNewArenaInfo", [](const LoadingCallback& c) { PacketManager::Arena::readNewArenaInfo(c); }},
    {49, "readLimitShop", [](const LoadingCallback& c) { PacketManager::Packages::readLimitShop(c); }},
}};

}  // namespace

// The instance is never deleted, so the `this` held by the callback of a read still out stays
// valid.
DataLoadingManager* DataLoadingManager::getInstance() {
    static DataLoadingManager* const instance = new DataLoadingManager();
    return instance;
}

int DataLoadingManager::getDataListSize() const { return static_cast<int>(kLoadingReads.size()); }

// An index outside 0 to 48 gives an empty string, never null.
const char* DataLoadingManager::stepName(int index) {
    if (index < 0 || index >= static_cast<int>(kLoadingReads.size())) return "";
    return kLoadingReads[static_cast<std::size_t>(index)].name;
}

// Step 21 takes row 20, readRankContent. A number outside 1 to 49 sends nothing, and `answered` is
// then not called.
void DataLoadingManager::runRead(int number, const PacketManager::ReplyCallback& answered) {
    if (number < 1 || number > static_cast<int>(kLoadingReads.size())) return;
    const LoadingRead& step = kLoadingReads[static_cast<std::size_t>(number - 1)];
    step.read(answered);
}

// With fromStart false nothing is reset: the read at the current loadIndex goes out under the
// current run. After a finished run this sends nothing, the index being past the last row.
void DataLoadingManager::loadData(bool fromStart) {
    if (fromStart) startRun(0);
    runStep();
}

// Starting at index 1 counts the first read as answered: the first progress report says 2, and a
// wait for step 1 runs at once.
void DataLoadingManager::loadDataWithoutResource() {
    startRun(1);
    loadData(false);
}

// Sets the state of a new sequence but sends nothing itself; runStep must follow. Waiters of the
// previous sequence are dropped without being called.
void DataLoadingManager::startRun(int firstIndex) {
    isComplete = false;
    running = true;
    loadIndex = firstIndex;
    // From here on, answers to reads sent earlier no longer match and are ignored.
    ++run;
    waiters.clear();
}

// loadIndex keeps its value here. As no sequence is running afterwards, afterRead calls its
// callback at once until a new one starts.
void DataLoadingManager::clearComplete() {
    isComplete = false;
    running = false;
    ++run;
    waiters.clear();
}

void DataLoadingManager::afterRead(int number, std::function<void()> then) {
    if (!then) return;
    // With loadIndex at 20, a wait for step 21 is queued and runs once that answer raises the
    // index to 21, while a wait for step 20 runs immediately.
    if (!running || loadIndex >= number) {
        then();
        return;
    }
    waiters.emplace_back(number, std::move(then));
}

// Due waiters run in the order they were added, whatever their step numbers. Once the sequence has
// ended, every waiter left is due.
void DataLoadingManager::runAnsweredWaiters() {
    // Taken out first: a waiter may wait again or start another sequence.
    std::vector<std::function<void()>> due;
    for (auto it = waiters.begin(); it != waiters.end();) {
        if (!running || loadIndex >= it->first) {
            due.push_back(std::move(it->second));
            // erase returns the next element, so the iterator moves on only in the other branch.
            it = waiters.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::function<void()>& then : due) then();
}

void DataLoadingManager::setOnProgressListener(ProgressListener listener) { onProgress = std::move(listener); }

void DataLoadingManager::setOnCompleteListener(CompleteListener listener) { onComplete = std::move(listener); }

void DataLoadingManager::runStep() {
    // After the last answer loadIndex equals the table size, which ends the chain here.
    if (loadIndex < 0 || loadIndex >= getDataListSize()) return;
    // Captured by value: the answer must bring back the run it was sent in, even if the member has
    // changed by then.
    const unsigned thisRun = run;
    // Steps are numbered from 1, so index 0 sends step 1. A read that answers at once re-enters
    // stepAnswered before this call returns, so nothing may be done after it that relies on the
    // old loadIndex.
    runRead(loadIndex + 1, [this, thisRun](const char*) { stepAnswered(thisRun); });
}

// Handles one answer. The order matters: the index moves first, then come the progress listener,
// the waiters, and last the next read or the completion listener.
void DataLoadingManager::stepAnswered(unsigned answeredRun) {
    if (answeredRun != run) return;
    // Raised before the listener is called, so that getLoadIndex and afterRead already treat this
    // step as answered.
    ++loadIndex;
    // Copies: a listener may replace itself.
    if (ProgressListener progress = onProgress) progress(loadIndex);
    if (loadIndex != getDataListSize()) {
        runAnsweredWaiters();
        // The listener or a waiter may have started another sequence, which sent its own first
        // read. Going on here would send that read twice and advance the new run twice.
        if (answeredRun == run) loadData(false);
        return;
    }
    // Cleared before the waiters run, so that those left over are all released, even one for a
    // number above 49, and a waiter that calls afterRead again is served at once.
    running = false;
    runAnsweredWaiters();
    if (CompleteListener complete = onComplete) {
        // Set before the call, so the listener already sees the run as complete. Without a
        // listener the flag stays false.
        isComplete = true;
        complete();
    }
}
