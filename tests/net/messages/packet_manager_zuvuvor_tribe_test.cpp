/*
 * Runs the creature dungeon, tile board and tribe tower requests of PacketManager::ZuvuvorTribe
 * against canned FlatBuffers replies and checks what they leave behind. A test seeds UserInfo and
 * the GameManager tables or settings, registers a reply with answer(), makes the request through
 * handled(), then compares the recorded request, the stored state and the screen calls or reports.
 * The reply has to be registered before the request goes out. UserInfo and the settings are shared
 * by the tests, so values written by one would carry into the next unless TearDown put them back.
 * BoardFinishTest extends the common fixture with a board already in play.
 */
#include "net/messages/packet_manager_zuvuvor_tribe.h"

#include <array>
#include <set>
#include <list>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <map>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/e_setting.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "net/messages/message_reply_fixture.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Contents = PacketManager::ZuvuvorTribe;
using Buffs = std::vector<std::pair<int, float>>;
using U32s = std::vector<std::uint32_t>;
// The goblin's tile, then its count.
using Goblins = U32s;

// The four flags of one tile: closed, opened, unlocked, cleared.
using TileFlags = std::array<bool, 4>;

// The read-back helpers return whole values, such as a slot array, a flag array or a set of tiles.
// A comparison then catches an unexpected write as well as a missing one.
class ContentMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        // The texts differ from each other, so a report shows which key was looked up. Neither
        // tribe_err_msg_1000 nor common_1488 has a %d: the tests expect "Closed" to gain its code
        // as "Closed 1000", while "No keys" is shown as it stands.
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1488", "No keys"},
                                   {"tribe_err_msg_hp_fake", "Health %d refused"},
                                   {"tribe_err_msg_1000", "Closed"},
                                   {"tribe_err_msg_1001", "Spent %d"},
                                   {"tribe_err_msg_1002", "Floor %d"},
                                   {"tribe_err_msg_1003", "Deck %d"},
                                   {"tribe_err_msg_ads", "Ad %d unseen"}});
        // Both hooks write to the same list as the portrait entries, so one comparison covers
        // which screen updates ran and in what order.
        screens().indianaDrawGoblin = [this](int buff) { calls.push_back("drawGoblin " + std::to_string(buff)); };
        screens().indianaUpdateGoblinCount = [this] { calls.push_back("goblinCount"); };
    }
    // Undoes what the tests write to the shared state before the base fixture takes over. A test
    // that seeds a new hero id or setting needs its reset added here: the tower slots, for
    // example, are zeroed for heroes 101, 102 and 301 by id.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        for (int slot = 0; slot < UserInfo::kZuvuvorDungeonSlots; ++slot) user.setZuvuvorDungeonSlot(slot, 0);
        user.clearZuvuvorDungeonStageCleared();
        user.setZuvuvorClearStage(0);
        user.setIndianaStageIdx(0);
        user.setIndianaGroupIdx(0);
        user.setIndianaKeyCount(0);
        user.setIndianaGoblinCount(0);
        user.clearIndianaBuffList();
        user.clearIndianaDiedList();
        for (int tile = 0; tile < UserInfo::kIndianaTiles; ++tile) setTile(tile, {});
        user.clearTribeTowerEnterCount();
        user.clearTribeTowerDiedList();
        for (int hero : {101, 102, 301}) user.setTribeTowerSlot(hero, 0);
        user.setCharacters({});
        GameManager::SetSettingValue(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT, 0.0f);
        GameManager::SetSettingValue(E_SETTING::INDIANA_OBJECT_COUNT, 0.0f);
        MessageReplyFixture::TearDown();
    }

    // The body of the request at that place, kept for the test's length.
    template <class Table>
    const Table* sentTable(std::size_t at) {
        // FlatBuffers reads a table in place, so the returned pointer refers to the stored copy of
        // the body and lives as long as that copy.
        sentBodies.push_back(server.requests().at(at).body);
        return flatbuffers::GetRoot<Table>(sentBodies.back().data());
    }
    // A list does not move its elements when it grows, so tables returned earlier stay valid after
    // another sentTable call. Growing a vector could move a short string together with the
    // characters held inside it.
    std::list<std::string> sentBodies;

    static MessageScreens& screens() { return PacketManager::screens(); }

    // The record is handed to the table by pointer and no test deletes it. Chapter and stage
    // number together are the key that GetInfoDungeonZuvuvor is later asked for.
    static void addZuvuvorStage(int chapter, int stageNum) {
        auto* stage = new InfoDungeonZuvuvor();
        stage->setIdx(chapter);
        stage->setStageNum(stageNum);
        GameManager::getInstance().dungeons().zuvuvorDungeonList.adopt(stage);
    }

    static std::array<int, 5> slots() {
        std::array<int, 5> held{};
        for (int slot = 0; slot < 5; ++slot) held[static_cast<std::size_t>(slot)] = UserInfo::getInstance().getZuvuvorDungeonSlot(slot);
        return held;
    }

    void answerZuvuvorRead(std::int32_t used, const U32s& slotIds, const std::vector<proto::proto_zuvuvorStageInfo>& cleared) {
        // The builder refers to the arguments, and callers pass braced lists that die at the end
        // of the call, so it may run only while this function is active.
        answer("GET", "/v0/user/dungeon/zuvuvor/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readDungeonZuvuvorReplyDirect(fbb, used, &slotIds, &cleared);
        });
    }

    // Overwrites all four flags, so an empty TileFlags wipes the tile, which is how TearDown uses
    // it.
    static void setTile(int tile, TileFlags flags) {
        UserInfo& user = UserInfo::getInstance();
        user.setIndianaTileClosed(tile, flags[0]);
        user.setIndianaTileOpened(tile, flags[1]);
        user.setIndianaTileUnlocked(tile, flags[2]);
        user.setIndianaTileCleared(tile, flags[3]);
    }
    static TileFlags tile(int index) {
        const UserInfo& user = UserInfo::getInstance();
        return {user.getIndianaTileClosed(index), user.getIndianaTileOpened(index), user.getIndianaTileUnlocked(index),
                user.getIndianaTileCleared(index)};
    }
    // Tile indexes with any flag set.
    static std::set<int> touchedTiles() {
        std::set<int> touched;
        // The scan also asks for index -1 and index kIndianaTiles, the places where a tile number
        // just off either end of the board would land.
        for (int index = -1; index <= UserInfo::kIndianaTiles; ++index)
            if (tile(index) != TileFlags{}) touched.insert(index);
        return touched;
    }

    // One canned board reply, used for the read and the finish alike. The defaults describe stage
    // 1, group 4 with nothing used, opened or placed, so a test sets just what it is about. The
    // pointers and noBuffs can leave a field out of the reply, which the handlers may treat
    // differently from an empty list.
    struct Board {
        // Depends on the request: a read stores it as the seconds until reset, while a finish
        // takes it as a result, where 127 is success and 20 means no keys.
        std::int32_t value = 0;
        std::int32_t keysUsed = 0;
        std::int32_t stage = 1;
        std::int32_t group = 4;
        std::vector<proto::proto_indianaBuffInfo> buffs;
        const Goblins* goblin = nullptr;
        U32s opened;
        U32s cleared;
        std::vector<proto::proto_indianaTileInfo> placements;
        const std::vector<proto::proto_indianaHeroStateInfo>* heroes = nullptr;
        bool noBuffs = false;
    };
    void answerBoard(const std::string& method, const std::string& path, const Board& board) {
        // The Direct creator omits a field whose pointer is null. The opened, cleared and
        // placement lists are passed by address and so are present even when empty; a reply
        // without them needs its own builder.
        answer(method, path, [&board](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_indianaEventReplyDirect(fbb, board.value, board.keysUsed, board.stage, board.group,
                                                              board.noBuffs ? nullptr : &board.buffs, board.goblin,
                                                              &board.opened, &board.cleared, &board.placements,
                                                              board.heroes);
        });
    }

    // The keys are the stage's full allowance. A reply reports keys used, and the stored count is
    // the difference, such as 10 - 2 = 8.
    static void addIndianaStage(int stage, int keys) {
        auto* main = new InfoIndianaMain();
        main->setStageIdx(stage);
        main->setKeyNum(keys);
        GameManager::getInstance().eventBattles().indianaMainList.adopt(main);
    }
    // The table holds the same pointer that is returned, so a test can look at what a reply wrote
    // into the record. A tile number of 0 marks a record still free to take a placement.
    static InfoIndianaRandom* addRandomTile(int stage, int group, int tileNum) {
        auto* random = new InfoIndianaRandom();
        random->setStageIdx(stage);
        random->setGroup(group);
        random->setTileNum(tileNum);
        GameManager::getInstance().eventBattles().indianaRandomList.adopt(random);
        return random;
    }

    // Each tuple is id, type, level and tribe. The board read depends on type and level, the tower
    // clear on tribe.
    static void giveHeroes(const std::vector<std::tuple<int, E_CHARACTER_TYPE, int, int>>& heroes) {
        std::vector<InfoUnit*> records;
        for (const auto& [id, type, level, tribe] : heroes) {
            auto* hero = new InfoUnit();
            hero->setIdx(id);
            hero->setType(type);
            hero->setLevel(level);
            hero->setTribe(tribe);
            records.push_back(hero);
        }
        UserInfo::getInstance().setCharacters(std::move(records));
    }
};

