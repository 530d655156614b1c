#pragma once
#include <functional>
#include <vector>

#include "net/messages/packet_manager.h"
#include "package_generated.h"
#include "shop_generated.h"

// The package shop and the limited shop: the bought counts of every package and limited row,
// the package week, the purchase-reward count and the rewards chosen for custom packages.
class PacketManager::Packages {
public:
    using PackageIndexes = flatbuffers::Vector<std::uint32_t>;
    using ChosenItems =
        flatbuffers::Vector<flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_itemInfo>>;

    // The shop row sold as a custom package.
    static constexpr int kAdFreeCustomPackage = 5012;

    Packages() = delete;

    // Stores the package week (announcing the package shop when it changed) and every package's
    // bought count.
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void readPackage(ReplyCallback callback, const std::function<void()>& failed = {});
    static void readPurchaseReward(ReplyCallback callback);
    // The same, with `failed` run instead when the request was given up or its reply refused.
    static void readPurchaseReward(ReplyCallback callback, const std::function<void()>& failed);
    static void readLimitShop(ReplyCallback callback);
    // Dropped, callback included, without the main scene or the popups. The callback gets null
    // when the request was given up or its reply refused.
    static void purchaseShopItem(int shopIdx, int count, ReplyCallback callback);
    // Gets null when the request was given up or its reply refused.
    static void readCustomPackage(ReplyCallback callback);
    // slotGroups and choices run in parallel, one entry per choice slot of the package.
    static void setCustomPackage(int packageIdx, const std::vector<int>& slotGroups, const std::vector<int>& choices,
                                 ReplyCallback callback);
    // Fills the chosen rewards of the listed packages from the item list read backwards: the last
    // package first, and within each its fixed rewards, then its choice slots in order.
    static void parseCustomPackage(const PackageIndexes* packages, const ChosenItems* items);

    // --- The special packages' bonus mileage ---
    // Every mileage the player has, one entry per bonus package type; null when the request was
    // given up or its reply refused.
    using SpecialPackageListDone =
        std::function<void(const GameWeb::Document::Protocol::Definition::proto_specialPackageList* list)>;
    static void readSpecialPackageList(SpecialPackageListDone done);
    // Claims the bonus of one step (a purchase count) of a bonus type; `done` gets the reply's
    // result (127 granted, its rewards then applied to the player), or kNoClaimReply when the
    // request was given up or its reply refused.
    static constexpr int kNoClaimReply = -1;
    using ClaimDone = std::function<void(int result)>;
    static void receiveSpecialPackagebonusItem(int packageType, int buyCount, ClaimDone done);

    // --- The shop tab's gem products (packet_manager_ruby_shop.cpp) ---
    // `done` gets the verified reply, which the row reads itself, or null when the request was
    // given up or its reply refused.
    using RubyItemDone =
        std::function<void(const GameWeb::Document::Protocol::Definition::proto_purchaseRubyItemReply* reply)>;
    static void purchaseRubyItem(int shopIdx, RubyItemDone done);
};
