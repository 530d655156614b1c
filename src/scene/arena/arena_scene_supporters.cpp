// The bar of the player's supporters, one icon each, until the supporters' own overlay is built.
#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_scene.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kSupportIconStep = 90.0f;
const platform::Vec2 kSupportBarPosition(40.0f, 120.0f);

}  // namespace

void ArenaScene::initSupportUI() {
    if (supportBar != nullptr) supportBar->removeFromParent();
    supportBar = platform::Node::create();
    supportBar->setName("supportBar");
    supportBar->setPosition(kSupportBarPosition);
    addChild(supportBar);
    UserInfo& user = UserInfo::getInstance();
    const int slotType = UserInfo::arenaDeckSlotType(user.getArenaSelectType());
    float x = 0.0f;
    for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot) {
        InfoUnit* supporter = user.getEquipSupportUnit(slotType, slot);
        if (supporter == nullptr) continue;
        platform::Sprite* icon = platform::Sprite::create(GameManager::GetCharacterIconPath(supporter));
        if (icon == nullptr) icon = platform::Sprite::create();
        icon->setName(ZubUtils::format("supporter_%d", supporter->getIdx()));
        icon->setPosition(x, 0.0f);
        supportBar->addChild(icon);
        x += kSupportIconStep;
    }
}
