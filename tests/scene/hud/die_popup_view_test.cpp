// The HUD's defeat popup: its layout by the power buff, the three views, the ad revive against a
// scripted server and the growth shortcuts.
#include "scene/hud/die_popup_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/world_tables.h"
#include "features/shop/layer_shop.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_fixture.h"
#include "hero_generated.h"
#include "package_generated.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/kits/attribution_kit.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer.h"
#include "platform/scene/scene.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "shop_generated.h"
#include "state/contents_timer.h"
#include "support/advert_routes.h"
#include "support/daily_quest_rows.h"
#include "timers_generated.h"
#include "toolkit/zub_label.h"
#include "ui/counting_popup.h"
#include "ui/game_button.h"
#include "ui/layer_deck.h"
#include "ui/price_button.h"
#include "ui/rewarded_video.h"
#include "ui/text_button.h"

namespace deck_test {
namespace {

constexpr const char* kRevivePath = "/v1/user/hero/reviveHeroInBattle";
constexpr const char* kTimingPath = "/v1/updateTimingData";
// The same number keys the user's timer in setTimer and getTimer and travels as resource_time_type
// in the finish report, so a test can tell from a request which advert it was for.
constexpr int kRevive = 31;
constexpr int kPowerBuff = 11;

class DiePopupViewTest : public DeckViewTest {
protected:
    void SetUp() override {
        // The panel is measured when the HUD builds the popup.
        resources.writePng("res/ui/common/small_popup/common_spopup_bg_2.png", 620, 975);
        // Has to follow the PNG above and precede everything below, which uses the user, server
        // and scene that the base fixture provides.
        DeckViewTest::SetUp();
        resources.write("res/ui/effect/tutorial.json", R"({"animations": [{"name": "tutorial_hand", "duration": 1}]})");
        resources.write("res/ui/effect/tutorial.atlas", "");
        Language::TextTable table = texts();
        // Each key is mapped to itself, so a label assertion names the text key the view picked
        // and does not depend on any wording.
        for (const char* key : {"common_628", "common_1202", "common_1400", "common_1624", "common_2434", "common_393",
                                "common_942", "common_396", "common_1017", "common_696", "common_671"})
            table[key] = key;
        Language::SetTextTable(0, table);
        for (const auto& [setting, value] : std::vector<std::pair<E_SETTING, float>>{
                 {E_SETTING::HERO_REVIVE_GEM, 50}, {E_SETTING::AD_FREE_REVIVE, 1}, {E_SETTING::DIE_TUTO, 5}})
            GameManager::SetSettingValue(setting, value);
        // True opens a content. All four start open, so a disabled shortcut in a test comes from
        // the lock that test closed or from the view it asked for.
        for (int lock : {16, 44, 45, 46}) setLock(lock, true);
        // Far enough along for the normal view. The tests for the early and the guided view set 2
        // and 3 instead.
        user().mainQuestIdx = 200;
        user().setTimer(kRevive, 0, 0, 0);
        user().setTimer(kPowerBuff, 0, 0, 0);
        answerAdverts(0, 0);
        // The 10 in this reply is what a test later finds as the user's goods 2, which shows that
        // the reply was applied.
        server.route("POST", kRevivePath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                      return proto::Createproto_reviveHeroInBattleReply(fbb, 0, 10);
                                                                  })});
        server.route("POST", kTimingPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                      return proto::Createproto_updateTimingDataReply(fbb, 127);
                                                                  })});
        // No video plays: the player just stores the result callback, and the test calls it with
        // the result it wants, at the moment it wants. The player replaced here is kept so that
        // TearDown can put it back.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            videoCallbacks().push_back(std::move(callback));
        });
        // Event names gathered by earlier tests would otherwise show up in the exact comparisons
        // of eventNames().
        platform::AttributionKit::getInstance().reset();
        battle = Battle::create();
        GameScene::getInstance()->addChild(battle);
        // The guided view's test looks up the hero of slot 0 through this slot type, so it decides
        // which team the popup is about.
        battle->setSlotType(kDungeon);
        popup = DiePopupView::fromHud();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // popup. TearDown still runs and therefore does not touch the popup.
        ASSERT_NE(popup, nullptr);
    }
    // Undoes what outlives a single test: the player, the stored callbacks, the timers, the advert
    // pass and the current dungeon. The base TearDown comes last because the steps before it still
    // use the user and the scene.
    void TearDown() override {
        rewarded_video::setPlayer(previousPlayer);
        videoCallbacks().clear();
        user().setTimer(kRevive, 0, 0, 0);
        user().setTimer(kPowerBuff, 0, 0, 0);
        // Stays null unless the test called turnAdvertPassOn().
        if (pass != nullptr) pass->setDay(0);
        // The scene can already be gone: one test replaces it with an empty one before it ends.
        if (GameScene* scene = GameScene::getInstance()) scene->setCurrentDungeon(nullptr);
        user().fieldDungeonIdx = 0;
        DeckViewTest::TearDown();
    }

    // The player lambda captures nothing and reaches the callbacks through this static. It is
    // shared by every test of the process, which is why TearDown empties it.
    static std::vector<rewarded_video::ResultCallback>& videoCallbacks() {
        static std::vector<rewarded_video::ResultCallback> callbacks;
        return callbacks;
    }
    // The read answers the revive timer with that cool time; the report counts the advert.
    void answerAdverts(int useCount, int coolTime) {
        // The first timer answers the read made before a video, the second the report made after
        // it. With answerAdverts(0, 3661) the read gives 0 uses and 3661 seconds, while a report
        // would give 1 use and no cool time.
        support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(kRevive, useCount, coolTime, 0),
                                    proto::proto_contentsTimerInfo(kRevive, useCount + 1, 0, 0));
    }
    void turnAdvertPassOn() { pass = support::turnAdvertPassOn(); }
    // Keeps the order of arrival and leaves out other traffic, such as the timing report sent by
    // each show, so tests can compare the whole sequence exactly.
    std::vector<std::string> advertPaths() const {
        std::vector<std::string> paths;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == support::kAdsTimePath || request.path == support::kFinishAdsPath || request.path == kRevivePath)
                paths.push_back(request.path);
        return paths;
    }
    // The shown rows in kind order.
    std::vector<int> shownRows() const {
        std::vector<int> rows;
        for (int kind = 0; kind < DiePopupCell::kTypes; ++kind)
            if (popup->getCell(kind)->isVisible()) rows.push_back(kind);
        return rows;
    }
    void show() {
        // Both callbacks just record. The flag given to the second is false when the player taps
        // the give-up button and true when a growth shortcut closes the popup.
        popup->showPopup([this] { ++revives; }, [this](bool byShortcut) { giveUps.push_back(byShortcut); });
    }
    // Makes hero 1 (slot 0 of the field team) able to level up once, or not.
    static void heroCanLevelUp(bool can) {
        // Only the gold price differs between the two cases: 0 is affordable with any purse,
        // 999999 is meant to be out of the hero's reach. The tables are read by
        // isUpgradeLevelEnable(), so this must run before show() picks its view.
        loadRow("character_data_maxlevel", R"({"level": 5, "max_level": 50})");
        loadRow("character_data_exp", can ? R"({"level": 10, "count": 0, "gold": 0})"
                                          : R"({"level": 10, "count": 0, "gold": 999999})");
    }
    // The lower edge of the subtitle is the line from which the row positions are measured.
    static float subTitleBottom(const DiePopupView& view) { return view.getSubTitleLabel()->getBoundingBox().getMinY(); }

    rewarded_video::Player previousPlayer = nullptr;
    // Popup and battle are plain pointers to nodes that live in the scene; they dangle once the
    // scene is replaced, so a test that does so must clear them.
    DiePopupView* popup = nullptr;
    Battle* battle = nullptr;
    InfoShop* pass = nullptr;
    int revives = 0;
    // One entry for each time the popup gave up, in order, so both the number of calls and their
    // flags can be checked.
    std::vector<bool> giveUps;
};

