// A wiped party: the defeat popup and the revive on the world field, and each content's own end.
#include <gtest/gtest.h>

#include <tuple>

#include "battle/game_effect.h"
#include "content_run_field.h"
#include "data/e_setting.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/guild/info_guild.h"
#include "data/game_manager.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "dungeon_generated.h"
#include "hero_generated.h"
#include "platform/runtime/director.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/die_popup.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Wipes a two-hero party in different kinds of content and checks how the battle ends there: the
// world field, the pub dungeon, the tower, a defense and a guild raid. The fixture swaps the
// screen callbacks for ones that log into `shown` and park a confirm's action in `confirmed`, so a
// test first reads the question and then answers it by calling the parked function. Server replies
// are scripted before the action that triggers the request, and the await helpers let the request
// or its reply through before the result is checked. Much of the state sits in singletons, so
// TearDown puts it back.
constexpr const char* kRevive = "/v1/user/hero/reviveHeroInBattle";

class BattleWipeTest : public ContentRunTest {
protected:
    // The base set-up runs first because the lines below already use the battle and `heroAt`. The
    // heroes come last, 101 at x 100 and 102 at x 200, and the battle is then set running so that
    // a test can see a wipe end it.
    void SetUp() override {
        ContentRunTest::SetUp();
        Language::SetTextTable(0, {{"common_994", "Gems"}, {"common_774", "Too few gems"},
                                   {"common_221", "%s Buy some?"}, {"common_1624", "Revive"},
                                   {"common_758", "Revive here?"}, {"common_1017", "Notice"},
                                   {"common_659", "Back to town"}, {"common_658", "Out of the dungeon"}});
        // A revive costs 50 and the party owns 200 gems (goods kind 2), so one revive leaves 150,
        // the balance the successful replies carry.
        setting(E_SETTING::HERO_REVIVE_GEM, 50.0f);
        UserInfo::getInstance().setGoods(2, 200);
        MessageScreens& screens = PacketManager::screens();
        screens.alert = [this](const std::string& title, const std::string& text) {
            shown.push_back("alert " + title + "|" + text);
        };
        screens.confirm = [this](const std::string& title, const std::string& text, std::function<void()> yes) {
            shown.push_back("confirm " + title + "|" + text);
            // The action is kept and not run. A test can therefore check what was asked before it
            // says yes, and nothing goes on until it calls `confirmed`.
            confirmed = std::move(yes);
        };
        screens.endedNormalQuestAuto = [this] { shown.push_back("normal quest auto ended"); };
        for (int n = 0; n < 2; ++n) heroes.push_back(heroAt(101 + n, {100.0f * static_cast<float>(n + 1), 100.0f}));
        battle->setBattleState(Battle::kStateRunning);
    }
    // These singletons outlive the test. A guild index, pub floor, charging flag or lock row left
    // behind would change how the next test's wipe is handled.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(2, 0);
        user.setPubDungeonFloorNum(0);
        user.getGuildInfo()->setIdx(0);
        GameSceneUI::getInstance()->setIsChargingRubyWhenDie(false);
        GameManager::getInstance().guide().contentLockList.clear();
        ContentRunTest::TearDown();
    }
    // Result 0 is the accepted revive and 2 is used below as a refusal; `gems` is the balance
    // after the request. The lambda captures by value, so it can run after this function has
    // returned.
    void answerRevive(std::uint8_t result, std::int32_t gems) {
        answer(kRevive, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_reviveHeroInBattleReply(fbb, result, gems);
        });
    }
    // Both heroes fall in one frame, each death told to the battle.
    void wipe() {
        // Both states change before the battle hears of either death, so the first `killMy`
        // already finds nobody standing and the second reaches a battle that has ended. Merged
        // into one loop, the first call would still see hero 102 alive.
        for (Character* fallen : heroes) fallen->setState(CharacterNode::STATE_RESPAWN);
        // The qualified name calls Battle's own `killMy` whatever a derived class may override.
        for (Character* fallen : heroes) battle->Battle::killMy(fallen);
    }
    static DiePopup* diePopup() { return GameSceneUI::getInstance()->getDiePopup(); }

    std::vector<Character*> heroes;
    std::function<void()> confirmed;
};