// The reply carries one total of used entries, which the read splits at the respawn count setting:
// 7 used with 5 free gives 5 free and 2 paid. Slot ids arrive in the reverse of the order in which
// they are stored.
TEST_F(ContentMessagesTest, TheCreatureDungeonReadSplitsEntriesStoresSlotsAndClears) {
    GameManager::SetSettingValue(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT, 5.0f);
    addZuvuvorStage(2, 3);
    addZuvuvorStage(1, 10);
    addZuvuvorStage(5, 5);
    // Stage 9-9 has no record in the table, so the read has to pass over it without counting it
    // towards the clear stage.
    answerZuvuvorRead(7, {10, 20, 30, 40, 50}, {{2, 3}, {1, 10}, {9, 9}});
    EXPECT_EQ(handled([](auto done) { Contents::readZuvuvorDungeonInfo(done); }), 1);
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(server.requests().at(0).method, "GET");
    EXPECT_EQ(server.requests().at(0).path, "/v0/user/dungeon/zuvuvor/123");
    EXPECT_EQ(user.getZuvuvorDungeonFreeUsed(), 5);
    EXPECT_EQ(user.getZuvuvorDungeonPaidUsed(), 2);
    EXPECT_EQ(slots(), (std::array<int, 5>{50, 40, 30, 20, 10}));
    const DungeonTables& tables = GameManager::getInstance().dungeons();
    EXPECT_TRUE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(2, 3)));
    EXPECT_TRUE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(1, 10)));
    EXPECT_FALSE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(5, 5)));
    // The clear stage is ten for each earlier chapter plus the stage number, and the highest one
    // wins: (2 - 1) * 10 + 3 = 13 beats (1 - 1) * 10 + 10 = 10.
    EXPECT_EQ(user.getZuvuvorClearStage(), 13);
    EXPECT_TRUE(calls.empty());

    // Fewer entries than the free ones, a short slot list and the last stage.
    answerZuvuvorRead(3, {1, 2, 3, 4}, {{5, 5}});
    EXPECT_EQ(handled([](auto done) { Contents::readZuvuvorDungeonInfo(done); }), 1);
    EXPECT_EQ(user.getZuvuvorDungeonFreeUsed(), 3);
    EXPECT_EQ(user.getZuvuvorDungeonPaidUsed(), 0);
    // Four ids cannot fill five slots, so the read leaves every slot as the previous reply set it
    // instead of storing part of the list.
    EXPECT_EQ(slots(), (std::array<int, 5>{50, 40, 30, 20, 10}));
    // Clearing 5-5 brings the portrait call; the first read, with lower stages cleared, made none.
    EXPECT_EQ(calls, (std::vector<std::string>{"portrait 1055 0 0"}));
    EXPECT_EQ(user.getZuvuvorClearStage(), 45);

    // Each read counts the clear stage afresh: one listing only a lower stage lowers it.
    addZuvuvorStage(1, 2);
    answerZuvuvorRead(0, {}, {{1, 2}});
    EXPECT_EQ(handled([](auto done) { Contents::readZuvuvorDungeonInfo(done); }), 1);
    EXPECT_EQ(user.getZuvuvorClearStage(), 2);
    // An empty slot list counts as a short one, not as an order to empty the slots.
    EXPECT_EQ(slots(), (std::array<int, 5>{50, 40, 30, 20, 10}));
}

