// The content panel's draws: times, counters and gauges, called by the battle layer every frame
// and on kills. Each one does nothing until its panel and slot exist.
#include <sstream>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/field_noti.h"
#include "data/characters/info_character.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "scene/park_card_hooks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"

namespace {

// The label's resting scale: each pulse swells to kPulseScale and shrinks back to this. It has to
// match the scale the panel builders give the time label, or the text would change size after its
// first warning.
constexpr float kTimeScale = 0.4f;
constexpr float kPulseScale = 0.5f;
constexpr float kParkGaugeWidth = 654.0f;
// The lab gauge is full at this many points, and drawDungeonContLabGauge divides by 10 to turn
// them into a percentage.
constexpr int kLabPointFull = 1000;
// Four and a half minutes, in seconds. The draws compare with a strict "greater than", so exactly
// 270 does not warn yet.
constexpr double kLongRunWarning = 270.0;

// The damage-test field with its top hidden and no test time writes zeros.
bool testFieldIdle() {
    // The three conditions must hold together; once a test time is set, the callers go back to
    // drawing the battle's real values.
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && scene->getDamageTestField() && scene->getDamageTestFieldHideTop() &&
           scene->getDamageTestFieldTime() == 0;
}

std::string timeText(double seconds, ZubUtils::ConvertTimeType form) { return ZubUtils::convertNumberToTime(seconds, form); }

// A time label that only changes colour while the warning holds.
void drawWarnColour(ZubNode::ZubLabel* label, bool warn) { label->setColor(warn ? hud_parts::kWarning : hud_parts::kIvory); }

}  // namespace

// setDungeonUI resets the tag to 0 and nulls the slots, and each builder in the panels source sets
// the tag to 1. A zero tag therefore means that no panel is built, whatever the slot holds.
bool GameSceneUI::panelReady(const platform::Node* slot) const {
    return dungeonPanel != nullptr && dungeonPanel->getTag() != 0 && slot != nullptr;
}

// Can be called every frame with the same state: it starts the pulse on the first warning call and
// undoes it on the first call without one.
void GameSceneUI::drawPulse(ZubNode::ZubLabel* label, bool warn, const platform::Color3B& normal) {
    if (warn) {
        label->setColor(hud_parts::kWarning);
        // The tag marks a pulse that is already running. Without this return each frame would
        // stack another endless action on the label.
        if (label->getActionByTag(kPulseTag) != nullptr) return;
        auto* pulse = platform::RepeatForever::create(platform::Sequence::create(
            platform::ScaleTo::create(0.5f, kPulseScale), platform::ScaleTo::create(0.5f, kTimeScale)));
        pulse->setTag(kPulseTag);
        label->runAction(pulse);
        return;
    }
    label->setColor(normal);
    // No pulse means there is nothing to undo, so the label's scale and other actions are left
    // alone.
    if (label->getActionByTag(kPulseTag) == nullptr) return;
    // The pulse can stop anywhere between 0.4 and 0.5, so the resting scale is put back by hand.
    // This stops every action on the label, not just the pulse.
    label->stopAllActions();
    label->setScale(kTimeScale);
}

// The park draws test their own slot and do not look at the panel's tag as panelReady does.
void GameSceneUI::drawDungeonMonParkTime() {
    if (panelTimeLabel == nullptr) return;
    if (testFieldIdle()) {
        panelTimeLabel->setString("00:00");
        return;
    }
    const Battle* battle = Battle::getInstance();
    const double left = battle != nullptr ? battle->monParkTime : 0.0;
    panelTimeLabel->setString(timeText(left, ZubUtils::FORM_MM_SS));
    // Exactly 5.0 is still ivory. A missing battle counts as 0 and so shows the warning colour.
    drawWarnColour(panelTimeLabel, left < 5.0);
}

