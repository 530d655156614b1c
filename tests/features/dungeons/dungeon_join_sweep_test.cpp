// The world-map dungeon entry popup's bottom buttons: the sweep's states and layouts, the gem and
// ticket sweeps, and what a sweep reply changes.
#include <gtest/gtest.h>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "features/dungeons/dungeon_join_popup_fixture.h"
#include "features/guild/town_guild_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "toolkit/zub_sprite_button.h"
#include "state/user_info.h"
#include "ui/cell_item.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"

namespace dungeon_join_test {
namespace {

// Serialized sweep reply carrying the result code and whatever fill adds. The table is already
// open when fill runs, and FlatBuffers does not allow a vector, string or other table to be
// created then, so fill can add plain numbers only. Replies with reward lists are built through
// support::finishedBuffer directly instead.
std::string sweepReply(int result, const std::function<void(flatbuffers::FlatBufferBuilder&,
                                                            proto::proto_clearAllDungeonReplyBuilder&)>& fill = {}) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        proto::proto_clearAllDungeonReplyBuilder reply(fbb);
        reply.add_result(result);
        if (fill) fill(fbb, reply);
        return reply.Finish();
    });
}

std::string ticketReply(int result) {
    return support::finishedBuffer(
        [&](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_useTicketReply(fbb, result); });
}

// One equipment entry of a reply's reward list. The inner table is an argument of the outer call,
// so it is finished before the outer table starts, as FlatBuffers requires. A uniqueId of 0 stands
// for a piece without a server id.
flatbuffers::Offset<proto::proto_totalResourceInfo> pieceReward(flatbuffers::FlatBufferBuilder& fbb, int index,
                                                                 unsigned uniqueId, int grade) {
    return proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_equipmentResource,
                                                proto::Createproto_equipmentResource(fbb, index, uniqueId, grade).Union());
}

// The rewards the shown reward popup lists, in its order.
std::vector<StructReward> listedRewards(const RewardPopup& rewards) {
    std::vector<StructReward> listed;
    // Hidden rows are skipped, so a row that exists but shows nothing does not count as a listed
    // reward.
    for (const CellRewardList* row : rewards.getRows())
        if (row->isVisible()) listed.push_back(row->getCell()->getReward());
    return listed;
}

class DungeonJoinSweepTest : public DungeonJoinPopupTest {
protected:
    // A free sweep tapped on the popup and answered; the HUD's reward popup it filled.
    RewardPopup* sweptFree() {
        // The two numbers are the free sweeps and the paid sweeps already used, not those left:
        // with 3 free ones, a 2 leaves one. Callers must have scripted the sweep reply before
        // this, since the tap below sends the request at once.
        DungeonJoinPopup* entry = openOn(dungeon, 2, 0);
        RewardPopup* rewards = RewardPopup::shared();
        EXPECT_NE(rewards, nullptr);
        // EXPECT_NE does not stop the helper, so null is handed back and the calling test ends
        // itself with its own ASSERT_NE.
        if (rewards == nullptr) return nullptr;
        // Emptied before the tap, so that what the caller reads afterwards comes from this sweep's
        // reply alone.
        rewards->clearList();
        tapNode(entry->getSweepButton());
        // The awaited number is the total of requests to this path, so this helper fits only a
        // test that has sent no sweep before it.
        awaitRequests(kSweepPath, 1);
        awaitReply();
        return rewards;
    }
};

