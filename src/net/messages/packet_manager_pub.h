#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "net/messages/packet_manager.h"

// The pub messages: the pub's level and contributions, the hero card, buff and bonus equipment
// exchanges, the guests, guest quests and pub quests, the day's sales and the pub dungeon. None
// of the handlers needs the main scene; the reads replace what they store, and the pass-through
// messages leave the reply to the calling popup.
class PacketManager::Pub {
public:
    using SalesCallback = std::function<void(bool advertBonus, const char* reply)>;

    Pub() = delete;

    // `failed`, when given, runs instead of the callback when no reply comes or the reply fails
    // verification, so that a screen waiting behind its loading cover can lower it.
    static void getTownPubInfo(ReplyCallback callback, const std::function<void()>& failed = {});
    static void getTownPubCardInfo(ReplyCallback callback, const std::function<void()>& failed = {});
    // The trade, the registration, the two bonus equipment reads and the buff exchange hand their
    // verified replies to the screen, which reads them; `failed` runs instead when no reply comes
    // or the reply fails verification.
    static void changePubCard(int getHeroIdx, int delHeroIdx, bool byAdvert, ReplyCallback callback,
                              const std::function<void()>& failed = {});
    static void getPubBonusEquipment(ReplyCallback callback, const std::function<void()>& failed = {});
    static void registPubBonusEquipment(int equipmentId, ReplyCallback callback,
                                        const std::function<void()>& failed = {});
    // The rewards of a finished rest period, and the advert's shortening of a running one.
    static void updateBonusEquipment(ReplyCallback callback, const std::function<void()>& failed = {});
    static void updateAdsBonusEquipment(ReplyCallback callback, const std::function<void()>& failed = {});
    static void getPubExchangeBuffInfo(ReplyCallback callback, const std::function<void()>& failed = {});
    // Any value but 0 pays by an advert.
    static void getPubExchangeBuff(int byAdvert, ReplyCallback callback, const std::function<void()>& failed = {});
    static void getPubGuestList(ReplyCallback callback, const std::function<void()>& failed = {});
    static void getPubGuestQuestList(ReplyCallback callback, const std::function<void()>& failed = {});
    static void getPubGuest(int npcType, int npcIdx, ReplyCallback callback, const std::function<void()>& failed = {});
    static void getPubQuestList(ReplyCallback callback);
    static void getPubSales(ReplyCallback callback, const std::function<void()>& failed = {});
    // The callback gets the request's choice back with the reply, on every result.
    static void finishUserPubSales(bool advertBonus, SalesCallback callback, const std::function<void()>& failed = {});
    // Every contribution to the pub, by kind (0 items, 1 the rewarded-ad investment, 2 level-up
    // items); the verified reply goes to the callback unread, each sender reading it itself.
    // `failed` runs instead when no reply comes or the reply fails verification.
    static constexpr std::uint32_t kContributeItems = 0;
    static constexpr std::uint32_t kContributeAdvert = 1;
    static constexpr std::uint32_t kContributeLevelUpItems = 2;
    using Resource = GameWeb::Document::Protocol::Definition::proto_resourceInfo;
    static void contributeUserPub(std::uint32_t kind, const std::vector<Resource>& resources, ReplyCallback callback,
                                  const std::function<void()>& failed);
    static void getPubDungeonInfo(ReplyCallback callback, const std::function<void()>& failed = {});
    // Every verified reply goes to the callback unread: the entry popup reads the floors and the
    // result itself.
    static void getEnterUserPubDungeon(int stage, ReplyCallback callback);
    // Sends the row, floor and tile the player stands on. Without them nothing is sent and
    // `failed` runs in place of the callback, as it does when the request is given up or its reply
    // refused.
    static void clearUserPubDungeonTile(ReplyCallback callback, const std::function<void()>& failed = {});
};