void GameSceneUI::drawDungeonMonParkItem() {
    if (panelValueLabel == nullptr) return;
    if (testFieldIdle()) {
        panelValueLabel->setString("0");
        return;
    }
    const Battle* battle = Battle::getInstance();
    std::ostringstream amount;
    // Going through a float and a stream drops trailing zeros, so 3 prints as "3" and 12.5 as
    // "12.5".
    amount << static_cast<float>(battle != nullptr ? battle->monParkItem : 0);
    panelValueLabel->setString(amount.str());
}

// Besides the gauge and its number, this refreshes which creature cards can be paid for, so the
// bans follow the cost from one draw to the next.
void GameSceneUI::drawDungeonMonParkCost() {
    if (panelBarFill == nullptr) return;
    const Battle* battle = Battle::getInstance();
    const double cost = battle != nullptr ? battle->monParkCost : 0.0;
    const double most = GameManager::GetSettingValue(E_SETTING::MONSTER_DUNGEON_MAX_COST);
    // A setting of zero gives an empty gauge instead of a division by zero. A cost of 50 out of
    // 200 is a share of 0.25, or 163.5 of the 654 width.
    const double share = most > 0.0 ? cost / most : 0.0;
    panelBarFill->setContentSize(
        platform::Size(static_cast<float>(share * kParkGaugeWidth), panelBarFill->getContentSize().height));
    // Read after the resize above, so that panelBar lands on the new right end of the fill.
    const platform::Rect fill = panelBarFill->getBoundingBox();
    if (panelBar != nullptr) panelBar->setPosition(fill.getMaxX(), fill.getMidY());
    // The number is cut, not rounded: 7.9 shows as 7.
    if (panelCountLabel != nullptr) panelCountLabel->setString(std::to_string(static_cast<int>(cost)));
    for (platform::Node* card : parkCards) {
        const InfoUnit* creature = park_cards::creatureOf(card);
        if (creature == nullptr) continue;
        // Compares the uncut cost, so a creature costing 8 stays banned at 7.9 and is freed at
        // exactly 8.
        park_cards::setBan(card, cost < static_cast<double>(creature->getParkCost()));
    }
}

// Unlike the park time, this one shows hundredths of a second; the warning limit of 5 is the same.
void GameSceneUI::drawDungeonPetTime() {
    if (!panelReady(panelTimeLabel)) return;
    if (testFieldIdle()) {
        panelTimeLabel->setString("00:00");
        return;
    }
    const Battle* battle = Battle::getInstance();
    const double left = battle != nullptr ? battle->petDungeonTime : 0.0;
    panelTimeLabel->setString(timeText(left, ZubUtils::FORM_SS_HUNDREDTHS));
    drawWarnColour(panelTimeLabel, left < 5.0);
}

void GameSceneUI::drawDungeonPetItem() {
    if (!panelReady(panelValueLabel)) return;
    const Battle* battle = Battle::getInstance();
    // The battle keeps this amount as a fractional number; the cast drops the fraction, so 12.7
    // reads "12".
    panelValueLabel->setString(std::to_string(static_cast<long long>(battle != nullptr ? battle->petDungeonItem : 0.0)));
}

void GameSceneUI::drawDungeonPetKill() {
    if (!panelReady(panelCountLabel)) return;
    const Battle* battle = Battle::getInstance();
    panelCountLabel->setString(std::to_string(static_cast<long long>(battle != nullptr ? battle->petDungeonKill : 0.0)));
}

void GameSceneUI::drawDungeonDefMons() {
    if (!panelReady(panelCountLabel)) return;
    const Battle* battle = Battle::getInstance();
    panelCountLabel->setString(std::to_string(battle != nullptr ? battle->getEnemyTeamAvailableCount() : 0));
}

// The wave goes into the time slot because buildDefensePanel hands panelTimeLabel to its wave box.
void GameSceneUI::drawDungeonDefWave() {
    if (!panelReady(panelTimeLabel)) return;
    const Battle* battle = Battle::getInstance();
    panelTimeLabel->setString(ZubUtils::format("%d/3", static_cast<int>(battle != nullptr ? battle->defenseWave : 0.0)));
}

