/*
 * Follows a kill from the dying enemy to the server and back. A test stands on a world tile or
 * dungeon floor, registers the reply the loopback server will give and kills enemies; the
 * controller collects the kills, drops icons and sends its requests. Requests and replies travel
 * while the main thread is pumped, so a test waits for a request or for an effect of its reply
 * before it checks either. Screen handlers write toasts and event quest counts into the fixture's
 * lists, where the tests compare them. A reply must be registered before the kill that asks for
 * it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "battle/battle_drop_icons.h"
#include "battle/game_effect.h"
#include "battle_join_field.h"
#include "served_player.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "scene/field/game_noti.h"
#include "dungeon_generated.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "reward_generated.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "tile_reward_generated.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Seconds since the epoch at which the clock stands still during these tests. The value fits the
// 32 bits of the request's device_time, so it can be compared exactly.
constexpr std::int64_t kKillsNow = 1'900'000'000;

// A finished buffer without any field set, for the two routes whose answers these tests do not
// look at.
std::string unreadBody() {
    return support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
}

// Kills on a world tile and a dungeon floor against a loopback server; the player stands on the
// battle's tile unless a test moves them.
class BattleKillsTest : public BattleJoinTest {
protected:
    void SetUp() override {
        BattleJoinTest::SetUp();
        Language::SetTextTable(0, {{"common_1989", "Rewards"}});
        platform::WallClock::setTimeSource(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(kKillsNow)); });
        // installed goes in here and is written back to PacketManager in TearDown, so the handlers
        // replaced below last for one test only.
        MessageScreens& screens = signInAgainst(server, installed);
        server.route("POST", "/v0/user/resource/saveCurrentPosition", support::ScriptedReply{200, unreadBody()});
        server.route("POST", "/v1/user/dungeon/clearDungeonTile", support::ScriptedReply{200, unreadBody()});
        // Quest counts are recorded in the order they arrive, as type, key and amount; the fourth
        // argument is left out.
        screens.addEventQuestCount = [this](int type, int key, int, int amount) {
            eventQuests.push_back({type, key, amount});
        };
        // The token's toast closes by itself; the boss tile's is the dungeon form, closed by a tap.
        screens.rewardToast = [this](const std::string& title, const std::vector<int>& kinds,
                                     const std::vector<int>& indexes, const std::vector<int>& counts) {
            toasts.push_back(toastText(title, kinds, indexes, counts));
        };
        // The closing callback is kept and not called, so the test decides when the player's tap
        // happens and can check what waits for it.
        screens.dungeonRewardToast = [this](const std::string& title, const std::vector<int>& kinds,
                                            const std::vector<int>& indexes, const std::vector<int>& counts,
                                            std::function<void()> closed) {
            toasts.push_back("dungeon " + toastText(title, kinds, indexes, counts));
            toastClosed = std::move(closed);
        };
        // A toast of this form leaves a text of its own, so it would stand out in the comparisons
        // of toasts.
        screens.touchRewardToast = [this](const std::string&, const std::vector<int>&, const std::vector<int>&,
                                          const std::vector<int>&, bool, std::function<void()>) {
            toasts.push_back("waits for a tap");
        };
        // The leader's speech bubble needs its picture.
        resources.writePng("res/ui/common/common_id_talkbg_1.png", 160, 100);
        // The leader stands at (500, 500), away from the enemies' default (300, 300), so drop
        // icons have a way to fly.
        leader = place(Character::create(BattleFieldTest::hero(101), true, CharacterNode::PLACE_FIELD, false), true,
                       {500, 500});
        leader->setEquip(1);
        scene()->setLeaderCharacter(leader);
        // The state is set directly and not through joinBattle, so the field holds just the
        // enemies a test adds.
        battle->setBattleState(Battle::kStateRunning);
    }

    void TearDown() override {
        // Handlers, clock source, user, connection and text table are shared by the whole process,
        // so each is put back. The base class goes last here, as it went first in SetUp.
        PacketManager::screens() = installed;
        platform::WallClock::setTimeSource({});
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        user.setIsRDMode(false);
        Global::Close();
        Language::SetTextTable(0, {});
        BattleJoinTest::TearDown();
    }

    // Joins a toast into one line that can be compared, such as "Rewards (3,33029,2)". The three
    // lists run in parallel and must be equally long, since the loop counts only the kinds.
    static std::string toastText(const std::string& title, const std::vector<int>& kinds,
                                 const std::vector<int>& indexes, const std::vector<int>& counts) {
        std::string text = title;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            text += " (" + std::to_string(kinds[i]) + "," + std::to_string(indexes[i]) + "," +
                    std::to_string(counts[i]) + ")";
        return text;
    }

    struct Quest {
        int type;
        int key;
        int amount;
        // Lets whole lists of quest counts be compared in one check, order included.
        bool operator==(const Quest&) const = default;
    };

    // A world tile (field type 1) at (3, 7) with the player on it.
    InfoWorldMap* worldTile() {
        InfoWorldMap* tile = addTile(3, 7, 1);
        tile->setTileNum(101);
        standAt(3, 7, 1);
        return tile;
    }

    // The size goes into the table record before the character is made from it. It decides the
    // kind under which a kill is reported: size 0 is sent as 0 and size 2 as 4.
    Character* enemy(int id, int size, bool reward, const platform::Vec2& at = {300, 300}) {
        InfoMonster* record = tableMonster(id);
        record->setSize(size);
        Character* actor = place(Character::create(record, false, CharacterNode::PLACE_FIELD, false), false, at);
        actor->setDieReward(reward);
        return actor;
    }

    // The dying state comes first, so killEnemy meets an enemy that is already down, as after a
    // fight. The qualified name calls Battle's own version even where a subclass overrides it.
    void kill(Character* actor) {
        actor->setState(CharacterNode::STATE_DIE);
        battle->Battle::killEnemy(actor);
    }

    // The hero's speech bubble is its one nine-patch child.
    static bool talking(const Character* hero) {
        for (const platform::Node* child : hero->getChildren()) {
            // A bubble that exists but is hidden does not count, which is why hideTalk is enough
            // to make this false again.
            if (dynamic_cast<const platform::Scale9Sprite*>(child) != nullptr && child->isVisible()) return true;
        }
        return false;
    }

    // Returns copies in the order of arrival, so a test can go on reading them while further
    // requests come in.
    std::vector<support::RecordedRequest> sent(const std::string& path) const {
        std::vector<support::RecordedRequest> found;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    // Accepts more requests than asked for. A test that needs an exact number checks the size of
    // sent afterwards.
    bool awaitSent(const std::string& path, std::size_t count) {
        return support::pumpMainThreadUntil([&] { return sent(path).size() >= count; });
    }

    // Sends the list reply that fills the given rewards and pumps until it is handled.
    void answerList(int gold, int level, int exp, const std::vector<StructReward>& rewards) {
        // The reply is stored as the route's answer and goes out when a kill list is sent, so this
        // has to run before the last kill.
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list;
            for (const StructReward& reward : rewards) {
                // Type 5 is equipment, which travels with a unique id and a grade but no count.
                // The other types travel as goods with type, index and count.
                if (reward.type == 5) {
                    const auto equipment =
                        proto::Createproto_equipmentResource(fbb, reward.index, reward.uniqueId, reward.grade);
                    list.push_back(proto::Createproto_totalResourceInfo(
                        fbb, proto::proto_resourceValue::proto_equipmentResource, equipment.Union()));
                } else {
                    const auto goods = proto::Createproto_goodsResource(fbb, reward.type, reward.index, reward.count);
                    list.push_back(proto::Createproto_totalResourceInfo(
                        fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                }
            }
            // FlatBuffers cannot nest the building of tables, so the account and the list entries
            // are finished before the reply that refers to them is begun.
            const auto account = proto::Createproto_tileAccountExp(fbb, static_cast<std::uint32_t>(level),
                                                                   static_cast<std::uint32_t>(exp));
            return proto::Createproto_acquireTileRewardListReplyDirect(fbb, gold, 0, &list, account);
        });
        server.route("POST", "/v2/user/tile/acquireTileRewardList", reply);
    }

    // The grade is left at its default, so a test that needs one sets it on the result. A uniqueId
    // of 0 stands for equipment that was not kept.
    static StructReward reward(int type, int index, int count, std::uint32_t uniqueId = 0) {
        StructReward made;
        made.type = type;
        made.index = index;
        made.count = count;
        made.uniqueId = uniqueId;
        return made;
    }

    support::LoopbackServer server;
    MessageScreens installed;
    Character* leader = nullptr;
    std::vector<Quest> eventQuests;
    std::vector<std::string> toasts;
    // Empty until a dungeon toast has been shown, so a test checks it before calling it.
    std::function<void()> toastClosed;
};

TEST_F(BattleKillsTest, TheLastKillOfAWorldTileSendsItsKillListAndClearsTheTileOnce) {
    InfoWorldMap* tile = worldTile();
    answerList(0, 1, 0, {});
    // The four enemies exist before the first kill, because the kill that leaves none alive is the
    // one that clears the tile.
    Character* first = enemy(2001, 0, true, {300, 300});
    Character* second = enemy(2001, 0, true, {320, 300});
    Character* middle = enemy(2007, 2, true, {340, 300});
    Character* plain = enemy(2009, 0, false, {360, 300});

    kill(first);
    kill(middle);
    kill(plain);
    EXPECT_EQ(battle->killList.size(), 2u) << "an enemy without the die reward adds no kill";
    EXPECT_TRUE(server.requests().empty());
    // Two icons per rewarding kill, gold then experience, around the enemy.
    const std::vector<platform::Sprite*>& drops = battle->getDropItemSprites();
    ASSERT_EQ(drops.size(), 4u);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const platform::Vec2 at = drops[i]->getPosition();
        // Icons come in pairs in kill order: numbers 0 and 1 belong to the enemy at x 300, numbers
        // 2 and 3 to the one at 340.
        const float enemyX = i < 2 ? 300.0f : 340.0f;
        EXPECT_GE(at.x, enemyX - 40.0f) << i;
        EXPECT_LT(at.x, enemyX + 40.0f) << i;
        EXPECT_GE(at.y, 260.0f) << i;
        EXPECT_LT(at.y, 340.0f) << i;
        EXPECT_EQ(drops[i]->getParent(), battle->getBattleField()) << i;
        EXPECT_EQ(drops[i]->getName(), kBattleDropIconName) << i;
    }

    kill(second);
    EXPECT_TRUE(battle->killList.empty());
    // Four enemies are down, but the one without the die reward is not counted, which leaves 3.
    EXPECT_EQ(battle->getDungeonKillCnt(), 3);
    EXPECT_EQ(tile->getState(), 2);
    ASSERT_TRUE(awaitSent("/v2/user/tile/acquireTileRewardList", 1));
    // GetRoot copies nothing and only points into the bytes, so the requests are kept in a local
    // for as long as the body is read.
    const std::vector<support::RecordedRequest> lists = sent("/v2/user/tile/acquireTileRewardList");
    const auto* body = flatbuffers::GetRoot<proto::proto_acquireTileRewardList>(lists[0].body.data());
    ASSERT_NE(body->unit_types(), nullptr);
    // The kills came as kinds 0, 4, 0, yet the list reads 0, 0, 4: it is grouped by kind and not
    // kept in kill order.
    EXPECT_EQ(std::vector<std::uint8_t>(body->unit_types()->begin(), body->unit_types()->end()),
              (std::vector<std::uint8_t>{0, 0, 4}));
    EXPECT_EQ(body->device_time(), static_cast<std::uint32_t>(kKillsNow));
    ASSERT_TRUE(awaitSent("/v0/user/resource/saveCurrentPosition", 1));
    const std::vector<support::RecordedRequest> saves = sent("/v0/user/resource/saveCurrentPosition");
    const auto* position = flatbuffers::GetRoot<proto::proto_saveCurrentPosition>(saves[0].body.data());
    EXPECT_EQ(position->dungeon_index(), 0u);
    EXPECT_EQ(position->x(), 3u);
    EXPECT_EQ(position->y(), 7u);
    EXPECT_EQ(position->tile_state(), 2u);
    EXPECT_EQ(scene()->getClearObjectRemovals(), 1);
    EXPECT_EQ(scene()->getPortalDraws(), 1);
    EXPECT_TRUE(talking(leader)) << "the first clear shows the leader's speech bubble";
    for (Character* actor : {first, second, middle, plain})
        EXPECT_EQ(actor->getState(), CharacterNode::STATE_RESPAWN);

    // The reply sends every icon flying and the event quests count each kill by its kind.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return eventQuests.size() >= 3; }));
    EXPECT_TRUE(battle->getDropItemSprites().empty());
    EXPECT_EQ(eventQuests, (std::vector<Quest>{{9, 0, 1}, {9, 0, 1}, {9, 4, 1}}));

    // An enemy without the die reward can be the kill that clears the tile again: nothing is
    // listed, no position saved again, no speech bubble, the exits drawn again.
    leader->hideTalk();
    // The bubble was hidden just before, so one seen after this kill would be a new one. The tile
    // is already in state 2, which is what makes this clear differ from the first.
    kill(plain);
    EXPECT_FALSE(talking(leader));
    EXPECT_EQ(scene()->getPortalDraws(), 2);
    EXPECT_EQ(scene()->getClearObjectRemovals(), 1);
    EXPECT_EQ(sent("/v2/user/tile/acquireTileRewardList").size(), 1u);
    EXPECT_EQ(sent("/v0/user/resource/saveCurrentPosition").size(), 1u);
}

TEST_F(BattleKillsTest, KillsOffTheTileDropNothingAndTheFirstBattleTutorialKeepsEnemiesDown) {
    worldTile();
    answerList(0, 1, 0, {});
    // The tile is at x 3, so this moves the player off it without touching the battle, and that
    // alone must stop the drops.
    UserInfo::getInstance().fieldX = 9;
    // The first battle tutorial runs: its layer shows.
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    tutorial->TutorialIndex = 1000;
    tutorial->setVisible(true);
    Character* only = enemy(2001, 0, true);
    // Two conditions are tested by one kill: standing off the tile accounts for the missing icons,
    // the running tutorial for the enemy that stays dead.
    kill(only);
    // The tutorial layer belongs to the shared scene UI, so it is put back as soon as the kill is
    // done.
    tutorial->setVisible(false);
    tutorial->TutorialIndex = 0;
    EXPECT_TRUE(battle->getDropItemSprites().empty());
    EXPECT_EQ(only->getState(), CharacterNode::STATE_DIE);
    EXPECT_TRUE(awaitSent("/v2/user/tile/acquireTileRewardList", 1)) << "the kill still counts";
}

// Main-quest auto play on its way to the quest's talking object chooses its way again at a clear
// (here none: the player has no main quest), and the tile's enemies stay down.
TEST_F(BattleKillsTest, AClearOnTheWayToTheQuestsObjectChoosesTheWayAgainInsteadOfRespawning) {
    worldTile();
    answerList(0, 1, 0, {});
    UserInfo& user = UserInfo::getInstance();
    user.setMainQuestAutoEnabled(true);
    // The clear has to turn this 3 into 0. That change is the visible sign that the way was chosen
    // again.
    user.setMainQuestAutoMoveType(3);
    Character* only = enemy(2001, 0, true);
    kill(only);
    EXPECT_EQ(only->getState(), CharacterNode::STATE_DIE);
    EXPECT_EQ(user.getMainQuestAutoMoveType(), 0);
    user.setMainQuestAutoEnabled(false);
    ASSERT_TRUE(awaitSent("/v2/user/tile/acquireTileRewardList", 1));
}

TEST_F(BattleKillsTest, DropIconsFollowTheLeaderFadeAndGo) {
    worldTile();
    // At (0, 500) the enemy is level with the leader and 500 points away, which fixes the height
    // and time of the flight.
    Character* target = enemy(2001, 0, true, {0, 500});
    battle->dropEnemyItemSprite(target->getPosition());
    ASSERT_EQ(battle->getDropItemSprites().size(), 2u);
    platform::Sprite* icon = battle->getDropItemSprites().front();
    // The extra reference keeps the icon alive after the field lets go of it, so its missing
    // parent can still be read.
    icon->retain();
    // Icons land up to 40 points from the enemy at random, so this one is moved to an exact
    // starting point.
    icon->setPosition(0.0f, 500.0f);
    battle->dropItemSpriteAction();
    EXPECT_TRUE(battle->getDropItemSprites().empty());
    // 500 points away: the arc is 150 high and the flight takes 0.65 s.
    step(0.6f);
    EXPECT_EQ(icon->getParent(), battle->getBattleField());
    EXPECT_EQ(icon->getOpacity(), 255);
    // Now 0.9 s have passed, more than the 0.65 s of flight: the icon has reached the leader's x
    // of 500 and is fading. The next 0.3 s take it away.
    step(0.3f);
    EXPECT_LT(icon->getOpacity(), 255);
    EXPECT_NEAR(icon->getPositionX(), 500.0f, 1.0f);
    step(0.3f);
    EXPECT_EQ(icon->getParent(), nullptr);
    icon->release();

    // A leader that leaves the field ends the flight at once.
    battle->dropEnemyItemSprite(target->getPosition());
    platform::Sprite* left = battle->getDropItemSprites().front();
    left->retain();
    battle->dropItemSpriteAction();
    step(0.1f);
    // Leaving the field gives up the field's reference, so the leader is held by hand until it has
    // been added again.
    leader->retain();
    leader->removeFromParent();
    step(0.1f);
    EXPECT_EQ(left->getParent(), nullptr);
    left->release();
    scene()->getField()->addChild(leader);
    leader->release();

    // In reduce-battery mode the icons only go.
    battle->dropEnemyItemSprite(target->getPosition());
    platform::Sprite* quiet = battle->getDropItemSprites().front();
    quiet->retain();
    // No step follows the call in this mode: the icon must be gone at once, without flight or
    // fade.
    UserInfo::getInstance().setIsRDMode(true);
    battle->dropItemSpriteAction();
    EXPECT_EQ(quiet->getParent(), nullptr);
    EXPECT_TRUE(battle->getDropItemSprites().empty());
    quiet->release();
}

// A piece the server kept arrives under its unique id: it joins the bag as new, in the listed grade.
// The list reply asks for the banner before it applies the piece, so only a piece already held gets
// one: the next reply listing the same id shows the banner and adds no second piece.
TEST_F(BattleKillsTest, AKeptEquipmentDropJoinsTheBagOnceAndOnlyAHeldOneGetsItsBanner) {
    worldTile();
    // The reply names equipment index 7, so a record with that index has to be in the table before
    // it arrives.
    auto* record = new InfoEquip();
    record->setIndex(7);
    record->setMainType(1);
    GameManager::getInstance().equipment().equipList.adopt(record);
    UserInfo& user = UserInfo::getInstance();
    // The reply repeats the level the account already has, so no level-up is mixed into the
    // banners counted here.
    const int level = user.getAccountLevel();
    StructReward piece = reward(5, 7, 1, 4242);
    piece.grade = 3;
    answerList(0, level, 0, {piece});
    const auto listsAnswered = [] { return Global::Instance()->Web()->answeredCount("v2/user/tile/acquireTileRewardList"); };
    const GameNoti* noti = GameSceneUI::getInstance()->getGameNoti();
    // A banner may be on show or still waiting, so the current one and the queue are counted
    // together.
    const auto equipBanners = [noti] {
        int banners = noti->getCurrentKind() == GameNoti::kEquipKind ? 1 : 0;
        for (const GameNoti::StructNotification& waiting : noti->getQueue())
            if (waiting.kind == GameNoti::kEquipKind) ++banners;
        return banners;
    };
    // Later answers are counted from this reading on, so earlier ones on the same route do no
    // harm.
    const std::size_t before = listsAnswered();

    kill(enemy(2001, 0, true));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return user.getEquip(4242) != nullptr; }));
    const InfoEquip* held = user.getEquip(4242);
    EXPECT_EQ(held->getIndex(), 7);
    EXPECT_EQ(held->getGrade(), 3);
    EXPECT_TRUE(held->getNew());
    EXPECT_EQ(equipBanners(), 0) << "the piece was not held when its banner was asked for";
    const std::size_t bag = user.getEquip().size();

    ASSERT_TRUE(awaitSent("/v2/user/tile/acquireTileRewardList", 1));
    // A second enemy provides a second clear and so a second list, answered by the same reply with
    // the same id 4242.
    kill(enemy(2001, 0, true, {320, 300}));
    ASSERT_TRUE(awaitSent("/v2/user/tile/acquireTileRewardList", 2));
    // Both kill lists answered (the scene's start-up player data read, sent before this server was
    // set, may still be trying its own address).
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return listsAnswered() == before + 2; }));
    // The second reply must find the piece by its unique id and leave the bag at the size it had
    // after the first.
    EXPECT_EQ(user.getEquip().size(), bag);
    EXPECT_EQ(equipBanners(), 1);

    user.subEquip(4242);
    GameManager::getInstance().equipment().equipList.clear();
}

TEST_F(BattleKillsTest, TheListReplyAppliesItsRewardsAndShowsTheirBanners) {
    worldTile();
    auto* token = new InfoItem();
    token->setIdx(33029);
    GameManager::getInstance().equipment().itemList.adopt(token);
    auto* hero = new InfoUnit();
    hero->setIdx(105);
    UserInfo& user = UserInfo::getInstance();
    user.setCharacters({hero});
    // Gold is checked as a difference from here, 120 more, because the shared user may hold some
    // already.
    const std::uint32_t goldBefore = user.getGoods(1);
    // Three paths in one reply: two tokens for the bag and the toast, a piece of equipment with id
    // 0 that is skipped, and five pieces for hero 105.
    answerList(120, 12, 3400, {reward(3, 33029, 2), reward(5, 7, 1, 0), reward(2, 105, 5)});

    kill(enemy(2001, 0, true));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toasts.empty(); }));
    EXPECT_EQ(user.getAccountLevel(), 12);
    EXPECT_EQ(user.getAccountExp(), 3400);
    EXPECT_EQ(user.getGoods(1), goldBefore + 120);
    EXPECT_EQ(user.getItemCount(33029), 2u);
    EXPECT_EQ(hero->getPiece(), 5);
    // Only the token is listed in the toast; the hero's pieces are shown by a banner instead.
    EXPECT_EQ(toasts, (std::vector<std::string>{"Rewards (3,33029,2)"}));
    // One pieces banner, and none for the skipped equipment.
    const GameNoti* noti = GameSceneUI::getInstance()->getGameNoti();
    EXPECT_EQ(noti->getCurrentKind(), GameNoti::kPieceKind);
    EXPECT_TRUE(noti->getQueue().empty());
    // The level rose: the level-up banner shows.
    EXPECT_EQ(GameSceneUI::getInstance()->getGameEffect()->getEffectType(), GameEffect::ACCOUNT_LEVELUP);
    // The hero's pieces count for the event quests of pieces, then the kill for those of kills.
    EXPECT_EQ(eventQuests, (std::vector<Quest>{{21, 0, 5}, {9, 0, 1}}));

    // The hero, the token's record, gold, level and experience sit in singletons, so they are set
    // back for the tests that follow.
    user.setCharacters({});
    GameManager::getInstance().equipment().itemList.clear();
    user.setGoods(1, goldBefore);
    user.setAccountLevel(1);
    user.setAccountExp(0);
}

TEST_F(BattleKillsTest, ADungeonFloorReportsItsLastKillAndTheBossTileClearsTheDungeon) {
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(7);
    auto* floor = new InfoWorldMap();
    floor->setX(2);
    floor->setY(2);
    floor->setFieldType(5);
    floor->setTileNum(4);
    // The floor stands at 2 of 3 kills, so one more counted kill completes it and triggers the
    // report.
    floor->setKillCur(2);
    floor->setKillMax(3);
    dungeon->addFloor(floor);
    GameManager::getInstance().world().dungeonMap.adopt(7, dungeon);
    standAt(2, 2, 5, 7);
    dungeon->setPlaying(true);
    // Registers the reply to a single reward request, which always carries 10 gold here. Each call
    // replaces the answer, so kind 1 serves the floor's kill and kind 2 the boss.
    const auto single = [&](int kind, std::vector<StructReward> rewards) {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list;
            for (const StructReward& one : rewards) {
                const auto equipment = proto::Createproto_equipmentResource(fbb, one.index, one.uniqueId);
                list.push_back(proto::Createproto_totalResourceInfo(
                    fbb, proto::proto_resourceValue::proto_equipmentResource, equipment.Union()));
            }
            return proto::Createproto_acquireTileRewardReplyDirect(fbb, static_cast<std::uint8_t>(kind), 10, 0, &list,
                                                                  proto::Createproto_tileAccountExp(fbb, 1, 0));
        });
        server.route("POST", "/v0/user/tile/acquireTileReward", reply);
    };

    single(1, {});
    Character* a = enemy(3001, 0, true);
    Character* b = enemy(3002, 0, true);
    kill(a);
    // Off the world tile, kills are not gathered in a list and drop no icons, so both stay empty
    // after the first enemy.
    EXPECT_TRUE(battle->killList.empty());
    EXPECT_TRUE(battle->getDropItemSprites().empty());
    kill(b);
    ASSERT_TRUE(awaitSent("/v0/user/tile/acquireTileReward", 1));
    // Two enemies died but one request went out: only the kill that leaves nobody standing asks
    // for a reward.
    EXPECT_EQ(sent("/v0/user/tile/acquireTileReward").size(), 1u);
    const std::vector<support::RecordedRequest> singles = sent("/v0/user/tile/acquireTileReward");
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_acquireTileReward>(singles[0].body.data())->unit_type(), 1);
    ASSERT_TRUE(awaitSent("/v1/user/dungeon/clearDungeonTile", 1));
    EXPECT_EQ(floor->getKillCur(), 3);
    const std::vector<support::RecordedRequest> reports = sent("/v1/user/dungeon/clearDungeonTile");
    const auto* report = flatbuffers::GetRoot<proto::proto_clearDungeonTile_v1>(reports[0].body.data());
    EXPECT_EQ(report->tile(), 4u);
    // The report carries the floor's new total of 3, not the number of kills made in this battle.
    EXPECT_EQ(report->kills(), 3u);

    // The boss tile: the dungeon is cleared, one toast lists held equipment as 1, nothing flies.
    UserInfo& user = UserInfo::getInstance();
    auto* sword = new InfoEquip();
    sword->setIndex(5001);
    GameManager::getInstance().equipment().equipList.adopt(sword);
    // Holding a piece with unique id 77 beforehand is what lets the reply's entry with that id be
    // listed in the toast.
    UserInfo::OwnedPiece piece;
    piece.uniqueId = 77;
    piece.equipIdx = 5001;
    user.addEquip(piece);
    single(2, {reward(5, 5001, 1, 77)});
    floor->setFieldType(6);
    scene()->setCurrentFieldType(6);
    Character* boss = enemy(3003, 0, true);
    kill(boss);
    // Counted after the kill and before the reply is handled, so an icon added by the reply would
    // raise the number.
    const std::size_t fieldNodes = battle->getBattleField()->getChildrenCount();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !toasts.empty(); }));
    EXPECT_FALSE(dungeon->getPlaying());
    EXPECT_TRUE(dungeon->getCleared());
    EXPECT_EQ(scene()->getClearDungeonDraws(), 1);
    EXPECT_EQ(toasts, (std::vector<std::string>{"dungeon Rewards (5,5001,1)"}));
    EXPECT_EQ(battle->getBattleField()->getChildrenCount(), fieldNodes) << "a boss tile's rewards fly no icon";
    ASSERT_TRUE(toastClosed);
    // Emptied so that the comparison below sees only what closing the toast adds, not the counts
    // of the earlier floor kill.
    eventQuests.clear();
    // Stands in for the player's tap. The three counts below arrive during this call.
    toastClosed();
    EXPECT_EQ(eventQuests, (std::vector<Quest>{{10, 0, 1}, {15, 0, 1}, {9, 2, 1}}));
    user.subEquip(77);
    GameManager::getInstance().equipment().equipList.clear();
}

TEST_F(BattleKillsTest, AnEmptyKillListSendsNothingAndBatteryModeSendsOneListPerFifteenKills) {
    worldTile();
    // The counters are given leftovers while the kill list is empty, so the call has nothing to
    // send but must still set both back to 0.
    battle->setDungeonKillCnt(4);
    battle->setDungeonKillListTileNum(2);
    battle->sendAcquireTileRewardList();
    EXPECT_EQ(battle->getDungeonKillCnt(), 0);
    EXPECT_EQ(battle->getDungeonKillListTileNum(), 0);

    answerList(0, 1, 0, {});
    UserInfo::getInstance().setIsRDMode(true);
    // Calls the reward step directly, without enemies, to reach the limit exactly: 14 kills stay
    // in the list and the fifteenth empties it by sending.
    for (int i = 0; i < 14; ++i) battle->sendAcquireTileReward(2001, {0, 0});
    EXPECT_EQ(battle->killList.size(), 14u);
    battle->sendAcquireTileReward(2001, {0, 0});
    EXPECT_TRUE(battle->killList.empty());
    ASSERT_TRUE(awaitSent("/v2/user/tile/acquireTileRewardList", 1));
    // In battery mode kills are gathered even when they come through the single reward call, so
    // its own route stays unused.
    EXPECT_TRUE(sent("/v0/user/tile/acquireTileReward").empty());

    // A pending dungeon tile report goes once.
    battle->setDungeonKillListTileNum(6);
    battle->setDungeonKillCnt(2);
    battle->sendDungeonKillTile();
    // The first call uses up the pending report for tile 6, so this one finds nothing left to
    // send.
    battle->sendDungeonKillTile();
    ASSERT_TRUE(awaitSent("/v1/user/dungeon/clearDungeonTile", 1));
    EXPECT_EQ(sent("/v1/user/dungeon/clearDungeonTile").size(), 1u);
}

}  // namespace
