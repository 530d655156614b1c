#pragma once
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "battle_join_field.h"
#include "net/messages/frame/message_screens.h"
#include "support/loopback_server.h"

// A content run on the battle field against a loopback server: player 55 signed in, the toasts,
// alerts and tower popup steps the replies make recorded as text.
class ContentRunTest : public BattleJoinTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<support::RecordedRequest> sent(const std::string& path) const;
    // Pumps until `count` requests of that path have arrived.
    bool awaitSent(const std::string& path, std::size_t count);
    // Pumps until the loading popup is gone again after a reply.
    bool awaitReply();
    // Answers every POST of that path with the buffer `build` makes.
    template <class Build>
    void answer(const std::string& path, Build build) {
        support::ScriptedReply reply;
        flatbuffers::FlatBufferBuilder fbb(256);
        fbb.Finish(build(fbb));
        reply.body.assign(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());
        server.route("POST", path, reply);
    }
    // A living enemy of the battle at that point, with its maximum and current health.
    Character* enemyAt(int id, const platform::Vec2& at, std::int64_t hp);
    Character* heroAt(int id, const platform::Vec2& at);

    support::LoopbackServer server;
    MessageScreens installed;
    std::vector<std::string> shown;
    int loadingShows = 0;
    int loadingHides = 0;
};
