/*
 * Runs the ancient boss lobby from a server read to its closing. Opening and reloading both go
 * through readEvent(), whose reply leads to drawUI(); that fills the labels and reward slots from
 * UserInfo and the event table and restarts a one-second countdown. A slot's index ties its
 * widgets, its record and its cell's tag together, so a tap finds the right level to claim or
 * describe. A successful claim reads the event again instead of editing the local list. Joining
 * hands over to the entry popup, which reports a team change back, and closing uses that flag to
 * decide whether the field team must be set again.
 */
#include "features/event_quests/ancient_boss_event_popup.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cmath>

#include "data/e_event_popup_type.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "event_dungeons_generated.h"
#include "features/content_entry/ancient_boss_content_popups.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/event/event_screen_rules.h"
#include "features/event_quests/event_lobby_frame.h"
#include "features/event_quests/event_rank_popup.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "ui/text_button.h"

namespace parts = dungeon_lab_parts;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kAncientLobbyScreen = "ancient boss lobby";
constexpr int kAncientLobbyKind = 53;
const platform::Color3B kLobbyGold(246, 206, 44);

// The claim's refusals and their toasts; any other code shows "common_1004" with it.
struct LobbyClaimText {
    int code;
    const char* key;
};
constexpr LobbyClaimText kLobbyClaimTexts[] = {
    {13, "common_1154"}, {15, "common_691"}, {45, "common_1135"}, {50, "common_1595"}, {51, "common_981"}};

void lobbyToast(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

// Looks the level up in the user's claimed list, which holds dungeon levels and not slot numbers.
bool lobbyClaimed(int level) {
    const std::vector<int>& taken = UserInfo::getInstance().getAncientBossRewards();
    return std::find(taken.begin(), taken.end(), level) != taken.end();
}

// Copies the record's reward into the form that both the reward cell and the info popup take.
StructReward lobbyReward(const InfoEventAncientBoss& record) {
    StructReward reward;
    reward.type = record.getRewardType();
    reward.index = record.getRewardIdx();
    reward.count = record.getRewardCount();
    return reward;
}

ZubNode::ZubLabel* lobbyLabel(const std::string& text, float size, const platform::Color3B& colour) {
    return parts::label(text, size, colour, true, false);
}

}  // namespace

AncientBossEventPopup* AncientBossEventPopup::create() { return initSharedPopup(new AncientBossEventPopup); }

void AncientBossEventPopup::showPopup() {
    // Each opening starts without a pending team change, so an edit from an earlier visit is not
    // applied when this one closes.
    deckChanged = false;
    readEvent(true);
}

// Leaves deckChanged alone, so a team edit made before a claim still reaches the field on closing.
void AncientBossEventPopup::reloadData() { readEvent(false); }

