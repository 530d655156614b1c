#pragma once
#include "toolkit/hook_slots.h"

// What the table code reads and resets of the player's state. The state itself lives in a layer
// above the tables (UserInfo), which registers where it is found as the program starts.
class PlayerState {
public:
    using Source = PlayerState& (*)();

    // The registered player state; one that reads as a fresh player when none is registered.
    static PlayerState& get();
    static void SetSource(Source source);
    static void ListHooks(HookSlots& into);

    // True while an event of that kind runs.
    virtual bool isEvent(int type) const = 0;
    // The data-reload request of the options, taken by the next table-version query.
    virtual bool getIsReLoadData() const = 0;
    virtual void setIsReLoadData(bool reload) = 0;
    // Read again from the ads-draw reward table.
    virtual void clearAdsDrawRewardTaken() = 0;
    // The signed-in player's user index, which keys the player's device-kept values; 0 before.
    virtual int getUserIdx() const = 0;
    // The level of a creature's seal slot 0..2; 0 when not levelled.
    virtual int getZuvuvorSealLevel(int zuvuvor, int slot) const = 0;
    // Indiana board tiles 0..24.
    virtual bool getIndianaTileUnlocked(int tile) const = 0;
    virtual bool getIndianaTileCleared(int tile) const = 0;
    // The account's level and experience within it.
    virtual int getAccountLevel() const = 0;
    virtual int getAccountExp() const = 0;

protected:
    PlayerState() = default;
    ~PlayerState() = default;
};
