#include "scene/arena/arena_scene.h"

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "net/messages/packet_manager.h"

namespace {

// The scene alive now; a plain pointer, as scenes live and die on the main thread.
ArenaScene* currentArenaScene = nullptr;

}  // namespace

ArenaScene* ArenaScene::create() {
    auto* scene = new ArenaScene;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

ArenaScene* ArenaScene::getInstance() { return currentArenaScene; }

void ArenaScene::RegisterTeams() {
    GameManager::getInstance().characters().SetArenaTeams([](bool mine, std::vector<int>& indexes) {
        const ArenaScene* scene = getInstance();
        if (scene == nullptr) return false;
        for (const Character* actor : mine ? scene->myCharacterList : scene->enemyCharacterList) {
            if (actor != nullptr && actor->getInfo() != nullptr)
                indexes.push_back(actor->getInfo()->getIdx());
        }
        return true;
    });
}

bool ArenaScene::init() {
    if (!platform::Layer::init()) return false;
    // A fight starts with no unanswered count and no main-quest finish held over from the field.
    PacketManager::getInstance()->initData();
    field = platform::Node::create();
    addChild(field);
    return true;
}

ArenaScene::ArenaScene() { currentArenaScene = this; }

ArenaScene::~ArenaScene() {
    for (Character* actor : myCharacterList) actor->release();
    for (Character* actor : enemyCharacterList) actor->release();
    // A newer arena scene may already have taken the slot.
    if (currentArenaScene == this) currentArenaScene = nullptr;
}

void ArenaScene::addMyCharacter(Character* actor) {
    actor->retain();
    myCharacterList.push_back(actor);
}

void ArenaScene::addEnemyCharacter(Character* actor) {
    actor->retain();
    enemyCharacterList.push_back(actor);
}

platform::Label* ArenaScene::getDmgLabel() {
    damageLabels.build(field);
    return damageLabels.getDmgLabel();
}
