/*
 * Runs the popup's bottom buttons: entering the dungeon, or sweeping it for its rewards without a
 * fight. drawBottomButtons picks a sweepState from the lock, the clear record, the free sweeps,
 * the tickets and the gems, and a later tap acts on that stored state. Joining and sweeping first
 * pass the guild quest reminder and then a check for bag space, with each step continuing in a
 * callback that holds the popup. A sweep is sent by sendDungeonClear, and its reply updates the
 * user's counters and goods, feeds the reward popup and redraws the buttons. The advert button
 * reaches the same request through the time check.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "data/rewards/struct_reward.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "dungeon_entries_generated.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/dungeon_join_layout.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/dungeons/guild_quest_reminder.h"
#include "features/guild/town_guild_popup.h"
#include "features/missions/layer_mission.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/contents_timer.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

using namespace dungeon_join_layout;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Most of the numbers here are keys and not amounts. kFreeSweeps, kFirstSweepGems, kSweepGemStep
// and kEndlessEntries are passed to the settings lookup, so 10 does not mean ten free sweeps.
constexpr int kSweepLock = 62;
constexpr int kSweepTicket = 1103;
constexpr int kFreeSweeps = 10;
constexpr int kFirstSweepGems = 8;
constexpr int kSweepGemStep = 9;
constexpr int kEndlessEntries = 435;
constexpr int kDungeonGuildQuest = 4;
// A sweep warns when the bag has this many free equipment slots or fewer.
constexpr int kFewEquipSlots = 15;
// The one result that counts as a completed sweep; kTooFewGems gets a message of its own and
// anything else is logged as a refusal.
constexpr int kSwept = 127;
constexpr int kTooFewGems = 2;
// A reward is named by type and index together, so the equal values of kGoodsReward and kGold do
// not clash: one is the type, the other an index within it.
constexpr int kGoodsReward = 1;
constexpr int kGold = 1;
constexpr int kGems = 2;
constexpr int kAccountReward = 10;
constexpr int kSweepPassQuest = 1023;
constexpr int kSweepEventQuests[] = {10, 15};
const platform::Color3B kWarningText(255, 106, 73);
const platform::Color3B kPaperText(94, 72, 50);

int settingOf(int setting) { return GameManager::GetSettingInt(static_cast<E_SETTING>(setting)); }

const InfoContentLock* sweepLock() { return GameManager::getInstance().guide().GetInfoContentLock(kSweepLock); }

void playButtonSound() { SoundManager::SoundEffectStart(kButtonSound); }

// Centres the label and leaves 5 units free on each side: for a width of 200 the text may take 190
// and sits at 100. It has to be called again after each change of the button's width.
void placeLabel(GameButton* button, float width) {
    if (button == nullptr || button->label == nullptr) return;
    button->label->setMaxScaleWidth(width - 10.0f);
    button->label->setPositionX(width / 2.0f);
}

}  // namespace

// The price rises with each paid sweep on record. If the two settings were 100 and 50, it would be
// 100 before the first and 250 after three. The count comes from the server's reply, so the price
// changes once that has arrived.
int DungeonJoinPopup::sweepPrice() const {
    return truncatedInt(GameManager::GetSettingValue(static_cast<E_SETTING>(kFirstSweepGems)) +
                            GameManager::GetSettingValue(static_cast<E_SETTING>(kSweepGemStep)) *
                                static_cast<float>(UserInfo::getInstance().getDungeonPaidCount()));
}

// Can be negative when the bag holds more than its size, which the callers' signed comparison
// treats as full. With 100 + 20 slots, 104 pieces leave 16 and pass without a warning, while 105
// leave 15 and bring it up.
int DungeonJoinPopup::freeEquipSlots() const {
    const UserInfo& user = UserInfo::getInstance();
    return user.inventoryBase + user.inventoryExtra - user.getInventoryCount();
}

// Sets the narrow layout first, then lets each case adjust it. Since the popup is redrawn for
// other dungeons and states, whatever one case changes must be set back here before the next is
// chosen.
void DungeonJoinPopup::drawBottomButtons() {
    const UserInfo& user = UserInfo::getInstance();
    const platform::Size bottom = bottomPanel->getContentSize();
    const bool endless = dungeon->getIdx() >= kEndlessDungeonFirst;
    joinButton->setText(Language::Lang("common_1224"), 0.0f);
    joinButton->setContentSize(narrowButtonSize);
    if (endless) {
        joinButton->setPositionX(bottom.width / 2.0f);
    } else {
        joinButton->setPositionX(bottom.width / 2.0f + kButtonSpread);
        sweepButton->setContentSize(narrowButtonSize);
        sweepButton->setPositionX(bottom.width / 2.0f);
    }
    placeLabel(joinButton, joinButton->getContentSize().width);
    placeLabel(sweepButton, sweepButton->getContentSize().width);
    // Copies the sweep button's current size and position onto the lock, so it must run again
    // after every change of layout. The label sits right of the middle to leave room for the icon.
    const auto fitLock = [this] {
        sweepLockButton->setTextureSize(sweepButton->getContentSize());
        const platform::Size size = sweepLockButton->getContentSize();
        sweepLockIcon->setPosition(size.width * 0.14f, size.height * 0.55f);
        sweepLockLabel->setMaxScaleWidth(size.width - 10.0f);
        sweepLockLabel->setPosition(size.width * 0.55f, size.height * 0.55f);
        sweepLockButton->setPosition(sweepButton->getPosition());
    };
    fitLock();
    sweepLockButton->setVisible(false);
    joinButton->setEnabled(true);
    caption->setString(Language::Lang("common_893"));
    // The early returns below keep this value, so an endless or locked dungeon cannot act on a
    // state left by the one drawn before.
    sweepState = SweepState::Closed;

    if (endless) {
        sweepButton->setVisible(false);
        sweepLockButton->setVisible(false);
        caption->setString(Language::Lang("common_3064"));
        // Entry is barred once the free count has reached the limit, but a run already in progress
        // can still be resumed.
        if (!dungeon->getPlaying() && user.getDungeonFreeCount() >= settingOf(kEndlessEntries))
            joinButton->setEnabled(false);
        return;
    }
    sweepButton->setVisible(true);
    // For two buttons without the advert between them: on a panel 680 wide, the sweep is centred
    // at 170 and the join at 510.
    const auto wideLayout = [this, &bottom] {
        joinButton->setContentSize(wideButtonSize);
        joinButton->setPositionX(bottom.width * 0.75f);
        sweepButton->setContentSize(wideButtonSize);
        sweepButton->setPositionX(bottom.width * 0.25f);
        placeLabel(joinButton, wideButtonSize.width);
        placeLabel(sweepButton, wideButtonSize.width);
    };
    if (!ContentLocks::CheckContentLock(sweepLock())) {
        sweepLockButton->setVisible(true);
        sweepButton->setEnabled(false);
        adsButton->setVisible(false);
        wideLayout();
        // After wideLayout, as the lock would otherwise keep the narrow size. The next line then
        // moves the label to the middle, which fitLock does not do.
        fitLock();
        sweepLockLabel->setPosition(sweepLockButton->getContentSize().width / 2.0f,
                                    sweepLockButton->getContentSize().height * 0.55f);
        return;
    }
    const int freeSweeps = settingOf(kFreeSweeps);
    // The user's count is of sweeps used, not left: with a limit of 3 and a count of 1, two
    // remain. A count above the limit gives a negative number and falls through to the ticket.
    const int freeLeft = freeSweeps - user.getDungeonFreeCount();
    // The order is the order of spending: free sweeps go first, then tickets, then gems. A dungeon
    // that has not been cleared stays closed whatever the player owns.
    if (!dungeon->getCleared()) {
        sweepState = SweepState::Closed;
        sweepButton->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_GREEN);
        sweepButton->setText(Language::Lang("common_540"), 0.0f);
    } else if (freeLeft >= 1) {
        sweepState = SweepState::Free;
        sweepButton->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_PURPLE);
        sweepButton->setText(ZubUtils::format(Language::Lang("common_541").c_str(), freeLeft, freeSweeps), 0.0f);
    } else if (user.getItemCount(kSweepTicket) >= 1) {
        sweepState = SweepState::Ticket;
        sweepButton->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_PURPLE);
        sweepButton->setText(Language::Lang("common_1936"), 0.0f);
    } else {
        sweepState = SweepState::Gems;
        sweepButton->setButtonType(GameButton::TYPE_PRICE, GameButton::COLOR_PURPLE);
        sweepButton->setText(Language::Lang("common_540"), 0.0f);
        // The price is clamped before the cast, because a negative int would turn into a huge
        // unsigned amount.
        sweepButton->setPriceData(kGoodsReward, kGems, static_cast<std::uint32_t>(std::max(0, sweepPrice())));
    }
    sweepButton->setEnabled(sweepState != SweepState::Closed);
    // The advert is offered only where a sweep would cost gems. Its visibility also decides the
    // layout: three narrow buttons with it, two wide ones without.
    adsButton->setVisible(sweepState == SweepState::Gems);
    if (adsButton->isVisible()) {
        drawAdsButton();
    } else {
        wideLayout();
    }
    fitLock();
}

void DungeonJoinPopup::drawAdsButton() {
    const UserInfo& user = UserInfo::getInstance();
    if (GameScene::isAdvertPassActive()) adsButton->setButtonType(GameButton::TYPE_ADS_FREE);
    adsButton->setEnabled(dungeon->getCleared());
    if (user.isAvailableCoolTime(kAdsSweepTimer, settingOf(kAdsSweepLimit))) {
        adsButton->setText(Language::Lang("common_888"), 0.0f);
    } else {
        // While the wait runs, the button is disabled and its text is the time left.
        // refreshAdsCountdown takes the disabled state as its cue to keep that text up to date.
        adsButton->setEnabled(false);
        if (const ContentsTimer* timer = user.getTimer(kAdsSweepTimer))
            adsButton->setText(ZubUtils::convertNumberToTime(timer->getTotalTime(), ZubUtils::FORM_HH_MM_SS), 0.0f);
    }
    // The size is read after the type has been set, so the icon and label are placed for the
    // button as it is now drawn.
    const platform::Size size = adsButton->getContentSize();
    if (adsButton->icon != nullptr) adsButton->icon->setPosition(size.width * 0.15f, size.height * 0.5f);
    if (adsButton->label != nullptr) adsButton->label->setPosition(size.width * 0.55f, size.height * 0.5f);
}

// Meant for repeated calls while the popup is open. It rewrites the text alone; once the wait is
// over it returns early, and enabling the button remains the work of drawAdsButton.
void DungeonJoinPopup::refreshAdsCountdown() {
    if (adsButton == nullptr || adsButton->isEnabled()) return;
    const UserInfo& user = UserInfo::getInstance();
    if (user.isAvailableCoolTime(kAdsSweepTimer, settingOf(kAdsSweepLimit))) return;
    const ContentsTimer* timer = user.getTimer(kAdsSweepTimer);
    if (timer == nullptr || timer->getTotalTime() < 1) return;
    adsButton->setText(ZubUtils::convertNumberToTime(timer->getTotalTime(), ZubUtils::FORM_HH_MM_SS), 0.0f);
}

// The next step is handed over as a callback, so the caller must do nothing after this call that
// relies on the step having run.
void DungeonJoinPopup::remindGuildQuest(const std::function<void()>& next) {
    guild_quest_reminder::remind(*this, kDungeonGuildQuest, next);
}

void DungeonJoinPopup::onClick_DungeonJoin(ZubNode::ZubButtonItem* /*sender*/) {
    playButtonSound();
    // The counted reference keeps the popup alive until the answer to the reminder, even if it is
    // closed in the meantime.
    const platform::RefPtr<DungeonJoinPopup> self(this);
    remindGuildQuest([self] { self->startJoinBtnCallback(); });
}

