/*
 * Supplies tests of movement on the world map with a running main scene, a map built by hand and a
 * scripted network. SetUp installs the transport before the scene starts, so requests made during
 * start-up are recorded too. A test adds locks, fields and towns to the shared tables, places the
 * player with standAt, steps the clock or pumps the main thread, and then reads the sent messages
 * back from the transport. TearDown restores the player's position and empties the map tables, as
 * both outlive the scene.
 */
#pragma once
#include <flatbuffers/flatbuffers.h>

#include <memory>
#include <string>
#include <vector>

#include "common_generated.h"
#include "daily_quest_generated.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/global.h"
#include "platform/net/http_client.h"
#include "platform/runtime/director.h"
#include "scene/main_scene_fixture.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "support/scripted_transport.h"
#include "world_generated.h"

namespace scene_test {

// The main scene over a hand-made world map, with a transport that answers the position save and
// records every request.
class FieldMoveTest : public MainSceneTest {
protected:
    // Each scripted address is this base joined directly to a path, so the base ends in a slash
    // and the paths start without one.
    static constexpr const char* kBase = "http://game.test/";
    static constexpr const char* kSavePath = "v0/user/resource/saveCurrentPosition";
    static constexpr std::uint32_t kUser = 77;

    void SetUp() override {
        MainSceneTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        // The order matters: TearDown puts the values back by index, from 0 for the dungeon to 5
        // for the move direction.
        saved = {user.fieldDungeonIdx, user.fieldX,     user.fieldY,
                 user.prevFieldX,      user.prevFieldY, user.getLocalMoveDirection()};
        // A request to an address without a script gets status -1 and this error text, so it fails
        // instead of waiting for a server.
        transport->fallback({-1, "", "not scripted"});
        transport->script(std::string(kBase) + kSavePath, {200, unreadReply(), ""});
        platform::HttpClient::getInstance().setTransport(transport);
        Global::Instance()->Web()->SetBaseUrl(kBase);
        Global::Instance()->Web()->SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
        scene = runGameScene();
        ASSERT_NE(scene, nullptr);
    }

    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // These indices follow the order of the list filled in SetUp; a value added there needs
        // its line here.
        user.fieldDungeonIdx = saved[0];
        user.fieldX = saved[1];
        user.fieldY = saved[2];
        user.prevFieldX = saved[3];
        user.prevFieldY = saved[4];
        user.setLocalMoveDirection(saved[5]);
        user.setPubDungeonFloorNum(0);
        GameManager::getInstance().world().worldMap.clear();
        GameManager::getInstance().world().townMap.clear();
        Global::Close();
        // Takes the scripted transport out of the shared client, so requests after this test are
        // not recorded in it.
        platform::HttpClient::getInstance().setTransport({});
        MainSceneTest::TearDown();
    }

    static std::string unreadReply() {
        // The reply table is created without arguments, so each of its fields reads as its
        // default.
        return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            return GameWeb::Document::Protocol::Definition::Createproto_unreadReply(fbb);
        });
    }

    // A content lock that the account level opens at once, or never.
    static void setLock(int idx, bool open) {
        auto* lock = new InfoContentLock();
        lock->setIdx(idx);
        lock->setUnlock_type(InfoContentLock::kAccountLevel);
        lock->setUnlock_idx(open ? 0 : 999);
        GameManager::getInstance().guide().contentLockList.adopt(lock);
    }

    static InfoWorldMap* addField(int x, int y, int type, int state) {
        // The field is stored under the key made from its coordinates, so x and y here must match
        // the place passed to standAt. The pointer is returned for further setup and is not to be
        // used after TearDown clears the map.
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        field->setFieldType(type);
        field->setState(state);
        field->setLevel(1);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), field);
        return field;
    }

    static void addTown(int index, int x, int y) {
        // Adds the town record alone, keyed by town index; the tile under it needs its own
        // addField call.
        auto* town = new InfoTown();
        town->setTownIdx(index);
        town->setWorldPosition(x, y);
        GameManager::getInstance().world().townMap.adopt(index, town);
    }

    // The player on (x, y) of the world map, with the scene's records of it.
    void standAt(int x, int y) {
        // setCurrentWorldMapData takes no coordinates, so the user's position has to be set first,
        // and the fields around it should already be in the map.
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = 0;
        user.fieldX = x;
        user.fieldY = y;
        scene->setCurrentWorldMapData();
    }

    // Steps the clock in frames of 1/60 s.
    static void stepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.51 s gives 30.6 and so 31 frames. Without it,
        // a product just below a whole number would lose a frame.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int frame = 0; frame < frames; ++frame) platform::Director::getInstance()->step(1.0f / 60.0f);
    }

    // The fields of one position save, copied out of the message so that they stay valid without
    // its buffer.
    struct SavedPosition {
        unsigned int dungeon;
        unsigned int x;
        unsigned int y;
        unsigned int state;
    };
    // The daily quest types reported so far, in order.
    std::vector<int> reportedDailyQuests() const {
        // Picks the quest reports out of all recorded requests by their path and reads the type
        // from each body.
        std::vector<int> types;
        for (const platform::HttpTransfer& transfer : transport->transfers())
            if (transfer.url.find("v0/user/dailyQuest/updateUserDailyQuest") != std::string::npos)
                types.push_back(flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_updateUserDailyQuest>(
                                    transfer.body.data())
                                    ->quest_type());
        return types;
    }
    // The position saves sent so far, in order.
    std::vector<SavedPosition> positionSaves() const {
        std::vector<SavedPosition> out;
        for (const platform::HttpTransfer& transfer : transport->transfers()) {
            if (transfer.url.find(kSavePath) == std::string::npos) continue;
            // The parsed message points into this copy, which lives for one pass of the loop, so
            // its values are copied into the result before the pass ends.
            const std::string body(transfer.body.begin(), transfer.body.end());
            const auto* save =
                flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_saveCurrentPosition>(body.data());
            out.push_back({save->dungeon_index(), save->x(), save->y(), save->tile_state()});
        }
        return out;
    }
    // Answers every request of the path with an empty reply.
    void answerEmpty(const std::string& path) { transport->script(std::string(kBase) + path, {200, unreadReply(), ""}); }
    // Counts by substring, so a path that is the beginning of a longer one also counts requests to
    // the longer one.
    std::size_t requestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const platform::HttpTransfer& transfer : transport->transfers())
            count += transfer.url.find(path) != std::string::npos ? 1 : 0;
        return count;
    }

    // Until the position save was answered and the redraw ran.
    bool redrawn() {
        // The condition already holds while no move is in process, so call this after the step
        // that starts the move.
        return support::pumpMainThreadUntil([this] { return !scene->getMoveProcessing(); });
    }

    GameScene* scene = nullptr;
    std::vector<int> saved;
    // Shared with the HTTP client, so the fixture can read the recorded transfers while the client
    // uses the same object.
    std::shared_ptr<support::ScriptedTransport> transport = std::make_shared<support::ScriptedTransport>();
};

}  // namespace scene_test
