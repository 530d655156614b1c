/*
 * Runs the weekday defence window around two values, the weekday shown and the selected floor.
 * Showing it sends a read request; the reply fills the floor list, sets the weekday, picks the
 * floor and then draws. Tab and stage taps change these values and go back through drawUI, which
 * refills the monsters, rewards and relics from the selected floor's record. The weekday is kept
 * in the battle when there is one, so both work from the same day. Closing can also leave the
 * dungeon or put an edited deck on the field team.
 */
#include "features/dungeons/dungeon_defense_popup.h"

#include <algorithm>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "dungeon_defence_generated.h"
#include "features/dungeons/dungeon_defense_layout.h"
#include "features/dungeons/dungeon_defense_stage_list.h"
#include "features/monsters/monster_popup.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace defense_layout = dungeon_defense_layout;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kYoilKeysDef[DungeonDefensePopup::kWeekdays] = {"common_1079", "common_1727", "common_902",
                                                                   "common_668",  "common_419",  "common_1596",
                                                                   "common_1181"};
constexpr int kRelicRewardDef = 15;
// The rightmost relic cell shows the top grade; tag + 3 is a cell's grade.
constexpr int kTopRelicGradeDef = 5;
constexpr int kLowestRelicGradeDef = 3;
const platform::Color3B kTabTextDef(169, 178, 193);
const platform::Color3B kShownTabTextDef(247, 245, 235);

// Registers the factory as a side effect of static initialisation; the bool just gives the lambda
// something to initialise.
const bool dungeonDefensePopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonDefensePopup::kName,
                                    []() -> platform::Node* { return DungeonDefensePopup::create(); });
    return true;
}();

// The value of a weekday list entry: missing entries and values below 1 mean nothing won.
int floorEntryDef(const std::vector<int>& floors, int weekday) {
    // Weekdays count from 1 and the list from 0, so weekday 3 reads entry 2. An entry is the first
    // floor not yet won: 5 means floors 1 to 4 are won, 1 means none is.
    if (weekday < 1 || weekday > static_cast<int>(floors.size())) return 1;
    return std::max(1, floors[static_cast<std::size_t>(weekday - 1)]);
}

// Callers must allow for null, which they treat as a floor without a record.
InfoDungeonDefense* floorRecordDef(int floor) { return GameManager::getInstance().dungeons().GetDungeonDefenseInfo(floor, true); }

}  // namespace

DungeonDefensePopup::DungeonDefensePopup() {
    // Entry 0 is weekday 1, the same offset the tab tags use.
    for (int day = 0; day < kWeekdays; ++day) yoilLabels[static_cast<std::size_t>(day)] = Language::Lang(kYoilKeysDef[day]);
}

DungeonDefensePopup::~DungeonDefensePopup() { releaseMonsterCopies(); }

void DungeonDefensePopup::releaseMonsterCopies() {
    // The record's own "release" field hides the reference count's release.
    for (InfoMonster* copy : monsterCopies) static_cast<platform::Ref*>(copy)->release();
    monsterCopies.clear();
}

DungeonDefensePopup* DungeonDefensePopup::create() { return initSharedPopup(new DungeonDefensePopup); }

int DungeonDefensePopup::floorCount() const {
    return static_cast<int>(GameManager::getInstance().dungeons().GetDungeonDefenseInfo().size());
}

// The battle's week wins when it lies in 1 to 7; otherwise the value last given to setYoil stands.
int DungeonDefensePopup::getYoil() const {
    if (const Battle* battle = Battle::getInstance()) {
        const int week = static_cast<int>(battle->getDefenseWeek());
        if (week >= 1 && week <= kWeekdays) return week;
    }
    return shownYoil;
}

void DungeonDefensePopup::setYoil(int weekday) {
    shownYoil = weekday;
    if (Battle* battle = Battle::getInstance()) battle->setDefenseWeek(weekday);
}

// Turns the first unwon floor into the highest won one, capped at the number of floors. With 20
// floors an entry of 5 gives 4 and an entry of 25 gives 20. Entries 1 and 2 both give 1, so code
// that must tell "none won" from "floor 1 won" reads the entry itself.
int DungeonDefensePopup::getCurrentYoilOriginFloor() const {
    const int next = floorEntryDef(yoilFloors, getYoil());
    if (next == 1) return 1;
    const int floors = floorCount();
    return floors >= next - 1 ? next - 1 : floors;
}

