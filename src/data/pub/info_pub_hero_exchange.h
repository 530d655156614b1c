/*
 * Plain value record of a pub level's card exchange: its text key, the cards and ratio of an
 * exchange, and separate counts for free, ad and gem use. It holds these numbers without counting
 * anything down or checking them against each other.
 */
#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// The hero card exchange of one pub level ("piru_pub_hero_exchange").
class InfoPubHeroExchange : public platform::Ref {
public:
    InfoPubHeroExchange() = default;

    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    // A text key, translated when shown.
    const std::string& getStr() const { return str; }
    // Taken by value and moved in, so a temporary key is stored without copying its characters.
    void setStr(std::string key) { str = std::move(key); }
    // Cards given up for one exchange.
    int getExchangeCount() const { return exchangeCount; }
    void setExchangeCount(int value) { exchangeCount = value; }
    int getExchangeRatio() const { return exchangeRatio; }
    void setExchangeRatio(int value) { exchangeRatio = value; }
    int getFreeCount() const { return freeCount; }
    void setFreeCount(int value) { freeCount = value; }
    int getADSCount() const { return adsCount; }
    void setADSCount(int value) { adsCount = value; }
    // Backed by gemCount, despite the longer accessor name.
    int getChangeCountByGem() const { return gemCount; }
    void setChangeCountByGem(int value) { gemCount = value; }

private:
    int level = 0;
    std::string str;
    int exchangeCount = 0;
    int exchangeRatio = 0;
    int freeCount = 0;
    int adsCount = 0;
    int gemCount = 0;
};