// The loading cover goes up before the request and comes down in both callbacks, whether the read
// succeeds or fails. With show false the popup's visibility is not touched, which is what a redraw
// after a claim needs.
void AncientBossEventPopup::readEvent(bool show) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const OpeningRead<AncientBossEventPopup> opening(this);
    PacketManager::EventDungeons::readAncientBossEvent(
        [opening, show](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // A lobby closed meanwhile keeps the values the read stored and draws nothing.
            AncientBossEventPopup* lobby = opening.popup();
            if (lobby == nullptr) return;
            // The qualified call reaches the base version; the plain virtual call would come back
            // to this class's showPopup() and start another read. Showing comes before drawing, so
            // the countdown starts on a popup that is already up.
            if (show) lobby->PopupBase::showPopup();
            lobby->drawUI();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

void AncientBossEventPopup::initUI() {
    setName(kName);
    event_lobby_frame::Look look;
    look.title = "common_3060";
    look.image = "res/ui/event/event_bossrush_image.png";
    look.timeCaption = "common_2411";
    look.close = [this] { hidePopup(true); };
    look.rank = [this] { onClick_Rank(); };
    look.join = [this] { onClick_Join(nullptr); };
    // The shared frame supplies the panel, the plate and the buttons; the labels and slots below
    // are hung on it, so it has to be built first.
    const event_lobby_frame::Parts frame = event_lobby_frame::build(*this, look, kAncientLobbyScreen);
    platform::Scale9Sprite* panel = frame.panel;
    const platform::Size size = panel->getContentSize();
    eventImage = frame.eventImage;
    bestRecordBadge = frame.badge;
    rankButton = frame.rank;
    joinButton = frame.join;
    restTimeLabel = frame.restTime;
    const platform::Size plateSize = frame.plate->getContentSize();
    bestLevelLabel = lobbyLabel("Lv.0", 30.0f, kLobbyGold);
    bestLevelLabel->setPosition(plateSize.width / 2.0f, plateSize.height * 0.75f);
    frame.plate->addChild(bestLevelLabel);
    bestHpLabel = lobbyLabel("HP:0", 26.0f, parts::kLight);
    // Keeps a long HP number within the plate, with 5 points to spare on each side.
    bestHpLabel->setMaxScaleWidth(plateSize.width - 10.0f);
    bestHpLabel->setPosition(plateSize.width / 2.0f, plateSize.height * 0.22f);
    frame.plate->addChild(bestHpLabel);

    ZubNode::ZubLabel* heading = lobbyLabel(Language::Lang("common_2410"), 30.0f, parts::kLight);
    heading->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    heading->setPosition(size.width / 2.0f, 440.0f);
    panel->addChild(heading);
    for (int i = 0; i < kRewardSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Slot 1 sits in the middle and its neighbours 0.3 of the panel's width to either side: on
        // a panel 600 wide the slots are at x 120, 300 and 480.
        const float x = size.width / 2.0f + size.width * 0.3f * static_cast<float>(i - 1);
        const float y = 310.0f;
        platform::Sprite* background = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_bg_3.png", kAncientLobbyScreen);
        background->setScale(2.6f);
        background->setPosition(x, y);
        panel->addChild(background);
        rewardBackgrounds[slot] = background;
        const platform::Size image = background->getContentSize();
        platform::Sprite* alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kAncientLobbyScreen);
        alarm->setName(ZubUtils::format("ALARM_%d", i));
        // The offset uses the unscaled picture size, while the background itself is drawn at 2.6
        // times that size around x and y.
        alarm->setPosition(x + 0.98f * image.width, y + 0.96f * image.height);
        alarm->setVisible(false);
        panel->addChild(alarm, 3);
        rewardAlarms[slot] = alarm;
        ZubNode::ZubLabel* label = parts::label("", 28.0f, parts::kDarkBrown, false, false);
        label->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        // The label is a child of the panel, not of the scaled background, so the 2.6 has to be
        // multiplied in here: a picture 80 wide is drawn 208 wide and leaves the text 166.4. The y
        // position below takes the same scale to reach the background's top edge, then drops 50
        // points.
        label->setMaxScaleWidth(image.width * 0.8f * 2.6f);
        label->setPosition(x, y + image.height * 0.5f * 2.6f - 50.0f);
        panel->addChild(label, 1);
        rewardLabels[slot] = label;
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [this](CellItem* tapped) { onClick_Reward(tapped); });
        if (cell != nullptr) {
            cell->setName(ZubUtils::format("REWARD_%d", i));
            // onClick_Reward() uses the tag as the index into rewardRecords, so it must stay equal
            // to the slot number.
            cell->setTag(i);
            cell->setScale(0.7f);
            cell->setPosition(x, y - 20.0f);
            panel->addChild(cell, 1);
        }
        // May store null when no cell could be made; drawRewardList() checks for that before
        // setting a reward.
        rewardCells[slot] = cell;
        platform::Sprite* stamp = ui_nodes::sprite("res/ui/common/clear_stamp_green_01.png", kAncientLobbyScreen);
        stamp->setName(ZubUtils::format("STAMP_%d", i));
        stamp->setScale(0.6f);
        stamp->setPosition(x, y);
        stamp->setVisible(false);
        panel->addChild(stamp, 2);
        clearStamps[slot] = stamp;
    }

    const InfoEventData* row = GameManager::getInstance().events().GetEventData(
        GameManager::GetEventType(static_cast<E_EVENTPOPUPTYPE>(kAncientLobbyKind)));
    const std::string address = row != nullptr ? row->getUrl2() : std::string();
    // An address that is turned down here leaves the bundled picture from the frame in place.
    if (!event_screens::namesPicture(address)) return;
    // The picture can arrive after the lobby has closed; this reference keeps the object alive
    // until the callback has run and been dropped.
    const platform::RefPtr<AncientBossEventPopup> held(this);
    DataLoadingManager::getInstance()->resourceLoading("", address, [held](const std::string& path) {
        // A lobby closed meanwhile keeps nothing.
        if (path.empty() || held->getParent() == nullptr || held->eventImage == nullptr) return;
        held->eventImage->setTexture(path);
    });
}

