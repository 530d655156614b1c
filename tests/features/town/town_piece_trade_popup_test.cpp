// The exchange opened through the HUD against a scripted server: the day's counters and the price
// rules, the hero-piece slots and their saved choices, the trade in flight until the craft
// animation's "popup" event, the gold trade's amounts and checks, the creature trade and the
// advert trade.
#include "features/town/town_piece_trade_popup.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/characters/info_portrait.h"
#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/quests/quest_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "features/town/select_trade_gold_popup.h"
#include "features/tutorial/guide_popup.h"
#include "features/town/town_fixture.h"
#include "hero_generated.h"
#include "pet_generated.h"
#include "platform/input/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "scene/game_scene.h"
#include "support/advert_routes.h"
#include "support/craft_skeleton.h"
#include "support/daily_quest_rows.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "support/sound_probe.h"
#include "support/timing_offer_watch.h"
#include "support/video_player_double.h"
#include "net/messages/packet_manager.h"
#include "toolkit/language.h"
#include "features/heroes/unit_select_popup.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "town_shop_generated.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The first path serves the day's counters, which a window awaits before it shows; the other three
// take the hero, gold and creature trades. requestsTo compares these strings with the recorded
// path exactly, so a route and its check must use the same constant.
constexpr const char* kTradeReadPath = "/v3/user/resource/exchange";
constexpr const char* kTradeHeroPath = "/v2/user/hero/exchange";
constexpr const char* kTradeGoldPath = "/v2/user/item/exchange";
constexpr const char* kTradeZuvuvorPath = "/v0/user/pet/exchangeMonster";

// Builds one known state for the exchange: prices, three heroes, no saved choices and a scripted
// video player. A case saves its choices, calls open, which answers the counters' read and waits
// for the window, then taps a button and checks the recorded requests, the player state, the
// toasts and alerts, and the failure messages gathered in reports. The choices and lists sit in
// UserInfo, which outlasts a case, so both SetUp and TearDown reset them.
class TownPieceTradePopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        // These texts keep their placeholders so that a case can see which number or name was
        // filled in: "Free %.0f" reads "Free 10" when ten free trades are left.
        Language::TextTable texts{{"common_1521", "Free %.0f"}, {"common_206", "Got %s"}, {"common_44", "Full of %s"},
                                  {"common_1528", "Ratio %.0f per %.0f"}, {"common_1004", "Error %d"}};
        // The other texts read as their keys.
        for (const char* key : {"common_401", "common_1017", "common_1303", "common_1007", "common_2305", "common_376",
                                "common_942", "common_393", "common_611", "common_1519", "common_399", "common_2275", "common_2479"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        // Failure messages are gathered as "title|text", so refusals are checked in reports, while
        // toasts and alerts are read from the popup manager.
        PacketManager::getInstance()->setFailureShow([this](const ResultTexts::Report& report) {
            reports.push_back(report.title + "|" + report.text);
        });
        // The creature case compares the received picture's file name with this path.
        resources.writePng("res/icon/monster/monster_mix_3.png", 10, 10);
        loadRow("item", R"({"idx": 10001, "type": 1, "inventype": 0, "name": "str_itemname10001", "desc": "d", "value": 0,
            "price": 0, "continuity_type": 0, "gain_item_type": 0, "gain_item_idx": 0, "is_piece": 0, "use_condition_lv": 0,
            "is_sell": 0, "is_find": 0})");
        // A trade ends at this animation's "popup" event. The cases rely on its timing: not yet
        // reached after 0.5 seconds, passed after 1.1.
        resources.write("res/ui/effect/spine_craft.json", testing_support::kCraftSkeleton);
        // Level 0 leaves these locks open, so the tabs can be tapped; lock 19 belongs to the gold
        // tab.
        for (int lock : {18, 19, 20}) lockAtLevel(lock, 0);
        // Hero trades: ten free a day, then each further one costs 20 gems more than the last. A
        // trade takes 10 pieces and gives 10 divided by the ratio, so a ratio of 1 gives 10.
        setting("card_chage_daily_limit", 10);
        setting("card_change_add_gem", 20);
        setting("card_change_count_per_once", 10);
        setting("card_change_count_ratio", 1);
        // Gold trades: ten free, then a price rising by 10 gems for five paid ones, so the day
        // ends at 15. With a ratio of 1.5, 100000 gold gives 66666 of the item.
        setting("gold_chage_daily_limit", 10);
        setting("gold_change_add_gem", 10);
        setting("gold_chage_daily_gem_limit", 5);
        setting("gold_change_count_ratio", 1.5);
        // Five pieces of a rarity 2 creature are given for one trade, and 30 of rarity 3 come for
        // each of them: 5 x 30 = 150 in the receiving slot.
        setting("monster_change_rare_2_count_per_once", 5);
        setting("monster_change_rare_3", 30);
        const int amounts[] = {100000, 200000, 500000, 1000000, 2000000};
        // The setting names count from 1 while the array counts from 0, hence i + 1.
        for (int i = 0; i < 5; ++i) setting(("gold_change_count" + std::to_string(i + 1)).c_str(), amounts[i]);
        runGameScene();
        // A new double starts with no video asked for, which the checks on asked depend on.
        videos.emplace();
        // Slot 1 holds the material hero that gives pieces and slot 2 the target that receives
        // them; 0 means nothing chosen. The choices are saved outside the window, so a leftover
        // one would show up in the next window opened.
        for (int slot : {1, 2}) UserInfo::setCardTradeSlot(slot, 0);
        UserInfo::setGoldTradeValue(0);
        UserInfo::setZuvuvorTradeSlot(0);
        heroes.clear();
        // Hero 101 starts with no pieces and serves as the target. Hero 102 has 30, enough for
        // three trades as the material. Hero 103 fits neither role: level 0 makes it not owned,
        // and nine pieces are one short of a trade.
        addHero(101, 1, 0);
        addHero(102, 1, 30);
        addHero(103, 0, 9);
        UserInfo::getInstance().setCharacters(heroRefs());
    }
    void TearDown() override {
        // The show captures this case's list: the next case must not reach it.
        PacketManager::getInstance()->setFailureShow({});
        videos.reset();
        UserInfo& user = UserInfo::getInstance();
        // The lists point at this case's heroes and creatures, so they are emptied before the next
        // case reads the player state.
        user.setCharacters({});
        user.setZuvuvors({});
        for (int slot : {1, 2}) UserInfo::setCardTradeSlot(slot, 0);
        UserInfo::setGoldTradeValue(0);
        UserInfo::setZuvuvorTradeSlot(0);
        TownServerTest::TearDown();
    }

    // Adds the hero to the fixture's own list. The player state learns of it through
    // setCharacters, so a hero added after that call is not owned until the list is handed over
    // again.
    void addHero(int idx, int level, int pieces) {
        auto* hero = new InfoUnit;
        hero->setIdx(idx);
        hero->setType(E_CHARACTER_TYPE::HERO);
        hero->setClassType(1);
        hero->setLevel(level);
        hero->setPiece(pieces, false);
        heroes.push_back(hero);
    }
    std::vector<InfoUnit*> heroRefs() const { return heroes; }

    // The builder takes its fields by position, so the two fixed zeros must keep their places.
    // pieceAds is signed so that a case can pass -1, which the cast turns into 4294967295.
    static std::string readReply(int pieceTrades, int pieceAds = 0, int goldTrades = 0, int zuvuvorTrades = 0) {
        return support::finishedBuffer([&](auto& fbb) {
            return proto::Createproto_readExchangeReply(fbb, pieceTrades, static_cast<std::uint32_t>(pieceAds), goldTrades, 0,
                                                        zuvuvorTrades, 0);
        });
    }
    // A creature of the player's list: its index, rarity, pieces and level (0 leaves it unset).
    static InfoMonster* creature(int idx, int rarity, int pieces, int level) {
        auto* made = new InfoMonster;
        made->setIdx(idx);
        made->setType(E_CHARACTER_TYPE::MONSTER);
        made->setRarity(rarity);
        if (level != 0) made->setLevel(level);
        made->setPiece(pieces, false);
        return made;
    }
    // Opens a window on kind 0 for heroes, 1 for gold or 2 for creatures, with the day's counts as
    // the server would report them. The route is set first because showing the window sends the
    // read. A failed ASSERT in here leaves this helper and not the case that called it, so the
    // case would go on with whatever popup holds.
    void open(int kind, int pieceTrades = 0, int pieceAds = 0, int goldTrades = 0) {
        server.route("POST", kTradeReadPath, support::ScriptedReply{200, readReply(pieceTrades, pieceAds, goldTrades)});
        popup = TownPieceTradePopup::create();
        ASSERT_NE(popup, nullptr);
        hud()->addPopup(popup, false);
        popup->showPopup(101, 1, kind);
        awaitReply();
        ASSERT_TRUE(popup->isVisible());
    }
    // The GET names are the receiving side and the DEL names the giving side: GETCARD and DELCARD
    // for heroes, GETITEM and DELITEM for gold and creatures. The cast gives null when the child
    // is of another type.
    ZubNode::ZubSpriteButton* slot(TownPieceTradePopup::Type kind, const char* name) const {
        return dynamic_cast<ZubNode::ZubSpriteButton*>(popup->getSlots(kind)->getChildByName(name));
    }
    // A hidden label reads as empty, so old text left under it cannot pass for a shown count.
    static std::string countOf(ZubNode::ZubSpriteButton* button) {
        return button->label != nullptr && button->label->isVisible() ? button->label->getString() : "";
    }
    // The same label carries the free trades left, as in "1 / 10", and the gem price, as in "20";
    // gemIconShown tells the two apart.
    std::string priceText() const { return popup->getPriceButton()->label2->getString(); }
    bool gemIconShown() const { return popup->getPriceButton()->icon2->isVisible(); }
    // Returns copies in the order received, so they stay usable after the server forgets its
    // requests. The size counts from the last forgetRequests, which is why cases that loop either
    // forget between rounds or expect the sum.
    std::vector<support::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<support::RecordedRequest> found;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    // Answers the open alert through its callback, with no touch involved, and fails when there is
    // no alert to answer.
    static void pressOk() {
        PopupManager* popups = PopupManager::getInstance();
        ASSERT_TRUE(popups->isAlertPopup());
        popups->alertPopupCB(popups->getAlertButtonYes());
    }

    // got and gave are hero indices, and the piece numbers are what each hero holds after the
    // trade, not what moved: 102 going from 30 to 20 is sent as 20. The last field is the gems
    // left, 40, and the one before it the advert counter. A refusal needs the result alone.
    static std::string heroReply(int result, std::uint32_t got = 0, std::uint32_t gotPieces = 0, std::uint32_t gave = 0,
                                 std::uint32_t gavePieces = 0) {
        return support::finishedBuffer([&](auto& fbb) {
            return proto::Createproto_exchangeHeroReply(fbb, result, got, gotPieces, gave, gavePieces, 0, 1, 0, 40);
        });
    }

    std::vector<InfoUnit*> heroes;
    std::vector<std::string> reports;
    // The window opened last; the next opening replaces it. Once a window has left the HUD, the
    // cases check the HUD and the player state instead of reading through this pointer.
    TownPieceTradePopup* popup = nullptr;
    // Optional so that it can be made after the scene runs and renewed between rounds. emplace
    // destroys the old double before it builds the new one, which also drops a waiting callback.
    std::optional<support::VideoPlayerDouble> videos;
};