// The update puts 77 into slot 2 locally and sends all five slots. A refused or short reply does
// not undo that local change, so those cases end with {0, 0, 77, 0, 0}. A full reply with result
// 127 replaces the slots in reverse: {5, 4, 3, 2, 1} is stored as {1, 2, 3, 4, 5}.
TEST_F(ContentMessagesTest, TheSlotUpdateSendsForwardAndStoresOnlyAFullSuccessfulReply) {
    const struct {
        const char* name;
        std::int32_t result;
        U32s reply;
        std::array<int, 5> after;
    } cases[] = {
        {"stored", 127, {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        {"refused", 2, {9, 9, 9, 9, 9}, {0, 0, 77, 0, 0}},
        {"four ids", 127, {9, 9, 9, 9}, {0, 0, 77, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, the ids stored by the case before would be sent along with 77.
        for (int slot = 0; slot < 5; ++slot) UserInfo::getInstance().setZuvuvorDungeonSlot(slot, 0);
        answer("POST", "/v0/user/dungeon/zuvuvor/slot/update", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateDungeonZuvuvorSlotReplyDirect(fbb, c.result, &c.reply);
        });
        // Requests pile up over the cases, so the count before the call is the index of this
        // case's request.
        const std::size_t before = server.requests().size();
        EXPECT_EQ(handled([](auto done) { Contents::updateZuvuvorDungeonSlot(2, 77, done); }), 1);
        EXPECT_EQ(slots(), c.after);
        const auto* body =
            sentTable<proto::proto_updateDungeonZuvuvorSlot>(before);
        EXPECT_EQ(U32s(body->slots()->begin(), body->slots()->end()), (U32s{0, 0, 77, 0, 0}));
    }
}

TEST_F(ContentMessagesTest, ACreatureDungeonClearMarksTheStageWhateverTheResult) {
    addZuvuvorStage(3, 7);
    // Starting at 12 makes the raise visible: clearing 3-7 gives (3 - 1) * 10 + 7 = 27.
    UserInfo::getInstance().setZuvuvorClearStage(12);
    answer("POST", "/v0/user/dungeon/zuvuvor/clear",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_clearDungeonZuvuvorReply(fbb, 127, 4); });
    EXPECT_EQ(handled([](auto done) { Contents::clearZuvuvorDungeon(3, 7, done); }), 1);
    const DungeonTables& tables = GameManager::getInstance().dungeons();
    EXPECT_TRUE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(3, 7)));
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorClearStage(), 27);
    const auto* body = sentTable<proto::proto_clearDungeonZuvuvor>(0);
    EXPECT_EQ(std::make_pair(body->chapter(), body->floor()), std::make_pair(3u, 7u));

    // A stage the table lacks changes nothing; a lower one keeps the higher clear stage.
    addZuvuvorStage(1, 2);
    // The reply registered above answers these two requests as well. Stage 8-8 would work out as
    // 78, so an unchanged 27 shows that the table is consulted before the clear stage is raised.
    EXPECT_EQ(handled([](auto done) { Contents::clearZuvuvorDungeon(8, 8, done); }), 1);
    EXPECT_EQ(handled([](auto done) { Contents::clearZuvuvorDungeon(1, 2, done); }), 1);
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorClearStage(), 27);
    EXPECT_TRUE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(1, 2)));

    // A refused clear marks the stage and raises the clear stage all the same.
    addZuvuvorStage(4, 1);
    answer("POST", "/v0/user/dungeon/zuvuvor/clear",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_clearDungeonZuvuvorReply(fbb, 2, 4); });
    EXPECT_EQ(handled([](auto done) { Contents::clearZuvuvorDungeon(4, 1, done); }), 1);
    EXPECT_TRUE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(4, 1)));
    // The value comes from the stage sent, (4 - 1) * 10 + 1 = 31, and not from the result in the
    // reply.
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorClearStage(), 31);
}