TEST_F(DungeonJoinSweepTest, TheSweepButtonTakesTheFreeGemOrLockedStateAndItsLayout) {
    DungeonJoinPopup* entry = openOn(dungeon, 2, 0);
    // Two of three free sweeps are used, so the text carries 1 left of 3.
    EXPECT_EQ(sweepText(entry), "common_541 1 3");
    EXPECT_TRUE(entry->getSweepButton()->isEnabled());
    EXPECT_EQ(entry->getSweepState(), DungeonJoinPopup::SweepState::Free);
    EXPECT_FALSE(entry->getAdsButton()->isVisible());
    EXPECT_FLOAT_EQ(entry->getBottomPanel()->getContentSize().width, 680.0f);
    // Two buttons stand at the quarters of the 680 wide panel, 170 and 510. They are 340 apart and
    // 286 wide, which leaves 54 between them.
    for (const auto& [button, x] : {std::pair<GameButton*, float>{entry->getJoinButton(), 510.0f},
                                    std::pair<GameButton*, float>{entry->getSweepButton(), 170.0f}}) {
        EXPECT_FLOAT_EQ(button->getContentSize().width, 286.0f);
        EXPECT_FLOAT_EQ(button->getContentSize().height, 108.0f);
        EXPECT_FLOAT_EQ(button->getPositionX(), x);
    }

    // All three free sweeps are used and no ticket state applies, so the button turns into a price
    // button, here 100 gems with two paid sweeps behind the player. The ad button joins only in
    // this layout.
    entry = openOn(dungeon, 3, 2);
    EXPECT_EQ(entry->getSweepState(), DungeonJoinPopup::SweepState::Gems);
    EXPECT_EQ(entry->getSweepButton()->getButtonType(), GameButton::TYPE_PRICE);
    EXPECT_EQ(entry->getSweepButton()->label2->getString(), "100");
    EXPECT_TRUE(entry->getAdsButton()->isVisible());
    // Three buttons stand 230 apart around the panel's middle at 340. At 220 wide each, they leave
    // 10 between neighbours.
    for (const auto& [button, x] : {std::pair<GameButton*, float>{entry->getJoinButton(), 570.0f},
                                    std::pair<GameButton*, float>{entry->getSweepButton(), 340.0f},
                                    std::pair<GameButton*, float>{entry->getAdsButton(), 110.0f}}) {
        EXPECT_FLOAT_EQ(button->getContentSize().width, 220.0f);
        EXPECT_FLOAT_EQ(button->getContentSize().height, 108.0f);
        EXPECT_FLOAT_EQ(button->getPositionX(), x);
    }

    // The same counts as in the gem case, so only the missing clear can account for the disabled
    // button, the hidden ad button and the return to the 286 wide layout.
    dungeon->setCleared(false);
    entry = openOn(dungeon, 3, 2);
    EXPECT_FALSE(entry->getSweepButton()->isEnabled());
    EXPECT_EQ(sweepText(entry), "common_540");
    EXPECT_FALSE(entry->getAdsButton()->isVisible());
    EXPECT_FLOAT_EQ(entry->getSweepButton()->getContentSize().width, 286.0f);

    dungeon->setCleared(true);
    // The lock list is emptied first, so row 62 is the one lock in it. The dungeon is cleared
    // again and a free sweep is left, so the content lock alone keeps the sweep disabled.
    GameManager::getInstance().guide().contentLockList.clear();
    loadRow("content_lock", R"({"idx": 62, "order": 1, "week_order": 0, "month_order": 0, "unlock_type": 3,)"
                            R"( "unlock_idx": 999, "unlock_toast": "lock_62", "tutorial_idx": 0, "quest_idx": 0,)"
                            R"( "tile_open": 0, "tile_x": 0, "tile_y": 0})");
    entry = openOn(dungeon, 2, 0);
    ZubNode::ZubSpriteButton* lock = entry->getSweepLockButton();
    EXPECT_TRUE(lock->isVisible());
    EXPECT_FALSE(entry->getSweepButton()->isEnabled());
    // The lock lies exactly over the sweep button. The disabled button cannot explain itself, so
    // the lock takes the tap and shows the reason as a toast.
    EXPECT_EQ(lock->getPosition(), entry->getSweepButton()->getPosition());
    EXPECT_EQ(lock->getContentSize(), entry->getSweepButton()->getContentSize());
    tapNode(lock);
    // The expected text comes from the game's own message function, so the case checks which lock
    // is explained and not its wording.
    EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(62)));
}

TEST_F(DungeonJoinSweepTest, AGemSweepNeedsThePriceInGemsAndSendsTheDungeonWithoutTheAdFlag) {
    answerSweep(sweepReply(127));
    // One gem below the price of 100. The question still comes first; the shortage is told only
    // after the yes, and nothing goes to the server.
    user().setGoods(2, 99);
    DungeonJoinPopup* entry = openOn(dungeon, 3, 2);
    tapNode(entry->getSweepButton());
    EXPECT_EQ(alertText(), "common_1017|common_612");
    tapAlertYes();
    EXPECT_EQ(alertText(), "common_1017|common_611");
    settle();
    EXPECT_TRUE(sweepsSent().empty());
    // The shortage alert has to go before the next tap, or the yes below could land on the old
    // alert.
    PopupManager::getInstance()->hideAlertPopup();

    // Exactly the price is enough, so 99 and 100 pin both sides of the comparison.
    user().setGoods(2, 100);
    tapNode(entry->getSweepButton());
    tapAlertYes();
    awaitRequests(kSweepPath, 1);
    const std::vector<SentSweep> sent = sweepsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dungeon, 5u);
    // Looks for the field in the sent buffer itself, because reading an absent field would give
    // its default and could not be told from one that was sent.
    EXPECT_FALSE(sent[0].adFieldPresent);
}

