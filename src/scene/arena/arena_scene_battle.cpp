// The arena scene's fight: its start with shields and the round buff, the camera and the clock
// of each frame, and its end.
#include <algorithm>
#include <cmath>

#include "battle/character.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "scene/hud/character_status_item.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

// Carries a match from its start through intro, fight and finish by moving one phase value
// forward. startArena notes whether the match is ranked and starts the intro; readyBattle runs the
// heroes to their places and, after a fixed wait, calls startBattle, which sets the clock and
// wakes both sides. While fighting, update steers the camera and counts down whole seconds, and at
// zero the side with more living heroes wins. finishBattle then freezes everyone and either
// reports a guild round, when a next team exists, or settles the match in reachFinish. Results are
// 1 for my win, -1 for my loss and 0 for a draw throughout.
constexpr float kFightSeconds = 60.0f;
constexpr int kShieldEffect = 108;
constexpr float kFightLong = 9999.0f;
// Added on both sides of the outermost fighters, so even one lone hero gives a span of 200 and the
// division by the span stays defined.
constexpr float kCameraMargin = 100.0f;
constexpr float kCameraSnap = 0.001f;
// Share of the remaining distance covered per frame, not per second: the camera eases in and
// halves its distance in about 27 frames, whatever the frame time.
constexpr float kCameraRate = 0.025f;
constexpr float kSlide = 300.0f;
constexpr float kSlideTime = 0.5f;
constexpr float kItemDelay = 0.1f;
constexpr float kRunInTime = 1.5f;
// Half a second longer than kRunInTime, so the heroes have arrived and gone idle before the battle
// starts.
constexpr float kRunInWait = 2.0f;

// Shield settings by arena kind (rows) and hero class 1 to 5 (columns).
constexpr E_SETTING kShieldSettings[4][5] = {
    {E_SETTING::TANKER_ARENA_SHIELD, E_SETTING::DEALER_ARENA_SHIELD, E_SETTING::RANGER_ARENA_SHIELD,
     E_SETTING::CASTER_ARENA_SHIELD, E_SETTING::HEALER_ARENA_SHIELD},
    {E_SETTING::TANKER_ARENA_SHIELD_10VS10, E_SETTING::DEALER_ARENA_SHIELD_10VS10,
     E_SETTING::RANGER_ARENA_SHIELD_10VS10, E_SETTING::CASTER_ARENA_SHIELD_10VS10,
     E_SETTING::HEALER_ARENA_SHIELD_10VS10},
    {E_SETTING::TANKER_ARENA_SHIELD_GUILD, E_SETTING::DEALER_ARENA_SHIELD_GUILD, E_SETTING::RANGER_ARENA_SHIELD_GUILD,
     E_SETTING::CASTER_ARENA_SHIELD_GUILD, E_SETTING::HEALER_ARENA_SHIELD_GUILD},
    {E_SETTING::TANKER_ARENA_SHIELD_NEW, E_SETTING::DEALER_ARENA_SHIELD_NEW, E_SETTING::RANGER_ARENA_SHIELD_NEW,
     E_SETTING::CASTER_ARENA_SHIELD_NEW, E_SETTING::HEALER_ARENA_SHIELD_NEW},
};

// Accepts null and answers false for it.
bool living(const Character* actor) { return actor != nullptr && CharacterNode::isActingState(actor->getState()); }

// Shifts the node at once and then moves it back, so it ends where it began. With y 200 and by 300
// it jumps to -100 and rises to 200; a negative by makes it come down from above. The jump happens
// before the delay, so a delayed node waits at its shifted place.
void slide(platform::Node* node, float by, float delay) {
    if (node == nullptr) return;
    node->setPositionY(node->getPositionY() - by);
    node->runAction(platform::Sequence::create(platform::DelayTime::create(delay),
                                               platform::MoveBy::create(kSlideTime, platform::Vec2(0.0f, by))));
}

}  // namespace

float ArenaScene::shieldRatio(int classType, int arenaType) {
    // Class 0, which startSide passes for a hero without info, falls out here and gives no shield.
    if (classType < 1 || classType > 5 || arenaType < 0 || arenaType > 3) return 0.0f;
    // Classes count from 1 and columns from 0: class 3 in arena kind 2 reads row 2, column 2,
    // TANKER and DEALER being columns 0 and 1, so it gets RANGER_ARENA_SHIELD_GUILD.
    return GameManager::GetSettingValue(kShieldSettings[arenaType][classType - 1]);
}

void ArenaScene::update(float dt) {
    if (phase == PHASE_INTRO) {
        followIntroBones();
        return;
    }
    // Once finished, neither camera nor clock runs, so the clock cannot end the same match again.
    if (phase == PHASE_FINISHED) {
        followResultBones();
        return;
    }
    updateCamera();
    updateClock(dt);
}

