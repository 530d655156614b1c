/*
 * Asks the server to revive the party and folds the three endings (accepted reply, refused reply,
 * lost request) into one bool for the caller.
 */
#include "net/messages/packet_manager_revive.h"

#include <memory>
#include <utility>

#include "data/e_goods.h"
#include "hero_generated.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_reviveHeroInBattle, proto::proto_reviveHeroInBattleReply> kReviveHero{
    .name = "reviveHeroInBattle",
    .path = "v1/user/hero/reviveHeroInBattle",
    .result = ResultKind::OneByte};

}  // namespace

void PacketManager::Revive::reviveHeroInBattle(bool byAds, Done done) {
    // Moved once into shared ownership, because the reply lambda and the failure lambda both have
    // to hold the same function.
    auto shared = std::make_shared<Done>(std::move(done));
    send(
        kReviveHero,
        [byAds](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_reviveHeroInBattle(fbb, header, byAds);
        },
        [shared](const VerifiedReply<proto::proto_reviveHeroInBattleReply>& reply) {
            // A refusal leaves the party down without a word: the popup stays for another choice.
            const bool revived = reply.result() != kRefused && checkResult(kReviveHero, reply);
            // A negative count leaves the stored gems alone, while 0 is a real balance and is
            // written.
            if (revived && reply->ruby() >= 0)
                UserInfo::getInstance().setGoods(
                    static_cast<int>(E_GOODS::GEM),
                    clampedNumber<std::uint32_t>(reply->ruby(), reply.field("ruby")));
            // The gems are already stored by now, so the caller reads the new balance. An empty
            // Done is skipped.
            if (*shared) (*shared)(revived);
        },
        [shared] {
            if (*shared) (*shared)(false);
        });
}
