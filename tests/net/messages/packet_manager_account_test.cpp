/*
 * Checks what the account messages put into their request bodies and URLs, without a server. Setup
 * installs a scripted transport in the shared HTTP client and gives the header, the stored user id
 * and the kit's account id known values. Each message goes through sentBody, which waits for the
 * callback and returns the bytes of the latest transfer, and tableOf reads them as the request's
 * table. Teardown clears the shared settings again.
 */
#include "net/messages/packet_manager_account.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account_generated.h"
#include "net/global.h"
#include "platform/net/http_client.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "support/scripted_transport.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Account = PacketManager::Account;

// The account messages over a scripted transport, so their bodies can be read as they leave.
class AccountMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty reply table does for all four messages, because only the requests are examined
        // and the callbacks just have to run.
        transport->fallback({200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_unreadReply(fbb); }),
                             ""});
        platform::HttpClient::getInstance().setTransport(transport);
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl("http://game.test/");
        web.SetHeader(0, "1.2.3", "aos", 9295, 0);
        // This id and the kit's differ, so a message that takes its id from the wrong source fails
        // the comparison.
        UserInfo::getInstance().setUserId("stored-id");
        PacketManager::screens().kitAccountId = [] { return std::string("kit-id"); };
    }
    void TearDown() override {
        PacketManager::screens().kitAccountId = {};
        UserInfo::getInstance().setUserId({});
        Global::Close();
        platform::HttpClient::getInstance().setTransport({});
    }

    // Sends and returns the body that left, once the callback ran.
    std::string sentBody(const std::function<void(const PacketManager::ReplyCallback&)>& send) {
        bool called = false;
        send([&called](const char*) { called = true; });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        // The list keeps the earlier transfers as well, so the one just sent is the last.
        const std::vector<platform::HttpTransfer> sent = transport->transfers();
        if (sent.empty()) return {};
        const std::vector<char>& body = sent.back().body;
        return {body.begin(), body.end()};
    }

    template <class Table>
    static const Table& tableOf(const std::string& body) {
        // The table lies inside `body` and is read without verification, so the string must
        // outlive the reference; hence each body below is held in a named local.
        return *flatbuffers::GetRoot<Table>(body.data());
    }

    std::shared_ptr<support::ScriptedTransport> transport = std::make_shared<support::ScriptedTransport>();
};

TEST_F(AccountMessagesTest, ReservedFieldsLeaveAsEmptyTextsAndTheIdsComeFromTheirSources) {
    const std::string membership = sentBody(Account::checkUserMembership);
    const auto& check = tableOf<proto::proto_checkUserMembership>(membership);
    // A null here would mean the field was left out of the table, which is not the same as sending
    // an empty text. It also has to be ruled out before str() follows the pointer.
    ASSERT_NE(check.reserved1(), nullptr);
    ASSERT_NE(check.reserved2(), nullptr);
    EXPECT_EQ(check.reserved1()->str(), "");
    EXPECT_EQ(check.reserved2()->str(), "");
    EXPECT_EQ(check.user_id()->str(), "stored-id");

    const std::string created = sentBody(Account::createUserAccount);
    const auto& account = tableOf<proto::proto_createUserAccount>(created);
    ASSERT_NE(account.reserved(), nullptr);
    EXPECT_EQ(account.account_id()->str(), "kit-id");
    EXPECT_EQ(account.login_type()->str(), "PELKIN");
    EXPECT_EQ(account.platform()->str(), "aos");
    EXPECT_EQ(account.game_version()->str(), "1.2.3");

    const std::string linked = sentBody([](auto done) { Account::accountLinking("guest-7", 4, done); });
    const auto& linking = tableOf<proto::proto_accountLinking>(linked);
    ASSERT_NE(linking.reserved(), nullptr);
    EXPECT_EQ(linking.guest_id()->str(), "guest-7");
    EXPECT_EQ(linking.server(), 4u);
    EXPECT_EQ(linking.user_id()->str(), "stored-id");

    // The deletion names the account the kit is signed in with now, on the header's server.
    const std::string deleted = sentBody([](auto done) { Account::accountDelete(done); });
    const auto& deletion = tableOf<proto::proto_accountDelete>(deleted);
    EXPECT_EQ(deletion.account_id()->str(), "kit-id");
    EXPECT_EQ(deletion.server(), 1u);

    const std::vector<platform::HttpTransfer> sent = transport->transfers();
    ASSERT_EQ(sent.size(), 4u);
    // Transfers are listed in sending order, so 0 is the membership check and 3 the deletion. The
    // comparison stops at the question mark and leaves the query open.
    EXPECT_EQ(sent[0].url.rfind("http://game.test/v1/user/account/isMembership?", 0), 0u) << sent[0].url;
    EXPECT_EQ(sent[3].url.rfind("http://game.test/v0/user/account/delete?", 0), 0u) << sent[3].url;
}

}  // namespace
