// The ad draw popup's draws, big-reward claims and other buttons.
#include <cstddef>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_ads_draw_reward.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "event_dungeons_generated.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event_games/ads_draw_event_popup.h"
#include "features/shop/layer_shop.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Sends the popup's draw and claim requests and applies the replies to the player's state and to
// the screen. A draw runs from the button through a confirming alert to startDraw, then recvDraw,
// then two machine animations, and ends in a redraw and the reward summary; a claim goes from the
// reward cell straight to recvClaim. When the popup has gone or shows another page as the reply
// arrives, applyDrawLate updates the player without touching the nodes. UserInfo holds the counts
// and claimed flags, so a reply must be stored there before drawUI or setListAlarm reads them.
constexpr int kDrawsOk = 127;
constexpr int kThirdPage = 2;
constexpr int kAdsDrawGuide = 20;
constexpr int kShopAdvertTab = 4;
constexpr ResultText kDrawFailures[] = {{6, "common_3111"}, {45, "common_3112"}, {13, "common_1154"}};
constexpr ResultText kClaimFailures[] = {{6, "common_3110"}, {13, "common_1154"}};

void drawButtonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }


const proto::proto_adsDrawRewardReply* drawReply(const char* reply) {
    return reply != nullptr ? flatbuffers::GetRoot<proto::proto_adsDrawRewardReply>(reply) : nullptr;
}

// The counts a successful reply carries, kept whether or not the popup is still open.
void storeCounts(const proto::proto_adsDrawRewardReply& answer, int page) {
    // The progress vector comes by reference, so the page's count is written in place. A page
    // outside the vector leaves it as it is, while the ad count is stored regardless.
    UserInfo& user = UserInfo::getInstance();
    user.setADSDrawCount(answer.adsDrawCount());
    std::vector<int>& counts = user.getADSDrawProgress();
    if (page >= 0 && page < static_cast<int>(counts.size())) counts[static_cast<std::size_t>(page)] = answer.pageDrawCount();
}

// A reply without a reward list gives an empty vector, which the callers take as nothing to show
// or to mark as claimed.
std::vector<StructReward> rewardsOf(const proto::proto_adsDrawRewardReply& answer) {
    std::vector<StructReward> rewards;
    if (const auto* list = answer.rewards()) {
        for (const proto::proto_totalResourceInfo* entry : *list) rewards.push_back(GameManager::GetRewardData(entry));
    }
    return rewards;
}

void addToPlayer(const StructReward& reward) {
    if (GameScene* scene = GameScene::getInstance()) scene->addReward(reward, false);
}

// A reply whose popup has gone still changes the player: the counts, the rewards, the claim.
void applyDrawLate(const char* reply, int page, bool claim) {
    const proto::proto_adsDrawRewardReply* answer = drawReply(reply);
    // Also reached when the popup is open but turned to another page, since recvDraw and recvClaim
    // work on currentPage. A missing or failed reply ends here without a message.
    if (answer == nullptr || answer->result() != kDrawsOk) return;
    storeCounts(*answer, page);
    const std::vector<StructReward> rewards = rewardsOf(*answer);
    for (const StructReward& reward : rewards) addToPlayer(reward);
    // The same test as in recvClaim: a claim counts once the reply brought rewards. A draw passes
    // false and leaves the flag alone.
    if (claim && !rewards.empty()) {
        std::vector<bool>& claimed = UserInfo::getInstance().getADSDrawRewarded();
        if (page >= 0 && page < static_cast<int>(claimed.size())) claimed[static_cast<std::size_t>(page)] = true;
    }
}

}  // namespace

void AdsDrawEventPopup::onClick_LeftArrowBtn(ZubNode::ZubButtonItem*) {
    drawButtonSound();
    // pagePosition indexes openPages and is not a page number; drawUI(true) turns it into
    // currentPage. With openPages {0, 2}, stepping left from position 1 goes from page 2 to page
    // 0.
    if (pagePosition <= 0) return;
    --pagePosition;
    drawUI(true);
}

void AdsDrawEventPopup::onClick_RightArrowBtn(ZubNode::ZubButtonItem*) {
    drawButtonSound();
    // With two open pages the last position is 1, and 1 + 1 >= 2 stops here. An empty list stops
    // here too, as 0 + 1 >= 0.
    if (pagePosition + 1 >= static_cast<int>(openPages.size())) return;
    ++pagePosition;
    drawUI(true);
}

