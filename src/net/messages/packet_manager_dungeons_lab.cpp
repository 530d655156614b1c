// The contaminated lab's entry request and its rankings; the screens read the verified replies
// themselves.
#include <string>
#include <utility>

#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "net/messages/packet_manager_dungeons.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The request carries a body; the two ranking messages below declare NoBody and use GET instead.
constexpr Message<proto::proto_enterUserDungeonLab, proto::proto_enterUserDungeonLabReply> kEnterDungeonLab{
    .name = "enterDungeonLab", .path = "v0/user/dungeon/lab/enterUserDungeonLab", .cover = true};
// This and the next message share one reply type, which lets readLabRankList choose between them
// in a single expression.
constexpr Message<NoBody, proto::proto_readDungeonLabRankingReply> kReadLabRankList{
    .name = "readLabRankList", .path = "v0/user/dungeon/lab/rankinglist", .method = platform::HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readDungeonLabRankingReply> kReadLabPrevRankList{
    .name = "readLabPrevRankList", .path = "v0/user/dungeon/lab/rankinglist/prev", .method = platform::HttpMethod::Get};

}  // namespace

// The callback gets the verified reply without its result being looked at here, so the screen has
// to check it.
void PacketManager::Dungeons::enterDungeonLab(unsigned int boss, ReplyCallback callback) {
    send(
        kEnterDungeonLab,
        [boss](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The boss goes out exactly as passed; the caller has already taken off 30000, so lab
            // boss 30003 must arrive here as 3.
            return proto::Createproto_enterUserDungeonLab(fbb, header, boss);
        },
        passThrough<proto::proto_enterUserDungeonLabReply>(std::move(callback)));
}

void PacketManager::Dungeons::readLabRankList(bool previous, int boss, ReplyCallback callback,
                                              const std::function<void()>& failed) {
    // The boss number travels as text, 3 as "3"; keeping it within 1 to 5 is up to the caller.
    sendForUser(previous ? kReadLabPrevRankList : kReadLabRankList, {std::to_string(boss)},
                passThrough<proto::proto_readDungeonLabRankingReply>(std::move(callback)), failed);
}
