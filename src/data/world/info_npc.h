#pragma once
#include <array>
#include <string>
#include <utility>

#include "platform/core/ref.h"

// NPC types the town table builds its own records for.
enum class E_NPCTYPE : int {
    NONE = 0,
    QUEST = 1,
    SHOP = 2,
    SHOP2 = 3,
};

// One NPC of a town ("town"), and the base of the shop records.
class InfoNpc : public platform::Ref {
public:
    InfoNpc() = default;
    ~InfoNpc() override = default;

    int getTownIdx() const { return townIdx; }
    void setTownIdx(int index) { townIdx = index; }
    int getNpcType() const { return npcType; }
    void setNpcType(int type) { npcType = type; }
    // The NPC's number among the NPCs of its type in the town.
    int getNpcNum() const { return npcNum; }
    void setNpcNum(int number) { npcNum = number; }
    float getPosX() const { return posX; }
    float getPosY() const { return posY; }
    void setPos(float x, float y) {
        posX = x;
        posY = y;
    }
    // "x_y", two whole numbers joined by "_".
    void setPosText(const std::string& text);
    const std::string& getNameKey() const { return nameKey; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    // The NPC's display name in the current language.
    std::string getNpcName() const;
    const std::string& getNameKey2() const { return nameKey2; }
    void setNameKey2(std::string key) { nameKey2 = std::move(key); }
    // The display name of the second name key.
    std::string getNpcName2() const;
    int getAirshipTarget() const { return airshipTarget; }
    void setAirshipTarget(int target) { airshipTarget = target; }
    // The skeleton animation drawn for the NPC.
    int getSpineId() const { return spineId; }
    void setSpineId(int id) { spineId = id; }
    int getOrder() const { return order; }
    void setOrder(int value) { order = value; }

    // Written by the NPC quest reply: the offer arrived; the seconds until the next free refresh
    // (value 1) and refresh by advert (value 2); the refreshes paid in gems so far (value 3).
    bool getQuestRead() const { return questRead; }
    void setQuestRead(bool read) { questRead = read; }
    int getQuestValue1() const { return questValue1; }
    void setQuestValue1(int value) { questValue1 = value; }
    int getQuestValue2() const { return questValue2; }
    void setQuestValue2(int value) { questValue2 = value; }
    int getQuestValue3() const { return questValue3; }
    void setQuestValue3(int value) { questValue3 = value; }

private:
    int townIdx = 0;
    int npcType = 0;
    int npcNum = 0;
    float posX = 0.0f;
    float posY = 0.0f;
    std::string nameKey;
    std::string nameKey2;
    int airshipTarget = 0;
    int spineId = 0;
    int order = 0;
    bool questRead = false;
    int questValue1 = -1;
    int questValue2 = -1;
    int questValue3 = 0;
};

// A quest giver: the town quests it offers now, one per slot.
class InfoNpcQuest : public InfoNpc {
public:
    static constexpr int kQuestSlots = 5;

    // Slots 0 to 4; others read 0 or false and are not written.
    int getQuestNum(int slot) const;
    void setQuestNum(int slot, int number);
    // A slot whose flag is set does not count as open.
    bool getQuestDone(int slot) const;
    void setQuestDone(int slot, bool done);

private:
    std::array<int, kQuestSlots> questNums{};
    std::array<bool, kQuestSlots> questDone{};
};
