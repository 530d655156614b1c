/*
 * Decides which bottom buttons the popup offers and carries out joining and sweeping.
 * drawBottomButtons works out sweepState from the weekday, the floors and the counters, and the
 * sweep handler acts on that state. Join and sweep both pass the guild quest reminder first, then
 * a question if the inventory is full; a sweep is confirmed once more before its request is sent.
 * A successful reply updates the local counters, goods and quests, shows the rewards and draws the
 * buttons again. Callbacks hold a counted reference to the popup, since they may run after it has
 * been closed.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "content_clears_generated.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "data/rewards/struct_reward.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/dungeon_defense_layout.h"
#include "features/dungeons/dungeon_defense_popup.h"
#include "features/dungeons/guild_quest_reminder.h"
#include "features/dungeons/sweep_rewards.h"
#include "features/guild/town_guild_popup.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace defense_layout = dungeon_defense_layout;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kFreeSweepsDefSweep = 147;
constexpr int kFirstSweepGemsDefSweep = 148;
constexpr int kSweepGemStepDefSweep = 149;
constexpr int kSweepTicketDefSweep = 1107;
constexpr int kGemsDefSweep = 2;
constexpr int kRelicGuildQuestDefSweep = 7;
constexpr int kSweptDefSweep = 127;
// Has the same value as the daily quest number below but goes to a different counter, so the two
// are separate constants.
constexpr int kSweepPassQuestDefSweep = 1003;
constexpr int kSweepDailyQuestDefSweep = 1003;
constexpr int kRewardPortraitDefSweep = 1013;
// The sweep's refusals and their texts; any other result, or none, reads "common_1013".
constexpr std::pair<int, const char*> kSweepRefusalsDefSweep[] = {{2, "common_611"}, {7, "common_302"}, {106, "common_1144"}};
const platform::Color3B kPaperTextDefSweep(94, 72, 50);

// Settings come back as float; callers that need a count or a price cast the result themselves.
float settingOfDefSweep(int setting) { return GameManager::GetSettingValue(static_cast<E_SETTING>(setting)); }

void sweepRefusedDefSweep(const char* key) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang(key), nullptr, nullptr);
}

}  // namespace

// Price of the next paid sweep: the first price plus one step for each paid sweep already made.
// With a first price of 50, a step of 25 and two paid sweeps it is 50 + 25 * 2 = 100. The fraction
// is cut off after the sum.
int DungeonDefensePopup::sweepPrice() const {
    return static_cast<int>(settingOfDefSweep(kFirstSweepGemsDefSweep) +
                            settingOfDefSweep(kSweepGemStepDefSweep) * static_cast<float>(UserInfo::getInstance().relicDefence.paidMade));
}

// Can fall below zero when more items are held than there are slots, so callers test for > 0 and
// not for != 0.
int DungeonDefensePopup::freeEquipSlots() const {
    const UserInfo& user = UserInfo::getInstance();
    return user.inventoryBase + user.inventoryExtra - user.getInventoryCount();
}

// Brings sweepState and the three buttons into step. A sweep is offered in a fixed order: free
// ones first, then a ticket, then gems. It has to be called again after any change to the
// counters, the ticket count, the weekday or the selected floor.
void DungeonDefensePopup::drawBottomButtons() {
    const UserInfo& user = UserInfo::getInstance();
    const int used = user.relicDefence.freeUsed;
    const int total = static_cast<int>(settingOfDefSweep(kFreeSweepsDefSweep));
    const int left = countLeft(total, used);
    const int price = sweepPrice();
    const int weekday = getYoil();
    // Set before any early return, so a path that offers no sweep can't keep the state of an
    // earlier draw.
    sweepState = SweepState::Closed;
    // Leaves the free button visible but greyed out and hides the gem button, which lies on the
    // same spot.
    const auto sweepUnavailable = [this] {
        freeSweepButton->setVisible(true);
        freeSweepButton->setEnabled(false);
        gemSweepButton->setVisible(false);
        gemSweepButton->setEnabled(false);
    };
    // On another day's tab neither joining nor sweeping is possible.
    if (weekday != todayYoil) {
        joinButton->setEnabled(false);
        sweepUnavailable();
        return;
    }
    joinButton->setEnabled(true);
    // A weekday outside the list, or a stored floor below 1, counts as floor 1, which the next
    // check treats as nothing to sweep.
    const int next = weekday >= 1 && weekday <= static_cast<int>(yoilFloors.size())
                         ? std::max(1, yoilFloors[static_cast<std::size_t>(weekday - 1)])
                         : 1;
    if (next == 1) {
        sweepUnavailable();
        return;
    }
    // Floors up to the origin floor can't be joined: with origin 5, floor 5 is disabled and floor
    // 6 stays open.
    if (getCurrentYoilOriginFloor() >= selectedFloor) joinButton->setEnabled(false);
    if (left >= 1) {
        sweepState = SweepState::Free;
        gemSweepButton->setVisible(false);
        freeSweepButton->setVisible(true);
        freeSweepButton->setEnabled(true);
        // The plain text stands while no free sweep has been used; after that the button shows how
        // many are left of the total.
        freeSweepButton->setText(used == 0 ? Language::Lang("common_888")
                                           : ZubUtils::format(Language::Lang("common_892").c_str(), left, total),
                                 0.0f);
    } else if (user.getItemCount(kSweepTicketDefSweep) >= 1) {
        // Reached only when the free sweeps are used up. Using the ticket sets their counter back
        // to zero, so the next draw can offer them again.
        sweepState = SweepState::Ticket;
        gemSweepButton->setVisible(false);
        freeSweepButton->setVisible(true);
        freeSweepButton->setEnabled(true);
        freeSweepButton->setText(Language::Lang("common_1936"), 0.0f);
    } else {
        sweepState = SweepState::Gems;
        freeSweepButton->setVisible(false);
        gemSweepButton->setVisible(true);
        gemSweepButton->setPriceText(ZubUtils::toString(price), 0.0f);
        // Compared in 64 bits so that a large amount isn't narrowed to int. Holding exactly the
        // price is enough.
        gemSweepButton->setEnabled(static_cast<std::int64_t>(user.getGoods(kGemsDefSweep)) >= price);
    }
}

void DungeonDefensePopup::remindGuildQuest(const std::function<void()>& next) {
    guild_quest_reminder::remind(*this, kRelicGuildQuestDefSweep, next);
}

void DungeonDefensePopup::onClickDungeonJoin(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(defense_layout::kButtonSound);
    // The reminder may call back later, so the captured reference keeps the popup alive until
    // then. The other callbacks here do the same.
    const platform::RefPtr<DungeonDefensePopup> self(this);
    remindGuildQuest([self] { self->startJoinBtnCallback(); });
}

void DungeonDefensePopup::startJoinBtnCallback() {
    const platform::RefPtr<DungeonDefensePopup> self(this);
    // Kept as a function because it runs either at once or from the full inventory question. It
    // reads the selected floor when it runs, not when join was tapped.
    const auto openDeck = [self] {
        if (Battle* battle = Battle::getInstance()) battle->setDefenseIndex(self->getSelectedFloor());
        GameSceneUI* hud = GameSceneUI::getInstance();
        ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
        // A missing relic deck and one of another type both give null here, and the join then ends
        // with a log line.
        auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getRelic()) : nullptr;
        if (deck == nullptr) {
            platform::Log::info("relic defence popup: no relic deck popup to open");
            return;
        }
        deck->showPopup(ContentDeckPopup::DeckChanged([self](bool changed) { self->onChangeDeck(changed); }));
    };
    if (freeEquipSlots() > 0) {
        openDeck();
        return;
    }
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_301"), openDeck, nullptr);
}

void DungeonDefensePopup::onClickDungeonClear(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(defense_layout::kButtonSound);
    const platform::RefPtr<DungeonDefensePopup> self(this);
    remindGuildQuest([self] { self->startClearBtnCallback(); });
}

void DungeonDefensePopup::startClearBtnCallback() {
    PopupManager* popups = PopupManager::getInstance();
    const platform::RefPtr<DungeonDefensePopup> self(this);
    // The ticket path skips the inventory check because it only resets the free counter and brings
    // no items.
    if (sweepState == SweepState::Ticket) {
        popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                               Language::Lang("common_1937"), [self] { self->useTicket(); }, nullptr);
        return;
    }
    // Nothing is on offer in this state. It is tested here, after the reminder, because the
    // buttons may have been redrawn in the meantime.
    if (sweepState == SweepState::Closed) return;
    SoundManager::SoundEffectStart(defense_layout::kButtonSound);
    if (freeEquipSlots() > 0) {
        confirmSweep();
        return;
    }
    popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_301"),
                           [self] { self->confirmSweep(); }, nullptr);
}

void DungeonDefensePopup::confirmSweep() {
    // This value fills the two texts only; the request reads the floor again once the player
    // confirms.
    const int origin = getCurrentYoilOriginFloor();
    const platform::RefPtr<DungeonDefensePopup> self(this);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, ZubUtils::format(Language::Lang("common_926").c_str(), origin),
        ZubUtils::format(Language::Lang("common_1231").c_str(), origin), [self] { self->sendDefenseDungeonClear(); },
        nullptr);
}

void DungeonDefensePopup::useTicket() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<DungeonDefensePopup> self(this);
    PacketManager::Timers::sendUseTicket(kSweepTicketDefSweep, [self](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        UserInfo& user = UserInfo::getInstance();
        // The local ticket count and the free counter change together in the reply, before the
        // redraw that depends on both.
        user.subItem(kSweepTicketDefSweep, 1);
        user.relicDefence.freeUsed = 0;
        // The popup may have been closed while waiting. The reference keeps the object valid, but
        // without a parent there is nothing to draw.
        if (self->getParent() != nullptr) self->drawBottomButtons();
    });
}

void DungeonDefensePopup::sendDefenseDungeonClear() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<DungeonDefensePopup> self(this);
    PacketManager::Dungeons::clearDungeonDefenceNow(
        static_cast<unsigned int>(todayYoil), static_cast<unsigned int>(getCurrentYoilOriginFloor()),
        [self](const char* body) { self->recvDefenseDungeonClear(body); },
        [] {
            // No reply, or one that failed verification: nothing counted.
            PopupManager::getInstance()->hideLoadingPopup(false);
            sweepRefusedDefSweep("common_1013");
        });
}

void DungeonDefensePopup::recvDefenseDungeonClear(const char* body) {
    PopupManager* popups = PopupManager::getInstance();
    // Comes before any return, so the loading popup goes away for refusals too.
    popups->hideLoadingPopup(false);
    // The frame has verified the body against the reply table before handing it on.
    const auto* reply = flatbuffers::GetRoot<proto::proto_clearDungeonDefenceReply>(body);
    // An absent result reads 0, which no refusal uses: it shows the text of any other result.
    if (reply->result() != kSweptDefSweep) {
        // The general text stays unless the result is in the table: 7 gives "common_302", while 50
        // keeps "common_1013".
        const char* key = "common_1013";
        for (const auto& [code, text] : kSweepRefusalsDefSweep) {
            if (reply->result() == code) key = text;
        }
        sweepRefusedDefSweep(key);
        return;
    }
    GameScene* scene = GameScene::getInstance();
    UserInfo& user = UserInfo::getInstance();
    if (scene != nullptr) scene->addUserPassQuestCount(kSweepPassQuestDefSweep, 1, {});
    // The same rule as for the buttons: with a total of 3, a counter of 2 makes this sweep free
    // and raises it to 3, and the next one is paid.
    if (user.relicDefence.freeUsed < static_cast<int>(settingOfDefSweep(kFreeSweepsDefSweep))) {
        ++user.relicDefence.freeUsed;
    } else {
        // Read before paidMade goes up, or the player would be charged the following step: 100
        // instead of 75 with a first price of 50, a step of 25 and one paid sweep made. The lower
        // bound of 0 keeps a negative price from turning into a huge unsigned amount.
        const int price = std::max(0, sweepPrice());
        ++user.relicDefence.paidMade;
        user.subGoods(kGemsDefSweep, static_cast<std::uint32_t>(price));
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    }
    RewardPopup* rewards = RewardPopup::shared();
    std::string text = Language::Lang("common_1691");
    sweep_rewards::add(reply->rewards(), scene, rewards, text, [](GameScene& shown, const StructReward& reward) {
        shown.checkPortraitCondition(kRewardPortraitDefSweep, reward.grade, 0);
    });
    if (scene != nullptr) {
        scene->addUserGuildQuestCount(kRelicGuildQuestDefSweep, 1, {});
        scene->addUserDailyQuestCount(kSweepDailyQuestDefSweep, 1, {});
    }
    const int weekday = getYoil();
    // A weekday outside the range gives an empty name instead of reading past the labels.
    const std::string dayName =
        weekday >= 1 && weekday <= kWeekdays ? yoilLabels[static_cast<std::size_t>(weekday - 1)] : std::string();
    // Opens only if at least one reward was collected, so an empty reply shows no popup.
    if (rewards != nullptr && rewards->isRewardList())
        rewards->showPopup(ZubUtils::format(Language::Lang("common_225").c_str(), dayName.c_str(),
                                            getCurrentYoilOriginFloor()),
                           text, RewardPopup::TYPE_COLLECT, kPaperTextDefSweep);
    // The counters have moved, so the offer may change, for example from free to ticket or gems.
    if (getParent() != nullptr) drawBottomButtons();
}
