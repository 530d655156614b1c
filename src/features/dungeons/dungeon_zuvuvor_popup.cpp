/*
 * Opens the entry window from a server reply and redraws it from the dungeon tables. showPopup
 * sends the request, its reply runs onOpened, and that picks a chapter and floor, shows the window
 * and calls drawTabs and drawUI. A tab tap changes only the chapter and runs the same two draw
 * methods again. They share selectedChapter, selectedFloor, lastOpenedChapter and currentStage, so
 * these must be set before drawing. The nodes drawn on come from initUI and are found again
 * through members, tags and names.
 */
#include "features/dungeons/dungeon_zuvuvor_popup.h"

#include <algorithm>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/dungeons/dungeon_zuvuvor_layout.h"
#include "features/dungeons/dungeon_zuvuvor_stage_list.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"

namespace zuvuvor_layout = dungeon_zuvuvor_layout;

namespace {

constexpr const char* kTabOffZuv = "res/ui/common/common_tap_off.png";
constexpr const char* kTabOnZuv = "res/ui/common/common_tap_on.png";
// Must equal the tag buildTabs gives a tab's cover. The received mark below also uses 1, without a
// clash, because tags are looked up among the children of one node.
constexpr int kLockLayerTagZuv = 1;
constexpr int kReceivedMarkTagZuv = 1;
constexpr int kMonsterCellTagZuv = 2;
constexpr int kAllStagesZuv = DungeonZuvuvorPopup::kChapters * DungeonZuvuvorPopup::kFloors;
constexpr int kFirstRewardCellsZuv = 2;
constexpr int kTrioBattleTypeZuv = 4;
// Fewer monsters than this are centred in the view.
constexpr int kCentredMonstersZuv = 5;
// Indexed by battle type minus one, so type 3, the attack floor, reads common_3250.
constexpr const char* kBattleTypeKeysZuv[] = {"common_3248", "common_3249", "common_3250", "common_3251"};

// The constant exists for its initializer, which runs at program start and registers two ways to
// open the window: a factory under the popup's name and the battle code's hook.
const bool zuvuvorDungeonScreen = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonZuvuvorPopup::kName,
                                    []() -> platform::Node* { return DungeonZuvuvorPopup::create(); });
    Battle::contentScreens().openZuvuvorDungeon = [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        DungeonZuvuvorPopup* popup = DungeonZuvuvorPopup::create();
        if (hud != nullptr && popup != nullptr) hud->addPopup(popup, true);
    };
    return true;
}();

int clearStageZuv() { return UserInfo::getInstance().getZuvuvorClearStage(); }

// Edges of a node in its parent's space.
float rightOfZuv(const platform::Node* node) { return node->getBoundingBox().getMaxX(); }
float topOfZuv(const platform::Node* node) { return node->getBoundingBox().getMaxY(); }

}  // namespace

DungeonZuvuvorPopup* DungeonZuvuvorPopup::create() { return initSharedPopup(new DungeonZuvuvorPopup); }

// Defined here, where the headers of the cell classes are included; the class header only
// forward-declares the types held by its retained lists.
DungeonZuvuvorPopup::~DungeonZuvuvorPopup() = default;

// With next set, the stage after the given one is looked up, so a clear stage of 0 gives the
// chapter of stage 1.
int DungeonZuvuvorPopup::extractClearChapter(bool next, int stage) { return UserInfo::getZuvuvorChapter(next ? stage + 1 : stage); }

int DungeonZuvuvorPopup::extractClearFloor(bool next, int stage) { return UserInfo::getZuvuvorFloor(next ? stage + 1 : stage); }

int DungeonZuvuvorPopup::getChapter(bool fromClearStage) const {
    return fromClearStage ? extractClearChapter(true, clearStageZuv())
                          : extractClearChapter(false, UserInfo::getInstance().getZuvuvorStage());
}

