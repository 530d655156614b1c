/*
 * Runs the entry popup shared by two dungeons, with their differences supplied by the content
 * record and the virtual hooks. Showing it first sends a read; the reply fills the record and
 * sweep amount, and only then does the popup appear and draw itself. Each draw also decides the
 * sweep mode, which a later press on the sweep button follows. A sweep passes through the guild
 * quest reminder, a ticket or gem question where needed, and a confirmation before anything is
 * sent, and its reply leads back to a redraw. Callbacks hold a reference to the popup, since it
 * may be closed while they are pending.
 */
#include "features/dungeons/dungeon_pet_popup.h"

#include <cstdint>
#include <string>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/rewards/struct_reward.h"
#include "dungeon_entries_generated.h"
#include "features/arena/rank_popup.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/guild_quest_reminder.h"
#include "features/dungeons/season_time_text.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/dungeon_entry_counts.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kButtonSoundPet = "sound/ui/ui_button.mp3";
constexpr int kSweptPet = 127;
constexpr float kSeasonBoxPaddingPet = 20.0f;
constexpr float kPaidCaptionSizePet = 26.0f;
constexpr int kGemsRewardPet = 1;
const platform::Color3B kRewardTextPet(94, 72, 50);

float petSetting(E_SETTING setting) { return GameManager::GetSettingValue(setting); }

}  // namespace

DungeonPetPopup::~DungeonPetPopup() = default;

// Resolves the content's member pointer on the shared UserInfo. The result is a reference, so
// writing through it changes the player state itself.
DungeonEntryCounts& DungeonPetPopup::counts() const { return UserInfo::getInstance().*content.counts; }

// The cast drops the fraction: a setting of 3.7 gives 3 free uses.
int DungeonPetPopup::freeUses() { return static_cast<int>(petSetting(E_SETTING::PET_DUNGEON_RESPAWN_COUNT)); }

// The price grows linearly with the paid uses already made, and the sum is cut to an integer only
// at the end. With a base of 100 and an increment of 50, the first paid use costs 100 and the
// third, with paidMade at 2, costs 200.
int DungeonPetPopup::paidPrice(int paidMade) {
    return static_cast<int>(petSetting(E_SETTING::PET_DUNGEON_RESPAWN_GEM) +
                            petSetting(E_SETTING::PET_DUNGEON_RESPAWN_INCREMENT) * static_cast<float>(paidMade));
}

