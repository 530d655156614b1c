/*
 * Checks the HUD's damage meter over a team of heroes with tallies set by hand. A redraw ranks the
 * team, fills texts, bars and hero ids, and on the open field copies the tallies into UserInfo's
 * meter records, which saveLocalData writes to UserDefault. Tests cause a redraw directly, by
 * choosing a mode, by opening the meter or by letting time pass, and tell them apart by the redraw
 * counter. The field type given to standAt decides whether a redraw runs, whether it stores
 * records and whether a new layout closes the meter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/damage_meter.h"
#include "battle_join_field.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/io/user_default.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_progress_sprite.h"

namespace {

// The HUD's meter over a battle whose team the test fills, the player on the open field.
class DamageMeterTest : public BattleJoinTest {
protected:
    // The screens in force are copied before confirm is replaced, so that TearDown can put them
    // back. The replacement answers nothing by itself: it notes "title/text" and keeps the yes
    // callback for the test to call.
    void SetUp() override {
        BattleJoinTest::SetUp();
        standAt(3, 7, 1);
        Language::SetTextTable(0, {{"common_693", "Reset"}, {"common_2272", "Clear every tally?"}});
        meter = scene()->getHud()->getDamageMeter();
        ASSERT_NE(meter, nullptr);
        installed = PacketManager::screens();
        PacketManager::screens().confirm = [this](const std::string& title, const std::string& text,
                                                  std::function<void()> yes) {
            confirmations.push_back(title + "/" + text);
            confirmed = std::move(yes);
        };
    }

    // The confirm stub captures this fixture, so the old screens go back before the fixture is
    // destroyed. The meter records live in the UserInfo singleton; they are cleared before the
    // save so that the save cannot write this test's tallies.
    void TearDown() override {
        PacketManager::screens() = installed;
        Language::SetTextTable(0, {});
        for (int record = 0; record < DamageMeter::kRows; ++record) UserInfo::getInstance().initMeterData(record);
        UserInfo::getInstance().saveLocalData();
        BattleJoinTest::TearDown();
    }

    // The slot, equip, counts from 1 while the meter records count from 0, so a hero in slot 2 is
    // kept in record 1. With the default ten seconds of meter time, damage per second is a tenth
    // of the damage sent.
    Character* member(int id, int equip, double sent, double meterTime = 10.0) {
        Character* actor = place(Character::create(hero(id), true, CharacterNode::PLACE_FIELD, false), true,
                                 {100.0f * static_cast<float>(equip), 100});
        actor->setEquip(equip);
        actor->setSendDamage(sent);
        actor->setMeterTime(meterTime);
        return actor;
    }

    // A hidden label may still hold the text of an earlier draw, so visibility is checked before
    // the string.
    std::string row(int r) const {
        const platform::Label* label = meter->valueLabels[static_cast<std::size_t>(r)];
        return label->isVisible() ? label->getString() : "(hidden)";
    }
    float bar(int r) const { return meter->gauges[static_cast<std::size_t>(r)]->getPercentage(); }

    DamageMeter* meter = nullptr;
    MessageScreens installed;
    std::vector<std::string> confirmations;
    std::function<void()> confirmed;
};

TEST_F(DamageMeterTest, RowsRankTheTeamBySharesOfTheTotalAndOfTheLeader) {
    member(101, 1, 3000);
    member(102, 2, 5000);
    member(103, 3, 2000);
    meter->schedulerDraw(0);
    // The percentages are shares of the team's total, 3,000 + 5,000 + 2,000 = 10,000.
    EXPECT_EQ(row(0), "5,000 (50%)");
    EXPECT_EQ(row(1), "3,000 (30%)");
    EXPECT_EQ(row(2), "2,000 (20%)");
    EXPECT_EQ(row(3), "(hidden)");
    EXPECT_EQ(row(4), "(hidden)");
    // The bars are measured against the leader's 5,000 and not the total: 3,000 fills 60 percent
    // and 2,000 fills 40.
    EXPECT_FLOAT_EQ(bar(0), 100.0f);
    EXPECT_FLOAT_EQ(bar(1), 60.0f);
    EXPECT_FLOAT_EQ(bar(2), 40.0f);
    EXPECT_EQ(meter->shownHeroIds[0], 102u);
}

TEST_F(DamageMeterTest, TiesKeepTheTeamOrderAndANewMemberCountsNothingPerSecond) {
    struct Case {
        const char* name;
        bool dps;
        std::vector<std::uint32_t> ids;
        std::vector<std::string> texts;
    };
    member(101, 1, 1000, 10.0);
    member(102, 2, 4000, 0.0);
    member(103, 3, 1000, 10.0);
    // The total is 6,000, so 4,000 is 66.7 and 1,000 is 16.7 percent; both round up, and the
    // shares add to 101. Per second, 101 and 103 make 1,000 / 10 = 100 each, while 102 has no
    // meter time and falls from first to last.
    const std::vector<Case> cases = {
        {"total: equal damage in team order", false, {102, 101, 103}, {"4,000 (67%)", "1,000 (17%)", "1,000 (17%)"}},
        {"per second: no meter time is 0", true, {101, 103, 102}, {"100 (50%)", "100 (50%)", "0 (0%)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Choosing a mode redraws at once, so the rows can be read without a call to
        // schedulerDraw.
        meter->selectMode(c.dps);
        for (std::size_t r = 0; r < c.ids.size(); ++r) {
            EXPECT_EQ(meter->shownHeroIds[r], c.ids[r]);
            EXPECT_EQ(row(static_cast<int>(r)), c.texts[r]);
        }
    }
    EXPECT_FLOAT_EQ(bar(2), 0.0f);
    // The last case left the per-second mode in force, and the button of the mode in force is the
    // disabled one.
    EXPECT_FALSE(meter->dpsButton->isEnabled());
    EXPECT_TRUE(meter->totalButton->isEnabled());
}

TEST_F(DamageMeterTest, TheRedrawRunsEverySecondOnlyWhileOpenAndNeverInTheCreaturePark) {
    member(101, 1, 100);
    const int before = meter->getRedraws();
    meter->toggleShow();
    EXPECT_TRUE(meter->isOpen());
    EXPECT_EQ(meter->getArrowFrame(), "battle_damage_btn_arrow_2.png");
    EXPECT_EQ(meter->getRedraws(), before + 1);
    // Opening drew once already. 3.05 seconds hold three ticks of one second, the small surplus
    // keeping the third off the rounding edge, which makes four in all.
    step(3.05f);
    EXPECT_EQ(meter->getRedraws(), before + 4);
    meter->toggleShow();
    EXPECT_EQ(meter->getArrowFrame(), "battle_damage_btn_arrow_1.png");
    step(3.0f);
    EXPECT_EQ(meter->getRedraws(), before + 4);

    // The HUD's button with tag 1 is the toggle; the bottom buttons close the meter.
    GameSceneUI* hud = scene()->getHud();
    meter->viewButton->setTag(1);
    hud->onClick_BattleSupportButton(meter->viewButton);
    EXPECT_TRUE(meter->isOpen());
    hud->showBottomButtons(true);
    EXPECT_FALSE(meter->isOpen());

    standAt(1111, 1111, 14);
    meter->schedulerDraw(0);
    // The fifth redraw is the one from reopening through the HUD button; this direct call in the
    // park adds none.
    EXPECT_EQ(meter->getRedraws(), before + 5);
}

TEST_F(DamageMeterTest, TheOpenFieldKeepsTheTalliesInTheRecordOfEachDeckSlot) {
    UserInfo& user = UserInfo::getInstance();
    // A leftover id goes into record 4, whose slot 5 nobody holds, so that its clearing can be
    // seen.
    user.setMeterIndex(4, 77);
    Character* second = member(102, 2, 5000, 12.5);
    second->setRecvDamage(300);
    second->setSendHeal(40);
    second->setRecvHeal(50);
    meter->schedulerDraw(0);
    const UserInfo::MeterData& kept = user.getMeterData(1);
    EXPECT_EQ(kept.index, 102);
    EXPECT_DOUBLE_EQ(kept.sendDamage, 5000);
    EXPECT_DOUBLE_EQ(kept.recvDamage, 300);
    EXPECT_DOUBLE_EQ(kept.sendHeal, 40);
    EXPECT_DOUBLE_EQ(kept.recvHeal, 50);
    EXPECT_FLOAT_EQ(kept.time, 12.5f);
    // An empty slot is cleared at every redraw.
    EXPECT_EQ(user.getMeterData(4).index, 0);

    // The local data are written once a leader slot is known.
    const int leaderEquip = user.getLocalLeaderEquip();
    // The leader slot is set just for the save and put back right after it, because UserInfo
    // outlives the test.
    user.setLocalLeaderEquip(2);
    user.saveLocalData();
    user.setLocalLeaderEquip(leaderEquip);
    const platform::UserDefault& store = platform::UserDefault::getInstance();
    // The keys end in the record number, not in the deck slot: slot 2 is stored under _1.
    EXPECT_EQ(store.getIntegerForKey("meter_index_1"), 102);
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("meter_send_damage_1"), 5000);
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("meter_recv_damage_1"), 300);
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("meter_time_1"), 12.5);

    // Inside the tower the meter draws but the records stay.
    second->setSendDamage(9000);
    // On field type 7 the drawing and the storing part ways: the row follows the new 9,000 while
    // the record keeps 5,000.
    standAt(1000, 1000, 7);
    meter->schedulerDraw(0);
    EXPECT_EQ(row(0), "9,000 (100%)");
    EXPECT_DOUBLE_EQ(user.getMeterData(1).sendDamage, 5000);
}

TEST_F(DamageMeterTest, TheResetAsksFirstAndThenClearsEveryRecordAndTally) {
    Character* first = member(101, 1, 800);
    first->setRecvDamage(5);
    first->setSendKill(3);
    meter->schedulerDraw(0);
    meter->onClick_Init(nullptr);
    ASSERT_EQ(confirmations, std::vector<std::string>{"Reset/Clear every tally?"});
    // Asking alone clears nothing; the tally stands until the yes callback runs.
    EXPECT_DOUBLE_EQ(first->getSendDamage(), 800);
    // Calling an empty std::function throws, so the test ends here if no callback was handed over.
    ASSERT_TRUE(confirmed);
    confirmed();
    // Record 0 names hero 101 because the redraw after the clear files slot 1 again, now with zero
    // tallies. The empty slots read 0.
    for (int record = 0; record < DamageMeter::kRows; ++record) EXPECT_EQ(UserInfo::getInstance().getMeterData(record).index, record == 0 ? 101 : 0);
    EXPECT_DOUBLE_EQ(UserInfo::getInstance().getMeterData(0).sendDamage, 0);
    EXPECT_DOUBLE_EQ(first->getSendDamage(), 0);
    EXPECT_DOUBLE_EQ(first->getRecvDamage(), 0);
    EXPECT_DOUBLE_EQ(first->getSendKill(), 0);
    // A team total of 0 gives a share of 0 percent instead of a division by zero.
    EXPECT_EQ(row(0), "0 (0%)");
}

}  // namespace

namespace {

TEST_F(DamageMeterTest, TheButtonOpensItOnABattleFieldAndEveryOtherLayoutButTheOfficesClosesIt) {
    member(101, 1, 100);
    GameSceneUI* hud = scene()->getHud();
    ZubNode::ZubButtonItem* button = hud->getBottomButton(GameSceneUI::BTN_DAMAGE);
    ASSERT_NE(button, nullptr);
    // The button toggles, so it opens the meter only from the closed state. Laying out a battle
    // field first closes a meter that is still open, which lets this helper be called in either
    // state. A failed ASSERT leaves just the lambda, not the test.
    const auto openOnABattleField = [&] {
        standAt(3, 7, 1);
        hud->setFieldUI();
        ASSERT_TRUE(button->isVisibleInTree());
        button->runClickListener();
        EXPECT_TRUE(meter->isOpen());
        EXPECT_TRUE(meter->panel->isVisibleInTree()) << "the open panel is seen";
        EXPECT_EQ(meter->getArrowFrame(), "battle_damage_btn_arrow_2.png");
    };
    // The counter is read after the closing and compared two ticks later, which shows that the
    // timer has stopped and not merely that the panel is hidden.
    const auto expectClosed = [&] {
        EXPECT_FALSE(meter->isOpen());
        EXPECT_EQ(meter->getArrowFrame(), "battle_damage_btn_arrow_1.png");
        const int redraws = meter->getRedraws();
        step(2.05f);
        EXPECT_EQ(meter->getRedraws(), redraws) << "its redraw stops";
    };

    struct Field {
        const char* name;
        int x;
        int y;
        int type;
    };
    // The town shares the point 5, 5 with the office used further down; the type, 2 against 9, is
    // what makes one close the meter and the other keep it.
    const std::vector<Field> fields = {
        {"another battle field", 4, 7, 1},
        {"the town", 5, 5, 2},
        {"the pub", 1115, 1115, 108},
        {"the tower", 1000, 1000, 7},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        openOnABattleField();
        standAt(field.x, field.y, field.type);
        const int before = meter->getRedraws();
        hud->setFieldUI();
        EXPECT_EQ(meter->getRedraws(), before + 1) << "the layout redraws the meter first";
        expectClosed();
    }
    // Back on a battle field the same button opens it again.
    openOnABattleField();

    // The office keeps the meter as it is, its redraws going on.
    standAt(5, 5, 9);
    // One redraw comes from the layout itself and the second from the tick within the next 1.05
    // seconds, so the timer has survived the change.
    int before = meter->getRedraws();
    hud->setFieldUI();
    EXPECT_EQ(meter->getRedraws(), before + 1);
    EXPECT_TRUE(meter->isOpen());
    step(1.05f);
    EXPECT_EQ(meter->getRedraws(), before + 2);

    openOnABattleField();
    hud->showTopButtons(true);
    expectClosed();

    // The pub's information reply moves the team into the pub.
    UserInfo& user = UserInfo::getInstance();
    // The saved field is copied here and put back before the checks, so the UserInfo singleton
    // ends as it was found, whatever the reply writes there.
    const int savedFieldX = user.savedFieldX;
    const int savedFieldY = user.savedFieldY;
    openOnABattleField();
    hud->recvPubInfo(nullptr);
    user.savedFieldX = savedFieldX;
    user.savedFieldY = savedFieldY;
    EXPECT_FALSE(meter->isOpen());
    EXPECT_EQ(meter->getArrowFrame(), "battle_damage_btn_arrow_1.png");
}

}  // namespace