TEST_F(DiePopupViewTest, ThePowerBuffRowShowsOnlyWhileTheBuffIsNotRunning) {
    const platform::Size layer = popup->getContentSize();
    const struct {
        const char* what;
        int buffCoolTime;
        float height;
        float y;
        std::vector<int> rows;
    } cases[] = {
        {"buff running", 120, 975.0f, layer.height * 0.45f, {1, 2, 3, 4}},
        {"buff over", 0, 1100.0f, layer.height * 0.5f, {0, 1, 2, 3, 4}},
    };
    // The short layout comes first and the tall one second on the same popup, so the second pass
    // also proves that the row and the height come back after having been taken away.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user().setTimer(kPowerBuff, c.buffCoolTime, 0, 0);
        show();
        EXPECT_TRUE(popup->isVisible());
        EXPECT_FLOAT_EQ(popup->getBackground()->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(popup->getBackground()->getPositionX(), layer.width * 0.5f);
        EXPECT_FLOAT_EQ(popup->getBackground()->getPositionY(), c.y);
        ASSERT_EQ(shownRows(), c.rows);
        const float bottom = subTitleBottom(*popup);
        // Rows are placed by their turn among the shown ones, not by kind. The first sits 135 - 50
        // = 85 below the subtitle, the second 220, the third 355. While the buff runs, kind 1
        // takes the first place and no gap is left for kind 0.
        for (std::size_t n = 0; n < c.rows.size(); ++n)
            EXPECT_FLOAT_EQ(popup->getCell(c.rows[n])->getPositionY(), bottom - 135.0f * static_cast<float>(n + 1) + 50.0f)
                << c.rows[n];
        popup->hidePopup();
    }
    EXPECT_TRUE(soundRequested("sound/ui/ui_failed.mp3"));
    // Every show reports the limited-offer trigger.
    awaitRequests(kTimingPath, 2);
    // Other requests may be recorded in between, so the loop picks out the timing reports; the
    // wait above ensures that both shows have sent theirs.
    for (const support::RecordedRequest& request : server.requests()) {
        if (request.path != kTimingPath) continue;
        const auto* body = flatbuffers::GetRoot<proto::proto_updateTimingData_v1>(request.body.data());
        EXPECT_EQ(static_cast<int>(body->type()), 6);
    }
}

