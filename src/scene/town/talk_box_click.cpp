#include <utility>

#include "data/world/info_world_map.h"
#include "scene/game_scene.h"
#include "scene/town/talk_box.h"

namespace {

TalkBox::TestFieldOpener testFieldOpener = nullptr;

}  // namespace

TalkBox::TestFieldOpener TalkBox::SetTestFieldOpener(TestFieldOpener opener) {
    return std::exchange(testFieldOpener, opener);
}

void TalkBox::onClick() {
    if (kind != kFieldObjectKind) return;
    const GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* map = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
    if (map == nullptr || map->getFieldType() != kTestFieldEntranceType) return;
    if (testFieldOpener != nullptr) testFieldOpener();
}
