/*
 * Controls the tower popup: opening, closing, button presses, the level choice and the daily
 * reward. Opening, choosing a level and claiming a reward follow one path: show the loading popup,
 * send a request, and let the reply hide the loading popup, update the user's state and redraw.
 * UserInfo holds the tower's level and floor, and the drawing reads it again after a reply.
 * Requests hold a counted reference to the popup, so it outlives the wait, but it may be hidden by
 * then, so replies check visibility before they draw.
 */
#include "features/dungeons/dungeon_tower_popup.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <string>

#include "data/dungeons/dungeon_tables.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "dungeon_entries_generated.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/cell_dungeon_level_select.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kButtonSoundTower = "sound/ui/ui_button.mp3";
// The one result code that counts as success; any other, 0 included, goes to the refusal toasts.
constexpr std::int32_t kTowerSucceededTower = 127;
constexpr int kGemsTower = 2;
constexpr int kTowerGuideTower = 12;
constexpr int kClearAchievementTower = 19;
constexpr int kClearPassMissionsTower[] = {1004, 1005};
constexpr int kClearDailyQuestTower = 1029;
constexpr int kRewardPopupTypeTower = 2;
const platform::Color3B kDarkBrownTower(94, 72, 50);
// The level choice's and the daily reward's refusals and their toasts.
constexpr std::pair<std::int32_t, const char*> kLevelRefusalsTower[] = {{11, "common_2148"}, {74, "common_2149"}};
constexpr std::pair<std::int32_t, const char*> kDailyRefusalsTower[] = {
    {2, "common_2179"}, {10, "common_2152"}, {11, "common_2141"}, {15, "common_2154"}};

DungeonTowerPopup* hudTowerPopupTower() { return hudPrebuiltPopup<DungeonTowerPopup>(DungeonTowerPopup::kName); }

// The initialiser runs during static initialisation, before any popup exists. It registers the
// factory and the screen hook; the bool is there just to give the lambda something to initialise.
const bool dungeonTowerPopupSlotTower = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonTowerPopup::kName, []() -> platform::Node* { return DungeonTowerPopup::create(); });
    // The entrance and the tower battle's replies lead back here.
    PacketManager::screens().towerPopup = [](bool show, bool flag) {
        // Looked up at each call, because the hook is registered long before the HUD has built the
        // popup; without one the call does nothing.
        DungeonTowerPopup* popup = hudTowerPopupTower();
        if (popup == nullptr) return;
        if (show) popup->showPopup(flag);
        else popup->hidePopup(flag);
    };
    return true;
}();

