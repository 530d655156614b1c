/*
 * Fills the pub with its NPCs when the player enters and takes them away on leaving. joinPub
 * builds the figures, may start the first-visit tutorial and counts the visit for a quest; outPub
 * undoes the scene part. The figures are children of the field's ground, not of this node, so the
 * npcs list is what finds and removes them. One repeating action, emotionTicker, drives their
 * emotions while the pub is open.
 */
#include <random>
#include <vector>

#include "data/game_manager.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_tables.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_pub.h"
#include "net/messages/packet_manager_quests.h"
#include "net/zub_analytics_manager.h"
#include "platform/actions/actions.h"
#include "platform/actions/repeat.h"
#include "platform/core/random.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/pub/town_pub.h"
#include "scene/town/town_npc.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/user_info.h"

namespace {

constexpr float kTownPubZTop = 2000.0f;
constexpr float kTownPubEmotionStep = 0.2f;
// The daily quest that counts entering the pub.
constexpr int kEnterPubDailyQuest = 1034;
// The first visit's tutorial plays only while the pub is this young.
constexpr int kFirstVisitHighestLevel = 2;

// A missing quest counts as finished. With a questCount of 3, counts 0 to 2 still want entries and
// 3 does not.
bool unfinished(InfoQuestDaily* quest) {
    return quest != nullptr && quest->getCount() < quest->currentLevel().questCount;
}

// Entering counts only while the day's (or else the week's) quest still wants it.
void countPubEntry() {
    const QuestTables& quests = GameManager::getInstance().quests();
    if (!unfinished(quests.GetQuestDaily(kEnterPubDailyQuest, TODO_QUEST_DAILY_TYPE::DAILY)) &&
        !unfinished(quests.GetQuestDaily(kEnterPubDailyQuest, TODO_QUEST_DAILY_TYPE::WEEKLY)))
        return;
    if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kEnterPubDailyQuest, 1, nullptr);
    PacketManager::Quests::updateDailyQuest(kEnterPubDailyQuest, nullptr);
}

}  // namespace

void TownPub::joinPub() {
    ZubAnalyticsManager::LogEvent("m_enter_pub", "", 0, false);
    createNPC();
    scheduleUpdate();
    setVisible(true);
    // The tutorial stores the key itself once the player went to the master.
    if (!UserInfo::getSaveBoolValue(kFirstVisitKey) && UserInfo::getInstance().getPubLV() <= kFirstVisitHighestLevel) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud != nullptr && hud->getTutorialLayer() != nullptr) hud->getTutorialLayer()->startTutorial(kFirstVisitTutorial);
    }
    countPubEntry();
}

// The ticker stops before the figures go. removeNPC is needed because hiding this node does not
// hide children of the ground.
void TownPub::outPub() {
    unscheduleUpdate();
    stopEmotionTicker();
    setVisible(false);
    removeNPC();
}

void TownPub::reopenPub() {
    // Raised before the request goes out; the second callback lowers it, while a reply is passed
    // through recvPubInfo to TownNPC.
    MessageScreens::call(PacketManager::screens().showLoading);
    PacketManager::Pub::getTownPubInfo(&TownPub::recvPubInfo,
                                       [] { MessageScreens::call(PacketManager::screens().hideLoading); });
}

// Re-entering walks in as the town's pub door does.
void TownPub::recvPubInfo(const char* reply) { TownNPC::recvPubInfo(reply); }

// Returns the first match in list order, so asking for the guest type finds just one of several
// guests.
PubNPC* TownPub::findNPC(int npcType) const {
    for (PubNPC* npc : npcs)
        if (npc->getInfo() != nullptr && npc->getInfo()->getNpcType() == npcType) return npc;
    return nullptr;
}

void TownPub::stopEmotionTicker() {
    if (emotionTicker == nullptr) return;
    // A ticker runs for ever, so the node's actions hold it until it is stopped here.
    stopAction(emotionTicker);
    emotionTicker = nullptr;
}

void TownPub::checkAlarm(int npcType) {
    if (PubNPC* npc = findNPC(npcType)) npc->checkAlarm();
}

void TownPub::countNPCEmotionTime() {
    // Iterates over a copy, so an emotionDelayCount that leads to a change of npcs cannot break
    // the loop.
    const platform::RefVector<PubNPC> list = npcs;
    for (PubNPC* npc : list) npc->emotionDelayCount();
}

void TownPub::createNPC() {
    removeNPC();
    GameScene* scene = GameScene::getInstance();
    platform::Node* ground = scene != nullptr ? scene->getField() : nullptr;
    if (ground == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    // A working copy: each pick is erased from it, so one entry is never seated twice and the
    // user's own list stays whole. With two guests and three guest rows, both get a seat and the
    // third row is skipped.
    std::vector<InfoPubMyGuest*> guests(user.getPubGuest().begin(), user.getPubGuest().end());
    for (const InfoPubObject* row : GameManager::getInstance().pub().GetInfoPubObject(user.getPubLV())) {
        int guestType = 0;
        int guestIdx = 0;
        if (row->getNpcType() == PubNPC::kGuestType) {
            // Also keeps size() - 1 below from wrapping around at zero.
            if (guests.empty()) continue;
            std::uniform_int_distribution<std::size_t> pick(0, guests.size() - 1);
            const std::size_t chosen = pick(platform::Random::engine());
            guestType = guests[chosen]->getNpcType();
            guestIdx = guests[chosen]->getNpcIdx();
            guests.erase(guests.begin() + static_cast<std::ptrdiff_t>(chosen));
        }
        PubNPC* npc = PubNPC::create();
        if (npc == nullptr) continue;
        npc->setInfo(row, guestType, guestIdx);
        // A lower figure is drawn in front: y 300 gives z 1700 and y 500 gives 1500. The z is
        // computed once, from the y the NPC has after setInfo.
        ground->addChild(npc, static_cast<int>(kTownPubZTop - npc->getPositionY()));
        npcs.pushBack(npc);
    }
    // Entering twice without leaving must not leave two tickers running, which would count emotion
    // time at double speed.
    stopEmotionTicker();
    emotionTicker = platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(kTownPubEmotionStep), platform::CallFunc::create([this] { countNPCEmotionTime(); })));
    runAction(emotionTicker);
}

void TownPub::removeNPC() {
    for (PubNPC* npc : npcs) npc->removeFromParent();
    npcs.clear();
}

std::vector<PubNPC*> TownPub::getNPC() const {
    std::vector<PubNPC*> copy;
    for (PubNPC* npc : npcs) {
        // Each one handed back carries a reference its caller releases; not a request hold.
        npc->retain();
        copy.push_back(npc);
    }
    return copy;
}