TEST_F(TownPieceTradePopupTest, TheHeroTradePriceFollowsTheDaysCountsFreeThenRisingGems) {
    struct Case {
        int count;
        const char* text;
        bool icon;
    };
    // No gems at all, so the prices shown below do not depend on what the player can pay.
    UserInfo::getInstance().setGoods(2, 0);
    // With 9 trades made, 10 - 9 leaves "1 / 10". The tenth is the last free one, so a count of 10
    // shows the first price, 20, and a count of 12 shows the third: 20 x (12 - 10 + 1) = 60.
    for (const Case& c : {Case{0, "10 / 10", false}, Case{9, "1 / 10", false}, Case{10, "20", true}, Case{12, "60", true}}) {
        open(0, c.count);
        EXPECT_EQ(priceText(), c.text) << c.count;
        EXPECT_EQ(gemIconShown(), c.icon) << c.count;
        popup->hidePopup();
    }
    // A free trade never meets the gem alert, even with no gems at all.
    UserInfo::setCardTradeSlot(2, 101);
    UserInfo::setCardTradeSlot(1, 102);
    open(0, 9);
    // Result 6 is a refusal, which is enough here: its message shows that the trade reached the
    // server although the player holds no gems.
    server.route("POST", kTradeHeroPath, support::ScriptedReply{200, heroReply(6)});
    tapNode(popup->getPriceButton());
    awaitReply();
    EXPECT_EQ(reports, (std::vector<std::string>{"common_1017|common_1303"}));
    EXPECT_EQ(requestsTo(kTradeHeroPath).size(), 1u);
    popup->hidePopup();

    // A paid trade the gems do not cover meets the gem alert and sends nothing; one gem more sends it.
    UserInfo::getInstance().setGoods(2, 19);
    open(0, 10);
    // 19 gems against a price of 20. The request count stays at the one sent by the free trade
    // above.
    tapNode(popup->getPriceButton());
    EXPECT_EQ(alertText(), "common_1017|common_611");
    EXPECT_EQ(requestsTo(kTradeHeroPath).size(), 1u);
    pressOk();
    // The window is not drawn again between the two taps, so the gems must be read at the tap for
    // this one to go through.
    UserInfo::getInstance().setGoods(2, 20);
    tapNode(popup->getPriceButton());
    awaitReply();
    EXPECT_EQ(requestsTo(kTradeHeroPath).size(), 2u);
}

// A tab whose content lock is closed keeps its cover; a tap toasts the lock and the shown trade stays.
TEST_F(TownPieceTradePopupTest, AClosedTabKeepsItsCoverAndItsTapOnlyToastsTheLock) {
    InfoContentLock* gold = GameManager::getInstance().guide().GetInfoContentLock(19);
    ASSERT_NE(gold, nullptr);
    // A failed ASSERT returns from the case at once; the destructor opens the lock again on that
    // way out as well as at the normal end.
    struct Reopen {
        InfoContentLock* lock;
        ~Reopen() { lock->setUnlock_idx(0); }
    } reopen{gold};
    // Closed before the window opens, so that its first draw already shows the cover.
    gold->setUnlock_idx(999);
    open(0);
    EXPECT_TRUE(popup->getTabLock(TownPieceTradePopup::TYPE_GOLD)->isVisible());
    EXPECT_FALSE(popup->getTabLock(TownPieceTradePopup::TYPE_ZUVUVOR)->isVisible());
    tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD));
    // Checked first, because the comparison below would also hold for two empty texts.
    EXPECT_FALSE(toastText().empty());
    EXPECT_EQ(toastText(), ContentLocks::GetContentLockMsgIdx(19));
    EXPECT_EQ(popup->getKind(), TownPieceTradePopup::TYPE_CARD);
    EXPECT_TRUE(popup->getSlots(TownPieceTradePopup::TYPE_CARD)->isVisible());
    EXPECT_FALSE(popup->getSlots(TownPieceTradePopup::TYPE_GOLD)->isVisible());
    EXPECT_TRUE(popup->getTabLock(TownPieceTradePopup::TYPE_GOLD)->isVisible());
    // A toast can hold touches, so it is cleared before the next tap has to reach a tab.
    PopupManager::getInstance()->hideToastPopup();
    tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_ZUVUVOR));
    EXPECT_EQ(popup->getKind(), TownPieceTradePopup::TYPE_ZUVUVOR);
}

TEST_F(TownPieceTradePopupTest, TheGoldTradePriceStopsAtTheDaysPaidCap) {
    // Plenty of gems, so the button closed at the end is closed by the day's limit and not by the
    // price.
    UserInfo::getInstance().setGoods(2, 1000);
    // 14 trades are ten free and four paid, so the fifth and last paid one costs 10 x (14 - 10 +
    // 1) = 50.
    open(0, 0, 0, 14);
    ASSERT_NE(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD), nullptr);
    tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD));
    ASSERT_EQ(popup->getKind(), TownPieceTradePopup::TYPE_GOLD);
    EXPECT_EQ(priceText(), "50");
    popup->hidePopup();
    // 15 is ten free plus five paid, where the day ends. This time the window opens straight on
    // the gold tab, which must reach the same state as a tap.
    open(1, 0, 0, 15);
    EXPECT_EQ(priceText(), "common_401");
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
}

