/*
 * Takes the guild messages through queued replies: reads of the own guild, of another guild's
 * info, of skills, members and quests, and the posts that complete or delete a quest. The own
 * player is user 123 in guild 55, and most checks turn on whether a reply concerns that guild or
 * another, since the two are stored in different records and lists. Results are read back from the
 * UserInfo and GameManager singletons and from the logs of screen calls and toasts. Tests that
 * loop over guild states call resetGuild and joinGuild first, so one case does not feed the next.
 */
#include "net/messages/packet_manager_guild.h"

#include <string>
#include <vector>

#include "data/guild/guild_tables.h"
#include "guild_generated.h"
#include "net/messages/guild_message_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Guild = PacketManager::Guild;

// Adds reply builders to the guild fixture; each one varies what the tests compare and keeps the
// other fields fixed.
class GuildMessagesTest : public GuildMessageFixture {
protected:
    // The fixed numbers differ from field to field, so a value stored in the wrong place fails a
    // check. The name is captured as a pointer, which holds because the tests pass string
    // literals.
    void answerInfo(const std::string& path, const char* name) {
        answer("GET", path, [name](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readGuildInfoReplyDirect(fbb, name, "Boss", 700, 80, 12, 30, "Be kind",
                                                               4, 5, 6, 2, 1, 99);
        });
    }

    // The parts of a member that decide something: user 123 is the own player, the grade settles
    // listing and standby, and the contribution reaches the portrait check.
    struct MemberRow {
        int user;
        std::uint8_t grade;
        int contribution;
    };
    // Fields outside MemberRow get fixed values, 11 to 18 for the counters and times, so the
    // checks on a stored member can tell each one by its number.
    void answerMembers(const std::string& path, const std::vector<MemberRow>& rows) {
        answer("GET", path, [&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_guildMember>> members;
            for (const MemberRow& row : rows) {
                // The temporary name string lives until the end of this call, and the builder has
                // copied its characters by then.
                members.push_back(proto::Createproto_guildMemberDirect(
                    fbb, row.user, ("m" + std::to_string(row.user)).c_str(), 40, 3, 11, 12, row.contribution,
                    13, 14, 15, 16, 17, static_cast<proto::E_Guild_Member_Grade>(row.grade), 18));
            }
            return proto::Createproto_readGuildMemberReplyDirect(fbb, &members);
        });
    }

    // Keeps the list's order, so comparing grades also checks that members stay in the order of
    // the reply.
    static std::vector<int> gradesOf(const platform::RefVector<InfoGuildUser>& list) {
        std::vector<int> grades;
        for (const InfoGuildUser* member : list) grades.push_back(member->getGuildGrade());
        return grades;
    }

    // The quest table adopts the record, so the reference is for use while the table holds it and
    // is not to be released.
    static InfoGuildQuest& addGuildQuest(int idx) {
        auto* quest = new InfoGuildQuest();
        quest->setIdx(idx);
        GameManager::getInstance().guild().guildQuestList.adopt(quest);
        return *quest;
    }

    // Completing and deleting post to the same path, so this one reply serves both. Each count
    // becomes a separate reward of goods 2.
    void answerFinish(std::uint8_t result, const std::vector<int>& rewardCounts) {
        answer("POST", "/v0/guild/sp_finishGuildQuest", [&](flatbuffers::FlatBufferBuilder& fbb) {
            const auto rewards = goodsRewards(fbb, 2, rewardCounts);
            return proto::Createproto_finishGuildQuestReply(fbb, result, rewards);
        });
    }
};

