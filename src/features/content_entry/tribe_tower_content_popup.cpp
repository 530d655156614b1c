/*
 * Shows the entry popup of the selected tribe's tower and starts its battle. Opening is a chain of
 * reads: the deck index, then the tower's state, then the advert timer, each drawing its part when
 * it answers. While the popup lives, update refreshes the advert button about once a second from
 * the stored timer. Free, paid and advert entries all pass the team checks in enter before
 * startBattle, and each writes the advert flag in UserInfo first, so the battle is marked with the
 * way it was entered.
 */
#include "features/content_entry/tribe_tower_content_popup.h"

#include <string>
#include <utility>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/team_editing/tribe_tower_deck_view.h"
#include "net/messages/packet_manager_quests.h"
#include "net/messages/packet_manager_team_list.h"
#include "net/messages/packet_manager_timers.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/rewarded_video.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"
#include "toolkit/checked_number.h"

namespace {

constexpr int kTowerSlotType = 30;
constexpr int kTowerAdsDailyQuest = 1036;
constexpr int kTowerHeroes = 5;

int towerSetting(E_SETTING setting) { return GameManager::GetSettingInt(setting); }
// A limit of 0 turns adverts off: initUI then hides the advert button and centres the others.
int advertLimit() { return towerSetting(E_SETTING::SEED_DAILY_ENTRANCE_AD); }

void towerAlert(PopupManager::TYPE type, const char* title, const char* body, PopupManager::Callback yes) {
    PopupManager::getInstance()->showAlertPopup(type, Language::Lang(title), Language::Lang(body), std::move(yes),
                                                nullptr);
}

}  // namespace

TribeTowerContentPopup* TribeTowerContentPopup::create() { return initSharedPopup(new TribeTowerContentPopup); }

// Null when there is no deck view or when it is of another kind.
TribeTowerDeckView* TribeTowerContentPopup::getTribeDeckView() const {
    return dynamic_cast<TribeTowerDeckView*>(getDeckView());
}

// The timer kind depends on the selected tribe, so it is looked up on each use and not kept.
int TribeTowerContentPopup::advertKind() const {
    return GameManager::getInstance().dungeons().GetTribeAdsType(UserInfo::getInstance().getSelectedTribeTower());
}

// One setting serves as both the base price and the step, and the count of paid entries is kept
// per tribe.
int TribeTowerContentPopup::paidPrice() const {
    const float step = GameManager::GetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE_RUBY);
    return entryPrice(step, step, UserInfo::getInstance().getTribeTowerPaidCount(UserInfo::getInstance().getSelectedTribeTower()));
}

void TribeTowerContentPopup::initUI() {
    // The X only hides: the tower's team is not the field team's.
    buildFrame(platform::Size(kPopupWidth, 800.0f), visibleSize.height * 0.35f, [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(system_popup::kButtonSound);
        hidePopup();
    });
    const platform::Size panel = bottomPanel->getContentSize();
    // Read before the free button is moved below, so the advert button takes the height that the
    // frame gave it.
    const platform::Vec2 freeAt = freeButton != nullptr ? freeButton->getPosition() : platform::Vec2(panel.width * 0.3f, panel.height * 0.47f);
    // Price and free button share one spot, with the advert button to their right.
    if (priceButton != nullptr) priceButton->setPosition(panel.width * 0.3f, panel.height * 0.47f);
    if (freeButton != nullptr) freeButton->setPosition(panel.width * 0.3f, panel.height * 0.47f);

    adsEntryButton = addAdvertButton([this](ZubNode::ZubButtonItem* sender) { onClick_ADS(sender); }, "adsEntryButton",
                                     panel.width * 0.7f, freeAt.y);

    // The deck view gets the height left over by the panel and a fixed 110: a popup 800 high with
    // a panel of 200 leaves 490.
    placeDeckView(TribeTowerDeckView::create(
        platform::Size(popupSize.width - 20.0f, popupSize.height - 110.0f - panel.height)));

    if (advertLimit() == 0) {
        if (adsEntryButton != nullptr) adsEntryButton->setVisible(false);
        if (priceButton != nullptr) priceButton->setPositionX(panel.width / 2.0f);
        if (freeButton != nullptr) freeButton->setPositionX(panel.width / 2.0f);
    }
    updateElapsed = 0.0f;
    // Unscheduled first, so that running initUI again does not meet an update that is already
    // scheduled.
    unscheduleUpdate();
    scheduleUpdate();
}

void TribeTowerContentPopup::showPopup(DeckChanged callback) {
    slotType = kTowerSlotType;
    // The read raises and lowers the cover; the hold goes with a read that has no answer too.
    const platform::RefPtr<TribeTowerContentPopup> self(this);
    // The lambda owns the callback and is mutable so that it can move it out again, which makes it
    // good for a single answer.
    PacketManager::TeamList::readContentDeckIdx(slotType, [self, callback = std::move(callback)](const char*) mutable {
        // The base is named explicitly. A plain showPopup call would come back to this override
        // and start the read again without end.
        self->ContentDeckPopup::showPopup(std::move(callback));
        self->drawInfo();
    });
}