void AncientBossEventPopup::drawUI() {
    const UserInfo& user = UserInfo::getInstance();
    bestLevelLabel->setString("Lv." + std::to_string(user.getAncientBossBestLevel()));
    bestHpLabel->setString(ZubUtils::format("HP:%llu", static_cast<unsigned long long>(user.getAncientBossBestHP())));
    drawRewardList();
    // drawUI() runs again on every reload, so the old countdown is stopped before a new one
    // starts. Two running together would take off two seconds every second.
    stopAllActions();
    runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { minusRestTime(); }))));
    drawRestTime();
}

void AncientBossEventPopup::drawRewardList() {
    const UserInfo& user = UserInfo::getInstance();
    const std::uint32_t todayBest = user.getAncientBossTodayBestLevel();
    std::size_t slot = 0;
    // Clears the records of the previous draw first, so a slot that gets no record this time stays
    // null and a tap on it does nothing.
    rewardRecords.fill(nullptr);
    for (const InfoEventAncientBoss* record : GameManager::getInstance().eventBattles().GetInfoEventAncientBoss().records()) {
        if (slot >= rewardRecords.size()) break;
        // Levels without a reward are skipped without using up a slot. Records with reward types
        // 0, 3, 0 and 5 fill slots 0 and 1 with the second and fourth record, and slot 2 stays
        // null.
        if (record == nullptr || record->getRewardType() == 0) continue;
        rewardRecords[slot] = record;
        const int level = record->getDLevel();
        if (rewardCells[slot] != nullptr) rewardCells[slot]->setReward(lobbyReward(*record), true);
        rewardLabels[slot]->setString(ZubUtils::format(Language::Lang("common_3061").c_str(), level));
        const bool taken = lobbyClaimed(level);
        clearStamps[slot]->setVisible(taken);
        // The alarm marks exactly the levels that a tap would claim: reached today and not yet
        // taken. It goes by today's best level, not by the overall best shown on the plate.
        rewardAlarms[slot]->setVisible(!taken && todayBest >= static_cast<std::uint32_t>(level));
        ++slot;
    }
}

// Runs once a second from the action set up in drawUI(). The remaining time lives in UserInfo and
// is shared with the entry popup, so only one of the two may lower it.
void AncientBossEventPopup::minusRestTime() {
    UserInfo& user = UserInfo::getInstance();
    // The entry popup's start button counts the same value while it shows it: one count a second.
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    const auto* entry = decks != nullptr ? dynamic_cast<const AncientBossContentPopup*>(decks->findDeck(ContentDeckManager::DECK_ANCIENT_BOSS)) : nullptr;
    if (entry == nullptr || !entry->isCountingDown()) {
        double left = user.getAncientBossEventLeftTime() - 1.0;
        // The value is held at zero and the countdown ends there: 1.5 becomes 0.5 and runs on,
        // while 0.4 would become -0.6, is stored as 0 and stops.
        if (left <= 0.0) {
            left = 0.0;
            stopAllActions();
        }
        user.setAncientBossEventLeftTime(left);
    } else if (user.getAncientBossEventLeftTime() <= 0.0) {
        stopAllActions();
    }
    drawRestTime();
}

void AncientBossEventPopup::drawRestTime() {
    // Negative time counts as zero and fractions are cut off, so 59.9 seconds left is shown as 59.
    const double left = std::floor(std::max(0.0, UserInfo::getInstance().getAncientBossEventLeftTime()));
    restTimeLabel->setString(ZubUtils::convertNumberToTime(left, ZubUtils::FORM_HH_MM_SS));
}

