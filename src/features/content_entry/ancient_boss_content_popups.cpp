/*
 * Runs the two team popups of the ancient boss: one enters the fight, the other replaces a fallen
 * team in the middle of it. For entry, showPopup reads the deck, recvContentDeckIdx shows either
 * the free entries left or a ticking countdown, and startBattle leads to recvEnterDungeon. For a
 * change, the editor reports refilled slots, which unlocks the button, and recvChangeDeckData then
 * informs the battle. Both reply handlers treat a null reply as result 0, which ends in their
 * general refusal toast. Counts and the remaining wait are kept in UserInfo, not in the popups.
 */
#include "features/content_entry/ancient_boss_content_popups.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <utility>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "features/event_quests/ancient_boss_event_popup.h"
#include "features/team_editing/ancient_boss_deck_view.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_team_list.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Used by both popups, so the change edits the same deck slot that the entry opens.
constexpr int kAncientBossSlotType = 25;
// Results of the team change that get their own handling. Any other value, including the 0 used
// for a missing reply, gets the general toast in recvChangeDeckData.
constexpr int kTeamChanged = 127;
constexpr int kNoChangeLeft = 10;
constexpr int kChangeRefused = 50;
constexpr float kChangePanelHeight = 144.0f;

int changesAllowed() { return GameManager::GetSettingInt(E_SETTING::BOSS_HUNT_REPLACEMENT); }

}  // namespace

AncientBossChangingContentPopup* AncientBossChangingContentPopup::create() {
    return initSharedPopup(new AncientBossChangingContentPopup);
}

DeckView* AncientBossChangingContentPopup::getDeckView() const { return ancientBossDeckView; }

void AncientBossChangingContentPopup::initUI() {
    // No close button and no paid start: the run goes on only with a new team.
    buildFrame(platform::Size(kPopupWidth, kPopupHeight), visibleSize.height / 2.0f, nullptr, false);
    titleLabel->setString(Language::Lang("common_533"));
    // The editor gives up 110 plus the 144 of the change panel from the popup's height, and 20
    // from its width.
    ancientBossDeckView = AncientBossDeckView::create(
        platform::Size(popupSize.width - 20.0f, popupSize.height - 110.0f - kChangePanelHeight));
    placeDeckView(ancientBossDeckView);
    if (ancientBossDeckView != nullptr) {
        // Reports from the editor come through here to unlock the button, which showPopup leaves
        // disabled.
        ancientBossDeckView->changeCountCallback = [this](int refilled, bool allChanged) {
            onChangeDeckCount(refilled, allChanged);
        };
    }
}

void AncientBossChangingContentPopup::showPopup(DeckChanged callback) {
    slotType = kAncientBossSlotType;
    PopupBase::showPopup();
    changeDeckCallback = std::move(callback);
    if (ancientBossDeckView != nullptr) {
        // The mode is set before show, so the editor already opens for replacing the fallen.
        ancientBossDeckView->deckChangeMode = true;
        ancientBossDeckView->show(kAncientBossSlotType, true);
    }
    if (freeButton == nullptr) return;
    freeButton->setEnabled(false);
    drawChangeCount(static_cast<int>(UserInfo::getInstance().getAncientBossChangeCount()));
}

// With 2 changes made and 5 allowed, the button's text ends in (2/5). It uses freeButton
// unchecked, so callers must test it for null first.
void AncientBossChangingContentPopup::drawChangeCount(int made) {
    freeButton->setText(Language::Lang("common_3079") + ZubUtils::format("(%d/%d)", made, changesAllowed()), 0.0f);
}

void AncientBossChangingContentPopup::onChangeDeckCount(int refilled, bool allChanged) {
    if (freeButton == nullptr) return;
    // The stored count covers changes the server has already taken; refilled covers those made in
    // the editor but not yet sent. With 1 stored and 2 refilled the button shows 3.
    drawChangeCount(static_cast<int>(UserInfo::getInstance().getAncientBossChangeCount()) + refilled);
    freeButton->setEnabled(allChanged);
}