TEST_F(TownPieceTradePopupTest, TheHeroSlotsShowTheRatiosAndForgetChoicesNoLongerValid) {
    UserInfo::setCardTradeSlot(2, 101);
    UserInfo::setCardTradeSlot(1, 102);
    open(0);
    EXPECT_EQ(countOf(slot(TownPieceTradePopup::TYPE_CARD, "GETCARD")), "10");
    EXPECT_EQ(countOf(slot(TownPieceTradePopup::TYPE_CARD, "DELCARD")), "10");
    EXPECT_TRUE(popup->getPriceButton()->isEnabled());
    popup->hidePopup();

    // The ratio is read again at the next opening: 10 / 3 keeps its whole part, 3.
    setting("card_change_count_ratio", 3);
    open(0);
    EXPECT_EQ(countOf(slot(TownPieceTradePopup::TYPE_CARD, "GETCARD")), "3");
    popup->hidePopup();
    setting("card_change_count_ratio", 0);
    open(0);
    EXPECT_EQ(countOf(slot(TownPieceTradePopup::TYPE_CARD, "GETCARD")), "0") << "no division by a ratio of 0";
    EXPECT_TRUE(popup->getPriceButton()->isEnabled()) << "two chosen heroes are ready whatever the ratio";
    popup->hidePopup();
    setting("card_change_count_ratio", 1);

    // A material with nine pieces and a target not owned are cleared at the draw; the slots keep
    // the first hero's small picture, hidden.
    addFrame("ui101_s.png", 10, 10);
    // Hero 103 goes into both slots because it fails both tests: nine pieces are one below the ten
    // a trade takes, and its level of 0 makes it not owned.
    UserInfo::setCardTradeSlot(1, 103);
    UserInfo::setCardTradeSlot(2, 103);
    open(0);
    EXPECT_EQ(UserInfo::getCardTradeSlot(1), 0);
    EXPECT_EQ(UserInfo::getCardTradeSlot(2), 0);
    for (const char* name : {"GETCARD", "DELCARD"}) {
        EXPECT_FALSE(slot(TownPieceTradePopup::TYPE_CARD, name)->icon->isVisible()) << name;
        EXPECT_EQ(slot(TownPieceTradePopup::TYPE_CARD, name)->icon->getSpriteFrameName(), "ui101_s.png") << name;
        // icon2 is the picture of an empty slot, shown in place of the hero's.
        EXPECT_TRUE(slot(TownPieceTradePopup::TYPE_CARD, name)->icon2->isVisible()) << name;
    }
}

TEST_F(TownPieceTradePopupTest, ATradeHoldsTheWindowUntilThePopupEventThenClosesNormally) {
    UserInfo::setCardTradeSlot(2, 101);
    UserInfo::setCardTradeSlot(1, 102);
    open(0);
    // The reply carries the totals after one trade of ten pieces: 101 goes from 0 to 10 and 102
    // from 30 to 20.
    server.route("POST", kTradeHeroPath, support::ScriptedReply{200, heroReply(127, 101, 10, 102, 20)});
    // The server opens the offer of goods gained with the trade.
    const support::TimingOfferWatch offer(13, 9013);
    server.route("GET", support::TimingOfferWatch::readPath(), support::ScriptedReply{200, offer.openReply()});
    tapNode(popup->getPriceButton());
    // Both buttons close at the tap, before the reply is in, which keeps a second trade from being
    // sent meanwhile.
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
    EXPECT_FALSE(popup->getAdvertButton()->isEnabled());
    awaitReply();
    // The trade reads the offers again, reporting nothing, and the open one shows.
    EXPECT_TRUE(support::pumpMainThreadUntil([&offer] { return offer.shown(); }));
    EXPECT_TRUE(requestsTo("/v1/updateTimingData").empty());
    const std::vector<support::RecordedRequest> sent = requestsTo(kTradeHeroPath);
    ASSERT_EQ(sent.size(), 1u);
    // The root is a view into the recorded bytes, so sent must live as long as body is read.
    const auto* body = flatbuffers::GetRoot<proto::proto_exchangeHero_v1>(sent[0].body.data());
    EXPECT_EQ(body->target_index(), 101u);
    EXPECT_EQ(body->material_index(), 102u);
    EXPECT_FALSE(body->advert());
    // The player state takes the trade as soon as the reply lands; what waits for the animation is
    // the message and the release of the window.
    EXPECT_EQ(UserInfo::getInstance().getCharacter(101)->getPiece(), 10);
    EXPECT_EQ(UserInfo::getInstance().getCharacter(102)->getPiece(), 20);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 40u);
    ASSERT_TRUE(popup->isBusy());

    // Until the event, nothing closes or changes the window.
    popup->hidePopup();
    tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getKind(), TownPieceTradePopup::TYPE_CARD);
    // The event has not come at 0.5 seconds and has at 0.5 + 0.6 = 1.1, so the alert must appear
    // in the second step.
    platform::Director::getInstance()->step(0.5f);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    platform::Director::getInstance()->step(0.6f);
    EXPECT_EQ(alertText(), "common_401|Got " + UserInfo::getInstance().getCharacter(101)->getName());
    EXPECT_FALSE(popup->isBusy());
    pressOk();
    // The same call that was ignored during the animation now closes the window.
    popup->hidePopup();
    EXPECT_EQ(hud()->getPopup(TownPieceTradePopup::kName), nullptr);
}

// An answer that comes after its window left the HUD touches no window: a trade still lands in the
// player state and its counts, and a refusal still redraws the top bar.
TEST_F(TownPieceTradePopupTest, ATradeAnsweredAfterItsWindowLeftStillLandsOrRedrawsTheTopBar) {
    struct Case {
        TownPieceTradePopup::Type kind;
        int result;
    };
    const Case cases[] = {{TownPieceTradePopup::TYPE_CARD, 127}, {TownPieceTradePopup::TYPE_CARD, 6},
                          {TownPieceTradePopup::TYPE_GOLD, 127}, {TownPieceTradePopup::TYPE_GOLD, 6}};
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : cases) {
        const bool card = c.kind == TownPieceTradePopup::TYPE_CARD;
        const bool traded = c.result == 127;
        UserInfo::setCardTradeSlot(2, 101);
        UserInfo::setCardTradeSlot(1, 102);
        // A round that trades changes these amounts, so each round sets them anew; otherwise the
        // untouched values expected after a refusal would be off.
        user.getCharacter(101)->setPiece(0, false);
        user.getCharacter(102)->setPiece(30, false);
        user.setGoods(1, 200000);
        user.setGoods(2, 0);
        user.setItem(TownPieceTradePopup::kGoldItem, 0);
        UserInfo::setGoldTradeValue(100000);
        // Quest 1007 counts hero trades and 1014 gold trades. It must move on a trade and stay at
        // 0 on a refusal.
        InfoQuestDaily* daily = support::addFarDailyQuest(card ? 1007 : 1014);
        open(0);
        if (!card) tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD));
        const char* path = card ? kTradeHeroPath : kTradeGoldPath;
        const std::string body = card ? heroReply(c.result, 101, 10, 102, 20)
                                      : support::finishedBuffer([&c](auto& fbb) {
                                            // The amounts are again totals: 100000 gold left of
                                            // 200000, 66666 of the item from 100000 / 1.5, 3 gold
                                            // trades made today and 40 gems left.
                                            return proto::Createproto_exchangeItemReply(fbb, c.result, 0, 100000, 0, 66666,
                                                                                        3, 1, 40);
                                        });
        server.route("POST", path, support::ScriptedReply{200, body});
        tapNode(popup->getPriceButton());
        ASSERT_TRUE(popup->isBusy()) << c.kind << " " << c.result;
        // A busy window ignores hidePopup, so it is removed outright while its reply is still to
        // come.
        popup->removePopup();
        // Read after the removal, so that a redraw caused by the removal is not taken for the
        // reply's.
        const int topDraws = hud()->getTopInfoDraws();
        awaitReply();
        ASSERT_EQ(requestsTo(path).size(), 1u) << c.kind << " " << c.result;
        EXPECT_GT(hud()->getTopInfoDraws(), topDraws) << c.kind << " " << c.result;
        EXPECT_EQ(user.getGoods(2), traded ? 40u : 0u) << c.kind << " " << c.result;
        EXPECT_EQ(daily->getCount(), traded ? 1 : 0) << c.kind << " " << c.result;
        if (card) {
            EXPECT_EQ(user.getCharacter(101)->getPiece(), traded ? 10 : 0) << c.result;
            EXPECT_EQ(user.getCharacter(102)->getPiece(), traded ? 20 : 30) << c.result;
        } else {
            EXPECT_EQ(user.getGoods(1), traded ? 100000u : 200000u) << c.result;
            EXPECT_EQ(user.getItemCount(TownPieceTradePopup::kGoldItem), traded ? 66666u : 0u) << c.result;
            EXPECT_EQ(user.goldTradeCount, traded ? 3 : 0) << c.result;
        }
        // The requests and the quest list are emptied for the next round, which expects exactly
        // one request and adds its own quest. daily must not be read after the clear.
        server.forgetRequests();
        GameManager::getInstance().quests().questDailyList.clear();
    }
}

