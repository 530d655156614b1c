// A tile of the tile-digging board: its children by kind, its flags drawn, and the neighbour rule's
// opening and closing.
#include "features/event_games/indiana_tile.h"

#include <new>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/e_character.h"
#include "data/characters/info_monster.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

// Same text as IndianaBormicPopup::kName but not tied to it, so renaming one does not rename the
// other.
constexpr const char* kIndianaTileScreen = "IndianaBormicPopup";
// The crack, flash and shade pictures take this scale as well as the button, and setData derives
// the tile's size and spacing from it. Changing it resizes the whole board.
constexpr float kTileScale = 2.8f;
constexpr float kCrossScale = 2.5f;
constexpr float kBoxIconScale = 2.0f;
constexpr float kCoinIconScale = 1.9f;
constexpr float kGoblinScale = 2.4f;
constexpr float kGoblinLabelScale = 1.2f;
constexpr float kLabelSize = 14.0f;
constexpr std::uint8_t kShadeOpacity = 125;
constexpr const char* kCoinIcon = "res/icon/item/item_463.png";
constexpr const char* kGoblinAnimation = "obj_1048_1";
// Stacking from the bottom: the button at 0, then picture, label, crack and goblin at 2, flash and
// shade at 3, the cross at 4. The shade therefore dims the tile's content while the cross stays
// clear above it.
constexpr int kTileZ = 0;
constexpr int kMarkZ = 2;
constexpr int kShadeZ = 3;
constexpr int kCrossZ = 4;

