/*
 * Shows the current main quest on its tab of the mission layer and handles the buttons there,
 * including a panel of developer jumps. createMainQuestUI builds the nodes, and drawMainQuest
 * fills them from the quest that mainQuestIdx in UserInfo picks. Both work on the node pointers in
 * mainQuest, some of which can stay null, so the drawing methods test them before use. An index
 * past the end of the quest table means the story is finished, and an overlay then covers the tab.
 * The buttons open the world map, start the automatic run to the quest's field, or change index
 * and count for testing and draw again.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle.h"
#include "build_settings.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_world_map.h"
#include "features/missions/layer_mission.h"
#include "features/world_map/world_map_popup.h"
#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/quest_progress_new.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_hold_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kQuestScreen = "LayerMission";
constexpr const char* kQuestFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kQuestPanelWidth = 726.0f;
constexpr float kRewardCellScale = 0.438f;
constexpr int kQuestPanelTag = 100;
constexpr int kQuestMoveDirectionNone = 8;
constexpr int kWorldMapQuestMode = 2;
const platform::Color3B kQuestText(94, 72, 50);
const platform::Color3B kQuestDoneText(176, 150, 131);

// The panel of the developer jumps: only a build with the developer tools and the frame statistics on shows it.
bool questTestPanelOn() { return BuildSettings::kDeveloperTools && platform::Director::getInstance()->isDisplayStats(); }

// Serves as the highest valid quest index too, because the indices count from 1.
int mainQuestCount() { return static_cast<int>(GameManager::getInstance().story().GetMainQuest().size()); }

// Without an anchor argument, x is the label's left edge and y its middle, so texts of different
// lengths line up on the left. Depth 2 keeps the text above the divider lines, which lie at depth
// 1.
ZubNode::ZubLabel* questLabel(platform::Node* parent, const std::string& text, float size, float x, float y,
                              const platform::Vec2& anchor = platform::Vec2(0.0f, 0.5f)) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kQuestFont, size, kQuestText);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    parent->addChild(label, 2);
    return label;
}

}  // namespace

// Returns null once the index has passed the last quest: with 50 quests, 50 is still a quest and
// 51 means that all are done. Null is therefore a normal state that callers have to handle, not an
// error.
InfoMainQuest* LayerMission::currentMainQuest() {
    const int index = UserInfo::getInstance().mainQuestIdx;
    if (index > mainQuestCount()) return nullptr;
    return GameManager::getInstance().story().GetMainQuest(index);
}

// Builds the nodes with empty or provisional texts and leaves the content to drawMainQuest. If the
// tab or its scroll view is missing, nothing is built.
void LayerMission::createMainQuestUI() {
    platform::Node* tab = containers[slot(MAIN_QUEST)];
    platform::ScrollView* view = scrollViews[slot(MAIN_QUEST)];
    if (tab == nullptr || view == nullptr) return;
    const float width = getContentSize().width;
    const float tabHeight = view->getViewSize().height;
    const float panelHeight = tabHeight * 0.6f;

    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/quest/quest_list_bg_2.png", kQuestScreen);
    panel->setCapInsets(platform::Rect(304.0f, 112.0f, 10.0f, 10.0f));
    panel->setContentSize(platform::Size(kQuestPanelWidth, panelHeight));
    panel->setTag(kQuestPanelTag);
    panel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    panel->setPosition(width / 2.0f, view->getPositionY() + 20.0f);
    tab->addChild(panel, 1);
    mainQuest.panel = panel;

    // The upper parts are placed at fixed distances down from this edge, the lower ones at
    // fractions of the height. On a lower panel the two groups move towards each other.
    const float top = panelHeight;
    mainQuest.title = questLabel(panel, "", 30.0f, 30.0f, top - 45.0f);
    questLabel(panel, Language::Lang("common_1554"), 24.0f, 30.0f, top - 110.0f);
    mainQuest.checkBox = ui_nodes::sprite("res/ui/common/common_check_bg_1.png", kQuestScreen);
    mainQuest.checkBox->setPosition(45.0f, top - 150.0f);
    panel->addChild(mainQuest.checkBox, 2);
    mainQuest.check = ui_nodes::sprite("res/ui/common/common_check_1.png", kQuestScreen);
    mainQuest.check->setName("check");
    mainQuest.check->setPosition(mainQuest.checkBox->getContentSize().width / 2.0f,
                                 mainQuest.checkBox->getContentSize().height / 2.0f);
    mainQuest.check->setVisible(false);
    mainQuest.checkBox->addChild(mainQuest.check);
    mainQuest.goal = questLabel(panel, "(0/0)", 24.0f, 75.0f, top - 150.0f);
    mainQuest.goal->setMaxScaleWidth(380.0f);
    mainQuest.state = questLabel(panel, "", 24.0f, kQuestPanelWidth - 110.0f, top - 150.0f, platform::Vec2(1.0f, 0.5f));
    mainQuest.state->setAlignment(platform::TextHAlignment::RIGHT);
    mainQuest.state->setMaxScaleWidth(160.0f);
    mainQuest.mapButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_map.png", [this](ZubNode::ZubButtonItem* sender) { onClick_QuestPos(sender); });
    if (mainQuest.mapButton != nullptr) {
        mainQuest.mapButton->setScale(0.8f);
        mainQuest.mapButton->setPosition(kQuestPanelWidth - 60.0f, top - 150.0f);
        panel->addChild(mainQuest.mapButton, 2);
    }
    // Has the same x and y as the goal text but lies one depth higher, so it strikes the text
    // through when the quest is done.
    mainQuest.doneLine = ui_nodes::sprite("res/ui/quest/quest_main_line_2.png", kQuestScreen);
    mainQuest.doneLine->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    mainQuest.doneLine->setPosition(75.0f, top - 150.0f);
    mainQuest.doneLine->setVisible(false);
    panel->addChild(mainQuest.doneLine, 3);
    for (float y : {top - 180.0f, top * 0.42f}) {
        platform::Sprite* line = ui_nodes::sprite("res/ui/quest/quest_main_line_1.png", kQuestScreen);
        line->setPosition(kQuestPanelWidth / 2.0f, y);
        panel->addChild(line, 1);
    }
    questLabel(panel, Language::Lang("common_1550"), 24.0f, 30.0f, top - 210.0f);
    // The description fills the space from 0.45 of the panel height up to 230 below the top. A
    // height of 600 leaves 600 - 230 - 270 = 100; a height of 480 would leave only 34, so the
    // minimum of 40 applies.
    const float descHeight = std::max(top - 230.0f - top * 0.45f, 40.0f);
    mainQuest.descView = platform::ScrollView::create(platform::Size(kQuestPanelWidth - 60.0f, descHeight));
    mainQuest.descView->setDirection(platform::ScrollView::Direction::VERTICAL);
    mainQuest.descView->setPosition(30.0f, top * 0.45f);
    panel->addChild(mainQuest.descView, 2);
    mainQuest.desc = ui_nodes::label("", kQuestFont, 24.0f, kQuestText);
    mainQuest.desc->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // A height of 0 lets the label grow with its wrapped text. drawMainQuest reads the resulting
    // height to size the scroll container.
    mainQuest.desc->setDimensions(mainQuest.descView->getViewSize().width - 20.0f, 0.0f);
    mainQuest.descView->getContainer()->addChild(mainQuest.desc);
    questLabel(panel, Language::Lang("common_1551"), 24.0f, 30.0f, top * 0.38f);
    // Taken by reference, so that the array itself receives the new cells. They all start at the
    // middle; layOutRewards changes only x, so the height given here stays.
    for (CellItem*& cell : mainQuest.rewards) {
        cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        if (cell == nullptr) continue;
        cell->setScale(kRewardCellScale);
        cell->setPosition(kQuestPanelWidth / 2.0f, top * 0.2f);
        panel->addChild(cell, 2);
    }

    mainQuest.actionButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Auto(sender); });
    if (mainQuest.actionButton != nullptr) {
        mainQuest.actionButton->setTextureSize(platform::Size(200.0f, 100.0f));
        mainQuest.actionButton->setContentSize(platform::Size(200.0f, 100.0f));
        // The panel begins 20 above the view's position, which puts the button's centre 90 - 20 =
        // 70 above the panel's upper edge.
        mainQuest.actionButton->setPosition(width / 2.0f, view->getPositionY() + panelHeight + 90.0f);
        tab->addChild(mainQuest.actionButton, 2);
        mainQuest.actionLabel = ui_nodes::label("", kQuestFont, 30.0f, platform::Color3B(247, 245, 235));
        mainQuest.actionLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        mainQuest.actionLabel->setPosition(100.0f, 50.0f);
        mainQuest.actionButton->addChild(mainQuest.actionLabel, 2);
        mainQuest.arrow = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/tutorial.json",
                                                                          "res/ui/effect/tutorial.atlas");
        // Without its animation files the tab still works: the pointer stays null and
        // setVisibleArrowAni does nothing.
        if (mainQuest.arrow != nullptr) {
            mainQuest.arrow->setPosition(100.0f, 100.0f);
            mainQuest.arrow->setVisible(false);
            mainQuest.actionButton->addChild(mainQuest.arrow, 5);
        }
    }

    // Over everything once the last main quest is done.
    const float height = getContentSize().height;
    // Shade, badge and texts hang on this one node, so a single visibility switch covers them all.
    // Depth 999 puts them above the test panel at 998 as well.
    mainQuest.finished = platform::Node::create();
    mainQuest.finished->setVisible(false);
    tab->addChild(mainQuest.finished, 999);
    platform::Scale9Sprite* shade =
        ui_nodes::panel("zub/white_pixel.png", platform::Size(width, height - kTabBarHeight), kQuestScreen);
    shade->setColor(platform::Color3B::BLACK);
    shade->setOpacity(200);
    shade->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    mainQuest.finished->addChild(shade);
    platform::Sprite* badge = ui_nodes::sprite("res/ui/quest/quest_main_complete.png", kQuestScreen);
    badge->setPosition(width / 2.0f, height * 0.57f);
    mainQuest.finished->addChild(badge, 1);
    mainQuest.finishedLabel = ui_nodes::label("TO BE CONTINUED", kQuestFont, 50.0f, platform::Color3B(172, 244, 88));
    mainQuest.finishedLabel->enableOutline(platform::Color4B::BLACK, 2);
    mainQuest.finishedLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    mainQuest.finishedLabel->setPosition(width / 2.0f, height * 0.45f);
    mainQuest.finished->addChild(mainQuest.finishedLabel, 1);
    ZubNode::ZubLabel* closing = ui_nodes::label(Language::Lang("common_485"), kQuestFont, 36.0f, platform::Color3B::WHITE);
    closing->enableOutline(platform::Color4B::BLACK, 2);
    closing->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    closing->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    closing->setPosition(width / 2.0f, height * 0.4f);
    mainQuest.finished->addChild(closing, 1);

    // The developer's quest jumps, hidden unless the frame statistics show.
    mainQuest.testPanel = platform::Node::create();
    mainQuest.testPanel->setVisible(false);
    mainQuest.testPanel->setPosition(0.0f, height - kTabBarHeight - 60.0f);
    tab->addChild(mainQuest.testPanel, 998);
    mainQuest.testNumber = questLabel(mainQuest.testPanel, "1", 24.0f, 20.0f, 0.0f);
    const char* testLabels[] = {"-1", "+1", "-10", "+10", "OK", "Cnt", "Test OFF"};
    constexpr int kPlusOne = 1;
    // The tag is the index plus 1 and picks the case in onClick_Test: "OK" at index 4 has tag 5.
    // Changing the order of the labels also means changing that switch, kPlusOne and the index 6
    // in drawTest.
    for (int i = 0; i < 7; ++i) {
        const auto click = [this](ZubNode::ZubButtonItem* sender) { onClick_Test(sender); };
        // "+1" also steps on while it is held.
        ZubNode::ZubSpriteButton* button =
            i == kPlusOne ? ZubNode::ZubHoldButton::create("res/ui/common/common_btn_1.png", click)
                          : ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png", click);
        if (button == nullptr) continue;
        button->setTextureSize(platform::Size(80.0f, 50.0f));
        button->setContentSize(platform::Size(80.0f, 50.0f));
        button->setTag(i + 1);
        button->setPosition(100.0f + 90.0f * static_cast<float>(i), 0.0f);
        ZubNode::ZubLabel* text = ui_nodes::label(testLabels[i], kQuestFont, 20.0f, platform::Color3B::WHITE);
        text->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        text->setPosition(40.0f, 25.0f);
        text->setName("text");
        button->addChild(text);
        mainQuest.testPanel->addChild(button);
        mainQuest.testButtons[static_cast<std::size_t>(i)] = button;
    }
}

// Clears the details of the quest as well as showing the overlay, because the shade has an opacity
// of 200 out of 255 and old texts would still show through it.
void LayerMission::drawFinishedQuest() {
    if (mainQuest.finished) mainQuest.finished->setVisible(true);
    if (mainQuest.actionButton) mainQuest.actionButton->setEnabled(false);
    if (mainQuest.title) mainQuest.title->setString(Language::Lang("common_1395"));
    if (mainQuest.desc) mainQuest.desc->setString(Language::Lang("common_1395"));
    if (mainQuest.goal) mainQuest.goal->setString("");
    if (mainQuest.state) mainQuest.state->setString("");
    if (mainQuest.check) mainQuest.check->setVisible(false);
    if (mainQuest.doneLine) mainQuest.doneLine->setVisible(false);
    if (mainQuest.mapButton) mainQuest.mapButton->setVisible(false);
    for (CellItem* cell : mainQuest.rewards) {
        if (cell) cell->setReward(0, 0, 0);
    }
}

// Redraws the tab from UserInfo and the quest table. Chapter pass, test panel and chapter progress
// are drawn with or without a quest; all the rest needs one.
void LayerMission::drawMainQuest() {
    InfoMainQuest* quest = currentMainQuest();
    drawChapterPass();
    drawTest();
    if (quest == nullptr) {
        drawFinishedQuest();
        drawChapterProgress();
        return;
    }
    // Takes back what drawFinishedQuest set, since a test jump can lead from the finished state
    // back to a quest.
    if (mainQuest.finished) mainQuest.finished->setVisible(false);
    if (mainQuest.actionButton) mainQuest.actionButton->setEnabled(true);
    if (mainQuest.title) mainQuest.title->setString(quest->getTitle());
    if (mainQuest.desc && mainQuest.descView) {
        mainQuest.desc->setString(quest->getDesc());
        const float width = mainQuest.descView->getViewSize().width;
        // The text has to be set before its height is read. The extra 20 makes a margin of 10
        // above and below: a text 100 high gives a container of 120, and its upper edge goes to
        // 110.
        const float height = mainQuest.desc->getContentSize().height + 20.0f;
        mainQuest.descView->setContainerSize(platform::Size(width, height));
        mainQuest.descView->setContentOffset(mainQuest.descView->getMinContainerOffset(), false);
        mainQuest.desc->setPosition(0.0f, height - 10.0f);
    }

    const UserInfo& user = UserInfo::getInstance();
    if (mainQuest.goal) {
        // A quest count of 0 means there is nothing to count, so the progress is left out.
        // Otherwise the text ends in something like "(3/10)".
        mainQuest.goal->setString(quest->getQuestCount() == 0
                                      ? quest->getDesc2()
                                      : quest->getDesc2() + " (" + std::to_string(user.mainQuestCount) + "/" +
                                            std::to_string(quest->getQuestCount()) + ")");
    }
    // A quest of type 0 is not shown as done, whatever its count.
    const bool done = quest->getQuestType() != 0 && user.isMaxMainQuestCount();
    const platform::Color3B colour = done ? kQuestDoneText : kQuestText;
    if (mainQuest.state) {
        mainQuest.state->setString(Language::Lang(done ? "common_1426" : "common_1428"));
        mainQuest.state->setColor(colour);
    }
    if (mainQuest.goal) mainQuest.goal->setColor(colour);
    if (mainQuest.mapButton) mainQuest.mapButton->setVisible(!done);
    if (mainQuest.actionLabel) mainQuest.actionLabel->setString(Language::Lang(done ? "common_1959" : "common_696"));
    if (mainQuest.check) mainQuest.check->setVisible(done);
    if (mainQuest.doneLine) mainQuest.doneLine->setVisible(done);

    // Every g-th quest of the chapter gives its third reward on the chapter bar instead.
    int chapterSize = 0;
    for (const InfoMainQuest* record : GameManager::getInstance().story().GetMainQuest().records()) {
        if (record->getChapterIdx() == quest->getChapterIdx()) ++chapterSize;
    }
    // Splits the chapter into about three parts. Ten quests give a step of 3, so numbers 3, 6 and
    // 9 hide the third cell; eleven give a step of 4, so numbers 4 and 8 do.
    const int step = static_cast<int>(std::lround(static_cast<double>(chapterSize) / 3.0));
    // A chapter with a single quest rounds to a step of 0, and a remainder by 0 is undefined. The
    // quest's own number stands in then, so any number but 0 shows the third reward.
    const int remainder = step == 0 ? quest->getChapterNum() : quest->getChapterNum() % step;
    int shown = 0;
    for (int k = 0; k < kRewardCells; ++k) {
        CellItem* cell = mainQuest.rewards[static_cast<std::size_t>(k)];
        if (cell == nullptr) continue;
        // The first two cells show for every quest. The third is given its reward even when
        // hidden, so it does not keep the one of an earlier quest. The reward getters count from
        // 1, hence k + 1.
        const bool visible = k < 2 || remainder != 0;
        cell->setVisible(visible);
        cell->setReward(quest->getRewardType(k + 1), quest->getRewardIdx(k + 1), quest->getRewardCount(k + 1));
        if (visible) {
            cell->showGradePoint(UserInfo::getGradePoint());
            ++shown;
        }
    }
    // Has to wait for the end of the loop, when the number of visible cells is known.
    layOutRewards(shown);
    setVisibleArrowAni(true);
    drawChapterProgress();
}

// Takes the visible cells to be the first ones in the array and centres them with gaps of 16. With
// cells 50 wide and the panel's middle at 363, three cells go to 297, 363 and 429, and two go to
// 330 and 396, leaving the middle free.
void LayerMission::layOutRewards(int shown) {
    if (mainQuest.panel == nullptr) return;
    const float middle = mainQuest.panel->getContentSize().width / 2.0f;
    const int half = shown / 2;
    for (int i = 0; i < shown; ++i) {
        CellItem* cell = mainQuest.rewards[static_cast<std::size_t>(i)];
        if (cell == nullptr) continue;
        const float w = cell->getContentSize().width * cell->getScaleX();
        float x = 0.0f;
        if (shown % 2 == 1) {
            x = middle - (w + 16.0f) * static_cast<float>(half - i);
        } else if (i < half) {
            x = middle + (w / 2.0f + 8.0f) * static_cast<float>(i - half);
        } else {
            x = middle + (w / 2.0f + 8.0f) * static_cast<float>(i - half + 1);
        }
        cell->setPositionX(x);
    }
}

// Hiding is unconditional, showing is not. An arrow that is already visible is left alone, so that
// a redraw does not restart its animation. The conditions are not checked again in that case, so a
// caller that wants the arrow gone must pass false.
void LayerMission::setVisibleArrowAni(bool show) {
    platform::SkeletonAnimation* arrow = mainQuest.arrow;
    if (arrow == nullptr) return;
    if (show && arrow->isVisible()) return;
    arrow->setVisible(false);
    if (!show) return;
    const GameScene* scene = GameScene::getInstance();
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    if (scene == nullptr || hud == nullptr || scene->isDungeonField(scene->getCurrentFieldType())) return;
    if (user.getMainQuestAutoEnabled()) return;
    // Quests up to and including the index in the setting get the arrow, later ones do not.
    if (user.mainQuestIdx > GameManager::GetSettingInt(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX)) return;
    const TutorialLayer* tutorial = hud->getTutorialLayer();
    // A missing tutorial layer counts like one that is on screen: the arrow stays hidden.
    if (tutorial == nullptr || tutorial->isVisible()) return;
    arrow->setVisible(true);
    arrow->setAnimation(0, "tutorial_arrow", true);
}

void LayerMission::onClick_QuestPos(ZubNode::ZubButtonItem*) {
    InfoMainQuest* quest = currentMainQuest();
    if (quest == nullptr) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The cast gives null when the popup is missing or of another type; the click then only plays
    // its sound.
    auto* worldMap = hud != nullptr ? dynamic_cast<WorldMapPopup*>(hud->getPrebuilt("WorldMapPopup")) : nullptr;
    if (worldMap != nullptr) {
        worldMap->setTargetQuest(quest);
        worldMap->showWorldMapPopup(kWorldMapQuestMode);
    }
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
}

// Switches on the automatic quest run and heads for the field where the quest goes on. The flags
// are set before the move, so that they already hold when it starts, and the popups are closed
// last.
void LayerMission::onClick_Auto(ZubNode::ZubButtonItem*) {
    InfoMainQuest* quest = currentMainQuest();
    if (quest == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (QuestProgressNew* box = hud != nullptr ? hud->getMainQuestBox() : nullptr) {
        box->setLoopAnim();
        box->runIconAction(true);
    }
    user.setMainQuestAutoMoveType(0);
    user.setMainQuestAutoEnabled(true);
    if (hud != nullptr) hud->setVisibleHandAni(false);
    user.setLocalAutoBattle(true);
    if (hud != nullptr) hud->drawAutoButton();
    // With the count full the destination is the quest's completion point, before that the place
    // where it is carried out.
    const bool reached = user.isMaxMainQuestCount();
    const int x = reached ? quest->getCompleteX() : quest->getQuestX();
    const int y = reached ? quest->getCompleteY() : quest->getQuestY();
    if (GameScene* scene = GameScene::getInstance()) {
        const InfoWorldMap* field = scene->getCurrentFieldMap();
        // No current field counts as being somewhere else, so the move is still requested.
        if (field == nullptr || field->getX() != x || field->getY() != y) {
            scene->fieldMove(x, y, kQuestMoveDirectionNone, {});
        } else {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_1723"));
            // Already there: the battle picks the auto move on this field.
            if (Battle* battle = scene->getBattle()) battle->setMainQuestAutoMoveType();
        }
    }
    if (hud != nullptr) hud->allPopupClose(false);
}

// The panel's condition is read anew at each draw, so switching the frame statistics on or off
// takes effect here only with the next redraw.
void LayerMission::drawTest() {
    if (mainQuest.testPanel == nullptr) return;
    mainQuest.testPanel->setVisible(questTestPanelOn());
    if (!mainQuest.testPanel->isVisible()) return;
    for (std::size_t i = 0; i < mainQuest.testButtons.size(); ++i) {
        ZubNode::ZubSpriteButton* button = mainQuest.testButtons[i];
        if (button == nullptr) continue;
        // The switch itself always shows.
        button->setVisible(testSwitch || i == 6);
        // Index 6 carries tag 7, the one that flips testSwitch. Its label is found by the name
        // "text" given to it in createMainQuestUI, so the two names must match.
        if (i == 6) {
            if (auto* text = button->getChildByName<ZubNode::ZubLabel>("text")) text->setString(testSwitch ? "Test ON" : "Test OFF");
        }
    }
    if (mainQuest.testNumber) mainQuest.testNumber->setString(std::to_string(testQuestNumber));
}

// Tests the panel's condition again, because the statistics may have gone off while the buttons
// were still on screen. An empty quest table counts as one quest, so that the upper limit never
// falls below the lower limit of 1.
void LayerMission::onClick_Test(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr || !questTestPanelOn()) return;
    const int last = std::max(mainQuestCount(), 1);
    UserInfo& user = UserInfo::getInstance();
    switch (sender->getTag()) {
        case 1: testQuestNumber = std::max(testQuestNumber - 1, 1); break;
        case 2: testQuestNumber = std::min(testQuestNumber + 1, last); break;
        // Keeps the number at 1 or above: 11 - 10 is 1 anyway, and 12 is the first number to give
        // 2.
        case 3: testQuestNumber = testQuestNumber < 12 ? 1 : testQuestNumber - 10; break;
        case 4: testQuestNumber = std::min(testQuestNumber + 10, last); break;
        case 5:
            // Makes the number on the panel the current quest. The count goes back to 0 with it,
            // since the old one belonged to the quest before.
            user.mainQuestIdx = testQuestNumber;
            user.mainQuestCount = 0;
            if (GameScene* scene = GameScene::getInstance()) scene->drawMiniMap();
            break;
        case 6:
            // Fills the count of the quest in progress, not of the number on the panel. Past the
            // last quest there may be no record, and the count then stays as it is.
            if (const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx))
                user.mainQuestCount = quest->getQuestCount();
            if (GameScene* scene = GameScene::getInstance()) scene->drawMiniMap();
            break;
        case 7: testSwitch = !testSwitch; break;
        default: return;
    }
    drawTest();
    drawMainQuest();
    if (GameScene* scene = GameScene::getInstance()) scene->drawFieldEvent();
}
