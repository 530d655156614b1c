/*
 * Checks that an equipment reward in a server reply advances the quest counters and marks its
 * piece as new, whether or not the bag already holds that piece. The fixture puts one table row,
 * two daily quests and one achievement into the global tables; the test serializes one reply per
 * piece and hands its reward list to ReplyRewards::apply. Results are read back through the
 * UserInfo and GameManager singletons, which outlive the test, so TearDown takes out what SetUp
 * and the test put in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle_join_field.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/records/info_equip.h"
#include "dungeon_entries_generated.h"
#include "net/messages/frame/reply_rewards.h"
#include "reward_generated.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "support/daily_quest_rows.h"
#include "support/finished_buffer.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Ties together the table row adopted in SetUp, the piece put in the bag and the resource in the
// reply. All three must use the same index, or a piece would name a row the table does not hold.
constexpr int kPieceIndex = 2101;

// Equipment rewards of a reply reaching the main scene through the frame's reward list.
class GameSceneEquipmentRewardTest : public BattleJoinTest {
protected:
    void SetUp() override {
        BattleJoinTest::SetUp();
        auto* record = new InfoEquip();
        record->setIndex(kPieceIndex);
        record->setGrade(6);
        GameManager::getInstance().equipment().equipList.adopt(record);
        QuestTables& quests = GameManager::getInstance().quests();
        // The returned records are kept so that the test can read their counts after each reply.
        epic = support::addFarDailyQuest(11);
        legend = support::addFarDailyQuest(17);
        auto* pieces = new InfoAchievement();
        pieces->setIdx(8);
        AchievementLevel level;
        level.titleKey = "ach_title";
        // Far above the two rewards the test applies, so the achievement's count moves from 0 to 2
        // without reaching its goal.
        level.questCount = 100;
        pieces->addLevel(level);
        quests.achievementList.adopt(pieces);
        gained = pieces;
    }

    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // Both ids are taken out even when the test stopped early at its ASSERT and 778 never
        // reached the bag.
        for (std::uint32_t id : {777u, 778u}) user.subEquip(id);
        GameManager::getInstance().quests().questDailyList.clear();
        GameManager::getInstance().quests().achievementList.clear();
        GameManager::getInstance().equipment().equipList.clear();
        BattleJoinTest::TearDown();
    }

    // A reply whose reward list holds one grade-6 piece with that server id.
    static std::string replyWithPiece(std::uint32_t uniqueId) {
        return support::finishedBuffer([uniqueId](flatbuffers::FlatBufferBuilder& fbb) {
            // FlatBuffers does not allow one table to be started while another is being built, so
            // the order runs inside out: the equipment resource, the resource info that wraps it
            // as a union, the vector, and last the reply.
            const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards{
                proto::Createproto_totalResourceInfo(
                    fbb, proto::proto_resourceValue::proto_equipmentResource,
                    proto::Createproto_equipmentResource(fbb, kPieceIndex, uniqueId, 6).Union())};
            // The reward vector is made while the arguments are evaluated, so it is finished
            // before the reply table begins.
            return proto::Createproto_clearAllDungeonReply(fbb, 127, 0, 0, 0, 0, fbb.CreateVector(rewards));
        });
    }

    InfoQuestDaily* epic = nullptr;
    InfoQuestDaily* legend = nullptr;
    InfoAchievement* gained = nullptr;
};

TEST_F(GameSceneEquipmentRewardTest, EveryEquipmentRewardCountsAndMarksItsPieceWhetherOrNotItWasHeldAlready) {
    UserInfo& user = UserInfo::getInstance();
    // Piece 777 is already in the bag (stored by an earlier read); 778 is new.
    UserInfo::OwnedPiece held;
    held.equipIdx = kPieceIndex;
    held.uniqueId = 777;
    held.grade = 6;
    user.addEquip(held);
    // Taken after piece 777 went in, so the closing check expects growth by 778 alone.
    const std::size_t bag = user.getEquip().size();

    struct Case {
        std::uint32_t uniqueId;
        // How much the bag grows: 0 for the piece already held, 1 for the new one.
        std::size_t added;
    };
    // Runs on across the cases because the quest records are not reset between them: 1 after piece
    // 777, 2 after piece 778.
    std::int64_t expected = 0;
    for (const Case& c : {Case{777, 0}, Case{778, 1}}) {
        SCOPED_TRACE(c.uniqueId);
        const std::size_t before = user.getEquip().size();
        const std::string reply = replyWithPiece(c.uniqueId);
        // GetRoot reads in place and copies nothing, so the reply string has to stay alive until
        // apply returns.
        ReplyRewards::apply(flatbuffers::GetRoot<proto::proto_clearAllDungeonReply>(reply.data())->rewards());
        ++expected;
        EXPECT_EQ(epic->getCount(), expected);
        EXPECT_EQ(legend->getCount(), expected);
        EXPECT_EQ(gained->getCount(), expected);
        EXPECT_EQ(user.getEquip().size(), before + c.added);
        const InfoEquip* piece = user.getEquip(c.uniqueId);
        // Ends the test here on a missing piece, since the next line dereferences it.
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->getNew());
    }
    EXPECT_EQ(user.getEquip().size(), bag + 1);
}

}  // namespace
