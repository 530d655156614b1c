/*
 * Draws one portrait cell as a stack of four sprites: the picture, then the worn, selected and new
 * marks over it. initUI builds them once and leaves the marks hidden; drawUI then picks a frame
 * and tint from the record and hands both to showFrame, which swaps the picture and refits its
 * scale. The worn and selected marks are left to the caller, while drawUI sets the new mark from
 * the record.
 */
#include "scene/hud/cell_portrait.h"

#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "data/game_manager.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_parts.h"
#include "scene/initialised_node.h"

namespace {

constexpr const char* kCellPortraitPart = "CellPortrait";
constexpr const char* kDefaultFrame = "Default.png";

}  // namespace

CellPortrait* CellPortrait::create() { return initialisedNode(new CellPortrait); }

bool CellPortrait::init() {
    if (!Node::init()) return false;
    initUI();
    return true;
}

void CellPortrait::initUI() {
    const float w = kSize;
    const float h = kSize;
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    setContentSize(platform::Size(w, h));

    icon = hud_parts::frameSprite(kDefaultFrame, kCellPortraitPart);
    icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    icon->setPosition(w / 2.0f, h / 2.0f);
    addChild(icon);
    showFrame(kDefaultFrame, platform::Color3B::WHITE);

    equip = hud_parts::fileSprite("res/ui/common/common_quest_complete.png", kCellPortraitPart);
    equip->setPosition(0.5f * w, h - 10.0f);
    equip->setScale(0.6f);
    equip->setVisible(false);
    addChild(equip);

    select = hud_parts::fileSprite("res/ui/common/common_icon_skill_select.png", kCellPortraitPart);
    select->setPosition(w / 2.0f, h / 2.0f);
    // Fits the mark just inside the cell: a 130-wide image gets 123.5 / 130 = 0.95. The width test
    // avoids dividing by zero when the image has no size.
    if (select->getContentSize().width > 0.0f) select->setScale((w - 2.5f) / select->getContentSize().width);
    select->setVisible(false);
    addChild(select);

    alarm = hud_parts::fileSprite("res/ui/common/common_alarm.png", kCellPortraitPart);
    alarm->setName("alarm");
    alarm->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    alarm->setPosition(0.99f * w, 0.99f * h);
    alarm->setVisible(false);
    addChild(alarm);
}

void CellPortrait::showFrame(const std::string& frame, const platform::Color3B& colour) {
    // A frame missing from the cache leaves the previous picture in place, while the tint and
    // scale below still apply.
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr) icon->setSpriteFrame(frame);
    icon->setColor(colour);
    const float width = icon->getContentSize().width;
    // Frames may differ in size, so the scale is worked out again after each swap: an 84-wide
    // frame gets 126 / 84 = 1.5.
    if (width > 0.0f) icon->setScale(kSize / width);
    // Pixel-art portraits keep hard edges when scaled.
    if (platform::Texture2D* texture = icon->getTexture()) texture->setAliasTexParameters();
}

void CellPortrait::drawUI(const InfoPortrait* record) {
    if (record == nullptr) {
        // An empty slot keeps the tint the cell had.
        showFrame(kDefaultFrame, icon->getColor());
        return;
    }
    portrait = record;
    showAlarm(record->getIsNew());
    // A portrait not yet owned has two looks: a non-zero default state hides it behind the
    // question mark, while zero shows its real picture in grey.
    if (!record->getIsOpen() && record->getIconDefaultState() != 0) {
        showFrame("question.png", platform::Color3B::WHITE);
        return;
    }
    showFrame(GameManager::getInstance().characters().GetPortraitIconName(record->getIdx()),
              record->getIsOpen() ? platform::Color3B::WHITE : kNotOwned);
}

void CellPortrait::showSelect(bool show) { select->setVisible(show); }
void CellPortrait::showEquip(bool show) { equip->setVisible(show); }
void CellPortrait::showAlarm(bool show) { alarm->setVisible(show); }
