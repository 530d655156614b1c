/*
 * Builds and sends the account requests and hands their answers back without storing anything in
 * UserInfo. Each method first copies the values it needs into locals or lambda captures, and the
 * builder lambda then writes them into the request body. Most replies go on through passThrough as
 * a raw body; the nickname creation and the server list are unpacked first, so their callbacks get
 * plain values. The forms without `failed` forward to the longer ones with an empty function.
 */
#include "net/messages/packet_manager_account.h"

#include "account_generated.h"
#include "net/global.h"
#include "net/zub_native.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// With `.header = false` the builder leaves its header offset unnamed and unused, so whatever the
// server must know about the sender has to be written into the body. The flag and the builder have
// to be changed together.
constexpr Message<proto::proto_checkUserMembership, proto::proto_userMembership> kAccountMembership{
    .name = "checkUserMembership", .path = "v1/user/account/isMembership", .header = false};
constexpr Message<proto::proto_createUserAccount, proto::proto_unreadReply> kAccountCreate{
    .name = "createUserAccount", .path = "v0/user/account"};
constexpr Message<proto::proto_createUserNickname, proto::proto_userMembership> kAccountCreateNickname{
    .name = "createUserNickname", .path = "v0/user/resource", .header = false};
// This message does carry a header, so the body needs only the new name, while
// kAccountCreateNickname has to send the account id beside it.
constexpr Message<proto::proto_updateUserName, proto::proto_updateUserNameReply> kAccountUpdateNickname{
    .name = "updateUserNickname", .path = "v0/user/resource/updateUserName", .result = ResultKind::OneByte};
constexpr Message<proto::proto_checkUserAccount, proto::proto_userServerList> kAccountCheck{
    .name = "checkUserAccount", .path = "v0/user/account/isMembershipList", .header = false};
constexpr Message<proto::proto_accountLinking, proto::proto_accountLinkingReply> kAccountLinking{
    .name = "accountLinking", .path = "v0/user/accountLinking", .header = false, .cover = true};
constexpr Message<proto::proto_accountDelete, proto::proto_accountDeleteReply> kAccountDelete{
    .name = "accountDelete", .path = "v0/user/account/delete", .header = false, .cover = true};
constexpr Message<proto::proto_transferUserAccount, proto::proto_unreadReply> kAccountTransfer{
    .name = "transferUserAccount", .path = "v0/user/transferUserAccount"};

// The publisher kit's login kind, as the server knows it.
constexpr const char* kAccountLoginType = "PELKIN";

// Asks the installed hook at the moment of the call, so the id is the current one rather than one
// remembered from start-up. While no hook is installed the answer is an empty string, which the
// callers send on as it is.
std::string kitAccountIdNow() {
    const auto& source = PacketManager::screens().kitAccountId;
    return source ? source() : std::string();
}

}  // namespace

// The user id and the device model are captured as strings by value, so the pointers taken with
// c_str() inside the builder stay valid whenever the builder runs.
void PacketManager::Account::checkUserMembership(const ReplyCallback& callback) {
    const std::string userId = UserInfo::getInstance().getUserId();
    const std::string model = ZubNative::GetDeviceModel();
    send(
        kAccountMembership,
        [userId, model](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset) {
            // The two reserved fields are sent empty, never left out.
            return proto::Createproto_checkUserMembershipDirect(fbb, userId.c_str(), "", model.c_str(), "");
        },
        passThrough<proto::proto_userMembership>(callback));
}

void PacketManager::Account::createUserAccount(const ReplyCallback& callback) {
    const std::string accountId = kitAccountIdNow();
    const std::string model = ZubNative::GetDeviceModel();
    // The web client must exist before this call, because the pointer is dereferenced at once.
    // Platform and version come from its header values, so the body agrees with what the client
    // reports in its headers.
    const WebClient& web = *Global::Instance()->Web();
    const std::string platformCode = web.headerPlatform();
    const std::string version = web.headerGameVersion();
    send(
        kAccountCreate,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_createUserAccountDirect(fbb, header, accountId.c_str(), kAccountLoginType, "",
                                                              model.c_str(), platformCode.c_str(), version.c_str());
        },
        passThrough<proto::proto_unreadReply>(callback));
}

