// The arena scene's guild-arena match: up to three teams a side, one per round, each hero on its
// team's board cell, entering from off the field edge.
#include <string>
#include <utility>

#include "battle/character.h"
#include "battle/hp_bar.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "scene/hud/character_status_item.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Prepares both sides of a guild match and answers whether another round can follow.
// setOtherDataForCvC resets the round state and fills in names, scores and emblems; the two team
// setters keep a retained copy of each side's teams and field the current one through initCvCTeam.
// The current team is looked up by the side's team number, so that number has to be right before a
// side is built. setReadyPosition and existNextTeam rely on the same numbers and on the last
// round's result.
constexpr int kCvCDeckSlotType = 9;
constexpr int kCvCEmblemLayers = 3;
// Distance beyond the field's left and right edge at which an entering team waits.
constexpr float kCvCReadyOffset = 150.0f;
constexpr float kCvCIntroNameDrop = 40.0f;

// A copy of the map holding its own reference on each hero.
ArenaScene::GuildTeams retainedCopy(const PacketManager::GuildArena::TeamsMap& teams) {
    ArenaScene::GuildTeams copy;
    copy.max_load_factor(1.0f);
    for (const auto& [team, slots] : teams) {
        auto& into = copy[team];
        // An empty slot is copied as null without a reference, so readers of the copy must check
        // for null, as initCvCTeam does.
        for (const auto& [slot, hero] : slots) {
            // The copy holds its own reference to each hero, released with the copy; not a request hold.
            if (hero != nullptr) static_cast<platform::Ref*>(hero)->retain();
            into[slot] = hero;
        }
    }
    return copy;
}

int emblemPart(const std::vector<int>& emblem, int layer) {
    // An emblem with fewer parts than layers counts the absent ones as 0: for {7, 3}, layer 2
    // gives 0.
    return layer < static_cast<int>(emblem.size()) ? emblem[static_cast<std::size_t>(layer)] : 0;
}

}  // namespace

// Starts a new guild match. The player's guild info must already be loaded, since its name and
// logo are read without a check; labels and icons, by contrast, may be absent.
void ArenaScene::setOtherDataForCvC(int opponent, const std::string& name, int score, int grade,
                                    const std::vector<int>& emblem) {
    UserInfo& user = UserInfo::getInstance();
    opponentId = opponent;
    opponentName = name;
    opponentGrade = grade;
    // 0 marks both sides as new, so both are placed outside the field and both run in for the
    // first round.
    lastRoundResult = 0;
    roundNumber = 1;
    // Team numbers start at 1 and serve directly as keys into the guild team maps.
    myTeamNumber = 1;
    enemyTeamNumber = 1;
    const InfoGuild* guild = user.getGuildInfo();
    if (myNameLabel != nullptr) myNameLabel->setString(guild->getName());
    if (enemyNameLabel != nullptr) enemyNameLabel->setString(opponentName);
    if (vsMyNameLabel != nullptr) vsMyNameLabel->setString(guild->getName());
    if (vsEnemyNameLabel != nullptr) vsEnemyNameLabel->setString(opponentName);
    if (enemyScoreLabel != nullptr) enemyScoreLabel->setString(ZubUtils::toString(score));
    if (myScoreLabel != nullptr)
        myScoreLabel->setString(ZubUtils::toString(user.arenaStanding.point[static_cast<std::size_t>(arena_look::kGuildArena)]));
    // Layer 0 has to come first: it sets the icon's own texture, and the later layers are centred
    // by the icon's size.
    for (int layer = 0; layer < kCvCEmblemLayers; ++layer) {
        const auto index = static_cast<std::size_t>(layer);
        const std::string mine = GameManager::GetGuildIconPath(layer, guild->getLogo(layer));
        const std::string theirs = GameManager::GetGuildIconPath(layer, emblemPart(emblem, layer));
        if (myEmblemLayers[index] != nullptr) myEmblemLayers[index]->setTexture(mine);
        if (enemyEmblemLayers[index] != nullptr) enemyEmblemLayers[index]->setTexture(theirs);
        // The intro's tier icons carry the guilds' emblems: the edge is the icon, the other layers lie on it.
        for (auto [icon, path] : {std::pair{myTierIcon, mine}, std::pair{enemyTierIcon, theirs}}) {
            if (icon == nullptr) continue;
            if (layer == 0) {
                icon->setTexture(path);
                continue;
            }
            platform::Sprite* part = platform::Sprite::create(path);
            // An emblem image that cannot be loaded is replaced by an empty sprite, so the
            // positioning and addChild below still have a node to work on.
            if (part == nullptr) part = platform::Sprite::create();
            const platform::Size size = icon->getContentSize();
            part->setPosition(size.width / 2.0f, size.height / 2.0f);
            // The layer serves as the drawing order too, so layer 2 lies above layer 1.
            icon->addChild(part, layer);
        }
    }
    // Done after the emblem loop, so the width used belongs to the icon with its emblem already
    // set.
    for (auto [icon, name] : {std::pair{myTierIcon, vsMyNameLabel}, std::pair{enemyTierIcon, vsEnemyNameLabel}}) {
        if (icon != nullptr && name != nullptr) name->setPosition(icon->getContentSize().width / 2.0f, -kCvCIntroNameDrop);
    }
    if (enemyGradeIcon != nullptr) enemyGradeIcon->setTexture(GameManager::GetArenaGradeIconPath(grade, false, true));
    if (myGradeIcon != nullptr) {
        // My grade comes from the stored guild-arena standing, the opponent's from the argument.
        const int own = user.arenaStanding.grade[static_cast<std::size_t>(arena_look::kGuildArena)];
        myGradeIcon->setTexture(GameManager::GetArenaGradeIconPath(own, false, true));
    }
    initRoundUI();
}