// The day's counters read for a window closed before they came go to that window: a refused read
// does not take away the window opened after it, which shows on its own read.
TEST_F(TownPieceTradePopupTest, AClosedWindowsReadLeavesTheOneOpenedAfterItAlone) {
    support::ScriptedReply refused{500, "", "text/plain"};
    refused.held = true;
    // The replies are given out in the order of the requests: the first window gets the refusal
    // and the second the counters. Both are held, so the two reads are open at the same time.
    server.route("POST", kTradeReadPath, std::vector<support::ScriptedReply>{refused, support::heldReply(readReply(0))});
    // open cannot be used here, since it waits for a reply and these are held back until release.
    const auto openAnother = [this] {
        TownPieceTradePopup* made = TownPieceTradePopup::create();
        if (made != nullptr) {
            hud()->addPopup(made, false);
            made->showPopup(101, 1, 0);
        }
        return made;
    };
    TownPieceTradePopup* first = openAnother();
    ASSERT_NE(first, nullptr);
    // The second window must not ask before the first request has arrived, or the refusal would go
    // to the wrong window.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return requestsTo(kTradeReadPath).size() == 1; }));
    first->hidePopup();
    popup = openAnother();
    ASSERT_NE(popup, nullptr);
    // Lets both replies go, so the refusal arrives while the newer window is still waiting for its
    // own counters.
    server.release();
    awaitReply();
    ASSERT_TRUE(hud()->popupList.contains(popup)) << "the first window's refused read leaves the newer one listed";
    EXPECT_TRUE(popup->isVisible());
    // first is compared with the listed pointers here, not read through.
    EXPECT_FALSE(hud()->popupList.contains(first));
}

TEST_F(TownPieceTradePopupTest, ARefusedTradeLeavesBothButtonsDisabledUntilTheNextDraw) {
    UserInfo::setCardTradeSlot(2, 101);
    UserInfo::setCardTradeSlot(1, 102);
    open(0);
    server.route("POST", kTradeHeroPath, support::ScriptedReply{200, heroReply(6)});
    tapNode(popup->getPriceButton());
    awaitReply();
    EXPECT_EQ(reports, (std::vector<std::string>{"common_1017|common_1303"}));
    EXPECT_FALSE(popup->isBusy());
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
    EXPECT_FALSE(popup->getAdvertButton()->isEnabled());
    // Leaving the tab and coming back draws the hero trade anew. Both chosen heroes are still
    // valid, so the price button opens again.
    tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD));
    tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_CARD));
    EXPECT_TRUE(popup->getPriceButton()->isEnabled());
}

// Each refusal shows its code's text or none; the hero trade then waits for a new draw, the gold
// trade gives both buttons back at once.
TEST_F(TownPieceTradePopupTest, ARefusedTradeShowsItsCodesTextAndFreesTheWindow) {
    struct Case {
        TownPieceTradePopup::Type kind;
        int result;
        const char* report;  // empty: no message
        bool buttonsBack;
    };
    const Case cases[] = {{TownPieceTradePopup::TYPE_CARD, 5, "common_1017|common_1304", false},
                          {TownPieceTradePopup::TYPE_CARD, 10, "common_1017|common_526", false},
                          {TownPieceTradePopup::TYPE_CARD, 77, "", false},
                          {TownPieceTradePopup::TYPE_GOLD, 2, "common_1017|common_611", true},
                          {TownPieceTradePopup::TYPE_GOLD, 6, "common_1017|common_1303", true},
                          {TownPieceTradePopup::TYPE_GOLD, 77, "", true}};
    // The fixture's table has no entry for common_1304 or common_526, so this case sets its own,
    // in which the texts it checks read as their keys.
    Language::TextTable texts;
    for (const char* key : {"common_1017", "common_1304", "common_526", "common_1303", "common_611", "common_401",
                            "common_1519", "common_399"})
        texts[key] = key;
    Language::SetTextTable(0, texts);
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : cases) {
        const bool card = c.kind == TownPieceTradePopup::TYPE_CARD;
        UserInfo::setCardTradeSlot(2, 101);
        UserInfo::setCardTradeSlot(1, 102);
        user.setGoods(1, 200000);
        UserInfo::setGoldTradeValue(100000);
        open(0);
        if (!card) tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD));
        // Emptied after the opening, so what is compared below comes from the trade.
        reports.clear();
        const std::string body = card ? heroReply(c.result, 101, 10, 102, 20)
                                      : support::finishedBuffer([&c](auto& fbb) {
                                            // A refusal that still carries amounts: none of them
                                            // may reach the player, so the gold has to stay at
                                            // 200000. The hero reply likewise claims 20 pieces for
                                            // 102, which must stay at 30.
                                            return proto::Createproto_exchangeItemReply(fbb, c.result, 0, 1, 0, 2, 3, 0, 4);
                                        });
        server.route("POST", card ? kTradeHeroPath : kTradeGoldPath, support::ScriptedReply{200, body});
        tapNode(popup->getPriceButton());
        awaitReply();
        // Code 77 stands for one the hero and gold trades have no text for; it must free the
        // window without a message.
        const std::vector<std::string> expected =
            *c.report == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.report};
        EXPECT_EQ(reports, expected) << c.kind << " " << c.result;
        EXPECT_FALSE(popup->isBusy()) << c.kind << " " << c.result;
        EXPECT_EQ(popup->getPriceButton()->isEnabled(), c.buttonsBack) << c.kind << " " << c.result;
        EXPECT_EQ(popup->getAdvertButton()->isEnabled(), c.buttonsBack) << c.kind << " " << c.result;
        EXPECT_EQ(user.getCharacter(102)->getPiece(), 30) << c.kind << " " << c.result;
        EXPECT_EQ(user.getGoods(1), 200000u) << c.kind << " " << c.result;
        popup->hidePopup();
    }
}

// A material that gives its last pieces is forgotten when the trade ends; the target stays chosen.
TEST_F(TownPieceTradePopupTest, AMaterialWithExactlyOneTradesPiecesTradesAndIsForgottenAfterIt) {
    // Exactly the ten pieces of one trade, so the check on the material has to accept equality.
    UserInfo::getInstance().getCharacter(102)->setPiece(10, false);
    UserInfo::setCardTradeSlot(2, 101);
    UserInfo::setCardTradeSlot(1, 102);
    open(0);
    ASSERT_TRUE(popup->getPriceButton()->isEnabled());
    // The last amount says that the material has no pieces left.
    server.route("POST", kTradeHeroPath, support::ScriptedReply{200, heroReply(127, 101, 10, 102, 0)});
    tapNode(popup->getPriceButton());
    awaitReply();
    ASSERT_EQ(requestsTo(kTradeHeroPath).size(), 1u);
    // The choice is tested again when the animation ends. With 0 of the 10 pieces needed, the
    // material is dropped, while the target, which gives nothing, is kept.
    platform::Director::getInstance()->step(1.1f);
    ASSERT_FALSE(popup->isBusy());
    EXPECT_EQ(UserInfo::getCardTradeSlot(1), 0);
    EXPECT_EQ(UserInfo::getCardTradeSlot(2), 101);
    EXPECT_TRUE(slot(TownPieceTradePopup::TYPE_CARD, "DELCARD")->icon2->isVisible());
    EXPECT_FALSE(slot(TownPieceTradePopup::TYPE_CARD, "DELCARD")->icon->isVisible());
    EXPECT_TRUE(slot(TownPieceTradePopup::TYPE_CARD, "GETCARD")->icon->isVisible());
    // With the material slot empty there is no trade to send, so the price button closes.
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
}