void AdsDrawEventPopup::onClick_InfoBtn(ZubNode::ZubButtonItem*) {
    drawButtonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (GuidePopup* guide = GuidePopup::create(kAdsDrawGuide); guide != nullptr && hud != nullptr) hud->addPopup(guide, true);
}

void AdsDrawEventPopup::onClick_DrawBtn(ZubNode::ZubButtonItem*) {
    drawButtonSound();
    if (openPages.empty()) return;
    // Tested before asking, so the alert does not offer zero draws; the same number fills its
    // text.
    const int available = drawsAvailable(currentPage);
    if (available < 1) return;
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
        ZubUtils::format(Language::Lang("common_3114").c_str(), available),
        [self = platform::RefPtr<AdsDrawEventPopup>(this)] {
            // The alert can outlast the popup: the RefPtr keeps the object alive, and stillShown
            // decides whether it may still act.
            if (AdsDrawEventPopup* popup = stillShown(self)) popup->startDraw();
        },
        {});
}

void AdsDrawEventPopup::startDraw() {
    if (openPages.empty()) return;
    const UserInfo& user = UserInfo::getInstance();
    // The third page pays equipment: a bag exactly full stops the draw.
    if (currentPage == kThirdPage && user.isInventoryEnough(0) && !user.isInventoryEnough(1)) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_295"));
        return;
    }
    // Stops a second request while this one is out. A failed reply or the failure callback enables
    // the button again; after a draw with rewards, drawUI sets its state once the animation ends.
    drawButton->setEnabled(false);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Copied because currentPage may change before the reply, which belongs to the page asked for.
    // The request counts pages from 1, so page 0 is sent as 1.
    const int page = currentPage;
    PacketManager::EventDungeons::rewardAdsDrawEvent(
        page + 1,
        [self = platform::RefPtr<AdsDrawEventPopup>(this), page](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            AdsDrawEventPopup* popup = stillShown(self);
            if (popup != nullptr && popup->getCurrentPage() == page)
                popup->recvDraw(reply);
            else
                applyDrawLate(reply, page, false);
        },
        [self = platform::RefPtr<AdsDrawEventPopup>(this)] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (AdsDrawEventPopup* popup = stillShown(self)) popup->getDrawButton()->setEnabled(true);
        });
}

void AdsDrawEventPopup::recvDraw(const char* reply) {
    const proto::proto_adsDrawRewardReply* answer = drawReply(reply);
    // A null reply becomes result 0, which differs from kDrawsOk and so takes the failure path.
    const int result = answer != nullptr ? answer->result() : 0;
    if (result != kDrawsOk) {
        drawButton->setEnabled(true);
        PacketManager::reportFailure(kDrawFailures, result);
        return;
    }
    // Stored first, because setListAlarm below and drawUI after the animation both read these
    // counts.
    storeCounts(*answer, currentPage);
    const std::vector<StructReward> rewards = rewardsOf(*answer);
    if (!rewards.empty()) {
        RewardPopup* summary = RewardPopup::shared();
        // The summary popup is shared, so entries from earlier use must go before this draw's
        // rewards are added.
        if (summary != nullptr) summary->clearList();
        for (const StructReward& reward : rewards) {
            // Paid before the animation starts, so the player's rewards depend neither on its
            // finishing nor on the summary being there.
            addToPlayer(reward);
            if (summary != nullptr) summary->addReward(reward, false);
        }
        startDrawAnimation();
    }
    // Without rewards nothing animates and nothing redraws: the draw button waits for the next
    // redraw (a page change, a claim or reopening).
    setListAlarm();
}

void AdsDrawEventPopup::setListAlarm() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    EventPopup* list = hud != nullptr ? hud->getEventPopup() : nullptr;
    EventPopupList* row = list != nullptr ? list->getEventList(static_cast<E_EVENTPOPUPTYPE>(kEventType)) : nullptr;
    if (row == nullptr) return;
    const int perDraw = adsPerDraw();
    // Below the page's maximum the alarm shows when the counted ads pay for a draw: at 5 ads a
    // draw, 12 / 5 = 2 shows it and 4 / 5 = 0 does not. At the maximum it shows until the big
    // reward is claimed. Testing perDraw first prevents a division by zero.
    const bool calls = pageDraws(currentPage) < drawsPerPage()
                           ? perDraw > 0 && UserInfo::getInstance().getADSDrawCount() / static_cast<unsigned>(perDraw) > 0
                           : !pageClaimed(currentPage);
    if (row->getAlarmIcon() != nullptr) row->getAlarmIcon()->setVisible(calls);
    list->drawAlarmOnTabs();
}