// Tile 20 and buff 9 are seeded to be lost: a read replaces the board and does not merge into what
// was there.
TEST_F(ContentMessagesTest, TheBoardReadRebuildsTilesKeysBuffsHeroesAndPlacements) {
    addIndianaStage(1, 10);
    // Placements go to records of the reply's stage and group whose tile number is still 0, in the
    // order they were added. This one already has tile 12 and is passed over, so {3, 2} lands in
    // first and {9, 7} in second, while third stays free for want of another placement.
    InfoIndianaRandom* placedBefore = addRandomTile(1, 4, 12);
    InfoIndianaRandom* first = addRandomTile(1, 4, 0);
    InfoIndianaRandom* otherGroup = addRandomTile(1, 5, 0);
    InfoIndianaRandom* second = addRandomTile(1, 4, 0);
    InfoIndianaRandom* third = addRandomTile(1, 4, 0);
    // Four situations: 101 is listed in the reply, 102 is a levelled hero the reply leaves out,
    // 103 is at level 0 and 104 is not of type HERO. Hero 102 is entered at 100, while 103 and 104
    // get no entry.
    giveHeroes({{101, E_CHARACTER_TYPE::HERO, 3, 1},
                {102, E_CHARACTER_TYPE::HERO, 1, 1},
                {103, E_CHARACTER_TYPE::HERO, 0, 1},
                {104, E_CHARACTER_TYPE::SUMMON, 5, 1}});
    setTile(20, {true, true, true, true});
    UserInfo::getInstance().addIndianaBuff(9, 0.5f);
    const Goblins goblin{7, 3};
    const std::vector<proto::proto_indianaHeroStateInfo> heroes{{101, 40}};
    Board board;
    board.value = 3600;
    board.keysUsed = 2;
    board.buffs = {{5, 0.1f}};
    board.goblin = &goblin;
    board.opened = {1, 2};
    board.cleared = {1};
    board.placements = {{3, 2}, {9, 7}};
    board.heroes = &heroes;
    answerBoard("GET", "/v0/user/event/readIndianaEvent/123", board);
    EXPECT_EQ(handled([](auto done) { Contents::readIndianaInfo(done); }), 1);

    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getIndianaStageIdx(), 1);
    EXPECT_EQ(user.getIndianaGroupIdx(), 4);
    EXPECT_EQ(user.getIndianaKeyCount(), 8);
    EXPECT_EQ(user.getIndianaResetSecond(), 3600);
    // Reply tile numbers start at 1 and stored indexes at 0, so opened tiles 1 and 2 become 0 and
    // 1, and the goblin's tile 7 becomes 6. The goblin's tile is opened and unlocked although the
    // opened list does not name it.
    EXPECT_EQ(touchedTiles(), (std::set<int>{0, 1, 6}));
    EXPECT_EQ(tile(0), (TileFlags{false, true, true, true}));
    EXPECT_EQ(tile(1), (TileFlags{false, true, true, false}));
    EXPECT_EQ(tile(6), (TileFlags{false, true, true, false}));
    EXPECT_EQ(user.getIndianaGoblinCount(), 3);
    // Exact float comparison works here because the reply carries the same 32-bit value that the
    // literal produces, with no arithmetic in between.
    EXPECT_EQ(user.getIndianaBuffList(), (Buffs{{5, 0.1f}}));
    EXPECT_EQ(user.getIndianaDiedList(), (std::map<int, int>{{101, 40}, {102, 100}}));
    EXPECT_EQ(user.getIndianaDiedList(102), 100);
    EXPECT_FALSE(user.isDieInIndiana(101));
    // A hero without an entry counts as fallen, whereas 101 with 40 left does not.
    EXPECT_TRUE(user.isDieInIndiana(103));
    EXPECT_EQ(std::make_pair(placedBefore->getTileNum(), placedBefore->getTileType()), std::make_pair(12, 0));
    EXPECT_EQ(std::make_pair(first->getTileNum(), first->getTileType()), std::make_pair(3, 2));
    EXPECT_EQ(std::make_pair(second->getTileNum(), second->getTileType()), std::make_pair(9, 7));
    EXPECT_EQ(third->getTileNum(), 0);
    EXPECT_EQ(otherGroup->getTileNum(), 0);
}

