// Receiving posts: one on its row, or all in a run of requests within the bag's room.
#include <algorithm>
#include <string>

#include "data/mail/info_gift.h"
#include "features/gifts/gift_popup.h"
#include "mail_generated.h"
#include "net/messages/packet_manager_mail.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/system_popup_parts.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The limited-offer trigger of receiving mail.
constexpr int kReceivedMailTiming = 13;
const platform::Color3B kCollectedText(94, 72, 50);

bool bagHasRoom(const InfoGift& post) {
    return post.getRewardTotalCnt() <= 0 || UserInfo::getInstance().isInventoryEnough(post.getRewardTotalCnt());
}

void mailAlert(const char* text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang(text), nullptr, nullptr);
}

// The shared reward popup while it holds what a run collected.
RewardPopup* collected() {
    RewardPopup* rewards = RewardPopup::shared();
    return rewards != nullptr && rewards->isRewardList() ? rewards : nullptr;
}

// Shows what a run collected; false when it collected nothing.
bool showCollected() {
    RewardPopup* rewards = collected();
    if (rewards == nullptr) return false;
    rewards->showPopup(Language::Lang("common_861"), "", RewardPopup::TYPE_COLLECT, kCollectedText);
    return true;
}

void reportReceivedMail() {
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kReceivedMailTiming), {});
}

// The reply's result byte; a body that cannot be read counts as refused.
int resultOf(const char* body) {
    if (body == nullptr) return -1;
    const auto* reply = flatbuffers::GetRoot<proto::proto_receiveUserPostInfoReply>(body);
    return reply != nullptr ? reply->result() : -1;
}

}  // namespace

void GiftPopup::onClick_All() {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang("common_655"),
                                                [this] {
                                                    SoundManager::SoundEffectStart(system_popup::kButtonSound);
                                                    if (GiftPopup* popup = listedAsker(this)) popup->sendNewAllReceive();
                                                },
                                                nullptr);
}

void GiftPopup::onClick_One(InfoGift* gift) {
    if (gift == nullptr) return;
    PopupManager* popups = PopupManager::getInstance();
    popups->showLoadingPopup(false, 0.0f);
    if (!bagHasRoom(*gift)) {
        popups->hideLoadingPopup(false);
        if (!showCollected()) mailAlert("common_295");
        return;
    }
    // Only the mailbox that asked is redrawn, while it is open; a HUD built since has its own.
    const auto done = [asker = platform::RefPtr<GiftPopup>(this)] {
        PopupManager::getInstance()->hideLoadingPopup(false);
        if (stillShown(asker) != nullptr && asker->isVisible()) asker->drawUI(true);
        reportReceivedMail();
    };
    PacketManager::Mail::recvNewGift(static_cast<unsigned int>(gift->getGiftIdx()), false, [done](const char*) { done(); },
                                     [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void GiftPopup::sendNewAllReceive() {
    PopupManager* popups = PopupManager::getInstance();
    // The cover stays up between the steps of a run: without it this is the run's first step.
    if (!popups->isLoadingPopup()) {
        popups->showLoadingPopup(false, 0.0f);
        pickedInRun.clear();
        if (RewardPopup* rewards = RewardPopup::shared()) rewards->clearList();
    }
    // A run that goes on after the mailbox closed, or after its HUD gave way to a new one, still
    // receives and reports, but opens nothing.
    const bool shown = isVisible() && hudLists(this);
    if (unreceived.empty()) {
        popups->hideLoadingPopup(false);
        if (collected() != nullptr) {
            if (shown) showCollected();
            reportReceivedMail();
        } else if (shown) {
            mailAlert("common_704");
        }
        return;
    }
    InfoGift* picked = nullptr;
    if (bagHasRoom(*unreceived.front())) {
        picked = unreceived.front();
    } else {
        const auto noBag = std::find_if(unreceived.begin(), unreceived.end(),
                                        [](const InfoGift* post) { return post->getRewardTotalCnt() <= 0; });
        if (noBag != unreceived.end()) picked = *noBag;
    }
    // A post picked before in this run was not taken off the list: the run ends there.
    const bool pickedBefore =
        picked != nullptr && std::find(pickedInRun.begin(), pickedInRun.end(), picked->getGiftIdx()) != pickedInRun.end();
    if (picked == nullptr || picked->getGiftIdx() == 0 || pickedBefore) {
        popups->hideLoadingPopup(false);
        if (shown && !showCollected()) mailAlert(pickedBefore ? "common_704" : "common_295");
        return;
    }
    pickedInRun.push_back(picked->getGiftIdx());
    // A refused or lost step ends the run with the cover down; what it collected before stays in
    // the reward list, unseen until the next run clears it.
    const auto endRun = [] { PopupManager::getInstance()->hideLoadingPopup(false); };
    // The run stays with the mailbox that began it: a HUD built since has a mailbox of its own.
    const platform::RefPtr<GiftPopup> asker(this);
    PacketManager::Mail::recvNewGift(
        static_cast<unsigned int>(picked->getGiftIdx()), true,
        [endRun, asker](const char* body) {
            if (GameSceneUI::getInstance() == nullptr) {
                endRun();
                return;
            }
            if (stillShown(asker) != nullptr && asker->isVisible()) {
                asker->drawUI(true);
            } else {
                asker->sortPosts();
            }
            // Refused: the handler has told why.
            if (resultOf(body) != 0) {
                endRun();
                return;
            }
            asker->sendNewAllReceive();
        },
        endRun);
}
