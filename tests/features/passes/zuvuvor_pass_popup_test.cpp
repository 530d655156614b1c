/*
 * Drives the creature pass and its buy offer with scripted HTTP replies, then checks what they
 * drew, sent and stored. A typical test adds missions, opens the mission screen, scripts the info
 * reply and opens the pass, which stays hidden until that reply is read. Claims and skips are
 * checked through the recorded request bodies and the read that follows them. The day stored under
 * "5_pass_no_show" decides whether the offer comes up on opening, so tests that do not want it
 * store the day the fixed clock shows. Clock, texts and user state are shared globals, hence the
 * fixture's set-up and clean-up.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <ctime>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "common_generated.h"
#include "data/characters/info_monster.h"
#include "data/e_setting.h"
#include "data/guide/guide_tables.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/crafting/layer_making.h"
#include "features/heroes/unit_popup.h"
#include "features/missions/mission_fixture.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/zuvuvor_mission_pass_item.h"
#include "features/passes/zuvuvor_pass_popup.h"
#include "features/team_editing/deck_view.h"
#include "features/town/town_piece_trade_popup.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/packet_manager.h"
#include "pass_generated.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/layer_deck.h"
#include "ui/price_button.h"
#include "ui/text_button.h"
#include "support/ui_effect_skeleton.h"

namespace {

using mission_test::MissionTest;
namespace proto = GameWeb::Document::Protocol::Definition;

// The pass index 3, the season 9 and the pass kind 5 in the info reply all differ, so a request
// that mixed up two of these fields would fail the body checks.
constexpr int kPassIdx = 3;
constexpr int kSeason = 9;
constexpr const char* kInfo = "http://game.test/v0/user/zuvuvorPass/info/123";
// The reward address is v1 while info and skip are v0, and its request bodies are read as the _v1
// table. Address and table have to change together.
constexpr const char* kReward = "http://game.test/v1/user/seasonPass/reward";
constexpr const char* kSkip = "http://game.test/v0/user/seasonPass/skip";

// One mission's state in the info reply. The mission's order is not stored here: it is the
// position in the vector handed to answerInfo.
struct MissionState {
    int count;
    bool rewarded;
    bool passRewarded;
};

class ZuvuvorPassTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // Starts from the current table so that the other texts stay as they are. The keys below
        // become their own text, which lets a test compare an alert with the key it was filled
        // from.
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_994", "common_2033", "common_863", "common_1017", "common_611", "common_2029",
                                "pass_mission_skip_1", "pass_mission_skip_2"})
            texts[key] = key;
        texts["pass_mission_title"] = "Win %d times";
        texts["pass_mission_skip_3"] = "skip %s";
        Language::SetTextTable(0, texts);
        // 2025-03-07 12:00 UTC; the tests run in UTC.
        platform::WallClock::setTimeSource([] { return std::chrono::system_clock::from_time_t(1741348800); });
        platform::UserDefault::getInstance().setStringForKey("5_pass_no_show", "");
    }
    void TearDown() override {
        // Drops the fixed time source set in SetUp. The clock and the UserInfo singleton outlive
        // the test, so a bought pass or a dungeon index left behind would change how the next test
        // opens the pass.
        platform::WallClock::setTimeSource({});
        UserInfo& user = UserInfo::getInstance();
        user.setIsBuyZuvuvorPass(false);
        user.setZuvuvorPassIdx(0);
        user.setZuvuvorPassType(0);
        user.setZuvuvorPassSeasonLeftTime(0.0);
        user.setCurrentByPassType(0);
        user.fieldDungeonIdx = 0;
        MissionTest::TearDown();
    }
    // Missions of orders 0 to n - 1, each with a target of 10.
    static void addMissions(int n, int questType = 1) {
        for (int order = 0; order < n; ++order) {
            auto* mission = new InfoPass();
            mission->setIdx(kPassIdx);
            mission->setOrder(order);
            mission->setQuestType(questType);
            // The target decides what the states mean: a count of 10 is a complete mission, and
            // the first mission below 10 is the current one.
            mission->setQuestCount(10);
            mission->setRewardType(1);
            mission->setRewardIdx(1);
            mission->setRewardCount(100);
            // The paid reward differs from the free one in type and count. The offer's headline is
            // checked against this one: reward type 2, index 1, five pieces.
            mission->setPassRewardType(2);
            mission->setPassRewardIdx(1);
            mission->setPassRewardCount(5);
            mission->setQuestTitle("pass_mission_title");
            GameManager::getInstance().passes().passList.adopt(mission);
        }
    }
    // One scripted reply serves repeated reads of the address until another is scripted. A test
    // that needs the next read to differ must therefore script it after the pass has opened and
    // before the action that reads again.
    void answerInfo(bool bought, const std::vector<MissionState>& states, int passIdx = kPassIdx) {
        transport->script(kInfo, {200, support::finishedBuffer([&](auto& fbb) {
                                      std::vector<flatbuffers::Offset<proto::proto_passMissionInfo>> list;
                                      for (std::size_t i = 0; i < states.size(); ++i)
                                          list.push_back(proto::Createproto_passMissionInfo(
                                              fbb, static_cast<int>(i), states[i].count, states[i].rewarded,
                                              states[i].passRewarded));
                                      return proto::Createproto_readSeasonPassReplyDirect(fbb, 5, passIdx, kSeason, bought,
                                                                                           3600, &list);
                                  }),
                                  ""});
    }
    // Result 127 accepts a claim; the tests use 7 as a refusal. One call answers a whole chain of
    // claims, since the reply stays scripted.
    void answerReward(int result) {
        transport->script(kReward, {200, support::finishedBuffer([&](auto& fbb) {
                                        return proto::Createproto_rewardSeasonPassReply(fbb, result);
                                    }),
                                    ""});
    }
    std::vector<platform::HttpTransfer> sentTo(const std::string& prefix) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent()) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // test for the prefix and does not scan the rest of the address.
            if (transfer.url.rfind(prefix, 0) == 0) found.push_back(transfer);
        }
        return found;
    }
    // Gives null both when no offer is listed and when the listed one is hidden. Use offersListed
    // to tell the two apart, as it also counts hidden offers.
    static ZuvuvorPassBuyPopup* shownOffer() {
        ZuvuvorPassBuyPopup* found = nullptr;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            if (auto* offer = dynamic_cast<ZuvuvorPassBuyPopup*>(popup); offer != nullptr && offer->isVisible()) found = offer;
        }
        return found;
    }
    static int offersListed() {
        int n = 0;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) n += dynamic_cast<ZuvuvorPassBuyPopup*>(popup) ? 1 : 0;
        return n;
    }
    // Opens the pass popup and waits for its first drawing.
    ZuvuvorPassPopup* openPass() {
        GameSceneUI* hud = GameSceneUI::getInstance();
        ZuvuvorPassPopup* popup = ZuvuvorPassPopup::create();
        // The popup joins the HUD before it is shown. showPopup starts the read, and the popup
        // must still be hidden right after it; it appears once the reply is drawn, so the info
        // reply has to be scripted beforehand.
        hud->addPopup(popup, false);
        popup->showPopup();
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
        return popup;
    }
};

TEST_F(ZuvuvorPassTest, OpeningReadsThePassFirstAndOffersItOnceADayWhileNotBought) {
    addMissions(3);
    // The effects over the paid rewards.
    resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
    resources.write("res/ui/effect/ui_effect.atlas", "");
    resources.writePng("res/ui/common/common_icon_skill_select.png", 40, 40);
    openMissions();
    answerInfo(false, {{10, false, false}, {3, false, false}, {0, false, false}});
    ZuvuvorPassPopup* popup = openPass();
    for (const char* effect : {"chapter_reward_effect", "glitter"})
        EXPECT_NE(popup->getRows()[1]->getPassCell()->getChildByName(effect), nullptr) << effect;
    // The current row's frame stretches only the 10 by 10 middle of its 40 by 40 picture.
    const platform::Scale9Sprite* frame = popup->getRows()[1]->getCurrentFrame();
    EXPECT_TRUE(frame->isVisible());
    // The insets leave 15 points on each side: 15 + 10 + 15 = 40, the picture's size. The corners
    // keep their shape while the middle stretches to 700 by 150.
    EXPECT_EQ(frame->getCapInsets(), platform::Rect(15.0f, 15.0f, 10.0f, 10.0f));
    EXPECT_EQ(frame->getContentSize(), platform::Size(700.0f, 150.0f));
    ASSERT_FALSE(sentTo(kInfo).empty());
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorPassIdx(), kPassIdx);
    // The buy popups it opens sell the pass of type 5.
    EXPECT_EQ(UserInfo::getInstance().getCurrentByPassType(), 5);
    ASSERT_EQ(popup->getRows().size(), 3u);
    EXPECT_EQ(popup->getRows()[0]->getBadgeLabel()->getString(), "-");
    EXPECT_EQ(popup->getRows()[1]->getTitleLabel()->getString(), "Win 10 times");
    // Mission 0 is complete, so mission 1 at 3 of 10 is the current one. Mission 2 is unfinished
    // as well but lies ahead, which is why it has no go button.
    EXPECT_EQ(popup->getRows()[1]->getCountLabel()->getString(), "3/10");
    // The go button is the current mission's only.
    EXPECT_TRUE(popup->getRows()[1]->getGoButton()->isVisible());
    EXPECT_FALSE(popup->getRows()[2]->getGoButton()->isVisible());
    EXPECT_TRUE(popup->getOfferBubble()->isVisible());
    EXPECT_FLOAT_EQ(popup->getTimeBox()->getContentSize().width, 320.0f);
    EXPECT_EQ(popup->getTimeLabel()->getHorizontalAlignment(), platform::TextHAlignment::RIGHT);

    ZuvuvorPassBuyPopup* offer = shownOffer();
    ASSERT_NE(offer, nullptr);
    // The mark is built from the fixed clock, 7 March 2025, with month and day unpadded: 2025_3_7.
    // The tests that hold the offer back must store it in just this form.
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("5_pass_no_show"), "2025_3_7_pass_no_show");
    // Opened from the pass: no season time; without product 6104 nothing to buy.
    EXPECT_FALSE(offer->getTimeBox()->isVisible());
    EXPECT_FALSE(offer->getOfferButton()->isEnabled());
    EXPECT_EQ(offer->getOfferButton()->label->getString(), "common_2029");

    popup->hidePopup();
    offer->hidePopup();
    // The same info reply answers this second opening, so the pass is still not bought. It is the
    // mark stored by the first opening that keeps the offer away.
    ZuvuvorPassPopup* again = openPass();
    EXPECT_EQ(offersListed(), 0);
    again->hidePopup();

    // Bought: never offered, whatever the day.
    platform::UserDefault::getInstance().setStringForKey("5_pass_no_show", "");
    answerInfo(true, {{10, false, false}, {3, false, false}, {0, false, false}});
    ZuvuvorPassPopup* bought = openPass();
    EXPECT_EQ(offersListed(), 0);
    // A bought pass disables the offer button but has no bubble node at all. The getter then
    // returns null, so a caller has to check it before use.
    EXPECT_FALSE(bought->getOfferButton()->isEnabled());
    EXPECT_EQ(bought->getOfferBubble(), nullptr);
}

// Opened as the HUD's creature pass button opens it: a read that fails leaves the cover down and
// no hidden pass on the HUD's list, and the next good read shows the one it opened.
TEST_F(ZuvuvorPassTest, AFailedOpeningReadLeavesNoHiddenPassAndTheNextOpeningShowsOne) {
    addMissions(3);
    openMissions();
    // Lists hidden passes too, because a pass that was added but never shown is just what a failed
    // opening must not leave behind.
    const auto listed = [] {
        std::vector<PopupBase*> found;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList)
            if (dynamic_cast<ZuvuvorPassPopup*>(popup) != nullptr) found.push_back(popup);
        return found;
    };
    const auto open = [] { Battle::contentScreens().openZuvuvorPass(); };
    // The first body contains zero bytes, so it is built with its length, 4 + 7 = 11; without it
    // the string would end at the first zero. The second case is a readable message of another
    // kind, sent with status 500.
    const struct {
        const char* name;
        support::ScriptedTransport::Reply reply;
    } failures[] = {
        // No table of its message: the frame refuses it before the screen reads it.
        {"unreadable", {200, std::string("\x05\x00\x00\x00garbage", 11), ""}},
        {"given up", {500, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                          return proto::Createproto_onException(fbb, 3, 0);
                      }),
                      ""}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        transport->script(kInfo, failure.reply);
        open();
        // A failed opening shows nothing to wait for, so the queued main-thread work is run out
        // before the checks. Checking at once could pass before the reply is handled.
        support::settleMainThread();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_TRUE(listed().empty());
    }
    answerInfo(true, {{10, false, false}, {3, false, false}, {0, false, false}});
    open();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !listed().empty() && listed()[0]->isVisible(); }));
    // One pass, not three: neither of the two failed attempts added a popup that the good read
    // then brought up.
    EXPECT_EQ(listed().size(), 1u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    listed()[0]->hidePopup();
}

TEST_F(ZuvuvorPassTest, TheOfferShowsItsMarkedUpTextsOverA320WideTimeBoxAndThePriceOf6104) {
    addMissions(2);
    openMissions();
    Language::TextTable texts = testing_support::currentTexts();
    // The doubled backslash puts a backslash and an n in the text, not a line break. The labels
    // must show a space in its place: "Creature Pass".
    texts["str_pass_zuvuvor"] = "Creature\\nPass";
    texts["common_2503"] = "[ff0000]%s[-] opens";
    // The colour tag may be hexadecimal, as in the text above, or nine decimal digits as here.
    // Both must vanish from the label's string, and the reward's name and count fill the rest.
    texts["common_2507"] = "[255000000]%s[-]: %s x%d";
    Language::SetTextTable(0, texts);
    InfoShop* product = new InfoShop();
    product->setIdx(ZuvuvorPassBuyPopup::kProduct);
    product->setPriceType(1);
    product->setPrice(300.0f);
    GameManager::getInstance().shop().shopList.adopt(product);
    answerInfo(false, {{10, false, false}, {0, false, false}});
    ZuvuvorPassPopup* popup = openPass();
    ZuvuvorPassBuyPopup* offer = shownOffer();
    ASSERT_NE(offer, nullptr);

    // The tags are read, not shown, on both texts.
    EXPECT_TRUE(offer->getUnlocksLabel()->getBBCode());
    EXPECT_EQ(offer->getUnlocksLabel()->getString(), "Creature Pass opens");
    EXPECT_TRUE(offer->getHeadlineLabel()->getBBCode());
    EXPECT_EQ(offer->getHeadlineLabel()->getString(),
              "Creature Pass: " + GameManager::GetRewardName(2, 1) + " x5");
    EXPECT_FLOAT_EQ(offer->getTimeBox()->getContentSize().width, 320.0f);
    EXPECT_FALSE(offer->getTimeBox()->isVisible());
    ASSERT_TRUE(offer->getOfferButton()->isEnabled());
    EXPECT_EQ(offer->getOfferButton()->getName(), "300");
    EXPECT_EQ(offer->getOfferButton()->label->getString(), "300");
    // The button stands at 0.145 of a height of 780, which is 113.1 points from the bottom.
    EXPECT_FLOAT_EQ(offer->getOfferButton()->getPositionY(), 780.0f * 0.145f);
    offer->hidePopup();
    popup->hidePopup();
}

TEST_F(ZuvuvorPassTest, OfferedForTheSeasonPassTheOfferCountsTheSeasonDown) {
    addMissions(1);
    openMissions();
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_458"] = "ends in %s";
    Language::SetTextTable(0, texts);
    UserInfo& user = UserInfo::getInstance();
    // Type 1 stands for an offer made outside the creature pass, and there the time box is shown.
    // Opening the pass itself sets the type to 5, and the offer then hides its time box.
    user.setCurrentByPassType(1);
    user.setZuvuvorPassSeasonLeftTime(3 * 86400.0 + 4 * 3600.0 + 5 * 60.0);
    PacketManager::screens().showPassBuyPopup(5);
    ZuvuvorPassBuyPopup* offer = shownOffer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->getTimeBox()->isVisible());
    const auto shown = [](double seconds) {
        return "ends in " + ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    };
    stepSeconds(0.15f);
    EXPECT_EQ(offer->getTimeLabel()->getString(), shown(3 * 86400.0 + 4 * 3600.0 + 5 * 60.0));
    // The stored time changes while the offer is open, and the label has to follow after a short
    // step. The offer thus reads the season time again and does not count down from the value it
    // opened with.
    user.setZuvuvorPassSeasonLeftTime(2 * 86400.0);
    stepSeconds(0.2f);
    EXPECT_EQ(offer->getTimeLabel()->getString(), shown(2 * 86400.0));
    // Closed, it stops reading the season; the HUD drops it then, so the test holds it.
    ZubNode::ZubLabel* label = offer->getTimeLabel();
    // Without this reference the label could be freed along with the closed offer and the last
    // check would read freed memory. The release at the end balances it.
    label->retain();
    offer->hidePopup();
    user.setZuvuvorPassSeasonLeftTime(86400.0);
    stepSeconds(0.2f);
    // The label still reads two days although the stored time is now one day, so the updates ended
    // when the offer closed.
    EXPECT_EQ(label->getString(), shown(2 * 86400.0));
    label->release();
}

TEST_F(ZuvuvorPassTest, ReceiveAllClaimsFreeThenPaidOfEachCompleteMissionInTurn) {
    addMissions(4);
    openMissions();
    UserInfo::getInstance().setIsBuyZuvuvorPass(true);
    // Mission 0 is fully claimed and mission 3 is still running at 4 of 10. That leaves missions 1
    // and 2 with two rewards each, hence four claims: 1 free, 1 paid, 2 free, 2 paid.
    answerInfo(true, {{10, true, true}, {10, false, false}, {10, false, false}, {4, false, false}});
    platform::UserDefault::getInstance().setStringForKey("5_pass_no_show", "2025_3_7_pass_no_show");
    ZuvuvorPassPopup* popup = openPass();

    // The last mission runs: skip, offer and receive-all share the bar in thirds.
    const float third = 0.8f * 700.0f / 3.0f;
    const std::pair<ZubNode::ZubSpriteButton*, float> running[] = {
        {popup->getSkipButton(), 0.2f}, {popup->getOfferButton(), 0.5f}, {popup->getReceiveAllButton(), 0.8f}};
    for (const auto& [button, share] : running) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_NEAR(button->getContentSize().width, third, 0.01f);
        EXPECT_FLOAT_EQ(button->getPositionX(), 700.0f * share);
    }
    ASSERT_TRUE(popup->getReceiveAllButton()->isEnabled());

    answerReward(127);
    // The pass is read again after the last claim, so one more read than now marks the end of the
    // chain. Waiting for the first claim alone would leave the later ones uncounted.
    const std::size_t reads = sentTo(kInfo).size();
    popup->onClick_ReceiveAll(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kInfo).size() > reads; }));
    const std::vector<platform::HttpTransfer> claims = sentTo(kReward);
    ASSERT_EQ(claims.size(), 4u);
    const std::pair<unsigned, bool> expected[] = {{1, false}, {1, true}, {2, false}, {2, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto* body = flatbuffers::GetRoot<proto::proto_rewardSeasonPass_v1>(claims[i].body.data());
        EXPECT_EQ(body->mission_order(), expected[i].first) << i;
        EXPECT_EQ(body->pass_reward(), expected[i].second) << i;
        EXPECT_EQ(body->pass_kind(), 5u) << i;
        EXPECT_EQ(body->pass_index(), static_cast<unsigned>(kPassIdx)) << i;
        EXPECT_EQ(body->season(), static_cast<unsigned>(kSeason)) << i;
    }
    EXPECT_EQ(alertText(), "common_994/common_2033");
    EXPECT_FALSE(popup->getReceiveAllButton()->isEnabled());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // Once the last mission is complete, skip leaves and the two others split the bar.
    GameManager::getInstance().passes().GetInfoPass(kPassIdx, 3)->setQuestCurrent(10);
    // The progress was changed in the table, and drawInfo redraws from there without a new read.
    // Two buttons remain, 200 points wide, centred at 245 and 455.
    popup->drawInfo();
    EXPECT_FALSE(popup->getSkipButton()->isVisible());
    EXPECT_NEAR(popup->getOfferButton()->getContentSize().width, 200.0f, 0.01f);
    EXPECT_FLOAT_EQ(popup->getOfferButton()->getPositionX(), 700.0f * 0.35f);
    EXPECT_FLOAT_EQ(popup->getReceiveAllButton()->getPositionX(), 700.0f * 0.65f);
}

TEST_F(ZuvuvorPassTest, APaidRewardLeftAloneIsClaimedUnderThePassTypeOfTheLastRead) {
    addMissions(2);
    openMissions();
    UserInfo::getInstance().setIsBuyZuvuvorPass(true);
    answerInfo(true, {{10, true, true}, {10, true, false}});
    platform::UserDefault::getInstance().setStringForKey("5_pass_no_show", "2025_3_7_pass_no_show");
    ZuvuvorPassPopup* popup = openPass();
    // The type is changed after the read, and the claim must carry 7 and not the 5 from the reply.
    // The claim therefore takes its kind from UserInfo at the moment it is sent.
    UserInfo::getInstance().setZuvuvorPassType(7);
    answerReward(127);
    const std::size_t reads = sentTo(kInfo).size();
    popup->onClick_ReceiveAll(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kInfo).size() > reads; }));
    const std::vector<platform::HttpTransfer> claims = sentTo(kReward);
    ASSERT_EQ(claims.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_rewardSeasonPass_v1>(claims[0].body.data());
    EXPECT_EQ(body->mission_order(), 1u);
    EXPECT_TRUE(body->pass_reward());
    EXPECT_EQ(body->pass_kind(), 7u);
}

TEST_F(ZuvuvorPassTest, ARefusedClaimIsNotMarkedAndTheChainGoesOn) {
    addMissions(3);
    openMissions();
    // The pass is not bought, so the paid rewards are passed over. Mission 0 has its free reward
    // already, which leaves the free rewards of missions 1 and 2.
    answerInfo(false, {{10, true, false}, {10, false, false}, {10, false, false}});
    platform::UserDefault::getInstance().setStringForKey("5_pass_no_show", "2025_3_7_pass_no_show");
    ZuvuvorPassPopup* popup = openPass();
    answerReward(7);
    const std::size_t reads = sentTo(kInfo).size();
    popup->onClick_ReceiveAll(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kInfo).size() > reads; }));
    // Two claims went out although the first was refused: a refusal moves on to the next mission
    // and does not end the chain or repeat the claim.
    EXPECT_EQ(sentTo(kReward).size(), 2u);
    const InfoPass* first = GameManager::getInstance().passes().GetInfoPass(kPassIdx, 1);
    EXPECT_FALSE(first->getIsRewarded());
}

TEST_F(ZuvuvorPassTest, SkipNeedsTheRubiesAndSendsTheCurrentMission) {
    addMissions(3);
    GameManager::SetSettingValue(E_SETTING::PASS_MISSION_SKIP, 50.0f);
    openMissions();
    answerInfo(true, {{10, true, true}, {3, false, false}, {0, false, false}});
    ZuvuvorPassPopup* popup = openPass();

    // A skip costs 50, so 49 is one short and 50 is just enough. The shortage is answered with an
    // alert and no request leaves.
    UserInfo::getInstance().setGoods(2, 49);
    popup->onClick_SkipYes();
    EXPECT_EQ(alertText(), "common_1017/common_611");
    PopupManager::getInstance()->hideAlertPopup();
    support::settleMainThread();
    EXPECT_TRUE(sentTo(kSkip).empty());

    UserInfo::getInstance().setGoods(2, 50);
    transport->script(kSkip, {200, support::finishedBuffer([](auto& fbb) {
                                  return proto::Createproto_skipSeasonPassReply(fbb, 127, 0);
                              }),
                              ""});
    // Scripted before the skip, since the skip's success reads the pass again. Mission 1 is now
    // complete in the reply, so the current mission moves from order 1 to 2.
    answerInfo(true, {{10, true, true}, {10, false, false}, {0, false, false}});
    const std::size_t reads = sentTo(kInfo).size();
    popup->onClick_SkipYes();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !PopupManager::getInstance()->isLoadingPopup() && sentTo(kInfo).size() > reads; }));
    const std::vector<platform::HttpTransfer> skips = sentTo(kSkip);
    ASSERT_EQ(skips.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_skipSeasonPassInfo>(skips[0].body.data());
    EXPECT_EQ(body->pass_kind(), 5u);
    EXPECT_EQ(body->season(), static_cast<unsigned>(kSeason));
    EXPECT_EQ(body->pass_index(), static_cast<unsigned>(kPassIdx));
    EXPECT_EQ(body->mission_order(), 1u);
    // Redrawn from the read: the current mission moved on.
    EXPECT_TRUE(support::pumpMainThreadUntil([&] { return popup->getRows()[2]->getGoButton()->isVisible(); }));
}

TEST_F(ZuvuvorPassTest, ARowScrolledOutOfTheListTakesNoTapWhileAShownOneClaims) {
    addMissions(12);
    openMissions();
    std::vector<MissionState> states(12, MissionState{10, false, false});
    answerInfo(false, states);
    platform::UserDefault::getInstance().setStringForKey("5_pass_no_show", "2025_3_7_pass_no_show");
    ZuvuvorPassPopup* popup = openPass();
    ASSERT_EQ(popup->getTouchCovers().size(), 2u);
    // The list shows its last complete mission; the first rows stand above the view.
    const auto cellAt = [](ZuvuvorMissionPassItem* row) {
        // A node's position is relative to its parent, so the parent converts it. Converting
        // through the cell itself would add its offset twice and the tap would miss.
        CellItem* cell = row->getFreeCell();
        return cell->getParent()->convertToWorldSpace(cell->getPosition());
    };
    ZuvuvorMissionPassItem* hidden = popup->getRows()[1];
    ZuvuvorMissionPassItem* shown = popup->getRows().back();
    const ZubNode::ZubSpriteButton* above = popup->getTouchCovers()[1];
    // The lower edge of the cover above the list is the top of the visible area. It is the cover's
    // position less half its height, as the position is its centre.
    const float listTop = above->getParent()
                              ->convertToWorldSpace(platform::Vec2(0.0f, above->getPositionY() -
                                                                             above->getContentSize().height / 2.0f))
                              .y;
    // Checks the setup before the tap. If the row stood inside the view, the tap would rightly
    // claim and the check for no request would fail for the wrong reason.
    ASSERT_GT(cellAt(hidden).y, listTop);
    answerReward(127);
    tap(cellAt(hidden));
    support::settleMainThread();
    EXPECT_TRUE(sentTo(kReward).empty());
    tap(cellAt(shown));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !sentTo(kReward).empty(); }));
    const std::vector<platform::HttpTransfer> claims = sentTo(kReward);
    const auto* body = flatbuffers::GetRoot<proto::proto_rewardSeasonPass_v1>(claims[0].body.data());
    EXPECT_EQ(body->mission_order(), 11u);
}

TEST_F(ZuvuvorPassTest, ARowClaimsItsFreeRewardAndShowsTheResult) {
    addMissions(2);
    openMissions();
    answerInfo(false, {{10, true, false}, {10, false, false}});
    platform::UserDefault::getInstance().setStringForKey("5_pass_no_show", "2025_3_7_pass_no_show");
    ZuvuvorPassPopup* popup = openPass();
    ZuvuvorMissionPassItem* row = popup->getRows()[1];
    EXPECT_TRUE(row->getLock()->isVisible());

    struct Case {
        int result;
        const char* alert;
        bool claimed;
    };
    // The refusal comes first because it must leave the reward unclaimed; the same row can then be
    // claimed in the second round. After an accepted claim there would be nothing left to ask for.
    for (const Case& c : {Case{7, "common_994/error 7", false}, Case{127, "common_994/common_863", true}}) {
        answerReward(c.result);
        // The mail alarm is cleared in each round, so seeing it raised means this round's claim
        // did it. An accepted claim raises it and a refused one does not.
        GameSceneUI::getInstance()->setMailAlarm(false);
        row->onClick_FreeReward(row->getFreeCell());
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); })) << c.result;
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(row->getFreeClaimed()->isVisible(), c.claimed);
        EXPECT_EQ(GameSceneUI::getInstance()->getMailAlarm(), c.claimed);
        PopupManager::getInstance()->hideAlertPopup();
    }
    // The paid reward of an unbought pass is never claimed.
    const std::size_t claims = sentTo(kReward).size();
    row->onClick_PassReward(row->getPassCell());
    support::settleMainThread();
    EXPECT_EQ(sentTo(kReward).size(), claims);
}

TEST_F(ZuvuvorPassTest, ACreatureDungeonMissionOpensTheMapOnItsUnclearedEntrance) {
    addMissions(2, 1030);
    auto* tile = new InfoWorldMap();
    tile->setX(33);
    tile->setY(19);
    // The map is keyed by position, so the key has to come from the same coordinates as the tile.
    // The shortcut must then select tile 33, 19.
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(33, 19), tile);
    setLock(92, true);
    openMissions();
    answerInfo(true, {{10, true, true}, {3, false, false}});
    ZuvuvorPassPopup* popup = openPass();
    ZuvuvorMissionPassItem* row = popup->getRows()[1];
    ASSERT_TRUE(row->isCanGoLocation());
    row->goLocation();
    auto* worldMap = dynamic_cast<WorldMapPopup*>(GameSceneUI::getInstance()->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(worldMap, nullptr);
    EXPECT_TRUE(worldMap->isVisible());
    EXPECT_EQ(worldMap->getSelectedTileX(), 33);
    EXPECT_EQ(worldMap->getSelectedTileY(), 19);
    // The pass closes on the way, which takes it off the HUD.
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(ZuvuvorPassPopup::kName), nullptr);
}

TEST_F(ZuvuvorPassTest, ACreatureScreenMissionOpensTheEquippedCreaturePagingThroughTheDecksCreatureTab) {
    addMissions(2, 23);
    // The deck's creature tab.
    setLock(32, true);
    UserInfo& user = UserInfo::getInstance();
    // The slot limit is set before the deck records are rebuilt, so that they are made under it.
    // It is a static setting and goes back to zero at the end.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
    user.clearDeckInfos();
    user.initDeckInfosIdx();
    std::vector<InfoMonster*> owned;
    for (int id : {3001, 3002}) {
        auto* creature = new InfoMonster();
        creature->setIdx(id);
        creature->setType(E_CHARACTER_TYPE::MONSTER);
        creature->setIsZuvuvor(true);
        creature->setRelease(1);
        creature->setLevel(1);
        creature->setEvolution(1);
        owned.push_back(creature);
    }
    user.setZuvuvors(owned);
    // The second of the two owned creatures is equipped. A shortcut that just opened the first
    // owned one would show 3001 and fail the check against owned[1].
    user.setZuvuvorSlot(0, 3002);
    openMissions();
    answerInfo(true, {{10, true, true}, {3, false, false}});
    ZuvuvorPassPopup* popup = openPass();
    popup->getRows()[1]->goLocation();

    UnitPopup* window = UnitPopup::getInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getCurrentHero(), owned[1]);
    auto* deck = dynamic_cast<LayerDeck*>(GameSceneUI::getInstance()->getMenuLayer(static_cast<int>(E_MENU::HEROES)));
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->getDeckView()->getCurrentTab(), DeckView::TAB_ZUVUVOR);
    std::vector<InfoUnit*> listed;
    for (InfoCharacter* entry : deck->getDeckView()->getListEntries()) listed.push_back(dynamic_cast<InfoUnit*>(entry));
    // Two empty lists would compare equal, so the deck's list must have entries before the
    // comparison with the window's list means anything. That comparison covers the order too, as
    // paging follows it.
    EXPECT_FALSE(listed.empty());
    std::vector<InfoUnit*> browsed(window->getBrowseList().begin(), window->getBrowseList().end());
    EXPECT_EQ(browsed, listed);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(ZuvuvorPassPopup::kName), nullptr);
    window->hidePopup();
    user.setZuvuvors({});
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
    user.clearDeckInfos();
}

TEST_F(ZuvuvorPassTest, InsideADungeonTheCreatureDungeonShortcutOnlyToastsAndThePassStaysOpen) {
    addMissions(2, 1030);
    setLock(92, true);
    openMissions();
    answerInfo(true, {{10, true, true}, {3, false, false}});
    ZuvuvorPassPopup* popup = openPass();
    // A non-zero index means the player is inside a dungeon. It is set after the pass has opened,
    // so the shortcut has to look at it when it is tapped; TearDown clears it.
    UserInfo::getInstance().fieldDungeonIdx = 4;
    popup->getRows()[1]->goLocation();
    EXPECT_EQ(toastText(), Language::Lang("str_dungeon_pass_shortcuts"));
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(ZuvuvorPassPopup::kName), popup);
    EXPECT_TRUE(popup->isVisible());
    auto* worldMap = dynamic_cast<WorldMapPopup*>(GameSceneUI::getInstance()->getPrebuilt("WorldMapPopup"));
    EXPECT_FALSE(worldMap->isVisible());
}

TEST_F(ZuvuvorPassTest, UnderTheTutorialTheDailyOfferHidesAtOnceYetTheDayIsSpent) {
    addMissions(2);
    openMissions();
    answerInfo(false, {{10, true, false}, {3, false, false}});
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    // The tutorial layer must be visible before the pass opens, because the offer comes up with
    // the pass. The day's mark is still written, so no second offer follows that day.
    tutorial->setVisible(true);
    openPass();
    EXPECT_EQ(shownOffer(), nullptr);
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("5_pass_no_show"), "2025_3_7_pass_no_show");
    tutorial->setVisible(false);
}

TEST_F(ZuvuvorPassTest, EachRowMarksWhatItsMissionHasClaimedAndDimsTheMissionsAhead) {
    // The expected marks for one state. Row 3 has both claim flags set at 3 of 10 and still shows
    // no mark, so a claim counts only on a complete mission; row 2 shows that the paid mark does
    // not need the free one.
    struct Row {
        MissionState state;
        bool freeMark;
        bool paidMarkWhenBought;
        bool dimmed;
    };
    // Row 3 is the current mission; row 4 lies ahead of it.
    const Row rows[] = {{{10, true, true}, true, true, false},
                        {{10, true, false}, true, false, false},
                        {{10, false, true}, false, true, false},
                        {{3, true, true}, false, false, false},
                        {{0, false, false}, false, false, true}};
    addMissions(5);
    openMissions();
    // The second round opens an unbought pass, which would bring up the offer on top. Today's mark
    // keeps it away.
    platform::UserDefault::getInstance().setStringForKey("5_pass_no_show", "2025_3_7_pass_no_show");
    for (const bool bought : {true, false}) {
        std::vector<MissionState> states;
        for (const Row& row : rows) states.push_back(row.state);
        answerInfo(bought, states);
        ZuvuvorPassPopup* popup = openPass();
        ASSERT_EQ(popup->getRows().size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << i << (bought ? " bought" : " not bought"));
            const ZuvuvorMissionPassItem* item = popup->getRows()[i];
            EXPECT_EQ(item->getFreeClaimed()->isVisible(), rows[i].freeMark);
            // The paid mark needs both a bought pass and a claimed reward. The free mark in the
            // line above does not depend on the purchase.
            EXPECT_EQ(item->getPassClaimed()->isVisible(), bought && rows[i].paidMarkWhenBought);
            EXPECT_EQ(item->getLock()->isVisible(), !bought);
            EXPECT_EQ(item->getMissionDimmer()->isVisible(), rows[i].dimmed);
            EXPECT_EQ(item->getCurrentFrame()->isVisible(), i == 3);
        }
        popup->hidePopup();
    }
}

// A free reward claimed in a row re-reads the pass; an unbought pass is then offered when no free
// reward from the second row on is left, which a pass of one mission or none never has.
struct FreeClaimCase {
    const char* name;
    int missions;
    int row;
    bool bought;
    int rereadIdx;
    std::vector<MissionState> reread;
    bool offered;
};

// GoogleTest finds this overload through the argument's type and prints the case's name in its
// reports; without it the struct would be printed as raw bytes.
void PrintTo(const FreeClaimCase& c, std::ostream* out) { *out << c.name; }

class ZuvuvorPassFreeClaimTest : public ZuvuvorPassTest, public testing::WithParamInterface<FreeClaimCase> {};

TEST_P(ZuvuvorPassFreeClaimTest, TheOfferFollowsTheFreeRewardsTheReReadLeaves) {
    const FreeClaimCase& c = GetParam();
    SCOPED_TRACE(c.name);
    addMissions(c.missions);
    openMissions();
    answerInfo(c.bought, std::vector<MissionState>(static_cast<std::size_t>(c.missions), MissionState{10, false, false}));
    // Today's mark stops the offer on opening. The cases that expect an offer after the claim
    // still get one, so that offer does not heed the mark.
    platform::UserDefault::getInstance().setStringForKey("5_pass_no_show", "2025_3_7_pass_no_show");
    ZuvuvorPassPopup* popup = openPass();
    ASSERT_EQ(offersListed(), 0);

    // Replaces the reply the pass was opened with, so it must come after openPass and before the
    // claim that triggers the new read.
    answerInfo(c.bought, c.reread, c.rereadIdx);
    answerReward(127);
    const std::size_t reads = sentTo(kInfo).size();
    ZuvuvorMissionPassItem* row = popup->getRows()[static_cast<std::size_t>(c.row)];
    row->onClick_FreeReward(row->getFreeCell());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
    EXPECT_EQ(alertText(), "common_994/common_863");
    // A bought pass must not read again, and the absence of a request cannot be waited for. The
    // queued work is run out first and the number of reads compared after it.
    if (c.bought) {
        support::settleMainThread();
        EXPECT_EQ(sentTo(kInfo).size(), reads);
    } else {
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kInfo).size() > reads; }));
        support::settleMainThread();
    }
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(shownOffer() != nullptr, c.offered);
}

// In the second case the remaining reward belongs to a mission at 4 of 10 and still holds the
// offer back, so unclaimed is what counts, not ready to claim. In the first case just the first
// row is left, which is not looked at, and the offer comes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZuvuvorPassFreeClaimTest,
    testing::Values(
        FreeClaimCase{"the first row's own free reward does not count", 2, 1, false, kPassIdx,
                      {{10, false, false}, {10, true, false}}, true},
        FreeClaimCase{"a free reward left further down", 3, 1, false, kPassIdx,
                      {{10, true, false}, {10, true, false}, {4, false, false}}, false},
        FreeClaimCase{"a pass of one mission has none past the first row", 1, 0, false, kPassIdx, {{10, false, false}},
                      true},
        FreeClaimCase{"a re-read pass without missions has none left", 2, 1, false, 0, {}, true},
        FreeClaimCase{"a bought pass is neither re-read nor offered", 2, 1, true, kPassIdx,
                      {{10, true, false}, {10, true, false}}, false}));

// Where a mission's go button leads by its quest type, behind that content's lock.
enum class Reached { LockToast, Crafting, TownExchange, WorldMap };

struct GoCase {
    const char* name;
    int questType;
    int lock;
    bool lockOpen;
    Reached reached;
};

// Reports the case by its name, as for the free claim cases above.
void PrintTo(const GoCase& c, std::ostream* out) { *out << c.name; }

class ZuvuvorPassGoTest : public ZuvuvorPassTest, public testing::WithParamInterface<GoCase> {};

TEST_P(ZuvuvorPassGoTest, TheGoButtonLeadsWhereTheMissionIsDoneAndClosesThePass) {
    const GoCase& c = GetParam();
    addMissions(2, c.questType);
    // Lock number 0 marks a destination without a lock. No lock is set up for it, and its lockOpen
    // value goes unused.
    if (c.lock != 0) setLock(c.lock, c.lockOpen);
    openMissions();
    answerInfo(true, {{10, true, true}, {3, false, false}});
    ZuvuvorPassPopup* popup = openPass();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ZuvuvorMissionPassItem* row = popup->getRows()[1];
    // The answer is about the mission type and not the lock: closed contents return true as well.
    // It is false just for the type without a place of its own, and goLocation still opens the
    // plain map for that one.
    EXPECT_EQ(row->isCanGoLocation(), c.reached != Reached::WorldMap);
    row->goLocation();

    auto* worldMap = dynamic_cast<WorldMapPopup*>(hud->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(worldMap, nullptr);
    EXPECT_EQ(worldMap->isVisible(), c.reached == Reached::WorldMap);
    LayerMaking* making = LayerMaking::fromHud();
    ASSERT_NE(making, nullptr);
    EXPECT_EQ(making->isVisible(), c.reached == Reached::Crafting);
    bool trading = false;
    // The trade popup is looked for by type among the listed popups. The map and the crafting
    // layer are there before the tap, so for them being visible is what counts.
    for (PopupBase* listed : hud->popupList) trading = trading || dynamic_cast<TownPieceTradePopup*>(listed) != nullptr;
    EXPECT_EQ(trading, c.reached == Reached::TownExchange);
    if (c.reached == Reached::LockToast) {
        EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(c.lock)));
        // A closed lock must leave the pass where it is, still listed and visible, so that the
        // player keeps the mission list. The other destinations take it off the HUD.
        EXPECT_EQ(hud->getPopup(ZuvuvorPassPopup::kName), popup);
        EXPECT_TRUE(popup->isVisible());
    } else {
        EXPECT_EQ(hud->getPopup(ZuvuvorPassPopup::kName), nullptr);
    }
}

// Lock 16 is tried closed with type 24 and open with type 26, so both the toast and the crafting
// tab are seen behind one lock. The two cases without a lock cover the town exchange and the
// fallback to the map.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZuvuvorPassGoTest,
    testing::Values(GoCase{"a closed creature park", 1009, 11, false, Reached::LockToast},
                    GoCase{"a closed creature dungeon", 1031, 92, false, Reached::LockToast},
                    GoCase{"a closed crafting tab", 24, 16, false, Reached::LockToast},
                    GoCase{"an open crafting tab", 26, 16, true, Reached::Crafting},
                    GoCase{"the town exchange shop", 1015, 0, false, Reached::TownExchange},
                    GoCase{"any other type opens the plain map", 999, 0, false, Reached::WorldMap}));

}  // namespace
