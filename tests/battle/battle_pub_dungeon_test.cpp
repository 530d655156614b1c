// The pub dungeon's battle: waves of a tile, the tile clear and its buff choice, the end pages and
// the walk to the next tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/effect_skill.h"
#include "battle/game_effect.h"
#include "content_play_field.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/pub_tables.h"
#include "data/world/info_world_map.h"
#include "pub_generated.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/pub_dungeon_buff_select_popup.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/pub_floor_tiles.h"
#include "toolkit/hook_slots.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Places a living leader on a running pub field. Most tests then lay out tiles with floorOf,
// script the server's answer and hand a dead enemy to killEnemyPub, which ends the tile and sends
// the clear; the reply leads to the buff popup, straight on to the walk, or to an end page.
class BattlePubDungeonTest : public ContentPlayTest {
protected:
    void SetUp() override {
        ContentPlayTest::SetUp();
        // These texts appear in the toasts the tests compare, so "Failed %d" with code 5 is
        // expected as "Failed 5".
        Language::SetTextTable(0, {{"common_1004", "Failed %d"}, {"common_1989", "Rewards"}, {"str_pirupub_103", "Next floor"}});
        UserInfo& user = UserInfo::getInstance();
        user.setPubDungeonStage(1);
        user.setPubDungeonFloorNum(1);
        // The main scene tells the player state which tile it shows; the end-of-floor rule relies on it.
        auto* row = new InfoPubDungeon();
        row->setIdx(1);
        row->setNum(1);
        GameManager::getInstance().pub().pubDungeonList.adopt(row);
        scene()->setCurrentFieldType(5);
        InfoUnit* record = hero(101);
        // Has to be set before the snapshot further down is taken, or the walk would read another
        // speed.
        record->setMoveSpeed(300);
        leader = place(Character::create(record, true, CharacterNode::PLACE_FIELD, false), true, {500, 500});
        // The snapshot the battle's set-up takes; the walk reads its move speed.
        leader->setSaveData();
        leader->setState(CharacterNode::STATE_IDLE);
        // Gives the shield test a round number: a buff value of 0.1 makes a shield of 500.
        leader->setMaxHp(5000);
        leader->setLeader(true);
        battle->setBattleState(Battle::kStateRunning);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        UserInfo::setDungeonPubAutoMove(false);
        // The scene and the user hold plain pointers to a tile that belongs to a floor, so both
        // are cleared before the floors are.
        scene()->setCurrentDungeonPubFloorTile(nullptr);
        user.setPubDungeonTileShown(nullptr);
        user.getPubDungeonFloor().clear();
        user.setPubDungeonFloorNum(0);
        user.setPubDungeonStage(0);
        user.setGoods(1, 0);
        battle->clearPubDungeonBuffs();
        GameManager::getInstance().pub().pubDungeonList.clear();
        ContentPlayTest::TearDown();
    }