// The account id comes from the caller here, unlike in createUserAccount, which asks the kit for
// it.
void PacketManager::Account::createUserNickname(const std::string& accountId, const std::string& nickname,
                                                const NicknameCallback& callback, const std::function<void()>& failed) {
    send(
        kAccountCreateNickname,
        [accountId, nickname](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset) {
            return proto::Createproto_createUserNicknameDirect(fbb, accountId.c_str(), nickname.c_str());
        },
        [callback](const VerifiedReply<proto::proto_userMembership>& reply) {
            // Only the membership value is passed on, not the body, so the callback holds nothing
            // that depends on the lifetime of the reply.
            if (callback) callback(reply->membership());
        },
        failed);
}

void PacketManager::Account::updateUserNickname(const std::string& nickname, const ReplyCallback& callback) {
    updateUserNickname(nickname, callback, {});
}

// passThrough does not test the result, so a reply that verifies but refuses the name also reaches
// the callback. The caller has to read the result from the body before it treats the name as
// changed.
void PacketManager::Account::updateUserNickname(const std::string& nickname, const ReplyCallback& callback,
                                                const std::function<void()>& failed) {
    send(
        kAccountUpdateNickname,
        [nickname](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserNameDirect(fbb, header, nickname.c_str());
        },
        passThrough<proto::proto_updateUserNameReply>(callback), failed);
}

void PacketManager::Account::checkUserAccount(const std::string& accountId, const ServersCallback& callback,
                                              const std::function<void()>& failed) {
    send(
        kAccountCheck,
        [accountId](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset) {
            return proto::Createproto_checkUserAccountDirect(fbb, accountId.c_str());
        },
        [callback](const VerifiedReply<proto::proto_userServerList>& reply) {
            Servers servers;
            // A reply without the vector leaves the list empty, and the callback still runs, so an
            // empty list means that no servers were reported, not that the request failed.
            if (const auto* rows = reply->servers()) {
                for (const proto::proto_userServer* row : *rows) {
                    // The values are given by position and must follow the member order of Server:
                    // isMember, server, level, nickname.
                    Server server{row->is_member(), row->server(), row->level(), {}};
                    // The string is absent from some rows, so it is tested before it is copied;
                    // the copy outlives the reply buffer.
                    if (const auto* nickname = row->nickname()) server.nickname = nickname->str();
                    servers.push_back(std::move(server));
                }
            }
            // The callback receives a reference to this local list. A screen that needs the rows
            // later has to copy them during the call.
            if (callback) callback(servers);
        },
        failed);
}

void PacketManager::Account::accountLinking(const std::string& prevGuestId, std::uint32_t server,
                                            const ReplyCallback& callback) {
    accountLinking(prevGuestId, server, callback, {});
}

void PacketManager::Account::accountLinking(const std::string& prevGuestId, std::uint32_t server,
                                            const ReplyCallback& callback, const std::function<void()>& failed) {
    // The link joins two identities: the guest id and server given by the caller, and the user id
    // held by UserInfo when the call is made.
    const std::string userId = UserInfo::getInstance().getUserId();
    send(
        kAccountLinking,
        [prevGuestId, server, userId](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset) {
            return proto::Createproto_accountLinkingDirect(fbb, prevGuestId.c_str(), server, userId.c_str(), "",
                                                           kAccountLoginType);
        },
        passThrough<proto::proto_accountLinkingReply>(callback), failed);
}

void PacketManager::Account::accountDelete(const ReplyCallback& callback) { accountDelete(callback, {}); }

void PacketManager::Account::accountDelete(const ReplyCallback& callback, const std::function<void()>& failed) {
    const std::string accountId = kitAccountIdNow();
    // The request has no header, so the server is named in the body. It is read together with the
    // account id before sending, and a later change of either does not alter this request.
    const std::uint32_t server = Global::Instance()->Web()->headerServer();
    send(
        kAccountDelete,
        [accountId, server](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset) {
            return proto::Createproto_accountDeleteDirect(fbb, accountId.c_str(), server);
        },
        passThrough<proto::proto_accountDeleteReply>(callback), failed);
}

// The text is sent exactly as given, with no trimming or check on this side.
void PacketManager::Account::transferUserAccount(const std::string& text, const ReplyCallback& callback) {
    send(
        kAccountTransfer,
        [text](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_transferUserAccountDirect(fbb, header, text.c_str());
        },
        passThrough<proto::proto_unreadReply>(callback));
}