void GameSceneUI::drawDungeonGuildRaidTime() {
    if (!panelReady(panelTimeLabel)) return;
    const Battle* battle = Battle::getInstance();
    const double left = battle != nullptr ? battle->guildRaidTime : 0.0;
    panelTimeLabel->setString(timeText(left, ZubUtils::FORM_MM_SS));
    // The guild raid warns much earlier than the pet dungeons: below 30 instead of below 5.
    drawWarnColour(panelTimeLabel, left < 30.0);
}

void GameSceneUI::drawDungeonContLabGauge() {
    if (!panelReady(panelBar)) return;
    UserInfo& user = UserInfo::getInstance();
    int point = user.getContaminatedLabPoint();
    // Points above the limit are written back to the user's state, so this draw also changes data
    // and does not merely show it.
    if (point > kLabPointFull) {
        user.setContaminatedLabPoint(kLabPointFull);
        point = kLabPointFull;
    }
    const platform::Size bar = panelBar->getContentSize();
    // The cast to float comes before the division, since whole numbers would give 0 for anything
    // short of full. With 250 points and a bar 400 wide the result is 100.
    const int width = static_cast<int>(static_cast<float>(point) / static_cast<float>(kLabPointFull) * bar.width);
    // The marker is built hidden, at no useful position, and is shown here together with its first
    // real one.
    if (panelBarMarker != nullptr) {
        if (!panelBarMarker->isVisible()) panelBarMarker->setVisible(true);
        panelBarMarker->setPosition(static_cast<float>(width), bar.height / 2.0f);
    }
    // In the lab panel the fill is the stencil of a clipping node, so its width also limits how
    // far the gauge particles can be seen.
    if (panelBarFill != nullptr) panelBarFill->setContentSize(platform::Size(static_cast<float>(width), bar.height));
    panelBar->setPercentage(static_cast<float>(point) / 10.0f);
    // The flash fades in and out endlessly from the moment it is built; this just switches whether
    // it is seen.
    if (panelBarFlash != nullptr) panelBarFlash->setVisible(point == kLabPointFull);
}

void GameSceneUI::drawDungeonContLabTime() {
    if (!panelReady(panelTimeLabel)) return;
    const Battle* battle = Battle::getInstance();
    const double elapsed = battle != nullptr ? battle->labTime : 0.0;
    panelTimeLabel->setString(timeText(elapsed, ZubUtils::FORM_STOPWATCH));
    const bool warn = elapsed > kLongRunWarning;
    // Must be read before drawPulse, which starts the pulse. Read afterwards it would be true on
    // every warning, and the notice below would never come.
    const bool wasPulsing = panelTimeLabel->getActionByTag(kPulseTag) != nullptr;
    drawPulse(panelTimeLabel, warn, hud_parts::kYellow);
    // The emergency notice comes once, as the pulse starts.
    if (warn && !wasPulsing && getFieldNoti() != nullptr)
        getFieldNoti()->showEmergency(Language::Lang("common_269"), nullptr);
}

// Writes the stage into the timer box's heading and the given time into the caption under it. The
// first draw passes 0.
void GameSceneUI::drawDungeonContLabStage(float seconds) {
    if (!panelReady(panelInfoLabel)) return;
    panelInfoLabel->setString(
        ZubUtils::format(Language::Lang("common_127").c_str(), UserInfo::getInstance().getContaminatedLabStage()));
    if (panelCaptionLabel != nullptr)
        panelCaptionLabel->setString(
            ZubUtils::format(Language::Lang("common_470").c_str(), timeText(seconds, ZubUtils::FORM_STOPWATCH)));
}

void GameSceneUI::drawDungeonTowerTime() {
    if (!panelReady(panelTimeLabel)) return;
    const Battle* battle = Battle::getInstance();
    const double left = battle != nullptr ? battle->towerTime : 0.0;
    panelTimeLabel->setString(timeText(left, ZubUtils::FORM_SS_HUNDREDTHS));
    // Pulses once the value has passed 270, and otherwise stays white where most of the other
    // pulsing times are yellow.
    drawPulse(panelTimeLabel, left > kLongRunWarning, platform::Color3B::WHITE);
}

