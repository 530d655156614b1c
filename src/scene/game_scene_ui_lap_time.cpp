// The lap-time box: a run of ten timed laps on a world field, its best time and reward dot.
#include <array>
#include <functional>
#include <string>

#include "battle/battle.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_world.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

// Also the count that onClick_LapTime sets on the battle when a run is given up.
constexpr int kLapsPerRun = 10;
// Must stay equal to kModesLapTimeLock in game_scene_ui_field_modes.cpp, which guards the same
// button.
constexpr int kLapBoxLock = 60;
constexpr int kLapPortraitCondition = 1031;
constexpr float kRestoreDelay = 10.0f;
constexpr int kDimmedOpacity = 100;
constexpr float kLapIconWidth = 52.0f;
// A slower run than the best is still reported, at a position no field has, so that the server
// records no new best.
constexpr int kNoBestPosition = 10000;
constexpr int kLapDailyQuest = 18;
constexpr int kLapEventQuest = 19;
const platform::Color3B kLapResultColor(255, 106, 73);
// In tier order from index 0, while the field's record counts from 1: kTierLimits[0] belongs to
// getLapRewardReceived(1).
constexpr std::array<E_SETTING, InfoWorldMap::kLapTiers> kTierLimits = {
    E_SETTING::LAPTIME_REWARD_LIMIT_1, E_SETTING::LAPTIME_REWARD_LIMIT_2, E_SETTING::LAPTIME_REWARD_LIMIT_3};

std::string lapText(double milliseconds) {
    return ZubUtils::convertNumberToTime(milliseconds, ZubUtils::FORM_LAP_MILLISECONDS);
}

InfoWorldMap* currentWorldMap() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
}

// The label counts down the laps still to run: after 3 laps it reads 7. The time label keeps a
// fixed text during the run and gets a time only at the end.
void showLapProgress(int lapsDone) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (hud->lapCountLabel != nullptr) hud->lapCountLabel->setString(ZubUtils::format("%d", kLapsPerRun - lapsDone));
    if (hud->lapTimeLabel != nullptr) hud->lapTimeLabel->setString(Language::Lang("common_456"));
}

// A refused or lost reply shows no result, yet must not leave the loading cover over the game.
void lapReplyFailed() {
    platform::Log::warning("lap time: no reply from v0/user/tile/updateUserTileLapTime");
    MessageScreens::call(PacketManager::screens().hideLoading);
}

void showLapResult(int buttons, const char* text, const std::string& subText) {
    MessageScreens::call(PacketManager::screens().alertWithSubText, buttons, Language::Lang("common_994"),
                         Language::Lang(text), subText, kLapResultColor);
}

