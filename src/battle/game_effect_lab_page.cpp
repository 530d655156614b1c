// The contaminated lab's page: the best record and this run's record slide in, this run's time
// counts up, a better run earns the new-best badge and the day's first runs show the entry rewards.
#include <memory>
#include <string>

#include "battle/game_effect.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/sequence.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

// The count on the run's row is scheduled and cancelled under this one name, so enterLabRows can
// stop a count still going before it starts another.
constexpr const char* kLabTick = "lab_point";
constexpr const char* kLabZeroTime = "00'00'00";
constexpr float kLabRowWidth = 480.0f;
constexpr float kLabRowHeight = 100.0f;
// This table and the other per-row ones are read with the same index, 0 for the best record and 1
// for this run, so their entries must stay in the same order.
constexpr int kLabRowTags[GameEffect::kLabRows] = {11, 12};
// Fractions of the layer height, to which initLabRows adds 30: a layer 1280 high puts the row
// centres at 606 and about 497.
constexpr float kLabRowY[GameEffect::kLabRows] = {0.45f, 0.365f};
constexpr const char* kLabRowTitles[GameEffect::kLabRows] = {"common_1474", "common_1147"};
constexpr platform::Color3B kLabRowTitleColours[GameEffect::kLabRows] = {{246, 206, 44}, {217, 214, 198}};
// With 0.75 s of movement after these delays the best record arrives at about 1.2 s and this run
// at about 1.55 s.
constexpr float kLabRowDelays[GameEffect::kLabRows] = {0.45f, 0.8f};
constexpr float kLabRowMove = 0.75f;
constexpr float kLabTickInterval = 0.01f;
// Also the divisor of the run time, so a short and a long run are counted up in the same number of
// steps.
constexpr unsigned kLabTickRepeats = 60;
constexpr float kLabBestDelay = 0.5f;
constexpr float kLabRewardGap = 170.0f;
constexpr float kLabRewardRowY = -70.0f;

// Boss id 30001 gives res/icon/monster_boss/b30001_ui.png, the image initLabRows starts both icons
// with.
std::string labBossIcon() {
    return ZubUtils::format("res/icon/monster_boss/b%d_ui.png", UserInfo::getInstance().getContaminatedLabBoss());
}

std::string labStopwatch(double seconds) { return ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_STOPWATCH); }

}  // namespace

// Stores the nodes that writeLabTexts, drawContaminatedLab and enterLabRows use without null
// checks, so it has to run before them. An image that fails to load is replaced by an empty node
// for the same reason.
void GameEffect::initLabRows() {
    const platform::Size layer = labLayer->getContentSize();
    for (int row = 0; row < kLabRows; ++row) {
        platform::Node* background = platform::Scale9Sprite::create("res/ui/arena_battle/arena_battle_result_textbg.png");
        if (background == nullptr) background = platform::Node::create();
        background->setContentSize(platform::Size(kLabRowWidth, kLabRowHeight));
        background->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        background->setTag(kLabRowTags[row]);
        background->setPosition(layer.width * 0.5f, layer.height * kLabRowY[row] + 30.0f);
        labLayer->addChild(background);
        labRows[static_cast<std::size_t>(row)] = background;

        platform::Sprite* icon = platform::Sprite::create("res/icon/monster_boss/b30001_ui.png");
        if (icon == nullptr) icon = platform::Sprite::create();
        icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        icon->setPosition(20.0f, kLabRowHeight / 2.0f);
        background->addChild(icon);
        labBossIcons[static_cast<std::size_t>(row)] = icon;
        // The icon is a child of the row, so this box is in the row's coordinates: the title hangs
        // from its top edge and the stage text stands on its bottom edge. It is measured on the
        // first image, and a later texture change does not move the labels.
        const platform::Rect box = icon->getBoundingBox();

        platform::Label* title = makeLabel(18.0f);
        title->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        title->setPosition(box.getMaxX() + 24.0f, box.getMaxY());
        title->setColor(kLabRowTitleColours[row]);
        title->setString(Language::Lang(kLabRowTitles[row]));
        background->addChild(title);

        platform::Label* stage = makeLabel(26.0f);
        stage->setColor(platform::Color3B(189, 181, 242));
        stage->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        stage->setPosition(box.getMaxX() + 24.0f, box.getMinY());
        stage->setString(Language::Lang("common_13"));
        background->addChild(stage);
        labStageLabels[static_cast<std::size_t>(row)] = stage;

        platform::Label* time = makeLabel(30.0f);
        time->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        time->setPosition(kLabRowWidth / 2.0f, kLabRowHeight / 2.0f);
        time->setString(kLabZeroTime);
        background->addChild(time);
        labTimeLabels[static_cast<std::size_t>(row)] = time;
    }
    platform::Node* map = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_map.png", [](ZubNode::ZubButtonItem*) {
        // The hook is looked up at the press rather than here, so it can be set after the rows are
        // built; while it is unset a press does nothing.
        if (pageParts().openLabTimeList) pageParts().openLabTimeList();
    });
    if (map == nullptr) map = platform::Node::create();
    map->setScale(0.9f);
    map->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    map->setPosition(kLabRowWidth - 20.0f, kLabRowHeight / 2.0f);
    // As a child of the run's row the button slides in with it, and its position counts from the
    // row's corner.
    labRows[1]->addChild(map);
    labMapButton = map;
}

// pageValue2 and labBestTime describe the best record, pageValue this run. The run's time starts
// at zero because enterLabRows counts it up later. The stage text is used as a format, so its
// translation needs exactly one integer placeholder.
void GameEffect::writeLabTexts() {
    labTimeLabels[0]->setString(labStopwatch(labBestTime));
    labStageLabels[0]->setString(ZubUtils::format(Language::Lang("common_127").c_str(), pageValue2));
    labTimeLabels[1]->setString(kLabZeroTime);
    labStageLabels[1]->setString(ZubUtils::format(Language::Lang("common_127").c_str(), pageValue));
}

