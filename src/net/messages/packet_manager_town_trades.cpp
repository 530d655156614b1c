/*
 * Sends the exchange trades and the class lab's job-skill requests, and reduces each outcome to
 * one pointer: the reply on success, null otherwise. Each method pairs a constant message
 * description with a builder for the request body, a handler for the reply, and answeredNull for a
 * request that got no usable reply. The trades compare the result with kTraded in their own
 * handlers, while the lab methods share answerLab, which compares it with kJobSkillDone. Failure
 * texts come from tables of result codes, and what an unlisted code shows depends on the request.
 * Nothing is kept here between calls.
 */
#include "net/messages/packet_manager_town_trades.h"

#include <memory>

#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Trades = PacketManager::TownTrades;

// Codes have a meaning per request, so tables can't be swapped: 5 shows common_1304 here but
// common_2480 in kZuvuvorFailures.
constexpr ResultText kPieceFailures[] = {{5, "common_1304", ResultReport::Alert},
                                         {6, "common_1303", ResultReport::Alert},
                                         {10, "common_526", ResultReport::Alert}};
constexpr ResultText kGoldFailures[] = {{2, "common_611", ResultReport::Alert}, {6, "common_1303", ResultReport::Alert}};
constexpr ResultText kZuvuvorFailures[] = {{5, "common_2480", ResultReport::Alert},
                                           {2, "common_611", ResultReport::Alert}};
constexpr const char* kZuvuvorOtherFailure = "common_1007";
constexpr const char* kLabTitle = "common_994";
// The fourth value puts the lab's title on the alert; the trades' tables leave it out. Both
// level-up requests use this table.
constexpr ResultText kJobSkillFailures[] = {{2, "common_1423", ResultReport::Alert, kLabTitle},
                                            {3, "common_529", ResultReport::Alert, kLabTitle},
                                            {4, "common_917", ResultReport::Alert, kLabTitle},
                                            {5, "common_919", ResultReport::Alert, kLabTitle}};
constexpr ResultText kResetFailures[] = {{2, "common_1423", ResultReport::Alert, kLabTitle},
                                         {6, "common_918", ResultReport::Alert, kLabTitle}};
constexpr const char* kLabOtherFailure = "common_1013";

// The reply handler names kPieceFailures again when it reports a code, so a table changed here has
// to be changed there too.
constexpr Message<proto::proto_exchangeHero_v1, proto::proto_exchangeHeroReply> kPieceTrade{
    .name = "pieceTrade", .path = "v2/user/hero/exchange", .result = ResultKind::Int32, .cover = true,
    .failures = kPieceFailures};
constexpr Message<proto::proto_exchangeHero_v1, proto::proto_exchangeItemReply> kGoldTrade{
    .name = "goldTrade", .path = "v2/user/item/exchange", .result = ResultKind::Int32, .cover = true,
    .failures = kGoldFailures};
constexpr Message<proto::proto_exchangeMonster, proto::proto_exchangeMonsterReply> kZuvuvorTrade{
    .name = "zuvuvorTrade", .path = "v0/user/pet/exchangeMonster", .result = ResultKind::Int32, .cover = true,
    .failures = kZuvuvorFailures};
// The lab's result byte counts 1 as success, so the handlers read it themselves.
constexpr Message<proto::proto_updateUserHeroJobSkill, proto::proto_updateJobSkillReply> kUpdateJobSkill{
    .name = "updateJobSkill", .path = "v0/user/hero/jobskill/updateJobSkill", .cover = true,
    .failures = kJobSkillFailures};
constexpr Message<proto::proto_updateUserHeroJobSkill, proto::proto_updateJobSkill2Reply> kUpdateJobSkill2{
    .name = "updateJobSkill2", .path = "v0/user/hero/jobskill/updateJobSkill2", .cover = true,
    .failures = kJobSkillFailures};
constexpr Message<proto::proto_updateUserHeroJobSkill, proto::proto_initJobSkill2Reply> kInitJobSkill2{
    .name = "initJobSkill2", .path = "v0/user/hero/jobskill/initJobSkill2", .cover = true,
    .failures = kResetFailures};

// A request given up or a reply refused answers null once.
template <class Reply>
std::function<void()> answeredNull(const Trades::Answer<Reply>& answer) {
    // The answer is copied, because the reply handler holds its own copy for the other outcome. An
    // empty answer is allowed and simply isn't called.
    return [answer] {
        if (answer) answer(nullptr);
    };
}

void alertLab(const char* key) {
    PacketManager::show({ResultReport::Alert, Language::Lang(kLabTitle), Language::Lang(key)});
}

