/*
 * Builds one cell of the ladder and switches its look as the floor's state changes. setUp stores
 * the scroll view before initUI runs, because the touch button is made with it, and initUI creates
 * the children that the setters rely on. setClear and setNormal record the state in isClear,
 * setClicked only swaps the stone's texture, and setAuto reads isClear to bring the resting look
 * back.
 */
#include "features/dungeons/dungeon_defense_stage_list.h"

#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kStageScreenDefStage = "relic defence ladder";
constexpr const char* kStageFontDefStage = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kStageNormalDefStage = "res/ui/dungeon_defense/dungeon_defense_stage0.png";
constexpr const char* kStageOpenClickedDefStage = "res/ui/dungeon_defense/dungeon_defense_stage1.png";
constexpr const char* kStageClearedDefStage = "res/ui/dungeon_defense/dungeon_defense_stage2.png";
constexpr const char* kStageClearedClickedDefStage = "res/ui/dungeon_defense/dungeon_defense_stage3.png";
constexpr const char* kStageClearedObjectDefStage = "res/ui/dungeon_defense/dungeon_defense_stage2_obj.png";

}  // namespace

DungeonDefenseStageList* DungeonDefenseStageList::create(platform::ScrollView* scrollView) {
    auto* cell = new DungeonDefenseStageList;
    if (!cell->setUp(scrollView)) {
        // No parent or list holds the cell yet, so a failed one is deleted directly. A finished
        // one is autoreleased, so the caller has to add it to a parent or keep it in a list.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool DungeonDefenseStageList::setUp(platform::ScrollView* view) {
    if (!init()) return false;
    scrollView = view;
    initUI();
    return true;
}

bool DungeonDefenseStageList::init() { return platform::Node::init(); }

void DungeonDefenseStageList::initUI() {
    isClear = false;
    // An owner's callback has to be set after create, as cellAt does, since this line empties it.
    clickCallback = nullptr;
    stageSprite = ui_nodes::sprite(kStageNormalDefStage, kStageScreenDefStage);
    const platform::Size size = stageSprite->getContentSize();
    // The cell takes the stone's size; the positions below and the button's area all come from it.
    setContentSize(size);
    stageSprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(stageSprite);

    floorLabel = ui_nodes::label("", kStageFontDefStage, 26.0f, platform::Color3B::WHITE);
    floorLabel->enableOutline(platform::Color4B::BLACK, 1);
    floorLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    floorLabel->setPosition(size.width / 2.0f - 2.5f, size.height / 2.0f + 7.5f);
    addChild(floorLabel, 2);

    clearedObject = ui_nodes::sprite(kStageClearedObjectDefStage, kStageScreenDefStage);
    // Anchored at its bottom centre, the mark stands on the stone's middle and extends upward.
    clearedObject->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    clearedObject->setPosition(size.width / 2.0f + 2.5f, size.height / 2.0f);
    clearedObject->setVisible(false);
    addChild(clearedObject, 1);

    touchButton = ZubNode::ZubSpriteButton::createSprite(
        scrollView, "zub/white_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onTouch(sender); });
    if (touchButton != nullptr) {
        // The one-pixel texture is stretched over the whole stone, so a tap anywhere on it counts.
        touchButton->setTextureSize(size);
        touchButton->setOpacity(0);
        touchButton->setPosition(size.width / 2.0f, size.height / 2.0f);
        addChild(touchButton, 3);
    }
}

void DungeonDefenseStageList::onTouch(ZubNode::ZubButtonItem* /*sender*/) {
    if (clickCallback) clickCallback(this);
}

void DungeonDefenseStageList::setFloor(int number) {
    floor = number;
    floorLabel->setString(ZubUtils::format("%d", number));
}

void DungeonDefenseStageList::setClear() {
    isClear = true;
    clearedObject->setVisible(true);
    stageSprite->setTexture(kStageClearedDefStage);
    // The mark fills the space above the middle, so the number moves down to 12 units above the
    // lower edge.
    floorLabel->setPosition(getContentSize().width / 2.0f, 12.0f);
}

void DungeonDefenseStageList::setNormal() {
    isClear = false;
    clearedObject->setVisible(false);
    stageSprite->setTexture(kStageNormalDefStage);
    // These are initUI's offsets; change both places together, or a cell that returns from the
    // cleared look shifts its number.
    floorLabel->setPosition(getContentSize().width / 2.0f - 2.5f, getContentSize().height / 2.0f + 7.5f);
}

// isClear stays untouched here, which is what lets setAuto undo the pressed look.
void DungeonDefenseStageList::setClicked() { stageSprite->setTexture(isClear ? kStageClearedClickedDefStage : kStageOpenClickedDefStage); }

void DungeonDefenseStageList::setAuto() {
    if (isClear) {
        setClear();
    } else {
        setNormal();
    }
}