// The buff button carries its caption beside the icon and the buff's minutes on the strip below.
TEST_F(DiePopupViewTest, TheBuffButtonNamesItsBuffAndItsMinutes) {
    show();
    ZubNode::ZubSpriteButton* buff = popup->getCell(DiePopupCell::TYPE_ADS_BUFF)->getButton();
    ASSERT_NE(buff, nullptr);
    const platform::Size size = buff->getContentSize();
    EXPECT_EQ(size, platform::Size(152, 92));
    ASSERT_NE(buff->label, nullptr);
    ASSERT_NE(buff->label2, nullptr);
    const platform::Node* icon = buff->getChildByName("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(buff->label->getPositionX(), size.width * 0.6f);
    EXPECT_FLOAT_EQ(buff->label->getPositionY(), icon->getPositionY() - 4.0f);
    EXPECT_EQ(buff->label->getOutlineColor(), platform::Color4B::BLACK);
    EXPECT_EQ(buff->label->getOutlineSize(), 1);
    // Whole minutes: the integer division drops leftover seconds, so 600 gives "10m" and 659 would
    // as well.
    const auto seconds = static_cast<long long>(GameManager::GetSettingValue(E_SETTING::ADS_POWER_COUNT));
    EXPECT_EQ(buff->label2->getString(), std::to_string(seconds / 60) + "m");
    // Centred on the strip, 14 above the button's foot.
    const float stripHeight = size.height * 0.3f;
    EXPECT_FLOAT_EQ(buff->label2->getPositionX(), size.width * 0.5f);
    // With the button 92 high the strip is 27.6, its middle 13.8, and the caption lands at 27.8.
    EXPECT_FLOAT_EQ(buff->label2->getPositionY(), stripHeight * 0.5f + 14.0f);
    EXPECT_EQ(buff->label2->getOutlineSize(), 1);
}

TEST_F(DiePopupViewTest, TheButtonsNameThePlaceAndThePrice) {
    show();
    EXPECT_EQ(popup->getTextButton()->label->getString(), "common_628");
    EXPECT_EQ(popup->getPriceButton()->label->getString(), "common_1400");
    // The price is the HERO_REVIVE_GEM setting of 50 made in SetUp.
    EXPECT_EQ(popup->getPriceButton()->label2->getString(), "50");
    EXPECT_EQ(popup->getAdsButton()->label->getString(), "common_1400");
    // The small control at the layer's origin redraws the popup: the buff row comes back once
    // the buff has run out.
    ZubNode::ZubSpriteButton* redraw = popup->getTestButton();
    ASSERT_NE(redraw, nullptr);
    EXPECT_EQ(redraw->label->getString(), "테스트");
    EXPECT_EQ(redraw->getPosition(), platform::Vec2(0, 0));
    EXPECT_EQ(redraw->getContentSize(), platform::Size(100, 30));
    // Changing the timer does not redraw the popup by itself. drawUI() is called to take the buff
    // row away; after the timer is cleared the tap has to bring it back, which proves that the
    // button really redraws.
    user().setTimer(kPowerBuff, 120, 0, 0);
    popup->drawUI();
    EXPECT_EQ(shownRows(), (std::vector<int>{1, 2, 3, 4}));
    user().setTimer(kPowerBuff, 0, 0, 0);
    tapNode(redraw);
    EXPECT_EQ(shownRows(), (std::vector<int>{0, 1, 2, 3, 4}));

    // The map takes over the new dungeon, so the test never deletes it. The scene's current
    // dungeon and the user's field index are set together here, and TearDown resets both.
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(5);
    GameManager::getInstance().world().dungeonMap.adopt(5, dungeon);
    GameScene::getInstance()->setCurrentDungeon(dungeon);
    user().fieldDungeonIdx = 5;
    popup->drawUI();
    // The same button read "common_628" before the dungeon was entered, so the caption is chosen
    // again at every redraw.
    EXPECT_EQ(popup->getTextButton()->label->getString(), "common_1202");
}

TEST_F(DiePopupViewTest, NewPlayersSeeTheEarlyOrTheGuidedView) {
    // The early view: only giving up.
    user().mainQuestIdx = 2;
    show();
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
    EXPECT_FALSE(popup->getAdsButton()->isEnabled());
    EXPECT_TRUE(popup->getTextButton()->isEnabled());
    for (int kind = 0; kind < DiePopupCell::kTypes; ++kind) {
        // The cast gives null both when the child is missing and when it is not a colour layer, so
        // the assertion covers the two cases.
        auto* blind = dynamic_cast<platform::LayerColor*>(popup->getCell(kind)->getChildByName("blind"));
        ASSERT_NE(blind, nullptr) << kind;
        EXPECT_EQ(blind->getOpacity(), 180) << kind;
        EXPECT_FALSE(popup->getCell(kind)->getButton()->isEnabled()) << kind;
    }
    // The ad button follows the revive counter from the next refresh on.
    step(0.6f);
    step(0.6f);
    step(0.1f);
    EXPECT_TRUE(popup->getAdsButton()->isEnabled());
    popup->hidePopup();
    // Hiding removes the dimming, so the next view starts from bare rows and adds only its own.
    EXPECT_EQ(popup->getCell(1)->getChildByName("blind"), nullptr);

    // The guided view points at the hero row while a hero of the team can level up.
    user().mainQuestIdx = 3;
    heroCanLevelUp(true);
    // Checks the precondition first: if the loaded tables did not allow a level-up, a missing hand
    // below would say nothing about the popup.
    ASSERT_TRUE(user().getEquipUnit(battle->getSlotType(), 0)->isUpgradeLevelEnable());
    show();
    platform::Node* hand = popup->getBackground()->getChildByName("hand");
    ASSERT_NE(hand, nullptr);
    DiePopupCell* hero = popup->getCell(DiePopupCell::TYPE_HERO);
    // The hand stands 185 to the right of the row's own position, at the same height.
    EXPECT_FLOAT_EQ(hand->getPositionX(), hero->getPositionX() + 185.0f);
    EXPECT_FLOAT_EQ(hand->getPositionY(), hero->getPositionY());
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
    EXPECT_FALSE(popup->getTextButton()->isEnabled());
    // The early view disabled the hero row; the guided view gives it back.
    EXPECT_TRUE(hero->getButton()->isEnabled());
    EXPECT_EQ(hero->getChildByName("blind"), nullptr);
    // Only the row the hand points at is left open; this one stands for the others, which stay
    // dimmed.
    EXPECT_NE(popup->getCell(DiePopupCell::TYPE_MAKING)->getChildByName("blind"), nullptr);
    popup->hidePopup();
    EXPECT_EQ(popup->getBackground()->getChildByName("hand"), nullptr);

    // Without a hero to level, the normal view.
    heroCanLevelUp(false);
    // The quest index is still 3. Only the price of the level-up changed, so the choice between
    // guided and normal view is made anew at each show.
    show();
    EXPECT_EQ(popup->getBackground()->getChildByName("hand"), nullptr);
    EXPECT_TRUE(popup->getPriceButton()->isEnabled());
    EXPECT_TRUE(popup->getTextButton()->isEnabled());
}

TEST_F(DiePopupViewTest, TheNormalViewFollowsTheContentLocks) {
    setLock(16, false);
    setLock(44, false);
    show();
    DiePopupCell* making = popup->getCell(DiePopupCell::TYPE_MAKING);
    EXPECT_FALSE(making->getButton()->isEnabled());
    // The notice is created when the lock first applies and is later hidden, not removed: after
    // the lock opens, the same getter still returns it.
    ASSERT_NE(making->getLockNotice(), nullptr);
    EXPECT_TRUE(making->getLockNotice()->isVisible());
    EXPECT_FALSE(popup->getCell(DiePopupCell::TYPE_SHOP)->getButton()->isEnabled());
    EXPECT_TRUE(popup->getCell(DiePopupCell::TYPE_PACKAGE)->getButton()->isEnabled());
    EXPECT_TRUE(popup->getCell(DiePopupCell::TYPE_ADS_BUFF)->getButton()->isEnabled());
    // Lock 16 alone gives the making row back. Lock 44 stays closed, so the two locks are not tied
    // together.
    setLock(16, true);
    popup->drawUI();
    EXPECT_TRUE(making->getButton()->isEnabled());
    EXPECT_FALSE(making->getLockNotice()->isVisible());
}

TEST_F(DiePopupViewTest, TheChoicesRunTheBattlesCallbacksAndLogWhereThePartyFell) {
    show();
    // Neither choice hides the popup by itself, as the second tap still lands; what follows is
    // left to the callbacks.
    tapNode(popup->getPriceButton());
    tapNode(popup->getTextButton());
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(giveUps, std::vector<bool>{false});

    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(5);
    dungeon->setX(12);
    dungeon->setY(34);
    GameManager::getInstance().world().dungeonMap.adopt(5, dungeon);
    GameScene::getInstance()->setCurrentDungeon(dungeon);
    user().fieldDungeonIdx = 5;
    // The first give-up above happened outside a dungeon. Clearing the log here lets the last
    // check demand exactly one event from the second.
    platform::AttributionKit::getInstance().reset();
    popup->drawUI();
    tapNode(popup->getTextButton());
    // The name is built from the dungeon's x and y, here 12 and 34.
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_diePosition_12_34"});
}

TEST_F(DiePopupViewTest, AWatchedAdvertRevivesThePartyAfterTheReportsWait) {
    // Added before the tap so that its count can show whether the watched advert was credited.
    InfoQuestDaily* advertQuest = support::addFarDailyQuest(1036);
    show();
    tapNode(popup->getAdsButton());
    // A tap first asks the server for the timer; the video starts only once the answer allows it,
    // hence the wait for a request and then for a callback.
    awaitRequests(support::kAdsTimePath, 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames().back(), "m_ad_revive");
    // Result 0 is the only one that counts as watched; the failure test goes through the others.
    videoCallbacks().front()(0);
    settle();
    // settle() delivers what is pending but lets no play time pass, so the finish report must
    // still be missing. The 2.1 seconds stepped next carry the game past the delay.
    EXPECT_EQ(advertPaths(), std::vector<std::string>{support::kAdsTimePath});
    step(2.1f);
    awaitRequests(kRevivePath, 1);
    awaitReply();
    EXPECT_EQ(advertPaths(), (std::vector<std::string>{support::kAdsTimePath, support::kFinishAdsPath, kRevivePath}));
    for (const support::RecordedRequest& request : server.requests()) {
        if (request.path == support::kFinishAdsPath) {
            const auto* body = flatbuffers::GetRoot<proto::proto_finishAds>(request.body.data());
            EXPECT_EQ(body->resource_time_type(), kRevive);
            EXPECT_EQ(body->ads_choice_type(), 2);
        }
        if (request.path == kRevivePath) {
            // The flag sets this revive apart from one paid with gems.
            EXPECT_TRUE(flatbuffers::GetRoot<proto::proto_reviveHeroInBattle>(request.body.data())->by_ads());
        }
    }
    // The revive reply revived the party and hid the popup.
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(user().getGoods(2), 10u);
    EXPECT_EQ(advertQuest->getCount(), 1) << "a watched revive advert counts in the daily quest";
}

TEST_F(DiePopupViewTest, TheAdvertPassSkipsTheVideoAndTheWait) {
    // Has to come before show(), which dresses the advert button for the pass.
    turnAdvertPassOn();
    show();
    auto* advert = dynamic_cast<GameButton*>(popup->getAdsButton());
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->getButtonType(), GameButton::TYPE_ADS_FREE);
    tapNode(popup->getAdsButton());
    awaitRequests(support::kAdsTimePath, 1);
    EXPECT_EQ(advertPaths(), std::vector<std::string>{support::kAdsTimePath}) << "the report waits for the next frame";
    // One frame with no time in it is enough here, whereas a watched video needs the 2.1 seconds
    // of the test before.
    step(0.0f);
    awaitRequests(kRevivePath, 1);
    awaitReply();
    EXPECT_TRUE(videoCallbacks().empty());
    EXPECT_EQ(advertPaths(), (std::vector<std::string>{support::kAdsTimePath, support::kFinishAdsPath, kRevivePath}));
}

