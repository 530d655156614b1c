/*
 * Builds and refreshes the town-quest tab of LayerMission and carries out a paid reset of the
 * completion count. createQuestUI has to come first: it fills townQuestNodes and a pool of hidden
 * rows in townQuestRows, which drawQuestList later binds to the player's quests and places.
 * drawQuestList ends in drawQuestClearCount, which enables the reset button once the limit is
 * reached. A tap on that button asks for the price, the reply opens a confirmation, confirming
 * with enough gems sends the reset, and its result redraws the list without scrolling.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "features/missions/cell_mission_quest.h"
#include "features/missions/layer_mission.h"
#include "features/town/town_list_popup.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/town.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kTownListFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
// Distance between the centres of neighbouring rows: 238 per row, the figure createQuestUI also
// sizes by, plus 9 between rows.
constexpr float kTownRowPitch = 238.0f + 9.0f;
// Added to a row's index to form its tag. A finished quest's tag stays below an open one's while
// there are fewer than 1000 rows: finished row 5 gets 5, open row 0 gets 1000.
constexpr int kCompleteTagBase = 0;
constexpr int kOpenTagBase = 1000;
constexpr int kTownListType = 1;
constexpr int kTownFieldType = 2;
const platform::Color3B kLimitReachedDigits(247, 245, 235);
const platform::Color3B kBelowLimitDigits(246, 206, 44);

int dailyLimit() { return GameManager::GetSettingInt(E_SETTING::QUEST_COMPLETE_COUNT); }
int raiseAmount() { return GameManager::GetSettingInt(E_SETTING::QUEST_COMPLETE_COUNT_ADD); }

// Takes a language key, not finished text, and passes empty handlers, so closing the popup starts
// nothing further here.
void showOneButton(const char* text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang(text), {}, {});
}

}  // namespace

// Returns the gauge's background so the caller can add more to it, and hands the fill back through
// `bar`. Both are plain pointers kept alive by their parents: the panel holds the background,
// which holds the bar.
platform::Sprite* LayerMission::addBottomGauge(platform::Scale9Sprite* panel, float x, const std::string& caption,
                                               ZubNode::ZubSprite*& bar) {
    const platform::Size panelSize = panel->getContentSize();
    platform::Sprite* gaugeBack = ui_nodes::sprite("res/ui/common/common_gauge_bg_2.png", getTypeName());
    gaugeBack->setPosition(x, panelSize.height * 0.45f);
    panel->addChild(gaugeBack, 1);
    const platform::Size gaugeSize = gaugeBack->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label(caption, kTownListFont, 24.0f, platform::Color3B::WHITE);
    title->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    title->setPosition(gaugeSize.width / 2.0f, gaugeSize.height + 13.0f);
    // The caption may use the gauge's width less 20 points, and the floor of 1 keeps the limit
    // positive: a gauge 300 wide gives 280, one 15 wide gives 1.
    title->setMaxScaleWidth(std::max(gaugeSize.width - 20.0f, 1.0f));
    gaugeBack->addChild(title);
    bar = ZubNode::ZubSprite::create("res/ui/common/common_gauge_3.png");
    if (bar == nullptr) bar = ZubNode::ZubSprite::create();
    bar->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    // With the midpoint on the left edge and change along x only, the bar grows from left to right
    // at full height.
    bar->setProgressMid(platform::Vec2(0.0f, 0.5f));
    bar->setProgressRate(platform::Vec2(1.0f, 0.0f));
    bar->setPercentage(0.0f);
    bar->setPosition(gaugeSize.width / 2.0f, gaugeSize.height / 2.0f);
    gaugeBack->addChild(bar, 1);
    return gaugeBack;
}

void LayerMission::createQuestUI() {
    platform::Node* tab = containers[slot(TOWN_QUEST)];
    platform::ScrollView* view = scrollViews[slot(TOWN_QUEST)];
    platform::Scale9Sprite* panel = addBottomPanel(TOWN_QUEST);
    if (tab == nullptr || view == nullptr || panel == nullptr) return;
    const float width = getContentSize().width;
    const float height = getContentSize().height;

    townQuestNodes.empty = ui_nodes::label(Language::Lang("common_908"), kTownListFont, 28.0f, platform::Color3B::WHITE);
    townQuestNodes.empty->setMaxScaleWidth(600.0f);
    townQuestNodes.empty->setPosition(width / 2.0f, height * 0.6f);
    townQuestNodes.empty->setVisible(false);
    tab->addChild(townQuestNodes.empty, 3);
    townQuestNodes.goButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_GoQuestNPC(sender); });
    if (townQuestNodes.goButton != nullptr) {
        townQuestNodes.goButton->setTextureSize(platform::Size(300.0f, 80.0f));
        townQuestNodes.goButton->setContentSize(platform::Size(300.0f, 80.0f));
        townQuestNodes.goButton->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        // The button is anchored at its top edge and hangs 10 points under the label: with a layer
        // height of 1000 and a label 40 tall, the label sits at 600 and the button's top at 570.
        townQuestNodes.goButton->setPosition(
            width / 2.0f, townQuestNodes.empty->getPositionY() - townQuestNodes.empty->getContentSize().height / 2.0f - 10.0f);
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_2704"), kTownListFont, 28.0f, platform::Color3B::WHITE);
        text->setPosition(150.0f, 40.0f);
        townQuestNodes.goButton->addChild(text, 2);
        townQuestNodes.goButton->setVisible(false);
        tab->addChild(townQuestNodes.goButton, 3);
    }

    const platform::Size panelSize = panel->getContentSize();
    platform::Sprite* gaugeBack =
        addBottomGauge(panel, panelSize.width / 2.0f, Language::Lang("common_1187"), townQuestNodes.gaugeBar);
    const platform::Size gaugeSize = gaugeBack->getContentSize();
    townQuestNodes.full = ui_nodes::sprite("res/ui/common/common_gauge_4.png", getTypeName());
    townQuestNodes.full->setPosition(gaugeSize.width / 2.0f, gaugeSize.height / 2.0f);
    townQuestNodes.full->setVisible(false);
    gaugeBack->addChild(townQuestNodes.full, 2);
    townQuestNodes.count = ui_nodes::outlinedLabel("0 / 0", 20.0f, platform::Color3B::WHITE);
    townQuestNodes.count->setPosition(gaugeSize.width / 2.0f, gaugeSize.height / 2.0f);
    gaugeBack->addChild(townQuestNodes.count, 3);
    townQuestNodes.resetButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_plus_1.png", "res/ui/common/common_btn_plus_1.png",
        "res/ui/common/common_btn_plus_1_off.png", [this](ZubNode::ZubButtonItem* sender) { onClick_QuestCount(sender); });
    if (townQuestNodes.resetButton != nullptr) {
        townQuestNodes.resetButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        townQuestNodes.resetButton->setPosition(gaugeSize.width + 10.0f, gaugeSize.height / 2.0f);
        townQuestNodes.resetButton->setEnabled(false);
        gaugeBack->addChild(townQuestNodes.resetButton, 3);
    }

    // Each quest in this list comes with a reference that the caller must give back, which the
    // release loop below does once the rows are set.
    const std::vector<InfoQuestNormal*> taken = UserInfo::getInstance().getQuestNormalList();
    // The rows are made once and reused by later draws. One that cannot be created is skipped, so
    // townQuestRows may hold fewer than kTownQuestRows, and drawQuestList goes by its actual size.
    for (int i = 0; i < kTownQuestRows; ++i) {
        CellMissionQuest* row = CellMissionQuest::create();
        if (row == nullptr) continue;
        row->setVisible(false);
        row->setPositionX(width / 2.0f);
        row->setScrollView(view);
        if (static_cast<std::size_t>(i) < taken.size()) row->setQuest(taken[static_cast<std::size_t>(i)]);
        view->getContainer()->addChild(row);
        townQuestRows.push_back(row);
    }
    for (InfoQuestNormal* quest : taken) quest->release();
    view->setContainerSize(platform::Size(view->getViewSize().width, 238.0f * static_cast<float>(kTownQuestRows)));
    view->setContentOffset(view->getMinContainerOffset(), false);
}

// Rebinds every row from scratch, so it does not matter that an earlier sort reordered
// townQuestRows: row j simply takes quest j of the current list.
void LayerMission::drawQuestList(bool scrollToTop) {
    ++questListDraws;
    platform::ScrollView* view = scrollViews[slot(TOWN_QUEST)];
    if (view == nullptr) return;
    const std::vector<InfoQuestNormal*> taken = UserInfo::getInstance().getQuestNormalList();
    const float contentHeight = kTownRowPitch * static_cast<float>(taken.size()) + 40.0f;
    view->setContainerSize(platform::Size(view->getViewSize().width, contentHeight));
    // The offset for the top depends on the container's height, so the new size has to be set
    // first.
    if (scrollToTop) view->setContentOffset(view->getMinContainerOffset(), false);

    for (std::size_t j = 0; j < townQuestRows.size(); ++j) {
        CellMissionQuest* row = townQuestRows[j];
        if (j < taken.size()) {
            row->setVisible(true);
            row->setQuest(taken[j]);
            row->drawInfo();
        } else {
            // Hiding alone is not enough: the row would keep pointing at a quest that may have
            // left the list, and drawQuestNormal could still match it.
            row->setQuest(nullptr);
            row->setVisible(false);
        }
        const bool complete = row->getQuest() != nullptr && row->getQuest()->isMaxQuestCount();
        row->setTag(static_cast<int>(j) + (complete ? kCompleteTagBase : kOpenTagBase));
    }
    // The rows borrow the records from the tables; the copy's own references go.
    for (InfoQuestNormal* quest : taken) quest->release();
    // The bounds are inclusive, so an empty pool passes -1 as the last index. The placing below
    // follows the order of townQuestRows and therefore has to come after this.
    ZubUtils::quickSort(townQuestRows, 0, static_cast<int>(townQuestRows.size()) - 1);

    int shown = 0;
    for (CellMissionQuest* row : townQuestRows) {
        if (!row->isVisible()) continue;
        // Counts down from the top, and only visible rows advance `shown`, so hidden ones leave no
        // gap. Three quests make the content 781 high and put the centres at 657.5, 410.5 and
        // 163.5, with 40 points left under the last row.
        row->setPositionY(contentHeight - kTownRowPitch / 2.0f - kTownRowPitch * static_cast<float>(shown));
        ++shown;
    }
    if (townQuestNodes.empty != nullptr) townQuestNodes.empty->setVisible(shown == 0);
    if (townQuestNodes.goButton != nullptr) townQuestNodes.goButton->setVisible(shown == 0);
    drawQuestClearCount();
}

// Redraws one row in place, found by the quest's address. Nothing is sorted again, so a quest that
// has just been finished keeps its position until the next drawQuestList.
void LayerMission::drawQuestNormal(InfoQuestNormal* quest) {
    // Unused rows hold a null quest, so a null argument would otherwise match the first of them.
    if (quest == nullptr) return;
    for (CellMissionQuest* row : townQuestRows) {
        if (row->getQuest() == quest) {
            row->drawInfo();
            return;
        }
    }
}

void LayerMission::drawQuestClearCount() {
    const int cleared = UserInfo::getInstance().questClearCount;
    const int limit = dailyLimit();
    const bool reached = cleared >= limit;
    if (townQuestNodes.count != nullptr) {
        townQuestNodes.count->setString(ZubUtils::format("%d / %d", cleared, limit));
        ZubUtils::ChangeLabel(townQuestNodes.count, std::to_string(cleared),
                              reached ? kLimitReachedDigits : kBelowLimitDigits, false, true);
    }
    if (townQuestNodes.gaugeBar != nullptr) {
        // A limit of 0 is reached at once: a full gauge, never a division by it.
        const float percent =
            limit <= 0 ? 100.0f : std::min(static_cast<float>(cleared) / static_cast<float>(limit) * 100.0f, 100.0f);
        // With a limit of 10, 3 cleared quests give 30 percent, while 12 would give 120 and are
        // capped at 100.
        townQuestNodes.gaugeBar->setPercentage(percent);
    }
    if (townQuestNodes.full != nullptr) townQuestNodes.full->setVisible(reached);
    if (townQuestNodes.resetButton != nullptr) townQuestNodes.resetButton->setEnabled(reached);
}

void LayerMission::onClick_GoQuestNPC(ZubNode::ZubButtonItem*) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The callback captures nothing and looks up the HUD and the town when a town is picked, since
    // the HUD found above may be gone by then.
    TownListPopup* popup = TownListPopup::create(kTownListType, [](int townIdx) {
        GameSceneUI* shown = GameSceneUI::getInstance();
        InfoTown* town = GameManager::getInstance().world().GetTownInfo(townIdx);
        if (shown == nullptr || town == nullptr) {
            platform::Log::info(ZubUtils::format("town quests: no town %d to pick a quest NPC in", townIdx));
            return;
        }
        shown->showLastQuestNpcPopup(town);
    });
    if (popup == nullptr) return;
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldType() == kTownFieldType && scene->getTown() != nullptr)
        popup->checkCurrentTown(scene->getTown()->getTownIdx());
    hud->addPopup(popup, true);
}

void LayerMission::onClick_QuestCount(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    // The callback carries a counted reference, so the layer still exists when the price arrives
    // even if it was closed in the meantime.
    const platform::RefPtr<LayerMission> held(this);
    PacketManager::TownQuests::readQuestResetPrice([held](std::uint32_t price) { held->recvQuestResetRuby(price); });
}

void LayerMission::recvQuestResetRuby(std::uint32_t price) {
    PopupManager* popups = PopupManager::getInstance();
    const platform::RefPtr<LayerMission> held(this);
    popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1188"),
                           ZubUtils::format(Language::Lang("common_615").c_str(), raiseAmount()),
                           [held, price] {
                               // Gems are counted when the player confirms, not when the popup
                               // opens, and the exact amount is enough: 50 gems pass at a price of
                               // 50.
                               if (UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)) >= price) {
                                   held->sendQuestResetCount();
                               } else {
                                   showOneButton("common_611");
                               }
                           },
                           {});
    popups->setAlertButtonYes(ZubUtils::format(Language::Lang("common_166").c_str(), raiseAmount()), E_GOODS::GEM,
                              clampedNumber<int>(price, {"readQuestResetPrice", "price"}));
}

void LayerMission::sendQuestResetCount() {
    const platform::RefPtr<LayerMission> held(this);
    PacketManager::TownQuests::resetQuestCount([held](std::int32_t result) { held->recvQuestResetCount(result); });
}

// Codes 127, 10 and 2 bring up a notice, and 2 shows the same text as too few gems at
// confirmation; other codes stay silent. The redraw follows in each case, so the rows, count and
// button match what UserInfo holds by then.
void LayerMission::recvQuestResetCount(std::int32_t result) {
    switch (result) {
        case 127: showOneButton("common_1555"); break;
        case 10: showOneButton("common_1556"); break;
        case 2: showOneButton("common_611"); break;
        default: break;
    }
    drawQuestList(false);
}
