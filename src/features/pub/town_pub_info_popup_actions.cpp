// The master's popup's buttons and the replies they wait for: the ad-funded investment, the sales
// collection with or without the ad-paid bonus, and the sales re-read after it.
#include <flatbuffers/flatbuffers.h>

#include <string>

#include "features/pub/pub_npc_screen.h"
#include "features/pub/pub_screens.h"
#include "features/pub/town_pub_info_popup.h"
#include "features/pub/town_pub_invest_popup.h"
#include "features/pub/town_pub_regular_reward_popup.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager_pub.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "pub_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kActInvestLock = 71;
constexpr int kActAdvertInvestLock = 72;
constexpr int kActSalesLock = 73;
constexpr float kActVideoWait = 10.0f;
constexpr int kActVideoNone = 2;
constexpr int kActVideoFailed = 1;
constexpr int kActVideoClosed = 3;
constexpr int kActSalesNothing = 30;

PopupManager& pubPopups() { return *PopupManager::getInstance(); }

void pubButtonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

// The popup that asked, held for its answer; a reply that comes after it closed touches no screen.
using HeldInfoPopup = platform::RefPtr<TownPubInfoPopup>;

void pubLowerCover() { pubPopups().hideLoadingPopup(false); }

void pubLockToast(int lock) { pubPopups().showToastPopup(ContentLocks::GetContentLockMsgIdx(lock)); }

bool pubVideoWatched(int result) { return pub_npc_screen::videoWatched(result); }

// The ad-funded investment's reply, applied whether or not the popup is still shown.
void applyPubADSInvest(const char* reply) {
    const pub_screens::ContributeReply contribution(reply);
    switch (contribution.result()) {
        case pub_screens::kContributeDone: {
            contribution.storeCounters(false);
            pubPopups().showToastPopup(Language::Lang("common_1606"));
            pub_screens::countAdvertView();
            contribution.storeLevel();
            // Whichever master's popup shows the pub now shows it at its new level.
            pub_screens::redrawInfoPopup();
            break;
        }
        case 106: pubPopups().showToastPopup(Language::Lang("common_260")); break;
        case 20: pubPopups().showToastPopup(Language::Lang("common_1487")); break;
        default: pubPopups().showToastPopup(ResultTexts::codeText(contribution.result())); break;
    }
    // Last, so the cover that a re-entry of the pub has just raised goes down too.
    pubLowerCover();
}

// The result of a sales collection's reply, or -1 when it carries none.
int pubSalesResult(const char* reply) {
    if (reply == nullptr) return -1;
    const auto* table = flatbuffers::GetRoot<proto::proto_finishUserPubSalesReply>(reply);
    if (!reinterpret_cast<const flatbuffers::Table*>(table)->CheckField(proto::proto_finishUserPubSalesReply::VT_RESULT))
        return -1;
    return table->result();
}

void sendPubSales(HeldInfoPopup asker, bool advert) {
    PacketManager::Pub::finishUserPubSales(
        advert,
        [asker = std::move(asker)](bool byAdvert, const char* reply) {
            if (TownPubInfoPopup* popup = stillShown(asker)) {
                popup->recvTakeRewards(byAdvert, reply);
                return;
            }
            // The bonus is spent even when no popup is left to show its rewards.
            if (byAdvert && pubSalesResult(reply) == pub_screens::kContributeDone)
                UserInfo::getInstance().setIsPubAdsSales(false);
            pubLowerCover();
        },
        &pubLowerCover);
}

}  // namespace

void TownPubInfoPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    pubButtonSound();
    hidePopup();
}

void TownPubInfoPopup::onClick_Tap(ZubNode::ZubButtonItem* button) {
    pubButtonSound();
    if (button == nullptr) return;
    if (button->getTag() == 0) {
        if (!isInfoPageShown()) drawPubInfo();
        return;
    }
    if (isSalesPageShown()) return;
    if (ContentLocks::CheckContentLockIdx(kActSalesLock)) {
        drawSalesInfo();
    } else {
        pubLockToast(kActSalesLock);
    }
}

void TownPubInfoPopup::onClick_InfoBtn(ZubNode::ZubButtonItem*) {
    pubButtonSound();
    pub_screens::openDetailInfo();
}

