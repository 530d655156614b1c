#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "platform/scene/sprite.h"

class CellMainObject;
class Character;
class TownNPC;

// One point of the minimap's point view. It follows one tracked thing; the HUD reassigns the
// pool of points after every field draw. Everything tracked is borrowed.
class MinimapItem : public platform::Sprite {
public:
    // Null when the frame cannot be had.
    static MinimapItem* create(const std::string& frameName, const platform::Size& areaSize);
    // Forgets the quest mark shown last.
    void clearValue() { shownQuestMark = -1; }

    const char* getTypeName() const override { return "MinimapItem"; }

    platform::Size areaSize;
    Character* trackedCharacter = nullptr;
    platform::Node* trackedObject = nullptr;
    TownNPC* trackedNpc = nullptr;
    CellMainObject* trackedMainObject = nullptr;
    int shownQuestMark = -1;

protected:
    MinimapItem() = default;
};
