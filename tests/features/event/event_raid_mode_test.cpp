// The event raid mode of the event detail screen, opened as the event list's raid row opens it and
// answered through the message frame.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <limits>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "event_games_generated.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_screen_fixture.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The setting table stores numbers as float, so SetUp casts this index on the way in. 50101 is
// small enough for a float to hold exactly, so the lookup gets the same item back.
constexpr int kRaidItem = 50101;
// The trailing 123 has to equal the user index given to UserInfo in SetUp. The transport answers
// by URL, so a different index would leave the read and the claim without their scripted replies.
constexpr const char* kRaidRead = "http://game.test/v2/user/event/readEventBossRaid/123";
constexpr const char* kAttack = "http://game.test/v2/user/event/updateEventBossRaid";
constexpr const char* kRaidClaim = "http://game.test/v1/user/event/eventBossRaidReward/123";
// One skeleton stands in for the boss, the mascot and the hero units, so it must list each
// animation name the tests compare. Each clip lasts one second, and the stepSeconds calls in the
// attack tests are timed against that.
constexpr const char* kSkeleton = R"({"skins": [{"name": "basic"}], "animations": [
    {"name": "idle", "duration": 1}, {"name": "jellybear_idle", "duration": 1}, {"name": "jellybear_eat", "duration": 1},
    {"name": "jellybear_clear", "duration": 1}, {"name": "bormic_idle", "duration": 1},
    {"name": "bormic_attack", "duration": 1}]})";

// Defaults describe an accepted reply: level 2 at full hit points, no items held, no reward
// waiting. Result 127 is the accepted code, while the tests use 20, 30 and 44 as refusals. The
// tests fill this with designated initializers, which must follow declaration order, so reordering
// the fields breaks their compilation.
struct Raid {
    std::int32_t result = 127;
    std::uint32_t level = 2;
    std::uint32_t maxHp = 400000;
    std::uint32_t hp = 400000;
    std::int32_t held = 0;
    std::uint32_t count = 0;
    std::uint32_t progress = 0;
    bool reward = false;
    int heroes = 0;
};