void TribeTowerContentPopup::drawInfo() {
    // This cover stays up during the tower read, and drawOpened lowers it before anything else.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::ZuvuvorTribe::readTribeTower(
        [this, keep = platform::RefPtr<TribeTowerContentPopup>(this)](const char*) { drawOpened(); });
}

void TribeTowerContentPopup::drawOpened() {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // The deck read showed the popup; closed since, a late tower read opens nothing again.
    if (!isVisible()) return;
    PopupBase::showPopup();
    if (DeckView* view = getDeckView()) {
        view->deckChangeMode = true;
        view->show(kTowerSlotType, true);
    }
    const UserInfo& user = UserInfo::getInstance();
    const int tribe = user.getSelectedTribeTower();
    titleLabel->setString(ZubUtils::format("%dF %s", user.getTribeTowerFloor(), Language::Lang("common_555").c_str()));
    // Sets the free entry as the starting state. drawCountedEntry then gets the daily limit, the
    // tribe's free count and the next gem price to settle what is shown.
    priceButton->setVisible(false);
    freeButton->setVisible(true);
    freeButton->setText(Language::Lang("common_1216"), 0.0f);
    drawCountedEntry(towerSetting(E_SETTING::SEED_DAILY_ENTRANCE), user.getTribeTowerFreeCount(tribe), paidPrice(), false);
    drawAdvertIcon(adsEntryButton, GameScene::isAdvertPassActive());
    // The advert button's count and state wait for this read, because they come from the timer it
    // refreshes.
    PacketManager::Timers::readAdsTime(
        advertKind(),
        [this, keep = platform::RefPtr<TribeTowerContentPopup>(this)](const char*) { drawAdsButton(); });
}

// Runs when the timer read answers, by which time the popup may have been closed.
void TribeTowerContentPopup::drawAdsButton() {
    if (adsEntryButton == nullptr || !isVisible()) return;
    const UserInfo& user = UserInfo::getInstance();
    const int kind = advertKind();
    const ContentsTimer* timer = user.getTimer(kind);
    // Without a timer there is no count to show, so the button is disabled and its label stays as
    // it was.
    if (timer == nullptr) {
        adsEntryButton->setEnabled(false);
        return;
    }
    const int limit = advertLimit();
    const int left = countLeft(limit, timer->getUseCount());
    // The time is shown only when all three hold: the cool-time check fails, no advert is left and
    // time remains. With a limit of 3 and 1 used, 2 are left and the count is shown instead.
    if (!user.isAvailableCoolTime(kind, 1) && left <= 0 && timer->getTotalTime() >= 1) {
        adsEntryButton->setEnabled(false);
        if (adsEntryButton->label)
            adsEntryButton->label->setString(
                ZubUtils::convertNumberToTime(timer->getTotalTime(), ZubUtils::FORM_HH_MM_SS));
        return;
    }
    if (adsEntryButton->label)
        adsEntryButton->label->setString(
            ZubUtils::format(Language::Lang("seed_daily_entrance_ad").c_str(), left, limit));
    // The label comes from the use count but the enabled state from the cool time, so the button
    // can be disabled while its label still shows adverts left.
    adsEntryButton->setEnabled(user.isAvailableCoolTime(kind, limit));
}

void TribeTowerContentPopup::update(float dt) {
    // Frame times add up to at least a second and then restart from 0, dropping the excess. With
    // steps of 0.4 the refresh comes at 1.2.
    updateElapsed += dt;
    if (updateElapsed < 1.0f) return;
    updateElapsed = 0.0f;
    // The button is hidden when adverts are turned off, so there is nothing to refresh.
    if (adsEntryButton == nullptr || !adsEntryButton->isVisible()) return;
    const UserInfo& user = UserInfo::getInstance();
    const int kind = advertKind();
    const ContentsTimer* timer = user.getTimer(kind);
    const int limit = advertLimit();
    if (user.isAvailableCoolTime(kind, limit)) {
        if (timer == nullptr) return;
        const int left = limit - timer->getUseCount();
        if (adsEntryButton->label)
            adsEntryButton->label->setString(ZubUtils::format(Language::Lang("seed_daily_entrance_ad").c_str(), left, limit));
        // With a limit of 3 and 3 used, 0 are left and the button is disabled even though the
        // cool-time check passed.
        adsEntryButton->setEnabled(left > 0);
    } else if (timer != nullptr && timer->getTotalTime() >= 1) {
        // The button is disabled once, when it is still enabled, while the label is rewritten on
        // each refresh so that the time counts down.
        if (adsEntryButton->isEnabled()) adsEntryButton->setEnabled(false);
        if (adsEntryButton->label)
            adsEntryButton->label->setString(
                ZubUtils::convertNumberToTime(timer->getTotalTime(), ZubUtils::FORM_HH_MM_SS));
    }
}