void TownPubInfoPopup::onClick_Invest(ZubNode::ZubButtonItem*) {
    pubButtonSound();
    if (!ContentLocks::CheckContentLockIdx(kActInvestLock)) {
        pubLockToast(kActInvestLock);
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (TownPubInvestPopup* popup = TownPubInvestPopup::create(); hud != nullptr && popup != nullptr)
        hud->addPopup(popup, true);
}

void TownPubInfoPopup::onClick_ADSInvest(ZubNode::ZubButtonItem*) {
    pubButtonSound();
    if (!ContentLocks::CheckContentLockIdx(kActAdvertInvestLock)) {
        pubLockToast(kActAdvertInvestLock);
        return;
    }
    if (GameScene::isAdvertPassActive()) {
        adsInvestButton->setEnabled(false);
        adsInvestButton->setText(Language::Lang("common_434"), 0);
        sendADSInvest();
        return;
    }
    pubPopups().showLoadingPopup(false, kActVideoWait);
    rewarded_video::show([asker = HeldInfoPopup(this)](int result) {
        if (TownPubInfoPopup* popup = stillShown(asker)) {
            popup->resultShowADS_Invest(result);
        } else {
            pubLowerCover();
        }
    });
}

void TownPubInfoPopup::resultShowADS_Invest(int result) {
    if (result == kActVideoNone || result == kActVideoFailed || result == kActVideoClosed) {
        pubLowerCover();
        adsInvestButton->setEnabled(true);
        pubVideoWatched(result);
        return;
    }
    adsInvestButton->setEnabled(false);
    adsInvestButton->setText(Language::Lang("common_434"), 0);
    sendADSInvest();
}

void TownPubInfoPopup::sendADSInvest() {
    pubPopups().showLoadingPopup(false, 0.0f);
    PacketManager::Pub::contributeUserPub(PacketManager::Pub::kContributeAdvert, {}, &applyPubADSInvest, &pubLowerCover);
}

void TownPubInfoPopup::recvADSInvest(const char* reply) { applyPubADSInvest(reply); }

void TownPubInfoPopup::onClick_BonusBtn(ZubNode::ZubButtonItem*) {
    pubButtonSound();
    if (UserInfo::getInstance().getIsPubAdsSales()) return;
    if (GameScene::isAdvertPassActive()) {
        bonusButton->setEnabled(false);
        pubPopups().showLoadingPopup(false, 0.0f);
        sendPubSales(HeldInfoPopup(this), true);
        return;
    }
    pubPopups().showLoadingPopup(false, kActVideoWait);
    rewarded_video::show([asker = HeldInfoPopup(this)](int result) {
        if (TownPubInfoPopup* popup = stillShown(asker)) {
            popup->resultShowADS_Bonus(result);
        } else {
            pubLowerCover();
        }
    });
}

void TownPubInfoPopup::resultShowADS_Bonus(int result) {
    if (result == kActVideoNone || result == kActVideoFailed || result == kActVideoClosed) {
        pubLowerCover();
        bonusButton->setEnabled(true);
        pubVideoWatched(result);
        return;
    }
    pubPopups().showLoadingPopup(false, 0.0f);
    sendPubSales(HeldInfoPopup(this), true);
}

void TownPubInfoPopup::onClick_TakeRewards(ZubNode::ZubButtonItem*) {
    pubButtonSound();
    pubPopups().showLoadingPopup(false, 0.0f);
    sendPubSales(HeldInfoPopup(this), false);
}

void TownPubInfoPopup::recvTakeRewards(bool advert, const char* reply) {
    pubLowerCover();
    const int result = pubSalesResult(reply);
    if (result == pub_screens::kContributeDone) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        TownPubRegularRewardPopup* rewards = TownPubRegularRewardPopup::create();
        if (hud != nullptr && rewards != nullptr) {
            hud->addPopup(rewards, true);
            rewards->setInfo(reply);
        }
        if (advert) UserInfo::getInstance().setIsPubAdsSales(false);
        reloadRestRewardTime();
    } else if (result == kActSalesNothing) {
        reloadRestRewardTime();
    }
}

void TownPubInfoPopup::reloadRestRewardTime() {
    pubPopups().showLoadingPopup(false, 0.0f);
    PacketManager::Pub::getPubSales(
        [asker = HeldInfoPopup(this)](const char* reply) {
            if (TownPubInfoPopup* popup = stillShown(asker)) {
                popup->onReloadRestRewardTime(reply);
            } else {
                pubLowerCover();
            }
        },
        &pubLowerCover);
}

void TownPubInfoPopup::onReloadRestRewardTime(const char*) {
    pubLowerCover();
    if (hudLists(this)) drawSalesInfo();
}