// A guild read fills the membership fields of the own record; index 0 means no guild, and then the
// name and the three logos are cleared as well.
TEST_F(GuildMessagesTest, TheGuildReadWritesTheOwnGuildAndAGuildlessReplyClearsItsNameAndLogos) {
    answer("GET", "/v3/guild/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readGuildReply(fbb, 55, 1000, 2, 300, 10, 20, 30, 40, true);
    });
    EXPECT_EQ(handled([](auto done) { Guild::readGuild(done); }), 1);
    const InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    EXPECT_EQ(own.getIdx(), 55);
    EXPECT_EQ(own.getGuildJoinTime(), 1000);
    EXPECT_EQ(own.getGuildMyGrade(), 2);
    EXPECT_EQ(own.getGuildMyInvest(), 300);
    EXPECT_EQ(own.getGuildMemoTime(), 10);
    EXPECT_EQ(own.getGuildAttendTime(), 20);
    EXPECT_EQ(own.getGuildDonateTime(), 30);
    EXPECT_EQ(own.getGuildDonateAdsTime(), 40);
    EXPECT_TRUE(own.getAlarmInfo());
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"GET /v3/guild/123"}));

    InfoGuild& named = *UserInfo::getInstance().getGuildInfo();
    // The read reply carries neither name nor logos, so they are filled by hand to make the
    // clearing visible.
    named.setName("Owls");
    for (int part = 0; part < 3; ++part) named.setLogo(part, part + 4);
    answer("GET", "/v3/guild/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readGuildReply(fbb, 0, 0, 0, 0, 0, 0, 0, 0, false);
    });
    handled([](auto done) { Guild::readGuild(done); });
    EXPECT_EQ(named.getIdx(), 0);
    EXPECT_EQ(named.getName(), "");
    EXPECT_EQ((std::vector<int>{named.getLogo(0), named.getLogo(1), named.getLogo(2)}),
              (std::vector<int>{0, 0, 0}));
}

// The room name is built from the guild index, and the join hangs on the record's name being empty
// before the read.
TEST_F(GuildMessagesTest, TheOwnGuildInfoJoinsTheChatRoomOnlyWhenItFirstNamesTheGuild) {
    joinGuild(55, 1);
    answerInfo("/v2/guild/info/55", "Owls");
    EXPECT_EQ(handled([](auto done) { Guild::readGuildInfoMy(done); }), 1);
    const InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    EXPECT_EQ(calls, (std::vector<std::string>{"joinChatRoom Guild-55"}));
    EXPECT_EQ(own.getName(), "Owls");
    EXPECT_EQ(own.getNotice(), "Be kind");
    EXPECT_EQ(own.getIntro(), "Boss");
    EXPECT_EQ(own.getExp(), 700u);
    EXPECT_EQ(own.getMemberCount(), 12);
    EXPECT_EQ(own.getMemberMax(), 30);
    EXPECT_EQ(own.getMemberExtra(), 2);
    EXPECT_EQ(own.getJoinType(), 1);
    EXPECT_EQ(own.getGuildMasterTime(), 99);
    EXPECT_EQ((std::vector<int>{own.getLogo(0), own.getLogo(1), own.getLogo(2)}),
              (std::vector<int>{4, 5, 6}));

    // The guild is named Owls by now, so reading the same info again must not join the room a
    // second time.
    calls.clear();
    handled([](auto done) { Guild::readGuildInfoMy(done); });
    EXPECT_TRUE(calls.empty());
}

TEST_F(GuildMessagesTest, AnotherGuildsInfoFillsOnlyItsTargetAndGuildZeroIsSentButIgnored) {
    joinGuild(55, 1);
    // A record of the test's own, apart from the own guild, which shows that the read writes to
    // the target it is handed.
    auto* viewed = new InfoGuild();
    answerInfo("/v2/guild/info/56", "Hawks");
    answerInfo("/v2/guild/info/0", "Nobody");
    EXPECT_EQ(handled([viewed](auto done) { Guild::readGuildInfo(56, viewed, done); }), 1);
    EXPECT_EQ(viewed->getIdx(), 56);
    EXPECT_EQ(viewed->getName(), "Hawks");
    // The own guild 55 has had no info read yet, so its name has to stay empty.
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getName(), "");

    // Guild 0 goes out and is called back, but its reply is dropped: the target keeps Hawks and
    // does not become Nobody.
    EXPECT_EQ(handled([viewed](auto done) { Guild::readGuildInfo(0, viewed, done); }), 1);
    EXPECT_EQ(viewed->getName(), "Hawks");
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"GET /v2/guild/info/56", "GET /v2/guild/info/0"}));
    EXPECT_TRUE(calls.empty());
    // Gives up the reference that new created; no list holds this record.
    viewed->release();
}