void DungeonDefensePopup::onChangeDeck(bool changed) { isDeckChanged = changed; }

void DungeonDefensePopup::showPopup() {
    // An edit left pending from an earlier showing must not reach the field team when this one
    // closes.
    isDeckChanged = false;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A reply after the HUD has gone finds no popup to show.
    const platform::RefPtr<DungeonDefensePopup> self(this);
    PacketManager::Dungeons::readDungeonDefense(
        [self](const char* body) {
            // Comes before the check below, so that an early return cannot leave the loading popup
            // up.
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The captured reference keeps the popup alive until the reply, so its parent can be
            // read even after it was removed.
            if (GameSceneUI::getInstance() == nullptr || self->getParent() == nullptr) return;
            self->PopupBase::showPopup();
            // The frame has verified the body against the reply table before handing it on.
            const auto* reply = flatbuffers::GetRoot<proto::proto_readDungeonDefenceReply>(body);
            std::vector<int> received;
            // An absent list leaves received empty, which later reads as no floor won on each
            // weekday.
            if (const auto* floors = reply->floors()) {
                for (std::int32_t floor : *floors) received.push_back(floor);
            }
            // The list is taken as running from the last weekday to the first; once reversed,
            // entry 0 belongs to weekday 1. Reversing before the cut matters: of eight entries,
            // the one dropped is the reply's first.
            std::reverse(received.begin(), received.end());
            // Seven weekdays at most; the rest of a longer list belongs to none.
            if (received.size() > static_cast<std::size_t>(kWeekdays)) received.resize(kWeekdays);
            self->yoilFloors = std::move(received);
            const int weekday = reply->weekday();
            // The reply counts weekdays from 0 and the popup from 1: 0 becomes 1, 6 becomes 7, and
            // a value out of range falls back to 1.
            self->setYoil(weekday >= 0 && weekday < kWeekdays ? weekday + 1 : 1);
            // Needs the floor list and the weekday set above. One past the highest won floor is
            // the next to fight: an entry of 5 gives 4 here and selects floor 5.
            self->selectedFloor = self->getCurrentYoilOriginFloor() + 1;
            // Stays on the server's day while tab taps move the shown weekday; drawUI places the
            // today marker by it.
            self->todayYoil = self->getYoil();
            self->drawUI(true, true);
            self->selectFirstStageWhenNoneWon();
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// With nothing won the callers' sum selects floor 2, since the origin floor is 1 even then; this
// puts the selection back on floor 1. It has to follow drawUI, which fills stageCells.
void DungeonDefensePopup::selectFirstStageWhenNoneWon() {
    if (floorEntryDef(yoilFloors, getYoil()) != 1 || stageCells.empty()) return;
    onClickStage(nullptr);
}

void DungeonDefensePopup::onClickTab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(defense_layout::kButtonSound);
    if (sender == nullptr) return;
    // Must precede the floor's calculation, which reads the entry of the weekday shown.
    setYoil(sender->getTag() + 1);
    selectedFloor = getCurrentYoilOriginFloor() + 1;
    drawUI(true, true);
    selectFirstStageWhenNoneWon();
}

// The stage list is redrawn on request only: drawing it marks the first unwon floor and scrolls to
// it, which would undo a tap on another stage.
void DungeonDefensePopup::drawUI(bool redrawButtons, bool redrawStageList) {
    // The selection can be one past the end when the last floor is won. The inner max keeps the
    // upper bound from falling below the lower one when there are no floor records, which
    // std::clamp does not allow.
    selectedFloor = std::clamp(selectedFloor, 1, std::max(1, floorCount()));
    const int weekday = getYoil();
    for (ZubNode::ZubButtonItem* tab : tabs) {
        tab->setVisible(true);
        tab->setEnabled(true);
        if (tab->label != nullptr) tab->label->setColor(kTabTextDef);
        if (tab->getTag() + 1 != weekday) continue;
        // The shown weekday's tab cannot be tapped again; the loop enables each tab first, so the
        // one shown before becomes usable.
        tab->setEnabled(false);
        if (tab->label != nullptr) tab->label->setColor(kShownTabTextDef);
    }
    const float bgWidth = background->getContentSize().width;
    todayMarker->setVisible(true);
    todayMarker->setPositionX(15.0f + static_cast<float>(todayYoil) * (bgWidth - 27.5f) / kWeekdays -
                              0.5f * (getContentSize().width - 27.5f) / kWeekdays);
    floorLabel->setString(ZubUtils::format(Language::Lang("common_879").c_str(), selectedFloor));
    const platform::Size panel = bottomPanel->getContentSize();
    joinButton->setPosition(panel.width / 2.0f + joinButton->getContentSize().width / 2.0f + 15.0f,
                            panel.height * defense_layout::kButtonYShare);
    drawMonsters();
    drawRewards();
    drawRelics();
    setVisible(true);
    if (redrawButtons) drawBottomButtons();
    if (redrawStageList) drawStageList();
}

void DungeonDefensePopup::drawMonsters() {
    const InfoDungeonDefense* record = floorRecordDef(selectedFloor);
    const std::vector<int> list = record != nullptr ? record->getMonIndex(getYoil()) : std::vector<int>();
    // The cells let go of their copies before the release, which can free them; in the other order
    // a cell would hold a dangling pointer.
    for (CellMonster* cell : monsterCells) cell->info = nullptr;
    releaseMonsterCopies();
    for (std::size_t i = 0; i < monsterCells.size(); ++i) {
        CellMonster* cell = monsterCells.at(i);
        const InfoMonster* monster =
            i < list.size() ? GameManager::getInstance().characters().GetMonsterInfo(list[i]) : nullptr;
        if (monster == nullptr) {
            // A weekday monster without a record leaves its cell empty.
            cell->info = nullptr;
            cell->setVisible(false);
            continue;
        }
        // The cell shows a copy at the floor's level; the table record stays as the tables give it.
        auto* copy = new InfoMonster(*monster);
        // The record is not null here: without one the list is empty and each cell has taken the
        // branch above.
        copy->setLevel(record->getLevel());
        monsterCopies.push_back(copy);
        cell->info = copy;
        cell->setVisible(true);
        cell->drawInfo();
        cell->setVisibleLevel(true, true);
        cell->setVisibleMonType(false);
    }
}

void DungeonDefensePopup::drawRewards() {
    const InfoDungeonDefense* record = floorRecordDef(selectedFloor);
    for (std::size_t j = 0; j < rewardCells.size(); ++j) {
        const int i = static_cast<int>(j);
        // Without a record the defaults are drawn, so a cell does not go on showing the previous
        // floor's reward.
        StructReward reward;
        if (record != nullptr) {
            reward.type = record->getRewardType(i);
            reward.index = record->getRewardIdx(i);
            reward.count = record->getRewardCount(i);
        }
        rewardCells.at(j)->setReward(reward, true);
    }
}

void DungeonDefensePopup::drawRelics() {
    const InfoDungeonDefense* record = floorRecordDef(selectedFloor);
    for (std::size_t k = 0; k < relicCells.size(); ++k) {
        const int grade = kTopRelicGradeDef - static_cast<int>(k);
        StructReward relic;
        relic.type = kRelicRewardDef;
        relic.grade = grade;
        CellItem* cell = relicCells.at(k);
        cell->setReward(relic, false);
        cell->drawInfo(0);
        // Ratios are indexed from the lowest grade: cells 0, 1 and 2 have grades 5, 4 and 3 and
        // read entries 2, 1 and 0.
        const float rate = record != nullptr ? record->getRelicRatio(grade - kLowestRelicGradeDef) : 0.0f;
        platform::Node* badge = background->getChildByName(ZubUtils::format("bg_%d", static_cast<int>(k)));
        auto* text = badge != nullptr ? dynamic_cast<ZubNode::ZubLabel*>(badge->getChildByName("txt")) : nullptr;
        // The rate is a fraction, so 0.125 is shown as 12.5%.
        if (text != nullptr) text->setString(ZubUtils::format("%.1f%%", rate * 100.0f));
    }
}

void DungeonDefensePopup::drawStageList() {
    const int floors = floorCount();
    const int next = floorEntryDef(yoilFloors, getYoil());
    float currentX = 0.0f;
    bool currentFound = false;
    for (int i = 0; i < floors; ++i) {
        DungeonDefenseStageList* cell = DungeonDefenseStageList::cellAt(
            stageCells, static_cast<std::size_t>(i), stageView, stageContainer,
            [this](platform::Node* sender) { onClickStage(sender); });
        // Gives up before the container, the lines and the scroll position are touched.
        if (cell == nullptr) return;
        const float cw = stageCells.at(0)->getContentSize().width;
        cell->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // Cells start two widths apart, which leaves a gap of one: at a width of 50, floors 1, 2
        // and 3 start at x 60, 160 and 260.
        cell->setPosition(60.0f + 2.0f * static_cast<float>(i) * cw, 42.5f);
        cell->setFloor(i + 1);
        if (i < next - 1) {
            cell->setClear();
            continue;
        }
        cell->setNormal();
        // The first floor not won is marked, and its x steers the scrolling below. When all are
        // won, none is marked here and currentX stays 0.
        if (!currentFound) {
            currentFound = true;
            cell->setClicked();
            currentX = cell->getPositionX();
        }
    }
    if (stageCells.empty()) return;
    const float cw = stageCells.at(0)->getContentSize().width;
    // The cells and the gaps between them make 2 × floors − 1 widths: 10 floors at a width of 50
    // need 950, plus 100 for the margins.
    const platform::Size container(cw * static_cast<float>(2 * floors - 1) + 100.0f, 85.0f);
    stageView->setContainerSize(container);
    stageContainer->setContentSize(container);
    const platform::Vec2 linePoint(cw / 2.0f + 60.0f, container.height / 2.0f);
    lineBackground->setContentSize(platform::Size(container.width, lineBackground->getContentSize().height));
    lineBackground->setPosition(linePoint);
    // Two widths for each floor won, the distance between neighbouring cells: an entry of 4 at a
    // width of 50 gives 300, which is as far as from floor 1 to floor 4.
    progressLine->setContentSize(platform::Size(cw * 2.0f * static_cast<float>(std::max(0, next - 1)),
                                                lineBackground->getContentSize().height - 7.5f));
    progressLine->setPosition(linePoint);
    const float bgWidth = background->getContentSize().width;
    if (selectedFloor < floors) {
        // Brings the current cell near the middle, while the cap at 0 keeps the list's start from
        // being pulled inwards. With a background 624 wide, a cell at x 460 gives −160 and one at
        // x 60 gives 0.
        stageView->setContentOffset(platform::Vec2(std::min(0.0f, (bgWidth - 24.0f) / 2.0f - currentX), 0.0f));
    } else {
        // Also covers a weekday with all floors won, where the loop above marked no cell.
        stageCells.at(static_cast<std::size_t>(floors - 1))->setClicked();
        stageView->setContentOffset(stageView->getMinContainerOffset());
    }
}

void DungeonDefensePopup::onClickStage(platform::Node* sender) {
    if (stageCells.empty()) return;
    auto* tapped = dynamic_cast<DungeonDefenseStageList*>(sender);
    // A null sender stands for the first stage; selectFirstStageWhenNoneWon relies on this.
    if (tapped == nullptr) tapped = stageCells.at(0);
    // Resets each cell, the tapped one included, before the new mark is set, so one mark remains.
    for (DungeonDefenseStageList* cell : stageCells) cell->setAuto();
    tapped->setClicked();
    selectedFloor = tapped->getFloor();
    drawUI(true, false);
}

void DungeonDefensePopup::onClickMonster(CellMonster* cell) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // A cell that drawMonsters left empty has no info and opens nothing.
    if (cell == nullptr || cell->info == nullptr || hud == nullptr) return;
    if (MonsterPopup* popup = MonsterPopup::create(nullptr, cell->info, true, 0)) hud->addPopup(popup, true);
}

void DungeonDefensePopup::onClickClose(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(defense_layout::kButtonSound);
    hidePopup(true);
}

// A hide without an argument counts as leaving.
void DungeonDefensePopup::hidePopup() { hidePopup(true); }

void DungeonDefensePopup::hidePopup(bool leaveContent) {
    PopupBase::hidePopup();
    if (leaveContent) {
        GameScene* scene = GameScene::getInstance();
        // Leaving the dungeon comes first, and a pending deck edit is then not applied here. While
        // getChangeCharacter() is true the edit is not applied either, and its flag stays set.
        if (scene != nullptr && scene->isDungeonDefense()) {
            scene->dungeonDefenseOut();
        } else if (isDeckChanged && scene != nullptr && !scene->getChangeCharacter()) {
            isDeckChanged = false;
            scene->setMyTeam();
        }
    }
    // Closes the information page too, so that the next opening does not start on it. Both
    // pointers are null until the page has been built.
    if (infoDim != nullptr) infoDim->setVisible(false);
    if (infoPanel != nullptr) infoPanel->setVisible(false);
}

void DungeonDefensePopup::removePopup() { PopupBase::removePopup(); }
