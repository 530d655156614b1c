#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "creature_store.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "state/user_info.h"
#include "net/messages/packet_manager_pet.h"
#include "pet_generated.h"
#include "server/equipment_messages_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kStartCreature = 3001;

class CreatureStartTest : public EquipmentMessagesFixture {
protected:
    void TearDown() override {
        UserInfo::getInstance().setZuvuvors({});
        EquipmentMessagesFixture::TearDown();
    }

    // One creature list read through the client; the creature indexes the reply lists.
    std::vector<std::int32_t> readList() {
        std::vector<std::int32_t> listed;
        bool called = false;
        PacketManager::Pet::readZuvuvorList([&](const char* body) {
            called = true;
            if (body == nullptr) return;
            const auto* reply = flatbuffers::GetRoot<proto::proto_userMonsterList>(body);
            if (reply->monsters() == nullptr) return;
            for (const proto::proto_userMonsterInfo* entry : *reply->monsters())
                listed.push_back(entry->monster_index());
        });
        EXPECT_TRUE(until([&called] { return called; }));
        return listed;
    }
};

// The first read gives the new player the start creature and lists it at level 1 and evolution 1;
// later reads, also after a restart, list that one creature without adding another.
TEST_F(CreatureStartTest, ANewPlayerHoldsTheStartCreatureOnceAndKeepsItOverARestart) {
    sample.addFile("zuvuvor.json", R"([{"id": 3002}, {"id": 3001}])");
    // The client's record of the creature, not held yet.
    auto* creature = new InfoMonster();
    CharacterTableValues values;
    values.type = E_CHARACTER_TYPE::MONSTER;
    values.idx = kStartCreature;
    creature->setTableData(values);
    UserInfo::getInstance().setZuvuvors({creature});
    startWithPlayer();

    EXPECT_EQ(readList(), (std::vector<std::int32_t>{kStartCreature}));
    EXPECT_EQ(creature->getLevel(), 1);
    EXPECT_EQ(creature->getEvolution(), 1);

    EXPECT_EQ(readList(), (std::vector<std::int32_t>{kStartCreature}));
    server->stop();
    start();
    EXPECT_EQ(readList(), (std::vector<std::int32_t>{kStartCreature}));
    EXPECT_EQ(CreatureStore(*players).creatures(kUser).size(), 1u);
}

struct HeldCase {
    const char* name;
    const char* table;
    bool held;
    std::vector<std::int32_t> listed;
    std::int32_t level;
};

// The case's name, not its bytes, in the test's listing.
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class CreatureStartCaseTest : public CreatureStartTest, public ::testing::WithParamInterface<HeldCase> {};

// Nothing is given when the table lacks the creature, and a creature already held keeps its state.
TEST_P(CreatureStartCaseTest, NoGiftWithoutTheTableRowAndAHeldCreatureStaysAsItIs) {
    const HeldCase& c = GetParam();
    sample.addFile("zuvuvor.json", c.table);
    startWithPlayer();
    CreatureStore stored(*players);
    if (c.held) { ASSERT_TRUE(stored.setCreature(kUser, {kStartCreature, 7, 3, 0, 0, {0, 0}})); }

    EXPECT_EQ(readList(), c.listed);
    EXPECT_EQ(stored.creature(kUser, kStartCreature).value_or(CreatureStore::Creature{}).level, c.level);
    EXPECT_EQ(stored.creatures(kUser).size(), c.listed.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, CreatureStartCaseTest,
                         ::testing::Values(HeldCase{"TableWithoutTheCreature", R"([{"id": 3002}])", false, {}, 0},
                                           HeldCase{"CreatureHeldAtLevel7", R"([{"id": 3001}])", true,
                                                    {kStartCreature}, 7}),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

}  // namespace
