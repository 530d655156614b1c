/*
 * Checks when the equipment tab compares its pieces with the server's count, using a real web
 * client against a loopback server. The fixture points the client at the server, loads the player
 * data and then reads the recorded requests in slices, so a test sees just what followed its own
 * step. Loading has to finish before the layer is made, because the tab asks for the count only
 * then.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <string>
#include <vector>

#include "equipment_generated.h"
#include "features/inventory/inventory_fixture.h"
#include "net/global.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/web_client.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"

namespace {

using inventory_test::InventoryTest;

// The equipment tab asks the server's piece count once the player's data is loaded; the server
// here answers every read with an empty record.
class LayerInvenCountReadTest : public InventoryTest {
protected:
    static constexpr int kUser = 123;

    void SetUp() override {
        InventoryTest::SetUp();
        // A table without fields is still a valid buffer whose fields read as absent, so the
        // loading sequence can finish without a reply written for each path.
        server.fallback({200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                             return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable()));
                         })});
        UserInfo::getInstance().setUserIdx(kUser);
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
    }
    void TearDown() override {
        // The loader is a singleton that outlives the test, so its listener is cleared before the
        // network is closed.
        DataLoadingManager::getInstance()->setOnCompleteListener({});
        UserInfo::getInstance().setUserIdx(0);
        Global::Close();
        InventoryTest::TearDown();
    }

    // The paths asked since the last call.
    std::vector<std::string> newPaths() {
        // The server returns its whole history, and seen marks where the last call stopped. With
        // seen at 4 and 6 requests recorded, the last two are returned and seen becomes 6.
        const std::vector<support::RecordedRequest> all = server.requests();
        std::vector<std::string> paths;
        for (std::size_t i = seen; i < all.size(); ++i) paths.push_back(all[i].method + " " + all[i].path);
        seen = all.size();
        return paths;
    }
    void loadPlayerData() {
        DataLoadingManager* loader = DataLoadingManager::getInstance();
        loader->setOnCompleteListener([] {});
        loader->loadDataWithoutResource();
        // A failed ASSERT leaves only this helper; the calling test would carry on.
        ASSERT_TRUE(support::pumpMainThreadUntil([loader] { return loader->getIsComplete(); }));
        // Throws away the paths of the loading itself, so the next call starts after them.
        newPaths();
    }
    static bool asked(const std::vector<std::string>& paths, const std::string& path) {
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }

    support::LoopbackServer server;
    std::size_t seen = 0;
};

TEST_F(LayerInvenCountReadTest, TheEquipmentTabAsksTheCountAndRereadsThePiecesWhenItDiffers) {
    loadPlayerData();
    namespace proto = GameWeb::Document::Protocol::Definition;
    // Has to be set before the layer is made, since that sends the question. The loaded record was
    // empty, so a count of 5 differs from what the player holds.
    server.route("GET", "/v0/user/equipment/count/123",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_userEquipmentCount(fbb, 5);
                                        })});
    makeLayer();
    ASSERT_EQ(layer->getCurrentTab(), LayerInven::TAB_EQUIP);
    // seen still stands at the end of the loading, so two more requests are the count and the
    // re-read it causes.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestCount() >= seen + 2; }));
    const std::vector<std::string> paths = newPaths();
    EXPECT_EQ(paths, (std::vector<std::string>{"GET /v0/user/equipment/count/123", "GET /v0/user/equipment/123"}));

    // Another tab asks nothing.
    layer->setCurrentTab(LayerInven::TAB_ITEM);
    layer->drawTapInfo();
    // A request that should not exist can't be waited for, so the thread is settled before
    // looking.
    support::settleMainThread(server);
    EXPECT_FALSE(asked(newPaths(), "GET /v0/user/equipment/count/123"));
}

// Loads once completely, then starts a second sequence that hangs on the piece list, so the layer
// is made while the data counts as not loaded.
TEST_F(LayerInvenCountReadTest, NothingIsAskedBeforeThePlayerDataHasLoaded) {
    loadPlayerData();
    // A new sequence clears the finished flag; it answers nothing here.
    server.route("GET", "/v0/user/equipment/123", support::ScriptedReply{200, "", "application/octet-stream", true});
    DataLoadingManager::getInstance()->loadDataWithoutResource();
    ASSERT_FALSE(DataLoadingManager::getInstance()->getIsComplete());
    makeLayer();
    support::settleMainThread(server);
    EXPECT_FALSE(asked(newPaths(), "GET /v0/user/equipment/count/123"));
    // Lets go of the reply held back above before the fixture is torn down.
    server.release();
}

}  // namespace