TEST_F(DiePopupViewTest, AnAdvertAnswerThatComesAfterTheMainSceneWentTouchesNothing) {
    turnAdvertPassOn();
    // Replaces the route from SetUp with one whose answer is held back until release(), which
    // leaves room to change the scene while the request is out.
    server.route("POST", support::kFinishAdsPath,
                 support::heldReply(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     const proto::proto_contentsTimerInfo counted(kRevive, 1, 0, 0);
                     proto::proto_finishAdsReplyBuilder reply(fbb);
                     reply.add_result(127);
                     reply.add_timer(&counted);
                     return reply.Finish();
                 })));
    show();
    tapNode(popup->getAdsButton());
    awaitRequests(support::kAdsTimePath, 1);
    step(0.0f);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsHeld() == 1; }));

    // Play went back to the intro scene while the report was out.
    popup = nullptr;
    battle = nullptr;
    platform::Director::getInstance()->replaceScene(platform::Scene::create());
    // The replacement takes effect on the next frame; the assertion after it confirms that the old
    // scene is really gone before the answer is let through.
    step(0.0f);
    ASSERT_EQ(GameScene::getInstance(), nullptr);
    server.release();
    settle();
    const ContentsTimer* timer = user().getTimer(kRevive);
    ASSERT_NE(timer, nullptr);
    // The held answer carries 1 use, so a 0 here proves it was dropped. The cool time below is 0
    // in the answer as well and could not tell the difference alone.
    EXPECT_EQ(timer->getUseCount(), 0) << "the answer's timer is not stored";
    EXPECT_EQ(timer->getCoolTime(), 0);
    EXPECT_TRUE(server.requestsTo(kRevivePath).empty()) << "the revive is not called back";
}

