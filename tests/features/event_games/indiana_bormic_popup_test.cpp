// The tile-digging board as its opener shows it: the read's reply through the message frame, the
// board drawn from it with the neighbour rule, digging by touch on the stepped clock, the goblin's
// buffs and the bottom bar's buff icons.
#include "features/event_games/indiana_bormic_popup.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "event_generated.h"
#include "features/event/event_coin_shop_popup.h"
#include "features/event/event_popup.h"
#include "features/event_games/indiana_board_fixture.h"
#include "features/event_games/indiana_tile.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "platform/core/ref_ptr.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "support/popup_texts.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "reward_generated.h"
#include "zuvuvor_tribe_generated.h"

namespace {

using namespace indiana_test;

class IndianaBormicPopupTest : public IndianaBoardTest {};

// The expected look of one tile, by index. A tile that can be dug is touchable with its crack
// shown and no shade; one out of reach has shade and crack but takes no touch; one shut off by a
// monster has the cross as well.
struct IndianaTileLook {
    int index;
    bool touchable;
    bool shade;
    bool crack;
    bool cross;
};

void expectIndianaTiles(const IndianaBormicPopup& board, const std::vector<IndianaTileLook>& looks) {
    for (const IndianaTileLook& look : looks) {
        const IndianaTile* tile = board.getTile(look.index);
        // In this helper a failed assert leaves only the helper, so the remaining looks are
        // skipped while the calling test runs on.
        ASSERT_NE(tile, nullptr);
        SCOPED_TRACE("index " + std::to_string(look.index));
        EXPECT_EQ(tile->isTouchable(), look.touchable);
        EXPECT_EQ(tile->getShade()->isVisible(), look.shade);
        EXPECT_EQ(tile->getCrack()->isVisible(), look.crack);
        EXPECT_EQ(tile->getCross()->isVisible(), look.cross);
    }
}

TEST_F(IndianaBormicPopupTest, TheReadFillsThePlayerStateAndTheBoardTheSameWayEachTime) {
    addTile(3, IndianaTile::kGoblin);
    // Both rows start without a place, so the reply's single placed entry has two candidates.
    InfoIndianaRandom* placeholder = addTile(0, IndianaTile::kMonster);
    InfoIndianaRandom* second = addTile(0, IndianaTile::kMonster);
    IndianaBoard board;
    board.keysUsed = 2;
    board.goblin = {3, 5};
    board.placed = {{7, IndianaTile::kBox}};
    board.heroes = {{101, 40}};
    std::map<int, int> expectedHeroes;
    for (const InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        // Heroes at level 1 or above are expected at 100 unless the reply names them; the entry
        // for 101 set below overrides or adds to these.
        if (hero->getType() == E_CHARACTER_TYPE::HERO && hero->getLevel() >= 1) expectedHeroes[hero->getIdx()] = 100;
    }
    expectedHeroes[101] = 40;

    // The second pass repeats the same reply over state that the first one already filled, so a
    // read that added to old values or used up another placeholder would fail here.
    for (int reading = 0; reading < 2; ++reading) {
        SCOPED_TRACE("reading " + std::to_string(reading));
        IndianaBormicPopup* shown = open(board);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        const UserInfo& user = UserInfo::getInstance();
        // The stage row's 5 keys less the 2 used.
        EXPECT_EQ(user.getIndianaKeyCount(), 3);
        EXPECT_EQ(user.getIndianaGoblinCount(), 5);
        EXPECT_TRUE(user.getIndianaTileOpened(12) && user.getIndianaTileUnlocked(12) && user.getIndianaTileCleared(12));
        // Index 2 is the goblin's tile 3. The reply does not list it as opened; the goblin entry
        // alone opens and unlocks it, without clearing it.
        EXPECT_TRUE(user.getIndianaTileOpened(2) && user.getIndianaTileUnlocked(2));
        EXPECT_FALSE(user.getIndianaTileCleared(2));
        // The first row without a place takes tile 7 and has its type changed from monster to box;
        // the second keeps 0, also after the second read.
        EXPECT_EQ(placeholder->getTileNum(), 7);
        EXPECT_EQ(placeholder->getTileType(), IndianaTile::kBox);
        EXPECT_EQ(second->getTileNum(), 0);
        EXPECT_EQ(user.getIndianaDiedList(), expectedHeroes);
        EXPECT_TRUE(user.getIndianaTouchEnabled());
        EXPECT_EQ(shown->getKeyLabel()->getString(), "3");
        EXPECT_EQ(shown->getStageLabel()->getString(), "common_449 1");
        EXPECT_EQ(shown->getTile(2)->getLabel()->getString(), "5");
        // Only 12 is dug, so its neighbours 7, 17, 11 and 13 can be dug next. Indexes 1 and 3 lie
        // beside the goblin's tile, yet stay covered, because an opened goblin that is not cleared
        // does not free its neighbours.
        expectIndianaTiles(*shown, {{7, true, false, true, false},
                             {17, true, false, true, false},
                             {11, true, false, true, false},
                             {13, true, false, true, false},
                             {6, false, true, true, false},
                             {1, false, true, true, false},
                             {3, false, true, true, false}});
        EXPECT_EQ(shown->getTile(6)->getType(), IndianaTile::kBox);
        // Hidden so that the next pass opens a board of its own.
        shown->hidePopup();
    }
}

TEST_F(IndianaBormicPopupTest, NeighboursAreAboveBelowLeftAndRightWithinTheBoard) {
    // The vectors are compared in order: above, below, left, right. Index 12 gives 12-5, 12+5,
    // 12-1 and 12+1. Index 4 leaves out 5 and index 20 leaves out 19, since those lie at the far
    // end of another row.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {0, {5, 1}}, {4, {9, 3}}, {12, {7, 17, 11, 13}}, {24, {19, 23}}, {20, {15, 21}}};
    for (const auto& [index, near] : cases) EXPECT_EQ(IndianaTile::nearTileIdx(index), near) << index;
}

TEST_F(IndianaBormicPopupTest, ADugMonsterShutsItsCoveredNeighboursUntilItIsBeaten) {
    addTile(7, IndianaTile::kMonster);
    IndianaBoard board;
    // Tile 7, index 6, is the monster: opened but not cleared. Its neighbours are indexes 1, 11, 5
    // and 7, and of these only 5, which is tile 6, has been dug.
    board.opened = {6, 7};
    board.cleared = {6};
    IndianaBormicPopup* shown = open(board);
    ASSERT_NE(shown, nullptr);
    // Index 5 is dug already: no cross on it.
    expectIndianaTiles(*shown, {{1, false, true, true, true}, {11, false, true, true, true}, {7, false, true, true, true},
                         {5, false, false, false, false}});
    // The closed mark is not set on a dug neighbour either, so the missing cross comes from the
    // state and not just from the drawing.
    EXPECT_FALSE(UserInfo::getInstance().getIndianaTileClosed(5));

    // Copied from the first board so that the only change to the tiles is the monster's number
    // among the cleared ones.
    IndianaBoard beaten = board;
    beaten.value = 127;
    beaten.cleared = {6, 7};
    finishWith(beaten, 7);
    // The popup that is already open redraws: the same three neighbours lose shade and cross and
    // can be dug, without a new read.
    expectIndianaTiles(*shown, {{1, true, false, true, false}, {11, true, false, true, false}, {7, true, false, true, false}});
    EXPECT_TRUE(shown->getTile(6)->isTouchable());
}

// Each kind draws its own tile picture and marks while still covered; a position without a record is
// plain ground.
TEST_F(IndianaBormicPopupTest, EachKindOfCoveredTileDrawsItsPictureIconAndCrack) {
    // A null frame means the picture is not checked, and the icon scale is read only where an icon
    // is expected.
    struct Kind {
        int number;
        int type;
        const char* frame;
        bool icon;
        float iconScale;
        bool crack;
    };
    // None of these tiles touches the dug tile 13, whose neighbours are tiles 8, 18, 12 and 14, so
    // each of them is drawn covered.
    const Kind kinds[] = {
        {1, IndianaTile::kBox, "m1102.png", true, 2.0f, true},   {2, IndianaTile::kCoin, "m1102.png", true, 1.9f, true},
        {3, IndianaTile::kRock, "m805.png", false, 0.0f, false}, {4, IndianaTile::kGoblin, "m1102.png", false, 0.0f, false},
        {5, 9, nullptr, false, 0.0f, true},                          {21, IndianaTile::kPlain, "m801.png", false, 0.0f, true},
    };
    // Tile 21 gets no row on purpose, to show that a position without one is drawn as plain
    // ground.
    for (const Kind& kind : kinds)
        if (kind.number != 21) addTile(kind.number, kind.type);
    IndianaBormicPopup* shown = open(IndianaBoard{});
    ASSERT_NE(shown, nullptr);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE("tile " + std::to_string(kind.number));
        const IndianaTile* tile = shown->getTile(kind.number - 1);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getType(), kind.type);
        // A kind not in use keeps whatever picture the button had.
        if (kind.frame != nullptr) {
            EXPECT_EQ(tile->getTileFrame(), kind.frame);
        }
        EXPECT_EQ(tile->getIcon()->isVisible(), kind.icon);
        if (kind.icon) {
            EXPECT_FLOAT_EQ(tile->getIcon()->getScale(), kind.iconScale);
        }
        EXPECT_EQ(tile->getCrack()->isVisible(), kind.crack);
        // Being covered and out of reach does not depend on the kind; only the picture, the icon
        // and the crack do.
        EXPECT_TRUE(tile->getShade()->isVisible());
        EXPECT_FALSE(tile->isTouchable());
    }
    EXPECT_EQ(shown->getTile(0)->getIcon()->getSpriteFrameName(), "mbox.png");
    EXPECT_FALSE(shown->getTile(4)->getLabel()->isVisible());
}

