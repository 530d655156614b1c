/*
 * Stacks a light, a lock, an angel, a number and a dark shade on a floor picture and shows those
 * that fit the floor's state. initUI makes the nodes without reading the record; drawInfo reads
 * the record and the player's progress, so it has to run after setRecord and after progress
 * changes. A tap stores the floor number in UserInfo and then has the tower popup, if it is open,
 * show that floor.
 */
#include "features/dungeons/cell_tribe_tower.h"

#include "data/dungeons/info_tribe_tower.h"
#include "features/dungeons/dungeon_tribe_tower_popup.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kScreenTribeFloor = "tribe tower floor";
constexpr const char* kFloorImageTribeFloor = "res/ui/tribe/tribe_tower_1.png";
// The tag lets the flapping be found, counted and stopped without touching other actions on the
// angel.
constexpr int kGooseTagTribeFloor = 7;
constexpr float kGooseFrameTribeFloor = 0.125f;
constexpr std::uint8_t kShadeOpacityTribeFloor = 150;

platform::Sprite* placedTribeFloor(platform::Node* on, const char* file, float x, float y) {
    platform::Sprite* made = ui_nodes::sprite(file, kScreenTribeFloor);
    const platform::Size size = on->getContentSize();
    // x and y are fractions of the parent's size: on a parent of 200 by 100, 0.5 and 0.2 give the
    // point (100, 20). The parent therefore needs its final size before the call.
    made->setPosition(size.width * x, size.height * y);
    on->addChild(made, 1);
    return made;
}

}  // namespace

CellTribeTower* CellTribeTower::create(platform::ScrollView* view, InfoTribeTower* record) {
    auto* cell = new CellTribeTower;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->record = record;
    cell->initUI(view);
    cell->autorelease();
    return cell;
}

void CellTribeTower::initUI(platform::ScrollView* view) {
    // The sound belongs to the player's tap, not to the popup choosing a floor itself.
    button = ZubNode::ZubSpriteButton::createSprite(view, kFloorImageTribeFloor, [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        onClickCell();
    });
    // Without the button none of the other parts are made, which is why drawInfo tests the button
    // alone before using them.
    if (button == nullptr) return;
    button->setName("FLOOR");
    button->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    addChild(button);
    setContentSize(button->getContentSize());
    light = placedTribeFloor(button, "res/ui/tribe/tribe_tower_light.png", 0.5f, 0.325f);
    lock = placedTribeFloor(button, "res/ui/infinity/infinity_tower_lock.png", 0.5f, 0.2f);
    angel = placedTribeFloor(button, "res/ui/tribe/tribe_goose_1.png", 0.425f, 0.4875f);
    const platform::Size size = button->getContentSize();
    floorLabel = ui_nodes::label("1F", "fonts/NotoSansCJKkr-Medium.otf", 36.0f, platform::Color3B::WHITE);
    // Only a TTF label has this configuration to change. The flag is set in a copy and written
    // back, so the font and size stay as they were.
    if (floorLabel->getLabelType() == platform::Label::Type::TTF) {
        platform::TTFConfig bold = floorLabel->getTTFConfig();
        bold.bold = true;
        floorLabel->setTTFConfig(bold);
    }
    floorLabel->enableOutline(platform::Color4B::BLACK, 2);
    floorLabel->setPosition(size.width * 0.5f, size.height * 0.65f);
    button->addChild(floorLabel, 2);
    // The shade is the floor's own picture in black at 150 of 255, about 59 percent, so it darkens
    // just the floor's outline. The helper adds it at order 1; it is then raised to 3 to cover the
    // number at 2.
    shade = placedTribeFloor(button, kFloorImageTribeFloor, 0.5f, 0.5f);
    shade->setColor(platform::Color3B::BLACK);
    shade->setOpacity(kShadeOpacityTribeFloor);
    shade->setLocalZOrder(3);
    createGooseAction();
}

void CellTribeTower::createGooseAction() {
    if (angel == nullptr) return;
    // initUI and drawInfo both come here, so the earlier loop is stopped first and a single one is
    // left running.
    angel->stopActionByTag(kGooseTagTribeFloor);
    platform::Sprite* sprite = angel;
    auto* flap = platform::RepeatForever::create(platform::Sequence::create(
        platform::CallFunc::create([sprite] { sprite->setTexture("res/ui/tribe/tribe_goose_1.png"); }),
        platform::DelayTime::create(kGooseFrameTribeFloor),
        platform::CallFunc::create([sprite] { sprite->setTexture("res/ui/tribe/tribe_goose_2.png"); }),
        platform::DelayTime::create(kGooseFrameTribeFloor)));
    flap->setTag(kGooseTagTribeFloor);
    angel->runAction(flap);
}

bool CellTribeTower::isAngelAnimated() const {
    return angel != nullptr && angel->getNumberOfRunningActionsByTag(kGooseTagTribeFloor) > 0;
}

void CellTribeTower::drawInfo() {
    if (record == nullptr || button == nullptr) return;
    const int floor = record->getFloorIdx();
    const int state = UserInfo::getInstance().getTribeTowerState(record->getEnterTribe(), floor);
    // Even floors are mirrored, so floor 4 is flipped and floor 5 is not. The shade turns with the
    // picture to keep covering it.
    const bool even = floor % 2 == 0;
    if (button->sprite != nullptr) button->sprite->setFlippedX(even);
    shade->setFlippedX(even);
    floorLabel->setString(ZubUtils::format("%dF", floor));
    // State 0 shows the lock, 1 the light and 2 the shade; with another value none of the three is
    // visible.
    light->setVisible(state == 1);
    lock->setVisible(state == 0);
    shade->setVisible(state == 2);
    if (state == 2) {
        // The angel halts on whichever frame it had reached. The other branch restores colour,
        // opacity and loop, since the same cell can be redrawn with another record or state.
        angel->stopActionByTag(kGooseTagTribeFloor);
        angel->setColor(platform::Color3B::BLACK);
        angel->setOpacity(kShadeOpacityTribeFloor);
    } else {
        angel->setColor(platform::Color3B::WHITE);
        angel->setOpacity(255);
        createGooseAction();
    }
    // Visibility depends on the floor type alone, so on other floors the loop may run on a hidden
    // angel and isAngelAnimated still returns true.
    angel->setVisible(record->getStageType() == kAngelFloor);
}

void CellTribeTower::onClickCell() {
    if (record == nullptr) return;
    // Stored before the popup is looked up, so the choice is kept even when no popup is open.
    UserInfo::getInstance().setTribeTowerFloor(record->getFloorIdx());
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The cast gives null both for a missing popup and for one of another type, so one test below
    // covers both.
    auto* popup = hud != nullptr ? dynamic_cast<DungeonTribeTowerPopup*>(hud->getPopup(DungeonTribeTowerPopup::kName)) : nullptr;
    if (popup == nullptr) return;
    popup->showFloorPopup(record);
    popup->drawTowerMenu_Bottom();
}
