// The pub NPCs' screens: each NPC's reads end in its screen, opened here; an NPC without a
// screen of its own logs its type instead.
#include "features/pub/pub_screens.h"

#include <algorithm>

#include "data/pub/info_pub_object.h"
#include "features/pub/dungeon_pub_popup.h"
#include "features/pub/town_pub_buff_popup.h"
#include "features/pub/town_pub_card_popup.h"
#include "features/pub/town_pub_detail_info.h"
#include "features/pub/town_pub_equipment_popup.h"
#include "features/pub/town_pub_guest_popup.h"
#include "features/pub/town_pub_info_popup.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "pub_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/pub/pub_npc.h"
#include "scene/pub/town_pub.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// For a holding of this type, applyHoldings reads the index as the id of a single piece of
// equipment and ignores the count.
constexpr int kScreensEquipmentReward = 5;
constexpr int kPubLevelEventQuest = 17;
constexpr int kPubDungeonNpc = 8;
constexpr int kAdvertPortrait = 1033;
constexpr int kAdvertDailyQuest = 1036;
constexpr const char* kContributeWhere = "contributeUserPub";

// GetRoot only reinterprets the bytes and checks nothing, so the body must have been verified
// before. ContributeReply keeps just the pointer, which means the buffer has to outlive it.
const proto::proto_contributeUserPubReply* contributionOf(const char* body) {
    return body != nullptr ? flatbuffers::GetRoot<proto::proto_contributeUserPubReply>(body) : nullptr;
}

// Picks the screen by NPC type and adds it to the HUD. Only the card and buff branches read
// `reply`, each as its own message type, so the type and the reply must belong together; without a
// reply their advert wait is 0.
void openPubScreen(int npcType, const char* reply) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (npcType == InfoPubObject::HERO_CARD_EXCHANGE) {
        TownPubCardPopup* popup = TownPubCardPopup::create();
        if (popup == nullptr) return;
        hud->addPopup(popup, true);
        // The counts were stored by the read; its advert rest follows the first draw.
        const auto* cards = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readPubExchangeHeroReply>(reply) : nullptr;
        // The wait is raised to 0 before the cast, since -1 would turn into 4294967295 seconds as
        // an unsigned number.
        popup->setRestADSTime(cards != nullptr ? static_cast<unsigned int>(std::max(0, cards->advert_rest_seconds())) : 0U);
        return;
    }
    if (npcType == InfoPubObject::EQUIPMENT_EXCHANGE) {
        if (TownPubEquipmentPopup* popup = TownPubEquipmentPopup::create()) hud->addPopup(popup, true);
        return;
    }
    if (npcType == InfoPubObject::BUFF_EXCHANGE) {
        TownPubBuffPopup* popup = TownPubBuffPopup::create();
        if (popup == nullptr) return;
        hud->addPopup(popup, true);
        const auto* buffs = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readPubExchangeBuffReply>(reply) : nullptr;
        // The popup is already in the HUD here; setRestADSTime redraws its advert button and
        // starts the countdown where one is due.
        popup->setRestADSTime(buffs != nullptr ? buffs->advert_rest_seconds() : 0U);
        return;
    }
    if (npcType == InfoPubObject::PUB_INFO) {
        if (TownPubInfoPopup* popup = TownPubInfoPopup::create()) hud->addPopup(popup, true);
        return;
    }
    if (npcType == InfoPubObject::GUEST_BOOK) {
        if (TownPubGuestPopup* popup = TownPubGuestPopup::create()) hud->addPopup(popup, true);
        return;
    }
    if (npcType == kPubDungeonNpc) {
        if (DungeonPubPopup* popup = DungeonPubPopup::create()) hud->addPopup(popup, true);
        ZubAnalyticsManager::LogEvent("m_pub_dg_open", "", 0, false);
        return;
    }
    platform::Log::info(ZubUtils::format("pub npc %d: its screen comes with the pub screens to be built", npcType));
}

// Setting up this constant is what registers the opener, during static initialisation and so
// without a call from elsewhere. The lambda returns a value only because an initialiser needs one.
const bool pubScreensRegistered = [] {
    PubNPC::SetScreenOpener(&openPubScreen);
    return true;
}();

}  // namespace