    // A floor of tiles at those positions (each of field type 1 but the last, of type 6); the
    // player stands on tile `standing` (from 0).
    void floorOf(const std::vector<std::pair<int, int>>& cells, std::size_t standing, int waves = 0) {
        auto* floor = new InfoPubDungeonFloor();
        floor->setFloorNum(1);
        floor->setIdx(1);
        // Tiles are numbered from 1 in list order. Only the tile the player stands on gets the
        // wave index; the others keep 0.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            InfoPubDungeonTile* tile = support::addPubFloorTile(floor, cells[i].first, cells[i].second,
                                                                static_cast<int>(i) + 1, i + 1 == cells.size() ? 6 : 1);
            tile->setWaveIdx(i == standing ? waves : 0);
        }
        UserInfo& user = UserInfo::getInstance();
        user.getPubDungeonFloor().pushBack(floor);
        // The list holds its own reference after pushBack, so this gives up the one from new. The
        // floor and the shown tile then live until the floor list is cleared.
        floor->release();
        shown = floor->getTiles()[standing];
        // The scene's tile and the user's field position must name the same tile. A test that
        // wants them to differ changes fieldX after this call.
        scene()->setCurrentDungeonPubFloorTile(shown);
        user.fieldX = cells[standing].first;
        user.fieldY = cells[standing].second;
    }

    // Offers a usable buff of kind 111 and one of kind 0, so a popup built from this reply has two
    // entries.
    void answerTile(std::int32_t result, bool buffs) {
        answerTile(result, buffs, {{111, 0.1f}, {0, 0.0f}});
    }
    // With buffs false the offer list is left out of the reply altogether, not sent empty. The
    // reward is always 60 of goods 1, which the tests see as "(1,1,60)".
    void answerTile(std::int32_t result, bool buffs, const std::vector<proto::proto_pubDungeonBuffInfo>& offered) {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([result, buffs, &offered](flatbuffers::FlatBufferBuilder& fbb) {
            const RewardOffsets rewards = goods(fbb, 1, 1, 60);
            return proto::Createproto_clearUserPubDungeonTileReplyDirect(fbb, buffs ? &offered : nullptr, &rewards, result);
        });
        server.route("POST", "/v0/user/pub/clearUserPubDungeonTile", reply);
    }

    // Returns an enemy that is on the field but already dead. With no other enemy left, passing it
    // to killEnemyPub clears the tile.
    Character* downedEnemy() {
        Character* enemy = place(Character::create(monster(2001), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
        enemy->setState(CharacterNode::STATE_DIE);
        return enemy;
    }

    // Null when no popup of that name is open, which the tests use as the sign that no choice was
    // offered.
    PubDungeonBuffSelectPopup* buffPopup() const {
        return dynamic_cast<PubDungeonBuffSelectPopup*>(GameSceneUI::getInstance()->getPopup(PubDungeonBuffSelectPopup::kName));
    }

    Character* leader = nullptr;
    // The tile under the player, set by floorOf and null before it; the floor owns it.
    InfoPubDungeonFloorTile* shown = nullptr;
};

TEST_F(BattlePubDungeonTest, WipingTheCurrentSpawnGroupCallsTheNextOneIn) {
    floorOf({{1, 1}, {2, 1}}, 0, 12);
    // Three spawn groups wait at 0, 4 and 8 seconds. The first kill leaves one enemy of group 0
    // alive, so nothing moves. The second empties that group and pulls the enemies at 4 forward to
    // 0, while the one at 8 keeps its time and no clear is sent.
    const std::vector<Character*> wave = waitingEnemies({0.0f, 0.0f, 4.0f, 4.0f, 8.0f});
    wave[0]->setState(CharacterNode::STATE_DIE);
    battle->killEnemyPub(wave[0]);
    EXPECT_EQ(wave[2]->respawnTime, 4.0f);
    wave[1]->setState(CharacterNode::STATE_DIE);
    battle->killEnemyPub(wave[1]);
    EXPECT_EQ(wave[2]->respawnTime, 0.0f);
    EXPECT_EQ(wave[3]->respawnTime, 0.0f);
    EXPECT_EQ(wave[4]->respawnTime, 8.0f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_TRUE(sent("/v0/user/pub/clearUserPubDungeonTile").empty());
}

TEST_F(BattlePubDungeonTest, AClearedTileOffersBuffsAndTheChoiceStrengthensTheFightingHeroes) {
    floorOf({{1, 1}, {2, 1}, {3, 1}}, 0);
    UserInfo::setDungeonPubAutoMove(true);
    answerTile(127, true);
    Character* enemy = downedEnemy();
    battle->killEnemyPub(enemy);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    // Reports the same kill again after the tile has ended; the check for exactly one request
    // below shows that it does not send a second clear.
    battle->killEnemyPub(enemy);
    // The popup opens only once the reply has been handled, so the checks on the tile, the toast
    // and the gold come after this wait.
    ASSERT_TRUE(awaitThat([&] { return buffPopup() != nullptr && buffPopup()->isVisible(); }));
    EXPECT_EQ(sent("/v0/user/pub/clearUserPubDungeonTile").size(), 1u);
    EXPECT_EQ(shown->getMapInfo()->getState(), 2);
    EXPECT_EQ(rewardToasts, (std::vector<std::string>{"Rewards (1,1,60)"}));
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 60u);
    ASSERT_EQ(buffPopup()->getOffers().size(), 2u);

    // Confirms the offer that is selected when the popup opens, which the effect below shows to be
    // the first one, kind 111.
    buffPopup()->onClick_Select(buffPopup()->getSelectButton());
    const EffectSkill* buff = nullptr;
    for (const EffectSkill* effect : leader->effects)
        if (effect->effect == EFFECT_SHIELD_MAX_HP && effect->isActive()) buff = effect;
    ASSERT_NE(buff, nullptr);
    // The offer's 0.1 is a share of the leader's maximum HP: 0.1 times 5000 is 500.
    EXPECT_FLOAT_EQ(buff->value, 500.0f);
    EXPECT_FLOAT_EQ(buff->time, 1000000.0f);
    EXPECT_EQ(battle->pubDungeonBuffList().size(), 1u);
    // The choice itself sets the battle running again; until then it stays in the ended state.
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_FALSE(battle->autoMovePath.empty()) << "the walk to the next tile starts";
}

// The reward toast lists only what it can show: hero pieces of a hero the table knows; the gold
// is listed and paid as ever.
TEST_F(BattlePubDungeonTest, TheRewardToastLeavesOutPiecesOfAnUnknownHero) {
    floorOf({{1, 1}, {2, 1}, {3, 1}}, 0);
    // Makes hero 301 known to the table. Hero 999 is never added, so its 3 pieces must be missing
    // from the toast while the 4 pieces of 301 are listed.
    tableHero(301);
    support::ScriptedReply reply;
    reply.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        RewardOffsets rewards = goods(fbb, 1, 1, 60);
        for (const auto& piece : {std::pair{999, 3}, std::pair{301, 4}}) rewards.push_back(goods(fbb, 2, piece.first, piece.second)[0]);
        // No offers are passed, so no popup stands between the reply and the toast.
        return proto::Createproto_clearUserPubDungeonTileReplyDirect(fbb, nullptr, &rewards, 127);
    });
    server.route("POST", "/v0/user/pub/clearUserPubDungeonTile", reply);
    battle->killEnemyPub(downedEnemy());
    ASSERT_TRUE(awaitThat([&] { return !rewardToasts.empty(); }));
    EXPECT_EQ(rewardToasts, (std::vector<std::string>{"Rewards (1,1,60) (2,301,4)"}));
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 60u);
}