// Each test scripts replies on the transport, opens the popup or taps one of its buttons, pumps
// the main thread until the reply is handled, then reads the popup, UserInfo and UserDefault.
// Those last two are singletons, so state written by one test has to be cleared before the next.
class EventRaidModeTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        setUpEventScreens({"common_994", "common_1007", "common_863", "common_1070", "common_2379", "common_2381"});
        // The %d takes the result code of a refusal, so a read refused with 44 is expected to
        // alert "refused 44".
        setText("common_1004", "refused %d");
        resources.write("res/ui/effect/jellybear.json", kSkeleton);
        resources.write("res/ui/effect/special_event.json", kSkeleton);
        // raidBand counts from 0 to 5 while the files count from 1 to 6, so band 3 uses
        // maribo_sky04. The skies share a width of 367 but differ in height, 361 to 366, so a sky
        // swapped in without being placed again would move its bottom edge.
        for (int band = 1; band <= 6; ++band) {
            resources.writePng("res/ui/event/maribo_sky0" + std::to_string(band) + ".png", 367, 360 + band);
            resources.writePng("res/ui/event/maribo_sky_oj0" + std::to_string(band) + ".png", 100, 40);
        }
        GameManager::SetSettingValue(E_SETTING::EVENT_BOSS_RAID_ITEM, static_cast<float>(kRaidItem));
        addItem(kRaidItem, 0);
        RankingTables& rankings = GameManager::getInstance().rankings();
        // Level 1 has 100000 hit points and level 2 has 400000, the same maximum that Raid sends
        // by default. Level 3 has 0, which the tests expect to be shown as the limit level. Higher
        // levels have no row at all.
        for (int level = 1; level <= 3; ++level) {
            auto* row = new InfoRankReward();
            row->setWeekIdx(-1);
            row->setType(8);
            row->setIdx(level);
            row->setRankType(level);
            row->setHp(level == 3 ? 0 : level * level * 100000);
            row->setRewardTypeOf(1, 3);
            row->setRewardIdxOf(1, 0);
            row->setRewardCountOf(1, 100 * level);
            // Level 2 gets type 0 in its second slot, and the tests expect that slot's cell to be
            // hidden. Its first slot pays 100 * 2 = 200.
            row->setRewardTypeOf(2, level == 2 ? 0 : 1);
            row->setRewardCountOf(2, 10000);
            rankings.rankRewardList.adopt(row);
        }
        questRows({3, 6, 9, 12, 15});
        UserInfo::getInstance().setUserIdx(123);
        // Attacking depends on this event being registered: the test that clears the events
        // expects attackClosed to be set and the button disabled.
        UserInfo::getInstance().addEvent(23, 24, false, 3600);
    }
    // The events and the stored boss level live in singletons that outlast the fixture, so they
    // are removed here or the next test would start with them.
    void TearDown() override {
        UserInfo::getInstance().clearEvents();
        platform::UserDefault::getInstance().deleteValueForKey("BossRaidLV");
        MakingTest::TearDown();
    }

    // Replaces the whole step list and numbers the steps from 1 in the order given. Each pays 20
    // times its level, so {10, 20, 30} pays 20, 40 and 60, and a test can tell which step a cell
    // shows from its reward count. An empty vector leaves no steps.
    static void questRows(const std::vector<int>& counts) {
        RankingTables& rankings = GameManager::getInstance().rankings();
        rankings.raidDailyRewardList.clear();
        int level = 1;
        for (int count : counts) {
            auto* row = new InfoRaidDailyReward();
            row->setLevel(level);
            row->setQuestCount(count);
            row->setRewardType(3);
            row->setRewardCount(20 * level++);
            rankings.raidDailyRewardList.adopt(row);
        }
    }

    // The HTTP status is 200 even for a refusal, because the outcome travels in the body's result
    // field. The other fields are sent alongside a refusal too, which lets a test prove that they
    // were ignored.
    static support::ScriptedTransport::Reply reply(const Raid& raid) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    // FlatBuffers does not allow a table to be started while another is being
                    // built, so the hero tables are finished first and the reply refers to them by
                    // offset.
                    std::vector<flatbuffers::Offset<proto::proto_eventRaidHero>> heroes;
                    // Hero i is called "hero i", has index 501 + i and wears costume 7, so the
                    // tenth one sent is "hero 9" with index 510.
                    for (int i = 0; i < raid.heroes; ++i)
                        heroes.push_back(proto::Createproto_eventRaidHeroDirect(fbb, ("hero " + std::to_string(i)).c_str(),
                                                                                 501 + i, 7));
                    const proto::proto_eventRaidBoss boss(raid.level, raid.maxHp, raid.hp);
                    // The boss is a struct stored inline, hence the plain pointer instead of an
                    // offset. With no heroes a null pointer leaves the vector out of the reply
                    // altogether, rather than sending an empty one.
                    return proto::Createproto_eventBossRaidReplyDirect(fbb, raid.result, &boss, raid.held, raid.count,
                                                                      raid.progress, raid.reward,
                                                                      raid.heroes > 0 ? &heroes : nullptr);
                }),
                ""};
    }
    // A claim's answer carries a result code and no raid state, so the popup can learn nothing
    // about the reward flag from it.
    static support::ScriptedTransport::Reply claimReply(int result) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_eventGameResultReply(fbb, result);
                }),
                ""};
    }

    // The raid screen as the list's row opens it, once its read has answered.
    EventDetailPopup* openRaid(const Raid& raid) {
        // The reply is scripted before showPopup because showing the popup is what sends the read.
        // The pump then waits for the loading popup to go, and settling lets work queued by the
        // reply finish before the caller looks at the screen.
        transport->script(kRaidRead, reply(raid));
        EventDetailPopup* detail = EventDetailPopup::create();
        GameSceneUI::getInstance()->addPopup(detail, true);
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(17));
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        support::settleMainThread();
        return detail;
    }
    void attack(EventDetailPopup* detail, const Raid& answer) {
        // Drops the read's transfer, so that sent() holds nothing but this attack and its being
        // non-empty means the attack went out.
        transport->forgetTransfers();
        transport->script(kAttack, reply(answer));
        tapNode(detail->getRaidAttackButton());
        // Waiting for the loading popup alone could end at once, before the tap has led to a
        // request. Asking for a sent transfer as well rules that out.
        support::pumpMainThreadUntil([this] { return !sent().empty() && !PopupManager::getInstance()->isLoadingPopup(); });
        support::settleMainThread();
    }
    // Reads track 1, where these tests look for the running animation. A null skeleton or an empty
    // track gives an empty string, so a comparison fails with a readable message instead of
    // crashing.
    static std::string animationOf(platform::SkeletonAnimation* skeleton) {
        platform::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(1) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : "";
    }
    static std::string priceOf(const GameButton* button) {
        return button->label2 != nullptr ? button->label2->getString() : "";
    }
    // Returns the lowest visible stage, or 0 when none is visible, which is what a boss without
    // hit points should give.
    static int shownStage(const EventDetailPopup* detail) {
        for (int stage = 1; stage <= EventDetailPopup::kRaidStages; ++stage)
            if (detail->getRaidStage(stage)->isVisible()) return stage;
        return 0;
    }
};