// A beaten boss below the last stage shows the beaten picture and takes the touch that offers the
// next stage; the last stage's beaten boss keeps the plain picture and takes none.
TEST_F(IndianaBormicPopupTest, OnlyABeatenBossBelowTheLastStageTakesATouch) {
    for (const int stage : {1, 3}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Built by hand because addTile writes rows for stage 1 only, and the second pass needs a
        // boss on stage 3.
        auto* boss = new InfoIndianaRandom();
        boss->setStageIdx(stage);
        boss->setGroup(1);
        boss->setTableTileNum(8);
        boss->setTileType(IndianaTile::kBoss);
        GameManager::getInstance().eventBattles().indianaRandomList.adopt(boss);
        IndianaBoard board;
        board.stage = stage;
        // Tile 8 is both opened and cleared, which makes the boss a beaten one; index 7 below is
        // the same tile.
        board.opened = {13, 8};
        board.cleared = {13, 8};
        IndianaBormicPopup* shown = open(board);
        ASSERT_NE(shown, nullptr);
        const IndianaTile* tile = shown->getTile(7);
        ASSERT_EQ(tile->getType(), IndianaTile::kBoss);
        // The fixture's stages are 1 and 3.
        const bool last = stage == 3;
        EXPECT_EQ(tile->getTileFrame(), last ? "m801.png" : "mboss.png");
        EXPECT_EQ(tile->isTouchable(), !last);
        EXPECT_FALSE(tile->getIcon()->isVisible());
        // The first board has to be gone before the loop opens the one for stage 3.
        shown->hidePopup();
    }
}

