// The rank and grand arenas' lists of the players ranked around the player.
#include <string>
#include <utility>

#include "arena_ranking_generated.h"
#include "net/messages/packet_manager_arena.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using Around = PacketManager::Arena::RankingAround;

constexpr int kRankingRankKind = 0;
// Also the index of the grand arena in the user's arenaStanding.rank.
constexpr int kRankingGrandKind = 1;

constexpr Message<NoBody, proto::proto_readArenaRankingListReply> kRankedList{
    .name = "getUserArenaRankingList", .path = "v3/user/arenaRanking/getUserArenaRankingList",
    .method = HttpMethod::Get, .result = ResultKind::OneByte};
constexpr Message<NoBody, proto::proto_readArenaGrandRankingListReply> kGrandList{
    .name = "readUserArenaGrandRankingList", .path = "v1/user/arenaGrand/readUserArenaGrandRankingList",
    .method = HttpMethod::Get, .result = ResultKind::OneByte};

// A name that was not sent is a null pointer in FlatBuffers and reads as empty text.
std::string textOf(const flatbuffers::String* text) { return text != nullptr ? text->str() : std::string(); }

// Takes the entry vector, not the reply, because the two arenas have different reply types with
// the same entries. The entries keep the order of the reply, and a missing vector adds none.
void readEntries(const flatbuffers::Vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>>* entries,
                 Around& around) {
    if (entries == nullptr) return;
    for (const proto::proto_arenaRankingEntry* entry : *entries) {
        // Filled by position, so the values must follow the order of the fields in the entry
        // struct; two swapped integers would still compile.
        around.entries.push_back({entry->user_idx(), textOf(entry->nickname()), entry->point(), entry->rank(),
                                  entry->portrait(), entry->value_5(), entry->value_6(), entry->value_7(),
                                  textOf(entry->guild_name()), entry->emblem_0(), entry->emblem_1(),
                                  entry->emblem_2(), entry->grade()});
    }
}

}  // namespace

// Arena type 0 reads the ranked list, any other value the grand one. A reply that did not succeed
// still reaches the callback, with its result and no entries.
void PacketManager::Arena::readRankingAround(int arenaType, RankingCallback callback,
                                             const std::function<void()>& failed) {
    if (arenaType == kRankingRankKind) {
        sendForUser(
            kRankedList,
            [callback = std::move(callback)](const VerifiedReply<proto::proto_readArenaRankingListReply>& reply) {
                Around around;
                around.result = reply.result();
                if (reply.succeeded()) readEntries(reply->entries(), around);
                if (callback) callback(around);
            },
            failed);
        return;
    }
    sendForUser(
        kGrandList,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readArenaGrandRankingListReply>& reply) {
            Around around;
            around.result = reply.result();
            if (reply.succeeded()) {
                // The player's own rank is stored for the grand arena only, and before the
                // callback runs, so that the callback can already read it.
                UserInfo::getInstance().arenaStanding.rank[kRankingGrandKind] = reply->rank();
                readEntries(reply->entries(), around);
            }
            if (callback) callback(around);
        },
        failed);
}