// With 140000 of 400000 left, 65% is lost. That is past three fifths, so band 3 applies, which
// means sky 4, stage 4 and a fill of 65. At 0 the sixth sky appears with no stage. The 500000 case
// exceeds the maximum and has to look like full health.
TEST_F(EventRaidModeTest, TheHitPointsChooseTheSkyTheStageAndTheDamageFill) {
    openScene();
    const struct {
        std::uint32_t hp;
        const char* sky;
        const char* object;
        int stage;
        float fill;
    } cases[] = {
        {400000, "res/ui/event/maribo_sky01.png", "res/ui/event/maribo_sky_oj01.png", 1, 0.0f},
        {140000, "res/ui/event/maribo_sky04.png", "res/ui/event/maribo_sky_oj04.png", 4, 65.0f},
        {320000, "res/ui/event/maribo_sky02.png", "res/ui/event/maribo_sky_oj02.png", 2, 20.0f},
        {0, "res/ui/event/maribo_sky06.png", "res/ui/event/maribo_sky_oj06.png", 0, 100.0f},
        {500000, "res/ui/event/maribo_sky01.png", "res/ui/event/maribo_sky_oj01.png", 1, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        // Reset for each case, so the 2 expected below must have been written by this case's reply
        // and not left over from the previous one.
        platform::UserDefault::getInstance().setIntegerForKey("BossRaidLV", 0);
        EventDetailPopup* detail = openRaid({.hp = c.hp});
        ASSERT_NE(detail->getRaidSky(), nullptr);
        EXPECT_EQ(detail->getRaidSky()->getSprite()->getFileName(), c.sky);
        EXPECT_FLOAT_EQ(detail->getRaidSky()->getContentSize().width, 367.0f);
        // Each new sky keeps its bottom edge where the first one was built.
        EXPECT_NEAR(detail->getRaidSky()->getBoundingBox().getMinY(), 0.0f, 0.01f);
        EXPECT_EQ(detail->getRaidSkyObject()->getFileName(), c.object);
        EXPECT_EQ(shownStage(detail), c.stage);
        EXPECT_NEAR(detail->getRaidFill()->getPercentage(), c.fill, 0.01f);
        // Hit points above the maximum are cut to it: 500000 is kept as 400000.
        EXPECT_EQ(detail->getRaid().hp, std::min<std::uint64_t>(c.hp, 400000));
        EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("BossRaidLV"), 2);
        EXPECT_EQ(detail->getRaidLevelLabel()->getString(), "LV.02");
        EXPECT_TRUE(detail->getRaidLevelLabel()->isVisible());
        EXPECT_FALSE(detail->getRaidLimitMarker()->isVisible());
        // Level 2 pays one reward only.
        EXPECT_TRUE(detail->getRaidLevelCell(0)->isVisible());
        EXPECT_EQ(detail->getRaidLevelCell(0)->getRewardCount(), 200);
        EXPECT_FALSE(detail->getRaidLevelCell(1)->isVisible());
        // No raid item held: nothing to attack with.
        EXPECT_FALSE(detail->getRaidAttackButton()->isEnabled());
        detail->hidePopup(false);
        support::settleMainThread();
    }
}

