/*
 * Switches the marks laid over a drawn cell: health and ban, grade point, dimming, cool time,
 * arrows, cost badge, alarm and info mark. Most setters change visibility directly, and redraw in
 * the drawing code hides many of the same parts, so such marks have to be set again after it.
 * Health and ban share one mark and the grey state. The cool time runs across frames: setCoolTime
 * arms it, startUpdate schedules update, and update ends it.
 */
#include <string>

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/core/geometry.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/cell_unit_parts.h"

namespace {

// The cost badge has no field of its own; clearZuvuvorCost finds it among the button's children by
// this name.
constexpr const char* kUnitCellCostName = "costBg";
constexpr int kUnitCellCompanionTagOffset = 100;

}  // namespace

// Fills the health gauge and keeps the ban mark in step with it. The early return hides only the
// gauge and leaves mark and grey state alone.
void CellUnit::showHp() {
    const InfoCharacter* shown = getShownRecord();
    if (petCell || shown == nullptr || emptyCell || shown->getLevel() == 0) {
        hpGaugeFrame->setVisible(false);
        return;
    }
    hpGaugeFrame->setVisible(true);
    const float hp = shown->getTempValue();
    const float maxHp = shown->getTempValue2();
    // A health of -1 stands for no value and shows a full gauge. Otherwise 30 of 120 gives 25
    // percent.
    float percent = 100.0f;
    // A record without a maximum has nothing to divide by: it shows empty.
    if (hp != -1.0f) percent = maxHp > 0.0f ? hp / maxHp * 100.0f : 0.0f;
    hpGaugeFill->setPercentage(percent);
    // The mark follows health alone, not the percentage, so a missing maximum empties the gauge
    // without banning. Checking visibility first means grey changes only together with the mark; a
    // mark set by showBan is also cleared here when health is not 0.
    if (hp == 0.0f && !banMark->isVisible()) {
        banMark->setVisible(true);
        setGrey(true);
    } else if (hp != 0.0f && banMark->isVisible()) {
        banMark->setVisible(false);
        setGrey(false);
    }
}

// Tests the steps from lowest to highest, so they must ascend. A value equal to a step belongs to
// the flag above it: with steps 3, 5 and 7, a 3.0 gets the second flag and a 7.0 the fourth.
const char* unit_cell_parts::gradeFlagOf(float gradePoint) {
    if (gradePoint < GameManager::GetSettingValue(E_SETTING::GPA_GREEN)) return kGradeFlags[0];
    if (gradePoint < GameManager::GetSettingValue(E_SETTING::GPA_BLUE)) return kGradeFlags[1];
    if (gradePoint < GameManager::GetSettingValue(E_SETTING::GPA_PURPLE)) return kGradeFlags[2];
    return kGradeFlags[3];
}

void CellUnit::setGradePointOnOff(bool on) {
    if (!on) {
        // redraw hides the badge but does not move the class icon, so the icon is put back at the
        // top-left corner by hand.
        classIcon->setPosition(0.0f, static_cast<float>(buttonHeight()));
        redraw(emptyCell);
        return;
    }
    const auto* unit = dynamic_cast<const InfoUnit*>(record);
    if (petCell || unit == nullptr || unit->isZuvuvor() || emptyCell) return;
    gradePointBadge->setVisible(true);
    const float g = unit->getGradePoint();
    gradePointFlag->setTexture(unit_cell_parts::gradeFlagOf(g));
    gradePointText->setString(ZubUtils::format("%.1f", static_cast<double>(g)));
    // Content size ignores scaling, so the drawn height needs the factor.
    const float iconHeight = classIcon->getContentSize().height * classIcon->getScaleY();
    float y = 0.0f;
    // Lowers the class icon to make room for the badge. For an icon 40 high, a visible level text
    // gives 20 + 42 = 62, or 66 in a slot overlay; without the text it is 40 + 8 = 48, or 50 in
    // both overlay types.
    if (levelText->isVisible()) {
        y = iconHeight / 2.0f + (type == TYPE_SLOT_OVERLAY ? 46.0f : 42.0f);
    } else {
        y = iconHeight + (type == TYPE_SLOT_OVERLAY || type == TYPE_LIST_OVERLAY ? 10.0f : 8.0f);
    }
    classIcon->setPosition(0.0f, y);
}

bool CellUnit::isGradePointShown() const { return gradePointBadge != nullptr && gradePointBadge->isVisible(); }

// A setter despite its name. Switching it off hides the cover and text but leaves the string in
// place.
void CellUnit::isSupporter(bool on) {
    supporterMark = on;
    setVisibleDimmed(on);
    if (on) setDimmedText(Language::Lang("common_2451"));
}

void CellUnit::setVisibleDimmed(bool on) {
    dimCover->setVisible(on);
    dimText->setVisible(on);
}

bool CellUnit::isDimmed() const { return dimCover != nullptr && dimCover->isVisible(); }

// Changes the text alone, so a cell can be covered without words.
void CellUnit::setVisibleDimmedText(bool on) { dimText->setVisible(on); }

// Text and cover are switched separately, so the text counts as visible only while the cover is on
// too.
bool CellUnit::isDimmedTextVisible() const { return isDimmed() && dimText != nullptr && dimText->isVisible(); }

void CellUnit::setDimmedText(const std::string& text) { dimText->setString(text); }

const std::string& CellUnit::getDimmedText() const { return dimText->getString(); }

// Starts a full cool time and locks the button. update unlocks it when the time runs out, which
// requires startUpdate to have been called.
void CellUnit::setCoolTime(float seconds) {
    coolTimeTotal = seconds;
    coolTimeLeft = seconds;
    button->setEnabled(false);
}

void CellUnit::startUpdate() { scheduleUpdate(); }