void DungeonJoinPopup::startJoinBtnCallback() {
    const platform::RefPtr<DungeonJoinPopup> self(this);
    // Used in two ways, at once or as the alert's yes callback. It therefore captures self and
    // looks up the scene objects when it runs, not when the alert is opened.
    const auto openDeck = [self] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
        // The cast also yields null when the manager returns a popup of another type, so the one
        // test below covers a missing deck as well.
        auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getDungeon()) : nullptr;
        if (deck == nullptr) {
            platform::Log::info("dungeon entry popup: no dungeon deck popup to open");
            return;
        }
        deck->showPopup(ContentDeckPopup::DeckChanged([self](bool changed) { self->onChangeDeck(changed); }));
    };
    // Strictly more than the limit is needed: 16 free slots go straight on, 15 bring up the
    // warning. The warning does not block, since yes opens the deck all the same.
    if (freeEquipSlots() > kFewEquipSlots) {
        openDeck();
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_291"),
        ZubUtils::format(Language::Lang("common_298").c_str(), user.getInventoryCount(),
                         user.inventoryBase + user.inventoryExtra),
        openDeck, nullptr);
}

void DungeonJoinPopup::onChangeDeck(bool changed) { deckChanged = changed; }

void DungeonJoinPopup::onClick_ClearLock(ZubNode::ZubButtonItem* /*sender*/) {
    playButtonSound();
    PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(sweepLock()));
}