// The gold label and the buttons hold an amount up to the gold held as ready, one more as not; no
// amount at all is ready too, and only its tap says to pick one.
TEST_F(TownPieceTradePopupTest, TheGoldAmountIsReadyUpToTheGoldHeld) {
    struct Case {
        int amount;
        bool ready;
    };
    UserInfo::getInstance().setGoods(1, 100000);
    UserInfo::getInstance().setGoods(2, 1000);
    open(1);
    for (const Case& c : {Case{100000, true}, Case{100001, false}, Case{0, true}}) {
        // Sets the amount without the picker, which refuses more gold than held; that is how
        // 100001 against 100000 gets here.
        popup->selectGold(c.amount);
        ZubNode::ZubSpriteButton* given = slot(TownPieceTradePopup::TYPE_GOLD, "DELITEM");
        ASSERT_NE(given->label, nullptr);
        const platform::Color3B colour = given->label->getColor();
        // Ready is green, 0 and 255; not ready is red, 255 and 0.
        EXPECT_EQ(colour.r, c.ready ? 0 : 255) << c.amount;
        EXPECT_EQ(colour.g, c.ready ? 255 : 0) << c.amount;
        EXPECT_EQ(popup->getPriceButton()->isEnabled(), c.ready) << c.amount;
        EXPECT_EQ(popup->getUpperSkeleton()->isVisible(), c.ready) << c.amount;
    }
    // The last round left the amount at 0, so the button is open and the tap itself has to stop
    // the trade.
    tapNode(popup->getPriceButton());
    EXPECT_EQ(toastText(), "common_2305");
    EXPECT_TRUE(requestsTo(kTradeGoldPath).empty());
}

TEST_F(TownPieceTradePopupTest, TheGoldSlotsShortenTheAmountsAndTheChecksStopBadTrades) {
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(1, 200000);
    UserInfo::setGoldTradeValue(100000);
    open(0);
    tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD));
    // 100000 / 1.5 is 66666.67, kept as 66666. The short form cuts the rest instead of rounding,
    // so it reads 66.6K and not 66.7K.
    EXPECT_EQ(countOf(slot(TownPieceTradePopup::TYPE_GOLD, "GETITEM")), "66.6K");
    EXPECT_EQ(countOf(slot(TownPieceTradePopup::TYPE_GOLD, "DELITEM")), "100.0K");

    // The item would pass the 32-bit range: nothing is sent.
    user.setItem(TownPieceTradePopup::kGoldItem, 4294901000u);
    // 4294901000 + 66666 = 4294967666, which is 371 above the largest unsigned 32-bit value,
    // 4294967295.
    tapNode(popup->getPriceButton());
    // Finding the text at position 0 tests the beginning alone, which leaves the item's name out
    // of the check.
    EXPECT_EQ(toastText().rfind("Full of ", 0), 0u) << toastText();
    user.setItem(TownPieceTradePopup::kGoldItem, 0);
    PopupManager::getInstance()->hideToastPopup();

    popup->selectGold(0);
    tapNode(popup->getPriceButton());
    EXPECT_EQ(toastText(), "common_2305");
    EXPECT_TRUE(requestsTo(kTradeGoldPath).empty());

    setting("gold_change_count_ratio", 3);
    // 300 at a ratio of 3 reads 99, one below exact division, so a change in the order or the
    // rounding of this calculation shows up here.
    popup->selectGold(300);
    EXPECT_EQ(countOf(slot(TownPieceTradePopup::TYPE_GOLD, "GETITEM")), "99");
    setting("gold_change_count_ratio", 1.5);
}

TEST_F(TownPieceTradePopupTest, TheAmountPickerLaysOutFiveAmountsAndRefusesMoreGoldThanHeld) {
    UserInfo::getInstance().setGoods(1, 150000);
    open(1);
    tapNode(slot(TownPieceTradePopup::TYPE_GOLD, "DELITEM"));
    auto* picker = dynamic_cast<SelectTradeGoldPopup*>(hud()->getPopup(SelectTradeGoldPopup::kName));
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->getCells().size(), 5u);
    // Four columns 166 apart; the fifth amount wraps to the first column, one cell height lower.
    const float xs[] = {103, 269, 435, 601, 103};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(picker->getCells().at(i)->getPositionX(), xs[i]) << i;
    const float cellHeight = picker->getCells().at(0)->getContentSize().height;
    EXPECT_FLOAT_EQ(picker->getCells().at(4)->getPositionY(), picker->getCells().at(0)->getPositionY() - cellHeight);
    EXPECT_FLOAT_EQ(picker->getCells().at(3)->getPositionY(), picker->getCells().at(0)->getPositionY());
    // Cell 1 stands for 200000, more than the 150000 held, so the picker stays open with a toast.
    // Cell 0 stands for 100000 and is taken.
    picker->onClick_SelectItem(picker->getCells().at(1));
    EXPECT_EQ(toastText(), "common_376");
    EXPECT_TRUE(picker->isVisible());
    picker->onClick_SelectItem(picker->getCells().at(0));
    EXPECT_EQ(popup->getGoldAmount(), 100000);
    // The pick goes to the window and to the saved value, so the next window opened can start from
    // it.
    EXPECT_EQ(UserInfo::getGoldTradeValue(), 100000);

    // Its close button sounds like every other and takes the picker away.
    tapNode(slot(TownPieceTradePopup::TYPE_GOLD, "DELITEM"));
    // Looked up again after the second opening; the pointer from the first one must not be used
    // once that picker was closed by its pick.
    picker = dynamic_cast<SelectTradeGoldPopup*>(hud()->getPopup(SelectTradeGoldPopup::kName));
    ASSERT_NE(picker, nullptr);
    const platform::Node* close = picker->getPanel()->getChildByName("close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [&close] { tapNode(close); }));
    EXPECT_EQ(hud()->getPopup(SelectTradeGoldPopup::kName), nullptr);
}

TEST_F(TownPieceTradePopupTest, TheCreatureTradeShowsTheNextRarityAndItsResult) {
    // Rarity 2 with just the five pieces one trade takes. The rarity 3 creature is what it turns
    // into, already held with 4 pieces, and the rarity 5 one has no place as a material.
    auto* given = creature(3005, 2, 5, 1);
    auto* top = creature(3003, 5, 50, 1);
    auto* next = creature(3001, 3, 4, 0);
    UserInfo::getInstance().setZuvuvors({given, top, next});

    UserInfo::setZuvuvorTradeSlot(3003);
    open(2);
    EXPECT_EQ(UserInfo::getZuvuvorTradeSlot(), 0) << "a rarity 5 creature is cleared";
    popup->hidePopup();
    UserInfo::setZuvuvorTradeSlot(3005);
    open(2);
    ZubNode::ZubSpriteButton* got = slot(TownPieceTradePopup::TYPE_ZUVUVOR, "GETITEM");
    EXPECT_EQ(countOf(slot(TownPieceTradePopup::TYPE_ZUVUVOR, "DELITEM")), "5");
    // Five pieces given times 30 for rarity 3.
    EXPECT_EQ(countOf(got), "150");
    EXPECT_EQ(got->icon->getFileName(), "res/icon/monster/monster_mix_3.png");

    server.route("POST", kTradeZuvuvorPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     // 14 and 0 are what the two creatures hold after the trade, so 3001 has
                     // gained 14 - 4 = 10.
                     return proto::Createproto_exchangeMonsterReply(fbb, 127, 3001, 14, 3005, 0, 1, 0, 0);
                 })});
    tapNode(popup->getPriceButton());
    awaitReply();
    ASSERT_EQ(requestsTo(kTradeZuvuvorPath).size(), 1u);
    // The reply changes the held creature itself, before the animation has ended; the reward popup
    // comes after it.
    EXPECT_EQ(next->getPiece(), 14);
    EXPECT_TRUE(popup->isBusy());
    platform::Director::getInstance()->step(1.1f);
    EXPECT_FALSE(popup->isBusy());
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_2479");
    EXPECT_EQ(popup->getReceivedZuvuvor(), 3001);
    EXPECT_EQ(popup->getReceivedCount(), 10) << "14 pieces now, 4 before";
    ASSERT_FALSE(rewards->getRows().empty());
    CellRewardList* row = rewards->getRows().at(0);
    EXPECT_TRUE(row->isVisible());
    ASSERT_NE(row->getCell(), nullptr);
    EXPECT_EQ(row->getCell()->getRewardType(), 17);
    EXPECT_EQ(row->getCell()->getRewardIndex(), 3001);
    EXPECT_EQ(row->getCell()->getRewardCount(), 10) << "the row shows what came, not what is held";

    // An unlisted result resets the window; the creature now lacks pieces and is forgotten.
    rewards->hidePopup();
    // The trade above took the creature's last pieces and with them the saved choice. Both are put
    // back, and drawBotUI shows them without opening a new window.
    UserInfo::setZuvuvorTradeSlot(3005);
    given->setPiece(5, false);
    popup->drawBotUI();
    server.route("POST", kTradeZuvuvorPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_exchangeMonsterReply(fbb, 77);
                 })});
    tapNode(popup->getPriceButton());
    awaitReply();
    // Unlike the hero and gold trades, which stay silent on code 77, the creature trade has a
    // general text for a result it does not list.
    EXPECT_EQ(reports, (std::vector<std::string>{"common_1017|common_1007"}));
    EXPECT_FALSE(popup->isBusy());
}