TEST_F(BattlePubDungeonTest, ABuffOfKindZeroIsKeptButGivesNothing) {
    floorOf({{1, 1}, {2, 1}}, 0);
    const std::size_t before = leader->effects.size();
    // The kind 0 offer is accepted as a choice: the list grows by one, but the leader's effects
    // keep their number.
    battle->recvSelectBuffOfDungeonPub({0, 0.5f});
    EXPECT_EQ(battle->pubDungeonBuffList().size(), 1u);
    EXPECT_EQ(leader->effects.size(), before);
}

TEST_F(BattlePubDungeonTest, OffersOfNoBuffKindOrValueAreNeitherOfferedNorApplied) {
    floorOf({{1, 1}, {2, 1}, {3, 1}}, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Mixes kinds the battle cannot use, 206, -1, 99999 and 140, with a usable kind whose value is
    // not a number. Only the last offer, 101 with 0.2, may reach the popup.
    answerTile(127, true, {{206, 0.5f}, {-1, 0.5f}, {99999, 0.5f}, {111, nan}, {140, 0.5f}, {101, 0.2f}});
    battle->killEnemyPub(downedEnemy());
    ASSERT_TRUE(awaitThat([&] { return buffPopup() != nullptr && buffPopup()->isVisible(); }));
    ASSERT_EQ(buffPopup()->getOffers().size(), 1u);
    EXPECT_EQ(buffPopup()->getOffers().front().kind, 101);

    // Straight from a chooser that let one through: nothing is kept or applied, and the walk goes on.
    const std::size_t before = leader->effects.size();
    for (const Battle::PubBuffOffer& offer : {Battle::PubBuffOffer{206, 0.5f}, Battle::PubBuffOffer{111, nan},
                                              Battle::PubBuffOffer{-5, 1.0f}}) {
        // Puts the battle back to ended before each offer. The call itself sets it running, so
        // without this the later passes would find it running already and prove nothing.
        battle->setBattleState(Battle::kStateEnded);
        battle->recvSelectBuffOfDungeonPub(offer);
        EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning) << offer.kind;
    }
    EXPECT_TRUE(battle->pubDungeonBuffList().empty());
    EXPECT_EQ(leader->effects.size(), before);
}

