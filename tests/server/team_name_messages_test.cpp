#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>

#include "net/messages/packet_manager_team.h"
#include "player_server_fixture.h"
#include "team_generated.h"
#include "team_text_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

using TeamNameMessagesTest = PlayerServerFixture;

TEST_F(TeamNameMessagesTest, ServerKeepsValidNamesAndRefusesTheRest) {
    const struct {
        int deck;
        const char* name;
        int result;
        const char* stored;
    } cases[] = {
        {1, "Team1", 127, "Team1"},
        // Ten characters of two bytes each still fit; eleven do not.
        {2, "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80", 127,
         "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80"},
        {3, "ABCDEFGHIJK", 107, ""},
        {3, "", 107, ""},
        // The fixed teams of the arenas and the guild are not saved teams.
        {101, "Arena", 109, ""},
    };
    TeamTextStore texts(*store);
    for (const auto& c : cases) {
        int result = -1;
        bool called = false;
        PacketManager::Team::updateDeckName(c.deck, c.name, [&](const char* reply) {
            called = true;
            if (reply != nullptr) result = flatbuffers::GetRoot<proto::proto_teamChangeResult>(reply)->result();
        });
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return called; })) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(texts.deckName(kUser, c.deck), c.stored) << c.name;
    }
}

}  // namespace