// A fifth of 400000 is 80000. At 320000 exactly one fifth is lost, giving band 1, while at 320001
// the loss is 79999 and the band stays 0, a boundary that floating-point rounding could blur. With
// 1 point left the band is still 4, as 5 is for a boss at zero. A maximum of 0 gives 5 without a
// division by zero.
TEST_F(EventRaidModeTest, TheBandsAreCountedInWholeNumbers) {
    EXPECT_EQ(EventDetailPopup::raidBand(400000, 400000), 0);
    EXPECT_EQ(EventDetailPopup::raidBand(320000, 400000), 1);
    EXPECT_EQ(EventDetailPopup::raidBand(320001, 400000), 0);
    EXPECT_EQ(EventDetailPopup::raidBand(1, 400000), 4);
    EXPECT_EQ(EventDetailPopup::raidBand(0, 400000), 5);
    EXPECT_EQ(EventDetailPopup::raidBand(900, 0), 5);
}

TEST_F(EventRaidModeTest, TheLevelAtTheLimitAndALevelWithoutARowShowWhatTheyHave) {
    openScene();
    // Level 3 is the row with zero hit points, so the limit marker replaces the level label. The
    // maximum sent is zero as well, and the fill must still come out as 100.
    EventDetailPopup* detail = openRaid({.level = 3, .maxHp = 0, .hp = 0});
    EXPECT_FALSE(detail->getRaidLevelLabel()->isVisible());
    EXPECT_TRUE(detail->getRaidLimitMarker()->isVisible());
    EXPECT_NEAR(detail->getRaidFill()->getPercentage(), 100.0f, 0.01f);
    EXPECT_EQ(shownStage(detail), 0);
    detail->hidePopup(false);

    // No row exists for level 9, so the label still shows the level from the reply, but both
    // reward cells are hidden for want of anything to pay.
    detail = openRaid({.level = 9});
    EXPECT_TRUE(detail->getRaidLevelLabel()->isVisible());
    EXPECT_EQ(detail->getRaidLevelLabel()->getString(), "LV.09");
    EXPECT_FALSE(detail->getRaidLimitMarker()->isVisible());
    EXPECT_FALSE(detail->getRaidLevelCell(0)->isVisible());
    EXPECT_FALSE(detail->getRaidLevelCell(1)->isVisible());
    detail->hidePopup(false);

    // A level past what the stored key holds is kept as its largest value, never wrapped.
    detail = openRaid({.level = 3000000000u});
    EXPECT_EQ(detail->getRaidLevelLabel()->getString(), "LV.3000000000");
    // 3000000000 fits the reply's unsigned field but not an int, whose largest value is
    // 2147483647. The label prints the full number while the stored key is capped.
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("BossRaidLV"), std::numeric_limits<int>::max());
}

