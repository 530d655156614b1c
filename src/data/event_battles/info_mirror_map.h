#pragma once
#include <string>
#include <utility>

#include "data/event_battles/e_mirror_level.h"
#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One tile of the mirror map ("event_mirror_map"), known by its grid position and played at one of
// the four difficulties. The cleared, opened and selectable flags of each difficulty are the
// player's, set by the board from the server's replies; a refresh of the table keeps them.
class InfoMirrorMap : public platform::Ref {
public:
    static constexpr int kMonsters = 8;
    static constexpr int kDrops = 12;
    static constexpr int kDropsPerLevel = 3;

    InfoMirrorMap() = default;

    int getX() const { return x; }
    void setX(int value) { x = value; }
    int getY() const { return y; }
    void setY(int value) { y = value; }
    const std::string& getName() const { return name; }
    void setName(std::string text) { name = std::move(text); }
    int getObjNum() const { return objNum; }
    void setObjNum(int value) { objNum = value; }
    int getTileNum() const { return tileNum; }
    void setTileNum(int value) { tileNum = value; }
    // 1 is a battle tile.
    int getFType() const { return fType; }
    void setFType(int value) { fType = value; }
    int getFIdx() const { return fIdx; }
    void setFIdx(int value) { fIdx = value; }
    int getWaveIdx() const { return waveIdx; }
    void setWaveIdx(int value) { waveIdx = value; }
    int getWaveIdx2() const { return waveIdx2; }
    void setWaveIdx2(int value) { waveIdx2 = value; }
    bool getBestReward() const { return bestReward; }
    void setBestReward(bool on) { bestReward = on; }

    // Monsters 1 to 5 are normal monsters, 6 to 8 bosses; 0 is none, as is any other number.
    int getMonster(int n) const { return monsters.get(n); }
    void setMonster(int n, int value) { monsters.set(n, value); }
    // The monsters' levels at a difficulty; the setters take the column's number, 1 to 4, which
    // is the difficulty + 1.
    int getLevel(MIRROR_LEVEL level) const { return levels.get(level + 1); }
    void setLevel(int n, int value) { levels.set(n, value); }
    int getELevel(MIRROR_LEVEL level) const { return eLevels.get(level + 1); }
    void setELevel(int n, int value) { eLevels.set(n, value); }
    int getRLevel(MIRROR_LEVEL level) const { return rLevels.get(level + 1); }
    void setRLevel(int n, int value) { rLevels.set(n, value); }
    // Drops 1 to 12; difficulty L owns drops 3L + 1 to 3L + 3. A drop of type or index 0 is shown
    // as none.
    int getDropType(int n) const { return dropTypes.get(n); }
    void setDropType(int n, int value) { dropTypes.set(n, value); }
    int getDropIdx(int n) const { return dropIdxs.get(n); }
    void setDropIdx(int n, int value) { dropIdxs.set(n, value); }
    int getDropCount(int n) const { return dropCounts.get(n); }
    void setDropCount(int n, int value) { dropCounts.set(n, value); }

    // The player's flags; a difficulty outside 0 to 3 reads false and writes nothing.
    bool getCleared(MIRROR_LEVEL level) const { return cleared.get(level + 1); }
    void setCleared(MIRROR_LEVEL level, bool on) { cleared.set(level + 1, on); }
    bool getOpened(MIRROR_LEVEL level) const { return opened.get(level + 1); }
    void setOpened(MIRROR_LEVEL level, bool on) { opened.set(level + 1, on); }
    bool getBesideCleared(MIRROR_LEVEL level) const { return besideCleared.get(level + 1); }
    void setBesideCleared(MIRROR_LEVEL level, bool on) { besideCleared.set(level + 1, on); }

private:
    int x = 0;
    int y = 0;
    std::string name;
    int objNum = 0;
    int tileNum = 0;
    int fType = 0;
    int fIdx = 0;
    int waveIdx = 0;
    int waveIdx2 = 0;
    bool bestReward = false;
    NumberedValues<int, kMonsters> monsters;
    NumberedValues<bool, kMirrorLevels> cleared;
    NumberedValues<bool, kMirrorLevels> opened;
    NumberedValues<int, kMirrorLevels> levels;
    NumberedValues<int, kMirrorLevels> eLevels;
    NumberedValues<int, kMirrorLevels> rLevels;
    NumberedValues<int, kDrops> dropTypes;
    NumberedValues<int, kDrops> dropIdxs;
    NumberedValues<int, kDrops> dropCounts;
    NumberedValues<bool, kMirrorLevels> besideCleared;
};