// The lab's replies: a missing result field reads 0, an unlisted code.
template <class Reply>
void answerLab(std::span<const ResultText> failures, const Reply& reply, const Trades::Answer<Reply>& answer) {
    // The table passed in must be the one of the request that was sent. A result of 3 shows
    // common_529 after a level-up, but kResetFailures has no 3, so after a reset it falls through
    // to kLabOtherFailure.
    if (reply.result() != Trades::kJobSkillDone) {
        if (!PacketManager::reportListedFailure(failures, reply.result())) alertLab(kLabOtherFailure);
        if (answer) answer(nullptr);
        return;
    }
    // The answer gets a pointer into the reply, not a copy, so it should copy whatever it needs
    // later.
    if (answer) answer(&reply);
}

}  // namespace

void PacketManager::TownTrades::pieceTrade(std::uint32_t target, std::uint32_t material, bool advert,
                                           Answer<PieceReply> answer) {
    send(
        kPieceTrade,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_exchangeHero_v1(fbb, header, target, material, advert);
        },
        [answer](const VerifiedReply<PieceReply>& reply) {
            // Only 127 (kTraded) counts as success here; a 1, which means success to the lab,
            // would be a refusal.
            if (reply.result() != kTraded) {
                // Other codes are refused without a word.
                reportListedFailure(kPieceFailures, reply.result());
                if (answer) answer(nullptr);
                return;
            }
            if (answer) answer(&*reply);
        },
        answeredNull(answer));
}

void PacketManager::TownTrades::goldTrade(std::uint32_t gold, bool advert, Answer<GoldReply> answer) {
    send(
        kGoldTrade,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // Gold trades reuse the hero exchange request: the gold travels in the place
            // pieceTrade uses for its target, and the material is 0.
            return proto::Createproto_exchangeHero_v1(fbb, header, gold, 0, advert);
        },
        [answer](const VerifiedReply<GoldReply>& reply) {
            if (reply.result() != kTraded) {
                // Codes other than 2 and 6 show nothing, yet the screen still gets its null.
                reportListedFailure(kGoldFailures, reply.result());
                if (answer) answer(nullptr);
                return;
            }
            if (answer) answer(&*reply);
        },
        answeredNull(answer));
}

void PacketManager::TownTrades::zuvuvorTrade(std::uint32_t zuvuvor, bool advert, Answer<ZuvuvorReply> answer) {
    send(
        kZuvuvorTrade,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_exchangeMonster(fbb, header, zuvuvor, advert);
        },
        [answer](const VerifiedReply<ZuvuvorReply>& reply) {
            if (reply.result() != kTraded) {
                // Unlike the other two trades, an unlisted code is not silent here. A result of 5
                // shows common_2480 from the table, while 6 isn't listed and shows
                // kZuvuvorOtherFailure under the title common_1017.
                if (!reportListedFailure(kZuvuvorFailures, reply.result()))
                    show({ResultReport::Alert, Language::Lang("common_1017"), Language::Lang(kZuvuvorOtherFailure)});
                if (answer) answer(nullptr);
                return;
            }
            if (answer) answer(&*reply);
        },
        answeredNull(answer));
}

void PacketManager::TownTrades::updateJobSkill(int jobType, int jobSkill, const SpentPieces& pieces,
                                               Answer<JobSkillReply> answer) {
    send(
        kUpdateJobSkill,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // This builder captures by reference, pieces included, so it has to run before
            // updateJobSkill returns; the other builders copy their values. Each pair becomes one
            // card entry in the order given, and duplicates are not merged. With no pieces an
            // empty list is written, not a missing one.
            std::vector<proto::proto_user_cardList> cards;
            for (const auto& [hero, count] : pieces)
                cards.emplace_back(static_cast<std::int32_t>(hero), static_cast<std::int32_t>(count));
            return proto::Createproto_updateUserHeroJobSkillDirect(fbb, header, static_cast<std::uint32_t>(jobType),
                                                                   static_cast<std::uint32_t>(jobSkill), &cards);
        },
        [answer](const VerifiedReply<JobSkillReply>& reply) { answerLab<JobSkillReply>(kJobSkillFailures, *reply, answer); },
        answeredNull(answer));
}

void PacketManager::TownTrades::updateJobSkill2(int jobType, int jobSkill, Answer<JobSkill2Reply> answer) {
    send(
        kUpdateJobSkill2,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The same request table as updateJobSkill, but without a card list: this level-up
            // names no spent pieces.
            return proto::Createproto_updateUserHeroJobSkill(fbb, header, static_cast<std::uint32_t>(jobType),
                                                             static_cast<std::uint32_t>(jobSkill));
        },
        [answer](const VerifiedReply<JobSkill2Reply>& reply) {
            answerLab<JobSkill2Reply>(kJobSkillFailures, *reply, answer);
        },
        answeredNull(answer));
}

void PacketManager::TownTrades::initJobSkill2(int jobType, Answer<ResetReply> answer) {
    send(
        kInitJobSkill2,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // A reset names only the job type; the skill is sent as 0.
            return proto::Createproto_updateUserHeroJobSkill(fbb, header, static_cast<std::uint32_t>(jobType), 0);
        },
        [answer](const VerifiedReply<ResetReply>& reply) { answerLab<ResetReply>(kResetFailures, *reply, answer); },
        answeredNull(answer));
}