TEST_F(DiePopupViewTest, AFailedVideoOrARunningCoolTimeRevivesNobody) {
    // No video holds back touches while its toast shows; a video that failed or was closed early
    // tells so in a plain toast. A result the kit never gives (7) is a failure as well, never a
    // watched video: a failure is not reported as success.
    const struct {
        int result;
        const char* toast;
        bool holdsTouches;
    } cases[] = {{2, "common_393", true}, {1, "common_942", false}, {3, "common_942", false}, {7, "common_942", false}};
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Without this the wait below would be satisfied at once by the callback of the case
        // before.
        videoCallbacks().clear();
        tapNode(popup->getAdsButton());
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
        videoCallbacks().front()(c.result);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(PopupManager::getInstance()->isToastHoldingTouches(), c.holdsTouches);
        // Runs past the delay after which a watched video is reported, so a report wrongly
        // scheduled by a failure would have been sent before the paths are checked.
        step(2.1f);
        settle();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    }
    for (const std::string& path : advertPaths()) EXPECT_EQ(path, support::kAdsTimePath);

    // The server's read says the revive advert is still cooling down.
    answerAdverts(0, 3661);
    videoCallbacks().clear();
    tapNode(popup->getAdsButton());
    // Each of the four failed videos was preceded by one read, and this tap makes the fifth.
    awaitRequests(support::kAdsTimePath, 5);
    awaitReply();
    EXPECT_EQ(alertText(), "common_1017|common_396");
    // The read's 3661 seconds stop the flow before a video is started, although the local timer
    // still had the button enabled.
    EXPECT_TRUE(videoCallbacks().empty());
}

