#pragma once
#include <functional>
#include <vector>

#include "net/messages/packet_manager.h"
#include "summon_generated.h"

// The pick-up hero, creature and data chip summons: each read stores the summon's index and
// discounts (the pick-up read also every hero's rate), each summon the new gem balance and the
// results, which go to the player state and to UserInfo::summonResults for the summon screens.
class PacketManager::Summons {
public:
    using PickupType = GameWeb::Document::Protocol::Definition::E_Select_Summon_Hero_Type;
    using ZuvuvorType = GameWeb::Document::Protocol::Definition::E_Summon_Monster_Type;
    using DataChipType = GameWeb::Document::Protocol::Definition::E_Summon_User_Equipment_DataChip_Type;

    // The box-opening animation of each summon's results.
    static constexpr int kPickupBox = 11111;
    static constexpr int kZuvuvorBox = 11112;
    static constexpr int kDataChipBox = 11113;

    Summons() = delete;

    // Each hero's rate goes to its temp value (percent of all weights) and its temp value 2
    // (percent of the highest rate).
    // `failed` hears every other ending of a state read: a refusal, a drop, a give-up.
    static void readPickupGacha(ReplyCallback callback, const std::function<void()>& failed = {});
    static void summonPickupGacha(PickupType type, std::vector<unsigned int> heroes, bool byAd,
                                  ReplyCallback callback);
    static void readZuvuvorGacha(ReplyCallback callback, const std::function<void()>& failed = {});
    static void summonZuvuvorGacha(ZuvuvorType type, bool byAd, ReplyCallback callback);
    static void readDataChipGacha(ReplyCallback callback, const std::function<void()>& failed = {});
    static void summonDataChip(DataChipType type, bool byAd, ReplyCallback callback);
};
