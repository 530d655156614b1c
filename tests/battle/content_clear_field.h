#pragma once
#include <flatbuffers/flatbuffers.h>

#include <functional>
#include <string>
#include <vector>

#include "battle_join_field.h"
#include "net/messages/frame/message_screens.h"
#include "support/loopback_server.h"

// The battle joined in the main scene against a loopback server: requests are recorded, replies
// scripted, quest counts and toasts captured, and every language key reads as itself.
class ContentClearTest : public BattleJoinTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The requests sent to the path ("/v0/...") so far.
    std::vector<support::RecordedRequest> sent(const std::string& path) const;
    // Pumps the main thread until that many requests reached the path.
    bool awaitSent(const std::string& path, std::size_t count);
    // Pumps until the condition holds (true) or the wait gives up (false).
    static bool awaitUntil(const std::function<bool()>& done);
    template <class Build>
    void answer(const std::string& path, Build build) {
        support::ScriptedReply reply;
        flatbuffers::FlatBufferBuilder fbb;
        fbb.Finish(build(fbb));
        reply.body.assign(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());
        server.route("POST", path, reply);
    }
    // The body of the first request to the path, kept until the next call; null when none went.
    template <class Table>
    const Table* firstSent(const std::string& path) {
        const std::vector<support::RecordedRequest> found = sent(path);
        if (found.empty()) return nullptr;
        keptBody = found.front().body;
        return flatbuffers::GetRoot<Table>(keptBody.data());
    }
    // "title|text" of the alert shown, or empty.
    static std::string alertText();
    // Runs the shown alert's button.
    static void pressAlert();

    support::LoopbackServer server;
    MessageScreens installed;
    // "pass 1003 +1", "daily ...", "guild ...", "creature pass ...".
    std::vector<std::string> quests;
    std::vector<std::string> toasts;

private:
    std::string keptBody;
};
