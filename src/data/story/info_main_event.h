#pragma once
#include <array>
#include <string>
#include <utility>

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One line of a scripted story scene ("main_event").
class InfoMainEvent : public platform::Ref {
public:
    static constexpr int kStates = 3;
    // Who speaks a line.
    static constexpr int kHeroSpeaker = 1;
    static constexpr int kNpcSpeaker = 2;  // by packed NPC code
    static constexpr int kObjectSpeaker = 4;

    InfoMainEvent() = default;

    // The main quest the scene belongs to.
    int getIdx() const { return idx; }
    void setIdx(int index) { idx = index; }
    // Which of the quest's scenes.
    int getType() const { return type; }
    void setType(int kind) { type = kind; }
    // Step of the line within the scene.
    int getNum() const { return num; }
    void setNum(int number) { num = number; }
    int getTargetType() const { return targetType; }
    void setTargetType(int kind) { targetType = kind; }
    int getTargetIdx() const { return targetIdx; }
    void setTargetIdx(int index) { targetIdx = index; }
    // The side the speaker stands on.
    int getTargetLr() const { return targetLr; }
    void setTargetLr(int side) { targetLr = side; }
    // States 1 to 3 of the scene's characters; other numbers read 0 and are not written.
    int getObjState(int n) const { return numberedValue(objState, n); }
    void setObjState(int n, int state) { setNumberedValue(objState, n, state); }
    int getIllustration() const { return illustration; }
    void setIllustration(int number) { illustration = number; }
    // The speaker's emotion; 0 none.
    int getFeel() const { return feel; }
    void setFeel(int emotion) { feel = emotion; }
    const std::string& getNameKey() const { return nameKey; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    // The speaker's display name in the current language.
    std::string getName() const;
    // The line, translated in the language of the load.
    const std::string& getDesc() const { return desc; }
    void setDesc(std::string text) { desc = std::move(text); }

private:
    int idx = 0;
    int type = 0;
    int num = 0;
    int targetType = 0;
    int targetIdx = 0;
    int targetLr = 0;
    std::array<int, kStates> objState{};
    int illustration = 0;
    int feel = 0;
    std::string nameKey;
    std::string desc;
};