TEST_F(DungeonJoinSweepTest, AFullBagWarnsBeforeTheFreeSweep) {
    answerSweep(sweepReply(127));
    // A base of 15 is small enough to bring the warning although its text still counts 0 of 15.
    // The warning only asks: after the yes the sweep is sent as usual.
    user().inventoryBase = 15;
    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    tapNode(entry->getSweepButton());
    EXPECT_EQ(alertText(), "common_291|common_298 0 15");
    tapAlertYes();
    awaitRequests(kSweepPath, 1);
    EXPECT_EQ(sweepsSent().size(), 1u);
}

TEST_F(DungeonJoinSweepTest, ATicketRefillsTheFreeSweepsOnlyWhenTheServerTakesIt) {
    // With the free sweeps used up, a held ticket goes before gems: the button shows the ticket
    // text, where the gem test with the same free count and no ticket gets a price.
    holdTickets(1);
    // Any result but 127 counts as refused here. The ticket then stays in the bag and the button
    // keeps its ticket text, so the client takes nothing away before the server has agreed.
    server.route("POST", kTicketPath, support::ScriptedReply{200, ticketReply(2)});
    DungeonJoinPopup* entry = openOn(dungeon, 3, 0);
    EXPECT_EQ(sweepText(entry), "common_1936");
    // A bag near full does not stand before a ticket.
    user().inventoryBase = 15;
    tapNode(entry->getSweepButton());
    EXPECT_EQ(alertText(), "common_994|common_1937");
    tapAlertYes();
    awaitRequests(kTicketPath, 1);
    awaitReply();
    EXPECT_EQ(sweepText(entry), "common_1936") << "a refused ticket";
    EXPECT_EQ(user().getItemCount(1103), 1u);
    PopupManager::getInstance()->hideAlertPopup();

    server.route("POST", kTicketPath, support::ScriptedReply{200, ticketReply(127)});
    tapNode(entry->getSweepButton());
    tapAlertYes();
    // Requests are counted over the whole test, so the second attempt waits for 2, and the last
    // recorded request is the one read below.
    awaitRequests(kTicketPath, 2);
    awaitReply();
    const auto requests = server.requestsTo(kTicketPath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_useTicket>(requests.back().body.data())->item_index(), 1103u);
    EXPECT_EQ(user().getItemCount(1103), 0u);
    // The count holds used sweeps, so 0 means a full refill, shown as 3 of 3.
    EXPECT_EQ(user().getDungeonFreeCount(), 0);
    EXPECT_EQ(sweepText(entry), "common_541 3 3");
    // A ticket only refills. The sweep itself needs another tap.
    EXPECT_TRUE(sweepsSent().empty());
}

