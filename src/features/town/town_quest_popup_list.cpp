// The board's list, its timers and the town the arrows and the town list step to.
#include <cmath>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/town/cell_quest.h"
#include "features/town/town_list_popup.h"
#include "features/town/town_quest_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"

namespace {

constexpr int kTownFirst = 101;
constexpr int kTownLast = 1404;
constexpr int kTownDiscovered = 2;
constexpr int kTownsPerRow = 4;
constexpr int kTownWrapForward = 1400;
// One full pass over the numbers 101 to 1404, four to a row.
constexpr int kTownStepsAtMost = 14 * kTownsPerRow;

// A number is row times 100 plus a column from 1 to 4. Adding 97 goes from column 4 to column 1 of
// the next row, and subtracting 97 goes back: 102 to 103, 104 to 201, 201 to 104. At the ends,
// 1304 steps forward to 101 and 101 steps back to 1404.
int stepTown(int town, bool forward) {
    if (forward) {
        town = town % 100 >= kTownsPerRow ? town + 97 : town + 1;
        return town >= kTownWrapForward ? kTownFirst : town;
    }
    town = town % 100 <= 1 ? town - 97 : town - 1;
    return town <= 100 ? kTownLast : town;
}

// Town 101 is passed over by the arrows even when discovered. Numbers without a town record or map
// entry fail here too, so stepTown may produce them freely.
bool townQualifies(int town) {
    if (town == kTownFirst) return false;
    const WorldTables& world = GameManager::getInstance().world();
    const InfoTown* record = world.GetTownInfo(town);
    if (record == nullptr) return false;
    const InfoWorldMap* map = world.GetWorldMapInfo(record->getWorldX(), record->getWorldY());
    return map != nullptr && map->getState() == kTownDiscovered;
}

// Compares the three numbers that identify a quest, not the pointers, so a held copy of an offered
// quest also matches.
bool holdsQuest(const std::vector<InfoQuestNormal*>& held, const InfoQuestNormal& quest) {
    for (const InfoQuestNormal* entry : held) {
        if (entry->getTownIdx() == quest.getTownIdx() && entry->getNpcNum() == quest.getNpcNum() &&
            entry->getQuestNum() == quest.getQuestNum())
            return true;
    }
    return false;
}

}  // namespace

// Works in two passes: fill a cell for each offered quest, then hide those the player holds or has
// done. The counter rises even when the method returns early. With resetScroll true the list
// returns to its top.
void TownQuestPopup::drawListInfo(bool resetScroll) {
    ++listDraws;
    if (town == 0 || questRecord == nullptr || listView == nullptr) return;
    setQuestListVisible(false);
    const QuestTables& quests = GameManager::getInstance().quests();
    for (int slot = 0; slot < kCells; ++slot) {
        CellQuest* cell = getCell(slot);
        InfoQuestNormal* quest = quests.GetQuestNormal(town, npc, questRecord->getQuestNum(slot));
        // A slot whose quest number finds no quest stays hidden, as setQuestListVisible left it.
        if (cell == nullptr || quest == nullptr) continue;
        cell->setQuestInfo(quest);
        cell->setVisible(true);
    }
    // The entries come with a reference that the release loop below gives back, so no return may
    // be added between the two, and no entry may be used after that loop.
    const std::vector<InfoQuestNormal*> held = UserInfo::getInstance().getQuestNormalList();
    for (int slot = 0; slot < kCells; ++slot) {
        CellQuest* cell = getCell(slot);
        if (cell == nullptr || !cell->isVisible()) continue;
        // Just the visible cells are asked for their quest, since the first pass gave those one;
        // getQuest is dereferenced without a test.
        if (holdsQuest(held, *cell->getQuest()) || questRecord->getQuestDone(slot)) cell->setVisible(false);
    }
    for (InfoQuestNormal* entry : held) entry->release();
    bool any = false;
    for (const CellQuest* cell : cells) any = any || (cell != nullptr && cell->isVisible());
    emptyLabel->setVisible(!any);
    drawListPos(resetScroll);
}

void TownQuestPopup::drawListPos(bool resetScroll) {
    if (listView == nullptr) return;
    float rowHeight = 0.0f;
    int shown = 0;
    for (const CellQuest* cell : cells) {
        if (cell == nullptr) continue;
        // Taken from hidden cells as well, so the row height is known even when nothing is shown.
        // The 10 is the gap between rows.
        rowHeight = cell->getBackground()->getContentSize().height + 10.0f;
        if (cell->isVisible()) ++shown;
    }
    // Falls back to the view's width as long as the container has none.
    const float width = listView->getContainerSize().width > 0.0f ? listView->getContainerSize().width
                                                                    : listView->getViewSize().width;
    const float height = rowHeight * static_cast<float>(shown);
    listView->setContainerSize(platform::Size(width, height));
    int k = 0;
    for (CellQuest* cell : cells) {
        if (cell == nullptr || !cell->isVisible()) continue;
        // y grows upwards, so the first row sits at the container's top, and counting k over
        // visible cells closes the gaps of hidden ones. Three rows of 110 make a height of 330
        // with centres at 275, 165 and 55.
        cell->setPosition(width * 0.5f, height - rowHeight * 0.5f - rowHeight * static_cast<float>(k));
        ++k;
    }
    const platform::Vec2 top = listView->getMinContainerOffset();
    // Without a reset the player's scroll position is kept, except when the rows no longer fill
    // the view or when fewer rows have raised the minimum above the current offset.
    if (resetScroll || height < listView->getViewSize().height || listView->getContentOffset().y < top.y)
        listView->setContentOffset(top);
}

