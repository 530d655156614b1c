/*
 * Runs the client's account calls (rename, linking, membership listing, deletion) against a local
 * message server and then reads the stored data back to see what they changed. The fixture stores
 * one guest with a nickname and a single ticket before the server starts. Its helpers turn
 * callback replies into plain return values by pumping the main thread until the callback has run.
 * Steps within a test build on what earlier steps left in the store, so their order matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account_generated.h"
#include "collection_store.h"
#include "net/messages/packet_manager_account.h"
#include "server/message_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Account = PacketManager::Account;

// The account messages of a player who has an account, against the local server.
class AccountMessagesServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        std::unique_ptr<PlayerStore> store = openStore();
        const std::optional<PlayerAccount> guest = store->createAccount("guest-1", 1);
        ASSERT_TRUE(guest);
        guestIndex = guest->userIndex;
        ASSERT_TRUE(store->setNickname("guest-1", "Old"));
        // One ticket pays for exactly one rename, and both tests count on that: 1 before a
        // successful rename, 0 after it.
        ASSERT_TRUE(CollectionStore(*store).setItemCount(guestIndex, kTicket, 1));
        start();
        // The header takes the index that createAccount handed out, so this has to come after the
        // account exists.
        Global::Instance()->Web()->SetHeader(guestIndex, "1.0.0", "aos", 9295, 4242);
        PacketManager::screens().kitAccountId = [this] { return kitId; };
    }

    // The result the link reply carries, read while the reply is valid.
    std::int8_t linkResultOf(const std::function<void(const PacketManager::ReplyCallback&)>& send) {
        std::int8_t result = 0;
        bool called = false;
        send([&](const char* reply) {
            result = flatbuffers::GetRoot<proto::proto_accountLinkingReply>(reply)->result();
            called = true;
        });
        // The callback writes to locals captured by reference, so the pump has to run before they
        // are read. EXPECT is used because a gtest ASSERT returns without a value and would not
        // compile in a function that returns one.
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return result;
    }

    // The servers the account check lists for the id.
    Account::Servers serversOf(const std::string& accountId) {
        Account::Servers servers;
        bool called = false;
        Account::checkUserAccount(accountId, [&](const Account::Servers& listed) {
            servers = listed;
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return servers;
    }

    // The result of a rename, 255 when no reply came.
    int renameResult(const std::string& nickname) {
        // Starts at 255 because 0 is the result of a successful rename; a missing reply would
        // otherwise look like success.
        int result = 255;
        bool called = false;
        Account::updateUserNickname(nickname, [&](const char* reply) {
            result = flatbuffers::GetRoot<proto::proto_updateUserNameReply>(reply)->result();
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return result;
    }

    static constexpr std::int32_t kTicket = 1101;
    std::uint32_t guestIndex = 0;
    std::string kitId = "linked-1";
};

TEST_F(AccountMessagesServerTest, ALinkedGuestKeepsItsCharacterUntilTheKitAccountIsDeleted) {
    ASSERT_TRUE(answered([](auto done) { Account::updateUserNickname("Renamed", done); }));
    EXPECT_EQ(openStore()->find("guest-1")->nickname, "Renamed");
    EXPECT_EQ(CollectionStore(*openStore()).itemCount(guestIndex, kTicket), 0);

    UserInfo::getInstance().setUserId("linked-1");
    // Linking moves the existing record to the new id: guest-1 is gone afterwards, while linked-1
    // has the same userIndex and the nickname set above.
    EXPECT_EQ(linkResultOf([](auto done) { Account::accountLinking("guest-1", 1, done); }), 127);
    EXPECT_FALSE(openStore()->find("guest-1"));
    EXPECT_EQ(openStore()->find("linked-1")->userIndex, guestIndex);
    const Account::Servers linked = serversOf("linked-1");
    // An ASSERT, so that an empty list ends the test before linked[0] is read.
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0].isMember, 1);
    EXPECT_EQ(linked[0].server, 1);
    EXPECT_EQ(linked[0].nickname, "Renamed");

    ASSERT_TRUE(answered([](auto done) { Account::accountDelete(done); }));
    EXPECT_FALSE(openStore()->find("linked-1"));
    EXPECT_TRUE(serversOf("linked-1").empty());
    UserInfo::getInstance().setUserId({});
    PacketManager::screens().kitAccountId = {};

    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v0/user/resource/updateUserName"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/accountLinking"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/account/delete"), 1u);
    // Two listings, one after the link and one after the deletion, both made through serversOf.
    EXPECT_EQ(countOf(lines, "POST /v0/user/account/isMembershipList"), 2u);
}

// A rename spends one ticket; a name another player of the server goes by spends none.
TEST_F(AccountMessagesServerTest, ARenameSpendsATicketAndRefusesATakenName) {
    {
        std::unique_ptr<PlayerStore> store = openStore();
        const std::optional<PlayerAccount> other = store->createAccount("other-1", 1);
        ASSERT_TRUE(other);
        ASSERT_TRUE(store->setNickname("other-1", "Taken"));
        const std::optional<PlayerAccount> elsewhere = store->createAccount("other-2", 2);
        ASSERT_TRUE(elsewhere);
        ASSERT_TRUE(store->setNickname("other-2", "Free"));
    }
    struct Case {
        std::string nickname;
        int result;
        std::string kept;
        std::int64_t ticketsLeft;
    };
    // The cases run in order on one guest. "Taken" belongs to a player on the guest's server 1, so
    // it gives 107 and the ticket stays. "Free" is held only on server 2, so it succeeds and uses
    // the ticket. "Later" then finds 0 tickets, gives 109 and leaves "Free" in place.
    const Case cases[] = {{"Taken", 107, "Old", 1}, {"Free", 0, "Free", 0}, {"Later", 109, "Free", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname);
        EXPECT_EQ(renameResult(c.nickname), c.result);
        EXPECT_EQ(openStore()->find("guest-1")->nickname, c.kept);
        EXPECT_EQ(CollectionStore(*openStore()).itemCount(guestIndex, kTicket), c.ticketsLeft);
    }
}

}  // namespace