TEST_F(BattleWipeTest, TheLastHeroDownOnTheFieldStopsTheBattleAndTheGemReviveBringsEveryoneBack) {
    // Starting at double speed makes the return to 1.0 visible after the wipe.
    platform::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    wipe();
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(diePopup()->isVisible());
    EXPECT_EQ(shown, std::vector<std::string>{"normal quest auto ended"});

    shown.clear();
    answerRevive(0, 150);
    // Yes on the popup only asks for confirmation. The request goes out once the parked action is
    // called below.
    battle->onDieAlertYes();
    EXPECT_EQ(shown, std::vector<std::string>{"confirm Revive|Revive here?"});
    ASSERT_TRUE(confirmed);
    confirmed();
    EXPECT_EQ(loadingShows, 1);
    ASSERT_TRUE(awaitSent(kRevive, 1));
    // The body is copied into a local because `GetRoot` returns a pointer into those bytes, which
    // must outlive the read of `by_ads`.
    const std::string body = sent(kRevive).front().body;
    EXPECT_FALSE(flatbuffers::GetRoot<proto::proto_reviveHeroInBattle>(body.data())->by_ads());
    ASSERT_TRUE(awaitReply());

    // 150 is the balance scripted in the reply: 200 gems less the price of 50.
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 150u);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_FALSE(diePopup()->isVisible());
    for (Character* revived : heroes) {
        EXPECT_TRUE(Battle::isLiving(revived));
        EXPECT_EQ(revived->currentHP, revived->getMaxHP());
    }
}

// The revive brings the supporters back paused-off and hidden, each after its own field's rule: on a
// field that allows them they resume and leave the screen; where none may fight they stay as they were.
TEST_F(BattleWipeTest, TheReviveResumesAndHidesTheSupportersWhereTheFieldAllowsThem) {
    // With the setting at 1 the supporter must end up running and hidden; at 0 it must stay paused
    // and visible.
    for (const auto& [allowed, resumed] : {std::tuple{1.0f, true}, std::tuple{0.0f, false}}) {
        SCOPED_TRACE(allowed);
        standAt(10, 10, 1);
        setting(static_cast<E_SETTING>(332), allowed);
        // Held by the battle's list as the join holds it.
        Character* supporter = Character::create(BattleFieldTest::hero(106), true, battle->getPlace(), false);
        supporter->supporter = true;
        // This reference is paired with the `release` at the end of the pass, which comes after
        // the list is cleared so that the list never points at a character already let go.
        supporter->retain();
        battle->mySupportTeamList().push_back(supporter);
        battle->setBattleState(Battle::kStateRunning);
        wipe();
        // Paused and visible is the opposite of what the allowed case expects, so a revive that
        // skipped the supporter would fail there. It is set after the wipe so that the wipe cannot
        // alter it.
        supporter->pauseCharacter();
        supporter->setCompulsionVisible(true);
        answerRevive(0, 150);
        battle->ReviveHero(false);
        ASSERT_TRUE(awaitReply());
        EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
        EXPECT_EQ(supporter->paused, !resumed);
        EXPECT_EQ(supporter->isVisible(), !resumed);
        battle->mySupportTeamList().clear();
        supporter->release();
        // The accepted reply brought the balance down to 150; the next pass starts from 200 again.
        UserInfo::getInstance().setGoods(2, 200);
    }
}

TEST_F(BattleWipeTest, ARefusedReviveLeavesThePartyDownAndThePopupUp) {
    wipe();
    answerRevive(2, 200);
    battle->ReviveHero(false);
    // State and popup look the same before and after a refusal, so the checks mean something only
    // once the reply has been handled.
    ASSERT_TRUE(awaitReply());
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_TRUE(diePopup()->isVisible());
    for (Character* fallen : heroes) EXPECT_FALSE(Battle::isLiving(fallen));
}