// Changes visibility alone; positions, container size and the empty label are left to
// drawListInfo.
void TownQuestPopup::setQuestListVisible(bool visible) {
    for (CellQuest* cell : cells)
        if (cell != nullptr) cell->setVisible(visible);
}

void TownQuestPopup::isRedrawQuestList(int townIdx, int npcNum) {
    if (isVisible() && townIdx == town && npcNum == npc) drawInfo();
}

// Only hides the cells, as the offer is out of date; a later drawInfo fills them again.
void TownQuestPopup::isReloadQuestList(int townIdx, int npcNum) {
    if (isVisible() && townIdx == town && npcNum == npc) setQuestListVisible(false);
}

// The price grows by a step for each reroll counted in the record, and without a record it is the
// first price. Both the first price and the sum lose their fraction: a first price of 20.7, a step
// of 2.5 and a count of 3 give 20 + 7.5, so 27.
int TownQuestPopup::getChangePrice() const {
    const int paid = questRecord != nullptr ? questRecord->getQuestValue3() : 0;
    const float first = std::trunc(GameManager::GetSettingValue(E_SETTING::QUEST_INITIALIZE_GEM));
    const float step = GameManager::GetSettingValue(E_SETTING::QUEST_INITIALIZE_GEM_INCREMENT);
    return static_cast<int>(std::trunc(step * static_cast<float>(paid) + first));
}

// Runs every second while the board updates, and on each drawInfo. Testing the label alone is
// enough, because initUI makes the captions and buttons together.
void TownQuestPopup::drawTime() {
    if (timeLabel == nullptr) return;
    const bool shown = questRecord != nullptr;
    for (platform::Node* part : {static_cast<platform::Node*>(captionLabel), static_cast<platform::Node*>(timeLabel),
                                 static_cast<platform::Node*>(changeButton), static_cast<platform::Node*>(videoButton)})
        part->setVisible(shown);
    if (!shown) return;
    const int freeWait = questRecord->getQuestValue1();
    if (freeWait < 1) {
        timeLabel->setString(ZubUtils::convertNumberToTime(0, true));
        // The button is restyled only when its state changes, not each second. onClick_Change
        // reads this type to choose between the free and the gem reroll.
        if (changeButton->getButtonType() != GameButton::TYPE_TEXT) {
            changeButton->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_GREEN);
            if (changeButton->label != nullptr) changeButton->label->setMaxScaleWidth(170.0f);
            changeButton->setText(Language::Lang("common_672"), 0.0f);
        }
    } else {
        timeLabel->setString(ZubUtils::convertNumberToTime(freeWait, true));
        if (changeButton->getButtonType() != GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL) {
            changeButton->setButtonType(GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL, GameButton::COLOR_PURPLE);
            // The text gets 65 here instead of 170 because the gem price shares the button with
            // it.
            if (changeButton->label != nullptr) changeButton->label->setMaxScaleWidth(65.0f);
            changeButton->setText(Language::Lang("common_726"), 0.0f);
            changeButton->setPriceText(static_cast<std::uint32_t>(getChangePrice()), 0.0f);
        }
    }
    const int videoWait = questRecord->getQuestValue2();
    // Set on every call, since the button's text is itself the countdown while the video is
    // waiting.
    if (videoWait < 1) {
        videoButton->setEnabled(true);
        videoButton->setText(Language::Lang("common_388"), 0.0f);
    } else {
        videoButton->setEnabled(false);
        videoButton->setText(ZubUtils::convertNumberToTime(videoWait, true), 0.0f);
    }
}

// Writes town only when a qualifying one is found. 56 steps are enough to come round to the
// starting town, so if that is the only one that qualifies, it is returned as the result.
int TownQuestPopup::getTownIdx(bool forward) {
    int next = town;
    for (int step = 0; step < kTownStepsAtMost; ++step) {
        next = stepTown(next, forward);
        if (townQualifies(next)) {
            town = next;
            return town;
        }
    }
    return town;
}

void TownQuestPopup::onClick_Arrow(bool forward) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // Round the whole world back to the shown town reads it again; with no town to land on
    // the board stays as it is.
    if (!townQualifies(getTownIdx(forward))) return;
    questRecord = dynamic_cast<InfoNpcQuest*>(GameManager::getInstance().world().GetNpcInfo(E_NPCTYPE::QUEST, town, npc));
    sendReadNpcQuestList();
}

void TownQuestPopup::onClick_Region() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The list may answer after the board has closed, so the lambda captures nothing and asks the
    // HUD for the board, visible or not.
    TownListPopup* list = TownListPopup::create(TownListPopup::kQuestBoardList, [](int chosen) {
        GameSceneUI* shownHud = GameSceneUI::getInstance();
        auto* board = shownHud != nullptr ? dynamic_cast<TownQuestPopup*>(shownHud->getPrebuilt("TownQuestPopup")) : nullptr;
        if (board == nullptr) return;
        // Only the town changes; the npc number carries over. Town and record are both set before
        // the read, which sends the numbers stored here.
        board->setNpc(chosen, board->getNpcNum());
        board->questRecord = dynamic_cast<InfoNpcQuest*>(
            GameManager::getInstance().world().GetNpcInfo(E_NPCTYPE::QUEST, chosen, board->getNpcNum()));
        board->sendReadNpcQuestList();
    });
    if (list == nullptr) return;
    hud->addPopup(list, true);
    list->checkCurrentTown(town);
}