// The goblin entry is two numbers, its tile and its count; a list built first ends the buffer,
// where reading more than those two would run past it.
TEST_F(ContentMessagesTest, TheBoardReadTakesTheGoblinsTileAndCountFromTwoNumbers) {
    addIndianaStage(1, 10);
    answer("GET", "/v0/user/event/readIndianaEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // Both vectors are finished before the reply builder starts, because FlatBuffers does not
        // allow a vector to be built while a table is open.
        const auto goblin = fbb.CreateVector(U32s{16, 4});
        const auto opened = fbb.CreateVector(U32s{3});
        proto::proto_indianaEventReplyBuilder reply(fbb);
        reply.add_stage(1);
        reply.add_group(4);
        reply.add_opened(opened);
        // The reply builder has opened its table on fbb, so an offset added straight to fbb
        // becomes a field of that same table.
        fbb.AddOffset(proto::proto_indianaEventReply::VT_GOBLIN, goblin);
        return reply.Finish();
    });
    EXPECT_EQ(handled([](auto done) { Contents::readIndianaInfo(done); }), 1);
    EXPECT_EQ(UserInfo::getInstance().getIndianaGoblinCount(), 4);
    EXPECT_EQ(touchedTiles(), (std::set<int>{2, 15}));
    EXPECT_EQ(tile(15), (TileFlags{false, true, true, false}));
}