// The run's time reaches the server either way; only a run that is no slower than the best
// becomes the field's best, and the best is kept at once rather than on the reply.
void finishLapRun(double runMs) {
    // Found afresh because this is a plain function given to the battle and holds no pointer to
    // the HUD that started the run.
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const std::string runText = lapText(runMs);
    if (hud->lapCountIcon != nullptr) hud->lapCountIcon->setVisible(false);
    if (hud->lapTimeLabel != nullptr) hud->lapTimeLabel->setString(runText);
    MessageScreens& screens = PacketManager::screens();
    InfoWorldMap* field = currentWorldMap();
    // Leaves before the loading cover is raised, since no request follows that would take it down
    // again.
    if (field == nullptr) {
        platform::Log::info("lap time: no current field; the run is not reported");
        hud->setLaptimeUI();
        return;
    }
    // Read before setLapTime overwrites it: the reply below still needs the old value to tell a
    // first record from a later one.
    const int best = field->getLapTime();
    MessageScreens::call(screens.showLoading);
    // A best of 0 means no record yet, so a first run goes to the other branch whatever its time.
    // With a best of 42,000 ms, a run of 43,500 is slower and comes in here, while one of exactly
    // 42,000 does not.
    if (best > 0 && runMs > best) {
        // The text is captured by value because the reply comes after this function's locals are
        // gone. Both branches pass lapReplyFailed, so the loading cover comes down on either
        // outcome.
        PacketManager::World::updateLapTime(0.0, kNoBestPosition, kNoBestPosition, [runText](const char*) {
            MessageScreens::call(PacketManager::screens().hideLoading);
            if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kLapDailyQuest, 1, {});
            showLapResult(2, "common_1477", ZubUtils::format(Language::Lang("common_1707").c_str(), runText.c_str()));
        }, &lapReplyFailed);
    } else {
        // The cast drops the fraction: 41,999.7 ms is kept as 41,999. The record is updated before
        // the gold per hour is asked for, so that the figure in the message can follow the new
        // time.
        field->setLapTime(static_cast<int>(runMs));
        const std::string goldPerHour = GameManager::GetHuntGoldTileHour(field);
        PacketManager::World::updateLapTime(runMs, field->getX(), field->getY(), [best, runText, goldPerHour](const char*) {
            MessageScreens::call(PacketManager::screens().hideLoading);
            if (GameScene* scene = GameScene::getInstance()) {
                // The event quest counts just a field's first record, whereas the daily quest
                // counts each run that gets its reply.
                if (best == 0) scene->addInfoEventQuestCount(kLapEventQuest, 0, 0, 1);
                scene->addUserDailyQuestCount(kLapDailyQuest, 1, {});
            }
            showLapResult(1, "common_1509",
                          ZubUtils::format(Language::Lang("common_1708").c_str(), runText.c_str(), goldPerHour.c_str()));
        }, &lapReplyFailed);
    }
    // Refreshes the icon and the red dot straight away from the record, without waiting for the
    // reply.
    hud->setLaptimeUI();
}

}  // namespace

// Resets the box to ten laps, turns auto battle on and redraws its button, and then starts the
// run. The battle reports back through two callbacks, one per lap and one at the end; both look
// the HUD up themselves and do not capture it.
void GameSceneUI::startLapTime() {
    if (lapTimeLabel != nullptr) lapTimeLabel->setString(Language::Lang("common_456"));
    if (lapCountLabel != nullptr) lapCountLabel->setString(ZubUtils::format("%d", kLapsPerRun));
    if (lapCountIcon != nullptr) lapCountIcon->setVisible(true);
    UserInfo::getInstance().setLocalAutoBattle(true);
    drawAutoButton();
    if (Battle* battle = Battle::getInstance()) {
        battle->startLapTime(&finishLapRun);
        battle->onLapTimeLap = [](int lapsDone, double) { showLapProgress(lapsDone); };
    }
}

// Ends the run's display and the battle's timing. The button is dimmed and disabled first, and
// comes back either after ten seconds or, without a delay, within this same call.
void GameSceneUI::stopLapTime(bool delayRestore) {
    if (lapCountIcon != nullptr) lapCountIcon->setVisible(false);
    if (lapTimeButton != nullptr) {
        lapTimeButton->setTextureSize(platform::Size(140.0f, lapTimeButton->getContentSize().height));
        lapTimeButton->setOpacity(kDimmedOpacity);
        lapTimeButton->setEnabled(false);
    }
    const InfoWorldMap* field = currentWorldMap();
    // The label goes back to the field's best time, or to zero without a field, so the time of the
    // broken-off run is not left standing.
    if (lapTimeLabel != nullptr) lapTimeLabel->setString(lapText(field != nullptr ? field->getLapTime() : 0));
    if (Battle* battle = Battle::getInstance()) battle->stopLapTime();
    // The closure holds the button and not the HUD, so the button has to live as long as the
    // delayed action on the label.
    ZubNode::ZubSpriteButton* button = lapTimeButton;
    const auto restore = [button] {
        if (button == nullptr) return;
        button->setOpacity(255);
        button->setEnabled(true);
    };
    if (delayRestore && lapTimeLabel != nullptr) {
        // Drops a restore still waiting from an earlier stop. If two delayed stops come 4 seconds
        // apart, the button returns 10 seconds after the second one, not 6.
        lapTimeLabel->stopAllActions();
        lapTimeLabel->runAction(platform::Sequence::create(platform::DelayTime::create(kRestoreDelay), platform::CallFunc::create(restore)));
    } else {
        // Also taken when a delay was wanted but there is no label to run it on; otherwise the
        // button would stay disabled.
        restore();
    }
}

