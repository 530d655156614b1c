// The tribe tower's ranking, opened by the tower menu's rank button: the list read for the chosen
// tribe, the own row, medals and guilds, the culling of rows outside the list, and a reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/dungeons/dungeon_tribe_tower_fixture.h"
#include "features/dungeons/dungeon_tribe_tower_rank_cell.h"
#include "features/dungeons/dungeon_tribe_tower_rank_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace dungeon_tribe_test {
namespace {

// The path ends in the player's index 77, which the own row later carries as its tag, and in tribe
// 2, so a read for another tribe does not count as a request to this path.
constexpr const char* kRankPath = "/v0/user/DungeonTribeTower/rankingList/77/2";

// One row of the scripted list. An edge of 0 stands for a player without an emblem, since
// answerRanks() then sends 0 for the other two layers as well.
struct Ranked {
    int user;
    std::string name;
    int rank;
    int floor;
    int edge;
    const char* guild;  // null: the reply has no guild name
};

// The player's own standing in the reply, outside the list.
struct OwnStanding {
    int rank = 0;
    int floor = 3;
    const char* guild = nullptr;
    int edge = 0;
    int background = 0;
    int symbol = 0;
};

class TribeTowerRankTest : public DungeonTribeTowerTest {
protected:
    void SetUp() override {
        DungeonTribeTowerTest::SetUp();
        // The three medal pictures are the names the tests expect for ranks 1 to 3.
        writePictures({"res/ui/common/popup/common_popup_bg_2.png", "res/ui/common/popup/common_popup_paper_1.png",
                       "res/ui/common/small_popup/common_spopup_line_2.png", "res/ui/unit/unit_popup_paper_0_bottom.png",
                       "res/ui/common/common_text_bg_9.png", "res/icon/arena/medal_101.png", "res/icon/arena/medal_102.png",
                       "res/icon/arena/medal_103.png"});
    }

    // The player's own standing (by default rank 0 on floor 3, without a guild) over the ranked
    // players given.
    void answerRanks(const std::vector<Ranked>& ranked, const OwnStanding& own = {}) {
        // The buffer is built while this call runs, so the lambda may capture the arguments by
        // reference. Calling it again scripts a new reply for the same path, which the reload test
        // uses.
        server.route("GET", kRankPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                 // The entries are finished before the reply table is
                                                                 // begun, as FlatBuffers does not allow one table to
                                                                 // be built inside another.
                                                                 std::vector<flatbuffers::Offset<proto::proto_tribeTowerRankEntry>> entries;
                                                                 for (const Ranked& r : ranked)
                                                                     entries.push_back(proto::Createproto_tribeTowerRankEntryDirect(
                                                                         fbb, r.user, r.name.c_str(), r.rank, r.floor, 0, r.guild, r.edge,
                                                                         r.edge == 0 ? 0 : 2, r.edge == 0 ? 0 : 3));
                                                                 return proto::Createproto_readDungeonTribeTowerRankReplyDirect(
                                                                     fbb, own.rank, own.floor, own.guild, own.edge, own.background, own.symbol, &entries);
                                                             })});
    }
    // Player i has user index 1000 + i, rank i and floor 20 - i, so the fourth is user 1004 on
    // floor 16. Player 2 is the one without guild and emblem. A list of 20 or more would run down
    // to floor 0 and below.
    static std::vector<Ranked> players(int count) {
        std::vector<Ranked> ranked;
        for (int i = 1; i <= count; ++i)
            ranked.push_back({1000 + i, "player " + std::to_string(i), i, 20 - i, i == 2 ? 0 : 1, i == 2 ? nullptr : "Guild"});
        return ranked;
    }

    // The tower menu's rank button on tribe 2's floors; waits for the list.
    platform::RefPtr<DungeonTribeTowerRankPopup> openRanking() {
        // Gives back an empty pointer when the tower does not open, so a caller has to check the
        // result before using it.
        DungeonTribeTowerPopup* tower = openTower();
        if (tower == nullptr) return {};
        chooseTower(tower, kTribe);
        tapNode(tower->getTowerBottom()->getChildByName("RANK"));
        // The counted reference keeps the popup readable for the test even after the HUD lets go
        // of it.
        platform::RefPtr<DungeonTribeTowerRankPopup> popup(
            dynamic_cast<DungeonTribeTowerRankPopup*>(hud()->getPopup(DungeonTribeTowerRankPopup::kName)));
        // ASSERT macros need a void function, so a missing popup is recorded here and the caller
        // stops on it.
        EXPECT_TRUE(popup);
        // The request has to be seen before its reply is waited for. The count is a total for the
        // path, which is why the reload test later waits for 2.
        awaitRequests(kRankPath, 1);
        awaitReply();
        return popup;
    }
};

