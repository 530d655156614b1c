#include <cstddef>

#include "data/guild/info_guild.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/user_info.h"

namespace {

// The slot of a hero class in the exchange counts; none for a number outside 1..5.
bool pubExchangeClassInside(E_CHARACTER_CLASS heroClass) {
    const int n = static_cast<int>(heroClass);
    return n >= static_cast<int>(E_CHARACTER_CLASS::TANKER) &&
           n <= static_cast<int>(E_CHARACTER_CLASS::HEALER);
}

template <class Record, class Match>
Record* firstPubRecord(const platform::RefVector<Record>& records, Match match) {
    for (Record* record : records)
        if (match(*record)) return record;
    return nullptr;
}

}  // namespace

int UserInfo::getPubADSHeroExchangeCount(E_CHARACTER_CLASS heroClass) const {
    return pubExchangeClassInside(heroClass) ? pubAdsHeroExchangeCounts[static_cast<std::size_t>(heroClass)]
                                             : 0;
}

void UserInfo::setPubADSHeroExchangeCount(E_CHARACTER_CLASS heroClass, int count) {
    if (pubExchangeClassInside(heroClass))
        pubAdsHeroExchangeCounts[static_cast<std::size_t>(heroClass)] = count;
}

int UserInfo::getPubHeroExchangeCount(E_CHARACTER_CLASS heroClass) const {
    return pubExchangeClassInside(heroClass) ? pubHeroExchangeCounts[static_cast<std::size_t>(heroClass)] : 0;
}

void UserInfo::setPubHeroExchangeCount(E_CHARACTER_CLASS heroClass, int count) {
    if (pubExchangeClassInside(heroClass)) pubHeroExchangeCounts[static_cast<std::size_t>(heroClass)] = count;
}

InfoPubMyGuest* UserInfo::getPubGuest(int npcType, int npcIdx) const {
    return firstPubRecord(pubGuests, [npcType, npcIdx](const InfoPubMyGuest& guest) {
        return guest.getNpcType() == npcType && guest.getNpcIdx() == npcIdx;
    });
}

InfoPubMyGuestQuest* UserInfo::getPubGuestQuest(int type, int typeIdx) const {
    return firstPubRecord(pubGuestQuests, [type, typeIdx](const InfoPubMyGuestQuest& quest) {
        return quest.getType() == type && quest.getTypeIdx() == typeIdx;
    });
}

InfoGuild* UserInfo::getGuildInfo() {
    if (guildInfo == nullptr) guildInfo = new InfoGuild();
    return guildInfo;
}
