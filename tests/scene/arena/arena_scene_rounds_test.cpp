// The guild arena's rounds: the round's buff from the server, the panel between rounds, the next
// team running in with its shield, and the match's end once the opponent has no team left.
#include <gtest/gtest.h>

#include "battle/effect_skill.h"
#include "data/guild/info_guild.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include <algorithm>

#include "arena_generated.h"
#include "data/equipment/equipment_rows.h"
#include "guild_generated.h"
#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/arena/arena_scene_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "support/ui_effect_skeleton.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace arena_scene_test {
namespace {

class ArenaRoundsTest : public ArenaSceneTest {
protected:
    void SetUp() override {
        ArenaSceneTest::SetUp();
        Language::TextTable table = texts();
        table["common_163"] = "common_163 %d";
        table["common_264"] = "common_264";
        table["common_864"] = "common_864";
        Language::SetTextTable(0, table);
        for (const char* image : {"res/ui/common/common_win.png", "res/ui/common/common_lose.png",
                                  "res/ui/common/common_draw.png", "res/ui/common/common_alarm_gray.png",
                                  "res/ui/common/common_alarm_blue.png", "res/ui/arena_battle/arena_battle_timebg.png",
                                  "res/ui/common/common_text_bg_6.png"})
            resources.writePng(image, 40, 40);
        InfoGuild* guild = user().getGuildInfo();
        guildBefore = guild->getIdx();
        guild->setIdx(55);
        guild->setName("Owls");
        GameManager::SetSettingValue(E_SETTING::GUILD_ARENA_WIN_COOL, 30);
        GameManager::SetSettingValue(E_SETTING::GUILD_ARENA_LOSE_COOL, 60);
        for (int setting = 136; setting <= 140; ++setting)
            GameManager::SetSettingValue(static_cast<E_SETTING>(setting), 0.5f);
    }
    void TearDown() override {
        user().getGuildInfo()->setIdx(guildBefore);
        user().getGuildInfo()->setName("");
        for (int setting = 136; setting <= 140; ++setting)
            GameManager::SetSettingValue(static_cast<E_SETTING>(setting), 0.0f);
        ArenaSceneTest::TearDown();
    }

    // The guild match of the Done list: my one team of heroes 1 and 2, the opponent's teams 1
    // (hero 5) and 2 (heroes 6 and 4), run in and fighting.
    ArenaScene* guildMatch() {
        return guildMatch({{1, {{1, opponentHero(1, 1)}, {2, opponentHero(2, 2)}}}},
                          {{1, {{1, opponentHero(5, 1)}}}, {2, {{1, opponentHero(6, 1)}, {2, opponentHero(4, 2)}}}});
    }
    ArenaScene* guildMatch(const PacketManager::GuildArena::TeamsMap& mine,
                           const PacketManager::GuildArena::TeamsMap& theirs) {
        ArenaScene* arena = openArena(2);
        if (arena == nullptr) return nullptr;
        arena->setOtherDataForCvC(900, "Rivals", 10, 3, {1, 2, 3});
        arena->setMyDataForCvC(mine);
        arena->setEnemyDataForCvC(theirs);
        arena->setReadyPosition();
        arena->startRankArena();
        runIn(*arena);
        return arena;
    }
    // Where the intro's end would: the run-in, and 2 s later the fight.
    // Two teams a side: mine of heroes 1 and 2, then 4; theirs of 5, then 6.
    ArenaScene* twoTeamsEach() {
        return guildMatch({{1, {{1, opponentHero(1, 1)}, {2, opponentHero(2, 2)}}}, {2, {{1, opponentHero(4, 1)}}}},
                          {{1, {{1, opponentHero(5, 1)}}}, {2, {{1, opponentHero(6, 1)}}}});
    }
    // The round fought to `result`, through the round reply and the panel, up to the next intro.
    void fightRoundTo(ArenaScene& arena, int result) {
        arena.finishBattle(result);
        stepFor(1.0f);
        awaitRequests(kRoundPath, 1);
        ASSERT_TRUE(support::pumpMainThreadUntil([&arena] { return arena.roundPanel->isVisible(); }));
        stepFor(2.8f);
        ASSERT_EQ(arena.phase, ArenaScene::PHASE_INTRO);
    }
    // Each fighter's skill cool-downs stand at that share of their full length.
    static void expectCoolDowns(const ArenaScene::Team& fighters, float share, const char* side) {
        for (const Character* fighter : fighters) {
            for (int skill = 1; skill <= 3; ++skill) {
                ASSERT_GT(fighter->getSkillCooltime(skill), 0.0f) << side << " skill " << skill;
                EXPECT_NEAR(fighter->getSkillCooltimeCurrent(skill), fighter->getSkillCooltime(skill) * share, 1e-4f)
                    << side << " hero " << fighter->getInfo()->getIdx() << " skill " << skill;
            }
        }
    }
    static void runIn(ArenaScene& arena) {
        arena.readyBattle();
        for (int frame = 0; frame < 45; ++frame) step(0.05f);
    }
    static void stepFor(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += 0.05f) step(0.05f);
    }
    // The picture's path below the resource folder.
    static std::string textureOf(const platform::Sprite* sprite) {
        if (sprite == nullptr || sprite->getTexture() == nullptr) return {};
        const std::string& path = sprite->getTexture()->getPath();
        const std::size_t res = path.find("res/");
        return res == std::string::npos ? path : path.substr(res);
    }

