/*
 * Extends the scripted-reply fixture for the guild messages. Setup runs the base setup, then
 * clears the guild part of the player singleton and adds guild hooks that write to the base's
 * `calls` and `reports` lists. A case picks its membership with joinGuild, fills replies with
 * goodsRewards, and reads what was sent back through sentPaths and sentBody. Teardown clears the
 * guild state and the popups before it hands over to the base.
 */
#pragma once
#include <string>

#include "app/hook_census.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "net/messages/message_reply_fixture.h"
#include "reward_generated.h"

// The guild messages against scripted replies: the player in no guild at grade 0, the raid and
// chat hooks of the scene recorded, and the guild texts given short words.
class GuildMessageFixture : public MessageReplyFixture {
protected:
    // The game's own hook, back for the next case.
    hook_census::Kept kept{{"GameManager.presentationPopups"}};
    void SetUp() override {
        // The base has to run first: it resets the whole set of screen hooks, so a guild hook set
        // before it would be lost.
        MessageReplyFixture::SetUp();
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_1783", "Quest done"},
                                   {"common_1786", "Not completed"},
                                   {"common_1788", "Not deleted"},
                                   {"common_1774", "Entered late"},
                                   {"common_1775", "Raid over"},
                                   {"common_1505", "No team"},
                                   {"common_636", "No opponent"}});
        resetGuild();
        GameManager::SetPresentationPopups(
            {[this](const std::string& text) { reports.push_back("|" + text); }, {}});
        MessageScreens& screens = PacketManager::screens();
        screens.joinChatRoom = [this](const std::string& room) { calls.push_back("joinChatRoom " + room); };
        screens.setGuildRaidIndex = [this](int index) {
            calls.push_back("raidIndex " + std::to_string(index));
        };
        screens.setGuildRaidTile = [this](int tile) { calls.push_back("raidTile " + std::to_string(tile)); };
        screens.drawGuildQuestList = [this](bool reread) {
            calls.push_back(std::string("drawGuildQuestList ") + (reread ? "reread" : "kept"));
        };
        screens.hideLoading = [this] { calls.push_back("hideLoading"); };
        screens.hideDeckEditor = [this] { calls.push_back("hideDeckEditor"); };
    }

    void TearDown() override {
        resetGuild();
        // The popup hook captures this fixture, so it is dropped before the object goes away. The
        // screen hooks set above are put back by the base teardown.
        GameManager::SetPresentationPopups({});
        MessageReplyFixture::TearDown();
    }

    // The player state is a singleton that outlives each case, so this runs on both sides: before,
    // against leftovers, and after, for the tests that follow. The raid state goes to 1, the other
    // numbers to 0.
    static void resetGuild() {
        UserInfo& user = UserInfo::getInstance();
        InfoGuild& own = *user.getGuildInfo();
        own.setIdx(0);
        own.setName(std::string());
        own.setGuildMyGrade(0);
        own.setStanbyMember(false);
        own.initGuildPassive();
        own.setRaidPhase(false);
        own.setRaidState(1);
        own.setRaidCount(0);
        own.setRaidCountOver(0);
        own.setRaidCoolTime(0);
        user.getAnotherGuildInfo()->initGuildPassive();
        user.guildUsers.clear();
        user.anotherGuildUsers.clear();
        user.guildQuests.clear();
        user.guildQuestsCompleted.clear();
        user.guildQuestCount = 0;
        user.guildArenaValue = 0;
    }

    // Sets the guild index and grade only; the other guild values stay as resetGuild left them.
    static void joinGuild(int guild, int grade) {
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(guild);
        own.setGuildMyGrade(grade);
    }

    // The request paths the server saw, the settling reads left out.
    std::vector<std::string> sentPaths() const {
        std::vector<std::string> paths;
        for (const support::RecordedRequest& request : server.requests()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The requests it drops are those handled() adds after each send.
            if (request.path.rfind("/v0/test/settle", 0) != 0)
                paths.push_back(request.method + " " + request.path);
        }
        return paths;
    }

    template <class Table>
    const Table& sentBody(std::size_t at) {
        // The returned table points into this member, so it is valid only until the next call. The
        // index counts the settling reads too, unlike sentPaths, and Table has to be the type the
        // request was written with, because GetRoot does not verify.
        sent = server.requests().at(at).body;
        return *flatbuffers::GetRoot<Table>(sent.data());
    }

    // One goods reward of (kind 1, index, count) per count given.
    static flatbuffers::Offset<flatbuffers::Vector<
        flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>>
    goodsRewards(flatbuffers::FlatBufferBuilder& fbb, int index, const std::vector<int>& counts) {
        namespace proto = GameWeb::Document::Protocol::Definition;
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> offsets;
        for (const int count : counts) {
            // FlatBuffers cannot nest tables under construction, so each goods table is finished
            // before the one that wraps it, and both before the vector. Index 3 with counts {5, 7}
            // gives (1, 3, 5) and (1, 3, 7).
            const auto goods = proto::Createproto_goodsResource(fbb, 1, index, count);
            offsets.push_back(proto::Createproto_totalResourceInfo(
                fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
        }
        return fbb.CreateVector(offsets);
    }

    std::string sent;
};