void toastTower(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

// A refusal's toastTower; 0 or no result reads "common_1004" with 0, any other code shows nothing.
void toastRefusalTower(std::int32_t result, std::span<const std::pair<std::int32_t, const char*>> refusals) {
    if (result == 0) {
        toastTower(ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
        return;
    }
    // Codes are unique within a table, so at most one toast appears. For the level choice, 74
    // shows common_2149 and 12 shows nothing.
    for (const auto& [code, key] : refusals) {
        if (code == result) toastTower(Language::Lang(key));
    }
}

void hideLoadingTower() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

DungeonTowerPopup* DungeonTowerPopup::create() {
    auto* popup = new DungeonTowerPopup;
    popup->floorsPerPage = 5;
    return initSharedPopup(popup);
}

// The view holds the popup as a plain delegate pointer. Clearing it here, while the base class
// still keeps the child nodes, stops the view from calling a destroyed popup.
DungeonTowerPopup::~DungeonTowerPopup() {
    if (towerView != nullptr) towerView->setDelegate(nullptr);
}

// The stored floor runs one past the top when a level is finished. With 50 floors, a stored 51
// shows floor 50 and makes levelFinished true, while a stored 50 still has its last fight ahead.
int DungeonTowerPopup::shownFloor() {
    return std::min(GameManager::getInstance().dungeons().GetDungeonTowerMaxFloor(),
                    UserInfo::getInstance().getDungeonTowerFloor());
}

bool DungeonTowerPopup::levelFinished() {
    return UserInfo::getInstance().getDungeonTowerFloor() > GameManager::getInstance().dungeons().GetDungeonTowerMaxFloor();
}

void DungeonTowerPopup::showPopup(bool withLevels) {
    // Forgets a team edit from an earlier opening, so that closing does not restore the team for
    // it.
    teamChanged = false;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Keeps the popup alive until the reply, however long that takes. If the request fails, the
    // loading popup goes away and this one does not open.
    const platform::RefPtr<DungeonTowerPopup> self(this);
    PacketManager::Dungeons::readDungeonTower(
        [self, withLevels](const char*) {
            hideLoadingTower();
            if (GameScene* scene = GameScene::getInstance()) scene->drawPortalDungeonJoin();
            self->PopupBase::showPopup();
            // Outside the main scene the base shows nothing, and nothing is drawn.
            if (!self->isVisible()) return;
            // Starts the cloud drift; hidePopup stops it again, so a hidden popup costs no
            // updates.
            self->scheduleUpdate();
            self->closeMonsterPopup();
            self->drawInfo();
            // Checked inside the reply, so the decision uses the state after the read and not the
            // one from before it.
            if (withLevels || levelFinished()) self->showLevelPanel();
        },
        [] { hideLoadingTower(); });
}

// The plain close counts as leaving. Callers who want to hide the window but stay in the tower
// have to pass false to the other overload.
void DungeonTowerPopup::hidePopup() { hidePopup(true); }

// Hides and resets in both cases. With `leave`, a player inside the tower is taken out and the
// function ends there; otherwise the field team is put back if the deck was edited and no
// character change is under way.
void DungeonTowerPopup::hidePopup(bool leave) {
    PopupBase::hidePopup();
    unscheduleUpdate();
    selectedFloor = 0;
    closeMonsterPopup();
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    if (scene->isDungeonTower()) {
        scene->dungeonTowerOut();
        return;
    }
    if (teamChanged && !scene->getChangeCharacter()) {
        // Cleared before the team is set, so a second close does not set it again.
        teamChanged = false;
        scene->setMyTeam();
    }
}

void DungeonTowerPopup::removePopup() { PopupBase::removePopup(); }

void DungeonTowerPopup::showLevelPanel() {
    if (levelPanel == nullptr) return;
    levelPanel->setVisible(true);
    // The cells are redrawn at each showing, since a reply may have changed the level or the
    // claims since the last one.
    for (CellDungeonLeveLSelect* cell : levelCells) cell->drawInfo();
}

void DungeonTowerPopup::onClick_Close(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSoundTower);
    if (sender == nullptr) return;
    // One handler serves two close buttons, told apart by node name: renaming a node where it is
    // built would leave its button with just the click sound.
    if (sender->getName() == "POPUP") hidePopup(true);
    else if (sender->getName() == "MONSTER") closeMonsterPopup();
}

void DungeonTowerPopup::onClick_Tower(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSoundTower);
    if (sender == nullptr) return;
    // The segment's tag carries its floor. It has to be stored before drawFloorInfo, which takes
    // no argument.
    selectedFloor = sender->getTag();
    drawFloorInfo();
    closeMonsterPopup();
}

void DungeonTowerPopup::onClick_Monster(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kButtonSoundTower);
    showMonsterPopup();
}

void DungeonTowerPopup::onClick_Bottom(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSoundTower);
    if (sender == nullptr) return;
    // The bottom buttons share this handler and are told apart by node name; an unknown name does
    // nothing.
    const std::string& name = sender->getName();
    if (name == "LEVEL") {
        showLevelPanel();
    } else if (name == "JOIN") {
        GameSceneUI* hud = GameSceneUI::getInstance();
        ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
        // Gives null both when there is no deck popup and when it has another type, so one check
        // covers both.
        auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getGenomeTower()) : nullptr;
        if (deck == nullptr) {
            platform::Log::info("tower popup: no tower deck popup to open");
            return;
        }
        const platform::RefPtr<DungeonTowerPopup> self(this);
        // The deck popup reports whether the team changed. That sets teamChanged, which hidePopup
        // reads later.
        deck->showPopup(ContentDeckPopup::DeckChanged([self](bool changed) { self->onChangeDeck(changed); }));
    } else if (name == "SELECT") {
        chooseLevel();
    } else if (name == "INFO") {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            if (GuidePopup* guide = GuidePopup::create(kTowerGuideTower)) hud->addPopup(guide, true);
        }
    }
}

// Picking the level already in play just closes the panel, with no request. Otherwise the player
// confirms first: level 3 with 4 selected asks common_2146, while level 0, no level yet, asks
// common_2147 with the 4 filled in.
void DungeonTowerPopup::chooseLevel() {
    const UserInfo& user = UserInfo::getInstance();
    const int level = user.getDungeonTowerLevel();
    if (level != 0 && level == selectLevel) {
        drawInfo();
        if (levelPanel != nullptr) levelPanel->setVisible(false);
        return;
    }
    const std::string message = level != 0 ? Language::Lang("common_2146")
                                           : ZubUtils::format(Language::Lang("common_2147").c_str(), selectLevel);
    // The alert keeps its callback after it ran: it finds the HUD's popup again rather than hold it.
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), message,
        [] {
            DungeonTowerPopup* popup = hudTowerPopupTower();
            if (popup == nullptr) return;
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            const platform::RefPtr<DungeonTowerPopup> self(popup);
            // The selected level is read when the player confirms, not when the alert opens. The
            // counted reference lasts for this request and not for the alert's lifetime.
            PacketManager::Dungeons::readDungeonTowerSelectLevel(
                popup->getSelectLevel(), [self](const char* body) { self->onLevelChosen(body); }, [] { hideLoadingTower(); });
        },
        nullptr);
}