    static constexpr const char* kGuildFinishPath = "/v0/user/arenaGuild/finishArenaGuild";
    int guildBefore = 0;
};

TEST_F(ArenaRoundsTest, AWonRoundBringsTheBuffAndTheOpponentsNextTeamUntilNoneIsLeft) {
    ArenaScene* arena = guildMatch();
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
    EXPECT_EQ(arena->myTeam.size(), 2u);
    ASSERT_EQ(arena->enemyTeam.size(), 1u);
    server.forgetRequests();
    arena->finishBattle(1);
    EXPECT_EQ(server.requestsTo(kRoundPath).size(), 0u);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    stepFor(1.0f);
    awaitRequests(kRoundPath, 1);
    const std::vector<support::RecordedRequest> sent = server.requestsTo(kRoundPath);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_finishRoundRandomBuffGuildArenaInfo>(sent[0].body.data());
    EXPECT_EQ(body->guild_index(), 55u);
    EXPECT_EQ(body->opponent(), 900u);
    EXPECT_EQ(body->round(), 1u);
    ASSERT_TRUE(support::pumpMainThreadUntil([arena] { return arena->roundPanel->isVisible(); }));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(arena->roundBuffEffect, 120);
    EXPECT_FLOAT_EQ(arena->roundBuffValue, 0.1f);
    EXPECT_EQ(textureOf(arena->roundResultImage), "res/ui/common/common_win.png");
    EXPECT_EQ(arena->roundTitleLabel->getString(), "ROUND 1");
    EXPECT_EQ(arena->roundScoreLabel->getString(), "1    :    0");
    EXPECT_FALSE(arena->myStatusBar->isVisible());

    stepFor(2.6f);
    EXPECT_NE(arena->phase, ArenaScene::PHASE_INTRO);
    stepFor(0.2f);
    EXPECT_EQ(arena->phase, ArenaScene::PHASE_INTRO);
    EXPECT_EQ(textureOf(arena->enemyTeamIcons[2]), "res/ui/common/common_alarm_gray.png");
    EXPECT_EQ(arena->enemyTeamLabel->getString(), "common_163 2");
    auto* title = dynamic_cast<ZubNode::ZubLabel*>(arena->clockPanel->getChildByName("round"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "ROUND 2");
    ASSERT_EQ(arena->enemyTeam.size(), 2u);
    for (const Character* hero : arena->enemyTeam) EXPECT_FLOAT_EQ(hero->getPositionX(), 1250.0f);
    EXPECT_EQ(arena->myMeterFighters.size(), 2u);
    EXPECT_EQ(arena->enemyMeterFighters.size(), 3u);

    runIn(*arena);
    ASSERT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
    for (const Character* hero : arena->myTeam) EXPECT_EQ(effectOf(*hero, 108), nullptr);
    for (const Character* hero : arena->enemyTeam) EXPECT_NE(effectOf(*hero, 108), nullptr);
    for (const ArenaScene::Team* side : {&arena->myTeam, &arena->enemyTeam}) {
        for (const Character* hero : *side) {
            const EffectSkill* buff = effectOf(*hero, 120);
            ASSERT_NE(buff, nullptr);
            EXPECT_FLOAT_EQ(buff->value, 0.1f);
        }
    }

    server.forgetRequests();
    arena->finishBattle(1);
    EXPECT_FALSE(arena->existNextTeam(1));
    ASSERT_TRUE(arena->finish.reached);
    EXPECT_EQ(arena->finish.result, 1);
    EXPECT_EQ(arena->finish.finishType, 0);
    EXPECT_EQ(arena->enemyTeamNumber, 3);
    EXPECT_EQ(arena->myTeamNumber, 1);
    EXPECT_EQ(textureOf(arena->enemyTeamIcons[1]), "res/ui/common/common_alarm_gray.png");
    stepFor(1.5f);
    settle();
    EXPECT_EQ(server.requestsTo(kRoundPath).size(), 0u);
}

TEST_F(ArenaRoundsTest, AGuildWinReportsTheRoundsOnceAndShowsTheGuildResult) {
    loadRow("item", equipment_rows::item(402));
    user().loadGameData();
    user().setItem(402, 1);
    UserInfo::ArenaStanding& standing = user().arenaStanding;
    const UserInfo::ArenaStanding before = standing;
    standing.point[2] = 1250;
    standing.grade[2] = 2;
    standing.bestGrade[2] = 2;
    // A daily quest counting guild-arena finishes, 0 of 5 done.
    auto* daily = new InfoQuestDaily();
    daily->setIdx(1019);
    QuestDailyLevel level;
    level.setQuestCount(5);
    daily->addLevel(level);
    GameManager::getInstance().quests().questDailyList.adopt(daily);
    const std::vector<proto::proto_finishArenaReward> rewards{{3, 402, 5}};
    server.route("POST", kGuildFinishPath, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                                       return proto::Createproto_finishArenaGuildReplyDirect(
                                                                           fbb, 1300, 3, &rewards);
                                                                   })});
    std::vector<std::string> logged;
    platform::Log::setSink([&logged](const platform::LogLine& line) { logged.push_back(line.text); });
    platform::Log::setConsoleLevel(platform::LogLevel::Debug);
    ArenaScene* arena = guildMatch();
    ASSERT_NE(arena, nullptr);
    arena->finishBattle(1);
    stepFor(1.0f);
    awaitRequests(kRoundPath, 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([arena] { return arena->roundPanel->isVisible(); }));
    stepFor(2.8f);
    runIn(*arena);
    server.forgetRequests();
    arena->finishBattle(1);
    arena->finishBattle(1);
    awaitRequests(kGuildFinishPath, 1);
    const std::vector<support::RecordedRequest> sent = server.requestsTo(kGuildFinishPath);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_finishArenaGuild>(sent[0].body.data());
    EXPECT_EQ(body->guild_index(), 55u);
    EXPECT_EQ(body->opponent_id(), 900u);
    EXPECT_EQ(body->rounds_won(), 2u);
    EXPECT_EQ(body->rounds_lost(), 0u);
    EXPECT_EQ(static_cast<int>(body->finish_type()), 0);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return UserInfo::getInstance().getItemCount(402) == 6u; }));
    stepFor(0.3f);
    platform::Log::setSink({});
    EXPECT_TRUE(arena->resultPanel->isVisible());
    EXPECT_EQ(arena->resultScoreLabel->getString(), "1300");
    EXPECT_EQ(arena->resultScoreChangeLabel->getString(), "(+50)");
    EXPECT_EQ(arena->resultRewardLabel->getString(), "+5");
    EXPECT_EQ(arena->resultTextLabel->getString(), "common_864");
    ASSERT_NE(arena->resultRoundScoreLabel, nullptr);
    EXPECT_EQ(arena->resultRoundScoreLabel->getString(), "2    :    0");
    EXPECT_NE(std::find(logged.begin(), logged.end(), "pass missions of type 1019: +1"), logged.end());
    EXPECT_EQ(daily->getCount(), 1) << "the daily quest of guild-arena finishes advanced by one";
    GameManager::getInstance().quests().questDailyList.clear();
    standing = before;
}

