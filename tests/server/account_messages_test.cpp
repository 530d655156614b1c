#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account_generated.h"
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
        start();
        Global::Instance()->Web()->SetHeader(guestIndex, "1.0.0", "aos", 9295, 4242);
        PacketManager::screens().kitAccountId = [this] { return kitId; };
    }

    // The letter the membership reply carries, read while the reply is valid.
    char membershipOf(const std::function<void(const PacketManager::ReplyCallback&)>& send) {
        char letter = 0;
        bool called = false;
        send([&](const char* reply) {
            letter = static_cast<char>(flatbuffers::GetRoot<proto::proto_userMembership>(reply)->membership());
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }, 50));
        return letter;
    }

    // The servers the account check lists for the id.
    Account::Servers serversOf(const std::string& accountId) {
        Account::Servers servers;
        bool called = false;
        Account::checkUserAccount(accountId, [&](const Account::Servers& listed) {
            servers = listed;
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }, 50));
        return servers;
    }

    std::uint32_t guestIndex = 0;
    std::string kitId = "linked-1";
};

TEST_F(AccountMessagesServerTest, ALinkedGuestKeepsItsCharacterUntilTheKitAccountIsDeleted) {
    ASSERT_TRUE(answered([](auto done) { Account::updateUserNickname("Renamed", done); }));
    EXPECT_EQ(openStore()->find("guest-1")->nickname, "Renamed");

    UserInfo::getInstance().setUserId("linked-1");
    EXPECT_EQ(membershipOf([](auto done) { Account::accountLinking("guest-1", 1, done); }), 'g');
    EXPECT_FALSE(openStore()->find("guest-1"));
    EXPECT_EQ(openStore()->find("linked-1")->userIndex, guestIndex);
    const Account::Servers linked = serversOf("linked-1");
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0].isMember, 1);
    EXPECT_EQ(linked[0].server, 1);
    EXPECT_EQ(linked[0].nickname, "Renamed");

    ASSERT_TRUE(answered(Account::accountDelete));
    EXPECT_FALSE(openStore()->find("linked-1"));
    EXPECT_TRUE(serversOf("linked-1").empty());
    UserInfo::getInstance().setUserId({});
    PacketManager::screens().kitAccountId = {};

    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v0/user/resource/updateUserName"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/accountLinking"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/account/delete"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/account/isMembershipList"), 2u);
}

}  // namespace