// Aims the field's anchor at the middle of the living heroes of both teams and its scale at their
// spread, then goes a small step towards both. Pets and supporters do not count. With heroes at x
// 400 and 1000, left is 300, span 800 and centre 700; on a field 1600 wide that asks for anchor
// 0.4375 and twice minFieldScale, if maxFieldScale allows it.
void ArenaScene::updateCamera() {
    // Start values beyond the expected positions, so the first living hero replaces both. With
    // nobody living they stay: the span turns negative, the clamp yields minFieldScale and the
    // target anchor becomes 0.
    float smallest = 10000.0f;
    float largest = -10000.0f;
    for (const Team* side : {&myTeam, &enemyTeam}) {
        for (const Character* hero : *side) {
            if (!living(hero)) continue;
            smallest = std::min(smallest, hero->getPositionX());
            largest = std::max(largest, hero->getPositionX());
        }
    }
    const float left = smallest - kCameraMargin;
    const float span = largest + kCameraMargin - left;
    const float centre = left + span / 2.0f;
    const float width = field->getContentSize().width;
    const float targetAnchor = centre / width;
    const float targetScale = std::clamp(width / span * minFieldScale, minFieldScale, maxFieldScale);
    const auto stepOf = [](float difference) {
        // Differences up to kCameraSnap are taken whole, so the easing ends exactly on the target
        // instead of creeping towards it forever.
        return std::fabs(difference) > kCameraSnap ? difference * kCameraRate : difference;
    };
    // The difference is current minus target, which is why the step is subtracted below.
    const float anchorStep = stepOf(field->getAnchorPoint().x - targetAnchor);
    const float scaleStep = stepOf(field->getScale() - targetScale);
    field->setAnchorPoint(platform::Vec2(field->getAnchorPoint().x - anchorStep, 0.5f));
    field->setScale(field->getScale() - scaleStep);
}

// Gathers frame time and spends at most one second per call, keeping the rest: 0.75 plus a frame
// of 0.5 makes 1.25, which takes one second off the clock and leaves 0.25. After a long frame the
// surplus is worked off one second per following frame.
void ArenaScene::updateClock(float dt) {
    secondAccumulator += dt;
    if (secondAccumulator < 1.0f) return;
    secondAccumulator -= 1.0f;
    timeLeft -= 1.0f;
    if (timeLeft <= 0.0f) {
        const int mine = getMyTeamLiveCount();
        const int theirs = getEnemyTeamLiveCount();
        // Only living counts decide at time-out, not remaining health: 3 against 2 is a win, 2
        // against 2 a draw.
        finishBattle(mine > theirs ? 1 : mine < theirs ? -1 : 0);
    }
    redrawAreneStatus();
}

void ArenaScene::startRankArena() { startArena(true); }
void ArenaScene::startTrainingArena() { startArena(false); }

void ArenaScene::startArena(bool ranked) {
    // The time spent building must not reach the clock.
    platform::Director::getInstance()->setNextDeltaTimeZero(true);
    // Read again at the end: reachFinish sends a report to the server only when this is true.
    isRanked = ranked;
    startAnimation();
}

void ArenaScene::startAnimation() {
    if (autoArenaOverlay != nullptr && autoArenaOverlay->isVisible()) {
        // Stops whatever the overlay was running first, so that no older action works against the
        // fade.
        autoArenaOverlay->stopAllActions();
        autoArenaOverlay->runAction(
            platform::Sequence::create(platform::FadeOut::create(kSlideTime), platform::Hide::create()));
    }
    // Puts the field back to the centred, smallest view; updateCamera eases away from here once
    // the fight begins.
    field->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    field->setScale(minFieldScale);
    UserInfo& user = UserInfo::getInstance();
    // Raised as the match starts, for ranked and training alike, before any result is known, and
    // ahead of drawArenaButton.
    user.setArenaAutoCur(oneMore(user.getArenaAutoCur()));
    drawArenaButton();
    phase = PHASE_INTRO;
    playIntro();
}

// Sends the new side or sides from their present places to their default positions. A
// lastRoundResult of 0 means both are new, -1 that my team was beaten and replaced, 1 that the
// enemy's was; the winner of a round stays where it stands. setReadyPosition uses the same
// conditions and has to agree with these.
void ArenaScene::readyBattle() {
    const auto runIn = [](Team& side) {
        for (Character* hero : side) {
            hero->changeAnimation(CharacterNode::STATE_MOVE, false);
            // The callback carries its own reference, so the hero cannot be freed while the
            // sequence still holds the callback.
            platform::RefPtr<Character> held(hero);
            hero->runAction(platform::Sequence::create(
                platform::MoveTo::create(kRunInTime, hero->getDefaultPosition()),
                platform::CallFunc::create([held] { held->changeAnimation(CharacterNode::STATE_IDLE, false); })));
        }
    };
    if (lastRoundResult == 0 || lastRoundResult == -1) runIn(myTeam);
    if (lastRoundResult == 0 || lastRoundResult == 1) runIn(enemyTeam);
    // The wait hangs on the field rather than on a hero, so startBattle is called once, however
    // many heroes run in.
    field->runAction(platform::Sequence::create(platform::DelayTime::create(kRunInWait),
                                                platform::CallFunc::create([this] { startBattle(); })));
}

