/*
 * Founds a guild, fetches the recommended, searched and applied-to guild lists, and withdraws an
 * application. The methods share one contract: the answer gets a pointer to the reply, or null
 * when the request failed or was refused. guildSucceeded applies it to refusals and answeredNull
 * to requests that bring no usable reply. Founding is the one call that also changes the player's
 * own state, and it does so before the answer runs.
 */
#include "net/messages/packet_manager_guild_found.h"

#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "guild_generated.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Found = PacketManager::GuildFound;
using platform::HttpMethod;

// Type and index go together to the reward hook; the fallback that writes the goods directly needs
// only the index.
constexpr int kGoldType = 1;
constexpr int kGoldIndex = 1;
constexpr int kMasterGrade = 0;
// The portrait condition of founding a guild.
constexpr int kFoundPortraitTrigger = 58;

constexpr Message<proto::proto_createGuild, proto::proto_createGuildReply> kCreateGuild{
    .name = "createGuild", .path = "v0/guild/createGuild", .result = ResultKind::OneByte, .cover = true};
constexpr Message<NoBody, proto::proto_readGuildListReply> kRecommendGuild{
    .name = "recommendGuild", .path = "v0/guild/recommendGuild", .method = HttpMethod::Get, .cover = true};
constexpr Message<NoBody, proto::proto_readGuildListReply> kSearchGuild{
    .name = "searchGuild", .path = "v0/guild/searchGuild", .method = HttpMethod::Get, .cover = true};
// The guilds the player applied to and that have not answered yet.
constexpr Message<NoBody, proto::proto_readGuildListReply> kApplications{
    .name = "readGuildApply", .path = "v0/guild/apply", .method = HttpMethod::Get, .cover = true};
constexpr Message<proto::proto_cancelGuildMember, proto::proto_cancelGuildMemberReply> kCancelGuildMember{
    .name = "cancelGuildMember", .path = "v0/guild/cancelGuildMember", .result = ResultKind::OneByte,
    .cover = true};

template <class Reply>
std::function<void()> answeredNull(const Found::Answer<Reply>& answer) {
    // The lambda holds its own copy of the answer, so the same answer can also go into the reply
    // handler.
    return [answer] {
        if (answer) answer(nullptr);
    };
}

// A refused code is the guild result toast; the answer then gets null.
template <class Reply>
bool guildSucceeded(const VerifiedReply<Reply>& reply, const Found::Answer<Reply>& answer) {
    // A false return means the toast and the null answer are already done, so the caller must
    // simply return; answering again would run the callback twice.
    if (reply.succeeded()) return true;
    GameManager::SetGuildResultToastPopup(reply.result());
    if (answer) answer(nullptr);
    return false;
}

template <class Reply>
auto listHandler(Found::Answer<Reply> answer) {
    // The list messages name no result kind and no refusal is tested here: a verified reply goes
    // straight to the answer, even if its list is empty.
    return [answer = std::move(answer)](const VerifiedReply<Reply>& reply) {
        if (answer) answer(&*reply);
    };
}

}  // namespace

void PacketManager::GuildFound::createGuild(const std::string& name, std::uint32_t edge, std::uint32_t background,
                                            std::uint32_t symbol, Answer<CreateReply> answer) {
    send(
        kCreateGuild,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_createGuildDirect(fbb, header, name.c_str(), edge, background, symbol);
        },
        [answer](const VerifiedReply<CreateReply>& reply) {
            if (!guildSucceeded(reply, answer)) return;
            InfoGuild& guild = *UserInfo::getInstance().getGuildInfo();
            guild.setIdx(clampedNumber<int>(reply->guild_index(), reply.field("guild_index")));
            // Index and grade are stored before the portrait check and the answer run, so code
            // called from either finds the player as master of the new guild.
            guild.setGuildMyGrade(kMasterGrade);
            const MessageScreens& screens = PacketManager::screens();
            MessageScreens::call(screens.checkPortraitCondition, kFoundPortraitTrigger, 0, 0);
            // The gold is an absolute value; like every scalar a reply leaves out, a missing one reads 0.
            const std::uint32_t gold = reply->gold().value_or(0);
            // The hook is optional. Without it the new total is written straight to the goods: a
            // reply with 900 gold calls setGoods(1, 900), which replaces the old amount instead of
            // adding to it.
            if (screens.setReward) {
                screens.setReward(kGoldType, kGoldIndex, gold);
            } else {
                UserInfo::getInstance().setGoods(kGoldIndex, gold);
            }
            if (answer) answer(&*reply);
        },
        answeredNull(answer));
}

void PacketManager::GuildFound::recommendGuild(Answer<ListReply> answer) {
    // The answer is copied into both handlers. Moving it into one could leave the other empty,
    // because the order in which arguments are evaluated is not fixed.
    sendForUser(kRecommendGuild, listHandler(answer), answeredNull(answer));
}

void PacketManager::GuildFound::searchGuild(const std::string& name, Answer<ListReply> answer) {
    // The request has no body, so the name travels as the single entry of a parameter list.
    sendForUser(kSearchGuild, std::vector<std::string>{name}, listHandler(answer), answeredNull(answer));
}

void PacketManager::GuildFound::readGuildApply(Answer<ListReply> answer) {
    sendForUser(kApplications, listHandler(answer), answeredNull(answer));
}

void PacketManager::GuildFound::cancelGuildMember(std::uint32_t guildIdx, Answer<CancelReply> answer) {
    send(
        kCancelGuildMember,
        [guildIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_cancelGuildMember(fbb, header, guildIdx);
        },
        [answer](const VerifiedReply<CancelReply>& reply) {
            // Nothing stored locally changes on success, so a caller that shows the applications
            // must update its own list.
            if (!guildSucceeded(reply, answer)) return;
            if (answer) answer(&*reply);
        },
        answeredNull(answer));
}
