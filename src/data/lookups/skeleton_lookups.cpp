#include "data/game_manager.h"
#include "platform/skeleton/skeleton_data.h"

platform::SkeletonData* GameManager::GetBoxOpenPieceSpineData() {
    // Kept for the whole run; a failed read is tried again by the next caller.
    if (!boxOpenPieceSpineData) {
        boxOpenPieceSpineData =
            platform::SkeletonData::createWithJsonFile("res/ui/effect/box.json", "res/ui/effect/box.atlas");
        if (boxOpenPieceSpineData) boxOpenPieceSpineData->retain();
    }
    return boxOpenPieceSpineData;
}