void AncientBossChangingContentPopup::startBattle() {
    // The message raises and lowers the cover; with no team to send it calls back at once.
    // Cached for the run; the hold only covers a scene torn down mid-request.
    PacketManager::EventDungeons::changeHeroAncientBossEvent(
        [this, keep = platform::RefPtr<AncientBossChangingContentPopup>(this)](const char* reply) {
            recvChangeDeckData(reply);
        });
}

// Only an accepted team updates the stored count, calls the battle back and hides the popup. Any
// refusal leaves all three alone and shows a toast, so the player can press again.
void AncientBossChangingContentPopup::recvChangeDeckData(const char* reply) {
    PopupManager* popups = PopupManager::getInstance();
    // Verified by the message; null when there was no team to send, which is refused as any other.
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_changeHeroAncientBossEventReply>(reply)
                                          : nullptr;
    const int result = answer != nullptr ? answer->result() : 0;
    if (result == kTeamChanged) {
        UserInfo::getInstance().setAncientBossChangeCount(answer->change_count());
        if (changeDeckCallback) changeDeckCallback(true);
        hidePopup();
        GameSceneUI* hud = GameSceneUI::getInstance();
        MenuLayer* team = hud != nullptr ? hud->getMenuLayer(static_cast<int>(E_MENU::HEROES)) : nullptr;
        // A heroes menu that is already showing is shown again after the change; one that is not
        // showing is left alone.
        if (team != nullptr && team->isShowing()) team->showMenuLayer();
        return;
    }
    // A refusal keeps the battle paused and this popup up; the dungeon's exit stays open.
    const char* key = result == kNoChangeLeft ? "common_2337" : result == kChangeRefused ? "common_799" : "common_2165";
    popups->showToastPopup(Language::Lang(key));
}

// --- The entry ---

namespace {

// Results of the entry request. Entered and gone both close the popups, no entry left has its own
// toast, and the rest are shown by number.
constexpr int kBossEntered = 127;
constexpr int kBossEventGone = 13;
constexpr int kBossNoEntryLeft = 10;
constexpr float kBossCountdownStep = 1.0f;
// Marks the countdown among this node's actions, so isCountingDown can find it.
constexpr int kBossCountdownTag = 4361;

int freeEntries() { return GameManager::GetSettingInt(E_SETTING::BOSS_HUNT_RESPAWN_COUNT); }
int freeEntriesUsed() { return static_cast<int>(UserInfo::getInstance().getAncientBossFreeCount()); }

// Gives null when there is no HUD, and also when the popup found under that name is of another
// type.
AncientBossEventPopup* shownEventPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<AncientBossEventPopup*>(hud->getPopup(AncientBossEventPopup::kName)) : nullptr;
}

}  // namespace

AncientBossContentPopup* AncientBossContentPopup::create() { return initSharedPopup(new AncientBossContentPopup); }

void AncientBossContentPopup::initUI() {
    ContentDeckPopup::initUI();
    titleLabel->setString(Language::Lang("common_533"));
}

void AncientBossContentPopup::showPopup(DeckChanged callback) {
    slotType = kAncientBossSlotType;
    // Must be a copy: the original is moved into the read's callback below, which would otherwise
    // pass on an empty function.
    changeDeckCallback = callback;
    // Cached for the run; the hold only covers a scene torn down mid-read, and goes with a read that
    // has no answer too. The read raises and lowers the cover.
    const platform::RefPtr<AncientBossContentPopup> self(this);
    PacketManager::TeamList::readContentDeckIdx(
        slotType, [self, callback = std::move(callback)](const char*) { self->recvContentDeckIdx(callback); });
}

