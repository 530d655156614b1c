/*
 * Covers two parts of the field HUD: the strip of supporter icons, which folds into a single
 * preview, and the legend event's button with its red dot. For the strip, a test fills the
 * battle's support team, calls setSupportTeamUI to build the icons, and then clicks the arrow or
 * sets skill marks. For the legend button, setLegendLeeUI comes first, and visibility then depends
 * on the place, the waiting reward and the lab timer. Settings, event quests and player state live
 * in shared singletons, so what a test puts there has to be taken out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/e_setting.h"
#include "battle/field_noti.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "state/user_info.h"
#include "field_hud_fixture.h"
#include "net/global.h"
#include "net/messages/packet_manager_team.h"
#include "net/web_client.h"
#include "state/deck_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "team_generated.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/sprite.h"
#include "scene/hud/supporter_cool_time_icon.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_sprite_button.h"

namespace {

class SupporterLegendTest : public scene_test::FieldHudTest {
protected:
    void SetUp() override {
        FieldHudTest::SetUp();
        // Supporters are allowed on a normal field through this setting. With 0 the strip stays
        // hidden even when the battle has supporters, so it has to be on before a test builds the
        // strip.
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD, 1.0f);
        buildFieldLayer();
        scene->setCurrentFieldType(1);
    }
    void TearDown() override {
        // Settings are static and outlast the test, so the value goes back to 0 for whatever runs
        // next.
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD, 0.0f);
        FieldHudTest::TearDown();
    }

    // Supporters whose supporter skill has that much cool time left.
    std::vector<Character*> supporters(const std::vector<float>& left) {
        std::vector<Character*> made;
        int idx = 121;
        for (float rest : left) {
            Character* supporter = Character::create(record(idx++), true, CharacterNode::PLACE_FIELD, false);
            supporter->supporterSkillSlot = 1;
            // Characters store the time already run, so the wanted rest is taken from the total:
            // with a cool time of 10 seconds and a rest of 3, the value set is 7. A rest of 0
            // makes the skill ready.
            supporter->setSkillCoolTime(1, supporter->getSkillCooltime(1) - rest);
            // This extra reference keeps the supporter alive while it stands in the battle's list.
            supporter->retain();
            battle->mySupportTeamList().push_back(supporter);
            made.push_back(supporter);
        }
        return made;
    }

    // The legend event's quest done and its content open, so that its reward waits.
    static InfoEventQuest* legendRewardWaits() {
        // Two entries have to agree before the reward counts as waiting: an open content lock and
        // a quest of the legend event whose count of 1 has reached its target of 1. The game
        // manager's lists adopt both objects, so the returned pointer is good until the quest list
        // is cleared, which the calling test does at its end. The caller also has to install a
        // content lock check.
        auto* lock = new InfoContentLock();
        lock->setIdx(27);
        lock->setUnlock_type(InfoContentLock::kQuestReached);
        lock->setUnlock_idx(0);
        GameManager::getInstance().guide().contentLockList.adopt(lock);
        auto* quest = new InfoEventQuest();
        quest->setEventIdx(58);
        quest->setCategory(1);
        quest->setQuestCount(1);
        quest->setCurrentCount(1);
        GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
        return quest;
    }
};

TEST_F(SupporterLegendTest, FoldingBindsThePreviewToTheSupporterWhoseSkillComesNext) {
    struct Case {
        std::vector<float> left;
        std::size_t chosen;
    };
    // The rows agree with a scan that starts at the first supporter and moves on to a later one if
    // its time left is shorter but above zero. In {5, 3, 0} it moves to 3 and passes over the
    // ready one; in {0, 3, 5} nothing is shorter than the first; in {3, 3, 4} the tie stays with
    // the earlier one.
    const Case cases[] = {{{5, 3, 0}, 1}, {{0, 3, 5}, 0}, {{3, 3, 4}, 0}};
    for (const Case& c : cases) {
        battle->removeMySupportTeam();
        const std::vector<Character*> made = supporters(c.left);
        ui->setSupportTeamUI();
        ASSERT_EQ(ui->supportIconList.size(), made.size());
        ASSERT_NE(ui->supportArrow, nullptr);
        // The sign of the scale tells the state: -2 is the open strip, 2 the folded one. The row
        // before ended folded, so building the strip anew also has to bring it back to open.
        ASSERT_FLOAT_EQ(ui->supportArrow->getScaleY(), -2.0f);
        ui->onClick_SupportArrow(nullptr);
        EXPECT_FLOAT_EQ(ui->supportArrow->getScaleY(), 2.0f);
        ASSERT_NE(ui->supportPreview, nullptr);
        EXPECT_TRUE(ui->supportPreview->isVisible());
        EXPECT_FALSE(ui->supportPreview->isPaused());
        EXPECT_EQ(ui->supportPreview->getCharacter(), made[c.chosen]);
        // The first icon counts as hidden from the click itself, while the rest are checked after
        // 0.6 seconds, when the fold has run and the strip has reached its target.
        EXPECT_FALSE(ui->supportIconList.front()->isShown());
        support::stepFor(0.6f);
        for (const SupporterCoolTimeIcon* icon : ui->supportIconList) EXPECT_FALSE(icon->isShown());
        EXPECT_EQ(ui->supportStrip->getPosition(), ui->supportFoldTarget);
    }
}

TEST_F(SupporterLegendTest, OneSupporterStandsOutsideTheStripWithTheArrowBelowIt) {
    supporters({2});
    ui->setSupportTeamUI();
    ASSERT_EQ(ui->supportIconList.size(), 1u);
    SupporterCoolTimeIcon* icon = ui->supportIconList.front();
    EXPECT_EQ(icon->getParent(), ui->fieldLayer);
    const platform::Size size = icon->getContentSize();
    // The layout cuts its distances to whole units, so the test does the same. An icon 101 units
    // high gives 0.7 * 101 + 4 = 74.7 and so a step of 74; the same width gives an x of 35.
    const float step = static_cast<float>(static_cast<int>(0.7f * size.height + 4.0f));
    const float x0 = static_cast<float>(static_cast<int>(0.35f * size.width));
    EXPECT_EQ(icon->getPosition(), platform::Vec2(x0, ui->supportClip->getPositionY() + step));
    for (platform::Node* child : ui->supportStrip->getChildren())
        EXPECT_EQ(dynamic_cast<SupporterCoolTimeIcon*>(child), nullptr);
    EXPECT_FLOAT_EQ(ui->supportArrow->getScaleY(), -2.0f);
    // The arrow hangs half a step and six more units under the icon: with a step of 74, that is 43
    // below the icon's position.
    EXPECT_EQ(ui->supportArrow->getPosition(), platform::Vec2(icon->getPositionX(), icon->getPositionY() - step / 2 - 6));
}

TEST_F(SupporterLegendTest, ASecondClickOpensTheStripAgainAndStopsTheFold) {
    supporters({1, 2});
    ui->setSupportTeamUI();
    ui->onClick_SupportArrow(nullptr);
    // Three frames leave the fold half done, so the next click has to cancel moving parts and not
    // just reverse a finished fold.
    support::stepFrames(3);
    ui->onClickSupporterIcon();
    EXPECT_FLOAT_EQ(ui->supportArrow->getScaleY(), -2.0f);
    EXPECT_FALSE(ui->supportPreview->isVisible());
    for (const SupporterCoolTimeIcon* icon : ui->supportIconList) EXPECT_TRUE(icon->isShown());
    // Waits for longer than the fold takes. A leftover fold action would by now have hidden the
    // icons or pulled the strip away from its starting position.
    support::stepFor(0.6f);
    EXPECT_EQ(ui->supportStrip->getPosition(), platform::Vec2::ZERO);
    for (const SupporterCoolTimeIcon* icon : ui->supportIconList) EXPECT_TRUE(icon->isShown());
}

TEST_F(SupporterLegendTest, WithoutSupportersInTheContentTheStripStaysHidden) {
    supporters({1});
    // The battle still has its one supporter; switching the setting off is what makes the strip,
    // the arrow and the preview disappear and leaves the icon list empty.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD, 0.0f);
    ui->setSupportTeamUI();
    EXPECT_TRUE(ui->supportIconList.empty());
    EXPECT_FALSE(ui->supportStrip->isVisible());
    EXPECT_FALSE(ui->supportArrow->isVisible());
    EXPECT_FALSE(ui->supportPreview->isVisible());
}

TEST_F(SupporterLegendTest, TheSkillMarksReachTheSupportersIconAndThePreviewShowingIt) {
    const std::vector<Character*> made = supporters({0, 3});
    ui->setSupportTeamUI();
    ui->onClick_SupportArrow(nullptr);
    // The first supporter is ready and stays the preview's choice, so a mark set on it has two
    // places to reach. The second one has just its own icon.
    ASSERT_EQ(ui->supportPreview->getCharacter(), made[0]);
    ui->setSupporterSkillActivate(made[0], true);
    EXPECT_TRUE(ui->supportIconList.at(0)->isSkillActive());
    EXPECT_TRUE(ui->supportPreview->isSkillActive());
    EXPECT_FALSE(ui->supportIconList.at(1)->isSkillActive());
    ui->setSupporterSkillActivate(made[1], true);
    EXPECT_TRUE(ui->supportIconList.at(1)->isSkillActive());
    // An activation already running is not started again; it ends with its animation.
    ui->playSupporterSkillIcon(made[0]);
    EXPECT_TRUE(ui->supportIconList.at(0)->isSkillActive());
    EXPECT_TRUE(ui->supportPreview->isSkillActive());
    ui->setSupporterSkillActivate(made[0], false);
    EXPECT_FALSE(ui->supportIconList.at(0)->isSkillActive());
    EXPECT_FALSE(ui->supportPreview->isSkillActive());
    // An actor without an icon is ignored.
    ui->setSupporterSkillActivate(nullptr, true);
}

TEST_F(SupporterLegendTest, TheLegendButtonStaysHiddenInTheTowerUnlessForced) {
    ui->setLegendLeeUI();
    ASSERT_NE(ui->legendButton, nullptr);
    ASSERT_NE(ui->legendRoot, nullptr);
    EXPECT_FALSE(ui->legendRoot->isVisible());
    // From here on the player stands in the tower, where the second argument of
    // setVisibleLegendLee decides: true shows the button regardless of the place, while false
    // leaves it hidden.
    standIn(1000, 5);
    ui->setVisibleLegendLee(true, false);
    EXPECT_FALSE(ui->legendRoot->isVisible());
    ui->setVisibleLegendLee(true, true);
    EXPECT_TRUE(ui->legendRoot->isVisible());
    ui->setVisibleLegendLee(false, false);
    EXPECT_FALSE(ui->legendRoot->isVisible());

    // The red dot looks at the visibility first, then shows.
    ui->setVisibleLegendLee(true, true);
    ui->setVisibleLegendLeeAlarm(true);
    // The button had been forced visible just before, but the dot's own look at the visibility is
    // not forced, so the tower rule hides the button again. The dot is still switched on
    // underneath.
    EXPECT_FALSE(ui->legendRoot->isVisible());
    EXPECT_TRUE(ui->legendAlarm->isVisible());

    // Made visible directly, past the tower rule, so that the click has something to hide.
    ui->legendRoot->setVisible(true);
    ui->onClick_LegendLeeBtn(nullptr);
    EXPECT_FALSE(ui->legendRoot->isVisible());
    EXPECT_FALSE(ui->legendAlarm->isVisible());
}

// On a world field the legend button shows while its reward waits, but not while the lab's
// emergency timer runs on the field banner.
TEST_F(SupporterLegendTest, TheLegendButtonWaitsForTheLabTimerToEnd) {
    legendRewardWaits();
    // Lets each content count as open whatever its index. The check is stored in the player
    // singleton, which is why it is reset to an empty one at the end.
    UserInfo::getInstance().setContentLockCheck([](int) { return true; });
    ui->setLegendLeeUI();
    FieldNoti* banner = ui->getFieldNoti();
    ASSERT_NE(banner, nullptr);

    ui->setVisibleLegendLee(true, false);
    EXPECT_TRUE(ui->legendRoot->isVisible());
    // Starting the timer does not touch the button by itself here; the rule is applied the next
    // time setVisibleLegendLee is called, so the test repeats that call after each change of the
    // banner.
    banner->showLapTimeStart(nullptr);
    ASSERT_TRUE(banner->isLabTimeStart());
    ui->setVisibleLegendLee(true, false);
    EXPECT_FALSE(ui->legendRoot->isVisible());
    // Hiding the banner has to end the timer as well, or the button would stay blocked.
    banner->hide();
    ui->setVisibleLegendLee(true, false);
    EXPECT_TRUE(ui->legendRoot->isVisible());

    // The singletons outlive this test. A reward left waiting would let the legend button and its
    // dot show up in tests that expect them hidden.
    UserInfo::getInstance().setContentLockCheck({});
    GameManager::getInstance().eventRewards().eventQuestList.clear();
    GameManager::getInstance().guide().contentLockList.clear();
}

// The main scene's frame marks the events button and the legend button while the legend reward
// waits, unless the legend quests are already open.
TEST_F(SupporterLegendTest, TheFieldsFrameMarksTheEventsAndTheLegendButtonWhileTheLegendRewardWaits) {
    InfoEventQuest* quest = legendRewardWaits();
    UserInfo& user = UserInfo::getInstance();
    user.setContentLockCheck([](int) { return true; });
    // The event index 58 is the one the waiting quest carries, so the quest belongs to an event
    // that is running for this player.
    user.addEvent(1, 58, true, 3600);
    ui->setLegendLeeUI();
    ASSERT_FALSE(ui->legendAlarm->isVisible());

    // A step of zero seconds runs the main scene's frame once without letting time pass, and the
    // marking happens in that frame.
    platform::Director::getInstance()->step(0.0f);
    EXPECT_TRUE(ui->getEventAlarm());
    EXPECT_TRUE(ui->legendAlarm->isVisible());

    quest->setCurrentCount(0);
    // The dot is turned off by hand, and the frame must then leave it off, as a count of 0 out of
    // 1 no longer gives a reward. The events button is not touched here, so the frame itself has
    // to clear its mark.
    ui->setVisibleLegendLeeAlarm(false);
    platform::Director::getInstance()->step(0.0f);
    EXPECT_FALSE(ui->getEventAlarm());
    EXPECT_FALSE(ui->legendAlarm->isVisible());
    user.clearEvents();
    user.setContentLockCheck({});
    GameManager::getInstance().eventRewards().eventQuestList.clear();
    GameManager::getInstance().guide().contentLockList.clear();
}

TEST_F(SupporterLegendTest, ASupporterPlacedInTheFieldTeamJoinsTheFightAndTheStrip) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    UserInfo& user = UserInfo::getInstance();
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
    user.clearDeckInfos();
    DeckInfo* field = user.getDeckInfo(0);
    ASSERT_NE(field, nullptr);
    // The request and the scripted reply below both use this index, so the answer speaks of the
    // very deck that was asked to change.
    const int deckIdx = field->getDeckIdx();
    // The player's own copy, which the player state takes over.
    auto* hero = new InfoUnit;
    // The hero index 121 returns in the request and in the reply: the supporter that joins the
    // battle is made from a hero the player already owns.
    hero->setIdx(121);
    hero->setEvolution(3);
    hero->setManualVision(1000);
    user.setCharacters({hero});
    support::LoopbackServer server;
    user.setUserIdx(55);
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(server.baseUrl());
    web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    // The route is set up before the request goes out. The local server answers with status 200
    // and a finished buffer that puts hero 121 in slot 1 of the deck.
    server.route("POST", "/v1/user/hero/support/updateUserHeroSupportSlot",
                 support::ScriptedReply{200, support::finishedBuffer([deckIdx](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_updateUserHeroSupportSlotResult_v1(fbb, 127, deckIdx,
                                                                                                         1, 121);
                                        })});
    ASSERT_TRUE(ui->supportIconList.empty());

    bool answered = false;
    PacketManager::Team::updateUserHeroSupporterSlot(deckIdx, 1, 121, [&answered](const char*) { answered = true; });
    // The answer is handed over on the main thread, so the test has to keep pumping that queue
    // until the callback has run; going on without it would check the team too early.
    ASSERT_TRUE(support::pumpMainThreadUntil([&answered] { return answered; }));
    ASSERT_EQ(battle->mySupportTeamList().size(), 1u);
    EXPECT_EQ(battle->mySupportTeamList().front()->getInfo()->getIdx(), 121);
    // The test has not called setSupportTeamUI, so handling the reply has to put the supporter
    // into the battle and also rebuild the strip.
    ASSERT_EQ(ui->supportIconList.size(), 1u);
    EXPECT_EQ(ui->supportIconList.front()->getCharacter(), battle->mySupportTeamList().front());

    // The supporter leaves the battle and the strip is rebuilt without it before the player's
    // heroes are dropped, so that no icon or fighter is left over from a hero that is gone. The
    // player index and the network singleton are reset last.
    battle->removeMySupportTeam();
    ui->setSupportTeamUI();
    user.setCharacters({});
    user.clearDeckInfos();
    user.setUserIdx(0);
    Global::Close();
}

}  // namespace