// Only asks for the data; onRead does the actual showing. If the request fails, the loading popup
// goes away and this popup is not shown. The deck flag is cleared here so that an edit from an
// earlier visit does not carry over.
void DungeonPetPopup::showPopup() {
    deckChanged = false;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<DungeonPetPopup> self(this);
    PacketManager::Dungeons::readDungeonPet(
        [self](const char* body) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            self->onRead(body);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void DungeonPetPopup::onRead(const char* body) {
    // The message stored timer 5 and the counters; the record and the sweep's amount are read here.
    const auto* reply = flatbuffers::GetRoot<proto::proto_readPetDungeonReply>(body);
    UserInfo::getInstance().setTimer(season_time_text::kSeasonTimer, reply->timer(), UserInfo::kKeepTimerValue,
                                     UserInfo::kKeepTimerValue);
    // The list may be absent, and the first entry of this dungeon's kind ends the search. Without
    // a match the record and the amount keep their previous values.
    if (const auto* entries = reply->counts()) {
        for (const proto::proto_petDungeonCount* entry : *entries) {
            if (entry->kind() != content.readKind) continue;
            bestRecord = entry->best_record();
            sweepAmount = entry->sweep_amount();
            break;
        }
    }
    // The base version is named explicitly because a plain call would reach the override above and
    // send the read again.
    PopupBase::showPopup();
    seasonTime = 0.0f;
    scheduleUpdate();
    drawInfo();
}

void DungeonPetPopup::hidePopup() { hidePopup(true); }

// Passing false only takes the popup down and stops its updates; the leave steps below are
// skipped.
void DungeonPetPopup::hidePopup(bool leave) {
    PopupBase::hidePopup();
    unscheduleUpdate();
    if (!leave) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) hud->endedMainQuestAuto();
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    (scene->*content.leave)();
    // The field team is rebuilt only if the entry deck reported an edit and no character change is
    // under way. The flag is cleared first, so one edit leads to one rebuild.
    if (deckChanged && !scene->getChangeCharacter()) {
        deckChanged = false;
        scene->setMyTeam();
    }
}

// Redraws the season time about once a second instead of every frame. The sum restarts at zero and
// drops the excess: steps of 0.4 reach 1.2 on the third frame, which draws and begins again from
// 0.
void DungeonPetPopup::update(float dt) {
    seasonTime += dt;
    if (seasonTime < 1.0f) return;
    drawSeasonTime();
    seasonTime = 0.0f;
}

void DungeonPetPopup::drawSeasonTime() {
    if (seasonLabel == nullptr || seasonBox == nullptr) return;
    seasonLabel->setString(season_time_text::text());
    const platform::Size box = seasonBox->getContentSize();
    // The box follows the text, so the string must be set before its width is read. A text 180
    // wide gives a box of 200 and a label centred at 100.
    seasonBox->setContentSize(platform::Size(seasonLabel->getContentSize().width + kSeasonBoxPaddingPet, box.height));
    seasonLabel->setPosition(seasonBox->getContentSize().width / 2.0f, box.height / 2.0f);
}

void DungeonPetPopup::drawInfo() {
    if (sweepButton == nullptr) return;
    drawSeasonTime();
    // This hook runs before canEnter is asked, so a choice made in it can still decide whether
    // entry is possible.
    beforeDraw();
    if (bestEffect != nullptr) bestEffect->setVisible(bestRecord != 0);
    std::string digits = ZubUtils::toString(bestRecord);
    bestLabel->setString(ZubUtils::addCommaToString(digits, 3, ','));
    drawSweepButton();
    joinButton->setEnabled(canEnter());
    if (canEnter()) return;
    // drawSweepButton may just have chosen a usable mode. It has to be reset as well as the button
    // disabled, because startClearBtnCallback looks at the mode alone.
    sweepMode = SweepMode::Off;
    sweepButton->setEnabled(false);
}

// Chooses the sweep mode in a fixed order: free uses first, then a ticket, then gems. With 2 of 3
// free uses left, a ticket in the inventory is not considered; with none left and no ticket, the
// button turns into a price button.
void DungeonPetPopup::drawSweepButton() {
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(content.sweepLock);
    const bool open = ContentLocks::CheckContentLock(lock);
    lockedSweepButton->setVisible(!open);
    // Off is set up front so that the early return below leaves no mode from an earlier draw.
    sweepMode = SweepMode::Off;
    if (!open || bestRecord <= 0) {
        sweepButton->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_PURPLE);
        sweepButton->setEnabled(false);
        // The lock icon shows only when the content is locked, not when the sole obstacle is a
        // missing record.
        if (sweepButton->icon != nullptr) sweepButton->icon->setVisible(!open);
        return;
    }
    const int maximum = freeUses();
    const int remaining = countLeft(maximum, counts().freeUsed);
    sweepButton->setEnabled(true);
    if (remaining >= 1) {
        sweepMode = SweepMode::Free;
        sweepButton->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_PURPLE);
        sweepButton->setText(ZubUtils::format(Language::Lang(content.freeSweepCaption).c_str(), remaining, maximum), 0.0f);
    } else if (UserInfo::getInstance().getItemCount(content.ticketItem) != 0) {
        sweepMode = SweepMode::Ticket;
        sweepButton->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_PURPLE);
        sweepButton->setText(Language::Lang("common_1936"), 0.0f);
    } else {
        sweepMode = SweepMode::Gems;
        sweepButton->setButtonType(GameButton::TYPE_PRICE, GameButton::COLOR_PURPLE);
        sweepButton->setText(Language::Lang(content.sweepCaption), kPaidCaptionSizePet);
        // The amount shown comes from the same paidPrice calculation that askGems repeats before
        // it accepts the payment.
        sweepButton->setPriceData(kGemsRewardPet, static_cast<int>(E_GOODS::GEM),
                                  static_cast<std::uint32_t>(paidPrice(counts().paidMade)));
    }
    // The icon stands for the lock only.
    if (sweepButton->icon != nullptr && sweepMode != SweepMode::Gems) sweepButton->icon->setVisible(false);
}