TEST_F(GuildMessagesTest, SkillReadsRebuildTheOwnOrTheViewedGuildsPassivesInReplyOrder) {
    joinGuild(55, 1);
    // The other-guild record as another read left it: the skill read changes only its skills.
    InfoGuild& other = *UserInfo::getInstance().getAnotherGuildInfo();
    other.setIdx(42);
    // A leftover passive that must be gone after the read, since the list is rebuilt and not added
    // to.
    other.addGuildPassive(9, 9);
    for (const char* path : {"/v0/guild/skill/56", "/v0/guild/skill/55"}) {
        answer("GET", path, [](flatbuffers::FlatBufferBuilder& fbb) {
            // Unsorted and with 301 twice on purpose: the stored list has to match row for row,
            // without sorting or merging by passive.
            const std::vector<proto::proto_guildPassive> passives{{301, 2}, {105, 4}, {301, 1}};
            return proto::Createproto_readGuildSkillReplyDirect(fbb, &passives);
        });
    }
    // The own guild is 55, so the skills of 56 go to the other-guild record and the own list stays
    // empty.
    handled([](auto done) { Guild::readGuildSkill(56, done); });
    const auto pairsOf = [](const InfoGuild& guild) {
        std::vector<std::pair<int, int>> pairs;
        for (const StructGuildSkill& skill : guild.getGuildPassive())
            pairs.emplace_back(skill.getPassive(), skill.getLevel());
        return pairs;
    };
    const std::vector<std::pair<int, int>> expected{{301, 2}, {105, 4}, {301, 1}};
    EXPECT_EQ(pairsOf(other), expected);
    // The read was for guild 56, yet the record keeps 42, as a skill read does not touch the
    // index.
    EXPECT_EQ(other.getIdx(), 42);
    EXPECT_TRUE(UserInfo::getInstance().getGuildInfo()->getGuildPassive().empty());

    handled([](auto done) { Guild::readGuildSkillMy(done); });
    EXPECT_EQ(pairsOf(*UserInfo::getInstance().getGuildInfo()), expected);
    // The other-guild record belongs to the shared user, so its index and passives are cleared by
    // hand for later tests.
    other.setIdx(0);
    other.initGuildPassive();
}

// One reply of grades 0, 7, 8 and 3 is read under four conditions. The own guild lists all four
// members; another guild's list leaves out 7 and 8. The standby flag ends up true for own grades 0
// and 1 and false for grade 2.
TEST_F(GuildMessagesTest, MemberReadsListByGuildAndRaiseTheStandbyFlagOnlyForGradesThatSeeIt) {
    const struct {
        int guild;
        int ownGrade;
        std::vector<int> ownList;
        std::vector<int> viewedList;
        bool standby;
    } cases[] = {
        {56, 1, {}, {0, 3}, false},
        {55, 1, {0, 7, 8, 3}, {}, true},
        {55, 0, {0, 7, 8, 3}, {}, true},
        {55, 2, {0, 7, 8, 3}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guild * 10 + c.ownGrade);
        resetGuild();
        joinGuild(55, c.ownGrade);
        // Starts true, so a false afterwards proves that the read cleared the flag. That happens
        // for guild 56 as well.
        UserInfo::getInstance().getGuildInfo()->setStanbyMember(true);
        calls.clear();
        const std::string path = "/v2/guild/member/" + std::to_string(c.guild);
        answerMembers(path, {{123, 0, 900}, {200, 7, 1}, {201, 8, 2}, {202, 3, 3}});
        EXPECT_EQ(handled([&c](auto done) { Guild::readGuildUser(c.guild, done); }), 1);
        EXPECT_EQ(gradesOf(UserInfo::getInstance().guildUsers), c.ownList);
        EXPECT_EQ(gradesOf(UserInfo::getInstance().anotherGuildUsers), c.viewedList);
        EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getStanbyMember(), c.standby);
        // The portrait check runs for the own guild alone and carries 900, the contribution of
        // user 123.
        const std::vector<std::string> portrait =
            c.guild == 55 ? std::vector<std::string>{"portrait 1036 900 0"} : std::vector<std::string>{};
        EXPECT_EQ(calls, portrait);
    }
    // The last case read guild 55, and user 123 was the first row of its reply.
    const InfoGuildUser& own = *UserInfo::getInstance().guildUsers.at(0);
    EXPECT_EQ(own.getName(), "m123");
    EXPECT_EQ(own.getLevel(), 40);
    EXPECT_EQ(own.getEmblem(), 3);
    EXPECT_EQ(own.getAttend(), 11);
    EXPECT_EQ(own.getWeekAttend(), 12);
    EXPECT_EQ(own.getDonate(), 13);
    EXPECT_EQ(own.getWeekContri(), 14);
    EXPECT_EQ(own.getWeekDonate(), 15);
    EXPECT_EQ(own.getInvest(), 16);
    EXPECT_EQ(own.getWeekInvest(), 17);
    EXPECT_EQ(own.getLogoutTime(), 18);
}