namespace pub_screens {

// A missing reply gives 0, which differs from kContributeDone, so a caller comparing with that
// constant takes it as not done.
std::int32_t ContributeReply::result() const {
    const auto* reply = contributionOf(body);
    return reply != nullptr ? reply->result() : 0;
}

std::int32_t ContributeReply::level() const {
    const auto* reply = contributionOf(body);
    return reply != nullptr ? reply->level() : 0;
}

// Nothing is stored for a missing reply. With `levelUpItems` false the stored item count stays as
// it was, while the other three values are still overwritten.
void ContributeReply::storeCounters(bool levelUpItems) const {
    const auto* reply = contributionOf(body);
    if (reply == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    user.setPubEXP(reply->exp());
    user.setPubDayContribute(
        clampedNumber<std::uint32_t>(reply->day_contribute(), NumberSource{kContributeWhere, "day_contribute"}));
    user.setPubAdsContributeSeconds(reply->advert_contribute_seconds());
    if (levelUpItems)
        user.setPubLevelUpItemCount(
            clampedNumber<std::uint32_t>(reply->level_up_items(), NumberSource{kContributeWhere, "level_up_items"}));
}

// Each entry describes what the player holds after the contribution, not a difference to subtract.
// Equipment is removed through UserInfo and needs no scene; the other types go through the scene
// and are passed over when there is none.
void ContributeReply::applyHoldings() const {
    const auto* reply = contributionOf(body);
    if (reply == nullptr || reply->rewards() == nullptr) return;
    GameScene* scene = GameScene::getInstance();
    for (const proto::proto_resourceInfo* holding : *reply->rewards()) {
        if (holding->type() == kScreensEquipmentReward) {
            // An equipment's unique id; one no unsigned number holds names nothing the player has.
            if (const auto id = exactNumber<std::uint32_t>(holding->index(), NumberSource{kContributeWhere, "rewards.index"}))
                UserInfo::getInstance().subEquip(*id);
        } else if (scene != nullptr) {
            scene->setReward(holding->type(), holding->index(),
                             clampedNumber<unsigned int>(holding->count(), NumberSource{kContributeWhere, "rewards.count"}));
        }
    }
}

// The reply has to be a successful one, because a missing reply reads as level 0 and that would be
// stored.
void ContributeReply::storeLevel() const {
    UserInfo& user = UserInfo::getInstance();
    // The old level is read before the new one overwrites it; afterwards the two would be equal
    // and no rise would be seen.
    const int old = user.getPubLV();
    const int now = level();
    user.setPubLV(now);
    levelRose(old, now);
}

// Going from 3 to 4 counts as a rise, while 4 to 4 or 4 to 3 returns false and does nothing. True
// speaks of the level alone: it is also returned when there is no scene and nothing could be
// reopened or counted.
bool levelRose(int oldLevel, int newLevel) {
    if (newLevel <= oldLevel) return false;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return true;
    if (TownPub* pub = scene->getTownPub()) pub->reopenPub();
    scene->addInfoEventQuestCount(kPubLevelEventQuest, 0, 0, newLevel);
    return true;
}

void redrawInfoPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The HUD finds popups by name and returns a general type. The cast gives null both for a
    // popup that is not there and for one of another class, and either way nothing is drawn.
    if (auto* popup = dynamic_cast<TownPubInfoPopup*>(hud->getPopup(TownPubInfoPopup::kName))) popup->drawPubInfo();
}

void countAdvertView() {
    if (GameScene* scene = GameScene::getInstance()) {
        scene->checkPortraitCondition(kAdvertPortrait, 0, 0);
        scene->addUserDailyQuestCount(kAdvertDailyQuest, 1, nullptr);
    }
    // The draw count lives in the player state, so it goes up even when no scene is there to count
    // the portrait and the quest.
    UserInfo::getInstance().addDrawCount();
}

void openDetailInfo() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (TownPubDetailInfo* popup = TownPubDetailInfo::create(); hud != nullptr && popup != nullptr)
        hud->addPopup(popup, true);
}

// This goes through the same dispatch as a tapped NPC, so the guest book opens in one place only.
void openGuestBook(const char* reply) { openPubScreen(InfoPubObject::GUEST_BOOK, reply); }

}  // namespace pub_screens
