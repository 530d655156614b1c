/*
 * Builds one square of the board and the numbered circle of a route, and switches their parts on
 * and off. The tile node holds the record, the position and the selectable state, while its
 * pictures are added straight to the scroll view. setData must come first, because it stores the
 * record that the create methods test and makes the cover that drawInfo and hideBlind use. The
 * create methods for the marks follow, and then setPosition, which moves just the parts that exist
 * at that time. A tap on the button passes through onClick_Tile to the stored callback.
 */
#include "features/event_games/mirror_map_tile.h"

#include <new>

#include "data/event_battles/info_mirror_map.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kTileScreen = "MirrorMapTile";
constexpr const char* kTileFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kTilePictureScale = 1.3f;
constexpr int kTileBoxZ = 2;
constexpr int kTileMarkZ = 3;
constexpr int kTileSelectableZ = 5;
constexpr std::uint8_t kTileBlindOpacity = 150;
const platform::Vec2 kTileTopLeft(0.0f, 1.0f);
const platform::Vec2 kTileCentre(0.5f, 0.5f);
const platform::Color3B kTileTownTint(255, 106, 73);

platform::Sprite* boardSpriteTile(platform::ScrollView* board, const char* file, const platform::Vec2& anchor, float scale,
                              int z) {
    platform::Sprite* sprite = ui_nodes::sprite(file, kTileScreen);
    sprite->setAnchorPoint(anchor);
    sprite->setScale(scale);
    board->addChild(sprite, z);
    return sprite;
}

}  // namespace

MirrorMapTile* MirrorMapTile::create() {
    auto* tile = new (std::nothrow) MirrorMapTile;
    if (tile == nullptr) return nullptr;
    if (!tile->init()) {
        // The tile is not yet autoreleased here, so it is deleted directly; one that is returned
        // belongs to the pool until something retains it.
        delete tile;
        return nullptr;
    }
    tile->autorelease();
    return tile;
}

// A tile without a record also fails this test, so code behind it may use the record freely.
bool MirrorMapTile::isBattleTile() const { return record != nullptr && record->getFType() == kBattleTile; }

void MirrorMapTile::setData(platform::ScrollView* board, InfoMirrorMap* shown, Select select) {
    record = shown;
    onSelect = std::move(select);
    setAnchorPoint(kTileTopLeft);
    setContentSize(platform::Size(kSize, kSize));
    const std::string frame = record != nullptr ? ZubUtils::format("m%d.png", record->getTileNum()) : "sea1.png";
    // The button sits on the board but its callback holds this tile, so the tile must live for as
    // long as the button can be tapped.
    tileButton = ZubNode::ZubSpriteButton::createWithSpriteFrame(
        board, frame, [this](ZubNode::ZubButtonItem* sender) { onClick_Tile(sender); });
    tileButton->setAnchorPoint(kTileTopLeft);
    tileButton->setScale(kTilePictureScale);
    board->addChild(tileButton);
    blindSprite = ui_nodes::frameSprite("m101.png", kTileScreen);
    blindSprite->setAnchorPoint(kTileTopLeft);
    blindSprite->setScale(kTilePictureScale);
    blindSprite->setColor(platform::Color3B::BLACK);
    blindSprite->setOpacity(kTileBlindOpacity);
    // Other tiles keep this cover for good, as drawInfo and hideBlind skip them; a battle tile is
    // uncovered until drawInfo reads its record.
    blindSprite->setVisible(!isBattleTile());
    board->addChild(blindSprite, kTileMarkZ);
}

void MirrorMapTile::createBox(platform::ScrollView* board) {
    if (!isBattleTile() || !record->getBestReward()) return;
    boxSprite = boardSpriteTile(board, "res/ui/event/mirrormap_box.png", kTileCentre, 1.2f, kTileBoxZ);
}

void MirrorMapTile::createLock(platform::ScrollView* board) {
    if (!isBattleTile()) return;
    lockSprite = boardSpriteTile(board, "res/ui/common/common_icon_lock_1.png", kTileCentre, 1.0f, kTileMarkZ);
    lockSprite->setVisible(false);
}

void MirrorMapTile::createCheck(platform::ScrollView* board) {
    if (!isBattleTile()) return;
    checkSprite = boardSpriteTile(board, "res/ui/common/common_quest_complete.png", kTileCentre, 0.5f, kTileMarkZ);
    checkSprite->setVisible(false);
}