TEST_F(DungeonJoinSweepTest, ASweepReplyPaysTheGoldSetsTheAccountAndListsTheBestEquipmentFirst) {
    // The mission below can only advance while its pass, 7, is the user's current one.
    user().setPassIdx(7);
    user().setPassType(1);
    // The pointer is kept to read the progress after the sweep; the list is cleared only after
    // that.
    auto* mission = new InfoPass();
    mission->setIdx(7);
    mission->setOrder(1);
    mission->setQuestType(1023);
    mission->setQuestCount(9);
    GameManager::getInstance().passes().passList.adopt(mission);
    std::vector<std::vector<int>> eventCounts;
    MessageScreens& screens = PacketManager::screens();
    const auto savedEventCount = screens.addEventQuestCount;
    // Records each event count and passes it on to the function that was set before, so the usual
    // counting still happens during the case.
    screens.addEventQuestCount = [&eventCounts, savedEventCount](int type, int a, int b, int amount) {
        eventCounts.push_back({type, a, b, amount});
        if (savedEventCount) savedEventCount(type, a, b, amount);
    };
    // Gold is a gain added to the purse, so it starts from 0 and the 500 of the reply can be
    // checked as a plain total.
    user().setGoods(1, 0);
    // Built child first: the rewards, the account and the bonus list must all be finished before
    // the reply table that points to them.
    server.route("POST", kSweepPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const auto piece = [&fbb](int index, unsigned uniqueId, int grade) { return pieceReward(fbb, index, uniqueId, grade); };
        const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards{
            proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                 proto::Createproto_goodsResource(fbb, 3, 1103, 2).Union()),
            piece(7001, 91, 3), piece(7002, 92, 5), piece(7003, 0, 4)};
        const auto list = fbb.CreateVector(rewards);
        const auto account = proto::Createproto_accountResource(fbb, 12, 77);
        // Lists indexes of equipment, not server ids: the single 7001 marks piece 7001 as a pet
        // bonus.
        const auto bonus = fbb.CreateVector(std::vector<int>{7001});
        return proto::Createproto_clearAllDungeonReply(fbb, 127, 500, 900, 0, 40, list, account, bonus);
    })});
    // No tickets beforehand, so the ticket state expected at the end can come only from the two
    // tickets (item 1103) inside the reply.
    holdTickets(0);
    RewardPopup* rewards = sweptFree();
    ASSERT_NE(rewards, nullptr);
    DungeonJoinPopup* entry = popup();

    // Opened with 2 used, and this sweep makes it 3.
    EXPECT_EQ(user().getDungeonFreeCount(), 3);
    EXPECT_EQ(user().getGoods(2), 900u);
    EXPECT_EQ(user().getGoods(1), 500u);
    EXPECT_EQ(user().getAccountLevel(), 12);
    EXPECT_EQ(user().getAccountExp(), 77);
    // The shown list is handed to the popup's rows.
    EXPECT_TRUE(rewards->isVisible());
    const std::vector<StructReward> listed = listedRewards(*rewards);
    // Four rewards were sent and five are listed: the 40 and the gold come first as rows of their
    // own, then the tickets, then equipment by falling grade, 7002 (5) before 7001 (3). Piece 7003
    // has grade 4 but server id 0, so it is left out.
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed[0].type, 10);
    EXPECT_EQ(listed[0].count, 40);
    EXPECT_EQ(listed[1].type, 1);
    EXPECT_EQ(listed[1].count, 500);
    EXPECT_EQ(listed[2].index, 1103);
    EXPECT_EQ(listed[3].index, 7002);
    EXPECT_FALSE(listed[3].isPet);
    EXPECT_EQ(listed[4].index, 7001);
    EXPECT_TRUE(listed[4].isPet);
    EXPECT_EQ(rewards->getTitle(), "common_535");
    EXPECT_EQ(rewards->getText(), "common_300");
    EXPECT_EQ(rewards->getTextColor(), platform::Color3B(255, 106, 73));
    EXPECT_EQ(toastText(), "common_300");
    EXPECT_EQ(mission->getQuestCurrent(), 1);
    // One sweep reports two event counts, types 10 and 15, each by 1 and in this order.
    EXPECT_EQ(eventCounts, (std::vector<std::vector<int>>{{10, 0, 0, 1}, {15, 0, 0, 1}}));
    EXPECT_EQ(entry->getSweepState(), DungeonJoinPopup::SweepState::Ticket)
        << "redrawn with the free sweeps used up and the two tickets of the reply";

    screens.addEventQuestCount = savedEventCount;
    // User and pass data are shared by the whole test program, so they are put back for the cases
    // that follow.
    user().setPassIdx(0);
    user().setPassType(0);
    GameManager::getInstance().passes().passList.clear();
    rewards->hidePopup();
}

TEST_F(DungeonJoinSweepTest, ASweepReplyMarksOnePiecePerPetBonusEntryAndLeavesOutWhatCannotBeOwned) {
    user().setGoods(1, 0);
    answerSweep(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const auto piece = [&fbb](int index, unsigned uniqueId, int grade) { return pieceReward(fbb, index, uniqueId, grade); };
        // Equipment sent as a counted reward carries no server id.
        const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards{
            piece(7001, 91, 3), piece(7001, 93, 4),
            proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                 proto::Createproto_goodsResource(fbb, 5, 7004, 1).Union())};
        // Two pieces share index 7001 but only one bonus entry names it, so the entry must be used
        // up and not match every piece with that index.
        const auto list = fbb.CreateVector(rewards);
        const auto bonus = fbb.CreateVector(std::vector<int>{7001});
        // The gold is -5 and the account offset is 0, which leaves the account out of the reply
        // altogether.
        return proto::Createproto_clearAllDungeonReply(fbb, 127, -5, 900, 0, 40, list, 0, bonus);
    }));
    RewardPopup* rewards = sweptFree();
    ASSERT_NE(rewards, nullptr);

    EXPECT_EQ(user().getGoods(1), 0u) << "a negative gold gain pays nothing";
    std::vector<StructReward> pieces;
    // Type 5 is equipment. The filter drops the other rows, such as the one for the 40.
    for (const StructReward& reward : listedRewards(*rewards))
        if (reward.type == 5) pieces.push_back(reward);
    ASSERT_EQ(pieces.size(), 2u) << "the piece without an id is not listed";
    // Piece 93 has grade 4 and is listed before 91 with grade 3, yet 91 carries the mark. The
    // bonus is therefore matched in the reply's order, before sorting; matching after the sort
    // would mark 93.
    EXPECT_EQ(pieces[0].uniqueId, 93u);
    EXPECT_FALSE(pieces[0].isPet) << "the one bonus entry is spent on the first piece of its index";
    EXPECT_EQ(pieces[1].uniqueId, 91u);
    EXPECT_TRUE(pieces[1].isPet);
    EXPECT_EQ(toastText(), "common_300");
    EXPECT_EQ(rewards->getText(), "common_300");
    rewards->hidePopup();
}

