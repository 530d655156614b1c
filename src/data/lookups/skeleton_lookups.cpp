#include "data/characters/info_costume.h"
#include "data/game_manager.h"
#include "platform/skeleton/skeleton_data.h"
#include "toolkit/zub_utils.h"

platform::SkeletonData* GameManager::GetBoxOpenPieceSpineData() {
    // Kept for the whole run; a failed read is tried again by the next caller.
    if (!boxOpenPieceSpineData) {
        boxOpenPieceSpineData =
            platform::SkeletonData::createWithJsonFile("res/ui/effect/box.json", "res/ui/effect/box.atlas");
        if (boxOpenPieceSpineData) boxOpenPieceSpineData->retain();
    }
    return boxOpenPieceSpineData;
}

platform::SkeletonData* GameManager::GetUIEffectSpineData() {
    // Kept for the whole run; a failed read is tried again by the next caller.
    if (!uiEffectSpineData) {
        uiEffectSpineData = platform::SkeletonData::createWithJsonFile("res/ui/effect/ui_effect.json",
                                                                       "res/ui/effect/ui_effect.atlas");
        if (uiEffectSpineData) uiEffectSpineData->retain();
    }
    return uiEffectSpineData;
}

platform::SkeletonData* GameManager::GetCostumeSpineData(const InfoCostume* costume) {
    if (!costume) return nullptr;
    const int hero = costume->getCharacterId();
    return platform::SkeletonData::createWithJsonFile(ZubUtils::format("res/character/unit/u%d.json", hero),
                                                      ZubUtils::format("res/character/unit/u%d.atlas", hero));
}