void DungeonPetPopup::onClick_Close(ZubNode::ZubButtonItem* /*sender*/) {
    hidePopup(true);
    SoundManager::SoundEffectStart(kButtonSoundPet);
}

void DungeonPetPopup::onClick_Info(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kButtonSoundPet);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (GuidePopup* guide = GuidePopup::create(content.guideType)) hud->addPopup(guide, true);
}

void DungeonPetPopup::onClick_Rank(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kButtonSoundPet);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The ranking reads its chain and shows itself once read.
    RankPopup* ranking = RankPopup::create(static_cast<E_RANKPOPUP>(content.rankKind));
    // The ranking popup is created before this check, so either a missing HUD or a failed creation
    // ends here.
    if (hud == nullptr || ranking == nullptr) return;
    hud->addPopup(ranking, false);
}

void DungeonPetPopup::onClick_ClearLock(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kButtonSoundPet);
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(content.sweepLock);
    PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(lock));
}

void DungeonPetPopup::onClick_Clear(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSoundPet);
    const platform::RefPtr<DungeonPetPopup> self(this);
    // The sweep continues only when the reminder calls back, which may be after this handler has
    // returned.
    remindGuildQuest([self, sender] { self->startClearBtnCallback(sender); });
}

void DungeonPetPopup::onClick_Join(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSoundPet);
    const platform::RefPtr<DungeonPetPopup> self(this);
    remindGuildQuest([self, sender] { self->startJoinBtnCallback(sender); });
}

void DungeonPetPopup::remindGuildQuest(const std::function<void()>& next) {
    guild_quest_reminder::remind(*this, content.guildQuest, next);
}

// The mode is read when the reminder hands over, not at the moment of the click, so a redraw in
// between takes effect.
void DungeonPetPopup::startClearBtnCallback(ZubNode::ZubButtonItem* /*button*/) {
    switch (sweepMode) {
    case SweepMode::Ticket:
        // The empty function means that declining the ticket has no follow-up, unlike on the join
        // path, where it opens the deck.
        askTicket({});
        break;
    case SweepMode::Free:
        sendClear();
        break;
    case SweepMode::Gems:
        askGems();
        break;
    case SweepMode::Off:
        break;
    }
}

void DungeonPetPopup::startJoinBtnCallback(ZubNode::ZubButtonItem* button) {
    // The join button reads "common_1224"; only where the language gives it the ticket's text does
    // it offer the ticket first, and declining still opens the deck.
    if (button != nullptr && button->label != nullptr && button->label->getString() == Language::Lang("common_1936")) {
        const platform::RefPtr<DungeonPetPopup> self(this);
        askTicket([self] { self->openEntryDeck(); });
        return;
    }
    openEntryDeck();
}

// Serves both the sweep and the join; the caller decides what a refusal leads to, while acceptance
// leads to useTicket in both cases.
void DungeonPetPopup::askTicket(const std::function<void()>& declined) {
    const platform::RefPtr<DungeonPetPopup> self(this);
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_1937"), [self] { self->useTicket(); }, declined);
}

