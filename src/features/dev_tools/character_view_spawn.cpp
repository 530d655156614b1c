/*
 * Replaces the actor of one side and sets the matching background. createMy and createEy both end
 * in spawn, which creates the new actor before it touches the old one, so a refused record leaves
 * the side as it was. The old actor is then retired, and the new one is placed, linked to the team
 * lists, added to the stage and started, in that order.
 */
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "features/dev_tools/character_view_popup.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/sprite.h"

namespace {

// A replaced actor stays on the stage, hidden, for this long.
constexpr float kReplacedActorDelay = 5.0f;

// The sheet is loaded first because the frame is looked up by its name. A failed load is only
// logged, and the frame is still requested.
void viewerShowFrame(platform::Sprite* sprite, const char* sheet, const char* frame) {
    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
    if (!frames.addSpriteFramesWithFile(sheet)) platform::Log::warning(std::string("character viewer: no sheet ") + sheet);
    sprite->setSpriteFrame(frame);
}

}  // namespace

bool CharacterViewPopup::createMy(InfoCharacter* record, CharacterNode::PLACE place) { return spawn(true, record, place); }

bool CharacterViewPopup::createEy(InfoCharacter* record, CharacterNode::PLACE place) { return spawn(false, record, place); }

// My side stands at 0.3 of the width, x 264, and the enemy at 0.7, x 616; when the sides are
// swapped the comparison flips and they trade places.
float CharacterViewPopup::standingX(bool mine) const { return kStageWidth * (mine != sidesSwapped ? 0.3f : 0.7f); }

bool CharacterViewPopup::spawn(bool mine, InfoCharacter* record, CharacterNode::PLACE place) {
    if (stage == nullptr) return false;
    if (record == nullptr) {
        platform::Log::info("character viewer: no record to spawn");
        return false;
    }
    // The table's own record takes the viewer's values, for the rest of the run, before the actor
    // reads them.
    record->setLevel(100);
    record->setEvolution(10);
    record->setReinforce(10);
    record->setStatRate(1.0f);
    Character* made = Character::create(record, mine, place, true);
    // The old actor is still in place here, but the record keeps the values written above.
    if (made == nullptr) {
        platform::Log::info("character viewer: no actor class for the record");
        return false;
    }
    // The actor keeps its record for as long as it lives, the 5 s after a replacement included.
    made->setUserObject(record);

    Character*& actor = actorOf(mine);
    std::vector<Character*>& team = teamOf(mine);
    if (actor != nullptr) {
        Character* replaced = actor;
        replaced->removeCharacter();
        replaced->setVisible(false);
        // The stage's reference keeps the hidden actor alive once releaseTeam drops the team's,
        // until the delayed call takes it off the stage.
        replaced->runAction(platform::Sequence::create(platform::DelayTime::create(kReplacedActorDelay),
                                                       platform::CallFunc::create([replaced] { replaced->removeFromParent(); })));
        releaseTeam(team);
    }
    actor = made;
    const platform::Vec2 at(standingX(mine), kStageHeight * 0.1f);
    made->setPosition(at);
    made->setDefaultPosition(at);
    made->setGroup(1);
    made->setEquip(0);
    // These point at the popup's own vectors, not at copies, so an actor sees later changes on
    // either side without being linked again. They are set before the summon and start calls,
    // which then find them in place.
    made->myTeam = &team;
    made->myPetTeam = mine ? &myPets : &enemyPets;
    made->myZuvuvorTeam = mine ? &myCreatures : &enemyCreatures;
    made->enemyTeam = &teamOf(!mine);
    made->createSummonCharacter();
    stage->addChild(made);
    // `team` holds this reference until it is cleared; a list member, not a request hold.
    made->retain();
    team.push_back(made);
    made->resetCharacter();
    made->resumeCharacter();
    made->readyCharacter();
    made->startCharacter();
    showBackground(place);
    return true;
}

void CharacterViewPopup::showBackground(CharacterNode::PLACE place) {
    // The arena is a whole picture and the other two are frames of a sheet. Any other place keeps
    // the background already shown.
    switch (place) {
        case CharacterNode::PLACE_ARENA: stageBackground->setTexture("res/bg/bg_arena.png"); break;
        case CharacterNode::PLACE_DUNGEON: viewerShowFrame(stageBackground, "res/bg/atlas/10000_1.plist", "bg_dungeon_1.png"); break;
        case CharacterNode::PLACE_FIELD: viewerShowFrame(stageBackground, "res/bg/atlas/100_1.plist", "bg100_1.png"); break;
        default: break;
    }
}