// The countdown goes on past zero and asks nothing; the exchange opens the event's coin shop, and the
// close brings back the event list it was opened from.
TEST_F(IndianaBormicPopupTest, TheCountdownRunsPastZeroAndTheButtonsLeadBackOrToTheCoinShop) {
    IndianaBoard board;
    board.value = 1;
    IndianaBormicPopup* shown = open(board);
    ASSERT_NE(shown, nullptr);
    // Drops the board's own read from the record, so the empty list checked below speaks for the
    // countdown alone.
    transport->forgetTransfers();
    stepSeconds(3.0f);
    // Three whole seconds from 1 give exactly -2, although open had already stepped 0.05 seconds:
    // the count drops by full seconds, not by frame time.
    EXPECT_FLOAT_EQ(shown->getSecondsLeft(), -2.0f);
    EXPECT_EQ(IndianaBormicPopup::getOpen(), shown);
    EXPECT_TRUE(sent().empty());

    GameSceneUI* hud = GameSceneUI::getInstance();
    tapNode(shown->getExchangeButton());
    auto* shop = dynamic_cast<EventCoinShopPopup*>(hud->getPrebuilt("EventCoinShopPopup"));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(static_cast<int>(shop->getShopType()), 11);
    // The shop's own requests are answered and its cover taken down before the test goes on to the
    // close button.
    settle();
    shop->hidePopup();

    const platform::RefPtr<EventPopup> list(EventPopup::create());
    ASSERT_NE(list.get(), nullptr);
    // The list starts hidden, so finding it visible at the end shows that the close button brought
    // it back.
    list->setVisible(false);
    hud->setEventPopup(list.get());
    // The HUD lets go of the list before the list goes, also when the test stops early.
    const struct Release {
        // Locals are destroyed in reverse order, so this guard has to stay declared after the
        // list: its destructor then clears the HUD's pointer while the list is still held.
        GameSceneUI* hud;
        ~Release() { hud->setEventPopup(nullptr); }
    } release{hud};
    const platform::Node* close = shown->getBackground()->getChildByName("CLOSE");
    ASSERT_NE(close, nullptr);
    tapNode(close);
    EXPECT_EQ(IndianaBormicPopup::getOpen(), nullptr);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(IndianaBormicPopupTest, DiggingAnOpenedTilePlaysTheCrackThenSendsItsFinish) {
    IndianaBormicPopup* shown = open(IndianaBoard{});
    ASSERT_NE(shown, nullptr);
    // Gives the player a hero entry, so the finish has a hero state to carry.
    UserInfo::getInstance().setIndianaDiedList(101, 80);
    IndianaTile* tile = shown->getTile(7);
    // The fields follow the struct's order: value, keys used, buffs, goblin, opened, cleared. One
    // key used makes the bar read 4 once the reply is drawn.
    transport->script(std::string(kIndianaServer) + kIndianaFinish, boardReply(IndianaBoard{127, 1, {}, {}, {13, 8}, {13, 8}}));
    tapTile(shown, 7);
    // Touches go off with the tap itself, so a second tile cannot be dug while this one cracks.
    EXPECT_FALSE(UserInfo::getInstance().getIndianaTouchEnabled());
    EXPECT_EQ(tile->getCrack()->getSpriteFrameName(), "mbreak_1.png");
    // Each step of 0.13 seconds moves the crack on by one picture. The finish goes out only after
    // the third has had its time, about 0.39 seconds after the tap, so the count is still zero at
    // 0.26.
    stepSeconds(0.13f);
    EXPECT_EQ(tile->getCrack()->getSpriteFrameName(), "mbreak_2.png");
    stepSeconds(0.13f);
    EXPECT_EQ(tile->getCrack()->getSpriteFrameName(), "mbreak_3.png");
    EXPECT_EQ(sentTo(kIndianaFinish), 0u);
    stepSeconds(0.13f);
    // The transport records the request from its own thread.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return sentTo(kIndianaFinish) == 1u; }));
    // Keeps a copy of the transfer, because the FlatBuffers root read below points into its body
    // and needs those bytes to stay alive.
    platform::HttpTransfer request;
    for (const platform::HttpTransfer& transfer : sent())
        if (transfer.url.find(kIndianaFinish) != std::string::npos) request = transfer;
    ASSERT_FALSE(request.body.empty());
    const auto* body = flatbuffers::GetRoot<proto::proto_finishIndianaEventTile>(request.body.data());
    EXPECT_EQ(body->tile(), 8u);
    EXPECT_EQ(body->finish_type(), 1u);
    ASSERT_NE(body->hero_states(), nullptr);
    // The finish carries the whole hero list, not only the hero changed above.
    EXPECT_EQ(body->hero_states()->size(), UserInfo::getInstance().getIndianaDiedList().size());
    settle();
    EXPECT_TRUE(UserInfo::getInstance().getIndianaTouchEnabled());
    EXPECT_EQ(shown->getKeyLabel()->getString(), "4");
    EXPECT_FALSE(tile->isTouchable());
}

TEST_F(IndianaBormicPopupTest, WithoutKeysTheDigIsRefusedAndARockTakesNoTouch) {
    addTile(8, IndianaTile::kMonster);
    addTile(12, IndianaTile::kRock);
    IndianaBoard board;
    // All 5 keys of the stage are spent, which leaves 0.
    board.keysUsed = 5;
    IndianaBormicPopup* shown = open(board);
    ASSERT_NE(shown, nullptr);
    tapTile(shown, 7);
    EXPECT_EQ(support::shownAlertText(), "common_1017/common_3282");
    // Longer than the 0.39 seconds a crack takes, so a dig that had started in spite of the alert
    // would have sent its finish by now.
    stepSeconds(0.5f);
    EXPECT_EQ(sentTo(kIndianaFinish), 0u);
    // The tapped tile is recorded even though the dig is refused, which gives the rock check below
    // a value to compare with.
    EXPECT_EQ(UserInfo::getInstance().getIndianaTileNum(), 8);
    PopupManager::getInstance()->hideAlertPopup();
    // The rock beside the dug tile stays covered and never records a touch.
    shown->getTile(11)->onClickTile(nullptr);
    EXPECT_EQ(UserInfo::getInstance().getIndianaTileNum(), 8);
    EXPECT_FALSE(shown->getTile(11)->isTouchable());
}

TEST_F(IndianaBormicPopupTest, ALongerBuffListBringsTheGoblinAndTheBarShowsFiveBuffsFromTheRight) {
    IndianaBormicPopup* shown = open(IndianaBoard{});
    ASSERT_NE(shown, nullptr);
    UserInfo& user = UserInfo::getInstance();
    // One buff is held before the finish, so a reply with two counts as a longer list.
    user.addIndianaBuff(4, 0.5f);
    IndianaBoard given{127};
    given.buffs = {{9, 0.2f}, {-3, 0.1f}};
    finishWith(given, 13);
    // The reply replaces the held list instead of adding to it: buff 4 is gone, and the entry with
    // id -3 is dropped although it counted towards the length.
    EXPECT_EQ(user.getIndianaBuffList(), (std::vector<std::pair<int, float>>{{9, 0.2f}}));
    EXPECT_TRUE(shown->isGoblinVisible());
    EXPECT_EQ(shown->getGoblinBuffIcon()->getSpriteFrameName(), "9.png");
    const std::string line = shown->getGoblinText()->getString();
    // The line is one of five, so the check is a range by text order, which works because the
    // numbers in the keys have two digits each.
    EXPECT_TRUE(line >= "event_indiana_06" && line <= "event_indiana_10") << line;
    EXPECT_FALSE(user.getIndianaTouchEnabled());
    // With the 0.05 seconds from settle the bubble has stood for 1.75 seconds here and is gone by
    // 1.95; touches come back when it ends.
    stepSeconds(1.7f);
    EXPECT_TRUE(shown->isGoblinVisible());
    stepSeconds(0.2f);
    EXPECT_FALSE(shown->isGoblinVisible());
    EXPECT_TRUE(user.getIndianaTouchEnabled());

    // A list as long as the one held changes nothing, even with other entries.
    IndianaBoard same{127};
    // One entry against the one held: only the lengths are compared, so buff 5 is not taken over
    // and no bubble appears.
    same.buffs = {{5, 0.3f}};
    finishWith(same, 13);
    EXPECT_EQ(user.getIndianaBuffList(), (std::vector<std::pair<int, float>>{{9, 0.2f}}));
    EXPECT_FALSE(shown->isGoblinVisible());

    user.clearIndianaBuffList();
    // Six buffs for five icons. The 0 in third place hides slot 2 but keeps its position, so the
    // later ones do not move up, and the sixth, 9, has no slot.
    for (int id : {4, 5, 0, 7, 8, 9}) user.addIndianaBuff(id, 0.1f);
    shown->drawBottom();
    const float right = shown->getBackground()->getContentSize().width - 50.0f;
    for (int slot = 0; slot < IndianaBormicPopup::kBuffIcons; ++slot) {
        const platform::Sprite* icon = shown->getBuffIcon(slot);
        SCOPED_TRACE(slot);
        EXPECT_EQ(icon->isVisible(), slot != 2);
        if (!icon->isVisible()) continue;
        // Slot 0 sits 50 from the right edge and each further slot 50 more to the left, which puts
        // slot 4 at 250 from the edge.
        EXPECT_FLOAT_EQ(icon->getPositionX(), right - static_cast<float>(slot) * 50.0f);
    }
    EXPECT_EQ(shown->getBuffIcon(4)->getSpriteFrameName(), "8.png");
}

// The bar and the countdown draw what the player state holds: keys used past the stage's count
// read below zero, a buff of any id above zero shows its icon, and one the finish does not keep
// still brings the goblin with its icon. The countdown's first text stands until its first second.
TEST_F(IndianaBormicPopupTest, TheBarShowsTheHeldKeysAndEveryBuffAboveZero) {
    setText("common_2073", "left %s");
    IndianaBoard board;
    // Two more than the stage's 5, so the label reads -2 instead of stopping at zero.
    board.keysUsed = 7;
    board.value = 3725;
    board.buffs = {{1001, 0.5f}};
    IndianaBormicPopup* shown = open(board);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getKeyLabel()->getString(), "-2");
    EXPECT_TRUE(shown->getBuffIcon(0)->isVisible());
    EXPECT_EQ(shown->getBuffIcon(0)->getSpriteFrameName(), "1001.png");
    // The pattern is still unfilled here; the first full second replaces it with a time.
    EXPECT_EQ(shown->getTimeLabel()->getString(), "left %s");
    stepSeconds(1.0f);
    EXPECT_NE(shown->getTimeLabel()->getString(), "left %s");

    UserInfo& user = UserInfo::getInstance();
    IndianaBoard given{127};
    // Two entries against the one held from the read, so the goblin comes, yet neither id stays:
    // the held list ends up empty, even of 1001, which the read had kept.
    given.buffs = {{1002, 0.2f}, {1001, 0.5f}};
    finishWith(given, 13);
    EXPECT_TRUE(user.getIndianaBuffList().empty());
    EXPECT_TRUE(shown->isGoblinVisible());
    EXPECT_EQ(shown->getGoblinBuffIcon()->getSpriteFrameName(), "1002.png");
}