void DungeonJoinPopup::onClick_DungeonClear(ZubNode::ZubButtonItem* sender) {
    playButtonSound();
    // The lock is read afresh on the tap, so the answer does not depend on how the button was last
    // drawn.
    if (!ContentLocks::CheckContentLock(sweepLock())) {
        PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(sweepLock()));
        return;
    }
    const platform::RefPtr<DungeonJoinPopup> self(this);
    remindGuildQuest([self, sender] { self->startClearBtnCallback(sender); });
}

void DungeonJoinPopup::startClearBtnCallback(ZubNode::ZubButtonItem* /*sender*/) {
    PopupManager* popups = PopupManager::getInstance();
    const platform::RefPtr<DungeonJoinPopup> self(this);
    // The bag is not checked here because a ticket sweeps nothing by itself: it renews the free
    // sweeps, and the player then taps again.
    if (sweepState == SweepState::Ticket) {
        popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                               Language::Lang("common_1937"), [self] { self->useTicket(); }, nullptr);
        return;
    }
    if (freeEquipSlots() > kFewEquipSlots) {
        sweepByState();
        return;
    }
    // The yes callback calls sweepByState, which reads the state when the player answers and not
    // when the alert opens.
    const UserInfo& user = UserInfo::getInstance();
    popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_291"),
                           ZubUtils::format(Language::Lang("common_298").c_str(), user.getInventoryCount(),
                                            user.inventoryBase + user.inventoryExtra),
                           [self] { self->sweepByState(); }, nullptr);
    // The captions are replaced on the alert that has just been opened, so these calls have to
    // follow showAlertPopup.
    popups->setAlertButtonNo(Language::Lang("common_1507"));
    popups->setAlertButtonYes(Language::Lang("common_888"), E_GOODS::NONE, 0);
}