TEST_F(DiePopupViewTest, AFailedPowerBuffVideoGrantsNothingAndTellsWhy) {
    const struct {
        int result;
        const char* toast;
        bool holdsTouches;
    } cases[] = {{2, "common_393", true}, {1, "common_942", false}, {3, "common_942", false}};
    show();
    ZubNode::ZubSpriteButton* buff = popup->getCell(DiePopupCell::TYPE_ADS_BUFF)->getButton();
    ASSERT_NE(buff, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        videoCallbacks().clear();
        tapNode(buff);
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
        videoCallbacks().front()(c.result);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(PopupManager::getInstance()->isToastHoldingTouches(), c.holdsTouches);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        step(2.1f);
        settle();
    }
    // Unlike the revive advert, the buff's video starts without asking the server first, so not
    // even a read may appear here.
    EXPECT_TRUE(advertPaths().empty()) << "nothing is reported for a video not watched";
}

TEST_F(DiePopupViewTest, AWatchedPowerBuffVideoIsReportedCountedAndTakesTheRowAway) {
    InfoQuestDaily* buffQuest = support::addFarDailyQuest(10);
    InfoQuestDaily* advertQuest = support::addFarDailyQuest(1036);
    // The report answers the buff's timer as running for ten minutes.
    support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(kRevive, 0, 0, 0),
                                proto::proto_contentsTimerInfo(kPowerBuff, 1, 600, 0));
    // The buff timer is still 0 at this point, so the row is shown and can be tapped.
    show();
    ASSERT_EQ(shownRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Taken before the tap, because the counter belongs to the user and need not start at 0.
    const std::uint32_t draws = user().getADSDrawCount();
    tapNode(popup->getCell(DiePopupCell::TYPE_ADS_BUFF)->getButton());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
    videoCallbacks().front()(0);
    step(2.1f);
    awaitRequests(support::kFinishAdsPath, 1);
    awaitReply();

    ASSERT_EQ(server.requestsTo(support::kFinishAdsPath).size(), 1u);
    for (const support::RecordedRequest& request : server.requests()) {
        if (request.path != support::kFinishAdsPath) continue;
        const auto* body = flatbuffers::GetRoot<proto::proto_finishAds>(request.body.data());
        EXPECT_EQ(body->resource_time_type(), kPowerBuff);
        EXPECT_EQ(body->ads_choice_type(), 2);
    }
    EXPECT_TRUE(popup->isVisible());
    // The 600 seconds from the report's answer make the buff count as running, so row 0 goes away
    // without hiding and showing the popup again.
    EXPECT_EQ(shownRows(), (std::vector<int>{1, 2, 3, 4})) << "the popup is redrawn without the running buff";
    EXPECT_EQ(popup->getBackground()->getContentSize().height, 975.0f);
    EXPECT_EQ(user().getADSDrawCount(), draws + 1);
    // One video feeds two quests: the buff's own and the general advert one.
    EXPECT_EQ(buffQuest->getCount(), 1);
    EXPECT_EQ(advertQuest->getCount(), 1);
}