TEST_F(ArenaRoundsTest, AGuildRewardCountPastTheIntRangeShowsTheLargestCount) {
    UserInfo::ArenaStanding& standing = user().arenaStanding;
    const UserInfo::ArenaStanding before = standing;
    const std::vector<proto::proto_finishArenaReward> rewards{{1, 1, 0xFFFFFFFFu}};
    server.route("POST", kGuildFinishPath, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                                       return proto::Createproto_finishArenaGuildReplyDirect(
                                                                           fbb, 1260, 2, &rewards);
                                                                   })});
    ArenaScene* arena = guildMatch({{1, {{1, opponentHero(1, 1)}}}}, {{1, {{1, opponentHero(5, 1)}}}});
    ASSERT_NE(arena, nullptr);
    arena->finishBattle(1);
    awaitRequests(kGuildFinishPath, 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([arena] { return arena->resultRoundScoreLabel != nullptr; }));
    stepFor(0.3f);
    EXPECT_TRUE(arena->resultPanel->isVisible());
    EXPECT_EQ(arena->resultRewardLabel->getString(), "+2147483647");
    standing = before;
}

// The guild result's grade box: the guild series of the player's grade while the grade has its
// record, else the plain first tier and "-".
TEST_F(ArenaRoundsTest, TheGuildResultShowsTheGradeOfItsRecordOrTheFirstPlainTier) {
    for (const char* tier : {"res/icon/arena/tier_101.png", "res/icon/arena/tier_106.png", "res/icon/arena/tier_109.png"})
        resources.writePng(tier, 40, 40);
    const struct {
        const char* name;
        bool record;
        const char* icon;
        const char* gradeText;
    } cases[] = {
        {"a graded guild", true, "res/icon/arena/tier_109.png", "Iron guild"},
        {"no grade record", false, "res/icon/arena/tier_101.png", "-"},
    };
    UserInfo::ArenaStanding& standing = user().arenaStanding;
    const UserInfo::ArenaStanding before = standing;
    const std::vector<proto::proto_finishArenaReward> rewards{{1, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::getInstance().rankings().arenaList.clear();
        if (c.record) {
            auto* grade = new InfoArena();
            grade->setIdx(2);
            grade->setIcon(7);
            grade->setTableType(3);
            grade->setName("Iron guild");
            GameManager::getInstance().rankings().arenaList.adopt(grade);
        }
        standing.point[2] = 1250;
        standing.grade[2] = 2;
        standing.bestGrade[2] = 2;
        server.route("POST", kGuildFinishPath, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                                           return proto::Createproto_finishArenaGuildReplyDirect(
                                                                               fbb, 1260, 2, &rewards);
                                                                       })});
        ArenaScene* arena = guildMatch({{1, {{1, opponentHero(1, 1)}}}}, {{1, {{1, opponentHero(5, 1)}}}});
        ASSERT_NE(arena, nullptr);
        server.forgetRequests();
        arena->finishBattle(1);
        awaitRequests(kGuildFinishPath, 1);
        ASSERT_TRUE(support::pumpMainThreadUntil([arena] { return arena->resultRoundScoreLabel != nullptr; }));
        stepFor(0.3f);
        EXPECT_TRUE(arena->resultPanel->isVisible());
        EXPECT_EQ(textureOf(arena->resultGradeIcon), c.icon);
        EXPECT_EQ(arena->resultGradeLabel->getString(), c.gradeText);
        leaveArena();
        standing = before;
    }
    GameManager::getInstance().rankings().arenaList.clear();
}

