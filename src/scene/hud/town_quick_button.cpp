/*
 * Builds a town shortcut button with a dark cover and padlock above it, then keeps icon and cover
 * in step with the bound NPC. The index is stored only after init has succeeded, so init can't use
 * it. setNpc picks the icon by NPC type and ends in checkLockState. A tap asks the lock again
 * instead of trusting the cover, so what it does follows the lock at that moment even if the cover
 * was not redrawn.
 */
#include "scene/hud/town_quick_button.h"

#include <array>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_npc.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "scene/town/town_facility_routing.h"
#include "scene/initialised_node.h"
#include "scene/popup_base.h"
#include "state/presentation/content_locks.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kTownQuickButtonPart = "TownQuickButton";
constexpr const char* kQuickButtonFrame = "battle_btn_bg_0.png";
constexpr float kButtonScale = 1.6f;
constexpr platform::Color3B kTownQuickButtonPressedGrey{166, 166, 166};

// The NPC types a tap can open. The values must match getNpcType, which also picks the icon file
// and the lock.
enum FacilityType : int {
    kQuestBoard = 1,
    kIntegratedShop = 2,
    kArenaChooser = 4,
    kExchange = 7,
    kShoppingStreet = 8,
    kJobLab = 10,
};

// The lock of each NPC type 1 to 8; 0 where the type has none. The job lab is never locked.
constexpr std::array<int, 8> kLockOfType = {4, 49, 0, 12, 0, 0, 18, 54};

}  // namespace

TownQuickButton* TownQuickButton::create(int index) {
    TownQuickButton* made = initialisedNode(new TownQuickButton);
    if (made != nullptr) made->index = index;
    return made;
}

bool TownQuickButton::init() {
    if (!Node::init()) return false;
    button = ZubNode::ZubSpriteButton::createWithScale9Frame(
        kQuickButtonFrame, [this](ZubNode::ZubButtonItem* sender) { onClick_Button(sender); });
    // Failing here makes create return null, because initialisedNode deletes a node whose init
    // fails.
    if (button == nullptr) return false;
    const platform::Size image = button->getContentSize();
    // Button, cover and node all share this enlarged size: a 100 by 80 frame is drawn at 160 by
    // 128.
    const platform::Size drawn(image.width * kButtonScale, image.height * kButtonScale);
    button->setTextureSize(drawn);
    button->createIconNoneFrame("res/ui/common/common_town_1.png");
    if (button->icon != nullptr) button->icon->setScale(0.9f);
    button->actionColor(0.1f, platform::Color3B::WHITE, kTownQuickButtonPressedGrey, kTownQuickButtonPressedGrey);
    button->setPosition(drawn.width * 0.5f, drawn.height * 0.5f);
    addChild(button);

    lockCover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 150), drawn.width, drawn.height);
    // Order 1 keeps the cover above the button. The padlock is its child, so showing or hiding the
    // cover takes both along.
    addChild(lockCover, 1);
    lockIcon = hud_parts::fileSprite("res/ui/common/common_icon_lock_1.png", kTownQuickButtonPart);
    lockIcon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    lockIcon->setPosition(drawn.width * 0.5f, drawn.height * 0.5f);
    lockCover->addChild(lockIcon);
    setContentSize(drawn);
    return true;
}

int TownQuickButton::lockOf(int npcType) {
    // The check keeps the index inside the table. Type 2 reads slot 1 and gives 49, type 3 is in
    // range but gives 0, and type 10 lies past the end and gives 0.
    if (npcType < 1 || npcType > static_cast<int>(kLockOfType.size())) return 0;
    return kLockOfType[static_cast<std::size_t>(npcType - 1)];
}

InfoContentLock* TownQuickButton::getContentLockInfo() const {
    if (npc == nullptr) return nullptr;
    const int lock = lockOf(npc->getNpcType());
    return lock == 0 ? nullptr : GameManager::getInstance().guide().GetInfoContentLock(lock);
}

bool TownQuickButton::isLocked() const {
    const InfoContentLock* lock = getContentLockInfo();
    // A missing lock row counts as open, so only a lock that exists and fails its check blocks the
    // button.
    return lock != nullptr && !ContentLocks::CheckContentLock(lock);
}

void TownQuickButton::setNpc(InfoNpc* bound) {
    if (button == nullptr) return;
    npc = bound;
    if (npc == nullptr) return;
    if (button->icon != nullptr)
        button->icon->setTexture(ZubUtils::format("res/ui/common/common_town_%d.png", npc->getNpcType()));
    checkLockState();
}

void TownQuickButton::checkLockState() {
    if (npc == nullptr || lockCover == nullptr) return;
    // The lock is read once per call, so the cover stays as it is until this or setNpc is called
    // again.
    lockCover->setVisible(isLocked());
}

void TownQuickButton::onClick_Button(ZubNode::ZubButtonItem*) {
    if (npc == nullptr) return;
    if (isLocked()) {
        // The lock info can't be null here, since isLocked is true only when it was found.
        MessageScreens::call(PacketManager::screens().toast, GameManager::GetContentLockMsg(getContentLockInfo()));
        return;
    }
    switch (npc->getNpcType()) {
        case kQuestBoard:
        case kIntegratedShop:
        case kArenaChooser:
        case kExchange:
        case kShoppingStreet:
        case kJobLab:
            town_facility::open(npc->getNpcType(), npc->getTownIdx(), npc->getNpcNum());
            return;
        // Other types still get an icon and a cover, but a tap on them does nothing.
        default:
            return;
    }
}
