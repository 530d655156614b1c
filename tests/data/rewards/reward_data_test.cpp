/*
 * Turns serialized FlatBuffers reward records into StructReward values through
 * GameManager::GetRewardData and checks the result. The helpers goods, account and equipment each
 * wrap one kind of value in a proto_totalResourceInfo, and convert serializes it and reads it back
 * from its root. The item, account and character tables and the player's level are reached through
 * singletons, so a test fills them before it converts. A reward of type 0 means that the record
 * gave nothing.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "data/loader_kit.h"
#include "data/rewards/struct_reward.h"
#include "reward_generated.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The conversion reads the item and account tables and the player's account level; each test
// starts and ends with empty tables and a player at level 0.
class RewardDataTest : public ::testing::Test {
protected:
    void SetUp() override { loader_kit::reset(); }
    void TearDown() override {
        // UserInfo is a singleton that outlives the fixture, so a level set by one test would
        // change the experience counted in the next.
        UserInfo::getInstance().setAccountLevel(0);
        UserInfo::getInstance().setAccountExp(0);
        loader_kit::reset();
    }

    static void addItem(int idx, int type) {
        auto* item = new InfoItem();
        item->setIdx(idx);
        item->setType(type);
        // The list takes over the new item, which is why the helper never deletes it.
        GameManager::getInstance().equipment().itemList.adopt(item);
    }
    static void addAccountLevel(int level, int exp) {
        auto* row = new InfoAccountData();
        // The exp of a row is what it takes to get from that level to the next, not a running
        // total.
        row->setLevel(level);
        row->setExp(exp);
        GameManager::getInstance().growth().accountList.adopt(row);
    }

    // Fill receives the builder and returns the offset of the finished root table.
    template <class Fill>
    static StructReward convert(Fill fill) {
        // GetRoot returns a pointer into these bytes without copying them, so the string needs a
        // name and must live until the conversion has returned.
        const std::string bytes = support::finishedBuffer(fill);
        return GameManager::GetRewardData(flatbuffers::GetRoot<proto::proto_totalResourceInfo>(bytes.data()));
    }
    static StructReward goods(int type, int index, int count) {
        return convert([&](flatbuffers::FlatBufferBuilder& fbb) {
            // The inner value is finished before the outer table is begun, because a
            // FlatBufferBuilder cannot build one table inside another that is still open.
            const auto value = proto::Createproto_goodsResource(fbb, type, index, count);
            // A union is stored as a tag and an untyped offset. Union() drops the type, so nothing
            // but this tag tells the reader which table it points to; the two must match.
            return proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                        value.Union());
        });
    }
    static StructReward account(int level, int exp) {
        return convert([&](flatbuffers::FlatBufferBuilder& fbb) {
            const auto value = proto::Createproto_accountResource(fbb, level, exp);
            return proto::Createproto_totalResourceInfo(
                fbb, proto::proto_resourceValue::proto_accountResource, value.Union());
        });
    }
    static StructReward equipment(std::uint32_t uniqueId,
                                  const std::vector<proto::proto_equipmentOption>& options) {
        return convert([&](flatbuffers::FlatBufferBuilder& fbb) {
            // The fixed numbers are index 3101, grade 4 and rare level 2. A null options pointer
            // leaves the field out of the buffer, which is not the same as writing an empty
            // vector.
            const auto value = proto::Createproto_equipmentResourceDirect(
                fbb, 3101, uniqueId, 4, 2, options.empty() ? nullptr : &options);
            return proto::Createproto_totalResourceInfo(
                fbb, proto::proto_resourceValue::proto_equipmentResource, value.Union());
        });
    }
};

TEST_F(RewardDataTest, RecordsWithoutAUsableValueGiveNoReward) {
    EXPECT_EQ(GameManager::GetRewardData(nullptr).type, 0);
    // No value at all.
    EXPECT_EQ(convert([](flatbuffers::FlatBufferBuilder& fbb) {
                  return proto::Createproto_totalResourceInfo(fbb);
              }).type,
              0);
    // A kind of value with its table missing.
    EXPECT_EQ(convert([](flatbuffers::FlatBufferBuilder& fbb) {
                  // The value offset keeps its default of 0 and is not written, so the tag says
                  // goods while the value reads as null.
                  return proto::Createproto_totalResourceInfo(
                      fbb, proto::proto_resourceValue::proto_goodsResource);
              }).type,
              0);
    // A kind past the known ones, as a newer server might send.
    EXPECT_EQ(convert([](flatbuffers::FlatBufferBuilder& fbb) {
                  // The goods table itself is complete and would convert under its own tag, so
                  // only the unknown tag 4 can be what rejects it.
                  const auto value = proto::Createproto_goodsResource(fbb, 1, 1, 5);
                  return proto::Createproto_totalResourceInfo(fbb, static_cast<proto::proto_resourceValue>(4),
                                                              value.Union());
              }).type,
              0);
}

TEST_F(RewardDataTest, EquipmentKeepsItsOptionsInOrderAndNeedsItsUniqueId) {
    const StructReward piece = equipment(77, {{11, 1.5f}, {12, 2.5f}, {13, -3.0f}});
    EXPECT_EQ(piece.type, reward_kind::kEquipment);
    EXPECT_EQ(piece.index, 3101);
    // An equipment record carries no count; the conversion sets it to 1.
    EXPECT_EQ(piece.count, 1);
    EXPECT_EQ(piece.uniqueId, 77u);
    EXPECT_EQ(piece.grade, 4);
    EXPECT_EQ(piece.rareLevel, 2);
    EXPECT_EQ(piece.reinforceLevel, 0);
    EXPECT_EQ(piece.optionKind, (std::array<std::int32_t, 6>{11, 12, 13, 0, 0, 0}));
    EXPECT_EQ(piece.optionValue, (std::array<float, 6>{1.5f, 2.5f, -3.0f, 0, 0, 0}));
    EXPECT_EQ(piece.getItemType(), 0);

    // Options past the sixth have no slot and are left out.
    std::vector<proto::proto_equipmentOption> eight;
    for (int n = 1; n <= 8; ++n) eight.emplace_back(n, static_cast<float>(n));
    EXPECT_EQ(equipment(78, eight).optionKind, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));

    // With unique id 0 the whole reward stays blank: even index 3101, which the record does carry,
    // is not passed on.
    const StructReward unnamed = equipment(0, {{11, 1.5f}});
    EXPECT_EQ(unnamed.type, 0);
    EXPECT_EQ(unnamed.index, 0);
}

TEST_F(RewardDataTest, DataChipItemsBecomeTheirOwnKindWhateverTheRecordSays) {
    // The second argument is the item's type. Item 901 is the one the cases expect to turn into a
    // data chip, whether the record says 1 or 3; item 1 must keep the kind it came with.
    addItem(1, 2);
    addItem(901, 5);
    const struct {
        int type, index, count;
        int expectedType;
    } cases[] = {
        {3, 901, 2, reward_kind::kDataChip},
        {1, 901, 2, reward_kind::kDataChip},
        {1, 1, 500, 1},  // gold stays gold: item 1 is no data chip
        {3, 1, 4, 3},
        {3, 555, 4, 3},  // an item the table lacks keeps its kind
    };
    for (const auto& c : cases) {
        const StructReward reward = goods(c.type, c.index, c.count);
        EXPECT_EQ(reward.type, c.expectedType) << c.type << " " << c.index;
        EXPECT_EQ(reward.index, c.index);
        EXPECT_EQ(reward.count, c.count);
    }
    // The item type comes from the item table, not from the record: item 1 was added with type 2,
    // and item 555 has no row, so it gives 0.
    EXPECT_EQ(goods(3, 1, 4).getItemType(), 2);
    EXPECT_EQ(goods(3, 555, 4).getItemType(), 0);
}

TEST_F(RewardDataTest, AccountExperienceCountsEveryLevelPassed) {
    // The levels between 1 and 12 are left out because no case passes through them. Level 14 is
    // the last row, which the case running past the table relies on.
    addAccountLevel(1, 100);
    addAccountLevel(12, 1000);
    addAccountLevel(13, 1500);
    addAccountLevel(14, 2000);
    UserInfo& user = UserInfo::getInstance();
    // The gain is the exp of each level from the old one up to, but not including, the new one,
    // plus the new exp, less the old exp. From level 12 with 300 to level 14 with 40 that is 1000
    // + 1500 + 40 - 300 = 2240. From 14 to 16, levels 14 and 15 both cost 2000.
    const struct {
        int level, exp;
        int newLevel, newExp;
        int gained;
    } cases[] = {
        {12, 300, 12, 450, 150},
        {12, 300, 14, 40, 1000 + 1500 + 40 - 300},
        {12, 300, 13, 0, 1000 - 300},
        // Past the table the last level's experience counts.
        {14, 0, 16, 10, 2000 + 2000 + 10},
        // Levels below 2 read as level 1.
        {0, 0, 2, 5, 100 + 100 + 5},
    };
    for (const auto& c : cases) {
        // The player's old level and exp must be in place before account() runs, as the conversion
        // measures the gain from them.
        user.setAccountLevel(c.level);
        user.setAccountExp(c.exp);
        const StructReward reward = account(c.newLevel, c.newExp);
        EXPECT_EQ(reward.type, reward_kind::kAccountExp);
        EXPECT_EQ(reward.newAccountLevel, c.newLevel);
        EXPECT_EQ(reward.newAccountExp, c.newExp);
        EXPECT_EQ(reward.count, c.gained) << c.level << " -> " << c.newLevel;
    }
}

TEST_F(RewardDataTest, HeroPiecesTellTheClassOfTheirHero) {
    auto* hero = new InfoUnit();
    CharacterTableValues values;
    values.idx = 105;
    values.classType = 3;
    hero->setTableData(values);
    GameManager::getInstance().characters().characterList.adopt(hero);
    // Goods of type 2 are hero pieces and their index names the hero. Index 106 matches no hero
    // and gives class 0; type 3 with index 105 also gives 0, so a matching index alone is not
    // enough.
    EXPECT_EQ(goods(2, 105, 10).getPieceClass(), 3);
    EXPECT_EQ(goods(2, 106, 10).getPieceClass(), 0);
    EXPECT_EQ(goods(3, 105, 10).getPieceClass(), 0);
}

}  // namespace