// A tap either claims the slot's reward or, when it cannot be claimed, opens a popup describing
// it.
void AncientBossEventPopup::onClick_Reward(CellItem* cell) {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    if (cell == nullptr) return;
    const int tag = cell->getTag();
    if (tag < 0 || tag >= kRewardSlots) return;
    const InfoEventAncientBoss* record = rewardRecords[static_cast<std::size_t>(tag)];
    if (record == nullptr) return;
    const int level = record->getDLevel();
    // With a best level of 20 today, an unclaimed level 20 goes on to the claim, while level 30 or
    // a level already taken only shows its reward.
    if (static_cast<std::uint32_t>(level) > UserInfo::getInstance().getAncientBossTodayBestLevel() || lobbyClaimed(level)) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        ResourcePopup* info = hud != nullptr ? ResourcePopup::create() : nullptr;
        if (info == nullptr) return;
        hud->addPopup(info, true);
        info->showPopup(lobbyReward(*record), CellItem::CELLITEM_OWNED, false);
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply may come after the lobby has closed; the reference held by the callback keeps
    // recvReward() callable until then.
    const platform::RefPtr<AncientBossEventPopup> self(this);
    PacketManager::EventDungeons::recvRewardAncientBossEvent(
        level, [self](const char* reply) { self->recvReward(reply); },
        // A claim the transport gives up is its to report; only the cover goes.
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void AncientBossEventPopup::recvReward(const char* reply) {
    // Takes down the cover raised by the tap. This comes first because the reload below raises a
    // cover of its own.
    PopupManager::getInstance()->hideLoadingPopup(false);
    // A null reply becomes result 0, which is neither 127 nor in the text table, so it ends in the
    // general toast with a 0 in it.
    const int result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_rewardAncientBossEventReply>(reply)->result() : 0;
    if (result == 127) {
        lobbyToast(Language::Lang("common_756"));
        // A granted reward also switches on the mail alarm in the HUD, if there is one.
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setMailAlarm(true);
        // The claimed list comes from a fresh read, which a lobby closed meanwhile still makes; only
        // a listed lobby draws it.
        reloadData();
        return;
    }
    // The first matching code shows its own text and ends the handling; 15, for instance, gives
    // "common_691". Codes not listed fall through to the general text, which has the number
    // formatted into it.
    for (const LobbyClaimText& known : kLobbyClaimTexts) {
        if (known.code != result) continue;
        lobbyToast(Language::Lang(known.key));
        return;
    }
    lobbyToast(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
}

void AncientBossEventPopup::onClick_Rank() {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Without a HUD there is nothing to add the ranking to, so none is created.
    AncientBossRankPopup* ranks = hud != nullptr ? AncientBossRankPopup::create() : nullptr;
    if (ranks != nullptr) hud->addPopup(ranks, true);
}

void AncientBossEventPopup::onClick_Join(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    // The change count is reset on every press, before the entry popup is fetched, and so even
    // when no entry popup can be had.
    UserInfo::getInstance().setAncientBossChangeCount(0);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // Covers a missing HUD, a missing manager and a popup of another type with the same null,
    // which is then logged and ends the join.
    auto* entry = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getAncientBoss()) : nullptr;
    if (entry == nullptr) {
        platform::Log::warning("ancient boss: no entry popup could be made");
        return;
    }
    // The entry popup's callback holds the lobby alive, so the changed flag can be stored even if
    // the lobby is closed first. hidePopup() reads it later.
    const platform::RefPtr<AncientBossEventPopup> self(this);
    entry->showPopup([self](bool changed) { self->onChangeDeck(changed); });
}

void AncientBossEventPopup::hidePopup(bool leave) {
    // Ends the countdown before hiding, so a hidden lobby no longer takes seconds off the shared
    // time.
    stopAllActions();
    PopupBase::hidePopup();
    // Hiding without leaving keeps deckChanged as it is, so a later close with leave set can still
    // act on it.
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->isDungeonAncientBoss()) {
        // Leaving the dungeon replaces the team handling below; the early return keeps both from
        // running in one close.
        scene->dungeonAncientBossOut();
        return;
    }
    // Another team shown in the entry popup may have changed the field team's outfit: it goes back.
    deck_view_rules::restoreFieldTeam();
    // The flag is cleared before the team is set, so closing again does not set it twice. While a
    // character change is under way nothing is set and the flag stays raised.
    if (scene != nullptr && deckChanged && !scene->getChangeCharacter()) {
        deckChanged = false;
        scene->setMyTeam();
    }
}