void ArenaScene::setMyDataForCvC(const PacketManager::GuildArena::TeamsMap& teams) {
    // The map holds plain pointers whose references were taken by hand, so they have to be given
    // back before the map is overwritten; otherwise the old heroes would never be freed.
    PacketManager::GuildArena::releaseTeams(myGuildTeams);
    myGuildTeams = retainedCopy(teams);
    initCvCTeam(true);
}

// The enemy's counterpart of setMyDataForCvC, with the same order of release, copy and build.
void ArenaScene::setEnemyDataForCvC(const PacketManager::GuildArena::TeamsMap& teams) {
    PacketManager::GuildArena::releaseTeams(enemyGuildTeams);
    enemyGuildTeams = retainedCopy(teams);
    initCvCTeam(false);
}

// Replaces one side's fighters with the team its current number names. Old characters and their
// status items are let go first, so no item keeps showing a hero of the previous team.
void ArenaScene::initCvCTeam(bool mine) {
    UserInfo& user = UserInfo::getInstance();
    removeSide(mine);
    unbindStatusItems(mine);
    const int key = mine ? myTeamNumber : enemyTeamNumber;
    const GuildTeams& teams = mine ? myGuildTeams : enemyGuildTeams;
    std::unordered_map<int, InfoUnit*> team;
    // A number without a team leaves the local map empty, and the method goes on without creating
    // any hero.
    if (const auto found = teams.find(key); found != teams.end()) team = found->second;
    std::vector<CharacterStatusItem*>& items = mine ? myStatusItems : enemyStatusItems;
    Team& side = mine ? myTeam : enemyTeam;
    // The map has no fixed order, so nothing may depend on it: place and status item both follow
    // from the hero's own slot, not from the key it is stored under.
    for (const auto& [teamSlot, hero] : team) {
        if (hero == nullptr) continue;
        const int slot = hero->getSlot();
        // The slot comes from the server; a slot without a status item fields nobody.
        if (slot < 1 || static_cast<std::size_t>(slot) > items.size()) {
            platform::Log::warning(ZubUtils::format("arena scene: guild hero %d has team slot %d of %d, not fielded",
                                                    hero->getIdx(), slot, static_cast<int>(items.size())));
            continue;
        }
        StructArenaLocation cell = user.getCompanyArenaLocationInSlot(mine, key, slot);
        // A location of -1 means no cell is stored for this slot; the hero then gets an empty one
        // instead of being dropped.
        if (cell.location == -1) cell = user.getCompanyArenaEmptyLocationInSlot(mine, key, slot);
        Character* actor = makeHero(hero, mine, getArenaPosition(mine, cell.getX(), cell.getY()), false);
        if (actor == nullptr) continue;
        // Slots count from 1 and items from 0, so slot 1 takes the first item; the range check
        // above keeps this index valid.
        items[static_cast<std::size_t>(slot - 1)]->setCharacter(actor);
    }
    // Heroes are held paused from here through the run-in until startSide resumes them.
    for (Character* actor : side) {
        actor->pauseCharacter();
        actor->resetCharacter();
    }
    // This method only appends to the meter list. Since the list has its own references, its
    // heroes stay valid even when their side is replaced for a later round.
    Team& meter = mine ? myMeterFighters : enemyMeterFighters;
    for (Character* actor : side) {
        // `meter` holds this reference until it is cleared; a list member, not a request hold.
        static_cast<platform::Ref*>(actor)->retain();
        meter.push_back(actor);
    }
    user.initDeckPassiveVal(kCvCDeckSlotType, mine);
}

// Puts an entering side on one point outside the field, at half the scene's height; readyBattle
// later moves each hero from there to its default position. On a field 1600 wide the enemy waits
// at x 1750 and my team at -150.
void ArenaScene::setReadyPosition() {
    const float width = field != nullptr ? field->getContentSize().width : 0.0f;
    const float y = getContentSize().height / 2.0f;
    const auto standOff = [y](Team& side, float x) {
        for (Character* hero : side) {
            hero->setPosition(x, y);
            // The bar is repositioned after the hero has moved, or it would stay at the old place.
            if (hero->hpBar != nullptr) hero->hpBar->reposition();
            // Summons go along with their owner, so none is left standing in the field.
            for (Character* summon : hero->summons) summon->setPosition(hero->getPosition());
        }
    };
    // Only a side that is new this round is moved; the winner of the last round keeps its place.
    if (lastRoundResult == 0 || lastRoundResult == 1) standOff(enemyTeam, width + kCvCReadyOffset);
    if (lastRoundResult == 0 || lastRoundResult == -1) standOff(myTeam, -kCvCReadyOffset);
}

// Tells whether the side that just lost can send another team. With the enemy at number 2 and a
// win for me, key 3 must exist. A draw beats both teams, so both sides need a next one. It must be
// called while the numbers still name the teams that just fought.
bool ArenaScene::existNextTeam(int result) const {
    const bool enemyNext = enemyGuildTeams.count(enemyTeamNumber + 1) > 0;
    const bool myNext = myGuildTeams.count(myTeamNumber + 1) > 0;
    if (result == 1) return enemyNext;
    if (result == -1) return myNext;
    return enemyNext && myNext;
}