// The step shown is the first whose count is above the progress. Progress 7 against 3, 6, 9 picks
// level 3, "7/9" and a gauge of about 77.8. Once every step is reached the last one stays with the
// done mark, and its label keeps the true progress, as in "35/30". A count of 0 is complete at
// once, and an empty list hides the label and the cell.
TEST_F(EventRaidModeTest, TheQuestShowsTheFirstStepNotReachedAndItsDoneMarkOnceAllAre) {
    openScene();
    const struct {
        std::vector<int> counts;
        std::uint32_t progress;
        int level;
        const char* label;
        float gauge;
        bool done;
        bool shown;
    } cases[] = {
        {{3, 6, 9, 12, 15}, 7, 3, "7/9", 700.0f / 9.0f, false, true},
        {{3, 6, 9, 12, 15}, 15, 5, "15/15", 100.0f, true, true},
        {{3, 6, 9, 12, 15}, 0, 1, "0/3", 0.0f, false, true},
        {{10, 20, 30}, 15, 2, "15/20", 75.0f, false, true},
        {{10, 20, 30}, 35, 3, "35/30", 116.67f, true, true},
        {{0}, 0, 1, "0/0", 100.0f, true, true},
        {{}, 4, 1, "", 0.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        questRows(c.counts);
        EventDetailPopup* detail = openRaid({.progress = c.progress});
        EXPECT_EQ(detail->getRaid().questLevel, c.level);
        EXPECT_EQ(detail->getRaidQuestLabel()->isVisible(), c.shown);
        EXPECT_EQ(detail->getRaidQuestCell()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(detail->getRaidQuestLabel()->getString(), c.label);
            // questRows pays 20 per level, so this shows that the cell belongs to the same step as
            // the label.
            EXPECT_EQ(detail->getRaidQuestCell()->getRewardCount(), 20 * c.level);
        }
        // The table holds the raw ratio, such as 116.67 for 35 of 30, and the gauge is expected to
        // stop at 100.
        EXPECT_NEAR(detail->getRaidQuestGauge()->getPercentage(), std::min(c.gauge, 100.0f), 0.05f);
        EXPECT_EQ(detail->getRaidQuestDone()->isVisible(), c.done);
        detail->hidePopup(false);
        support::settleMainThread();
    }
}

// Long captions shrink to their buttons; the quest list's caption is outlined black like the box's texts.
TEST_F(EventRaidModeTest, TheRewardAndQuestListCaptionsFitTheirButtons) {
    openScene();
    // Both texts are replaced before the popup is opened, so its captions are built from the long
    // versions.
    setText("common_1976", "Collect every raid reward waiting for you");
    setText("common_2383", "Every step of the daily quest");
    EventDetailPopup* detail = openRaid({});
    const ZubNode::ZubLabel* reward = detail->getRaidRewardButton()->label;
    ASSERT_NE(reward, nullptr);
    // The content size ignores scaling, so it is multiplied by the horizontal scale to get the
    // width actually drawn. The extra half unit allows for rounding.
    EXPECT_LE(reward->getContentSize().width * reward->getScaleX(), 245.0f + 0.5f);
    // The quest list button is reached by name through the parent it shares with the done mark.
    // The cast gives null both when the child is missing and when it is of another type, so the
    // assertion below covers both.
    const auto* list = dynamic_cast<TextButton*>(detail->getRaidQuestDone()->getParent()->getChildByName("questList"));
    ASSERT_NE(list, nullptr);
    const ZubNode::ZubLabel* caption = list->label;
    ASSERT_NE(caption, nullptr);
    EXPECT_LE(caption->getContentSize().width * caption->getScaleX(), 105.0f + 0.5f);
    EXPECT_EQ(caption->getOutlineColor(), platform::Color4B::BLACK);
    EXPECT_EQ(caption->getColor(), platform::Color3B(247, 245, 235));
}

// The read's held count of 12 becomes the player's item count, the price on the button and the
// count posted by the attack. The reply then brings the held count to 0, which leaves the button
// disabled.
TEST_F(EventRaidModeTest, AnAttackSpendsEveryItemAndDisablesTheButtonUntilTheScreenOpensAgain) {
    openScene();
    EventDetailPopup* detail = openRaid({.held = 12, .count = 4, .progress = 7});
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRaidItem), 12u);
    EXPECT_EQ(detail->getRaidCountLabel()->getString(), "4");
    ASSERT_TRUE(detail->getRaidAttackButton()->isEnabled());
    EXPECT_EQ(priceOf(detail->getRaidAttackButton()), "12");

    attack(detail, {.level = 2, .hp = 140000, .held = 0, .count = 5, .progress = 10});
    const std::vector<platform::HttpTransfer> sentNow = sent();
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0].method, platform::HttpMethod::Post);
    // The request body is itself a FlatBuffer, and its count must be all 12 held items, not one
    // per tap.
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_updateEventBossRaid>(sentNow[0].body.data())->count(), 12u);
    EXPECT_FALSE(detail->getRaidAttackButton()->isEnabled());
    EXPECT_EQ(priceOf(detail->getRaidAttackButton()), "0");
    EXPECT_EQ(animationOf(detail->getRaidMascot()), "bormic_attack");
    EXPECT_EQ(toastText(), "common_1070");
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRaidItem), 0u);
    // Progress 10 has passed the steps at 3, 6 and 9, so the fourth step, at 12, is now the one
    // shown.
    EXPECT_EQ(detail->getRaid().questLevel, 4);
    EXPECT_EQ(detail->getRaidQuestLabel()->getString(), "10/12");
    EXPECT_EQ(detail->getRaidCountLabel()->getString(), "5");
    EXPECT_EQ(shownStage(detail), 4);
    // The child tagged 9005 is the item on its way to the boss. It exists right after the reply
    // and must be gone once it has landed.
    EXPECT_NE(detail->getBackground()->getChildByName("raid")->getChildByTag(9005), nullptr);

    // The item lands and the boss eats it; the mascot goes back to idling.
    stepSeconds(2.0f);
    EXPECT_EQ(detail->getBackground()->getChildByName("raid")->getChildByTag(9005), nullptr);
    EXPECT_EQ(animationOf(detail->getRaidBoss()), "jellybear_eat");
    // Slightly longer than the one-second eating clip, so the boss has finished it and returned to
    // idling.
    stepSeconds(1.2f);
    EXPECT_EQ(animationOf(detail->getRaidBoss()), "jellybear_idle");
    EXPECT_EQ(animationOf(detail->getRaidMascot()), "bormic_idle");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(EventRaidModeTest, ARefusedAttackChangesNothingAndAClosedRaidTakesNoAttack) {
    openScene();
    EventDetailPopup* detail = openRaid({.held = 12, .progress = 7});
    // The refusal carries a held count and progress of 0, both different from what the screen has.
    // Applying any of it would show up in the checks below, which expect 12 items and progress 7
    // to remain.
    attack(detail, {.result = 20, .held = 0});
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(alertText(), "common_994/common_1007");
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRaidItem), 12u);
    EXPECT_TRUE(detail->getRaidAttackButton()->isEnabled());
    EXPECT_EQ(detail->getRaid().questProgress, 7u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    PopupManager::getInstance()->hideAlertPopup();
    detail->hidePopup(false);

    // Once event 24 is over the read keeps the held count and the attack stays shut.
    UserInfo::getInstance().clearEvents();
    // The read reports 30 held against the 12 already stored, so an unchanged 12 proves that the
    // reply's count was not taken over.
    detail = openRaid({.held = 30});
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRaidItem), 12u);
    EXPECT_TRUE(detail->getRaid().attackClosed);
    EXPECT_FALSE(detail->getRaidAttackButton()->isEnabled());
}