TEST_F(TribeTowerRankTest, TheListShowsTheOwnRowMedalsAndGuilds) {
    // Twelve rows cover the three medal ranks, a plain rank, the player without a guild and more
    // height than the list shows.
    answerRanks(players(12));
    const platform::RefPtr<DungeonTribeTowerRankPopup> popup = openRanking();
    ASSERT_TRUE(popup);
    const std::vector<support::RecordedRequest> reads = server.requestsTo(kRankPath);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].method, "GET");
    // The version parameter is checked for being there, not for its value.
    EXPECT_NE(reads[0].query.find("version="), std::string::npos) << reads[0].query;
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getTitleLabel()->getString(), "seed_ranking " + GameManager::GetCharactetTribeName(kTribe));

    // The unranked own row reads "-", with the floor of the reply.
    const DungeonTribeTowerRankCell* own = popup->getMyRankCell();
    EXPECT_EQ(own->getTag(), 77);
    EXPECT_EQ(own->getRankLabel()->getString(), "-");
    EXPECT_TRUE(own->getRankLabel()->isVisible());
    EXPECT_EQ(own->getClearLabel()->getString(), "seed_ranking_clear 3");
    EXPECT_EQ(own->getGuildLabel()->getString(), "common_1508");

    const std::vector<DungeonTribeTowerRankCell*>& rows = popup->getRankCells();
    ASSERT_EQ(rows.size(), 12u);
    // Each row takes 134 units, so twelve need 1608.
    EXPECT_FLOAT_EQ(popup->getListView()->getContainerSize().height, 12 * 134.0f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The medal takes the place of the rank number: on ranks 1 to 3 the sprite shows and the
        // label is hidden.
        ASSERT_NE(rows[i]->getMedalSprite(), nullptr);
        EXPECT_TRUE(rows[i]->getMedalSprite()->isVisible());
        EXPECT_EQ(rows[i]->getMedalSprite()->getFileName(), "res/icon/arena/medal_10" + std::to_string(i + 1) + ".png");
        EXPECT_FALSE(rows[i]->getRankLabel()->isVisible());
    }
    // From rank 4 on the medal sprite is not created at all, so code reading it has to expect
    // null.
    EXPECT_EQ(rows[3]->getMedalSprite(), nullptr);
    EXPECT_EQ(rows[3]->getRankLabel()->getString(), "4");
    EXPECT_EQ(rows[3]->getTag(), 1004);
    EXPECT_EQ(rows[3]->getNameLabel()->getString(), "player 4");
    EXPECT_EQ(rows[3]->getClearLabel()->getString(), "seed_ranking_clear 16");
    EXPECT_EQ(rows[3]->getGuildLabel()->getString(), "Guild");
    // The row's edge of 1 makes the reply carry 1, 2 and 3 for the layers, so layer 2, the symbol,
    // is tagged 3.
    EXPECT_TRUE(rows[3]->getEmblemSprite(0)->isVisible());
    EXPECT_EQ(rows[3]->getEmblemSprite(2)->getTag(), 3);

    // Without a guild: no emblem, and the guild's place says so from the name's left edge.
    const DungeonTribeTowerRankCell* lone = rows[1];
    EXPECT_EQ(lone->getGuildLabel()->getString(), "common_1508");
    EXPECT_FLOAT_EQ(lone->getGuildLabel()->getPositionX(), lone->getNameLabel()->getPositionX());
    // Unlike the medal, the emblem sprites exist in a row without a guild and are merely hidden.
    for (int layer = 0; layer < 3; ++layer) EXPECT_FALSE(lone->getEmblemSprite(layer)->isVisible());
}

