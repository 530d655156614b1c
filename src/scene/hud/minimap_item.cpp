/*
 * Moves a minimap point each frame to follow one thing in the field. create schedules update,
 * which picks the first target set, in the order character, NPC, object, main object, and placeAt
 * scales its field position into the point's area. For a main object the point also changes its
 * picture with the quest mark, remembering the last one shown.
 */
#include "scene/hud/minimap_item.h"

#include "battle/battle.h"
#include "battle/character.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/field/cell_main_object.h"
#include "scene/game_scene.h"

namespace {

// The marker tags of a quest object: it starts (1) or finishes (other) the current quest.
constexpr int kQuestStartMark = 1;
constexpr int kQuestStartTag = 1;
constexpr int kQuestFinishTag = 2;

int questMarkOf(const platform::Node* object) {
    // A main-quest figure keeps its marker inside its holder; the marker's tag says what it shows.
    if (const auto* figure = dynamic_cast<const CellMainObject*>(object)) {
        const platform::Node* marker = figure->getMarker();
        return marker != nullptr ? marker->getTag() : 0;
    }
    // When both children are present, the start mark wins.
    if (object->getChildByTag(kQuestStartTag) != nullptr) return kQuestStartTag;
    if (object->getChildByTag(kQuestFinishTag) != nullptr) return kQuestFinishTag;
    return 0;
}

}  // namespace

MinimapItem* MinimapItem::create(const std::string& frameName, const platform::Size& areaSize) {
    auto* item = new MinimapItem;
    if (!item->initWithSpriteFrameName(frameName)) {
        // Deleted by hand because autorelease comes only after a successful init.
        delete item;
        return nullptr;
    }
    item->trackedCharacter.reset();
    item->trackedObject.reset();
    item->trackedNpc.reset();
    item->trackedMainObject.reset();
    item->shownQuestMark = -1;
    item->areaSize = areaSize;
    item->autorelease();
    item->scheduleUpdate();
    return item;
}

platform::Size MinimapItem::getSizeField() {
    const GameScene* scene = GameScene::getInstance();
    const platform::Node* field = scene != nullptr ? scene->getField() : nullptr;
    return field != nullptr ? field->getContentSize() : platform::Size::ZERO;
}

void MinimapItem::placeAt(const platform::Vec2& fieldPosition) {
    const platform::Size fieldSize = getSizeField();
    // Keeps the division below from a zero size, which is also what a missing scene or field
    // gives.
    if (fieldSize.width <= 0 || fieldSize.height <= 0) return;
    // In a field 2000 wide with an area 200 wide, x = 500 lands at 500 / 2000 * 200 = 50.
    setPosition(fieldPosition.x / fieldSize.width * areaSize.width, fieldPosition.y / fieldSize.height * areaSize.height);
}

void MinimapItem::update(float) {
    if (trackedCharacter) {
        // A character no longer living hides its point, which stays where it last was.
        const bool living = Battle::isLiving(trackedCharacter.get());
        setVisible(living);
        if (living) placeAt(trackedCharacter->getPosition());
        return;
    }
    if (trackedNpc || trackedObject) {
        setVisible(true);
        placeAt((trackedNpc ? trackedNpc : trackedObject)->getPosition());
        return;
    }
    if (!trackedMainObject) return;
    const int mark = questMarkOf(trackedMainObject.get());
    setVisible(mark != 0);
    // The frame is set only when the mark changes. The starting -1 equals no mark questMarkOf
    // gives for tags 0, 1 and 2, so the first one shown sets its picture.
    if (mark != 0 && mark != shownQuestMark) {
        setSpriteFrame(mark == kQuestStartMark ? "battle_map_quest1.png" : "battle_map_quest2.png");
        shownQuestMark = mark;
    }
    placeAt(trackedMainObject->getPosition());
}