void AncientBossContentPopup::recvContentDeckIdx(const DeckChanged& callback) {
    openWithDeck(kAncientBossSlotType);
    // Set again once openWithDeck has run, so the caller's callback is the one in place whatever
    // the opening did.
    changeDeckCallback = callback;
    // Clears a countdown left from an earlier opening. Two running at once would take two seconds
    // off for each real one.
    stopAllActions();
    if (freeButton == nullptr) return;
    const int limit = freeEntries();
    const int left = countLeft(limit, freeEntriesUsed());
    if (left < 1) {
        // Runs even with no time left: its first step brings a time at or below 0 to 0 and stops.
        platform::Action* countdown = platform::RepeatForever::create(
            platform::Sequence::create(platform::DelayTime::create(kBossCountdownStep),
                                       platform::CallFunc::create([this] { minusRestTime(); })));
        countdown->setTag(kBossCountdownTag);
        runAction(countdown);
        // Drawn at once, because the first tick comes only after a full second.
        drawRestTime();
        freeButton->setEnabled(false);
    } else {
        freeButton->setText(Language::Lang("common_1216") + ZubUtils::format("(%d/%d)", left, limit), 0.0f);
        freeButton->setEnabled(true);
    }
    freeButton->setVisible(true);
    if (priceButton != nullptr) priceButton->setVisible(false);
}

// False once minusRestTime has reached 0 and stopped the action, even if the popup is still open.
bool AncientBossContentPopup::isCountingDown() const {
    return isVisible() && getActionByTag(kBossCountdownTag) != nullptr;
}

void AncientBossContentPopup::minusRestTime() {
    UserInfo& user = UserInfo::getInstance();
    // The 1.0 taken off matches kBossCountdownStep; changing one without the other would make the
    // clock run at the wrong speed. From 1.5 the time goes to 0.5, then to -0.5, which is set to 0
    // and ends the countdown.
    double left = user.getAncientBossEventLeftTime() - 1.0;
    if (left <= 0.0) {
        left = 0.0;
        stopAllActions();
    }
    // Stored before drawing, since drawRestTime reads the time back from UserInfo.
    user.setAncientBossEventLeftTime(left);
    drawRestTime();
}

void AncientBossContentPopup::drawRestTime() {
    if (freeButton == nullptr) return;
    freeButton->setText(ZubUtils::convertNumberToTime(UserInfo::getInstance().getAncientBossEventLeftTime(),
                                                      ZubUtils::FORM_HH_MM_SS),
                        0.0f);
}

void AncientBossContentPopup::hidePopup() {
    stopAllActions();
    ContentDeckPopup::hidePopup();
}

void AncientBossContentPopup::onClickFreeButton() {
    // Counts are read again at the press rather than taken from the drawn text. With 3 allowed and
    // 3 used, 3 <= 3 refuses the start.
    if (freeEntries() <= freeEntriesUsed()) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1222"));
        return;
    }
    // Only a full team of five enters.
    startFlow(false, "common_3078");
}

void AncientBossContentPopup::startBattle() {
    // Raised here and lowered first thing in recvEnterDungeon, before any result is looked at, so
    // each outcome clears it.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::EventDungeons::enterAncientBossDungeon(
        [this, keep = platform::RefPtr<AncientBossContentPopup>(this)](const char* reply) {
            recvEnterDungeon(reply);
        });
}

void AncientBossContentPopup::recvEnterDungeon(const char* reply) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    // The message verified the reply before handing it on.
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_enterAncientBossEventReply>(reply) : nullptr;
    const int result = answer != nullptr ? answer->result() : 0;
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Entering and a vanished event share the clean-up, but only entering joins the dungeon. The
    // event popup is told true when the event is gone.
    if (result == kBossEntered || result == kBossEventGone) {
        if (result == kBossEntered) {
            if (GameScene* scene = GameScene::getInstance()) scene->dungeonAncientBossJoin();
        }
        // Comes before allPopupClose, because shownEventPopup finds the popup through the HUD's
        // own list.
        if (AncientBossEventPopup* event = shownEventPopup()) event->hidePopup(result == kBossEventGone);
        if (hud != nullptr) hud->allPopupClose(false);
        return;
    }
    if (result == kBossNoEntryLeft) {
        popups->showToastPopup(Language::Lang("common_1222"));
        return;
    }
    // Puts the result number into the message; a missing reply shows 0.
    popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
}