TEST_F(TownPieceTradePopupTest, TheGivingSlotOpensTheCreaturePickerForOneAndThePickIsSaved) {
    Language::TextTable texts{{"common_767", "Give %.0f"}, {"common_1524", "common_1524"}};
    Language::SetTextTable(0, texts);
    // The rarity 1 count is set to 7, apart from rarity 2's 5, so the number in the text tells
    // which setting was read.
    setting("monster_change_rare_1_count_per_once", 7);
    auto* given = creature(3005, 2, 5, 1);
    UserInfo::getInstance().setZuvuvors({given});
    open(2);
    // The picker is prebuilt and shared by its openings, so what one sets stays until another
    // overwrites it.
    auto* picker = dynamic_cast<UnitSelectPopup*>(hud()->getPrebuilt("UnitSelectPopup"));
    ASSERT_NE(picker, nullptr);
    // An earlier counted opening leaves its total behind.
    picker->setNeedCount(9);
    tapNode(slot(TownPieceTradePopup::TYPE_ZUVUVOR, "DELITEM"));
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->getNeedCount(), 1);
    EXPECT_EQ(picker->getZuvuvorRarity(), UnitSelectPopup::kTradeTargetRarity);
    EXPECT_EQ(picker->titleLabel->getString(), "common_1524");
    EXPECT_EQ(picker->descLabel->getString(), "Give 7") << "the rarity 1 count, whatever is listed";
    ASSERT_FALSE(picker->getShownCells().empty());
    // The pick does three things at once: it saves the creature's index, closes the picker and
    // draws the giving slot with the new choice.
    picker->onClick_Select(picker->getShownCells().front());
    EXPECT_EQ(UserInfo::getZuvuvorTradeSlot(), 3005);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(countOf(slot(TownPieceTradePopup::TYPE_ZUVUVOR, "DELITEM")), "5");
}

TEST_F(TownPieceTradePopupTest, ARefusedCreatureTradeAlertsItsTextAndFreesTheWindow) {
    struct Case {
        int result;
        const char* text;
    };
    Language::SetTextTable(0, {{"common_1017", "common_1017"}, {"common_2480", "common_2480"},
                               {"common_611", "common_611"}, {"common_1007", "common_1007"}});
    for (const Case& c : {Case{5, "common_2480"}, Case{2, "common_611"}, Case{3, "common_1007"}}) {
        // A new creature takes the place of the last round's, and its index is saved again, so no
        // round depends on what a refusal left behind.
        auto* given = creature(3005, 2, 5, 1);
        UserInfo::getInstance().setZuvuvors({given});
        UserInfo::setZuvuvorTradeSlot(3005);
        open(2);
        reports.clear();
        // The refusals carry full amounts, 14 and 0, so the check on the five pieces below shows
        // that they are not taken over.
        server.route("POST", kTradeZuvuvorPath, support::ScriptedReply{200, support::finishedBuffer([&c](auto& fbb) {
                         return proto::Createproto_exchangeMonsterReply(fbb, c.result, 3001, 14, 3005, 0, 1, 0, 0);
                     })});
        tapNode(popup->getPriceButton());
        awaitReply();
        EXPECT_EQ(reports, (std::vector<std::string>{std::string("common_1017|") + c.text})) << c.result;
        EXPECT_FALSE(popup->isBusy()) << c.result;
        EXPECT_EQ(given->getPiece(), 5) << c.result;
        popup->hidePopup();
    }
}

TEST_F(TownPieceTradePopupTest, EveryCreatureTradeEndsInItsRewardPopup) {
    struct Case {
        bool held;
        int heldPieces;
        int count;
    };
    // A creature the player state lacks held nothing; pieces that did not grow still show the result.
    for (const Case& c : {Case{false, 0, 14}, Case{true, 14, 0}}) {
        auto* given = creature(3005, 2, 5, 1);
        std::vector<InfoMonster*> owned{given};
        if (c.held) {
            auto* next = creature(3001, 3, c.heldPieces, 0);
            owned.push_back(next);
        }
        UserInfo::getInstance().setZuvuvors(owned);
        UserInfo::setZuvuvorTradeSlot(3005);
        open(2);
        server.route("POST", kTradeZuvuvorPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         return proto::Createproto_exchangeMonsterReply(fbb, 127, 3001, 14, 3005, 0, 1, 0, 0);
                     })});
        tapNode(popup->getPriceButton());
        awaitReply();
        // Steps past the "popup" event, which opens the reward popup.
        platform::Director::getInstance()->step(1.1f);
        EXPECT_FALSE(popup->isBusy()) << c.held;
        RewardPopup* rewards = RewardPopup::shared();
        ASSERT_NE(rewards, nullptr);
        EXPECT_TRUE(rewards->isVisible()) << c.held;
        ASSERT_FALSE(rewards->getRows().empty()) << c.held;
        CellRewardList* row = rewards->getRows().at(0);
        ASSERT_NE(row->getCell(), nullptr);
        EXPECT_EQ(row->getCell()->getRewardType(), 17) << c.held;
        EXPECT_EQ(row->getCell()->getRewardIndex(), 3001) << c.held;
        EXPECT_EQ(row->getCell()->getRewardCount(), c.count) << c.held;
        // The reward popup is shared, so it is closed before the next round; left open, it would
        // satisfy the visibility check on its own.
        rewards->hidePopup();
        popup->hidePopup();
    }
}