TEST_F(DungeonJoinSweepTest, TheSweepTapRemindsOfTheDungeonGuildQuestFirst) {
    answerSweep(sweepReply(127));
    // A guild index other than 0 makes the user a guild member, and only then does the reminder
    // stand before the sweep.
    user().getGuildInfo()->setIdx(9);
    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    tapNode(entry->getSweepButton());
    EXPECT_EQ(alertText(), "common_1017|common_2685");
    tapAlertYes();
    auto* guild = hudPrebuiltPopup<TownGuildPopup>(TownGuildPopup::kName);
    ASSERT_NE(guild, nullptr);
    // The entry popup is only hidden while the guild popup is up. Closing the guild popup brings
    // the same one back, still without a sweep sent.
    EXPECT_FALSE(entry->isVisible());
    EXPECT_TRUE(guild->isVisible());
    EXPECT_EQ(guild->getShownTab(), 3);
    guild->hidePopup();
    PopupManager::getInstance()->hideLoadingPopup(true);
    EXPECT_TRUE(entry->isVisible());
    settle();
    EXPECT_TRUE(sweepsSent().empty());

    // Holding this dungeon's guild quest, even finished, the sweep goes at once.
    auto* quest = new InfoGuildQuest();
    quest->setIdx(4);
    user().guildQuestsCompleted.pushBack(quest);
    // Gives up the test's own reference. From here the completed list keeps the quest alive until
    // it is cleared below.
    quest->release();
    tapNode(entry->getSweepButton());
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    awaitRequests(kSweepPath, 1);
    EXPECT_EQ(sweepsSent().size(), 1u);
    user().guildQuestsCompleted.clear();
    user().getGuildInfo()->setIdx(0);
}

TEST_F(DungeonJoinSweepTest, TooFewGemsOnTheServerAnUnknownResultOrABrokenReplyChangesNoCount) {
    DungeonJoinPopup* entry = openOn(dungeon, 2, 0);
    // Result 2 is answered with the same shortage alert that the client shows on its own when the
    // gems do not suffice.
    answerSweep(sweepReply(2));
    tapNode(entry->getSweepButton());
    awaitRequests(kSweepPath, 1);
    awaitReply();
    EXPECT_EQ(alertText(), "common_1017|common_611");
    EXPECT_EQ(user().getDungeonFreeCount(), 2);
    PopupManager::getInstance()->hideAlertPopup();

    // Gold and a paid count travel with an unknown result to show that the result is checked
    // before any other field is applied. The cover still comes down, and no alert appears.
    answerSweep(sweepReply(5, [](flatbuffers::FlatBufferBuilder&, proto::proto_clearAllDungeonReplyBuilder& reply) {
        reply.add_gold(500);
        reply.add_paid_count(4);
    }));
    // This case never sets the gold, so the amount before the reply is what it is compared with.
    const std::uint32_t gold = user().getGoods(1);
    tapNode(entry->getSweepButton());
    awaitRequests(kSweepPath, 2);
    awaitReply();
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(user().getDungeonFreeCount(), 2);
    EXPECT_EQ(user().getDungeonPaidCount(), 0);
    EXPECT_EQ(user().getGoods(1), gold);

    std::string cut = sweepReply(127, [](flatbuffers::FlatBufferBuilder&, proto::proto_clearAllDungeonReplyBuilder& reply) {
        reply.add_gold(500);
        reply.add_gems(900);
    });
    // Half a buffer still starts like a reply but its offsets lead past the end, so it must be
    // rejected as a whole, even though its result was 127.
    cut.resize(cut.size() / 2);
    answerSweep(cut);
    // The same popup is tapped a third time: neither of the failed replies has left the button
    // disabled.
    tapNode(entry->getSweepButton());
    awaitRequests(kSweepPath, 3);
    awaitReply();
    EXPECT_EQ(user().getDungeonFreeCount(), 2);
    EXPECT_NE(user().getGoods(2), 900u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

}  // namespace
}  // namespace dungeon_join_test
