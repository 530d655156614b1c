#pragma once
#include <array>
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One field of the world map ("worldmap"), or one floor of a dungeon ("dungeon"). Besides the table's
// columns it carries the player's progress on the field, which the server replies and the screens
// write on the main thread and a refresh of the table leaves alone.
class InfoWorldMap : public platform::Ref {
public:
    static constexpr int kMonsterSlots = 10;
    // The table fills the first five slots; the others stay empty.
    static constexpr int kTableMonsterSlots = 5;
    static constexpr int kDrops = 10;
    static constexpr int kLapTiers = 3;
    static constexpr int kLapRewards = 2;
    // A field whose monsters are this level or above is left out of the monster-to-field lookup.
    static constexpr int kHiddenLevel = 99999;

    InfoWorldMap() = default;
    ~InfoWorldMap() override = default;

    virtual bool getLaptimeBestReward() const { return laptimeBestReward; }
    virtual void setLaptimeBestReward(bool takesPart) { laptimeBestReward = takesPart; }
    virtual int getKillCur() const { return killCur; }
    virtual void setKillCur(int kills) { killCur = kills; }
    virtual int getKillMax() const { return killMax; }
    virtual void setKillMax(int kills) { killMax = kills; }

    // The display name, the language text of the name key.
    std::string getFieldName() const;
    // True when a lap-time tier the player has not collected is beaten by the best lap time.
    bool isRecvLapTimeReward() const;
    // The same against limits in seconds given for tiers 1 to 3.
    bool isRecvLapTimeReward(const std::array<float, kLapTiers>& limits) const;

    int getDungeonIdx() const { return dungeonIdx; }
    void setDungeonIdx(int index) { dungeonIdx = index; }
    int getFloorNum() const { return floorNum; }
    void setFloorNum(int floor) { floorNum = floor; }
    int getX() const { return x; }
    void setX(int column) { x = column; }
    int getY() const { return y; }
    void setY(int row) { y = row; }
    int getObjNum() const { return objNum; }
    void setObjNum(int set) { objNum = set; }
    // The field's area: the object set divided by 100 below 10000, else by 10000.
    int getFieldArea() const { return objNum < 10000 ? objNum / 100 : objNum / 10000; }
    int getTileNum() const { return tileNum; }
    void setTileNum(int number) { tileNum = number; }
    int getFieldType() const { return fieldType; }
    void setFieldType(int type) { fieldType = type; }
    int getFieldIdx() const { return fieldIdx; }
    void setFieldIdx(int index) { fieldIdx = index; }
    const std::string& getNameKey() const { return nameKey; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    int getDropGold() const { return dropGold; }
    void setDropGold(int gold) { dropGold = gold; }
    int getDropExp() const { return dropExp; }
    void setDropExp(int exp) { dropExp = exp; }

    // Slots, drops, tiers and rewards are numbered from 1; other numbers read 0 and are not written.
    int getMonster(int slot) const;
    void setMonster(int slot, int monster);
    int getDropType(int n) const;
    void setDropType(int n, int type);
    int getDropIdx(int n) const;
    void setDropIdx(int n, int index);
    int getDropCount(int n) const;
    void setDropCount(int n, int count);
    float getDropProb(int n) const;
    void setDropProb(int n, float prob);
    float getEquipDropProb() const { return equipDropProb; }
    void setEquipDropProb(float prob) { equipDropProb = prob; }
    int getEquipDropIdx() const { return equipDropIdx; }
    void setEquipDropIdx(int index) { equipDropIdx = index; }
    int getLapRewardType(int tier, int n) const;
    void setLapRewardType(int tier, int n, int type);
    int getLapRewardIdx(int tier, int n) const;
    void setLapRewardIdx(int tier, int n, int index);
    int getLapRewardCount(int tier, int n) const;
    void setLapRewardCount(int tier, int n, int count);
    // Tier `Tier`'s reward n, for the table's columns of one tier.
    template <int Tier>
    void setLapRewardTypeOf(int n, int type) { setLapRewardType(Tier, n, type); }
    template <int Tier>
    void setLapRewardIdxOf(int n, int index) { setLapRewardIdx(Tier, n, index); }
    template <int Tier>
    void setLapRewardCountOf(int n, int count) { setLapRewardCount(Tier, n, count); }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int getEvolutionLevel() const { return evolutionLevel; }
    void setEvolutionLevel(int value) { evolutionLevel = value; }
    int getReinforceLevel() const { return reinforceLevel; }
    void setReinforceLevel(int value) { reinforceLevel = value; }

    // The player's progress, never read from the table.
    int getLapTime() const { return lapTime; }
    void setLapTime(int milliseconds) { lapTime = milliseconds; }
    bool getLapRewardReceived(int tier) const;
    void setLapRewardReceived(int tier, bool received);
    bool getBookmarked() const { return bookmarked; }
    void setBookmarked(bool on) { bookmarked = on; }
    int getState() const { return state; }
    void setState(int value) { state = value; }

private:
    using Drops = std::array<int, kDrops>;
    using LapRewards = std::array<std::array<int, kLapRewards>, kLapTiers>;

    int dungeonIdx = 0;
    int floorNum = 0;
    int x = 0;
    int y = 0;
    int objNum = 0;
    int tileNum = 0;
    int fieldType = 0;
    int fieldIdx = 0;
    std::string nameKey;
    int dropGold = 0;
    int dropExp = 0;
    int lapTime = 0;
    std::array<bool, kLapTiers> lapRewardReceived{};
    bool bookmarked = false;
    std::array<int, kMonsterSlots> monsters{};
    Drops dropType{};
    Drops dropIdx{};
    Drops dropCount{};
    std::array<float, kDrops> dropProb{};
    float equipDropProb = 0.0f;
    int equipDropIdx = 0;
    LapRewards lapRewardType{};
    LapRewards lapRewardIdx{};
    LapRewards lapRewardCount{};
    int state = 0;
    bool laptimeBestReward = false;
    int killCur = 0;
    int killMax = 0;
    int level = 0;
    int evolutionLevel = 0;
    int reinforceLevel = 0;
};
