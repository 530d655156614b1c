#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// A profile portrait (title) the player can earn, one row of "portrait", with whether the player
// has earned it and whether that is new; the player state writes those.
class InfoPortrait : public platform::Ref {
public:
    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    // Non-zero: the icon or the description shows before the portrait is earned.
    int getIconDefaultState() const { return iconDefaultState; }
    void setIconDefaultState(int value) { iconDefaultState = value; }
    int getDescDefaultState() const { return descDefaultState; }
    void setDescDefaultState(int value) { descDefaultState = value; }
    const std::string& getQuestTitle() const { return questTitle; }
    void setQuestTitle(std::string key) { questTitle = std::move(key); }
    const std::string& getQuestDescBefore() const { return questDescBefore; }
    void setQuestDescBefore(std::string key) { questDescBefore = std::move(key); }
    const std::string& getQuestDescAfter() const { return questDescAfter; }
    void setQuestDescAfter(std::string key) { questDescAfter = std::move(key); }
    bool getIsOpen() const { return isOpen; }
    void setIsOpen(bool earned) { isOpen = earned; }
    bool getIsNew() const { return isNew; }
    void setIsNew(bool fresh) { isNew = fresh; }

    // The language texts.
    std::string getTitle() const;
    std::string getDescBefore() const;
    std::string getDescAfter() const;

private:
    int idx = 0;
    int iconDefaultState = 0;
    int descDefaultState = 0;
    std::string questTitle;
    std::string questDescBefore;
    std::string questDescAfter;
    bool isOpen = false;
    bool isNew = false;
};
