/*
 * Checks that team-related server replies make the battle's own fighters save their data again.
 * CountedFighter stands in the battle like a normal Character but turns each save into a count, so
 * a refresh shows up as a rise in that number. The first test calls two functions of the
 * MessageScreens table directly; the second sends real PacketManager requests to a loopback server
 * and pumps the main thread until the callback has run. Counts are compared with values read just
 * before the action, so saves made while a fighter is being placed do not matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle_field.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_team_list.h"
#include "served_player.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "team_list_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// A fighter whose saves are only counted.
class CountedFighter : public Character {
public:
    // The downcast relies on setUpCreated handing back the object it was given, which is the
    // CountedFighter created in this call.
    static CountedFighter* make(InfoCharacter* info) {
        return static_cast<CountedFighter*>(
            setUpCreated(new CountedFighter, info, true, CharacterNode::PLACE_FIELD, false));
    }
    // Does not call Character::setSaveData, so the save leaves no other trace here and a test must
    // not rely on the saved data of such a fighter.
    void setSaveData() override { ++saves; }
    int saves = 0;
};

using BattleMessageHooksTest = BattleFieldTest;

// The two hooks are called one after the other, so each own fighter must end 2 above its starting
// count, one for each hook. The enemy shares the field but must stay at its old count.
TEST_F(BattleMessageHooksTest, TheGrowthAndEquipmentRepliesRefreshEveryFighterOfTheOwnTeamOnly) {
    auto* first = static_cast<CountedFighter*>(place(CountedFighter::make(hero(101)), true, {100, 100}));
    auto* second = static_cast<CountedFighter*>(place(CountedFighter::make(hero(102)), true, {200, 100}));
    auto* enemy = static_cast<CountedFighter*>(place(CountedFighter::make(hero(103)), false, {300, 100}));
    const int firstBefore = first->saves;
    const int secondBefore = second->saves;
    const int enemyBefore = enemy->saves;
    const MessageScreens& screens = PacketManager::screens();
    screens.refreshBattleTeam();
    screens.refreshFighterStats();
    EXPECT_EQ(first->saves, firstBefore + 2);
    EXPECT_EQ(second->saves, secondBefore + 2);
    EXPECT_EQ(enemy->saves, enemyBefore);
}

// Team replies answered by a loopback server, with one saved team and one counted supporter.
class TeamReplyRefreshTest : public BattleFieldTest {
protected:
    // The base fixture runs first because place and battle are used further down. The supporter is
    // pushed into the support list by hand instead of through place, which is why it is retained
    // here and taken out again by removeMySupportTeam in TearDown.
    void SetUp() override {
        BattleFieldTest::SetUp();
        signInAgainst(server, installed);
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
        UserInfo::getInstance().clearDeckInfos();
        fighter = static_cast<CountedFighter*>(place(CountedFighter::make(hero(101)), true, {100, 100}));
        supporter = CountedFighter::make(hero(102));
        supporter->retain();
        battle->mySupportTeamList().push_back(supporter);
    }

    // The base TearDown comes last, since the steps before it still use the battle. The screens
    // table, the user index, the deck slot setting and the deck infos are shared state, so each is
    // put back for the next test.
    void TearDown() override {
        battle->removeMySupportTeam();
        PacketManager::screens() = installed;
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
        user.clearDeckInfos();
        user.initDeckInfosIdx();
        Global::Close();
        BattleFieldTest::TearDown();
    }

    support::LoopbackServer server;
    MessageScreens installed;
    CountedFighter* fighter = nullptr;
    CountedFighter* supporter = nullptr;
};

std::string savedBody() {
    return support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, 127); });
}

// The one team row names hero 101, the same id as the fighter placed in SetUp. The row is built
// before the table that holds it, as FlatBuffers does not allow nested building.
std::string oneTeamBody() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<flatbuffers::Offset<proto::proto_userHeroSlotInfo>> teams = {
            proto::Createproto_userHeroSlotInfo(fbb, 0, 0, 101)};
        return proto::Createproto_userHeroSlotAllDirect(fbb, &teams);
    });
}

TEST_F(TeamReplyRefreshTest, TeamRepliesRefreshTheBattleHeroesAndSupporters) {
    struct Case {
        const char* message;
        const char* method;
        const char* path;
        std::string body;
        std::function<void(const PacketManager::ReplyCallback&)> send;
    };
    // The path has to match what the request builds from its arguments: the closing 2 of the GET
    // path is the 2 passed to readUserSlotAll.
    const Case cases[] = {
        {"saveEquipmentAllDecks", "POST", "/v0/user/hero/updateUserHeroEquipmentSlotList", savedBody(),
         [](const PacketManager::ReplyCallback& done) {
             PacketManager::TeamEquipment::saveEquipmentAllDecks({{0, "[]"}}, done);
         }},
        {"readUserSlotAll", "GET", "/v1/user/hero/slot/all/55/2", oneTeamBody(),
         [](const PacketManager::ReplyCallback& done) { PacketManager::TeamList::readUserSlotAll(2, done); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        server.route(c.method, c.path, support::ScriptedReply{200, c.body});
        const int fighterBefore = fighter->saves;
        const int supporterBefore = supporter->saves;
        bool answered = false;
        c.send([&answered](const char*) { answered = true; });
        // The callback writes to a local of this loop pass, so the pump has to see the answer
        // before the pass ends. Once it returns, the refresh must already have happened, exactly
        // once for the fighter and once for the supporter.
        ASSERT_TRUE(support::pumpMainThreadUntil([&answered] { return answered; }));
        EXPECT_EQ(fighter->saves, fighterBefore + 1);
        EXPECT_EQ(supporter->saves, supporterBefore + 1);
    }
}

}  // namespace