// Makes one overlay and hands it to the parent. It is not placed here: buildChildren centres the
// marks on every call.
platform::Sprite* markSprite(platform::Node* parent, const char* frame, float scale, int z) {
    platform::Sprite* sprite = ui_nodes::frameSprite(frame, kIndianaTileScreen);
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

// Until autorelease the tile has no other owner, so a failed init deletes it directly. Afterwards
// the caller has to add it to a parent or retain it, or the pool frees it.
IndianaTile* IndianaTile::create() {
    auto* tile = new (std::nothrow) IndianaTile;
    if (tile == nullptr) return nullptr;
    if (!tile->init()) {
        delete tile;
        return nullptr;
    }
    tile->autorelease();
    return tile;
}

// Works on a square board, so kColumns bounds the rows as well. Tile 7 is row 1, column 2 and
// gives 2, 12, 6, 8; corner 0 gives 5 and 1; corner 24 gives 19 and 23. The column tests keep a
// step left or right from wrapping into the next row. The index has to lie in 0 to 24, as it is
// not checked.
std::vector<int> IndianaTile::nearTileIdx(int tileIndex) {
    std::vector<int> near;
    const int row = tileIndex / kColumns;
    const int column = tileIndex % kColumns;
    if (row >= 1) near.push_back(tileIndex - kColumns);
    if (row <= kColumns - 2) near.push_back(tileIndex + kColumns);
    if (column >= 1) near.push_back(tileIndex - 1);
    if (column <= kColumns - 2) near.push_back(tileIndex + 1);
    return near;
}

std::vector<int> IndianaTile::getNearTileIdx() const { return nearTileIdx(index); }

// The wish is kept even when there is no button, so isTouchable answers from the field and not
// from the node.
void IndianaTile::setTouchable(bool on) {
    touchable = on;
    if (tileButton != nullptr) tileButton->setTouchEnabled(on, true);
}

// Can run again on the same tile: the children are made once and then redrawn for the new record.
// The order matters, because drawKind needs the size and the children, and initTile comes last so
// that the flags can hide what drawKind has just shown.
void IndianaTile::setData(const platform::Vec2& origin, InfoIndianaRandom* shown, int tileIndex) {
    record = shown;
    index = tileIndex;
    type = record != nullptr ? record->getTileType() : kPlain;
    if (tileButton == nullptr) {
        // The callback holds a bare `this`, which relies on the button not outliving the tile that
        // is its parent.
        tileButton = ZubNode::ZubSpriteButton::createWithSpriteFrame(
            "m801.png", [this](ZubNode::ZubButtonItem* sender) { onClickTile(sender); });
        if (tileButton == nullptr) {
            platform::Log::warning("tile-digging: the tile picture m801.png is missing");
            return;
        }
        tileButton->setName("TILE");
        tileButton->setScale(kTileScale);
        tileButton->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        addChild(tileButton, kTileZ);
    }
    const platform::Size button = tileButton->getContentSize();
    // The node takes the scaled size of its button, since scaling a child does not change the
    // parent's content size. Neighbouring tiles then touch without a gap.
    const platform::Size size(button.width * kTileScale, button.height * kTileScale);
    setContentSize(size);
    setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    tileButton->setPosition(size.width * 0.5f, size.height * 0.5f);
    // The anchor is the top-left corner and rows grow downwards, so y is subtracted. Index 7 lands
    // two widths right of the origin and one height below it.
    setPosition(origin.x + static_cast<float>(index % kColumns) * size.width,
                origin.y - static_cast<float>(index / kColumns) * size.height);
    buildChildren();
    // A null record leaves the stage null too; its type is then kPlain, which never reaches
    // drawFighter.
    const InfoIndianaMain* stage =
        record != nullptr ? GameManager::getInstance().eventBattles().GetInfoIndianaMain(record->getStageIdx()) : nullptr;
    drawKind(stage);
    initTile();
}

void IndianaTile::buildChildren() {
    const platform::Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    if (icon == nullptr) {
        icon = platform::Sprite::create();
        icon->setName("ICON");
        addChild(icon, kMarkZ);
    }
    icon->setPosition(centre);
    if (label == nullptr) {
        label = ui_nodes::outlinedLabel("", kLabelSize, platform::Color3B::WHITE);
        label->setName("LABEL");
        addChild(label, kMarkZ);
    }
    // The crack stands for all four marks: they are made together, so one test is enough.
    if (crack == nullptr) {
        crack = markSprite(this, "mbreak_1.png", kTileScale, kMarkZ);
        flash = markSprite(this, "mwhite.png", kTileScale, kShadeZ);
        flash->setVisible(false);
        // The same white picture as the flash, tinted black and drawn about half opaque (125 of
        // 255).
        shade = markSprite(this, "mwhite.png", kTileScale, kShadeZ);
        shade->setColor(platform::Color3B::BLACK);
        shade->setOpacity(kShadeOpacity);
        cross = markSprite(this, "worldmap_x.png", kCrossScale, kCrossZ);
    }
    for (platform::Sprite* mark : {crack, flash, shade, cross}) mark->setPosition(centre);
    // Decided anew for each record, because a reused tile may have had its crack hidden by
    // initTile or by another kind.
    crack->setVisible(type != kRock && type != kGoblin);
}

// Shows the boss or the stage's first monster slot with the stage's level. Both lookups may end
// without a fighter, and a null stage goes the same way.
void IndianaTile::drawFighter(const InfoIndianaMain* stage, bool boss) {
    platform::Sprite* picture = icon;
    const InfoMonster* fighter = nullptr;
    if (stage != nullptr) {
        const CharacterTables& characters = GameManager::getInstance().characters();
        if (boss) {
            // Starting from -1 asks for the stage's first boss, the same start the battle preview
            // uses.
            const int bossIdx = GameManager::getInstance().eventBattles().GetIndianaMainBossIdx(stage->getStageIdx(), -1);
            fighter = characters.GetBossInfo(bossIdx);
        } else {
            fighter = characters.GetMonsterInfo(stage->getMonster(1));
        }
    }
    // Without its stage or enemy the tile shows neither.
    if (fighter == nullptr) {
        platform::Log::info(ZubUtils::format("tile-digging: tile %d has no enemy to show", index + 1));
        picture->setVisible(false);
        label->setVisible(false);
        return;
    }
    picture->setTexture(GameManager::GetMonsterIconPath(boss ? E_CHARACTER_TYPE::BOSS : E_CHARACTER_TYPE::MONSTER,
                                                        fighter->getRid(), true));
    picture->setScale(1.0f);
    label->setString(ZubUtils::format("LV.%d", stage->getLevel()));
}

// Sets picture, label and button frame for the kind. Everything is first made visible and the text
// emptied, so a reused tile carries nothing over from its last kind; each case then hides what it
// does not need.
void IndianaTile::drawKind(const InfoIndianaMain* stage) {
    platform::Sprite* picture = icon;
    picture->setVisible(true);
    label->setVisible(true);
    label->setString("");
    if (animation != nullptr) animation->setVisible(false);
    const float top = getContentSize().height;
    const platform::Vec2 centre(getContentSize().width * 0.5f, top * 0.5f);
    const int lastStage = GameManager::GetMaxIndianaStageIdx();
    const UserInfo& user = UserInfo::getInstance();
    std::string frame = "m801.png";
    switch (type) {
        case kPlain:
            picture->setVisible(false);
            label->setVisible(false);
            break;
        case kMonster:
            drawFighter(stage, false);
            break;
        case kBoss: {
            // A beaten boss gets its own frame while a further stage exists; on the last stage it
            // keeps the plain one.
            const bool cleared = user.getIndianaTileCleared(index);
            if (cleared && record != nullptr && record->getStageIdx() < lastStage) frame = "mboss.png";
            drawFighter(stage, true);
            break;
        }
        case kBox:
            frame = "m1102.png";
            picture->setSpriteFrame("mbox.png");
            picture->setScale(kBoxIconScale);
            label->setVisible(false);
            break;
        case kCoin:
            frame = "m1102.png";
            picture->setTexture(kCoinIcon);
            picture->setScale(kCoinIconScale);
            label->setVisible(false);
            break;
        case kRock:
            frame = "m805.png";
            picture->setVisible(false);
            label->setVisible(false);
            break;
        case kGoblin:
            frame = "m1102.png";
            picture->setVisible(false);
            // The skeleton is made on the first goblin and then kept, hidden while the tile shows
            // another kind. Without skeleton data the tile goes on with its label alone.
            if (animation == nullptr) {
                if (platform::SkeletonData* objects = GameManager::GetMainObjSpineData()) {
                    animation = platform::SkeletonAnimation::createWithData(objects);
                    animation->setName("GOBLIN");
                    addChild(animation, kMarkZ);
                }
            }
            if (animation != nullptr) {
                animation->setVisible(true);
                animation->setScale(kGoblinScale);
                animation->setPosition(centre.x, 20.0f);
                animation->setAnimation(0, kGoblinAnimation, true);
            }
            label->setScale(kGoblinLabelScale);
            break;
        default:
            // A kind not in use shows nothing of its own.
            frame = "";
            picture->setSpriteFrame("mbox.png");
            picture->setVisible(false);
            label->setVisible(false);
            break;
    }
    // An empty frame leaves both the button's picture and tileFrame as they were, so the two keep
    // agreeing.
    if (!frame.empty()) {
        tileFrame = frame;
        tileButton->setTexture(frame);
    }
    // Measured after the switch, because each case may change the picture and its scale. With a
    // tile 200 high and an icon 40 high at scale 2, the icon's bottom is 100 - 40 = 60 and the
    // label sits at 67. The goblin's label hangs near the top edge instead.
    const float iconBottom = picture->getPositionY() - picture->getContentSize().height * picture->getScale() * 0.5f;
    label->setPosition(centre.x, animation != nullptr && type == kGoblin ? top - 12.0f : iconBottom + 7.0f);
}

// Applies the flags in order, and a later block overrules an earlier one: an opened tile that is
// also closed ends with its cross shown and no touch. It reads the player state and changes
// nothing there. The children must exist, so setData has to come first.
void IndianaTile::initTile() {
    const UserInfo& user = UserInfo::getInstance();
    const bool opened = user.getIndianaTileOpened(index);
    const bool unlocked = user.getIndianaTileUnlocked(index);
    const bool closed = user.getIndianaTileClosed(index);
    const bool cleared = user.getIndianaTileCleared(index);
    shade->setVisible(true);
    cross->setVisible(false);
    if (!opened && !unlocked) {
        crack->setVisible(type != kRock && type != kGoblin);
        shade->setVisible(true);
        setTouchable(false);
    }
    if (opened) {
        // Rock loses its shade when opened but never becomes touchable.
        shade->setVisible(false);
        setTouchable(type != kRock);
    }
    if (unlocked) {
        crack->setVisible(false);
        if (type == kPlain || type == kRock) setTouchable(false);
    }
    if (closed) {
        cross->setVisible(type != kRock);
        setTouchable(false);
    }
    // Once cleared, the content disappears. Boxes, coins and goblins lose their touch, while a
    // monster keeps what the blocks above gave it. A boss keeps it too, except on the last stage,
    // where no further stage follows.
    if (unlocked && cleared) {
        icon->setVisible(false);
        label->setVisible(false);
        if (animation != nullptr) animation->setVisible(false);
        if (type != kMonster && type != kBoss) setTouchable(false);
        if (type == kBoss && record != nullptr && record->getStageIdx() >= GameManager::GetMaxIndianaStageIdx())
            setTouchable(false);
    }
}

// Writes the opened flag into the player state and updates the drawing to match. A tile already
// opened is left alone. A closed tile stays shut unless `lift` is set, in which case the closed
// flag and its cross go first and the tile then opens.
void IndianaTile::openTile(bool lift) {
    UserInfo& user = UserInfo::getInstance();
    if (user.getIndianaTileOpened(index)) return;
    if (lift && user.getIndianaTileClosed(index)) {
        user.setIndianaTileClosed(index, false);
        if (type != kRock) cross->setVisible(false);
    }
    if (user.getIndianaTileClosed(index)) return;
    user.setIndianaTileOpened(index, true);
    shade->setVisible(false);
    setTouchable(type != kRock);
}

// A tile already unlocked cannot be shut again. The opened flag is not touched; initTile applies
// closed after opened, so a redraw gives the same result as this call.
void IndianaTile::closeTile() {
    UserInfo& user = UserInfo::getInstance();
    if (user.getIndianaTileUnlocked(index)) return;
    user.setIndianaTileClosed(index, true);
    if (type != kRock) cross->setVisible(true);
    setTouchable(false);
}

// drawKind empties the label, so the count has to be written again after each setData.
void IndianaTile::updateGoblinCount() {
    if (type == kGoblin && label != nullptr)
        label->setString(ZubUtils::format("%d", UserInfo::getInstance().getIndianaGoblinCount()));
}
