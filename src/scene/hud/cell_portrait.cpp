#include "scene/hud/cell_portrait.h"

#include "platform/scene/sprite.h"

namespace {

const platform::Size kPortraitSize(100.0f, 100.0f);

}  // namespace

CellPortrait* CellPortrait::create() {
    auto* cell = new CellPortrait;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool CellPortrait::init() {
    if (!Node::init()) return false;
    setContentSize(kPortraitSize);
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    platform::Sprite* dot = platform::Sprite::createWithSpriteFrameName("common_alarm.png");
    if (dot == nullptr) dot = platform::Sprite::create();
    dot->setName("alarm");
    dot->setPosition(kPortraitSize.width * 0.85f, kPortraitSize.height * 0.85f);
    dot->setVisible(false);
    addChild(dot, 10);
    alarm = dot;
    return true;
}

void CellPortrait::drawUI(const InfoPortrait* record) { portrait = record; }

void CellPortrait::showAlarm(bool show) { alarm->setVisible(show); }