// Checks the team in a fixed order: an empty deck slot, no hero placed, a fallen hero, then a team
// that is not full. The first three end with a notice, and `then` is dropped without being called.
void TribeTowerContentPopup::enter(std::function<void()> then) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    UserInfo& user = UserInfo::getInstance();
    if (user.isUnitSlotEmpty(kTowerSlotType)) {
        towerAlert(PopupManager::TYPE_ONE_BUTTON, "common_994", "common_2293", nullptr);
        return;
    }
    user.setLocalLeaderEquip(1);
    // The same five heroes the editor places and saves.
    int placed = 0;
    bool fallen = false;
    for (const auto& [id, health] : user.getTribeTowerSlotList(user.getSelectedTribeTower())) {
        // The list can name heroes that are not in the team. Only those with a non-zero tower slot
        // count as placed.
        if (user.getTribeTowerSlot(id) == 0) continue;
        ++placed;
        // Ids below 1 still count as placed but are not looked up among the fallen.
        if (id >= 1 && user.isDieInTribeTower(id)) fallen = true;
    }
    if (placed == 0) {
        towerAlert(PopupManager::TYPE_ONE_BUTTON, "common_1017", "common_1679", nullptr);
        return;
    }
    // Tested before the team size, so four heroes with one fallen get this notice and not the
    // question about an incomplete team.
    if (fallen) {
        towerAlert(PopupManager::TYPE_ONE_BUTTON, "common_994", "common_2292", nullptr);
        return;
    }
    if (placed == kTowerHeroes) {
        if (then) then();
        return;
    }
    // An incomplete team may still enter if the player agrees. With three heroes placed, `then`
    // becomes the answer to the yes button and runs only from there.
    towerAlert(PopupManager::TYPE_TWO_BUTTON, "common_1017", "common_800", std::move(then));
}

void TribeTowerContentPopup::onClickFreeButton() {
    // Cleared because an earlier advert entry may have left the flag set, which would mark this
    // free entry as an advert one.
    UserInfo::getInstance().setTribeAdsEnter(false);
    enter([this] { startBattle(); });
}

void TribeTowerContentPopup::onClickPriceButton() {
    UserInfo::getInstance().setTribeAdsEnter(false);
    // Gems are checked before the team, so a player who cannot pay sees only the toast and none of
    // the team notices.
    if (!hasGems(paidPrice())) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_611"));
        return;
    }
    enter([this] { startBattle(); });
}

// No request is sent from here. The scene joins the tower first, and the open popups are closed
// after that.
void TribeTowerContentPopup::startBattle() {
    if (GameScene* scene = GameScene::getInstance()) scene->dungeonTribeTowerJoin();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
}

void TribeTowerContentPopup::onClick_ADS(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    const int kind = advertKind();
    // The stored timer gives a quick refusal. If it allows the advert, the timer is read again
    // before any video starts, since the stored one may be out of date.
    if (!UserInfo::getInstance().isAvailableCoolTime(kind, advertLimit())) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Timers::readAdsTime(
        kind,
        [this, keep = platform::RefPtr<TribeTowerContentPopup>(this)](const char* reply) {
            // The cover is lowered on both outcomes: by recvAdsTimeCheck when the read answers,
            // and by the second callback otherwise.
            recvAdsTimeCheck(reply);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void TribeTowerContentPopup::recvAdsTimeCheck(const char*) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (UserInfo::getInstance().getCoolTime(advertKind()) < 1) {
        // The team is checked before the video, so that a player does not watch it only to be
        // turned back over the team.
        enter([this] { callAds(); });
        return;
    }
    towerAlert(PopupManager::TYPE_ONE_BUTTON, "common_1017", "common_396", nullptr);
}

void TribeTowerContentPopup::callAds() {
    // The pass replaces the video, and the entry continues as if it had been watched.
    if (GameScene::isAdvertPassActive()) {
        enterByAdvert();
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 10.0f);
    rewarded_video::show([this, keep = platform::RefPtr<TribeTowerContentPopup>(this)](int result) {
        checkAdsResult(result);
    });
}

void TribeTowerContentPopup::checkAdsResult(int result) {
    // Lowered first, so the popup is usable again when the video failed and no battle starts.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (rewarded_video::playedThrough(result, rewarded_video::FailedToast::Untouchable)) enterByAdvert();
}

void TribeTowerContentPopup::enterByAdvert() {
    // Set only after the video played through or was skipped by the pass, and before startBattle,
    // so the flag is in place when the scene joins.
    UserInfo::getInstance().setTribeAdsEnter(true);
    if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kTowerAdsDailyQuest, 1, nullptr);
    PacketManager::Quests::updateDailyQuest(kTowerAdsDailyQuest, nullptr);
    startBattle();
}
