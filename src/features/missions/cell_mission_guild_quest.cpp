/*
 * Builds and runs one guild quest row: init lays out fixed nodes once, and drawInfo fills them
 * from the quest that setQuest handed over, so setQuest has to come before drawInfo. The progress
 * against the target decides whether the go or the complete button is on show. A press of the go
 * button turns the quest's index into a world map view, or into a dungeon popup together with a
 * field move. Complete and give up send a guild packet under a loading popup that the reply takes
 * down.
 */
#include "features/missions/cell_mission_guild_quest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/dungeons/info_dungeon_defense.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guild/guild_records.h"
#include "data/world/info_dungeon.h"
#include "features/dungeons/dungeon_carrot_popup.h"
#include "features/dungeons/dungeon_defense_popup.h"
#include "features/dungeons/dungeon_egg_popup.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/missions/mission_reward_row.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/packet_manager_guild.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/initialised_node.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/progress_gauge.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kGuildCellScreen = "CellMissionGuildQuest";
constexpr const char* kGuildCellFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr int kNoDirection = 4;
constexpr int kPlainWorldMap = 0;
constexpr int kPremiumGrade = 2;
const platform::Color3B kGuildCellText(94, 72, 50);

// Which content lock guards each quest's place, and the tile the locked world map shows.
struct GuildQuestPlace {
    int lock;
    int lockedX;
    int lockedY;
};

// Maps a quest index to its content lock and its tile. Only DUNGEON to DEFENSE have an entry, and
// onClick_WorldMap checks that range first, so the zeros of the default serve merely to give every
// path a result. CARROT and EGG share one tile but have different locks, 8 and 7.
GuildQuestPlace placeOf(int quest) {
    switch (quest) {
        case CellMissionGuildQuest::DUNGEON: return {3, 33, 20};
        case CellMissionGuildQuest::CARROT: return {8, InfoDungeonPet::GetX(), InfoDungeonPet::GetY()};
        case CellMissionGuildQuest::EGG: return {7, InfoDungeonPet::GetX(), InfoDungeonPet::GetY()};
        case CellMissionGuildQuest::DEFENSE: return {10, InfoDungeonDefense::GetX(), InfoDungeonDefense::GetY()};
        default: return {0, 0, 0};
    }
}

WorldMapPopup* hudWorldMap() { return hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup"); }

// Does nothing when no game scene exists. The empty last argument and kNoDirection go with each
// move from this cell.
void moveField(int x, int y) {
    if (GameScene* scene = GameScene::getInstance()) scene->fieldMove(x, y, kNoDirection, {});
}

}  // namespace

CellMissionGuildQuest* CellMissionGuildQuest::create() { return initialisedNode(new CellMissionGuildQuest); }

// The layout is built here, once per cell. A later change of quest goes through setQuest and
// drawInfo and creates no new nodes.
bool CellMissionGuildQuest::init() {
    if (!platform::Node::init()) return false;
    quest = nullptr;
    initUI();
    return true;
}