TEST_F(TownPieceTradePopupTest, AWatchedVideoSendsTheAdvertTradeAndCountsTheDraw) {
    UserInfo::setCardTradeSlot(2, 101);
    UserInfo::setCardTradeSlot(1, 102);
    open(0);
    InfoQuestDaily* daily = support::addFarDailyQuest(1036);
    UserInfo& user = UserInfo::getInstance();
    const std::uint32_t draws = user.getADSDrawCount();
    // A refused trade will do, since the quest and the draw count depend on the watched video and
    // not on the trade's success.
    server.route("POST", kTradeHeroPath, support::ScriptedReply{200, heroReply(6)});
    tapNode(popup->getAdvertButton());
    ASSERT_EQ(videos->asked, 1);
    EXPECT_TRUE(requestsTo(kTradeHeroPath).empty()) << "nothing goes before the video answers";
    EXPECT_TRUE(popup->getAdvertButton()->isEnabled()) << "only the video's answer changes the button";
    // pending is the callback the player was given, and 0 means watched to the end. Until it is
    // called nothing has been sent.
    videos->pending(0);
    EXPECT_FALSE(popup->getAdvertButton()->isEnabled());
    awaitReply();
    const std::vector<support::RecordedRequest> sent = requestsTo(kTradeHeroPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(flatbuffers::GetRoot<proto::proto_exchangeHero_v1>(sent[0].body.data())->advert());
    EXPECT_EQ(daily->getCount(), 1);
    EXPECT_EQ(user.getADSDrawCount(), draws + 1);
    GameManager::getInstance().quests().questDailyList.clear();
}

// A video that ends after its window closed still counts on the day's advert quest and the draw
// count; the gold trade still goes to the server and its answer is kept, the hero trade, which
// needs its window, is not sent.
TEST_F(TownPieceTradePopupTest, AVideoWatchedAfterTheWindowClosedStillCountsAndSendsOnlyTheGoldTrade) {
    struct Case {
        TownPieceTradePopup::Type kind;
        const char* path;
        std::size_t sent;
    };
    const Case cases[] = {{TownPieceTradePopup::TYPE_CARD, kTradeHeroPath, 0u},
                          {TownPieceTradePopup::TYPE_GOLD, kTradeGoldPath, 1u}};
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : cases) {
        server.forgetRequests();
        UserInfo::setCardTradeSlot(2, 101);
        UserInfo::setCardTradeSlot(1, 102);
        user.setGoods(1, 200000);
        user.setItem(TownPieceTradePopup::kGoldItem, 0);
        UserInfo::setGoldTradeValue(100000);
        open(0);
        if (c.kind == TownPieceTradePopup::TYPE_GOLD) tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD));
        InfoQuestDaily* daily = support::addFarDailyQuest(1036);
        const std::uint32_t draws = user.getADSDrawCount();
        // Both trades have a reply ready in both rounds, so a request count of 0 for the hero
        // trade means that it was not sent, not that it went unanswered.
        server.route("POST", kTradeGoldPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         return proto::Createproto_exchangeItemReply(fbb, 127, 0, 100000, 0, 66666, 1, 1, 0);
                     })});
        server.route("POST", kTradeHeroPath, support::ScriptedReply{200, heroReply(127, 101, 10, 102, 20)});
        ASSERT_TRUE(popup->getAdvertButton()->isEnabled()) << c.kind;
        tapNode(popup->getAdvertButton());
        ASSERT_EQ(videos->asked, 1) << c.kind;
        // Waiting for a video does not make the window busy, so it closes normally here, unlike
        // during a trade's animation.
        popup->hidePopup();
        ASSERT_EQ(hud()->getPopup(TownPieceTradePopup::kName), nullptr) << c.kind;
        videos->pending(0);
        awaitReply();
        EXPECT_EQ(daily->getCount(), 1) << c.kind;
        EXPECT_EQ(user.getADSDrawCount(), draws + 1) << c.kind;
        const std::vector<support::RecordedRequest> sent = requestsTo(c.path);
        ASSERT_EQ(sent.size(), c.sent) << c.kind;
        if (c.kind == TownPieceTradePopup::TYPE_GOLD) {
            // The gold trade's body is read through the hero trade's message; its target_index
            // carries the gold amount.
            const auto* body = flatbuffers::GetRoot<proto::proto_exchangeHero_v1>(sent[0].body.data());
            EXPECT_EQ(body->target_index(), 100000u);
            EXPECT_TRUE(body->advert());
            // The reply's totals are applied although no window is left to draw them.
            EXPECT_EQ(user.getGoods(1), 100000u);
            EXPECT_EQ(user.getItemCount(TownPieceTradePopup::kGoldItem), 66666u);
            EXPECT_EQ(user.goldTradeCount, 1);
        }
        EXPECT_EQ(hud()->getPopup(TownPieceTradePopup::kName), nullptr) << c.kind;
        // The new double starts asked at 0 again, which the next round's check for one video
        // needs.
        videos.emplace();
        GameManager::getInstance().quests().questDailyList.clear();
    }
}

// A video that did not play through gives the advert button back with its own toast; nothing is
// sent and nothing counts.
TEST_F(TownPieceTradePopupTest, AVideoNotWatchedGivesTheButtonBackWithItsToastAndSendsNothing) {
    struct Case {
        int result;
        const char* toast;
    };
    UserInfo::setCardTradeSlot(2, 101);
    UserInfo::setCardTradeSlot(1, 102);
    open(0);
    InfoQuestDaily* daily = support::addFarDailyQuest(1036);
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    // Result 2 has a toast of its own; 1, 3 and the unlisted 7 share the other one.
    for (const Case& c : {Case{1, "common_942"}, Case{2, "common_393"}, Case{3, "common_942"}, Case{7, "common_942"}}) {
        tapNode(popup->getAdvertButton());
        ASSERT_TRUE(videos->pending) << c.result;
        videos->pending(c.result);
        EXPECT_EQ(toastText(), c.toast) << c.result;
        EXPECT_TRUE(popup->getAdvertButton()->isEnabled()) << c.result;
        PopupManager::getInstance()->hideToastPopup();
        // Emptied so that the check at the top of the next round proves a new video was asked for,
        // and not that the old callback is still there.
        videos->pending = nullptr;
    }
    // One video for each result: the button was given back after all four and could be tapped
    // again.
    EXPECT_EQ(videos->asked, 4);
    EXPECT_TRUE(requestsTo(kTradeHeroPath).empty());
    EXPECT_EQ(daily->getCount(), 0);
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws);
    GameManager::getInstance().quests().questDailyList.clear();
}

// A trade reply's counts past the int range keep their nearest value: a huge advert counter keeps
// the advert button closed after the trade, and huge pieces stay a large count.
TEST_F(TownPieceTradePopupTest, ATradeRepliesCountsPastTheIntRangeKeepTheAdvertButtonClosed) {
    struct Case {
        TownPieceTradePopup::Type kind;
        std::uint32_t ads;
    };
    // 2147483647, the value that larger counters are held at.
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // Just past the range and the largest value. Converted plainly to a signed 32-bit number they
    // would become -2147483648 and -1, both below 1, and the advert button would open.
    const Case cases[] = {{TownPieceTradePopup::TYPE_CARD, 2147483648u}, {TownPieceTradePopup::TYPE_CARD, 4294967295u},
                          {TownPieceTradePopup::TYPE_GOLD, 2147483648u}, {TownPieceTradePopup::TYPE_GOLD, 4294967295u}};
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : cases) {
        const bool card = c.kind == TownPieceTradePopup::TYPE_CARD;
        UserInfo::setCardTradeSlot(2, 101);
        UserInfo::setCardTradeSlot(1, 102);
        user.getCharacter(102)->setPiece(30, false);
        user.setGoods(1, 200000);
        user.setItem(TownPieceTradePopup::kGoldItem, 0);
        UserInfo::setGoldTradeValue(100000);
        open(0);
        if (!card) tapNode(popup->getTabButton(TownPieceTradePopup::TYPE_GOLD));
        const std::string body = card ? support::finishedBuffer([&c](auto& fbb) {
            // 101's pieces are sent as 4294967295 too, so the limit is tested on the piece count
            // as well as on the advert counter.
            return proto::Createproto_exchangeHeroReply(fbb, 127, 101, 4294967295u, 102, 20, 0, 1, c.ads, 40);
        })
                                      : support::finishedBuffer([&c](auto& fbb) {
                                            return proto::Createproto_exchangeItemReply(fbb, 127, 0, 100000, 0, 5, 1,
                                                                                        c.ads, 40);
                                        });
        server.route("POST", card ? kTradeHeroPath : kTradeGoldPath, support::ScriptedReply{200, body});
        tapNode(popup->getPriceButton());
        awaitReply();
        // The buttons are drawn again when the animation ends, and that draw has to use the
        // limited counter.
        platform::Director::getInstance()->step(1.1f);
        ASSERT_FALSE(popup->isBusy()) << c.kind << " " << c.ads;
        EXPECT_EQ(card ? user.getPieceTradeAdsLeft() : user.getGoldTradeAdsLeft(), kMost) << c.kind << " " << c.ads;
        EXPECT_FALSE(popup->getAdvertButton()->isEnabled()) << c.kind << " " << c.ads;
        EXPECT_EQ(popup->getAdvertButton()->label->getString(), "common_401") << c.kind << " " << c.ads;
        if (card) {
            EXPECT_EQ(user.getCharacter(101)->getPiece(), kMost) << c.ads;
        }
        // An alert may be open after the animation; it is answered so that it does not stand over
        // the next round's window.
        if (PopupManager::getInstance()->isAlertPopup()) pressOk();
        popup->hidePopup();
    }
}