void DungeonTowerPopup::onLevelChosen(const char* body) {
    hideLoadingTower();
    // The frame has verified the body against the reply table before handing it on.
    const auto* reply = flatbuffers::GetRoot<proto::proto_selectDungeonTowerLevelReply>(body);
    if (reply->result() != kTowerSucceededTower) {
        toastRefusalTower(reply->result(), kLevelRefusalsTower);
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    // Stores the level and floor from the reply, not the local selection, so the state follows the
    // server's answer.
    user.setDungeonTowerLevel(reply->level());
    user.setDungeonTowerFloor(reply->floor());
    // A reply after the popup was taken down (the HUD keeps it, hidden) keeps the state and leaves
    // the screen alone: the next opening picks its floor from its own read.
    if (towerPanel == nullptr || !isVisible()) return;
    // Set before drawInfo, so the redraw starts from the new level's floor.
    selectedFloor = reply->floor();
    drawInfo();
    if (levelPanel != nullptr) levelPanel->setVisible(false);
}

// Claims for the level in play as stored in UserInfo, not for the one selected in the panel.
void DungeonTowerPopup::sendOnceClearReward() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<DungeonTowerPopup> self(this);
    PacketManager::Dungeons::readDungeonTowerDailyReward(
        UserInfo::getInstance().getDungeonTowerLevel(), [self](const char* body) { self->recvOnceClearReward(body); },
        [] { hideLoadingTower(); });
}

void DungeonTowerPopup::recvOnceClearReward(const char* body) {
    hideLoadingTower();
    // The frame has verified the body against the reply table before handing it on.
    const auto* reply = flatbuffers::GetRoot<proto::proto_dungeonTowerDailyRewardReply>(body);
    if (reply->result() != kTowerSucceededTower) {
        toastRefusalTower(reply->result(), kDailyRefusalsTower);
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    GameScene* scene = GameScene::getInstance();
    RewardPopup* rewards = RewardPopup::shared();
    // A reply without a reward list gives null here; the reward popup and the counts below still
    // go ahead.
    if (const auto* list = reply->rewards()) {
        for (const proto::proto_totalResourceInfo* entry : *list) {
            const StructReward reward = GameManager::GetRewardData(entry);
            // The scene receives each entry, while the reward popup skips those of type 0.
            if (scene != nullptr) scene->addReward(reward, false);
            if (reward.type != 0 && rewards != nullptr)
                rewards->addReward(reward.type, reward.index, reward.count, false);
        }
    }
    if (rewards != nullptr)
        rewards->showPopup(ZubUtils::format(Language::Lang("common_2150").c_str(), user.getDungeonTowerLevel()),
                           Language::Lang("common_2151"), static_cast<RewardPopup::E_REWARDPOPUP_TYPE>(kRewardPopupTypeTower),
                           kDarkBrownTower);
    // Counts one clear towards an achievement, two pass missions and a daily quest. This sits
    // after the success check, so a refused claim counts nothing.
    if (scene != nullptr) {
        scene->addUserAchievementCount(kClearAchievementTower, 1, {});
        for (int mission : kClearPassMissionsTower) scene->addUserPassQuestCount(mission, 1, {});
        scene->addUserDailyQuestCount(kClearDailyQuestTower, 1, {});
    }
    // The claim counters are replaced by the reply's totals, not increased, so they cannot drift
    // from the server's. Values outside the 32-bit range are clamped.
    user.setDungeonTowerFreeClear(clampedNumber<std::int32_t>(reply->free_clear(), {"readDungeonTowerDailyReward", "free_clear"}));
    user.setDungeonTowerPaidClear(clampedNumber<std::int32_t>(reply->paid_clear(), {"readDungeonTowerDailyReward", "paid_clear"}));
    // Set after the reward loop, so the reply's total is the figure that stands when the top bar
    // is redrawn.
    user.setGoods(kGemsTower, reply->gems());
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    // The rewards and counters above are kept even if the popup was closed in the meantime; just
    // the redraw is skipped.
    if (towerPanel == nullptr || !isVisible()) return;
    drawInfo();
    // Shown after the new counters are stored, so the redrawn cells reflect the claim.
    showLevelPanel();
}