TEST_F(GuildMessagesTest, AMemberReadEmptiesItsListWhenSentAndChecksThePortraitOnlyWithTheMainScene) {
    joinGuild(55, 1);
    // One stale member is put in both lists, to show which of them a read empties. After release
    // the lists hold the remaining references.
    auto* stale = new InfoGuildUser(9, "old", 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    UserInfo::getInstance().anotherGuildUsers.pushBack(stale);
    UserInfo::getInstance().guildUsers.pushBack(stale);
    stale->release();
    answerMembers("/v2/guild/member/56", {});
    // Sent without handled, so the check below sees the moment after sending: the viewed list is
    // already empty before a reply is applied, and the own list still has its member.
    Guild::readGuildUser(56, {});
    EXPECT_TRUE(UserInfo::getInstance().anotherGuildUsers.empty());
    EXPECT_EQ(UserInfo::getInstance().guildUsers.size(), 1u);
    // Sends nothing new; it lets the pending read finish before the next one is set up.
    handled([](auto) {});

    sceneUp = false;
    answerMembers("/v2/guild/member/55", {{123, 0, 900}});
    EXPECT_EQ(handled([](auto done) { Guild::readGuildUser(55, done); }), 1);
    // Still one member, but now the one from the reply: the stale entry went when the read was
    // sent.
    EXPECT_EQ(UserInfo::getInstance().guildUsers.size(), 1u);
    EXPECT_TRUE(calls.empty());
}

// The flag needs both an own grade that may see it and a waiting member: own grade 1 with a grade
// 7 member gives true, own grade 3 with the same member gives false, and own grade 0 with just a
// grade 3 member gives false.
TEST_F(GuildMessagesTest, TheStandbyReadOnlyRaisesTheFlag) {
    const struct {
        int grade;
        std::vector<MemberRow> members;
        bool standby;
    } cases[] = {{1, {{5, 0, 1}, {6, 7, 1}}, true}, {3, {{6, 7, 1}}, false}, {0, {{5, 3, 1}}, false}};
    for (const auto& c : cases) {
        resetGuild();
        joinGuild(55, c.grade);
        UserInfo::getInstance().getGuildInfo()->setStanbyMember(true);
        answerMembers("/v2/guild/member/55", c.members);
        EXPECT_EQ(handled([](auto done) { Guild::readGuildStandByUser(done); }), 1);
        EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getStanbyMember(), c.standby);
        // This read sets the flag from the members it receives but does not store them.
        EXPECT_TRUE(UserInfo::getInstance().guildUsers.empty());
    }
}