void GameEffect::drawContaminatedLab() {
    if (bestRecordSkeleton != nullptr) bestRecordSkeleton->setVisible(false);
    dimButton->setVisible(true);
    labLayer->setVisible(true);
    statsButton->setVisible(true);
    rewardTitleLabel->setVisible(false);
    // Sliding changes only x, so the row's lower edge can be read before the rows move: a centre
    // at 606 and a height of 100 give 556, and the title goes to 386.
    rewardTitleLabel->setPosition(dimButton->getContentSize().width / 2.0f,
                                  labRows[0]->getBoundingBox().getMinY() - kLabRewardGap);
    const std::string icon = labBossIcon();
    for (platform::Sprite* boss : labBossIcons) boss->setTexture(icon);
    // The loop is queued on track 1, behind the opening animation that playThenLoop starts there.
    const bool played = effectType == LAB_CLEAR ? playThenLoop("lab_clear", "lab_clear_loop", 1)
                                                : playThenLoop("lab_failed", "lab_failed_loop", 1);
    enterLabRows();
    // Comes after the title was hidden and placed above, since this call is what shows it again on
    // runs that earn entry rewards.
    showLabRewards();
    if (!played) buttonBar->setVisible(true);
}

// Sends both rows in from beyond the right edge. The run's row then chains two more things from
// its arrival: the time count and, half a second later, the best-record test.
void GameEffect::enterLabRows() {
    const platform::Size layer = labLayer->getContentSize();
    platform::Node* run = labRows[1];
    // Stopping the actions also drops a pending arrival callback of an earlier entry, which would
    // otherwise start a second count. The schedule is not an action and is cancelled separately
    // below.
    for (platform::Node* row : labRows) row->stopAllActions();
    run->unschedule(kLabTick);
    for (int i = 0; i < kLabRows; ++i) {
        platform::Node* row = labRows[static_cast<std::size_t>(i)];
        const float y = row->getPositionY();
        // Half the row's own width beyond the layer's edge, because the anchor is the centre; the
        // whole row starts out of view.
        row->setPositionX(layer.width + row->getContentSize().width / 2.0f);
        auto* slide = platform::EaseSineOut::create(
            platform::EaseBackInOut::create(platform::MoveTo::create(kLabRowMove, platform::Vec2(layer.width / 2.0f, y))));
        if (i == 0) {
            row->runAction(platform::Sequence::create(platform::DelayTime::create(kLabRowDelays[i]), slide));
            continue;
        }
        row->runAction(platform::Sequence::create(
            platform::DelayTime::create(kLabRowDelays[i]), slide, platform::CallFunc::create([this, run] {
                // The best-record test weighs the whole run, not the part counted so far.
                const double runTime = labRunTime;
                const double step = runTime / static_cast<double>(kLabTickRepeats);
                // The member becomes the running count from here on, which is why the full time
                // was copied first and why the lambdas below capture that copy.
                labRunTime = 0.0;
                auto ticks = std::make_shared<unsigned>(0);
                run->schedule(
                    [this, step, runTime, ticks](float) {
                        // The label is written before the value moves on. A run of 30 s has a step
                        // of 0.5: the first tick shows 0, the third 1.0, and the 60th shows 29.5
                        // and stores exactly 30.
                        labTimeLabels[1]->setString(labStopwatch(labRunTime));
                        // The last tick shows the run's own time, not a sum that drifted below it.
                        labRunTime = ++*ticks >= kLabTickRepeats ? runTime : labRunTime + step;
                    },
                    kLabTickInterval, kLabTickRepeats, 0.0f, kLabTick);
                run->runAction(platform::Sequence::create(
                    platform::DelayTime::create(kLabBestDelay), platform::CallFunc::create([this, runTime] {
                        // A higher stage wins whatever the time; on the same stage the time must
                        // be strictly shorter. Against a best of stage 7 in 80 s, stage 7 in 75 s
                        // earns the badge, while 80 s again or stage 6 in 10 s does not.
                        const bool better = pageValue2 < pageValue || (pageValue2 == pageValue && runTime < labBestTime);
                        if (!better || bestRecordSkeleton == nullptr) return;
                        bestRecordSkeleton->setScale(1.0f);
                        bestRecordSkeleton->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
                        bestRecordSkeleton->setVisible(true);
                        bestRecordSkeleton->clearTracks();
                        bestRecordSkeleton->setAnimation(1, "best_record", false);
                    })));
            })));
    }
}

void GameEffect::showLabRewards() {
    const UserInfo& user = UserInfo::getInstance();
    if (user.getContaminatedLabPractice()) return;
    // With a setting of 3, play counts 0, 1 and 2 show the rewards and 3 does not. Returning here
    // leaves the title hidden.
    if (user.getContaminatedLabPlayCount() >= GameManager::GetSettingInt(E_SETTING::LAB_FREE_COUNT))
        return;
    const auto setting = [](E_SETTING key) { return GameManager::GetSettingInt(key); };
    rewardTitleLabel->setVisible(true);
    // Set before placeCells, which centres the cells on the width this text gives the title.
    rewardTitleLabel->setString(Language::Lang("common_1440"));
    fillCell(0, 3, setting(E_SETTING::LAB_ENTER_REWARD1), setting(E_SETTING::LAB_ENTER_REWARD1_COUNT));
    fillCell(1, 3, setting(E_SETTING::LAB_ENTER_REWARD2), setting(E_SETTING::LAB_ENTER_REWARD2_COUNT));
    placeCells(2, kLabRewardRowY);
}