TEST_F(ContentMessagesTest, TheBoardReadsFallbacksAndOutOfBoardTiles) {
    addIndianaStage(1, 10);
    // With the goblin entry absent or empty, the read falls back to this setting for the count and
    // marks no tile.
    GameManager::SetSettingValue(E_SETTING::INDIANA_OBJECT_COUNT, 6.0f);
    const Goblins noGoblin;
    const struct {
        const char* name;
        std::int32_t stage;
        const Goblins* goblin;
        // Numbers 0 and 26 would become indexes -1 and 25, so they have to be dropped and no tile
        // touched.
        U32s opened;
        // Stage 9 has no record to take an allowance from, so its count is 0. Its opened list is
        // still applied: number 3 marks index 2.
        int keys;
        std::set<int> touched;
    } cases[] = {
        {"no goblin entry", 1, nullptr, {}, 10, {}},
        {"an empty goblin list", 1, &noGoblin, {}, 10, {}},
        {"tile numbers off the board", 1, nullptr, {0, 26}, 10, {}},
        {"a stage the table lacks has no keys", 9, nullptr, {3}, 0, {2}},
    };
    giveHeroes({{101, E_CHARACTER_TYPE::HERO, 3, 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The key count and the hero entry are seeded so that a read which merely left them alone
        // would fail the checks below.
        UserInfo::getInstance().setIndianaKeyCount(4);
        UserInfo::getInstance().setIndianaDiedList(101, 5);
        Board board;
        board.stage = c.stage;
        board.goblin = c.goblin;
        board.opened = c.opened;
        answerBoard("GET", "/v0/user/event/readIndianaEvent/123", board);
        EXPECT_EQ(handled([](auto done) { Contents::readIndianaInfo(done); }), 1);
        const UserInfo& user = UserInfo::getInstance();
        EXPECT_EQ(user.getIndianaGoblinCount(), 6);
        EXPECT_EQ(user.getIndianaKeyCount(), c.keys);
        EXPECT_EQ(touchedTiles(), c.touched);
        // The 100 given to an unlisted hero depends on the reply having hero states at all; here
        // the list is absent, so even the levelled hero 101 gets no entry.
        EXPECT_TRUE(user.getIndianaDiedList().empty());
        // Without hero states every hero counts as fallen.
        EXPECT_TRUE(user.isDieInIndiana(101));
    }
}

// Puts each test on stage 1 with index 10 fully flagged between two tiles that are just closed, to
// tell apart the flags a finish resets from those it keeps. One buff is stored because a finish
// compares list lengths, and stage 2 is in the table so that moving up finds its keys.
class BoardFinishTest : public ContentMessagesTest {
protected:
    void SetUp() override {
        ContentMessagesTest::SetUp();
        addIndianaStage(1, 10);
        addIndianaStage(2, 12);
        UserInfo& user = UserInfo::getInstance();
        user.setIndianaStageIdx(1);
        user.setIndianaGroupIdx(4);
        user.setIndianaGoblinCount(2);
        user.addIndianaBuff(5, 0.1f);
        setTile(9, {true, false, false, false});
        setTile(10, {true, true, true, true});
        setTile(11, {true, false, false, false});
    }
    // The hero map goes into the request, while board.heroes is the list in the reply; a test that
    // wants them to agree has to give both. The result is 1 for a refused finish too, since
    // completion is still signalled.
    int finish(const Board& board, const std::map<int, int>& heroes = {{101, 0}}) {
        answerBoard("POST", "/v1/user/event/finishIndianaEventTile", board);
        return handled([&heroes](auto done) { Contents::finishIndianaTile(5, 1, heroes, done); });
    }
};

// A server may leave an empty list out: the board then has no tile opened or cleared, and only
// the closed flags stay as the board screen left them.
TEST_F(BoardFinishTest, AFinishWithoutItsTileListsLeavesNoTileOpenedOrCleared) {
    answer("POST", "/v1/user/event/finishIndianaEventTile", [](flatbuffers::FlatBufferBuilder& fbb) {
        proto::proto_indianaEventReplyBuilder reply(fbb);
        reply.add_value(127);
        reply.add_stage(1);
        reply.add_group(4);
        return reply.Finish();
    });
    EXPECT_EQ(handled([](auto done) { Contents::finishIndianaTile(5, 1, {{101, 0}}, done); }), 1);
    EXPECT_EQ(tile(10), (TileFlags{true, false, false, false}));
    EXPECT_EQ(touchedTiles(), (std::set<int>{9, 10, 11}));
    // Without a goblin entry a finish keeps the stored count, where a board read would take it
    // from the setting.
    EXPECT_EQ(UserInfo::getInstance().getIndianaGoblinCount(), 2);
}

TEST_F(BoardFinishTest, AFinishOnTheSameStageAppliesTheListsBuffsAndGoblins) {
    const Goblins goblin{16, 4};
    const std::vector<proto::proto_indianaHeroStateInfo> heroes{{101, 0}, {102, 70}};
    // Hero 103 is in neither the request nor the reply. Its 30 has to survive, because a finish
    // merges hero states into the list where a read starts the list over.
    UserInfo::getInstance().setIndianaDiedList(103, 30);
    Board board;
    board.value = 127;
    board.keysUsed = 3;
    // Three entries against one stored means the reply's list is taken over, though entry 1200 is
    // left out of what is stored. The first entry, 5, is the one passed to the draw hook.
    board.buffs = {{5, 0.1f}, {1200, 1.0f}, {6, 0.2f}};
    board.goblin = &goblin;
    board.opened = {10, 12};
    board.cleared = {12};
    board.heroes = &heroes;
    EXPECT_EQ(finish(board, {{101, 0}, {102, 70}}), 1);

    // The body table below points into this copy, so the copy has to outlive it.
    const support::RecordedRequest sent = server.requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/v1/user/event/finishIndianaEventTile");
    const auto* body = flatbuffers::GetRoot<proto::proto_finishIndianaEventTile>(sent.body.data());
    EXPECT_EQ(std::make_pair(body->tile(), body->finish_type()), std::make_pair(5u, 1u));
    // Collected in a set, so the order in which the hero states are sent does not matter.
    std::set<std::pair<int, int>> states;
    for (const auto* state : *body->hero_states()) states.emplace(state->hero_index(), state->health_percent());
    EXPECT_EQ(states, (std::set<std::pair<int, int>>{{101, 0}, {102, 70}}));

    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getIndianaKeyCount(), 7);
    // Opening number 10 drops the closed flag at index 9, and number 12 at index 11 is cleared as
    // well. Index 10 is on no list, so it keeps its closed flag and loses the other three. Index
    // 15 is the goblin's tile 16.
    EXPECT_EQ(tile(9), (TileFlags{false, true, true, false}));
    EXPECT_EQ(tile(10), (TileFlags{true, false, false, false}));
    EXPECT_EQ(tile(11), (TileFlags{false, true, true, true}));
    EXPECT_EQ(tile(15), (TileFlags{false, true, true, false}));
    EXPECT_EQ(touchedTiles(), (std::set<int>{9, 10, 11, 15}));
    EXPECT_EQ(user.getIndianaBuffList(), (Buffs{{5, 0.1f}, {6, 0.2f}}));
    EXPECT_EQ(user.getIndianaGoblinCount(), 4);
    EXPECT_EQ(user.getIndianaDiedList(), (std::map<int, int>{{101, 0}, {102, 70}, {103, 30}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"drawGoblin 5", "goblinCount"}));
}

// Against one stored buff, a longer list replaces it and draws its first entry. A list of equal
// length changes nothing, so {5, 0.1f} stays although the reply says {8, 0.3f}. A missing list
// empties the stored one without a draw. The goblin count is refreshed in all three cases.
TEST_F(BoardFinishTest, BuffsFollowTheLengthOfTheReplysList) {
    const struct {
        const char* name;
        bool missing;
        std::vector<proto::proto_indianaBuffInfo> buffs;
        Buffs after;
        std::vector<std::string> calls;
    } cases[] = {
        {"missing list", true, {}, {}, {"goblinCount"}},
        {"same length", false, {{8, 0.3f}}, {{5, 0.1f}}, {"goblinCount"}},
        {"longer", false, {{7, 0.3f}, {8, 0.4f}}, {{7, 0.3f}, {8, 0.4f}}, {"drawGoblin 7", "goblinCount"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Back to exactly one stored buff, since the lengths in the cases are chosen against that.
        UserInfo::getInstance().clearIndianaBuffList();
        UserInfo::getInstance().addIndianaBuff(5, 0.1f);
        Board board;
        board.value = 127;
        board.noBuffs = c.missing;
        board.buffs = c.buffs;
        EXPECT_EQ(finish(board), 1);
        EXPECT_EQ(UserInfo::getInstance().getIndianaBuffList(), c.after);
        EXPECT_EQ(UserInfo::getInstance().getIndianaGoblinCount(), 2);
        EXPECT_EQ(calls, c.calls);
    }
}

// Moving up takes the allowance of the new stage, 12 - 1 = 11 keys. The closed flags at 9, 10 and
// 11 go too, although a finish on the same stage would keep them.
TEST_F(BoardFinishTest, AHigherStageResetsTheBoardAndFailuresChangeNothing) {
    Board next;
    next.value = 127;
    next.stage = 2;
    next.group = 8;
    next.keysUsed = 1;
    next.opened = {3};
    EXPECT_EQ(finish(next), 1);
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(std::make_tuple(user.getIndianaStageIdx(), user.getIndianaGroupIdx(), user.getIndianaKeyCount()),
              std::make_tuple(2, 8, 11));
    EXPECT_EQ(touchedTiles(), (std::set<int>{2}));

    const struct {
        const char* name;
        std::int32_t result;
        std::vector<std::string> shown;
    } failures[] = {{"no keys", 20, {"|No keys"}}, {"other", 3, {}}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        reports.clear();
        calls.clear();
        Board board;
        board.value = c.result;
        // A higher stage and four opened tiles would visibly change the board if a failed reply
        // were applied.
        board.stage = 3;
        board.opened = {1, 2, 3, 4};
        EXPECT_EQ(finish(board), 1);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(user.getIndianaStageIdx(), 2);
        EXPECT_EQ(touchedTiles(), (std::set<int>{2}));
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(ContentMessagesTest, TheTowerReadClearsEntriesStoresTowersAndKeepsTheFirstListing) {
    UserInfo& user = UserInfo::getInstance();
    // Tribe 7 is not in the reply, so its count has to be cleared. Comparing it with tribe 99,
    // which the test never sets, avoids fixing the cleared value here.
    user.setTribeTowerFreeCount(7, 2);
    answer("GET", "/v0/user/DungeonTribeTower/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // Hero 101 is listed twice, and the first listing stands: slot 1 with 80, not slot 3 with
        // 50. The hero tables are built before the tower because a FlatBuffers table refers to
        // finished children by offset.
        const std::vector<flatbuffers::Offset<proto::proto_tribeTowerSlotInfo>> heroes{
            proto::Createproto_tribeTowerSlotInfo(fbb, 1, 101, 80), proto::Createproto_tribeTowerSlotInfo(fbb, 2, 102, 100),
            proto::Createproto_tribeTowerSlotInfo(fbb, 3, 101, 50)};
        const std::vector<flatbuffers::Offset<proto::proto_tribeTowerInfo>> towers{
            proto::Createproto_tribeTowerInfoDirect(fbb, 2, 12, 1, 3, &heroes)};
        return proto::Createproto_readDungeonTribeTowerReplyDirect(fbb, &towers);
    });
    EXPECT_EQ(handled([](auto done) { Contents::readTribeTower(done); }), 1);
    EXPECT_EQ(server.requests().at(0).path, "/v0/user/DungeonTribeTower/123");
    EXPECT_EQ(user.getTribeTowerFreeCount(7), user.getTribeTowerFreeCount(99));
    EXPECT_EQ(std::make_tuple(user.getTribeTowerFreeCount(2), user.getTribeTowerPaidCount(2), user.getTribeTowerMaxFloor(2)),
              std::make_tuple(1, 3, 12));
    EXPECT_EQ(user.getTribeTowerSlot(101), 1);
    EXPECT_EQ(user.getTribeTowerDiedList(101), 80);
    EXPECT_EQ(user.getTribeTowerSlot(102), 2);
    // Four portrait calls are expected although the reply lists a single tower, so their number
    // does not follow the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"portrait 1056 0 0", "portrait 1057 0 0", "portrait 1058 0 0",
                                               "portrait 1059 0 0"}));

    calls.clear();
    // With no scene up the read still completes, but it must leave the portraits alone.
    sceneUp = false;
    EXPECT_EQ(handled([](auto done) { Contents::readTribeTower(done); }), 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ContentMessagesTest, TheTowerClearSendsTheTribesDeckAndToastsItsRefusalsWithTheCode) {
    // The deck is not an argument of the clear; it is gathered from the owned heroes of the given
    // tribe, with slot and health taken from the tower state stored below. Hero 150 belongs to
    // tribe 3 and is left out.
    giveHeroes({{101, E_CHARACTER_TYPE::HERO, 1, 2}, {150, E_CHARACTER_TYPE::HERO, 1, 3}, {102, E_CHARACTER_TYPE::HERO, 1, 2}});
    UserInfo& user = UserInfo::getInstance();
    user.setTribeTowerSlot(101, 1);
    user.setTribeTowerSlot(102, 2);
    user.setTribeTowerDiedList(101, 80);
    user.setTribeTowerDiedList(102, 100);
    // Results 1004 and 1005 use the hp_fake and ads texts instead of keys with their own number.
    // Success, 127, and the unlisted 7 both show nothing.
    const struct {
        std::int32_t result;
        std::vector<std::string> shown;
    } cases[] = {{1004, {"|Health 1004 refused"}}, {1000, {"|Closed 1000"}}, {1001, {"|Spent 1001"}},
                 {1002, {"|Floor 1002"}},          {1003, {"|Deck 1003"}},   {1005, {"|Ad 1005 unseen"}},
                 {127, {}},                        {7, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        reports.clear();
        answer("POST", "/v1/user/DungeonTribeTower/clear", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_clearDungeonTribeTowerReply(fbb, c.result);
        });
        const std::size_t before = server.requests().size();
        EXPECT_EQ(handled([](auto done) { Contents::clearTribeTower(2, proto::E_REST_TYPE(0), 0, 12, true, 0, done); }), 1);
        EXPECT_EQ(reports, c.shown);
        const support::RecordedRequest sent = server.requests().at(before);
        EXPECT_EQ(sent.path, "/v1/user/DungeonTribeTower/clear");
        const auto* body = flatbuffers::GetRoot<proto::proto_clearDungeonTribeTower_v1>(sent.body.data());
        EXPECT_EQ(std::make_tuple(body->tribe(), static_cast<int>(body->rest_type()), body->rest_value(), body->floor(),
                                  body->success(), body->ad_value()),
                  std::make_tuple(std::uint16_t{2}, 0, 0u, 12u, true, 0u));
        // A vector, not a set, because the order of the deck entries is part of the check.
        std::vector<std::tuple<int, int, int>> deck;
        for (const auto* hero : *body->deck()) deck.emplace_back(hero->slot(), hero->hero_index(), hero->health());
        EXPECT_EQ(deck, (std::vector<std::tuple<int, int, int>>{{1, 101, 80}, {2, 102, 100}}));
    }
}

TEST_F(ContentMessagesTest, TheDeckUpdateAndRankingReadPassTheReplyOn) {
    // The deck update receives hero ids with health and looks up the slot here, so 301 is sent
    // with slot 4. Id 0 is sent as well, with slot 0, which keeps the deck at two entries.
    UserInfo::getInstance().setTribeTowerSlot(301, 4);
    answer("POST", "/v0/user/DungeonTribeTower/updateDeck",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    answer("GET", "/v0/user/DungeonTribeTower/rankingList/123/6",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    EXPECT_EQ(handled([](auto done) { Contents::updateTribeTowerDeck(6, {{301, 90}, {0, 100}}, done); }), 1);
    EXPECT_EQ(handled([](auto done) { Contents::readTribeTowerRank(6, done); }), 1);
    const auto* body =
        sentTable<proto::proto_updateDungeonTribeTowerDeck>(0);
    EXPECT_EQ(body->tribe(), 6);
    // An assertion that stops the test, because the Get calls after it would read past a shorter
    // deck.
    ASSERT_EQ(body->deck()->size(), 2u);
    EXPECT_EQ(std::make_tuple(body->deck()->Get(0)->slot(), body->deck()->Get(0)->hero_index(), body->deck()->Get(0)->health()),
              std::make_tuple(std::uint16_t{4}, 301u, std::uint16_t{90}));
    EXPECT_EQ(body->deck()->Get(1)->slot(), 0);
    EXPECT_EQ(server.requests().at(2).method, "GET");
}

}  // namespace
