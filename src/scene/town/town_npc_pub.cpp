// The pub NPC's door: the pub is read, then the leader walks into the pub's own field.
#include "data/game_manager.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/pub_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_pub.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/town_npc.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/user_info.h"

namespace {

// The world-map position that stands for the pub.
constexpr int kTownNpcPubPosition = 1115;
// A guest past this level has no quest left to hand in.
constexpr int kTownNpcGuestTopLevel = 4;
// Guests of this kind wait at level 0 until the main quest reaches their list type.
constexpr int kTownNpcGatedGuestKind = 1;

}  // namespace

void TownNPC::loadPubInfo() {
    MessageScreens::call(PacketManager::screens().showLoading);
    // A read refused or given up opens nothing, but the cover must not stay up.
    PacketManager::Pub::getTownPubInfo(&TownNPC::recvPubInfo,
                                       [] { MessageScreens::call(PacketManager::screens().hideLoading); });
}

void TownNPC::recvPubInfo(const char* /*reply*/) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) {
        hud->showTopButtons(false);
        hud->setVisibleHandAni(false);
    }
    UserInfo& user = UserInfo::getInstance();
    user.prevFieldX = user.fieldX;
    user.prevFieldY = user.fieldY;
    // Inside the pub already, the field to come back to stays the one before.
    if (user.fieldX != kTownNpcPubPosition) user.savedFieldX = user.fieldX;
    if (user.fieldY != kTownNpcPubPosition) user.savedFieldY = user.fieldY;
    user.fieldX = kTownNpcPubPosition;
    user.fieldY = kTownNpcPubPosition;
    GameScene::writeDungeonIndex(0);
    user.setPubDungeonFloorNum(0);
    user.setLocalMoveDirection(-1);
    if (GameScene* scene = GameScene::getInstance()) scene->moveAnimationStart();
    if (hud != nullptr) hud->setVisibleLegendLeeAlarm(false);
}

bool TownNPC::checkGuestAlarm(int kind) {
    const PubTables& pub = GameManager::getInstance().pub();
    const UserInfo& user = UserInfo::getInstance();
    for (const InfoPubGuest* guest : pub.GetInfoPubGuest(kind)) {
        const InfoPubMyGuest* met = user.getPubGuest(guest->getNpcType(), guest->getNpcIdx());
        const int level = met != nullptr ? met->getLevel() : 0;
        if (level > kTownNpcGuestTopLevel) continue;
        if (met != nullptr && level == 0 && guest->getNpcType() == kTownNpcGatedGuestKind &&
            guest->getListType() > user.mainQuestIdx)
            continue;
        const int questIdx = guest->getQuest(level + 1);
        const InfoPubGuestQuest* quest = questIdx != 0 ? pub.GetInfoPubGuestQuest(questIdx) : nullptr;
        if (quest == nullptr) continue;
        const InfoPubMyGuestQuest* progress = user.getPubGuestQuest(quest->getType(), quest->getTypeIdx());
        if (progress != nullptr && progress->getCount() >= quest->getCount()) return true;
    }
    return false;
}