TEST_F(EventRaidModeTest, AnAttackAnsweredAfterTheScreenClosedStillKeepsWhatTheServerTook) {
    openScene();
    EventDetailPopup* detail = openRaid({.held = 12});
    // Scripted and tapped by hand because the attack helper pumps until the reply is handled, and
    // here the popup has to close before that. The popup is not touched after hidePopup, since
    // this test holds no reference to it.
    transport->script(kAttack, reply({.level = 3, .held = 0}));
    // The reply is handed over on the main thread, after the screen is gone.
    tapNode(detail->getRaidAttackButton());
    detail->hidePopup(false);
    ASSERT_EQ(GameSceneUI::getInstance()->getEventDetailPopup(), nullptr);
    support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    support::settleMainThread();
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kRaidItem), 0u);
    // The read stored level 2, so a 3 here can come from nothing but the late attack reply.
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("BossRaidLV"), 3);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(toastText(), "");
}

TEST_F(EventRaidModeTest, TheReadKeepsTenHeroesAndTheSceneShowsSixInTwoRows) {
    openScene();
    CharacterTables& characters = GameManager::getInstance().characters();
    // Twelve heroes go past both limits: the state keeps ten and the scene draws six. Each needs a
    // unit record and a skeleton file under its own index, 501 to 512.
    for (int i = 0; i < 12; ++i) {
        auto* hero = new InfoUnit();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::HERO;
        values.idx = 501 + i;
        values.rid = 501 + i;
        hero->setTableData(values);
        characters.characterList.adopt(hero);
        resources.write("res/character/unit/u" + std::to_string(501 + i) + ".json", kSkeleton);
    }
    // Every hero is sent wearing costume 7, which only hero 501 can wear.
    resources.write("res/character/unit/u501.json", R"({"skins": [{"name": "basic"}, {"name": "winter"}],
        "animations": [{"name": "idle", "duration": 1}]})");
    // The costume belongs to character 501 and its ridx names the skin to use. The other heroes
    // are sent the same costume index but must fall back to the basic skin.
    auto* costume = new InfoCostume();
    costume->setIdx(7);
    costume->setCharacterId(501);
    costume->setRidx("winter");
    characters.costumeList.adopt(costume);
    GameManager::ClearSpineData();
    EventDetailPopup* detail = openRaid({.heroes = 12});
    EXPECT_EQ(detail->getRaid().heroCount, 10);
    EXPECT_EQ(detail->getRaid().heroIdx[9], 510);
    EXPECT_EQ(detail->getRaid().names[9], "hero 9");
    EXPECT_EQ(detail->getRaid().costumeIdx[0], 7);
    // Two groups of three, 65.16 apart within a group, with 200 more between the third and the
    // fourth to leave the middle free. Heroes at even positions stand at 500 and those at odd
    // positions at 540, which makes the two rows.
    const float xs[] = {137.56f, 202.72f, 267.88f, 533.04f, 598.2f, 663.36f};
    for (int i = 0; i < EventDetailPopup::kRaidShownHeroes; ++i) {
        SCOPED_TRACE(i);
        platform::SkeletonAnimation* hero = detail->getRaidHero(i);
        ASSERT_NE(hero, nullptr);
        EXPECT_NEAR(hero->getPositionX(), xs[i], 0.01f);
        EXPECT_FLOAT_EQ(hero->getPositionY(), i % 2 == 0 ? 500.0f : 540.0f);
        EXPECT_EQ(animationOf(hero), "idle");
        EXPECT_NE(detail->getBackground()->getChildByName("raid")->getChildByName("heroName_" + std::to_string(i)),
                  nullptr);
    }
    // Names count from 0, so hero_6 would be a seventh hero, kept in the state but not drawn.
    EXPECT_EQ(detail->getBackground()->getChildByName("raid")->getChildByName("hero_6"), nullptr);
    EXPECT_EQ(detail->getRaidHero(0)->getSkinName(), "winter");
    EXPECT_EQ(detail->getRaidHero(1)->getSkinName(), "basic");
    // The table's records keep their own costume.
    EXPECT_EQ(characters.GetCharacterInfo(501)->getCostumeIdx(), 0);
}

