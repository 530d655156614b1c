#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/core/ref.h"

// A guest who visits the pub ("piru_pub_guest"), with the quest it asks for at each guest level.
class InfoPubGuest : public platform::Ref {
public:
    static constexpr int kLevels = 5;

    InfoPubGuest() = default;

    int getNpcType() const { return npcType; }
    void setNpcType(int value) { npcType = value; }
    int getNpcIdx() const { return npcIdx; }
    void setNpcIdx(int value) { npcIdx = value; }
    const std::string& getNpcName() const { return npcName; }
    void setNpcName(std::string name) { npcName = std::move(name); }
    int getResourceIdx() const { return resourceIdx; }
    void setResourceIdx(int value) { resourceIdx = value; }
    int getListType() const { return listType; }
    void setListType(int value) { listType = value; }
    // The guest quest index of guest levels 1 to 5; any other level reads 0 and is not written.
    int getQuest(int level) const {
        return level >= 1 && level <= kLevels ? quests[static_cast<std::size_t>(level - 1)] : 0;
    }
    void setQuest(int level, int questIdx) {
        if (level >= 1 && level <= kLevels) quests[static_cast<std::size_t>(level - 1)] = questIdx;
    }

private:
    int npcType = 0;
    int npcIdx = 0;
    std::string npcName;
    int resourceIdx = 0;
    int listType = 0;
    std::array<int, kLevels> quests{};
};
