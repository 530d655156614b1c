/*
 * Fills the main scene's ground with a set of characters when the office is joined and takes them
 * away when it is left. The characters are children of the ground, not of the office node, so
 * hiding the office alone would not hide them; the office's own list is what lets them be found
 * and removed. Joining also starts the player data load if it has not finished, and leaving stores
 * a new field position.
 */
#include "scene/office/office.h"

#include <array>

#include "net/messages/loading/data_loading_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/office/office_npc.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"

namespace {

Office* currentOffice = nullptr;

// Where each type stands on the ground.
constexpr std::array<platform::Vec2, 6> kOfficeNpcPlaces = {
    platform::Vec2(493.5f, 685.5f), platform::Vec2(361.5f, 558.5f), platform::Vec2(493.5f, 30.0f),
    platform::Vec2(356.5f, 167.0f), platform::Vec2(880.5f, 378.5f), platform::Vec2(928.5f, 597.5f)};
constexpr float kOfficeCameraDrop = 100.0f;

}  // namespace

Office::Office() { currentOffice = this; }

Office::~Office() {
    // A newer office may already have registered itself; the test keeps this destructor from
    // clearing that one's pointer.
    if (currentOffice == this) currentOffice = nullptr;
}

Office* Office::create() {
    auto* office = new Office;
    if (!office->init()) {
        office->release();
        return nullptr;
    }
    office->autorelease();
    return office;
}

Office* Office::getInstance() { return currentOffice; }

bool Office::init() {
    if (!Node::init()) return false;
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    scheduleUpdate();
    return true;
}

void Office::removeOfficeCharacter() {
    for (OfficeNpc* npc : npcs) {
        // The shadow hangs on the ground beside the character, so removing the character node
        // alone would leave it behind.
        npc->removeCharacter();
        npc->removeAllChildren();
        npc->removeFromParent();
    }
    npcs.clear();
}

void Office::createOfficeCharacter() {
    // Clearing first keeps a repeated join from doubling the characters.
    removeOfficeCharacter();
    GameScene* scene = GameScene::getInstance();
    platform::Node* ground = scene != nullptr ? scene->getFieldGround() : nullptr;
    for (int type = 0; type < static_cast<int>(kOfficeNpcPlaces.size()); ++type) {
        OfficeNpc* npc = OfficeNpc::create(type);
        // A type that fails is left out, so a position in the list need not equal the type; the
        // placing loop below therefore searches by type.
        if (npc == nullptr) continue;
        if (ground != nullptr) ground->addChild(npc);
        npcs.pushBack(npc);
    }
    for (int type = 0; type < static_cast<int>(kOfficeNpcPlaces.size()); ++type) {
        if (OfficeNpc* npc = getNpc(type)) npc->setPosition(kOfficeNpcPlaces[static_cast<std::size_t>(type)]);
    }
}

OfficeNpc* Office::getNpc(int type) const {
    for (OfficeNpc* npc : npcs) {
        if (npc->getType() == type) return npc;
    }
    return nullptr;
}

void Office::joinOffice() {
    createOfficeCharacter();
    setVisible(true);
    scheduleUpdate();
    readPlayerData();
}

void Office::readPlayerData() {
    DataLoadingManager* loading = DataLoadingManager::getInstance();
    // Listeners that do nothing, not none: the sequencer marks itself complete only for one.
    if (loading->getIsComplete()) {
        loading->setOnProgressListener([](int) {});
        loading->setOnCompleteListener([] {});
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr) tutorial->setSkipBtnVisible(false);
    loading->setOnCompleteListener([] {});
    loading->loadDataWithoutResource();
}

void Office::outOffice() {
    removeOfficeCharacter();
    setVisible(false);
    unscheduleUpdate();
    GameScene* scene = GameScene::getInstance();
    const platform::Scale9Sprite* ground = scene != nullptr ? scene->getFieldGround() : nullptr;
    const platform::Size size = ground != nullptr ? ground->getContentSize() : platform::Size::ZERO;
    // Without a ground the size is zero and the result is (0, -100); a ground of 1000 by 800 gives
    // (500, 300).
    UserInfo::getInstance().setLocalFieldPosition(
        platform::Vec2(size.width * 0.5f, size.height * 0.5f - kOfficeCameraDrop));
}