void AdsDrawEventPopup::startDrawAnimation() {
    // Stays up through both animations; machineCompleteListener takes it down with the same true
    // argument.
    PopupManager::getInstance()->showLoadingPopup(true, 0.0f);
    machineStage = 1;
    if (machine == nullptr) {
        // Without the machine both stages end at once.
        machineStage = 2;
        // A null entry passes the listener's loop test and stage 2 leads straight to its finish,
        // so the redraw and the summary still come.
        machineCompleteListener(nullptr);
        return;
    }
    playMachine("gachapon_event_gacha", "gachapon_event_gacha_c", "gachapon_event_gacha_b", false);
}

void AdsDrawEventPopup::machineCompleteListener(platform::TrackEntry* entry) {
    // The idle animation loops and reports a completion at the end of every round; those must not
    // advance the stage.
    if (entry != nullptr && entry->getLoop()) return;
    if (machineStage == 1) {
        // Moved on before the second animation plays, so that its completion takes the finishing
        // path below instead of starting it again.
        machineStage = 2;
        playMachine("gachapon", "gachapon_c", "gachapon_b", false);
        return;
    }
    if (machineStage != 2) return;
    PopupManager::getInstance()->hideLoadingPopup(true);
    // Puts machineStage back to 0 and starts the idle loop, so a further completion ends at the
    // stage test above.
    drawUI(true);
    RewardPopup* summary = RewardPopup::shared();
    if (summary != nullptr && summary->isRewardList())
        summary->showPopup(Language::Lang("common_357"), Language::Lang("common_754"), RewardPopup::TYPE_COLLECT,
                           platform::Color3B::WHITE);
}

void AdsDrawEventPopup::onClick_RewardBtn(CellItem*) {
    drawButtonSound();
    if (openPages.empty()) return;
    // With a maximum of 10, a tap after 9 draws just shows what the reward is, and a tap after 10
    // sends the claim. Once claimed, the cell goes back to showing the reward.
    if (pageClaimed(currentPage) || pageDraws(currentPage) < drawsPerPage()) {
        if (ResourcePopup* info = ResourcePopup::shared()) info->showPopup(rewardCell->getReward(), CellItem::CELLITEM_REWARD, false);
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const int page = currentPage;
    PacketManager::EventDungeons::completeAdsDrawEvent(
        page + 1,
        [self = platform::RefPtr<AdsDrawEventPopup>(this), page](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            AdsDrawEventPopup* popup = stillShown(self);
            if (popup != nullptr && popup->getCurrentPage() == page)
                popup->recvClaim(reply);
            else
                applyDrawLate(reply, page, true);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void AdsDrawEventPopup::recvClaim(const char* reply) {
    const proto::proto_adsDrawRewardReply* answer = drawReply(reply);
    const int result = answer != nullptr ? answer->result() : 0;
    if (result != kDrawsOk) {
        PacketManager::reportFailure(kClaimFailures, result);
        return;
    }
    storeCounts(*answer, currentPage);
    const std::vector<StructReward> rewards = rewardsOf(*answer);
    // The new counts are kept, but without rewards the page stays unclaimed and the overlay stays
    // hidden.
    if (rewards.empty()) return;
    std::vector<bool>& claimed = UserInfo::getInstance().getADSDrawRewarded();
    if (currentPage >= 0 && currentPage < static_cast<int>(claimed.size()))
        claimed[static_cast<std::size_t>(currentPage)] = true;
    drawUI(true);
    // Has to follow drawUI, which hides the overlay.
    overlay->setVisible(true);
    for (const StructReward& reward : rewards) {
        addToPlayer(reward);
        // Each pass replaces the texture, so with several rewards the overlay ends up with the
        // last one's icon.
        overlayIcon->setTexture(GameManager::GetRewardIconPath(reward.type, reward.index, false));
    }
}

void AdsDrawEventPopup::onClick_QuickBtn(ZubNode::ZubButtonItem*) {
    drawButtonSound();
    if (LayerShop* shop = LayerShop::fromHud()) {
        shop->showMenuLayer();
        shop->setCurrentTab(kShopAdvertTab);
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->hidePopup("EventPopup");
    hidePopup();
}

void AdsDrawEventPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) {
    drawButtonSound();
    hidePopup();
}