void ArenaScene::slideStatusIn() {
    const bool guild = UserInfo::getInstance().getArenaSelectType() == arena_look::kGuildArena;
    clockPanel->runAction(platform::FadeIn::create(kSlideTime));
    for (platform::Node* node : {static_cast<platform::Node*>(enemyStatusBar), static_cast<platform::Node*>(myStatusBar),
                                 static_cast<platform::Node*>(clockPanel), supporterBar}) {
        if (node != nullptr) node->setVisible(true);
    }
    // Opposite signs bring the enemy panel down from above and mine up from below.
    slide(enemyStatusPanel, -kSlide, 0.0f);
    slide(myStatusPanel, kSlide, 0.0f);
    // The enemy's items start one after another from the first, a tenth of a second apart.
    for (std::size_t i = 0; i < enemyStatusItems.size(); ++i)
        slide(enemyStatusItems[i], -kSlide, static_cast<float>(i) * kItemDelay);
    // My items are staggered the other way round, the last one first: three items wait 0.2, 0.1
    // and 0 seconds.
    const std::size_t mine = myStatusItems.size();
    for (std::size_t i = 0; i < mine; ++i)
        slide(myStatusItems[i], kSlide, static_cast<float>(mine - 1 - i) * kItemDelay);
    for (platform::Scale9Sprite* bar : {enemyRoundBuffBar, myRoundBuffBar}) {
        if (bar != nullptr) bar->setVisible(guild);
    }
    // The buff icons and bubbles start each round hidden; startBattle calls showBuffEffect only
    // after this method, so the order matters.
    for (platform::Node* node :
         {static_cast<platform::Node*>(enemyRoundBuffIcon), static_cast<platform::Node*>(myRoundBuffIcon),
          static_cast<platform::Node*>(enemyRoundBuffBubble), static_cast<platform::Node*>(myRoundBuffBubble)}) {
        if (node != nullptr) node->setVisible(false);
    }
    redrawAreneStatus();
}

// Wakes one side. Each actor gets resume, ready and start in that order, which also lifts the
// pause that initCvCTeam puts on guild heroes. Shield and round buff are independent: a guild team
// that stays gets no new shield but still gets the buff.
void ArenaScene::startSide(Team& heroes, Team& pets, Team& zuvuvors, Team& supporters, bool shield) {
    const int arenaType = UserInfo::getInstance().getArenaSelectType();
    // Needs the guild arena, an effect and a value together; otherwise no hero gets a buff.
    const bool buffed = arenaType == arena_look::kGuildArena && roundBuffEffect != 0 && roundBuffValue != 0.0f;
    for (Character* hero : heroes) {
        hero->resumeCharacter();
        hero->readyCharacter();
        hero->startCharacter();
        hero->isFindTarget(false);
        if (shield) {
            const int classType = hero->getInfo() != nullptr ? hero->getInfo()->getClassType() : 0;
            // The shield is a share of maximum health, not of current health: a ratio of 0.5 on
            // 20000 gives 10000.
            const double value = shieldRatio(classType, arenaType) * static_cast<double>(hero->getMaxHP());
            hero->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(kShieldEffect), kFightLong, value, true);
        }
        if (buffed)
            hero->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(roundBuffEffect), kFightLong,
                                 roundBuffValue, true);
    }
    for (Team* list : {&pets, &zuvuvors}) {
        for (Character* actor : *list) {
            actor->resumeCharacter();
            actor->readyCharacter();
            actor->startCharacter();
        }
    }
    // Supporters are started like the others but kept out of sight.
    for (Character* actor : supporters) {
        actor->resumeCharacter();
        actor->readyCharacter();
        actor->startCharacter();
        actor->setCompulsionVisible(false);
    }
}

