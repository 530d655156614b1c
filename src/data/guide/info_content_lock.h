#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// What unlocks one lockable content ("content_lock"), and what its unlocking opens.
class InfoContentLock : public platform::Ref {
public:
    // Kinds of unlock condition, read against the player state.
    static constexpr int kQuestPassed = 1;   // current main quest above the index
    static constexpr int kQuestReached = 2;  // current main quest at least the index
    static constexpr int kAccountLevel = 3;
    static constexpr int kInGuild = 4;
    static constexpr int kHeroLevel = 5;
    static constexpr int kPubLevel = 6;

    InfoContentLock() = default;
    ~InfoContentLock() override = default;

    virtual int getIdx() const { return idx; }
    // Places in the daily, weekly and monthly to-do lists.
    virtual int getOrder() const { return order; }
    virtual int getWeekOrder() const { return weekOrder; }
    virtual int getMonthOrder() const { return monthOrder; }
    virtual int getUnlock_type() const { return unlock_type; }
    virtual int getUnlock_idx() const { return unlock_idx; }
    // Language key of the message shown while the content is locked.
    virtual const std::string& getUnlock_toast() const { return unlock_toast; }
    // The tutorial its unlocking starts; 0 none.
    virtual int getTutorial_idx() const { return tutorial_idx; }
    virtual int getQuest_idx() const { return quest_idx; }
    // 1: the unlocking opens the tile below on the server instead of starting the tutorial.
    virtual int getTileOpen() const { return tileOpen; }
    virtual int getTileX() const { return tileX; }
    virtual int getTileY() const { return tileY; }

    // Written by the table's columns.
    void setIdx(int value) { idx = value; }
    void setOrder(int value) { order = value; }
    void setWeekOrder(int value) { weekOrder = value; }
    void setMonthOrder(int value) { monthOrder = value; }
    void setUnlock_type(int value) { unlock_type = value; }
    void setUnlock_idx(int value) { unlock_idx = value; }
    void setUnlock_toast(std::string key) { unlock_toast = std::move(key); }
    void setTutorial_idx(int value) { tutorial_idx = value; }
    void setQuest_idx(int value) { quest_idx = value; }
    void setTileOpen(int value) { tileOpen = value; }
    void setTileX(int value) { tileX = value; }
    void setTileY(int value) { tileY = value; }

private:
    int idx = 0;
    int order = 0;
    int weekOrder = 0;
    int monthOrder = 0;
    int unlock_type = 0;
    int unlock_idx = 0;
    std::string unlock_toast;
    int tutorial_idx = 0;
    int quest_idx = 0;
    int tileOpen = 0;
    int tileX = 0;
    int tileY = 0;
};