int DungeonZuvuvorPopup::getFloor(bool fromClearStage) const {
    return fromClearStage ? extractClearFloor(true, clearStageZuv())
                          : extractClearFloor(false, UserInfo::getInstance().getZuvuvorStage());
}

// Once the stage reaches 50 the result is 6, one past the last tab, so a comparison with a tab's
// chapter finds every chapter open.
int DungeonZuvuvorPopup::getLastOpenedChapter(bool fromClearStage) const {
    const int stage = fromClearStage ? clearStageZuv() : UserInfo::getInstance().getZuvuvorStage();
    if (stage >= kAllStagesZuv) return kChapters + 1;
    return extractClearChapter(fromClearStage, stage);
}

bool DungeonZuvuvorPopup::isListed() const { return hudLists(this); }

// False as well while no stage has been chosen, which is the case until the opening reply arrives.
bool DungeonZuvuvorPopup::isAttackMode() const {
    return currentStage != nullptr && currentStage->getBattleType() == kAttackBattleType;
}

void DungeonZuvuvorPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A reply after the popup has gone stores the state and draws nothing; it still spends the
    // floor just lost, which only the first opening after the loss returns to.
    // An opening that ends unshown takes the popup off the list.
    const OpeningRead<DungeonZuvuvorPopup> opening(this);
    // Both callbacks capture the opening instead of this, because the popup may be gone when the
    // reply comes; opening.popup() tells whether it can still be drawn.
    PacketManager::ZuvuvorTribe::readZuvuvorDungeonInfo(
        [opening](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (DungeonZuvuvorPopup* zuvuvor = opening.popup()) {
                zuvuvor->onOpened();
            } else {
                UserInfo::getInstance().setZuvuvorPrevFailStage(0);
            }
            opening.end();
        },
        [opening] {
            // On failure the window is not drawn: the loading popup closes and the opening ends,
            // just as after a reply.
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

// Chooses what the window starts on. It runs after the reply has been stored, since the clear
// stage and the lost floor are read from UserInfo.
void DungeonZuvuvorPopup::onOpened() {
    const int cleared = clearStageZuv();
    // With all 50 stages cleared the next one would be 51, beyond the last chapter, so the chapter
    // is held at 5.
    selectedChapter = std::min(extractClearChapter(true, cleared), kChapters);
    // The same rule as getLastOpenedChapter(true): 50 cleared stages give 6, which leaves no tab
    // locked.
    lastOpenedChapter = cleared > kAllStagesZuv - 1 ? kChapters + 1 : extractClearChapter(true, cleared);
    selectedFloor = extractClearFloor(true, cleared);
    UserInfo& user = UserInfo::getInstance();
    // A lost floor replaces the selection only; lastOpenedChapter still follows the clear stage.
    // Resetting the value to 0 makes the next opening start from the clear stage again.
    if (const int lost = user.getZuvuvorPrevFailStage(); lost > 0) {
        // Back on the floor just lost.
        selectedChapter = UserInfo::getZuvuvorChapter(lost);
        selectedFloor = UserInfo::getZuvuvorFloor(lost);
        user.setZuvuvorPrevFailStage(0);
    }
    currentStage = GameManager::getInstance().dungeons().GetInfoDungeonZuvuvor(selectedChapter, selectedFloor);
    // Comes before the drawing calls, which use the tabs, labels and cells without checking that
    // the window has been built.
    PopupBase::showPopup();
    drawTabs();
    drawUI(true);
}

void DungeonZuvuvorPopup::drawTabs() {
    for (ZubNode::ZubButtonItem* tab : tabs) {
        // The tag holds the chapter number. The position in the list would not do, because
        // buildTabs skips a tab that could not be created.
        const int chapter = tab->getTag();
        tab->setTexture(chapter == selectedChapter ? kTabOnZuv : kTabOffZuv, kTabOnZuv);
        if (platform::Node* alarm = tab->getChildByName("alarm")) alarm->setVisible(false);
        // The lock and the enabled state are exact opposites. With lastOpenedChapter 3, tabs 1 to
        // 3 can be tapped, while 4 and 5 are covered and disabled.
        if (platform::Node* lock = tab->getChildByTag(kLockLayerTagZuv)) lock->setVisible(lastOpenedChapter < chapter);
        tab->setEnabled(lastOpenedChapter >= chapter);
    }
}

void DungeonZuvuvorPopup::onClickTab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(zuvuvor_layout::kButtonSound);
    // Checks the chapter again although drawTabs disables locked tabs, so a call from elsewhere
    // cannot select a closed chapter either.
    if (sender == nullptr || sender->getTag() > lastOpenedChapter) return;
    // The floor number stays: switching chapters shows the same floor of the other chapter.
    selectedChapter = sender->getTag();
    // The tabs are redrawn to move the highlight, and the strip is rebuilt because its floors
    // belong to the chapter.
    drawTabs();
    drawUI(true);
}

// Redraws all that depends on the selected floor. Pass true when the chapter may have changed, so
// that the floor strip is drawn again too.
void DungeonZuvuvorPopup::drawUI(bool redrawStageList) {
    floorLabel->setString(ZubUtils::format(Language::Lang("common_879").c_str(), selectedFloor));
    const DungeonTables& tables = GameManager::getInstance().dungeons();
    currentStage = tables.GetInfoDungeonZuvuvor(selectedChapter, selectedFloor);
    // Runs ahead of the fallback below, so currentStage can still be null inside drawStageList.
    if (redrawStageList) drawStageList();
    enemyCount = 0;
    // A chapter and floor without a record show chapter 1's first one, and the popup answers for it.
    if (currentStage == nullptr) currentStage = tables.GetInfoDungeonZuvuvor(1);
    const InfoDungeonZuvuvor* stage = currentStage;
    // Without any record the method stops here: the floor label is already new, but monsters,
    // rewards and buttons keep their former look.
    if (stage == nullptr) {
        platform::Log::info(ZubUtils::format("creature dungeon popup: no stage %d-%d nor a first one", selectedChapter,
                                             selectedFloor));
        return;
    }
    const int battleType = stage->getBattleType();
    drawBattleType(battleType);
    // An attack floor skips createEnemyIcon, so enemyCount stays at the 0 set above and the old
    // monster cells remain, out of sight in the hidden view.
    if (battleType != kAttackBattleType) {
        createEnemyIcon(*stage);
    } else {
        drawAttackModeIcon(*stage);
    }
    drawReward(*stage);
    monsterView->setVisible(battleType != kAttackBattleType);
    // The statue cell is built once with level 1, so its record takes the floor's level here,
    // before the redraw.
    if (InfoCharacter* statue = statueCell->getInfo()) statue->setLevel(stage->getLevel());
    statueCell->setVisible(battleType == kAttackBattleType);
    statueCell->redraw(false);
    drawBottomButtons();
}

void DungeonZuvuvorPopup::drawBattleType(int battleType) {
    // Types outside 1 to 4 fall back to the first caption, which keeps the array index in range.
    // The icon path below still gets the number as it came.
    const bool known = battleType >= 1 && battleType <= static_cast<int>(std::size(kBattleTypeKeysZuv));
    battleTypeLabel->setString(Language::Lang(kBattleTypeKeysZuv[known ? battleType - 1 : 0]));
    const float y = floorLabel->getPositionY() + 20.0f;
    battleTypeLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    battleTypeLabel->setPosition(background->getContentSize().width * 0.95f, y);
    battleTypeIcon->setTexture(GameManager::GetBattleTypeIconPath(battleType));
    battleTypeIcon->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    battleTypeIcon->setScale(battleType == kTrioBattleTypeZuv ? 1.0f : 2.0f);
    // The icon ends 20 units left of the text, so the text must be set first, as its width decides
    // the place. On a 704 wide background a label 100 wide ends at 668.8 and the icon at 548.8.
    battleTypeIcon->setPosition(battleTypeLabel->getPositionX() - battleTypeLabel->getContentSize().width - 20.0f, y);
}

void DungeonZuvuvorPopup::drawAttackModeIcon(const InfoDungeonZuvuvor& /*stage*/) {}

// Fills the monster row from a pool of cells. All are hidden first, then reused in order, and a
// new one is made only when the floor has more monsters than any drawn before.
void DungeonZuvuvorPopup::createEnemyIcon(const InfoDungeonZuvuvor& stage) {
    for (CellUnit* cell : monsterCells) cell->setVisible(false);
    enemyCount = 0;
    const CharacterTables& characters = GameManager::getInstance().characters();
    for (int slot = 0; slot < InfoDungeonZuvuvor::kMonsters; ++slot) {
        const int index = stage.getMonster(slot);
        // Zero marks an empty slot. It leaves no gap: monsters in slots 0 and 2 become the first
        // and second cells.
        if (index == 0) continue;
        const InfoUnit* record = characters.GetCharacterInfo(index);
        if (record == nullptr) {
            platform::Log::info(ZubUtils::format("creature dungeon popup: monster %d is not in the tables", index));
            continue;
        }
        // Raised before the cell is chosen, because the count serves as the pool index plus one
        // and as the position in the row.
        ++enemyCount;
        // The cell's own copy at the floor's levels; the table record stays as the tables give it.
        auto* copy = new InfoUnit(*record);
        copy->setLevel(stage.getLevel());
        copy->setEvolution(stage.getELevel());
        copy->setReinforce(stage.getRLevel());
        CellUnit* cell = nullptr;
        if (static_cast<int>(monsterCells.size()) < enemyCount) {
            cell = CellUnit::create(CellUnit::TYPE_ICON, copy, monsterView, nullptr);
            if (cell == nullptr) {
                // With no cell to take the copy over, the reference from new is dropped and the
                // count goes back, so the next monster gets this place.
                static_cast<platform::Ref*>(copy)->release();
                --enemyCount;
                continue;
            }
            cell->setScale(zuvuvor_layout::kCellScale);
            monsterCells.pushBack(cell);
            monsterView->addChild(cell);
        } else {
            // A reused cell was scaled and added to the view when it was made, so it only needs
            // the new record.
            cell = monsterCells.at(static_cast<std::size_t>(enemyCount - 1));
            cell->setInfo(copy);
        }
        // The cell holds the copy now; the record's own "release" field hides the count's.
        static_cast<platform::Ref*>(copy)->release();
        cell->setTag(kMonsterCellTagZuv);
        cell->setVisible(true);
        cell->disableGrayShader();
        cell->redraw(false);
        const platform::Size size = cell->getContentSize();
        // Places the cells one step apart, starting at one step. A cell 200 wide at scale 0.7
        // gives a step of 160, so two monsters stand at 160 and 320.
        cell->setPosition(static_cast<float>(enemyCount) * (size.width * cell->getScale() + 20.0f), size.height / 2.0f);
    }
    if (enemyCount >= kCentredMonstersZuv) return;
    for (CellUnit* cell : monsterCells) {
        if (!cell->isVisible()) continue;
        const float step = cell->getContentSize().width * cell->getScale() + 20.0f;
        // Moves a short row by half the free places. Two monsters with a step of 160 shift by 240,
        // to 400 and 560, around the same middle, 480, as a row of five.
        cell->setPositionX(cell->getPositionX() + step * static_cast<float>(kCentredMonstersZuv - enemyCount) / 2.0f);
    }
}

void DungeonZuvuvorPopup::drawReward(const InfoDungeonZuvuvor& stage) {
    // An entry counts only when both its type and its index are set. The counts decide below how
    // many cells show, which relies on filled entries standing ahead of empty ones.
    int firstCount = 0;
    for (int i = 0; i < InfoDungeonZuvuvor::kFirstRewards; ++i)
        if (stage.getFirstRewardType(i) != 0 && stage.getFirstRewardIdx(i) != 0) ++firstCount;
    int randomCount = 0;
    for (int i = 0; i < InfoDungeonZuvuvor::kRewards; ++i)
        if (stage.getRewardType(i) != 0 && stage.getRewardIdx(i) != 0) ++randomCount;
    const float width = background->getContentSize().width;
    const bool cleared = GameManager::getInstance().dungeons().IsCleared(stage);
    for (std::size_t j = 0; j < rewardCells.size(); ++j) {
        const int i = static_cast<int>(j);
        CellItem* cell = rewardCells.at(j);
        const float m = cell->getContentSize().width * cell->getScale() + 15.0f;
        // Cells 0 and 1 hold the first-clear rewards, the remaining four the random ones, in the
        // order buildRewards made them.
        if (i < kFirstRewardCellsZuv) {
            StructReward reward;
            reward.type = stage.getFirstRewardType(i);
            reward.index = stage.getFirstRewardIdx(i);
            reward.count = stage.getFirstRewardCount(i);
            cell->setReward(reward, true);
            cell->drawInfo();
            if (ZubNode::ZubLabel* count = cell->getCountLabel()) count->setVisible(true);
            const bool shown = i < firstCount;
            cell->setVisible(shown);
            if (!shown) continue;
            // The row is spread evenly about 15% of the width. The cells are anchored at the left,
            // so these are left edges: with 704 wide and m at 100, one reward stands at 105.6 and
            // two at 55.6 and 155.6.
            cell->setPositionX(width * 0.15f - m * static_cast<float>(firstCount - 1) / 2.0f + m * static_cast<float>(i));
            if (platform::Node* received = cell->getChildByTag(kReceivedMarkTagZuv)) received->setVisible(cleared);
            continue;
        }
        const int r = i - kFirstRewardCellsZuv;
        StructReward reward;
        reward.type = stage.getRewardType(r);
        reward.index = stage.getRewardIdx(r);
        cell->setReward(reward, true);
        cell->drawInfo();
        // A random reward shows its chance on the badge instead of a count, so the label that
        // first-clear rewards turn on is turned off here.
        if (ZubNode::ZubLabel* count = cell->getCountLabel()) count->setVisible(false);
        platform::Node* badge = background->getChildByName(ZubUtils::format("bg_%d", r));
        const bool shown = r < randomCount;
        cell->setVisible(shown);
        // The badge is a child of the background, not of the cell, so it has to be hidden and
        // moved along with it.
        if (badge != nullptr) badge->setVisible(shown);
        if (!shown) continue;
        cell->setPositionX(width * 0.65f - m * static_cast<float>(randomCount - 1) / 2.0f + m * static_cast<float>(r));
        if (badge == nullptr) continue;
        // The table holds the chance as a fraction: 0.125 is shown as 12.5%.
        if (auto* text = dynamic_cast<ZubNode::ZubLabel*>(badge->getChildByName("TXT")))
            text->setString(ZubUtils::format("%.1f%%", stage.getRewardProb(r) * 100.0f));
        // Uses the cell's bounding box, so it must follow the cell's own move; the badge then sits
        // on the upper right corner.
        badge->setPosition(rightOfZuv(cell), topOfZuv(cell));
    }
}

void DungeonZuvuvorPopup::onClickHelp() {
    SoundManager::SoundEffectStart(zuvuvor_layout::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (GuidePopup* guide = GuidePopup::create(zuvuvor_layout::kHelpKind)) hud->addPopup(guide, true);
}

// Overridden beside the version with a flag because, in C++, declaring only that one would hide
// the base's hidePopup() from callers using this class.
void DungeonZuvuvorPopup::hidePopup() { PopupBase::hidePopup(); }

// The flag has no effect; both versions close the window in the same way.
void DungeonZuvuvorPopup::hidePopup(bool /*leaveContent*/) { PopupBase::hidePopup(); }