// A read whose reply fails its check leaves the board unshown and takes the cover down.
TEST_F(IndianaBormicPopupTest, AReadThatFailsItsCheckLowersTheCoverAndLeavesNoBoard) {
    const std::string good = boardReply(IndianaBoard{}).body;
    // The status is still 200 and only the body is cut in half, so the failure comes from checking
    // the buffer and not from the transport.
    transport->script(std::string(kIndianaServer) + kIndianaRead, {200, good.substr(0, good.size() / 2), ""});
    if (GameSceneUI::getInstance() == nullptr) openScene();
    GameSceneUI::getInstance()->addPopup(IndianaBormicPopup::create(), true);
    settle();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(IndianaBormicPopup::getOpen(), nullptr) << "no hidden board is left on the HUD's list";
}

// A finish answered with two item rewards, as a box tile's claim is.
IndianaReply paidBoxReply(const IndianaBoard& board) {
    // Fixes the stage at 1 and the rewards at 701 three times and 702 five times. Only the value,
    // the keys, the goblin and the two tile lists are taken from the board; placed tiles and
    // heroes are left out of the reply.
    return {200, support::finishedBuffer([&board](flatbuffers::FlatBufferBuilder& fbb) {
                std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                for (const auto& [index, count] : {std::pair{701, 3}, std::pair{702, 5}}) {
                    const auto goods = proto::Createproto_goodsResource(fbb, 3, index, count);
                    rewards.push_back(proto::Createproto_totalResourceInfo(
                        fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                }
                const std::vector<proto::proto_indianaBuffInfo> buffs;
                const std::vector<std::uint32_t> goblin = goblinEntries(board);
                return proto::Createproto_indianaEventReplyDirect(fbb, board.value, board.keysUsed, 1, 1, &buffs, &goblin,
                                                                  &board.opened, &board.cleared, nullptr, nullptr, &rewards);
            }),
            ""};
}

TEST_F(IndianaBormicPopupTest, ABoxTilePaysBothRewardsUnderItsTitleAndTheBoardRedraws) {
    addTile(8, IndianaTile::kBox);
    // Both reward items need a row of their own before the reply can pay them out.
    addItem(701);
    addItem(702);
    // Tile 8 is opened but not cleared, which makes it a box still waiting to be claimed.
    IndianaBormicPopup* shown = open(IndianaBoard{3600, 0, {}, {}, {13, 8}, {13}});
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getTile(7)->getType(), IndianaTile::kBox);
    setText("event_indiana_04", "Dug up");
    transport->script(std::string(kIndianaServer) + kIndianaFinish, paidBoxReply(IndianaBoard{127, 2, {}, {}, {13, 8}, {13, 8}}));
    tapTile(shown, 7);
    // No crack has to be stepped through as in a dig: the box is opened already, so the tap sends
    // its claim and settling is enough to see the reward.
    settle();
    EXPECT_EQ(UserInfo::getInstance().getItemCount(701), 3u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(702), 5u);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "Dug up");
    EXPECT_EQ(rewards->getText(), "");
    EXPECT_EQ(rewards->getPopupType(), RewardPopup::TYPE_COLLECT);
    EXPECT_EQ(rewards->getTextColor(), platform::Color3B(94, 72, 50));
    // The board drew the reply's keys.
    EXPECT_EQ(shown->getKeyLabel()->getString(), "3");
    EXPECT_TRUE(UserInfo::getInstance().getIndianaTileCleared(7));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(IndianaBormicPopupTest, TheNextStageWithRewardsLeftOnTheBoardAsksAgainAndNoKeepsTheStage) {
    addTile(5, IndianaTile::kBox);
    setText("common_3283", "common_3283");
    setText("event_indiana_11", "event_indiana_11");
    // The box on tile 5 is opened but not cleared. That unclaimed reward is what brings the second
    // question below.
    IndianaBormicPopup* shown = open(IndianaBoard{3600, 0, {}, {}, {13, 5}, {13}});
    ASSERT_NE(shown, nullptr);
    shown->setNextStageAlert();
    shown->showNextStageAlert();
    // The alert comes up after a short delay, and showing it uses up the flag set above.
    stepSeconds(0.6f);
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(alertText(), "common_1017/common_3283");
    EXPECT_FALSE(shown->getNextStageAlert());
    transport->forgetTransfers();
    // The point is worked out before the press, because pressing yes replaces this alert with the
    // next one.
    const platform::Vec2 yes = PopupManager::getInstance()->getAlertButtonYes()->convertToWorldSpaceAR(platform::Vec2::ZERO);
    down(yes);
    up(yes);
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(alertText(), "common_1017/event_indiana_11");
    // No answers nothing: the stage stays and nothing is sent.
    PopupManager::getInstance()->hideAlertPopup();
    settle();
    EXPECT_EQ(sentTo(kIndianaFinish), 0u);
    EXPECT_EQ(IndianaBormicPopup::getOpen(), shown);
    EXPECT_EQ(UserInfo::getInstance().getIndianaStageIdx(), 1);
}

TEST_F(IndianaBormicPopupTest, AnUnlockAnsweredWhileTheGoblinSpeaksLeavesTouchesOffUntilTheBubbleEnds) {
    IndianaBormicPopup* shown = open(IndianaBoard{});
    ASSERT_NE(shown, nullptr);
    UserInfo& user = UserInfo::getInstance();
    transport->script(std::string(kIndianaServer) + kIndianaFinish, boardReply(IndianaBoard{127, 1, {}, {}, {13, 8}, {13, 8}}));
    tapTile(shown, 7);
    // Starts the bubble while the crack is still running, so two things now hold touches off and
    // the finish is answered before the bubble ends.
    shown->drawGoblin(9);
    ASSERT_TRUE(shown->isGoblinVisible());
    // Just past the 0.39 seconds of the crack, so the finish goes out while the bubble still
    // stands.
    stepSeconds(0.4f);
    settle();
    EXPECT_EQ(sentTo(kIndianaFinish), 1u);
    EXPECT_EQ(shown->getKeyLabel()->getString(), "4");
    // The reply is handled and the new key count drawn, but the end of the unlock must not turn
    // touches on under the bubble.
    EXPECT_FALSE(user.getIndianaTouchEnabled());
    // Together with the earlier steps this makes at least 2 seconds since the bubble began, past
    // the time it stays up.
    stepSeconds(1.6f);
    EXPECT_FALSE(shown->isGoblinVisible());
    EXPECT_TRUE(user.getIndianaTouchEnabled());
}

}  // namespace
