// The clicks of the skill bar, the status bar and the creature park's cards.
#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/input/touch.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/character_status_item.h"
#include "scene/park_card_hooks.h"
#include "state/user_info.h"
#include "toolkit/language.h"

namespace {

constexpr int kTownField = 2;
constexpr int kDraggedCardZ = 100;
// A card's tag is its slot's tag + 200.
constexpr int kCardSlotOffset = 200;

// Reads the actor without a null test, so callers check the pointer first. An actor waiting to
// respawn counts as not alive.
bool isAlive(const Character* actor) {
    const CharacterNode::STATE state = actor->getState();
    return state != CharacterNode::STATE_NONE && state != CharacterNode::STATE_DIE &&
           state != CharacterNode::STATE_RESPAWN;
}

// False when the actor cannot lead: none, or not alive.
bool makeLeader(GameSceneUI& hud, Character* actor) {
    if (actor == nullptr || !isAlive(actor)) return false;
    UserInfo& user = UserInfo::getInstance();
    // The leader is identified by equip, not by pointer. Choosing the current leader changes
    // nothing yet still answers true, so onClick_Status closes the option panel in that case as
    // well.
    if (actor->getEquip() != user.getLocalLeaderEquip()) {
        user.setLocalLeaderEquip(actor->getEquip());
        if (GameScene* scene = GameScene::getInstance()) {
            // The new equip is stored before the scene's leader is cleared, and the team UI is
            // redrawn only after both, so that it does not work from the old choice.
            scene->setLeaderCharacter(nullptr);
            hud.setTeamUI();
            scene->setCameraAccelerate(true);
        } else {
            hud.setTeamUI();
        }
    }
    return true;
}

}  // namespace

// Does nothing but play the sound on a town field or when the button has no character. A skill
// that is not ready is not cast, but the option panel still closes.
void GameSceneUI::onClick_Skill(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldType() == kTownField) return;
    auto* button = dynamic_cast<CharacterButtonItem*>(sender);
    Character* actor = button != nullptr ? button->getCharacter() : nullptr;
    if (actor == nullptr) return;
    // The button cannot be null here, because a null button would have given a null actor above.
    // Kind 0 goes to the overload that takes a character; 1 and 2 pick their skill, and any other
    // value uses skill3.
    if (button->getSkillKind() == 0) {
        onClick_Skill(actor);
    } else if (actor->isSkillEnable(button->getSkillKind())) {
        switch (button->getSkillKind()) {
            case 1: actor->skill1(); break;
            case 2: actor->skill2(); break;
            default: actor->skill3(); break;
        }
    }
    closeTopOptionPanel();
}

void GameSceneUI::onClick_Status(ZubNode::ZubButtonItem* sender) {
    auto* item = dynamic_cast<ActorStatusItem*>(sender);
    if (item != nullptr && makeLeader(*this, item->getCharacter())) closeTopOptionPanel();
}

// Answers the first shown status item whose living character is not the leader, or null. Without a
// scene no leader is known, so any living character's item can match.
CharacterStatusItem* GameSceneUI::getLeaderChangeButton() const {
    const GameScene* scene = GameScene::getInstance();
    const Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    for (CharacterStatusItem* item : statusItems) {
        const Character* actor = item != nullptr ? item->getCharacter() : nullptr;
        if (actor != nullptr && actor != leader && isAlive(actor) && item->isVisibleInTree()) return item;
    }
    return nullptr;
}

void GameSceneUI::onClick_MonsterStatus(ZubNode::ZubButtonItem* sender) { onClick_Status(sender); }

// The touch location is converted into the space of the card's parent, because positions are
// relative to the parent; without this the card would jump away from the finger.
void GameSceneUI::onClick_CellBegan(ZubNode::ZubButtonItem* sender) {
    platform::Node* card = park_cards::cardOf(sender);
    const platform::Touch* touch = park_cards::touchOf(sender);
    if (card == nullptr || touch == nullptr || card->getParent() == nullptr) return;
    card->setPosition(card->getParent()->convertToNodeSpace(touch->getLocation()));
    card->setLocalZOrder(kDraggedCardZ);
    if (GameScene* scene = GameScene::getInstance()) scene->showZone();
}

void GameSceneUI::onClick_CellMoved(ZubNode::ZubButtonItem* sender) {
    platform::Node* card = park_cards::cardOf(sender);
    platform::Touch* touch = park_cards::touchOf(sender);
    if (card == nullptr || touch == nullptr || card->getParent() == nullptr) return;
    card->setPosition(card->getParent()->convertToNodeSpace(touch->getLocation()));
    if (GameScene* scene = GameScene::getInstance()) scene->checkInLane(touch);
}

// Puts the card back on its slot first, whether or not the drop succeeds, and then tries the drop.
void GameSceneUI::onClick_CellEnded(ZubNode::ZubButtonItem* sender) {
    platform::Node* card = park_cards::cardOf(sender);
    if (card == nullptr) return;
    platform::Touch* touch = park_cards::touchOf(sender);
    if (dungeonPanel != nullptr) {
        // A card tagged 203 looks for the slot tagged 3.
        if (const platform::Node* slot = dungeonPanel->getChildByTag(card->getTag() - kCardSlotOffset)) {
            const platform::Rect box = slot->getBoundingBox();
            card->setPosition(box.getMidX(), box.getMidY());
        }
    }
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Without a touch the lane is -1, which dropParkCard ignores, and the zone is still hidden
    // afterwards.
    dropParkCard(card, touch != nullptr ? scene->hideAndCheckInLane(touch) : -1);
    scene->hideZone();
}

// Lane -1 means the card was released outside the lanes and is dropped silently. The other
// refusals give a log line or a notice.
void GameSceneUI::dropParkCard(platform::Node* card, int lane) {
    if (lane == -1) return;
    const InfoUnit* creature = park_cards::creatureOf(card);
    Battle* battle = Battle::getInstance();
    if (creature == nullptr || battle == nullptr) {
        platform::Log::warning("Park card: no creature or no battle for the card dropped on lane " + std::to_string(lane));
        return;
    }
    // Only a cost above the available amount is refused: a cost of 5 passes with 5.0 available and
    // fails with 4.9.
    if (static_cast<double>(creature->getParkCost()) > battle->monParkCost) {
        MessageScreens::call(PacketManager::screens().notice, Language::Lang("common_2416"));
        return;
    }
    // The cool time starts only after every check has passed, so a refused card can be tried again
    // at once.
    park_cards::startCoolTime(card, static_cast<float>(creature->getParkCooltime()));
    battle->addMyZuvuvor(lane, creature->getIdx());
}