void GameSceneUI::showLapTime() {
    if (lapTimeButton != nullptr) lapTimeButton->setVisible(ContentLocks::CheckContentLockIdx(kLapBoxLock));
}

void GameSceneUI::hideLapTime() {
    if (lapTimeButton != nullptr) lapTimeButton->setVisible(false);
}

// Shows the given time and passes it to the portrait condition, but does not store it in the
// field's record. The condition is checked only while a field map is present.
void GameSceneUI::setLapTime(int milliseconds) {
    if (lapTimeLabel != nullptr) lapTimeLabel->setString(lapText(milliseconds));
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldMap() != nullptr)
        scene->checkPortraitCondition(kLapPortraitCondition, milliseconds, 0);
}

// Works on the first tier whose reward has not been received. Once all are received, tier stays
// -1, and the box keeps the clock icon without a red dot.
void GameSceneUI::setLaptimeUI() {
    const InfoWorldMap* field = currentWorldMap();
    if (field == nullptr || lapTimeIcon == nullptr) return;
    int tier = -1;
    // The record numbers its tiers from 1.
    for (int k = 0; k < InfoWorldMap::kLapTiers; ++k) {
        if (!field->getLapRewardReceived(k + 1)) {
            tier = k;
            break;
        }
    }
    std::string frame = "battle_icon_time.png";
    bool redDot = false;
    if (tier >= 0) {
        const float limit = GameManager::GetSettingValue(kTierLimits[static_cast<std::size_t>(tier)]);
        const int best = field->getLapTime();
        // The whole seconds of the best time within its minute, as the reward tiers were set up.
        const int seconds = (best / 1000) % 60;
        redDot = best > 0 && limit > static_cast<float>(seconds);
        // The chest icon follows its own flag and not the dot, so either can appear without the
        // other.
        if (field->getLaptimeBestReward()) frame = "mbox.png";
    }
    lapTimeIcon->setSpriteFrame(frame);
    const float width = lapTimeIcon->getContentSize().width;
    // Scales whichever frame is set to a width of 52: a frame 104 wide gets 0.5. A width of 0
    // falls back to 1 to avoid dividing by it. The count icon below shows the same frame and
    // reuses this width.
    lapTimeIcon->setScale(width > 0 ? kLapIconWidth / width : 1.0f);
    if (platform::Node* dot = lapTimeIcon->getChildByName("REDDOT")) dot->setVisible(redDot);
    if (lapCountIcon != nullptr) {
        lapCountIcon->setSpriteFrame(frame);
        lapCountIcon->setScale(width > 0 ? kLapIconWidth / width : 1.0f);
        lapCountIcon->setColor(platform::Color3B::GRAY);
    }
}

// During a run the click asks whether to give it up; otherwise it opens the lap-time popup.
void GameSceneUI::onClick_LapTime() {
    Battle* battle = Battle::getInstance();
    if (battle != nullptr && battle->getIsLapTimeNow()) {
        MessageScreens::call(PacketManager::screens().confirmRed, Language::Lang("common_994"), Language::Lang("common_578"),
                             Language::Lang("common_1050"), Language::Lang("common_959"), std::function<void()>([] {
                                 // Battle and HUD are looked up again on confirmation, because
                                 // either may be gone by the time the player answers.
                                 Battle* running = Battle::getInstance();
                                 if (running != nullptr) {
                                     running->setIsLapTimeNow(!running->getIsLapTimeNow());
                                     running->setLapTimeCount(kLapsPerRun);
                                     running->cancelLapTime();
                                 }
                                 // The delayed form keeps the button dimmed for ten seconds, so a
                                 // new run cannot be started from it at once.
                                 if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->stopLapTime(true);
                             }));
        return;
    }
    if (getPopup("LapTimePopup") == nullptr) {
        pushScreen("LapTimePopup");
    } else {
        // A popup that already exists is brought back, so no second one is made.
        addPopup(getPopup("LapTimePopup"), true);
    }
}