// Runs once per round, so a guild match gets a full clock each time. The phase must be
// PHASE_FIGHTING only from here on, since update starts camera and clock for it.
void ArenaScene::startBattle() {
    platform::Director::getInstance()->setNextDeltaTimeZero(true);
    timeLeft = kFightSeconds;
    phase = PHASE_FIGHTING;
    slideStatusIn();
    const bool guild = UserInfo::getInstance().getArenaSelectType() == arena_look::kGuildArena;
    // A guild team that stays from a won round keeps what it has.
    startSide(myTeam, myPets, myZuvuvors, mySupporters, !(guild && lastRoundResult == 1));
    // The mirror case: after a lost round the enemy team is the one that stays. Outside the guild
    // arena both sides get shields whatever lastRoundResult holds.
    startSide(enemyTeam, enemyPets, enemyZuvuvors, enemySupporters, !(guild && lastRoundResult == -1));
    if (guild && roundBuffEffect != 0 && roundBuffValue != 0.0f) showBuffEffect(roundBuffEffect);
}

void ArenaScene::stopFighters() {
    for (Team* list : {&myTeam, &enemyTeam, &myZuvuvors, &enemyZuvuvors, &myPets, &enemyPets}) {
        for (Character* actor : *list) {
            // Idle comes before the pause so that a living actor freezes in its resting state; a
            // fallen one is only paused and keeps the state it has.
            if (living(actor)) actor->idle(false);
            actor->pauseCharacter();
        }
    }
    for (Team* list : {&mySupporters, &enemySupporters}) {
        for (Character* actor : *list) {
            actor->pauseCharacter();
            actor->setCompulsionVisible(false);
        }
    }
    stopSupporterIcons(true);
}

// Ends a round or the whole match. The fighters are stopped and loose objects removed before the
// phase changes, for every arena kind; only the guild arena then asks whether another round
// follows.
void ArenaScene::finishBattle(int result) {
    // sendFinish sets this flag when the guild result goes out, so a late call cannot end the
    // match twice.
    if (isGuildFinishSent) return;
    stopFighters();
    removeObjs();
    phase = PHASE_FINISHED;
    if (UserInfo::getInstance().getArenaSelectType() == arena_look::kGuildArena) {
        // Asked before the team numbers are raised below, because existNextTeam itself looks at
        // number plus one.
        if (existNextTeam(result)) {
            sendRoundFinish(result);
            return;
        }
        // The beaten side's number moves past its last team, both on a draw. From here each number
        // minus one is the count of teams that side has lost.
        if (result == 1) {
            enemyTeamNumber += 1;
        } else {
            myTeamNumber += 1;
            if (result == 0) enemyTeamNumber += 1;
        }
        const auto gray = [](const std::array<platform::Sprite*, 3>& icons, int team) {
            // Icons lie in reverse order: team 1 is index 2 and team 3 is index 0. Other team
            // numbers are ignored.
            const int index = 3 - team;
            if (index < 0 || index > 2 || icons[static_cast<std::size_t>(index)] == nullptr) return;
            icons[static_cast<std::size_t>(index)]->setTexture("res/ui/common/common_alarm_gray.png");
        };
        // The match goes to the side that lost fewer teams, which can differ from the last round's
        // result. If my team 3 draws with enemy team 2, the numbers become 4 and 3, and the match
        // is lost although the round was a draw.
        if (myTeamNumber == enemyTeamNumber) {
            result = 0;
            gray(myTeamIcons, myTeamNumber - 1);
            gray(enemyTeamIcons, enemyTeamNumber - 1);
        } else if (myTeamNumber > enemyTeamNumber) {
            result = -1;
            gray(myTeamIcons, myTeamNumber - 1);
        } else {
            result = 1;
            gray(enemyTeamIcons, enemyTeamNumber - 1);
        }
    }
    reachFinish(result);
}

void ArenaScene::reachFinish(int result) {
    finish.reached = true;
    finish.result = result;
    finish.ranked = isRanked;
    // Turns the result into the report's code: 1 becomes 0 for a win, -1 becomes 1 for a loss, 0
    // becomes 2 for a draw. Training is 2 regardless.
    finish.finishType = !isRanked ? 2 : result == 1 ? 0 : result == -1 ? 1 : 2;
    platform::Log::info(ZubUtils::format("arena: the match ends with %d, finish type %d", result, finish.finishType));
    // A training match reports nothing and shows a draw.
    if (!isRanked) {
        showResultUI(2, 0, 0, 0, false);
        return;
    }
    sendFinish(finish.finishType);
}

void ArenaScene::removeObjs() {
    // The index moves on only past a child that stays, because a removal shifts the later ones
    // down. For A, a kept child and B, A goes at 0, the kept one then sits at 0 and is skipped,
    // and B goes at 1.
    for (std::size_t i = 0; i < field->getChildren().size();) {
        platform::Node* child = field->getChildren().at(i);
        const std::string& name = child->getName();
        if (name == "160_summon" || name == "NOT_REMOVE_NAME") {
            ++i;
            continue;
        }
        child->stopAllActions();
        child->removeAllChildren();
        field->removeChild(child, true);
    }
}