TEST_F(ArenaRoundsTest, ARefusedRoundReplyDropsTheBuffAndTheRoundsGoOn) {
    answerRound(9, {{120, 0.1f}});
    ArenaScene* arena = guildMatch();
    ASSERT_NE(arena, nullptr);
    arena->finishBattle(1);
    stepFor(1.0f);
    awaitRequests(kRoundPath, 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([arena] { return arena->roundPanel->isVisible(); }));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(arena->roundBuffEffect, 0);
    EXPECT_EQ(arena->lastRoundResult, 1);
    EXPECT_EQ(arena->roundNumber, 2);
}

// Whichever side wins a round, my fighters take the win cool-down (30 %) and the opponent's the
// lose one (60 %); the winner is the side reset for a new round.
TEST_F(ArenaRoundsTest, ARoundsCoolDownsGoByTheSideNotByTheWinner) {
    for (const int result : {1, -1}) {
        SCOPED_TRACE(result);
        ArenaScene* arena = twoTeamsEach();
        ASSERT_NE(arena, nullptr);
        fightRoundTo(*arena, result);
        ASSERT_EQ(arena->myMeterFighters.size(), result == 1 ? 2u : 3u);
        ASSERT_EQ(arena->enemyMeterFighters.size(), result == 1 ? 2u : 1u);
        expectCoolDowns(arena->myMeterFighters, 0.3f, "mine");
        expectCoolDowns(arena->enemyMeterFighters, 0.6f, "theirs");
        leaveArena();
    }
}