TEST_F(EventRaidModeTest, AClaimLeavesTheRewardFlagToTheNextRaidReplyAndARefusedOneComesBack) {
    openScene();
    EventDetailPopup* detail = openRaid({.held = 3, .reward = true});
    EXPECT_EQ(animationOf(detail->getRaidBoss()), "jellybear_clear");
    TextButton* claim = detail->getRaidRewardButton();
    ASSERT_TRUE(claim->isEnabled());

    // Cleared so that the two transfers counted further down are exactly the refused claim and the
    // accepted one.
    transport->forgetTransfers();
    transport->script(kRaidClaim, claimReply(30));
    tapNode(claim);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
    EXPECT_EQ(alertText(), "common_994/common_1007");
    // A refusal has to enable the button again, or the player could not retry the claim.
    EXPECT_TRUE(claim->isEnabled());
    PopupManager::getInstance()->hideAlertPopup();

    transport->script(kRaidClaim, claimReply(127));
    tapNode(claim);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
    EXPECT_EQ(alertText(), "common_994/common_863");
    EXPECT_EQ(animationOf(detail->getRaidBoss()), "jellybear_idle");
    EXPECT_FALSE(claim->isEnabled());
    ASSERT_EQ(sent().size(), 2u);
    // rfind with position 0 tests for a prefix, so anything added after the claim address does not
    // matter.
    EXPECT_EQ(sent()[1].url.rfind(kRaidClaim, 0), 0u);
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The claim applies nothing: the flag is the server's to change, on the next raid reply.
    EXPECT_TRUE(detail->getRaid().rewardReady);

    // This reply carries the flag as false, and it is the reply, not the earlier claim, that
    // clears rewardReady.
    attack(detail, {.held = 0, .reward = false});
    EXPECT_FALSE(detail->getRaid().rewardReady);
    EXPECT_FALSE(claim->isEnabled());
}

TEST_F(EventRaidModeTest, AnAttackThatReadiesARewardOffersItAndTheBossCelebratesOnceFed) {
    openScene();
    EventDetailPopup* detail = openRaid({.held = 5});
    TextButton* claim = detail->getRaidRewardButton();
    EXPECT_FALSE(claim->isEnabled());
    EXPECT_FALSE(claim->isAlarm());

    // The state and the claim button follow the reply at once, while the boss's animation waits
    // for the item to land.
    attack(detail, {.hp = 0, .held = 0, .reward = true});
    EXPECT_TRUE(detail->getRaid().rewardReady);
    EXPECT_TRUE(claim->isEnabled());
    EXPECT_TRUE(claim->isAlarm());
    // The boss celebrates only when the item lands, and keeps celebrating.
    EXPECT_EQ(animationOf(detail->getRaidBoss()), "jellybear_idle");
    stepSeconds(2.0f);
    EXPECT_EQ(animationOf(detail->getRaidBoss()), "jellybear_clear");
    // Longer than one run of the clip. After a plain meal the boss would be idling by now, so
    // still finding the clear animation shows that it goes on.
    stepSeconds(1.2f);
    EXPECT_EQ(animationOf(detail->getRaidBoss()), "jellybear_clear");
}