// Closed and Ticket fall through without effect; the ticket has its own path in
// startClearBtnCallback. Gems ask for one more confirmation, a free sweep is sent at once.
void DungeonJoinPopup::sweepByState() {
    if (sweepState == SweepState::Gems) {
        confirmGemSweep();
    } else if (sweepState == SweepState::Free) {
        sendDungeonClear(false);
    }
}

void DungeonJoinPopup::useTicket() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<DungeonJoinPopup> self(this);
    PacketManager::Timers::sendUseTicket(kSweepTicket, [self](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        UserInfo& user = UserInfo::getInstance();
        user.subItem(kSweepTicket, 1);
        // The count is of sweeps used, so zero gives back the full set: with a limit of 3,
        // freeLeft goes from 0 to 3.
        user.setDungeonFreeCount(0);
        // The reference keeps the object alive but not on screen. Without a parent the popup has
        // been closed, and there is nothing to redraw.
        if (self->getParent() != nullptr) self->drawInfo();
    });
}

void DungeonJoinPopup::confirmGemSweep() {
    const platform::RefPtr<DungeonJoinPopup> self(this);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_612"),
        [self] {
            // Balance and price are both read when the player says yes. Widening to 64 bits keeps
            // the comparison with the int price signed. Nothing is deducted here: the reply brings
            // the new balance.
            if (static_cast<std::int64_t>(UserInfo::getInstance().getGoods(kGems)) >= self->sweepPrice()) {
                self->sendDungeonClear(false);
                return;
            }
            PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                        Language::Lang("common_611"), nullptr, nullptr);
        },
        nullptr);
}