TEST_F(DiePopupViewTest, AnUnavailableRevivingAdvertShowsItsCoolTime) {
    user().setTimer(kRevive, 3661, 0, 1);
    show();
    EXPECT_FALSE(popup->getAdsButton()->isEnabled());
    // 3661 seconds are 1 hour, 1 minute and 1 second.
    EXPECT_EQ(popup->getAdsButton()->label->getString(), "01:01:01");
    // Called directly, past the disabled button, to show that the check itself also refuses while
    // the timer runs and sends nothing.
    popup->sendAdsTimeCheck();
    settle();
    EXPECT_TRUE(advertPaths().empty());
}

TEST_F(DiePopupViewTest, AShortcutOpensItsMenuAndLeavesThePopup) {
    show();
    popup->getCell(DiePopupCell::TYPE_SHOP)->onClick_GoTo(popup->getCell(DiePopupCell::TYPE_SHOP)->getButton());
    GameSceneUI* hud = GameSceneUI::getInstance();
    EXPECT_EQ(hud->currentMenu, 5);
    ASSERT_NE(LayerShop::fromHud(), nullptr);
    EXPECT_EQ(LayerShop::fromHud()->getCurrentTab(), 2);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(giveUps, std::vector<bool>{true});

    // The hero row on the field: the team tab may change the team, and the guided view's hand
    // starts the level-up tutorial.
    user().mainQuestIdx = 3;
    heroCanLevelUp(true);
    // The first shortcut hid the popup, so it must be shown again; giveUps keeps its first entry
    // and ends with two.
    show();
    ASSERT_NE(popup->getBackground()->getChildByName("hand"), nullptr);
    DiePopupCell* hero = popup->getCell(DiePopupCell::TYPE_HERO);
    std::vector<std::string> lines;
    // The sink holds a reference to the local list. It is installed just around the click and
    // removed right after, so no later log line can write to a list that is gone.
    platform::Log::setSink([&lines](const platform::LogLine& line) { lines.emplace_back(line.text); });
    hero->onClick_GoTo(hero->getButton());
    platform::Log::setSink({});
    EXPECT_EQ(hud->currentMenu, 1);
    auto* deck = dynamic_cast<LayerDeck*>(hud->getMenuLayer(1));
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->getDeckView()->deckChangeMode);
    // The tutorial layer was asked for the level-up tutorial.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tutorial 1003 has no step 1"), lines.end());
    EXPECT_EQ(giveUps, (std::vector<bool>{true, true}));
}

