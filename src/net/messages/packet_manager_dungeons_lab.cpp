// The contaminated lab's entry request; the entry popup reads the verified reply itself.
#include <utility>

#include "dungeon_generated.h"
#include "net/messages/packet_manager_dungeons.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_enterUserDungeonLab, proto::proto_enterUserDungeonLabReply> kEnterDungeonLab{
    .name = "enterDungeonLab", .path = "v0/user/dungeon/lab/enterUserDungeonLab", .cover = true};

}  // namespace

void PacketManager::Dungeons::enterDungeonLab(unsigned int boss, ReplyCallback callback) {
    send(
        kEnterDungeonLab,
        [boss](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_enterUserDungeonLab(fbb, header, boss);
        },
        passThrough<proto::proto_enterUserDungeonLabReply>(std::move(callback)));
}
