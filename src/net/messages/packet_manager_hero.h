#pragma once
#include <functional>
#include <string>

#include "net/messages/packet_manager.h"

class InfoUnit;

// The player's heroes, costumes, star grades and portraits, and one hero of another player. The
// growth messages skip every change on a failed result and still call back; the hero screen
// reports the code.
class PacketManager::Hero {
public:
    Hero() = delete;

    // Costume wear types.
    static constexpr int kWear = 0;
    static constexpr int kTakeOff = 1;

    // Levels, evolution, pieces and worn costumes of the player's heroes. A worn costume that is
    // neither owned nor rented is taken off here and on the server.
    static void readUserHero(const ReplyCallback& callback);
    // Refills the rented-costume list from scratch.
    static void readUserCostumeList(const ReplyCallback& callback);
    // The reply's result is 127 (or absent) when the server took the change; the caller applies it.
    // Every reply refreshes the battle's fighters' saved stats.
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void setCostumeWearState(int heroId, int costumeIdx, int wearType, const ReplyCallback& callback,
                                    const std::function<void()>& failed = {});
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void updateHeroEvolve(unsigned heroId, const ReplyCallback& callback, const std::function<void()>& failed = {});
    // One level-up and several travel on different paths with the same table.
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void updateHeroLevel(unsigned heroId, unsigned count, const ReplyCallback& callback,
                                const std::function<void()>& failed = {});
    static void updateHeroReinforce(unsigned heroId, const ReplyCallback& callback,
                                    const std::function<void()>& failed = {});
    static void readHeroStarAll(const ReplyCallback& callback, const std::function<void()>& failed = {});
    static void readPortraitList(const ReplyCallback& callback);
    static void updateUserPortrait(int portraitId, bool wear, const ReplyCallback& callback);
    static void acquisitionPortrait(int portraitId, const ReplyCallback& callback);

    // The reply's text and a new hero record that owns the pieces it wears; the callback takes
    // over the record's one reference. The record is null when the reply names no hero the
    // tables know. Without a callback the reply is dropped.
    using HeroDetailCallback = std::function<void(const std::string& text, InfoUnit* hero)>;
    static void readUnitDetailInfo(int userIdx, int heroId, const HeroDetailCallback& callback);
};