TEST_F(ArenaRoundsTest, ALostRoundBringsMyNextTeamAndKeepsTheirs) {
    ArenaScene* arena = twoTeamsEach();
    ASSERT_NE(arena, nullptr);
    fightRoundTo(*arena, -1);
    EXPECT_EQ(textureOf(arena->roundResultImage), "res/ui/common/common_lose.png");
    EXPECT_EQ(arena->roundScoreLabel->getString(), "0    :    1");
    EXPECT_EQ(arena->myTeamNumber, 2);
    EXPECT_EQ(arena->enemyTeamNumber, 1);
    EXPECT_EQ(textureOf(arena->myTeamIcons[2]), "res/ui/common/common_alarm_gray.png");
    EXPECT_NE(textureOf(arena->enemyTeamIcons[2]), "res/ui/common/common_alarm_gray.png");
    EXPECT_EQ(arena->myTeamLabel->getString(), "common_163 2");
    EXPECT_FLOAT_EQ(arena->myTeamIcons[1]->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(arena->myTeamIcons[2]->getScale(), 0.8f);
    ASSERT_EQ(arena->myTeam.size(), 1u);
    EXPECT_EQ(arena->myTeam.at(0)->getInfo()->getIdx(), 4);
    // Only my new team runs in and takes a shield; their team stays and keeps none.
    runIn(*arena);
    ASSERT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
    for (const Character* hero : arena->myTeam) EXPECT_NE(effectOf(*hero, 108), nullptr);
    for (const Character* hero : arena->enemyTeam) EXPECT_EQ(effectOf(*hero, 108), nullptr);
    // A second lost round leaves me no team: the match is lost, 0 rounds to 2.
    arena->finishBattle(-1);
    ASSERT_TRUE(arena->finish.reached);
    EXPECT_EQ(arena->finish.result, -1);
    EXPECT_EQ(arena->myTeamNumber, 3);
    EXPECT_EQ(textureOf(arena->myTeamIcons[1]), "res/ui/common/common_alarm_gray.png");
}

TEST_F(ArenaRoundsTest, ADrawnRoundBringsBothNextTeamsAndALastDrawDrawsTheMatch) {
    ArenaScene* arena = twoTeamsEach();
    ASSERT_NE(arena, nullptr);
    fightRoundTo(*arena, 0);
    EXPECT_EQ(textureOf(arena->roundResultImage), "res/ui/common/common_draw.png");
    EXPECT_EQ(arena->roundScoreLabel->getString(), "1    :    1");
    for (const auto* icons : {&arena->myTeamIcons, &arena->enemyTeamIcons}) {
        EXPECT_EQ(textureOf((*icons)[2]), "res/ui/common/common_alarm_gray.png");
        EXPECT_FLOAT_EQ((*icons)[1]->getScale(), 1.0f);
    }
    EXPECT_EQ(arena->myTeamLabel->getString(), "common_163 2");
    EXPECT_EQ(arena->enemyTeamLabel->getString(), "common_163 2");
    ASSERT_EQ(arena->myTeam.size(), 1u);
    EXPECT_EQ(arena->myTeam.at(0)->getInfo()->getIdx(), 4);
    ASSERT_EQ(arena->enemyTeam.size(), 1u);
    EXPECT_EQ(arena->enemyTeam.at(0)->getInfo()->getIdx(), 6);
    runIn(*arena);
    ASSERT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
    for (const ArenaScene::Team* side : {&arena->myTeam, &arena->enemyTeam})
        for (const Character* hero : *side) EXPECT_NE(effectOf(*hero, 108), nullptr);
    arena->finishBattle(0);
    ASSERT_TRUE(arena->finish.reached);
    EXPECT_EQ(arena->finish.result, 0);
    EXPECT_EQ(textureOf(arena->myTeamIcons[1]), "res/ui/common/common_alarm_gray.png");
    EXPECT_EQ(textureOf(arena->enemyTeamIcons[1]), "res/ui/common/common_alarm_gray.png");
}

// The round's buff plays the buff look for kinds 100 to 139 and the debuff look for the rest.
TEST_F(ArenaRoundsTest, TheRoundBuffsLookFollowsItsKind) {
    resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
    GameManager::ClearSpineData();
    const struct {
        int effect;
        const char* look;
    } cases[] = {{99, "all_debuff_1"}, {100, "all_buff_1"}, {139, "all_buff_1"}, {140, "all_debuff_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        answerRound(0, {{c.effect, 0.1f}});
        ArenaScene* arena = guildMatch();
        ASSERT_NE(arena, nullptr);
        fightRoundTo(*arena, 1);
        ASSERT_NE(arena->buffEffect, nullptr);
        arena->myRoundBuffIcon->setVisible(true);
        // Up to the frame the fight starts in, before the animation's own events.
        arena->readyBattle();
        for (int frame = 0; frame < 60 && arena->phase != ArenaScene::PHASE_FIGHTING; ++frame) step(0.05f);
        ASSERT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
        EXPECT_EQ(arena->buffEffect->getTag(), c.effect);
        EXPECT_TRUE(arena->buffEffect->isVisible());
        const platform::TrackEntry* track = arena->buffEffect->getCurrent(1);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->getAnimationName(), c.look);
        EXPECT_FALSE(arena->myRoundBuffIcon->isVisible());
        leaveArena();
    }
}

// The round buff's own events: "in" hands its icon to both bars and closes their bubbles; "go" moves
// it onto each bar, or drops it with the animation when the round has no buff.
TEST_F(ArenaRoundsTest, TheRoundBuffsEventsHandItsIconToBothBars) {
    resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
    GameManager::ClearSpineData();
    for (int effect : {0, 120}) {
        SCOPED_TRACE(effect);
        ArenaScene* arena = openArena(2);
        ASSERT_NE(arena, nullptr);
        ASSERT_NE(arena->buffEffect, nullptr);
        arena->roundBuffEffect = effect;
        arena->roundBuffValue = 0.1f;
        arena->myRoundBuffBubble->setVisible(true);
        arena->enemyRoundBuffBubble->setVisible(true);
        ZubNode::ZubSpriteButton* icons[] = {arena->myRoundBuffIcon, arena->enemyRoundBuffIcon};
        for (ZubNode::ZubSpriteButton* icon : icons) icon->setVisible(false);
        arena->buffEffect->setVisible(true);
        arena->buffEffect->setAnimation(1, "all_buff_1", false);
        stepFor(0.2f);  // past "in"
        EXPECT_FALSE(arena->myRoundBuffBubble->isVisible());
        EXPECT_FALSE(arena->enemyRoundBuffBubble->isVisible());
        for (ZubNode::ZubSpriteButton* icon : icons) EXPECT_TRUE(icon->isVisible());
        stepFor(1.0f);  // past "go"
        if (effect == 0) {
            for (ZubNode::ZubSpriteButton* icon : icons) EXPECT_FALSE(icon->isVisible());
            EXPECT_FALSE(arena->buffEffect->isVisible());
        } else {
            stepFor(0.6f);
            const platform::Scale9Sprite* bars[] = {arena->myRoundBuffBar, arena->enemyRoundBuffBar};
            for (std::size_t side = 0; side < 2; ++side) {
                const platform::Size bar = bars[side]->getContentSize();
                EXPECT_TRUE(icons[side]->isVisible()) << side;
                EXPECT_NEAR(icons[side]->getPositionX(), bar.width * 0.85f, 0.01f) << side;
                EXPECT_NEAR(icons[side]->getPositionY(), bar.height / 2.0f, 0.01f) << side;
                EXPECT_NEAR(icons[side]->getScale(), 2.0f, 0.001f) << side;
            }
            EXPECT_FALSE(arena->buffEffect->isVisible());
        }
        leaveArena();
    }
}

TEST_F(ArenaRoundsTest, TheGuildIntroNamesBothGuildsOnTheirEmblems) {
    InfoGuild* guild = user().getGuildInfo();
    const int logosBefore[] = {guild->getLogo(0), guild->getLogo(1), guild->getLogo(2)};
    const int mine[] = {4, 5, 6};
    const int theirs[] = {1, 2, 3};
    for (int layer = 0; layer < 3; ++layer) {
        guild->setLogo(layer, mine[layer]);
        resources.writePng(GameManager::GetGuildIconPath(layer, mine[layer]), 60, 60);
        resources.writePng(GameManager::GetGuildIconPath(layer, theirs[layer]), 60, 60);
    }
    // As the guild-arena matching reply hands the opponent over, before the intro plays.
    ArenaScene* arena = openArena(2);
    ASSERT_NE(arena, nullptr);
    arena->setOtherDataForCvC(900, "Rivals", 10, 3, {1, 2, 3});
    const struct {
        const char* side;
        platform::Sprite* icon;
        platform::Label* name;
        const char* shown;
        const int* emblem;
    } sides[] = {{"mine", arena->myTierIcon, arena->vsMyNameLabel, "Owls", mine},
                 {"theirs", arena->enemyTierIcon, arena->vsEnemyNameLabel, "Rivals", theirs}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.side);
        ASSERT_NE(side.icon, nullptr);
        ASSERT_NE(side.name, nullptr);
        EXPECT_EQ(side.name->getString(), side.shown);
        EXPECT_EQ(textureOf(side.icon), GameManager::GetGuildIconPath(0, side.emblem[0]));
        const platform::Size size = side.icon->getContentSize();
        EXPECT_FLOAT_EQ(side.name->getPositionX(), size.width / 2.0f);
        EXPECT_FLOAT_EQ(side.name->getPositionY(), -40.0f);
        // The background and the symbol lie centred on the edge.
        std::vector<std::string> layers;
        for (platform::Node* child : side.icon->getChildren()) {
            auto* part = dynamic_cast<platform::Sprite*>(child);
            if (part == nullptr || textureOf(part).empty()) continue;
            EXPECT_EQ(part->getPosition(), platform::Vec2(size.width / 2.0f, size.height / 2.0f));
            layers.push_back(textureOf(part));
        }
        EXPECT_EQ(layers, (std::vector<std::string>{GameManager::GetGuildIconPath(1, side.emblem[1]),
                                                    GameManager::GetGuildIconPath(2, side.emblem[2])}));
    }
    leaveArena();
    for (int layer = 0; layer < 3; ++layer) guild->setLogo(layer, logosBefore[layer]);
}

TEST_F(ArenaRoundsTest, ExistNextTeamAsksForTheTeamsTheResultNeeds) {
    ArenaScene* arena = guildMatch();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->existNextTeam(1));
    EXPECT_FALSE(arena->existNextTeam(-1));
    EXPECT_FALSE(arena->existNextTeam(0));
}

}  // namespace
}  // namespace arena_scene_test