void CellMissionGuildQuest::initUI() {
    background = ui_nodes::panel("res/ui/quest/quest_list_bg_2.png", platform::Size(kWidth, kHeight), kGuildCellScreen);
    setContentSize(background->getContentSize());
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    addChild(background);

    // Has to come before the premium mark further down, which takes its height from the gauge back
    // made here.
    rowProgress = QuestRowProgress::make(background, kWidth, kHeight, kGuildCellScreen);
    const platform::Size gaugeSize = rowProgress.gauge.back->getContentSize();

    // The text is a placeholder that stays until the first drawInfo. With the left middle as
    // anchor, titles of any length start at x 56, the same x as the task text and the rewards.
    titleLabel = ui_nodes::label("Name", kGuildCellFont, 26.0f, kGuildCellText);
    titleLabel->setAlignment(platform::TextHAlignment::LEFT);
    titleLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    titleLabel->setPosition(56.0f, kHeight - 46.0f);
    background->addChild(titleLabel, 2);
    descLabel = ui_nodes::label("", kGuildCellFont, 26.0f, kGuildCellText);
    descLabel->setAlignment(platform::TextHAlignment::LEFT);
    descLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    descLabel->setPosition(56.0f, 0.62f * kHeight);
    background->addChild(descLabel, 2);

    // Fills rewardCells, which hold null until this call.
    mission_reward_row::make(background, rewardCells, {56.0f, 70.0f, 10.0f * mission_reward_row::kCellScale});

    // Stands on the same spot and has the same size as the complete button, so only one of the two
    // may be visible at a time. drawInfo sees to that; before its first call the complete button
    // is hidden.
    goButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(210.0f, 72.0f),
                                  [this](ZubNode::ZubButtonItem* sender) { onClick_WorldMap(sender); });
    // The create calls for the buttons may give null, in which case the cell goes on without that
    // button. This is why the members are tested wherever they are used.
    if (goButton != nullptr) {
        goButton->setText(Language::Lang("common_696"), 0.0f);
        goButton->setPosition(546.0f, 77.0f);
        goButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        background->addChild(goButton, 3);
    }
    completeButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(210.0f, 72.0f),
                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Complete(sender); });
    if (completeButton != nullptr) {
        completeButton->setTag(2);
        completeButton->setText(Language::Lang("common_1065"), 0.0f);
        // The cap of 195 leaves 15 of the button's 210 width free for long translations.
        if (completeButton->label != nullptr) completeButton->label->setMaxScaleWidth(195.0f);
        completeButton->setPosition(546.0f, 77.0f);
        completeButton->setVisible(false);
        background->addChild(completeButton, 3);
    }
    // The handler captures the bare this, which is enough because the button is a child of this
    // cell's background and is made for this cell alone.
    failButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_Fail(sender); });
    if (failButton != nullptr) {
        // The size 100 by 72 is used again below: half its width, 50, goes into the button's x,
        // and 50, 36 is the middle where the text sits. The x comes to 546 - 105 - 5 - 50 = 386.
        // Change these numbers together.
        failButton->setTextureSize(platform::Size(100.0f, 72.0f));
        failButton->setContentSize(platform::Size(100.0f, 72.0f));
        // Left of the complete button, 5 apart.
        failButton->setPosition(546.0f - 105.0f - 5.0f - 50.0f, 77.0f);
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_1665"), kGuildCellFont, 26.0f, platform::Color3B::WHITE);
        text->setMaxScaleWidth(85.0f);
        text->setPosition(50.0f, 36.0f);
        failButton->addChild(text, 2);
        background->addChild(failButton, 3);
    }
    premiumMark = ui_nodes::sprite("res/ui/guild/guildquest_premium.png", kGuildCellScreen);
    // With the bottom right corner as anchor, the mark ends 50 short of the cell's right edge, at
    // x 676, and its lower edge lies 10 above the gauge, counted from the gauge's position plus
    // half its height.
    premiumMark->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    premiumMark->setPosition(kWidth - 50.0f, rowProgress.gauge.back->getPositionY() + gaugeSize.height / 2.0f + 10.0f);
    premiumMark->setVisible(false);
    background->addChild(premiumMark, 2);
}

// Gives null for an index outside 0 to 4 instead of reading past the array.
CellItem* CellMissionGuildQuest::getRewardCell(int i) const {
    return i >= 0 && i < kRewardCells ? rewardCells[static_cast<std::size_t>(i)] : nullptr;
}

void CellMissionGuildQuest::setScrollView(platform::ScrollView* view) {
    if (goButton != nullptr) goButton->setScrollView(view);
    if (completeButton != nullptr) completeButton->setScrollView(view);
    if (failButton != nullptr) failButton->setScrollView(view);
    mission_reward_row::setScrollView(rewardCells, view);
}

// Every rarity other than 2 and 3, also 0 or a negative one, reads as normal.
const char* CellMissionGuildQuest::getRareName(int rarity) {
    switch (rarity) {
        case 2: return "[RARE]";
        case 3: return "[EPIC]";
        default: return "[NORMAL]";
    }
}

// Without a quest the row keeps what it showed before. Everything else is rewritten on each call,
// so a cell can be given another quest and drawn again.
void CellMissionGuildQuest::drawInfo() {
    if (quest == nullptr) return;
    const int progress = quest->getProgress();
    const int target = quest->getCount();
    // Caps the shown count at the target: progress 7 of 5 is shown as 5 of 5. The test for
    // completion below uses the uncapped progress.
    const int shown = std::min(progress, target);
    rowProgress.showCount(shown, target);

    const std::vector<int>& types = quest->getRewardTypes();
    const std::vector<int>& idxs = quest->getRewardIdxs();
    const std::vector<int>& counts = quest->getRewardCounts();
    // The three lists come from one row's columns; a shorter one ends the rewards.
    std::vector<QuestReward> rewards(std::min({types.size(), idxs.size(), counts.size()}));
    // The size is the shortest of the three lists, so the index is valid in all of them. With 3
    // types, 3 indexes and 2 counts, two rewards are shown.
    for (std::size_t i = 0; i < rewards.size(); ++i) rewards[i] = {types[i], idxs[i], counts[i]};
    mission_reward_row::show(rewardCells, rewards);
    titleLabel->setString(quest->getTitle());
    descLabel->setString(quest->getDesc());
    premiumMark->setVisible(quest->getGrade() == kPremiumGrade);

    // Reaching the target exactly is enough: 5 of 5 is complete, 4 of 5 is not.
    const bool complete = progress >= target;
    rowProgress.showComplete(complete);
    // Complete and go get opposite values because they lie on top of each other. Give up stays
    // visible in both states.
    if (completeButton != nullptr) completeButton->setVisible(complete);
    if (goButton != nullptr) goButton->setVisible(!complete);
    if (failButton != nullptr) failButton->setVisible(true);
}