TEST_F(DiePopupViewTest, AShortcutClosesTheFirstVisiblePopupEvenWhenAHiddenOneOfItsNameStandsAbove) {
    // Two popups of one name; the one above was hidden without leaving its place in the list, so
    // the first of that name is not the one the player sees.
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The references keep both popups alive after the HUD lets go of them, so getParent() can
    // still be asked on the closed one.
    const platform::RefPtr<popup_testing::CountingPopup> shown(popup_testing::CountingPopup::create());
    const platform::RefPtr<popup_testing::CountingPopup> hiddenAbove(popup_testing::CountingPopup::create());
    shown->setName("StackedPopup");
    hiddenAbove->setName("StackedPopup");
    hud->addPopup(shown.get(), true);
    hud->addPopup(hiddenAbove.get(), true);
    hiddenAbove->setVisible(false);
    // The popup added last stands at index 0, and a lookup by name returns the first match, here
    // the hidden one. Closing by name would therefore hit the wrong popup, which is the case this
    // test is built around.
    ASSERT_EQ(hud->popupList.at(0), hiddenAbove.get());
    ASSERT_EQ(hud->getPopup("StackedPopup"), hiddenAbove.get());

    show();
    popup->getCell(DiePopupCell::TYPE_SHOP)->onClick_GoTo(popup->getCell(DiePopupCell::TYPE_SHOP)->getButton());
    // Closed, and as a popup made for one showing, gone from the HUD.
    EXPECT_EQ(shown->getParent(), nullptr);
    EXPECT_FALSE(hud->popupList.contains(shown.get()));
    // The hidden one is left where it was.
    EXPECT_EQ(hud->popupList.at(0), hiddenAbove.get());
    // A hidden popup still in the list does not count as open.
    EXPECT_FALSE(hud->isPopup());
    EXPECT_EQ(giveUps, std::vector<bool>{true});
    // The hidden popup is still listed at this point, so the HUD is asked to close what remains
    // before the test ends.
    hud->allPopupClose(false);
}

}  // namespace
}  // namespace deck_test
