#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "hero_generated.h"
#include "net/messages/packet_manager.h"
#include "pet_generated.h"

// The exchange's three trades and the class lab's job-skill levels. Each raises the loading cover
// and lowers it on every outcome, and shows the failure texts of its codes itself; the screen gets
// the reply of a success, or null for a refused code, a refused reply or a request given up.
class PacketManager::TownTrades {
public:
    using PieceReply = GameWeb::Document::Protocol::Definition::proto_exchangeHeroReply;
    using GoldReply = GameWeb::Document::Protocol::Definition::proto_exchangeItemReply;
    using ZuvuvorReply = GameWeb::Document::Protocol::Definition::proto_exchangeMonsterReply;
    using JobSkillReply = GameWeb::Document::Protocol::Definition::proto_updateJobSkillReply;
    using JobSkill2Reply = GameWeb::Document::Protocol::Definition::proto_updateJobSkill2Reply;
    using ResetReply = GameWeb::Document::Protocol::Definition::proto_initJobSkill2Reply;
    template <class Reply>
    using Answer = std::function<void(const Reply* succeeded)>;
    // (hero index, pieces spent) of a first-list level-up.
    using SpentPieces = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    TownTrades() = delete;

    static constexpr std::int32_t kTraded = 127;
    static constexpr std::uint8_t kJobSkillDone = 1;

    static void pieceTrade(std::uint32_t target, std::uint32_t material, bool advert, Answer<PieceReply> answer);
    static void goldTrade(std::uint32_t gold, bool advert, Answer<GoldReply> answer);
    static void zuvuvorTrade(std::uint32_t zuvuvor, bool advert, Answer<ZuvuvorReply> answer);
    static void updateJobSkill(int jobType, int jobSkill, const SpentPieces& pieces, Answer<JobSkillReply> answer);
    static void updateJobSkill2(int jobType, int jobSkill, Answer<JobSkill2Reply> answer);
    static void initJobSkill2(int jobType, Answer<ResetReply> answer);
};