void GameSceneUI::drawDungeonGMRaidTime() {
    if (!panelReady(panelTimeLabel)) return;
    const Battle* battle = Battle::getInstance();
    const double left = battle != nullptr ? battle->gmRaidTime : 0.0;
    panelTimeLabel->setString(timeText(left, ZubUtils::FORM_STOPWATCH));
    drawPulse(panelTimeLabel, left > kLongRunWarning, hud_parts::kYellow);
}

void GameSceneUI::drawDungeonMinimapTime() {
    if (!panelReady(panelTimeLabel)) return;
    const Battle* battle = Battle::getInstance();
    const double left = battle != nullptr ? battle->minimapTime : 0.0;
    panelTimeLabel->setString(timeText(left, ZubUtils::FORM_STOPWATCH));
    // Here the pulse belongs to the last ten, with exactly 10.0 included.
    drawPulse(panelTimeLabel, left <= 10.0, hud_parts::kYellow);
}

void GameSceneUI::drawDungeonRuinsExpeditionTime() {
    if (!panelReady(panelTimeLabel)) return;
    const Battle* battle = Battle::getInstance();
    const double left = battle != nullptr ? battle->ruinsExpeditionTime : 0.0;
    panelTimeLabel->setString(timeText(left, ZubUtils::FORM_SS_HUNDREDTHS));
    drawPulse(panelTimeLabel, left > kLongRunWarning, platform::Color3B::WHITE);
}

// The caption slot decides whether anything is drawn. It is the heading of the timer box, and the
// wave number goes there.
void GameSceneUI::drawDungeonBuffSelectTime() {
    if (!panelReady(panelCaptionLabel)) return;
    const Battle* battle = Battle::getInstance();
    const int wave = battle != nullptr ? battle->buffSelectWave : 0;
    panelCaptionLabel->setString(ZubUtils::format(Language::Lang("common_2829").c_str(), wave));
    if (panelTimeLabel != nullptr)
        panelTimeLabel->setString(timeText(battle != nullptr ? battle->dungeonTime : 0.0, ZubUtils::FORM_STOPWATCH));
}

// Both modes get their slots from buildWaveEventPanel, so one draw fits both.
void GameSceneUI::drawDungeonHalloweenTime() { drawDungeonBuffSelectTime(); }

void GameSceneUI::drawDungeonBuffSelectWaveInfo() {
    if (!panelReady(panelInfoLabel)) return;
    const Battle* battle = Battle::getInstance();
    // The last wave is fixed at 10 here, while the Halloween draw takes it from the battle.
    panelInfoLabel->setString(ZubUtils::format("%d/10", battle != nullptr ? battle->buffSelectWave : 0));
    if (panelCountLabel != nullptr)
        panelCountLabel->setString(std::to_string(battle != nullptr ? battle->getEnemyTeamAvailableCount() : 0));
}

// Without a battle both numbers are 0 and the text reads "0/0".
void GameSceneUI::drawDungeonHalloweenWaveInfo() {
    if (!panelReady(panelInfoLabel)) return;
    const Battle* battle = Battle::getInstance();
    panelInfoLabel->setString(ZubUtils::format("%d/%d", battle != nullptr ? battle->buffSelectWave : 0,
                                               battle != nullptr ? battle->halloweenLastWave : 0));
    if (panelCountLabel != nullptr)
        panelCountLabel->setString(std::to_string(battle != nullptr ? battle->getEnemyTeamAvailableCount() : 0));
}