void MirrorMapTile::createTown(platform::ScrollView* board) {
    // Types 0 and 1 get no town. Type 2 gets one in its own colours and type 3 a tinted one.
    if (record == nullptr || record->getFType() == kBattleTile || record->getFType() == kPlainTile) return;
    townSprite = boardSpriteTile(board, "res/ui/worldmap/town.png", kTileTopLeft, 1.2f, kTileMarkZ);
    if (record->getFType() == kTintedTown) townSprite->setColor(kTileTownTint);
}

void MirrorMapTile::createSelectableMark(platform::ScrollView* board) {
    if (!isBattleTile()) return;
    selectableMark = boardSpriteTile(board, "res/ui/common/common_arrow_5.png", kTileCentre, 2.0f, kTileSelectableZ);
    selectableMark->setRotation(90.0f);
    selectableMark->setVisible(false);
}

platform::Vec2 MirrorMapTile::getCentre() const {
    const platform::Size picture = tileButton != nullptr ? tileButton->getContentSize() : platform::Size(kSize, kSize);
    const platform::Vec2 at = getPosition();
    // The position is the top-left corner and y grows upwards, so half of the scaled picture is
    // added to x and taken from y. A 50 by 50 picture at (100, 500) has its centre at (132.5,
    // 467.5).
    return {at.x + picture.width * 0.5f * kTilePictureScale, at.y - picture.height * 0.5f * kTilePictureScale};
}

void MirrorMapTile::setPosition(const platform::Vec2& position) {
    // The base call comes first because getCentre reads the new position back.
    platform::Node::setPosition(position);
    if (tileButton != nullptr) tileButton->setPosition(position);
    if (blindSprite != nullptr) blindSprite->setPosition(position);
    if (townSprite != nullptr) townSprite->setPosition(position);
    const platform::Vec2 centre = getCentre();
    for (platform::Sprite* mark : {boxSprite, checkSprite, lockSprite, selectableMark}) {
        if (mark != nullptr) mark->setPosition(centre);
    }
}

void MirrorMapTile::onClick_Tile(ZubNode::ZubButtonItem*) {
    if (!isBattleTile()) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (onSelect) onSelect(record, false);
}

// Needs createCheck to have run on a battle tile, since the check is used here directly.
void MirrorMapTile::drawInfo(MIRROR_LEVEL level) {
    if (!isBattleTile()) return;
    blindSprite->setVisible(!record->getOpened(level));
    checkSprite->setVisible(record->getCleared(level));
}

void MirrorMapTile::setVisibleLock(bool show) {
    if (lockSprite != nullptr) lockSprite->setVisible(show);
}

void MirrorMapTile::setSelectable(bool on) {
    // This is the state alone; the arrow is switched separately, so a route tile can stay
    // selectable without showing it.
    if (isBattleTile()) selectable = on;
}

void MirrorMapTile::setVisibleSelectable(bool show) {
    if (selectableMark != nullptr) selectableMark->setVisible(show);
}

void MirrorMapTile::hideBlind() {
    if (isBattleTile()) blindSprite->setVisible(false);
}

MirrorMapBattleIndexMark* MirrorMapBattleIndexMark::create() {
    auto* mark = new (std::nothrow) MirrorMapBattleIndexMark;
    if (mark == nullptr) return nullptr;
    if (!mark->init()) {
        delete mark;
        return nullptr;
    }
    mark->autorelease();
    return mark;
}

bool MirrorMapBattleIndexMark::init() {
    if (!platform::Node::init()) return false;
    setAnchorPoint(kTileCentre);
    platform::Sprite* circle = ui_nodes::sprite("res/ui/common/common_icon_circle_2.png", kTileScreen);
    // Taking the circle's size makes the centre anchor put the circle's middle on the position
    // given to setPosition.
    setContentSize(circle->getContentSize());
    const platform::Size size = getContentSize();
    circle->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(circle);
    numberLabel = ui_nodes::label("0", kTileFont, 26.0f, platform::Color3B::WHITE);
    numberLabel->setName("number");
    numberLabel->setPosition(size.width * 0.5f - 2.0f, size.height * 0.5f);
    addChild(numberLabel);
    return true;
}

void MirrorMapBattleIndexMark::setIdx(int i) { numberLabel->setString(ZubUtils::toString(i + 1)); }