// Indexes 1 to 3 open the world map marked for that monster size, and 4 to 7 lead to a dungeon.
// Without a quest the index is 0, which matches neither range, so only the button sound plays.
void CellMissionGuildQuest::onClick_WorldMap(ZubNode::ZubButtonItem*) {
    const int index = quest != nullptr ? quest->getIdx() : 0;
    WorldMapPopup* worldMap = hudWorldMap();
    if (index >= HUNT_SMALL && index <= HUNT_LARGE) {
        if (worldMap != nullptr) {
            // The index itself is the size marker, and it is set before the map is shown.
            worldMap->setMonsterSizeMarker(index);
            worldMap->showWorldMapPopup(kPlainWorldMap);
        }
    } else if (index >= DUNGEON && index <= DEFENSE) {
        const GuildQuestPlace place = placeOf(index);
        const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(place.lock);
        // A lock that is not in the table counts as open, so a quest without a lock row still
        // leads to its place.
        const bool open = lock == nullptr || ContentLocks::CheckContentLock(lock);
        if (!open) {
            // While the place is locked, the world map opens with the place's tile selected, and
            // the toast at the end of this branch tells the player why.
            if (worldMap != nullptr) {
                worldMap->showWorldMapPopup(kPlainWorldMap);
                worldMap->selectTile(place.lockedX, place.lockedY, true);
            }
        } else if (index == DUNGEON) {
            if (auto* popup = hudPrebuiltPopup<DungeonJoinPopup>(DungeonJoinPopup::kName)) popup->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, false);
            // This dungeon's tile comes from the scene's current dungeon and not from placeOf,
            // whose 33, 20 is used only while it is locked. Without a scene or a current dungeon
            // the popup opens and the field stays where it is.
            const GameScene* scene = GameScene::getInstance();
            if (const InfoDungeon* dungeon = scene != nullptr ? scene->getCurrentDungeon() : nullptr)
                moveField(dungeon->getX(), dungeon->getY());
        } else {
            // Exactly one of the three tests matches, since DUNGEON was handled above and the
            // range ends at DEFENSE. The popup may still be null; the field moves either way.
            PopupBase* popup = nullptr;
            if (index == CARROT) popup = hudPrebuiltPopup<DungeonCarrotPopup>(DungeonCarrotPopup::kName);
            if (index == EGG) popup = hudPrebuiltPopup<DungeonEggPopup>(DungeonEggPopup::kName);
            if (index == DEFENSE) popup = hudPrebuiltPopup<DungeonDefensePopup>(DungeonDefensePopup::kName);
            if (popup != nullptr) popup->showPopup();
            // Despite their names, lockedX and lockedY are also the target of the move once the
            // place is open.
            moveField(place.lockedX, place.lockedY);
        }
        // The null test keeps a missing lock away from GetContentLockMsg. The toast comes after
        // the world map was shown.
        if (lock != nullptr && !ContentLocks::CheckContentLock(lock))
            PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(lock));
    }
    SoundManager::SoundEffectStart(kButtonSound);
}

// Progress is not looked at here; drawInfo shows the button only for a complete quest. The limit
// is tested before anything is sent, and at the limit an alert replaces the request: with a limit
// of 3, a third finished quest is the last one.
void CellMissionGuildQuest::onClick_Complete(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (quest == nullptr) return;
    // The setting is compared as read: 3 finished are still below a limit of 3.5.
    const float limit = GameManager::GetSettingValue(E_SETTING::GUILD_QUEST_MAXCOUNT);
    if (static_cast<float>(UserInfo::getInstance().guildQuestCount) >= limit) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1553"),
                                                    Language::Lang("common_421"), {}, {});
        return;
    }
    // Goes up before the request, so that the reply has a popup to take down. The reply's lambda
    // captures nothing and so does not need this cell to exist any more.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Guild::completeGuildQuest(quest->getIdx(),
                                             [](const char*) { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void CellMissionGuildQuest::onClick_Fail(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    // The alert can stay open while the list drops this cell. The counted reference in the lambda
    // keeps the cell alive until the alert lets go of its handler. Pressing no has an empty
    // handler and changes nothing.
    const platform::RefPtr<CellMissionGuildQuest> held(this);
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang("common_1563"), [held] { held->questFailYesCB(); }, {});
}

// Runs after the player confirmed. The quest is read now and not at the press, so the test for
// null is needed again.
void CellMissionGuildQuest::questFailYesCB() {
    if (quest == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Guild::deleteGuildQuest(quest->getIdx(),
                                           [](const char*) { PopupManager::getInstance()->hideLoadingPopup(false); });
}