TEST_F(BattlePubDungeonTest, AClearOfferingOnlyUnusableBuffsWalksOnWithoutAChoice) {
    floorOf({{1, 1}, {2, 1}, {3, 1}}, 0);
    // Neither kind can be used, so the list is empty after filtering and must be treated like a
    // reply without offers.
    answerTile(127, true, {{300, 0.5f}, {213, 0.5f}});
    battle->killEnemyPub(downedEnemy());
    // The kill ended the battle, so running again means that the reply has been handled and the
    // run has gone on.
    ASSERT_TRUE(awaitThat([&] { return battle->getBattleState() == Battle::kStateRunning; }));
    EXPECT_EQ(buffPopup(), nullptr);
    EXPECT_TRUE(battle->pubDungeonBuffList().empty());
}

// Without a popup to choose with (none installed, or no HUD to open it on) the run must not wait
// for a choice that never comes: it takes the first offer and goes on.
TEST_F(BattlePubDungeonTest, WithNoPopupToChooseWithTheFirstOfferIsTakenAndTheRunGoesOn) {
    HookSlots slots;
    Battle::ListHooks(slots);
    // Finds the opener's slot by its name, because the slot can hand out a function that restores
    // what is installed now.
    const auto slot = std::find_if(slots.begin(), slots.end(),
                                   [](const HookSlot& each) { return each.name == "Battle.pubBuffSelectOpener"; });
    ASSERT_NE(slot, slots.end());
    ASSERT_TRUE(slot->installed);
    // Puts the opener back from a destructor, so the game's own hook returns even when an ASSERT
    // leaves the test early.
    struct Restore {
        std::function<void()> back;
        ~Restore() { back(); }
    } restore{slot->keep()};
    // The two ways to have no popup: no opener at all, and an opener that returns false because it
    // could not open.
    const Battle::PubBuffSelectOpener openers[] = {
        nullptr, [](const std::vector<Battle::PubBuffOffer>&, std::function<void(const Battle::PubBuffOffer&)>) { return false; }};
    for (const Battle::PubBuffSelectOpener& opener : openers) {
        SCOPED_TRACE(opener ? "an opener that cannot open" : "no opener");
        // Each pass starts with the opener under test, an empty buff list and a running battle,
        // since the pass before has left one buff behind.
        Battle::SetPubBuffSelectOpener(opener);
        battle->clearPubDungeonBuffs();
        battle->setBattleState(Battle::kStateRunning);
        floorOf({{1, 1}, {2, 1}, {3, 1}}, 0);
        // The order matters: 101 comes first, so finding 101 in the list shows that the first
        // offer was taken and not 111.
        answerTile(127, true, {{101, 0.2f}, {111, 0.1f}});
        battle->killEnemyPub(downedEnemy());
        ASSERT_TRUE(awaitThat([&] { return battle->getBattleState() == Battle::kStateRunning; }));
        EXPECT_EQ(buffPopup(), nullptr);
        ASSERT_EQ(battle->pubDungeonBuffList().size(), 1u);
        EXPECT_EQ(static_cast<InfoContaminatedLabBuff*>(battle->pubDungeonBuffList().front())->getBuffIdx(), 101);
        // floorOf adds to the list, so without this the next pass would have two floors numbered
        // 1.
        UserInfo::getInstance().getPubDungeonFloor().clear();
    }
}

