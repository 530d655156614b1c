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
#include "pub_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/game_button.h"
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

// The popup the HUD still shows; a reply that comes after it closed touches no screen.
TownPubInfoPopup* shownInfoPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<TownPubInfoPopup*>(hud->getPopup(TownPubInfoPopup::kName)) : nullptr;
}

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
            if (TownPubInfoPopup* popup = shownInfoPopup()) popup->drawPubInfo();
            break;
        }
        case 106: pubPopups().showToastPopup(Language::Lang("common_260")); break;
        case 20: pubPopups().showToastPopup(Language::Lang("common_1487")); break;
        default: pubPopups().showToastPopup(ResultTexts::codeText(contribution.result())); break;
    }
    // Last, so the cover that a re-entry of the pub has just raised goes down too.
    pubLowerCover();
}

void sendPubSales(bool advert) {
    PacketManager::Pub::finishUserPubSales(
        advert,
        [](bool byAdvert, const char* reply) {
            if (TownPubInfoPopup* popup = shownInfoPopup()) {
                popup->recvTakeRewards(byAdvert, reply);
                return;
            }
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
    rewarded_video::show([](int result) {
        if (TownPubInfoPopup* popup = shownInfoPopup()) {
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
        sendPubSales(true);
        return;
    }
    pubPopups().showLoadingPopup(false, kActVideoWait);
    rewarded_video::show([](int result) {
        if (TownPubInfoPopup* popup = shownInfoPopup()) {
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
    sendPubSales(true);
}

void TownPubInfoPopup::onClick_TakeRewards(ZubNode::ZubButtonItem*) {
    pubButtonSound();
    pubPopups().showLoadingPopup(false, 0.0f);
    sendPubSales(false);
}

void TownPubInfoPopup::recvTakeRewards(bool advert, const char* reply) {
    pubLowerCover();
    if (reply == nullptr) return;
    const auto* table = flatbuffers::GetRoot<proto::proto_finishUserPubSalesReply>(reply);
    if (!reinterpret_cast<const flatbuffers::Table*>(table)->CheckField(proto::proto_finishUserPubSalesReply::VT_RESULT))
        return;
    if (table->result() == pub_screens::kContributeDone) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        TownPubRegularRewardPopup* rewards = TownPubRegularRewardPopup::create();
        if (hud != nullptr && rewards != nullptr) {
            hud->addPopup(rewards, true);
            rewards->setInfo(reply);
        }
        if (advert) UserInfo::getInstance().setIsPubAdsSales(false);
        reloadRestRewardTime();
    } else if (table->result() == kActSalesNothing) {
        reloadRestRewardTime();
    }
}

void TownPubInfoPopup::reloadRestRewardTime() {
    pubPopups().showLoadingPopup(false, 0.0f);
    PacketManager::Pub::getPubSales(
        [](const char* reply) {
            if (TownPubInfoPopup* popup = shownInfoPopup()) {
                popup->onReloadRestRewardTime(reply);
            } else {
                pubLowerCover();
            }
        },
        &pubLowerCover);
}

void TownPubInfoPopup::onReloadRestRewardTime(const char*) {
    pubLowerCover();
    if (shownInfoPopup() != nullptr) drawSalesInfo();
}
