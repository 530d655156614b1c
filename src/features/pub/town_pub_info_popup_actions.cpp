// The master's popup's buttons and the replies they wait for: the ad-funded investment, the sales
// collection with or without the ad-paid bonus, and the sales re-read after it.
#include <flatbuffers/flatbuffers.h>

#include <string>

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
constexpr int kActVideoWatched = 0;
constexpr int kActSalesNothing = 30;

PopupManager& pubPopups() { return *PopupManager::getInstance(); }

void pubButtonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

// The popup that asked, held for its answer; a reply that comes after it closed touches no screen.
using HeldInfoPopup = platform::RefPtr<TownPubInfoPopup>;

void pubLowerCover() { pubPopups().hideLoadingPopup(false); }

void pubLockToast(int lock) { pubPopups().showToastPopup(ContentLocks::GetContentLockMsgIdx(lock)); }

// Only a video played to its end counts; any other result toasts why.
bool pubVideoWatched(int result) { return rewarded_video::playedThrough(result, rewarded_video::FailedToast::Untouchable); }

// The ad-funded investment's reply, applied whether or not the popup is still shown; only the
// popup that asked is redrawn.
void applyPubADSInvest(const char* reply, const HeldInfoPopup& asker) {
    const pub_screens::ContributeReply contribution(reply);
    switch (contribution.result()) {
        case pub_screens::kContributeDone: {
            contribution.storeCounters(false);
            pubPopups().showToastPopup(Language::Lang("common_1606"));
            pub_screens::countAdvertView();
            contribution.storeLevel();
            // Asked after the level is stored: re-entering a risen pub may have closed the popup.
            if (TownPubInfoPopup* popup = stillShown(asker)) popup->drawPubInfo();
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

void sendPubADSInvest(HeldInfoPopup asker) {
    pubPopups().showLoadingPopup(false, 0.0f);
    PacketManager::Pub::contributeUserPub(
        PacketManager::Pub::kContributeAdvert, {},
        [asker = std::move(asker)](const char* reply) { applyPubADSInvest(reply, asker); }, &pubLowerCover);
}

// Today's sales read again; the sales tab is redrawn only on the popup that asked, if still shown.
void rereadPubSales(HeldInfoPopup asker) {
    pubPopups().showLoadingPopup(false, 0.0f);
    PacketManager::Pub::getPubSales(
        [asker = std::move(asker)](const char* reply) {
            if (TownPubInfoPopup* popup = stillShown(asker)) {
                popup->onReloadRestRewardTime(reply);
            } else {
                pubLowerCover();
            }
        },
        &pubLowerCover);
}

void sendPubSales(HeldInfoPopup asker, bool advert) {
    PacketManager::Pub::finishUserPubSales(
        advert,
        [asker = std::move(asker)](bool byAdvert, const char* reply) {
            if (TownPubInfoPopup* popup = stillShown(asker)) {
                popup->recvTakeRewards(byAdvert, reply);
                return;
            }
            // No popup is left to show the rewards; the bonus is still spent and the sales read again.
            pubLowerCover();
            const int result = pubSalesResult(reply);
            if (byAdvert && result == pub_screens::kContributeDone) UserInfo::getInstance().setIsPubAdsSales(false);
            if (result == pub_screens::kContributeDone || result == kActSalesNothing) rereadPubSales(HeldInfoPopup());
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
            return;
        }
        pubLowerCover();
        // A video watched to its end still earns the investment once its popup is gone.
        if (result == kActVideoWatched) sendPubADSInvest(HeldInfoPopup());
    });
}

void TownPubInfoPopup::resultShowADS_Invest(int result) {
    if (!pubVideoWatched(result)) {
        pubLowerCover();
        adsInvestButton->setEnabled(true);
        return;
    }
    adsInvestButton->setEnabled(false);
    adsInvestButton->setText(Language::Lang("common_434"), 0);
    sendADSInvest();
}

void TownPubInfoPopup::sendADSInvest() { sendPubADSInvest(HeldInfoPopup(this)); }

void TownPubInfoPopup::recvADSInvest(const char* reply) { applyPubADSInvest(reply, HeldInfoPopup(this)); }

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
            return;
        }
        pubLowerCover();
        // A video watched to its end still collects the sales with the bonus once its popup is gone.
        if (result == kActVideoWatched) {
            pubPopups().showLoadingPopup(false, 0.0f);
            sendPubSales(HeldInfoPopup(), true);
        }
    });
}

void TownPubInfoPopup::resultShowADS_Bonus(int result) {
    if (!pubVideoWatched(result)) {
        pubLowerCover();
        bonusButton->setEnabled(true);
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

void TownPubInfoPopup::reloadRestRewardTime() { rereadPubSales(HeldInfoPopup(this)); }

void TownPubInfoPopup::onReloadRestRewardTime(const char*) {
    pubLowerCover();
    if (hudLists(this)) drawSalesInfo();
}