// Shared by free, gem and advert sweeps; byAd tells the server which kind it is. The loading popup
// opened here is closed by recvDungeonClear on each of its paths, so a new early return there must
// close it too.
void DungeonJoinPopup::sendDungeonClear(bool byAd) {
    if (dungeon == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<DungeonJoinPopup> self(this);
    PacketManager::Dungeons::clearAllDungeon(static_cast<unsigned int>(dungeon->getIdx()), byAd,
                                             [self](const char* body) { self->recvDungeonClear(body); });
}

// Applies a sweep in a fixed order: counters and goods, then the items, achievements, the reward
// popup and last the redraw. A refused sweep returns before any of the user's data is touched.
void DungeonJoinPopup::recvDungeonClear(const char* body) {
    PopupManager* popups = PopupManager::getInstance();
    // The frame has verified the body against the reply table before handing it on.
    const auto* reply = flatbuffers::GetRoot<proto::proto_clearAllDungeonReply>(body);
    if (reply->result() == kTooFewGems) {
        popups->hideLoadingPopup(false);
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                               Language::Lang("common_611"), nullptr, nullptr);
        return;
    }
    if (reply->result() != kSwept) {
        popups->hideLoadingPopup(false);
        platform::Log::info(ZubUtils::format("dungeon sweep: refused with %d", reply->result()));
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    GameScene* scene = GameScene::getInstance();
    // Stops at the limit, so sweeps paid with gems or an advert after the free ones are used up
    // leave the count alone: with a limit of 3, a count of 2 becomes 3 and then stays.
    if (user.getDungeonFreeCount() < settingOf(kFreeSweeps)) user.setDungeonFreeCount(oneMore(user.getDungeonFreeCount()));
    // A negative gain would wrap to a full purse once it is added as an amount.
    const int gold = std::max(0, reply->gold());
    StructReward account = rewardOf(kAccountReward, 0, 0);
    // The account part may be absent from the reply, in which case FlatBuffers gives null and the
    // reward keeps the values from rewardOf.
    if (const proto::proto_accountResource* level = reply->account()) {
        account.newAccountLevel = level->level();
        account.newAccountExp = level->exp();
    }
    if (scene != nullptr) {
        scene->addReward(kGoodsReward, kGold, gold);
        scene->setReward(account);
        // Gold is added as a gain, while gems are set to the balance in the reply. Swapping the
        // two calls would count the whole gem balance again on every sweep.
        scene->setReward(kGoodsReward, kGems, static_cast<unsigned int>(std::max(0, reply->gems())));
    }
    // Taken from the reply rather than counted up here; the next sweepPrice is worked out from it.
    user.setDungeonPaidCount(reply->paid_count());
    RewardPopup* rewards = RewardPopup::shared();
    if (rewards != nullptr) {
        // Shows the experience gained by this sweep, in contrast to the level and experience
        // values set on the account above.
        rewards->addReward(rewardOf(kAccountReward, 0, reply->exp()), false);
        rewards->addReward(rewardOf(kGoodsReward, kGold, gold), false);
    }
    // Equipment is held back so that it can be handed out by grade after the loop; all other
    // rewards go out in the order of the reply.
    std::vector<StructReward> equipment;
    bool undelivered = false;
    // Counts pet matches over the whole reply, not for one piece. With a bonus list holding 501
    // once and two pieces of index 501, the first is flagged and the second is not.
    std::size_t marks = 0;
    const auto* petBonus = reply->pet_bonus();
    if (const auto* list = reply->rewards()) {
        for (const proto::proto_totalResourceInfo* entry : *list) {
            // A piece without its server id cannot be owned, whichever record carried it: it is left
            // out and the player told.
            const proto::proto_equipmentResource* piece = entry->value_as_proto_equipmentResource();
            StructReward reward = GameManager::GetRewardData(entry);
            if ((piece != nullptr && piece->unique_id() == 0) || (reward.type == kEquipReward && reward.uniqueId == 0)) {
                undelivered = true;
                continue;
            }
            if (reward.type == 0) continue;
            if (reward.type == kEquipReward) {
                if (petBonus != nullptr) {
                    for (flatbuffers::uoffset_t i = 0; i < petBonus->size() && marks < petBonus->size(); ++i) {
                        if (petBonus->Get(i) != reward.index) continue;
                        reward.isPet = true;
                        ++marks;
                    }
                }
                equipment.push_back(reward);
                // The achievement count is made here, though the piece itself is added later in
                // the order of grade.
                if (scene != nullptr) scene->battleAchievementsRewardSetting(reward.type, reward.index, reward.count);
                continue;
            }
            if (scene != nullptr) {
                scene->addReward(reward, false);
                scene->battleAchievementsRewardSetting(reward.type, reward.index, reward.count);
            }
            if (rewards != nullptr) rewards->addReward(reward, false);
        }
    }
    // The dungeon is tested again because the reply arrives some time after the request was sent.
    // A sweep counts each monster of each floor as one kill.
    if (scene != nullptr && dungeon != nullptr) {
        for (const InfoWorldMap* floor : dungeon->getFloors()) {
            if (floor == nullptr) continue;
            for (const InfoMonster* monster : scene->getCurrentMonster(dungeon->getIdx(), floor->getX(), floor->getY()))
                if (monster != nullptr)
                    scene->battleAchievementsMonsterSetting(floor->getFieldType(), monster->getIdx(), 1);
        }
        // Both checks come after the loops, when all rewards and monsters of the sweep have been
        // recorded.
        scene->battleAchievementsRewardCheck();
        scene->battleAchievementsMonsterCheck(true);
    }
    while (!equipment.empty()) {
        // The best remaining piece is taken on each turn. max_element returns the first of equals,
        // so pieces of the same grade keep the reply's order: grades 2, 5, 5 go out as the first
        // 5, the second 5, then 2.
        auto best = std::max_element(equipment.begin(), equipment.end(), [](const StructReward& a, const StructReward& b) {
            return a.grade < b.grade;
        });
        if (scene != nullptr) scene->addReward(*best, false);
        if (rewards != nullptr) rewards->addReward(*best, false);
        equipment.erase(best);
    }
    if (undelivered) popups->showToastPopup(Language::Lang("common_300"));
    // When a piece was left out, the reward popup carries the same message as the toast, in the
    // warning colour.
    if (rewards != nullptr)
        rewards->showPopup(Language::Lang("common_535"), Language::Lang(undelivered ? "common_300" : "common_894"),
                           RewardPopup::TYPE_COLLECT, undelivered ? kWarningText : kPaperText);
    if (LayerMission* missions = LayerMission::fromHud(); missions != nullptr && missions->isVisible()) {
        missions->drawGuildQuestList(true);
        missions->setLayerMissionAlarms();
    }
    // Follows the counter updates, so the buttons are drawn from the new free and paid counts. A
    // popup closed while waiting has no parent and is skipped, but its rewards have still been
    // given.
    if (getParent() != nullptr) drawInfo();
    if (scene != nullptr) scene->drawPortalDungeonJoin();
    popups->hideLoadingPopup(false);
    if (scene != nullptr) {
        scene->addUserPassQuestCount(kSweepPassQuest, 1, {});
        for (int quest : kSweepEventQuests) scene->addInfoEventQuestCount(quest, 0, 0, 1);
    }
}

// Goes straight to the time check, without the guild quest reminder or the bag warning. The sweep
// is sent once the advert's grant callback runs.
void DungeonJoinPopup::onClick_Ads(ZubNode::ZubButtonItem* /*sender*/) {
    playButtonSound();
    sendAdsTimeCheck();
}