void GameSceneUI::drawDungeonPubInfo() {
    if (!panelReady(panelInfoLabel)) return;
    UserInfo& user = UserInfo::getInstance();
    const auto floors = static_cast<int>(user.getPubDungeonFloor().size());
    // Leaves before any label is touched, and keeps the gauge's division below from dividing by
    // zero.
    if (floors == 0) return;
    const auto floorNum = static_cast<int>(user.getPubDungeonFloorNum());
    panelInfoLabel->setString(ZubUtils::format("STAGE %d", static_cast<int>(user.getPubDungeonStage())));
    if (panelCountLabel != nullptr) panelCountLabel->setString(ZubUtils::format("%d/%d", floorNum, floors));
    // The fill's tag holds its full width, because its content size shrinks with every draw. Floor
    // 3 of 12 with a tag of 400 gives a width of 100.
    if (panelBarFill != nullptr)
        panelBarFill->setContentSize(
            platform::Size(static_cast<float>(floorNum) / static_cast<float>(floors) *
                               static_cast<float>(panelBarFill->getTag()),
                           panelBarFill->getContentSize().height));
    Battle* battle = Battle::getInstance();
    if (panelValueLabel != nullptr && battle != nullptr)
        panelValueLabel->setString(std::to_string(battle->pubDungeonBuffList().size()));
}

void GameSceneUI::drawDungeonPubTime() {
    if (!panelReady(panelTimeLabel)) return;
    const Battle* battle = Battle::getInstance();
    panelTimeLabel->setString(timeText(battle != nullptr ? battle->pubDungeonTime : 0.0, ZubUtils::FORM_STOPWATCH));
}

// Draws the name and level, while drawDungeonAncientBossUpdateInfo draws what changes during the
// fight. The name goes into the count slot.
void GameSceneUI::drawDungeonAncientBossInfo() {
    if (!panelReady(panelCountLabel)) return;
    const auto level = static_cast<int>(UserInfo::getInstance().getAncientBossLevel());
    // The event record serves only as a test here: with none for the user's level, the labels keep
    // their text.
    if (GameManager::getInstance().eventBattles().GetInfoEventAncientBoss(level) == nullptr) return;
    Battle* battle = Battle::getInstance();
    // The first enemy in the team list is taken as the boss, so an empty list has to stop the draw
    // before front() is called.
    if (battle == nullptr || battle->enemyTeamList().empty()) return;
    const InfoCharacter* record = battle->enemyTeamList().front()->getInfo();
    if (record == nullptr) return;
    panelCountLabel->setString(record->getName());
    if (panelInfoLabel != nullptr) panelInfoLabel->setString(ZubUtils::format("Lv.%d", record->getLevel()));
}

void GameSceneUI::drawDungeonAncientBossUpdateInfo() {
    if (!panelReady(panelTimeLabel)) return;
    const auto level = static_cast<int>(UserInfo::getInstance().getAncientBossLevel());
    if (GameManager::getInstance().eventBattles().GetInfoEventAncientBoss(level) == nullptr) return;
    Battle* battle = Battle::getInstance();
    if (battle == nullptr || battle->enemyTeamList().empty()) return;
    Character* boss = battle->enemyTeamList().front();
    panelTimeLabel->setString(timeText(battle->ancientBossTime, ZubUtils::FORM_STOPWATCH));
    if (panelBar != nullptr) panelBar->setPercentage(boss->getBarPercentHP());
    // The casts make both values match %lld whatever type the character stores.
    if (panelValueLabel != nullptr)
        panelValueLabel->setString(ZubUtils::format("%lld/%lld", static_cast<long long>(boss->currentHP),
                                                    static_cast<long long>(boss->getMaxHP())));
}

// Common draw of the four event modes below: enemies left and the dungeon time. The count is
// optional, but without a time label nothing is drawn, not even the count.
void GameSceneUI::drawEventTime() {
    if (!panelReady(panelTimeLabel)) return;
    const Battle* battle = Battle::getInstance();
    if (panelCountLabel != nullptr)
        panelCountLabel->setString(std::to_string(battle != nullptr ? battle->getEnemyTeamAvailableCount() : 0));
    panelTimeLabel->setString(timeText(battle != nullptr ? battle->dungeonTime : 0.0, ZubUtils::FORM_STOPWATCH));
}

void GameSceneUI::drawDungeonMirrorMapInfo() { drawEventTime(); }
void GameSceneUI::drawZuvuvorDungeonInfo() { drawEventTime(); }
void GameSceneUI::drawIndianaDungeonInfo() { drawEventTime(); }
void GameSceneUI::drawTribeTowerInfo() { drawEventTime(); }