TEST_F(BattleWipeTest, AGemShortageOffersTheShopOnlyOnDungeonFloors) {
    // One gem short of the price of 50.
    UserInfo::getInstance().setGoods(2, 49);
    wipe();
    // Drops the quest message the wipe itself logged, leaving just what the popup's answer shows.
    shown.clear();
    battle->onDieAlertYes();
    EXPECT_EQ(shown, std::vector<std::string>{"alert Gems|Too few gems"});

    // The shop's first page (lock 42) and its advert page (lock 46), where it opens by itself.
    for (int lock : {42, 46}) {
        auto* row = new InfoContentLock();
        row->setIdx(lock);
        row->setUnlock_type(InfoContentLock::kQuestReached);
        row->setUnlock_idx(0);
        GameManager::getInstance().guide().contentLockList.adopt(row);
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The bottom menu's shop cover follows the locks.
    hud->checkContentLocks();
    MenuLayer* shop = hud->getMenuLayer(static_cast<int>(E_MENU::SHOP));
    ASSERT_NE(shop, nullptr);
    // Leaving the shop on tab 4 proves that the confirm moves it to the first page.
    shop->selectTab(4);
    shown.clear();
    // The same shortage on field type 5 turns the plain alert into a question: common_774 fills
    // the %s of common_221, giving "Too few gems Buy some?".
    scene()->setCurrentFieldType(5);
    battle->onDieAlertYes();
    EXPECT_EQ(shown, std::vector<std::string>{"confirm Gems|Too few gems Buy some?"});
    ASSERT_TRUE(confirmed);
    confirmed();
    EXPECT_EQ(hud->currentMenu, static_cast<int>(E_MENU::SHOP));
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(shop->getCurrentTab(), 0) << "the gems are on the shop's first page";
    EXPECT_TRUE(hud->getIsChargingRubyWhenDie());
    EXPECT_FALSE(diePopup()->isVisible());
    // Lets pending work finish first, so that an empty request list really means no revive was
    // sent.
    support::settleMainThread(server);
    EXPECT_TRUE(sent(kRevive).empty());
}

TEST_F(BattleWipeTest, ThePubDungeonShowsItsFailurePageOnceForDeathsInOneFrame) {
    UserInfo::getInstance().setPubDungeonFloorNum(3);
    GameEffect* overlay = GameSceneUI::getInstance()->getGameEffect();
    // With the queue emptied beforehand, a second failure page caused by the second death would
    // show up in it.
    overlay->clearQueue();
    wipe();
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(overlay->getEffectType(), GameEffect::PUB_DUNGEON_FAIL);
    EXPECT_TRUE(overlay->getQueue().empty());
    EXPECT_FALSE(diePopup()->isVisible());
}

TEST_F(BattleWipeTest, ATowerWipeReportsTheFloorAsFailed) {
    standAt(1000, 1000, 8);
    answer("/v1/user/dungeonTower/clear", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_clearDungeonTower_v1Reply(fbb, 74);
    });
    wipe();
    ASSERT_TRUE(awaitSent("/v1/user/dungeonTower/clear", 1));
    const std::string body = sent("/v1/user/dungeonTower/clear").front().body;
    EXPECT_FALSE(flatbuffers::GetRoot<proto::proto_clearDungeonTower_v1>(body.data())->success());
    EXPECT_FALSE(diePopup()->isVisible());
    // The reply is taken in before the test ends, so it does not arrive during the tear-down.
    ASSERT_TRUE(awaitReply());
}

TEST_F(BattleWipeTest, AWipeInADefenseOrARaidReportsThatContentsFailure) {
    const struct {
        int code;
        int fieldType;
        const char* path;
    } cases[] = {{1003, 9, "/v0/user/dungeonDefence/clear"},
                 {1101, 102, "/v0/user/dungeon/guildraid/finishGuildRaidTile"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        standAt(c.code, c.code, c.fieldType);
        UserInfo::getInstance().getGuildInfo()->setIdx(31);
        server.route("POST", c.path, support::ScriptedReply{});
        // The previous pass left the heroes fallen and the battle ended. Without standing them up
        // and setting it running again, the ended state checked below could be a leftover.
        for (Character* hero : heroes) hero->setState(CharacterNode::STATE_IDLE);
        battle->setBattleState(Battle::kStateRunning);
        wipe();
        EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
        EXPECT_TRUE(awaitSent(c.path, 1));
        EXPECT_FALSE(diePopup()->isVisible());
    }
}

TEST_F(BattleWipeTest, OneFallenBuildingEndsTheDefenseWhileHeroesStand) {
    standAt(1003, 1003, 9);
    Character* building = Character::create(BattleFieldTest::monster(900), true, battle->getPlace(), false);
    building->retain();
    battle->anotherTeamList().push_back(building);
    building->setState(CharacterNode::STATE_DIE);
    // The hero named here is still alive, so the call merely makes the battle look at its teams;
    // the fallen building in the other team's list is what ends it.
    battle->Battle::killMy(heroes[0]);
    EXPECT_TRUE(Battle::isLiving(heroes[0]));
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
}

TEST_F(BattleWipeTest, GivingUpOnTheFieldWalksToTheNearestTown) {
    addTile(10, 10, 1);
    // Both towns were entered; the team walks to the nearer one.
    addTile(12, 11, 2)->setState(2);
    addTile(30, 30, 2)->setState(2);
    // The farther town, 20 tiles away on both axes, is listed first. Picking the first entry would
    // walk to x 30 and not to 12, which is 2 and 1 tiles from the start at (10, 10).
    for (const auto& [index, x, y] : {std::tuple{101, 30, 30}, std::tuple{102, 12, 11}}) {
        auto* town = new InfoTown();
        town->setTownIdx(index);
        town->setWorldPosition(x, y);
        GameManager::getInstance().world().townMap.adopt(index, town);
    }
    standAt(10, 10, 1);
    const int movesBefore = scene()->getMoveAnimationStarts();
    battle->onDieAlertNo(false);
    GameManager::getInstance().world().townMap.clear();
    EXPECT_EQ(scene()->getMoveAnimationStarts(), movesBefore + 1);
    EXPECT_EQ(UserInfo::getInstance().fieldX, 12);
    EXPECT_EQ(shown, std::vector<std::string>{"alert Notice|Back to town"});

    shown.clear();
    // Passing true gives up without the notice.
    battle->onDieAlertNo(true);
    EXPECT_TRUE(shown.empty());
}

}  // namespace
