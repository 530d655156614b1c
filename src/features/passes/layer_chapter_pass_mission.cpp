#include "features/passes/layer_chapter_pass_mission.h"

#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"

namespace {

const bool chapterPassLayerRegistered = [] {
    GameSceneUI::SetLayerPopupFactory([]() -> MenuLayer* { return LayerChapterPassMission::create(); });
    return true;
}();

}  // namespace

LayerChapterPassMission* LayerChapterPassMission::create() { return initialisedNode(new LayerChapterPassMission); }

bool LayerChapterPassMission::init() {
    if (!MenuLayer::init()) return false;
    setMenuType(static_cast<E_MENU>(kMenuType));
    return true;
}