void CellUnit::update(float dt) {
    // Idle cells stop here; otherwise the ending branch would enable the button and show the
    // companion on every frame.
    if (coolTimeTotal <= 0.0f && coolTimeLeft <= 0.0f) return;
    platform::Node* companion = nullptr;
    // The companion is the sibling whose tag is 100 lower, so a cell tagged 103 pairs with tag 3.
    // It is looked up each frame, and may be absent.
    if (platform::Node* parent = getParent()) companion = parent->getChildByTag(getTag() - kUnitCellCompanionTagOffset);
    coolTimeLeft -= dt;
    // A sweep needs a total to divide by; without one the cool time ends here.
    if (coolTimeLeft <= 0.0f || coolTimeTotal <= 0.0f) {
        coolTimeTotal = 0.0f;
        coolTimeLeft = 0.0f;
        coolTimeSweep->setVisible(false);
        coolTimeCover->setVisible(false);
        if (companion != nullptr) companion->setVisible(true);
        button->setEnabled(true);
        return;
    }
    coolTimeSweep->setVisible(true);
    coolTimeCover->setVisible(true);
    if (companion != nullptr && companion->isVisible()) companion->setVisible(false);
    // The sweep shows elapsed time: with 4 of 10 seconds left it stands at 60 percent.
    coolTimeSweep->setPercentage((coolTimeTotal - coolTimeLeft) / coolTimeTotal * 100.0f);
}

void CellUnit::ableGrayShader() { setGrey(true); }

void CellUnit::disableGrayShader() { setGrey(false); }

void CellUnit::showBan() {
    if (banMark->isVisible()) return;
    banMark->setVisible(true);
    setGrey(true);
}

void CellUnit::hideBan() {
    // Without this check, hiding a mark that is not shown would take the grey off a cell that is
    // grey for its level.
    if (!banMark->isVisible()) return;
    banMark->setVisible(false);
    setGrey(false);
}

bool CellUnit::isBan() const { return banMark != nullptr && banMark->isVisible(); }

// Hangs the arrow by its top edge 16 above the button, so on a button 200 high it starts at 216.
// redraw hides it again.
void CellUnit::showNeed() {
    needArrow->setSpriteFrame("common_arrow_11.png");
    needArrow->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    needArrow->setPosition(static_cast<float>(buttonWidth() / 2), static_cast<float>(buttonHeight()) + 16.0f);
    needArrow->setVisible(true);
}

// Values other than 1 and -1 count as 0 and hide the arrow. Old actions are stopped before the new
// loop starts, so loops do not pile up; on a button 200 high the arrow swings between 205 and 195.
void CellUnit::setUpdownIcon(int direction) {
    updown = direction == 1 || direction == -1 ? direction : 0;
    if (updown == 0) {
        updownArrow->setVisible(false);
        updownArrow->stopAllActions();
        return;
    }
    updownArrow->setSpriteFrame(direction == 1 ? "common_arrow_1.png" : "common_arrow_3.png");
    updownArrow->setRotation(direction == 1 ? -90.0f : 90.0f);
    updownArrow->setVisible(true);
    updownArrow->stopAllActions();
    const float x = button->getContentSize().width / 2.0f;
    const float y = button->getContentSize().height;
    updownArrow->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveTo::create(0.5f, platform::Vec2(x, y + 5.0f)),
                                   platform::MoveTo::create(0.5f, platform::Vec2(x, y - 5.0f)), nullptr)));
}

// Builds the cost badge in the button's top-left corner; a record that is not a unit removes it
// instead.
void CellUnit::setZuvuvorCost() {
    const auto* unit = dynamic_cast<const InfoUnit*>(record);
    if (unit == nullptr) {
        clearZuvuvorCost();
        return;
    }
    platform::Scale9Sprite* badge = ui_nodes::panel("res/ui/zuvuvor_park/cost_back_2.png", "CellUnit");
    badge->setName(kUnitCellCostName);
    // Nearest-pixel sampling keeps the edges hard when the picture is doubled below.
    if (platform::Sprite* face = badge->getSprite(); face != nullptr && face->getTexture() != nullptr)
        face->getTexture()->setAliasTexParameters();
    // The whole picture is one cap, so doubling it scales the picture rather than stretching a middle.
    badge->setCapInsets(platform::Rect(platform::Vec2::ZERO, badge->getOriginalSize()));
    badge->setContentSize(badge->getContentSize() * 2.0f);
    badge->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    badge->setPosition(0.0f, static_cast<float>(buttonHeight()));
    button->addChild(badge);
    ZubNode::ZubLabel* cost = unit_cell_parts::bitmapLabel("fonts/LVFont.fnt", 0.0f, platform::Color3B::WHITE);
    cost->setString(std::to_string(unit->getParkCost()));
    cost->setScale(0.25f);
    // Reads the size after doubling: a 30 by 20 picture becomes 60 by 40 and the label lands at
    // (30, 21).
    cost->setPosition(badge->getContentSize().width * 0.5f, badge->getContentSize().height * 0.525f);
    badge->addChild(cost);
}

void CellUnit::clearZuvuvorCost() {
    if (platform::Node* badge = button->getChildByName(kUnitCellCostName)) badge->removeFromParent();
}

// Lasts until the next redraw, which hides the alarm and decides it anew from the record.
void CellUnit::showAlarm(bool on) { upgradeAlarm->setVisible(on); }

bool CellUnit::isAlarm() const { return upgradeAlarm != nullptr && upgradeAlarm->isVisible(); }

void CellUnit::setVisibleInfoIcon(bool on) {
    if (infoMark != nullptr) infoMark->setVisible(on);
}

bool CellUnit::isInfoIconVisible() const { return infoMark != nullptr && infoMark->isVisible(); }