TEST_F(TownPieceTradePopupTest, AnAdvertCounterOfOneOrMoreClosesTheAdvertButton) {
    struct Case {
        int advertCounter;
        bool ready;
        bool enabled;
        const char* text;
    };
    // -1 reaches the reply's unsigned counter as its largest value, which counts as many.
    for (const Case& c : {Case{0, true, true, "common_1519"}, Case{0, false, false, "common_1519"},
                          Case{-1, true, false, "common_401"}, Case{1, true, false, "common_401"},
                          Case{2, true, false, "common_401"}, Case{1, false, false, "common_401"}}) {
        // 0 clears a choice, which makes the trade not ready.
        UserInfo::setCardTradeSlot(2, c.ready ? 101 : 0);
        UserInfo::setCardTradeSlot(1, c.ready ? 102 : 0);
        open(0, 0, c.advertCounter);
        EXPECT_EQ(popup->getAdvertButton()->isEnabled(), c.enabled) << c.advertCounter << " " << c.ready;
        ASSERT_NE(popup->getAdvertButton()->label, nullptr);
        EXPECT_EQ(popup->getAdvertButton()->label->getString(), c.text) << c.advertCounter << " " << c.ready;
        popup->hidePopup();
    }
}

TEST_F(TownPieceTradePopupTest, TheGuideButtonTakesTapsOverTwiceItsPicture) {
    const platform::Size picture(40.0f, 40.0f);
    resources.writePng("res/ui/common/common_btn_info.png", 40, 40);
    open(0);
    ZubNode::ZubSpriteButton* guide = popup->getGuideButton();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());
    // Off the picture's corner by a quarter of its size on each axis.
    const platform::Vec2 centre = guide->getParent()->convertToWorldSpace(guide->getPosition());
    const float scale = guide->getScale();
    // The picture reaches half its size from the centre and a doubled touch area its full size.
    // 0.75 lies between them: outside the picture, inside the area.
    const platform::Vec2 beside(centre.x - 0.75f * picture.width * scale, centre.y + 0.75f * picture.height * scale);
    auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
    // The touch goes in at a chosen point, since a tap on the button's own position would not test
    // the wider area.
    dispatcher->injectTouchBegan(0, beside);
    dispatcher->injectTouchEnded(0, beside);
    auto* shown = dynamic_cast<GuidePopup*>(hud()->getPopup("GuidePopup"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getGuideType(), 0);
    shown->hidePopup();
}

TEST_F(TownPieceTradePopupTest, OnlyAnNpcWithARecordSpeaksAndItsTopTextCountsTheFreeTrades) {
    Language::TextTable texts{{"common_1521", "Free %.0f"}, {"trader", "Trader"}};
    // One of five speech texts may be shown, so all five read the same and the check holds for
    // whichever it is.
    for (int i = 1; i <= 5; ++i) texts["str_speech_cardchange" + std::to_string(i)] = "Hello";
    Language::SetTextTable(0, texts);
    // Town 101 has no exchange NPC 1: the bubble keeps its stand-in and never repeats.
    open(0);
    EXPECT_EQ(popup->getNpcInfo(), nullptr);
    EXPECT_EQ(popup->getNpcNameLabel()->getString(), "NpcName");
    EXPECT_EQ(popup->getSpeechText()->getString(), "NpcName");
    EXPECT_EQ(popup->getTopText()->getString(), "Free 10");
    // Half a second beyond the ten after which a speaking NPC would repeat itself.
    platform::Director::getInstance()->step(10.5f);
    EXPECT_EQ(popup->getSpeechText()->getString(), "NpcName");
    popup->hidePopup();

    WorldTables& world = GameManager::getInstance().world();
    auto* town = new InfoTown();
    town->setTownIdx(101);
    auto* trader = new InfoNpc();
    // The record is found by the town and the NPC's number within it, so 101 and 2 have to match
    // the showPopup call below.
    trader->setTownIdx(101);
    trader->setNpcType(7);
    trader->setNpcNum(2);
    trader->setNameKey("trader");
    town->addNpc(trader);
    world.townMap.adopt(101, town);
    // open asks for NPC 1, so its steps are repeated here with NPC 2.
    server.route("POST", kTradeReadPath, support::ScriptedReply{200, readReply(0)});
    popup = TownPieceTradePopup::create();
    ASSERT_NE(popup, nullptr);
    hud()->addPopup(popup, false);
    popup->showPopup(101, 2, 0);
    awaitReply();
    ASSERT_NE(popup->getNpcInfo(), nullptr);
    EXPECT_EQ(popup->getNpcNameLabel()->getString(), "Trader");
    EXPECT_EQ(popup->getSpeechText()->getString(), "Hello");
    // A mark in place of the text makes the repeat visible, since it would otherwise write the
    // same "Hello" over itself.
    popup->getSpeechText()->setString("-");
    platform::Director::getInstance()->step(9.0f);
    EXPECT_EQ(popup->getSpeechText()->getString(), "-") << "not before ten seconds";
    // 9.0 + 1.5 = 10.5 seconds since the first speech, so the repeat falls within this step.
    platform::Director::getInstance()->step(1.5f);
    EXPECT_EQ(popup->getSpeechText()->getString(), "Hello");
    popup->hidePopup();
    // The town sits in a shared table; left there, it would give later cases at town 101 a record
    // they do not expect.
    world.townMap.clear();
}

TEST_F(TownPieceTradePopupTest, TheAdvertTradeSendsAtOnceWithThePassElseAwaitsAWatchedVideo) {
    UserInfo::setCardTradeSlot(2, 101);
    UserInfo::setCardTradeSlot(1, 102);
    open(0);
    tapNode(popup->getAdvertButton());
    ASSERT_EQ(videos->asked, 1);
    // 1 means not watched to the end: the button stays open and no trade goes out.
    videos->pending(1);
    EXPECT_TRUE(popup->getAdvertButton()->isEnabled());
    EXPECT_TRUE(PopupManager::getInstance()->isToastHoldingTouches());
    EXPECT_TRUE(requestsTo(kTradeHeroPath).empty());
    // This toast holds touches, so it has to go before the second tap can reach the button.
    PopupManager::getInstance()->hideToastPopup();

    // With the advert pass the trade goes at once, and the day's advert quest and the advert
    // portrait count it.
    InfoQuestDaily* daily = support::addFarDailyQuest(1036);
    auto* portrait = new InfoPortrait();
    portrait->setIdx(1033);
    GameManager::getInstance().characters().portraitList.adopt(portrait);
    GameScene* scene = GameScene::getInstance();
    ASSERT_NE(scene, nullptr);
    // The scene's progress may not start at 0, so the check compares with the count before the
    // trade.
    const unsigned int portraitCount = scene->getPortraitProgress()[1033];
    InfoShop* pass = support::turnAdvertPassOn();
    server.route("POST", kTradeHeroPath, support::ScriptedReply{200, heroReply(6)});
    const std::uint32_t draws = UserInfo::getInstance().getADSDrawCount();
    tapNode(popup->getAdvertButton());
    awaitReply();
    // Still the one video from the first half: with the pass on, the tap goes straight to the
    // server. The trade is marked as an advert trade all the same.
    EXPECT_EQ(videos->asked, 1);
    EXPECT_EQ(UserInfo::getInstance().getADSDrawCount(), draws) << "no video, no draw";
    const std::vector<support::RecordedRequest> sent = requestsTo(kTradeHeroPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(flatbuffers::GetRoot<proto::proto_exchangeHero_v1>(sent[0].body.data())->advert());
    EXPECT_EQ(daily->getCount(), 1);
    EXPECT_EQ(scene->getPortraitProgress()[1033], portraitCount + 1);
    // The pass and both lists are shared with later cases, so the pass is turned off and the quest
    // and the portrait are taken out again.
    pass->setDay(0);
    GameManager::getInstance().quests().questDailyList.clear();
    GameManager::getInstance().characters().portraitList.clear();
}

}  // namespace