TEST_F(BattlePubDungeonTest, TheLastTileOfTheLastFloorEndsTheRunWithoutABuffChoice) {
    // The player stands on index 1, the last tile, and floor 1 is the only floor. The reply does
    // offer buffs, so the missing popup shows that the end of the run comes before any choice.
    floorOf({{1, 1}, {2, 1}}, 1);
    scene()->setCurrentFieldType(6);
    answerTile(127, true);
    battle->killEnemyPub(downedEnemy());
    ASSERT_TRUE(awaitThat([&] { return overlay()->getEffectType() == GameEffect::PUB_DUNGEON_CLEAR; }));
    EXPECT_EQ(buffPopup(), nullptr);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
}

TEST_F(BattlePubDungeonTest, TheLastTileOfAnEarlierFloorLeadsUpToTheNextFloor) {
    floorOf({{1, 1}, {2, 1}}, 1);
    // A second floor in the list is what sets this case apart from the end of the run: the same
    // clear now raises the floor number to 2 and toasts the next floor.
    auto* upstairs = new InfoPubDungeonFloor();
    upstairs->setFloorNum(2);
    upstairs->setIdx(2);
    support::addPubFloorTile(upstairs, 1, 1, 1, 6);
    UserInfo::getInstance().getPubDungeonFloor().pushBack(upstairs);
    upstairs->release();
    scene()->setCurrentFieldType(6);
    answerTile(127, false);
    battle->killEnemyPub(downedEnemy());
    ASSERT_TRUE(awaitThat([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts, (std::vector<std::string>{"Next floor"}));
    EXPECT_EQ(UserInfo::getInstance().getPubDungeonFloorNum(), 2u);
    EXPECT_NE(overlay()->getEffectType(), GameEffect::PUB_DUNGEON_CLEAR);
    EXPECT_EQ(buffPopup(), nullptr);
}

TEST_F(BattlePubDungeonTest, TheClockReachingExactlyZeroEndsTheRun) {
    floorOf({{1, 1}, {2, 1}}, 0);
    // 0.5 and 0.25 have exact binary forms, so two updates land on exactly 0 with no rounding. The
    // run has to end at 0 itself, not only below it.
    battle->setPubDungeonTime(0.5);
    battle->updatePlayDungeonPub(0.25f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    battle->updatePlayDungeonPub(0.25f);
    EXPECT_EQ(battle->getPubDungeonTime(), 0.0);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(overlay()->getEffectType(), GameEffect::PUB_DUNGEON_FAIL);
}

// A clear that is refused, answered unreadably or never sent (the player off the floor's tiles)
// ends the same way: the code toasted (0 without one), the loading popup gone, the battle ended.
TEST_F(BattlePubDungeonTest, ARefusedUnreadableOrUnsentTileClearToastsItsCode) {
    // The code in the toast comes from the reply when there is one: 5 gives "Failed 5". An
    // unreadable reply or a clear that was never sent has no code and gives "Failed 0".
    const struct {
        const char* what;
        std::function<void()> answer;
        bool offTheFloor;
        const char* toast;
    } cases[] = {
        {"refused", [this] { answerTile(5, true); }, false, "Failed 5"},
        {"unreadable",
         [this] { server.route("POST", "/v0/user/pub/clearUserPubDungeonTile", support::ScriptedReply{200, "not a reply"}); },
         false, "Failed 0"},
        {"not sent", [] {}, true, "Failed 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfo::getInstance().getPubDungeonFloor().clear();
        floorOf({{1, 1}, {2, 1}}, 0);
        // Must follow floorOf, which sets fieldX to 1. No tile lies at 5, so the clear finds no
        // tile to report.
        if (c.offTheFloor) UserInfo::getInstance().fieldX = 5;
        c.answer();
        // The wait below ends at the first toast, so one left from the previous case would end it
        // too soon.
        toasts.clear();
        battle->setBattleState(Battle::kStateRunning);
        battle->killEnemyPub(downedEnemy());
        ASSERT_TRUE(awaitThat([&] { return !toasts.empty(); }));
        EXPECT_EQ(toasts, (std::vector<std::string>{c.toast}));
        EXPECT_EQ(buffPopup(), nullptr);
        EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
        // Both are counters, and equal values mean that each loading popup that was shown has been
        // hidden again. This also holds for the unsent case.
        EXPECT_EQ(loadingShown, loadingHidden);
    }
}

TEST_F(BattlePubDungeonTest, WithTheSwitchOnTheLeaderWalksOutByTheEdgeTowardTheNextTile) {
    floorOf({{1, 1}, {2, 1}, {2, 2}}, 0);
    UserInfo::setDungeonPubAutoMove(true);
    battle->setDungeonPubAuto();
    // The path counts from 0 while the tiles count from 1, so tiles (1,1), (2,1) and (2,2) become
    // (0,0), (1,0) and (1,1). The first step goes right, so x must grow and y must hold.
    EXPECT_EQ(battle->autoMovePath, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}}));
    for (int frame = 0; frame < 5; ++frame) battle->moveUpdate(0.1f);
    EXPECT_GT(leader->getPosition().x, 500.0f);
    EXPECT_NEAR(leader->getPosition().y, 500.0f, 0.5f);
}

// The last frame of the walk steps onto the edge as soon as the frame's whole points reach it.
TEST_F(BattlePubDungeonTest, TheWalkStepsOntoTheEdgeOnceAFramesWholePointsReachIt) {
    floorOf({{1, 1}, {2, 1}, {2, 2}}, 0);
    UserInfo::setDungeonPubAutoMove(true);
    battle->setDungeonPubAuto();
    const platform::Size field = battle->getBattleField()->getContentSize();
    const float speed = leader->getMoveSpeed();
    // Guards the division below.
    ASSERT_GT(speed, 0.0f);
    const float dt = 5.25f / speed;
    // 5.75 points from the right edge: a frame walks 5.25, the same whole 5 points.
    leader->setPosition(field.width - 5.75f, field.height * 0.5f);
    battle->moveUpdate(dt);
    // Walking 5.25 from 5.75 away would leave the leader half a point short, at width - 0.5.
    // Expecting the exact width shows that the last frame puts him on the edge.
    EXPECT_FLOAT_EQ(leader->getPositionX(), field.width);
    EXPECT_FLOAT_EQ(leader->getPositionY(), field.height * 0.5f);
}

TEST_F(BattlePubDungeonTest, WithTheSwitchOffTheLeaderStands) {
    floorOf({{1, 1}, {2, 1}, {2, 2}}, 0);
    // The switch is static in UserInfo, so it is set here explicitly and does not depend on an
    // earlier test.
    UserInfo::setDungeonPubAutoMove(false);
    battle->setDungeonPubAuto();
    EXPECT_TRUE(battle->autoMovePath.empty());
    for (int frame = 0; frame < 5; ++frame) battle->moveUpdate(0.1f);
    // An exact comparison is right here, because with an empty path no movement may be added at
    // all.
    EXPECT_EQ(leader->getPosition(), platform::Vec2(500.0f, 500.0f));
}

}  // namespace