TEST_F(TribeTowerRankTest, TheOwnRowOfAGuildMemberReadsItsStandingAndGuildFromTheReply) {
    // Three different numbers, so that two layers taken in the wrong order would fail the tag
    // checks below. The order is edge, background, symbol.
    const int emblem[] = {4, 5, 6};
    // Rank 2 on floor 9, in the field order of OwnStanding. The list itself holds one other
    // player, so the own row cannot have taken its values from there.
    answerRanks(players(1), {2, 9, "Mine", emblem[0], emblem[1], emblem[2]});
    const platform::RefPtr<DungeonTribeTowerRankPopup> popup = openRanking();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    const DungeonTribeTowerRankCell* own = popup->getMyRankCell();
    EXPECT_EQ(own->getTag(), 77);
    EXPECT_EQ(own->getClearLabel()->getString(), "seed_ranking_clear 9");
    ASSERT_NE(own->getMedalSprite(), nullptr);
    // The own row follows the same medal rule as the list: rank 2 gives medal_102 and hides the
    // number.
    EXPECT_EQ(own->getMedalSprite()->getFileName(), "res/icon/arena/medal_102.png");
    EXPECT_FALSE(own->getRankLabel()->isVisible());
    EXPECT_EQ(own->getGuildLabel()->getString(), "Mine");
    for (int layer = 0; layer < 3; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_TRUE(own->getEmblemSprite(layer)->isVisible());
        EXPECT_EQ(own->getEmblemSprite(layer)->getTag(), emblem[layer]);
    }
}

TEST_F(TribeTowerRankTest, RowsOutsideTheListAreHiddenAndAShorterReloadFreesTheRest) {
    answerRanks(players(12));
    const platform::RefPtr<DungeonTribeTowerRankPopup> popup = openRanking();
    ASSERT_TRUE(popup);
    platform::ScrollView* list = popup->getListView();
    // A reference to the popup's own vector, so the checks after the reload see its current rows.
    const std::vector<DungeonTribeTowerRankCell*>& rows = popup->getRankCells();
    ASSERT_EQ(rows.size(), 12u);
    // Shown from the top: the first row is in the list, the last far below it.
    EXPECT_TRUE(rows.front()->isVisible());
    EXPECT_FALSE(rows.back()->isVisible());
    // Positions count upwards from the container's bottom, so the last row's centre lies half a
    // row, 67, above it.
    const float centre = rows.back()->getPositionY();
    EXPECT_FLOAT_EQ(centre, 67.0f);
    // An offset of -134 puts the centre at 67 - 134 = -67. The row's top edge then just touches
    // the list's bottom edge, which still counts as inside.
    list->setContentOffset(platform::Vec2(0.0f, -67.0f - centre));
    EXPECT_TRUE(rows.back()->isVisible());
    // One unit further the centre is at -68 and the top edge at -1, so the row is culled.
    list->setContentOffset(platform::Vec2(0.0f, -68.0f - centre));
    EXPECT_FALSE(rows.back()->isVisible());

    // A reload of two rows reuses the first two and leaves the rest free and hidden.
    answerRanks(players(2));
    popup->sendRankList();
    awaitRequests(kRankPath, 2);
    awaitReply();
    // The cells are kept for later lists: twelve remain although two are in use, and the container
    // shrinks to 268.
    ASSERT_EQ(popup->getRankCells().size(), 12u);
    EXPECT_FLOAT_EQ(list->getContainerSize().height, 2 * 134.0f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->isVisible(), i < 2);
        // A tag of -1 marks a free cell, while the used ones take the users 1001 and 1002.
        EXPECT_EQ(rows[i]->getTag(), i < 2 ? 1001 + static_cast<int>(i) : -1);
    }
    // Scrolling decides the visibility of the rows again. Free cells have to stay hidden then,
    // even where their old position falls inside the list.
    list->setContentOffset(list->getMinContainerOffset());
    for (std::size_t i = 2; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->isVisible());
}

TEST_F(TribeTowerRankTest, AListArrivingAfterTheCloseDrawsNothing) {
    // openRanking() is not used here because it waits for the reply, and this test has to close
    // the popup before that.
    answerRanks(players(3));
    DungeonTribeTowerPopup* tower = openTower();
    ASSERT_NE(tower, nullptr);
    chooseTower(tower, kTribe);
    tapNode(tower->getTowerBottom()->getChildByName("RANK"));
    // Without this reference the popup could be destroyed by hidePopup(), and the checks at the
    // end would read a dead object.
    platform::RefPtr<DungeonTribeTowerRankPopup> popup(
        dynamic_cast<DungeonTribeTowerRankPopup*>(hud()->getPopup(DungeonTribeTowerRankPopup::kName)));
    ASSERT_TRUE(popup);
    // Taken down while the list is on its way, as closing every popup of the HUD does.
    popup->hidePopup();
    awaitRequests(kRankPath, 1);
    awaitReply();
    EXPECT_EQ(popup->getParent(), nullptr);
    // The late reply must create no rows, and the loading cover raised for the request has to come
    // down all the same.
    EXPECT_TRUE(popup->getRankCells().empty());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

}  // namespace
}  // namespace dungeon_tribe_test
