/*
 * Builds one plate of the path as a sprite whose parts are all made once and then restyled from a
 * table record. create() runs init(), which loads the plate picture and then lets initUI() attach
 * the light, three bridges, reward cell and completed stamp. setData() comes after that: it needs
 * those children, keeps the record pointer, and derives the reward count, tint, bridge visibility
 * and bridge placement from it. Positions are fractions of the plate's content size, so the
 * picture has to be loaded before the parts are placed.
 */
#include "features/event_games/ruins_expedition_plate_cell.h"

#include <new>

#include "data/event_battles/info_ruins_expedition.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/node_makers.h"
#include "ui/cell_item.h"

namespace {

constexpr const char* kPlateScreen = "RuinsExpeditionEventPopup";
constexpr const char* kPlatePicture = "res/ui/event/plate.png";
constexpr const char* kShortBridge = "res/ui/event/bridge_3.png";
constexpr const char* kLongBridge = "res/ui/event/bridge_2.png";
constexpr int kPlateTop = 255;
const platform::Color3B kLockedPlate(88, 88, 88);

// The part starts hidden and is owned by its parent through addChild; setData() decides later
// whether it shows.
platform::Sprite* hiddenPart(platform::Sprite* parent, const char* file, const platform::Vec2& anchor) {
    platform::Sprite* part = ui_nodes::sprite(file, kPlateScreen);
    part->setAnchorPoint(anchor);
    part->setVisible(false);
    parent->addChild(part);
    return part;
}

}  // namespace

RuinsExpeditionPlateCell* RuinsExpeditionPlateCell::create() {
    auto* cell = new (std::nothrow) RuinsExpeditionPlateCell;
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    // The new cell carries no lasting reference of its own, so the caller has to add it to a
    // parent or retain it before the autorelease pool drains.
    cell->autorelease();
    return cell;
}

bool RuinsExpeditionPlateCell::init() {
    // A missing plate picture leaves an empty plate: the path still lays out and takes taps.
    if (!initWithFile(kPlatePicture)) {
        platform::Log::warning(std::string("ruins expedition: no plate picture ") + kPlatePicture);
        if (!platform::Sprite::init()) return false;
    }
    initUI();
    return true;
}

void RuinsExpeditionPlateCell::initUI() {
    const platform::Size size = getContentSize();
    light = hiddenPart(this, "res/ui/event/plate_light.png", platform::Vec2(0.5f, 0.5f));
    light->setPosition(size.width * 0.51f, size.height * 0.59f);
    leftBridge = hiddenPart(this, kShortBridge, platform::Vec2(0.0f, 0.0f));
    // Mirroring about the left-bottom anchor makes the picture run leftwards from its position, so
    // one bridge file serves both sides.
    leftBridge->setScaleX(-1.0f);
    midBridge = hiddenPart(this, "res/ui/event/bridge_1.png", platform::Vec2(0.5f, 0.0f));
    midBridge->setPosition(size.width * 0.5f, size.height - 20.0f);
    rightBridge = hiddenPart(this, kShortBridge, platform::Vec2(0.0f, 0.0f));
    rewardCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    rewardCell->setName("REWARD");
    rewardCell->setPosition(size.width * 0.5f, size.height * 0.69f);
    rewardCell->setScale(0.35f);
    addChild(rewardCell, kPlateTop);
    completeStamp = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kPlateScreen);
    completeStamp->setName("COMPLETE");
    completeStamp->setScale(1.3f);
    completeStamp->setPosition(rewardCell->getPosition());
    completeStamp->setVisible(false);
    // One layer above the reward cell and its frame, so the stamp covers both.
    addChild(completeStamp, kPlateTop + 1);
}

void RuinsExpeditionPlateCell::setData(InfoRuinsExpedition* plate, bool longBridge) {
    info = plate;
    // A null plate clears the stored record but leaves whatever was drawn before.
    if (plate == nullptr) return;
    const platform::Size size = getContentSize();
    // The double event applies to the shown count: a value of 5 is drawn as 10 while it is on.
    const int count = plate->getRewardValue() * (UserInfo::getInstance().getRuinsExpeditionEventDouble() ? 2 : 1);
    rewardCell->setReward(plate->getRewardType(), plate->getRewardIdx(), count);

    // A plate counts as lit when it is in play or already completed; otherwise its picture, light
    // and bridges turn grey and the reward cell gets its blind.
    const bool lit = plate->getPlayPlate() || plate->getCompletePlate();
    const platform::Color3B colour = lit ? platform::Color3B::WHITE : kLockedPlate;
    for (platform::Node* part : {static_cast<platform::Node*>(this), static_cast<platform::Node*>(light),
                                 static_cast<platform::Node*>(leftBridge), static_cast<platform::Node*>(midBridge),
                                 static_cast<platform::Node*>(rightBridge)})
        part->setColor(colour);
    rewardCell->showBlind(!lit);

    if (plate->getRewardFrame() != 0) {
        platform::Sprite* frame = ui_nodes::sprite("res/ui/equip/icon_frame.png", kPlateScreen);
        frame->setName("FRAME");
        ui_nodes::nearestClamped(frame);
        frame->setScale(2.05f);
        frame->setPosition(rewardCell->getPosition());
        addChild(frame, kPlateTop);
        light->setVisible(true);
    }

    leftBridge->setVisible(plate->getPlateLeft() != 0);
    midBridge->setVisible(plate->getPlateMid() != 0);
    rightBridge->setVisible(plate->getPlateRight() != 0);
    completeStamp->setVisible(plate->getCompletePlate());
    // Counts the left and right bridges only, and has to follow the setVisible calls above because
    // it reads their result. The middle bridge does not affect the placement.
    const int sides = (leftBridge->isVisible() ? 1 : 0) + (rightBridge->isVisible() ? 1 : 0);

    const char* bridge = longBridge ? kLongBridge : kShortBridge;
    leftBridge->setTexture(bridge);
    rightBridge->setTexture(bridge);
    // With fewer than two side bridges, a bridge moves towards the middle and up. On a plate 100
    // wide, a short left bridge alone sits at x 41 (0.26 + 0.15) instead of 26, and a short right
    // one alone at 63 (0.78 - 0.15) instead of 78. Long bridges start further out, at 18 and 84
    // when both show.
    const float t = sides < 2 ? 0.15f : 0.0f;
    const float u = sides < 2 ? 0.1f : 0.0f;
    leftBridge->setPosition(((longBridge ? 0.18f : 0.26f) + t) * size.width, (0.69f + u) * size.height);
    rightBridge->setPosition(((longBridge ? 0.84f : 0.78f) - t) * size.width, (0.7f + u) * size.height);
}
