#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"

class Character;

// A point of the minimap's point view: it follows one tracked thing of the field, scaled from
// the field into its own area. A field's redraw reassigns the points; they are never remade.
class MinimapItem : public platform::Sprite {
public:
    // Null when the frame cannot be shown.
    static MinimapItem* create(const std::string& frameName, const platform::Size& areaSize);

    // Forgets the quest mark last shown, so the next frame draws it again.
    void clearValue() { shownQuestMark = -1; }
    // Places the point and shows or hides it for what it tracks; a point tracking nothing keeps
    // its place.
    void update(float dt) override;
    // The size of the main scene's field node, the space the minimap stands for; zero without a
    // field.
    static platform::Size getSizeField();

    // Held until the field's redraw reassigns them: a point drawn every frame must not follow an
    // actor the battle has already let go.
    platform::RefPtr<Character> trackedCharacter;
    platform::RefPtr<platform::Node> trackedObject;
    platform::RefPtr<platform::Node> trackedNpc;
    // A quest object of the field: a main-quest figure's marker tag, or for another node its
    // child of tag 1 or 2, is the quest mark.
    platform::RefPtr<platform::Node> trackedMainObject;
    int shownQuestMark = -1;
    platform::Size areaSize;

    const char* getTypeName() const override { return "MinimapItem"; }

protected:
    MinimapItem() = default;

private:
    // Moves the point to where a field position falls in its area. A field not drawn yet has no
    // size to scale from, so the point keeps its place.
    void placeAt(const platform::Vec2& fieldPosition);
};
