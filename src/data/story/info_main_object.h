#pragma once
#include <array>
#include <string>
#include <utility>

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One story object on a world tile ("main_object").
class InfoMainObject : public platform::Ref {
public:
    static constexpr int kQuestStates = 3;

    InfoMainObject() = default;

    int getX() const { return x; }
    int getY() const { return y; }
    // "x_y", two whole numbers joined by "_".
    void setTileText(const std::string& text);
    // The tile's position key, x × 10000 + y.
    int getTileKey() const { return x * 10000 + y; }
    // 1-based number of the object among the objects of its tile, in file order.
    int getNum() const { return num; }
    void setNum(int number) { num = number; }
    int getType() const { return type; }
    void setType(int kind) { type = kind; }
    int getTalk() const { return talk; }
    void setTalk(int value) { talk = value; }
    int getIdx() const { return idx; }
    void setIdx(int index) { idx = index; }
    int getQuestIdx() const { return questIdx; }
    void setQuestIdx(int index) { questIdx = index; }
    // States 1 to 3; other numbers read 0 and are not written.
    int getQuestState(int n) const { return numberedValue(questState, n); }
    void setQuestState(int n, int state) { setNumberedValue(questState, n, state); }
    float getPosX() const { return posX; }
    float getPosY() const { return posY; }
    // "x_y" on the tile.
    void setPosText(const std::string& text);
    // Translated in the language of the load.
    const std::string& getName() const { return name; }
    void setName(std::string text) { name = std::move(text); }

private:
    int x = 0;
    int y = 0;
    int num = 0;
    int type = 0;
    int talk = 0;
    int idx = 0;
    int questIdx = 0;
    std::array<int, kQuestStates> questState{};
    float posX = 0.0f;
    float posY = 0.0f;
    std::string name;
};