TEST_F(GuildMessagesTest, TheQuestReadNeverLowersCountsAndListsTheQuestsByTheirFlags) {
    InfoGuildQuest& first = addGuildQuest(301);
    InfoGuildQuest& second = addGuildQuest(302);
    InfoGuildQuest& unlisted = addGuildQuest(303);
    // Higher than the 5 in the reply, so the read must keep 8; quest 302 starts lower and rises to
    // 9.
    first.setProgress(8);
    answer("GET", "/v0/guild/quest/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // Quest 999 has no record in the table, so it is skipped and must not turn up in the
        // completed list despite its true flag.
        const std::vector<proto::proto_guildQuestProgress> quests{
            {301, 5, false}, {302, 9, true}, {999, 4, true}};
        return proto::Createproto_readGuildQuestReplyDirect(fbb, &quests, 2);
    });
    EXPECT_EQ(handled([](auto done) { Guild::readGuildQuest(done); }), 1);
    EXPECT_EQ(first.getProgress(), 8);
    EXPECT_FALSE(first.isReceived());
    EXPECT_EQ(second.getProgress(), 9);
    EXPECT_TRUE(second.isReceived());
    // A hand-made record starts completed; the read clears every flag first.
    EXPECT_FALSE(unlisted.isReceived());
    const UserInfo& user = UserInfo::getInstance();
    ASSERT_EQ(user.guildQuests.size(), 1u);
    EXPECT_EQ(user.guildQuests.at(0), &first);
    ASSERT_EQ(user.guildQuestsCompleted.size(), 1u);
    EXPECT_EQ(user.guildQuestsCompleted.at(0), &second);
    // This is the reply's own number, not a count of its rows, of which there are three.
    EXPECT_EQ(user.guildQuestCount, 2);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"GET /v0/guild/quest/123"}));
}

TEST_F(GuildMessagesTest, ACompletedQuestShowsItsRewardsAdvancesTheCountersAndRereadsTheList) {
    joinGuild(55, 1);
    answerFinish(0, {5, 7});
    EXPECT_EQ(handled([](auto done) { Guild::completeGuildQuest(301, done); }), 1);
    const auto& body = sentBody<proto::proto_finishGuildQuest>(0);
    ASSERT_NE(body.header(), nullptr);
    EXPECT_EQ(body.header()->user_index(), 123u);
    EXPECT_EQ(body.guild_index(), 55u);
    EXPECT_EQ(body.quest_index(), 301u);
    EXPECT_EQ(static_cast<int>(body.finish_type()), 0);
    EXPECT_EQ(server.requests().at(0).path, "/v0/guild/sp_finishGuildQuest");
    // The order matters here: the list is redrawn first, then each reward is added and shown
    // before the next, and the quest counters move last, after the closing popup.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"drawGuildQuestList reread", "addReward 1 2 5", "popupReward 1 2 5",
                                        "addReward 1 2 7", "popupReward 1 2 7", "rewardPopup Quest done|",
                                        "passQuest 1018 1", "dailyQuest 1018 1"}));
    EXPECT_TRUE(reports.empty());
}

// The same result code 4 gives a different toast for a completion and a deletion. A successful
// deletion ignores the reward in the reply and just redraws the list.
TEST_F(GuildMessagesTest, QuestFinishesShowTheirFailureToastAndDeletesOnlyRedraw) {
    joinGuild(55, 1);
    const struct {
        bool complete;
        std::uint8_t result;
        std::vector<std::string> reports;
        std::vector<std::string> calls;
    } cases[] = {
        {true, 4, {"|Not completed"}, {}},
        {false, 4, {"|Not deleted"}, {}},
        {false, 0, {}, {"drawGuildQuestList reread"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result) + (c.complete ? 100 : 0));
        reports.clear();
        calls.clear();
        answerFinish(c.result, {5});
        EXPECT_EQ(handled([&c](auto done) {
                      if (c.complete) {
                          Guild::completeGuildQuest(302, done);
                      } else {
                          Guild::deleteGuildQuest(302, done);
                      }
                  }),
                  1);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(calls, c.calls);
    }
    // Type 1 tells the server to delete; the completion in the test above sent 0 to the same path.
    EXPECT_EQ(static_cast<int>(sentBody<proto::proto_finishGuildQuest>(4).finish_type()), 1);

    // Without the main scene a completion is neither called back nor shown, although the last
    // queued reply is a success.
    sceneUp = false;
    calls.clear();
    EXPECT_EQ(handled([](auto done) { Guild::completeGuildQuest(302, done); }), 0);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