// The read's answer after the screen closed builds nothing and alerts nothing, yet the player's
// raid items and the stored boss level follow it.
TEST_F(EventRaidModeTest, AReadAnsweredAfterTheScreenClosedStillSetsTheItemsAndTheLevel) {
    openScene();
    const struct {
        Raid answer;
        std::uint32_t held;
        int storedLevel;
    } cases[] = {
        {{.level = 5, .held = 9}, 9u, 5},
        {{.result = 44, .level = 6, .held = 9}, 0u, 0},
    };
    // Both answers report 9 held items and a new level. The accepted one is stored as 9 and 5, and
    // the one refused with 44 leaves both values at the zeros set here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.result);
        UserInfo::getInstance().setItem(kRaidItem, 0);
        platform::UserDefault::getInstance().setIntegerForKey("BossRaidLV", 0);
        transport->script(kRaidRead, reply(c.answer));
        EventDetailPopup* detail = EventDetailPopup::create();
        GameSceneUI::getInstance()->addPopup(detail, true);
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(17));
        // Holds a reference so that the popup outlives its removal from the scene and its
        // background can still be examined at the end of the case.
        platform::RefPtr<EventDetailPopup> kept(detail);
        detail->hidePopup(false);
        ASSERT_EQ(GameSceneUI::getInstance()->getEventDetailPopup(), nullptr);
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        support::settleMainThread();
        EXPECT_EQ(UserInfo::getInstance().getItemCount(kRaidItem), c.held);
        EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("BossRaidLV"), c.storedLevel);
        EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
        EXPECT_EQ(detail->getBackground()->getChildByName("raid"), nullptr);
    }
}

TEST_F(EventRaidModeTest, ARefusedReadShowsItsCodeAndBuildsNothing) {
    openScene();
    EventDetailPopup* detail = openRaid({.result = 44});
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(alertText(), "common_994/refused 44");
    EXPECT_EQ(detail->getBackground()->getChildByName("raid"), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(EventRaidModeTest, OpeningTheScreenAgainForgetsTheHeroesOfTheLastRead) {
    openScene();
    EventDetailPopup* detail = openRaid({.heroes = 3});
    ASSERT_EQ(detail->getRaid().heroCount, 3);
    // Opened again, its read refused: nothing of the last read's heroes is left to draw.
    transport->script(kRaidRead, reply({.result = 44}));
    // Shown again on the same popup without closing it, so the three heroes from the first read
    // are still in its state unless opening clears them.
    detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(17));
    support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    support::settleMainThread();
    const EventDetailPopup::RaidState& raid = detail->getRaid();
    EXPECT_EQ(raid.heroCount, 0);
    // Runs over the whole array and not up to heroCount, which is 0 by now, so entries left behind
    // the count are caught too.
    for (int i = 0; i < EventDetailPopup::kRaidHeroes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(raid.heroIdx[static_cast<std::size_t>(i)], 0);
        EXPECT_EQ(raid.costumeIdx[static_cast<std::size_t>(i)], 0);
        EXPECT_EQ(raid.names[static_cast<std::size_t>(i)], "");
    }
}

TEST_F(EventRaidModeTest, TheHelpOverlayClosesOnATap) {
    openScene();
    EventDetailPopup* detail = openRaid({});
    auto* info = detail->getBackground()->getChildByName("raid")->getChildByName("raidInfo");
    tapNode(info);
    // The overlay is a child of the popup itself, not of the raid node that holds the info button.
    platform::Node* help = detail->getChildByName("raidHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_FLOAT_EQ(help->getChildByName("panel")->getContentSize().height, 900.0f);
    tapNode(help);
    // Looked up again by name because the tap removes the overlay, after which the help pointer
    // may no longer be valid.
    EXPECT_EQ(detail->getChildByName("raidHelp"), nullptr);
}

}  // namespace