// A ticket does not sweep by itself. Once the request is answered, one ticket is taken off the
// local count and the used free entries return to 0, so the redraw can offer free sweeps again and
// the player presses the button once more.
void DungeonPetPopup::useTicket() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<DungeonPetPopup> self(this);
    PacketManager::Timers::sendUseTicket(content.ticketItem, [self](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        UserInfo::getInstance().subItem(self->content.ticketItem, 1);
        self->counts().freeUsed = 0;
        // The popup is kept by the HUD when hidden: only a shown one is redrawn.
        if (self->isVisible()) self->drawInfo();
    });
}

void DungeonPetPopup::askGems() {
    PopupManager* popups = PopupManager::getInstance();
    const platform::RefPtr<DungeonPetPopup> self(this);
    popups->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2695"),
        [self] {
            // The price is worked out when the player agrees, not when the question opens, so it
            // uses the current count of paid entries. Holding exactly the price is enough: 200
            // gems cover a price of 200.
            const auto price = static_cast<std::uint32_t>(paidPrice(self->counts().paidMade));
            if (UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)) >= price) {
                // No gems are deducted here; this only moves on to the confirmation.
                self->sendClear();
                return;
            }
            PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                        Language::Lang("common_611"), nullptr, nullptr);
        },
        nullptr);
    // The captions are replaced after the alert has been opened by the call above, so the order of
    // these calls matters.
    popups->setAlertButtonNo(Language::Lang("common_1507"));
    popups->setAlertButtonYes(Language::Lang("common_888"), E_GOODS::NONE, 0);
}

// Opens a confirmation showing the record and amount from the last read. The dungeon's own request
// goes out only from the confirm callback, and declining sends nothing.
void DungeonPetPopup::sendClear() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const platform::RefPtr<DungeonPetPopup> self(this);
    ClearGuidePopup* confirm = ClearGuidePopup::create(
        Language::Lang(content.header), Language::Lang("common_2696"), content.confirmLayout, confirmLeftIcon(),
        bestRecord, confirmRightIcon(), sweepAmount,
        [self] {
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            self->sendSweep(
                [self](const char* body) {
                    PopupManager::getInstance()->hideLoadingPopup(false);
                    self->onSwept(body);
                },
                [] { PopupManager::getInstance()->hideLoadingPopup(false); });
        },
        nullptr);
    if (confirm != nullptr) hud->addPopup(confirm, true);
}

void DungeonPetPopup::onSwept(const char* body) {
    // The message applied the reply and showed its own refusal; a refused sweep still lists the
    // dungeon's reward, at a count of 0.
    const auto* reply = flatbuffers::GetRoot<proto::proto_clearPetDungeonReply>(body);
    const bool swept = reply->result() == kSweptPet;
    StructReward reward;
    reward.type = content.rewardType;
    // The reply's index and count are used only after a success, so a refusal cannot list an
    // amount as if it had been granted.
    reward.index = swept ? reply->reward_index() : 0;
    reward.count = swept ? reply->reward_count() : 0;
    if (RewardPopup* rewards = RewardPopup::shared()) {
        rewards->addReward(reward, false);
        rewards->showPopup(Language::Lang(content.rewardTitle), Language::Lang("common_2490"),
                           RewardPopup::TYPE_COLLECT, kRewardTextPet);
    }
    // Runs after a refusal too, and works out the button's mode and price again from the current
    // counters.
    drawInfo();
}

void DungeonPetPopup::openEntryDeck() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // Each missing link in the chain, from the HUD to the deck manager to a popup of another type,
    // ends as a null deck, so the single check below covers them all.
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>((decks->*content.deck)()) : nullptr;
    if (deck == nullptr) {
        platform::Log::info("pet dungeon popup: no entry deck popup to open");
        return;
    }
    const platform::RefPtr<DungeonPetPopup> self(this);
    // The deck popup reports whether it was edited. The answer is only stored here, and hidePopup
    // acts on it when the player leaves.
    deck->showPopup([self](bool changed) { self->onChangeDeck(changed); });
}
