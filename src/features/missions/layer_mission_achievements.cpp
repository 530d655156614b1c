/*
 * Builds the achievement list of the mission tab and keeps it drawn, and supplies the bottom panel
 * under it. createAchievementUI turns the achievement records into rows, leaving out the excluded
 * indices. drawAchieveList then refreshes those rows, reorders and places them, and sums their
 * steps into the gauge. The claim button sends the reached, unfinished records in one request, and
 * the reply runs drawAchieveList again. Creation has to come first, since drawing works on the
 * rows and widgets it stored.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"
#include "features/missions/cell_mission.h"
#include "features/missions/layer_mission.h"
#include "net/messages/packet_manager_quests.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kAchievementScreen = "LayerMission";
constexpr const char* kAchievementFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kNeverListed = 18;
constexpr int kReachedTag = 1;
constexpr int kBelowTag = 100;
constexpr int kFinishedTag = 999;
constexpr float kRowGap = 9.0f;

const RecordList<InfoAchievement>& achievements() { return GameManager::getInstance().quests().GetAchievement(); }

// Levels count from 1 and name the step being worked on, so a record with 3 steps is finished at
// level 4.
bool finished(InfoAchievement& record) { return record.getLevel() > static_cast<int>(record.getLevels().size()); }
// The step list is tested first, so a record without steps never counts as reached and is not
// asked for its target.
bool reached(InfoAchievement& record) { return !record.getLevels().empty() && record.getCount() >= record.getTarget(); }

}  // namespace

// Adds the panel and both shadows to the view's container and hands back only the panel, for the
// caller to fill. Null means the container does not exist and nothing was added.
platform::Scale9Sprite* LayerMission::addBottomPanel(int view) {
    platform::Node* tab = containers[slot(view)];
    if (tab == nullptr) return nullptr;
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                                    platform::Size(width, static_cast<float>(kBottomPanelHeight)),
                                                    kAchievementScreen);
    // Only the 2 by 2 patch in the middle stretches, so the border art keeps its shape as the
    // panel widens.
    panel->setCapInsets(platform::Rect(337.0f, 59.0f, 2.0f, 2.0f));
    panel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    panel->setPosition(width / 2.0f, 0.0f);
    tab->addChild(panel, 2);
    platform::Sprite* lower = ui_nodes::sprite("res/ui/common/common_list_shadow.png", kAchievementScreen);
    lower->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The floor of 1 keeps an image of zero width from causing a division by zero.
    lower->setScaleX(width / std::max(lower->getContentSize().width, 1.0f));
    lower->setPosition(width / 2.0f, static_cast<float>(kBottomPanelHeight));
    tab->addChild(lower, 2);
    platform::Sprite* upper = ui_nodes::sprite("res/ui/common/common_list_shadow.png", kAchievementScreen);
    upper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    upper->setFlippedY(true);
    upper->setScaleX(lower->getScaleX());
    // The anchor is the bottom edge, so the shadow's own height comes off as well: with a height
    // of 1280 and a shadow of 20 it sits at 1280 - 70 - 20 = 1190 and touches the tab bar.
    upper->setPosition(width / 2.0f, height - kTabBarHeight - upper->getContentSize().height);
    tab->addChild(upper, 2);
    return panel;
}

void LayerMission::createAchievementUI() {
    platform::ScrollView* view = scrollViews[slot(ACHIEVEMENT)];
    platform::Scale9Sprite* panel = addBottomPanel(ACHIEVEMENT);
    if (view == nullptr || panel == nullptr) return;
    const platform::Size panelSize = panel->getContentSize();

    platform::Sprite* gaugeBack =
        addBottomGauge(panel, panelSize.width * 0.3f, Language::Lang("common_1029"), achievementNodes.bar);
    const platform::Size gaugeSize = gaugeBack->getContentSize();
    achievementNodes.full = ui_nodes::sprite("res/ui/common/common_gauge_4.png", kAchievementScreen);
    achievementNodes.full->setPosition(gaugeSize.width / 2.0f, gaugeSize.height / 2.0f);
    achievementNodes.full->setVisible(false);
    gaugeBack->addChild(achievementNodes.full, 2);
    achievementNodes.percent = ui_nodes::outlinedLabel("0%", 20.0f, platform::Color3B::WHITE);
    achievementNodes.percent->setPosition(gaugeSize.width / 2.0f, gaugeSize.height / 2.0f);
    gaugeBack->addChild(achievementNodes.percent, 3);
    achievementNodes.claimAll = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 80.0f),
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_AllAchievementReward(sender); });
    if (achievementNodes.claimAll != nullptr) {
        achievementNodes.claimAll->setText(Language::Lang("common_653"), 0.0f);
        achievementNodes.claimAll->setPosition(panelSize.width * 0.8f, gaugeBack->getPositionY());
        panel->addChild(achievementNodes.claimAll, 1);
    }

    // Has to be in place before the loop below. drawAchieveList filters by the same list when it
    // deals the records out again, so both skip the same ones.
    achievementExclusions.push_back(kNeverListed);
    for (InfoAchievement* record : achievements().records()) {
        if (std::find(achievementExclusions.begin(), achievementExclusions.end(), record->getIdx()) != achievementExclusions.end())
            continue;
        CellMission* row = CellMission::create();
        if (row == nullptr) continue;
        row->setKind(CellMission::ACHIEVEMENT);
        row->setAchievement(record);
        row->setScrollView(view);
        row->setPositionX(getContentSize().width / 2.0f);
        view->getContainer()->addChild(row);
        achievementRows.push_back(row);
    }
    const float pitch = CellMission::kHeight + kRowGap;
    // The extra 40 ends up as free space below the last row, because drawAchieveList places the
    // rows from the top down.
    view->setContainerSize(
        platform::Size(view->getViewSize().width, pitch * static_cast<float>(achievementRows.size()) + 40.0f));
    // The smallest offset shows the top of the content, where the first row stands.
    view->setContentOffset(view->getMinContainerOffset(), false);
}

void LayerMission::drawAchieveList() {
    ++achieveListDraws;
    platform::ScrollView* view = scrollViews[slot(ACHIEVEMENT)];
    if (view == nullptr) return;
    const bool gradePoint = UserInfo::getGradePoint();
    bool anyReached = false;
    bool claimable = false;
    long long claimedSteps = 0;
    long long allSteps = 0;
    for (std::size_t i = 0; i < achievementRows.size(); ++i) {
        CellMission* row = achievementRows[i];
        row->setVisible(true);
        row->drawInfo(gradePoint);
        const int position = static_cast<int>(i);
        const bool rowReached = row->isMaxCount();
        const bool rowFinished = row->isMaxLevel();
        // The tag holds the row's group plus its present position: at position 3 a claimable row
        // gets 4, one still below its target 103 and a finished one 1002. The groups stay apart
        // only while the list has fewer than 100 rows.
        if (rowReached && rowFinished) {
            row->setTag(position + kFinishedTag);
        } else if (rowReached) {
            row->setTag(position + kReachedTag);
        } else {
            row->setTag(position + kBelowTag);
        }
        anyReached = anyReached || rowReached;
        claimable = claimable || (rowReached && !rowFinished);
        if (InfoAchievement* record = row->getAchievement()) {
            // The current level is not claimed yet, hence the minus 1. A record at level 3 of 5
            // and a finished one at level 6 of 5 give 2 + 5 = 7 of 10 steps, or 70%.
            claimedSteps += record->getLevel() - 1;
            allSteps += static_cast<long long>(record->getLevels().size());
        }
    }
    if (anyReached) {
        // anyReached can only be true with at least one row, so the upper index is never negative
        // here.
        ZubUtils::quickSort(achievementRows, 0, static_cast<int>(achievementRows.size()) - 1);
    } else {
        // Back to table order, so that nothing claimable leaves the list as the player knows it.
        std::size_t next = 0;
        for (InfoAchievement* record : achievements().records()) {
            // There can be fewer rows than records, since a row that could not be created was
            // skipped.
            if (next >= achievementRows.size()) break;
            if (std::find(achievementExclusions.begin(), achievementExclusions.end(), record->getIdx()) !=
                achievementExclusions.end())
                continue;
            // The records move between the rows while the rows keep their place in the vector, so
            // each row must be drawn again with its new record.
            achievementRows[next]->setAchievement(record);
            achievementRows[next]->drawInfo(gradePoint);
            ++next;
        }
    }
    const float contentHeight = view->getContainer()->getContentSize().height;
    for (std::size_t i = 0; i < achievementRows.size(); ++i) {
        CellMission* row = achievementRows[i];
        const float pitch = row->getContentSize().height + kRowGap;
        // Gives the middle of slot i, counted from the top: with a pitch of 200 and three rows the
        // content is 640 high and the rows stand at 540, 340 and 140.
        row->setPositionY(contentHeight - pitch / 2.0f - pitch * static_cast<float>(i));
    }
    // No steps at all counts as none claimed.
    const double percent = allSteps > 0 ? static_cast<double>(claimedSteps) / static_cast<double>(allSteps) * 100.0 : 0.0;
    if (achievementNodes.bar != nullptr) achievementNodes.bar->setPercentage(static_cast<float>(percent));
    if (achievementNodes.percent != nullptr) achievementNodes.percent->setString(ZubUtils::format("%.0f%%", percent));
    // Compares the step counts and not the rounded text: 299 of 300 steps already reads 100%, but
    // the full gauge waits for the last one.
    if (achievementNodes.full != nullptr) achievementNodes.full->setVisible(allSteps > 0 && claimedSteps >= allSteps);
    if (achievementNodes.claimAll != nullptr) {
        achievementNodes.claimAll->setEnabled(claimable);
        achievementNodes.claimAll->setTouchEnabled(claimable, true);
    }
}

void LayerMission::onClick_AllAchievementReward(ZubNode::ZubButtonItem*) {
    std::vector<unsigned int> indices;
    for (InfoAchievement* record : achievements().records()) {
        if (!finished(*record) && reached(*record)) indices.push_back(static_cast<unsigned int>(record->getIdx()));
    }
    // Leaves before the loading popup is shown, since no reply would come to hide it.
    if (indices.empty()) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply arrives later, so the callback holds a reference that keeps the layer alive until
    // then.
    const platform::RefPtr<LayerMission> held(this);
    PacketManager::Quests::finishAchievementQuest(std::move(indices), false, [held](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        held->drawAchieveList();
    });
}
