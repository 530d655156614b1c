/*
 * Holds the values of one quest row and computes nothing from them. The table loader fills a
 * record through the setters, and the story lookups then find it by getIdx. A field that was never
 * set stays zero or empty, so a reader cannot tell that from a zero in the table. Apart from the
 * numbered reward setters, the setters store what they are given without a range check.
 */
#pragma once
#include <array>
#include <string>
#include <utility>

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One goal of the story line ("quest_main"). Its texts are kept translated, in the language of
// the load.
class InfoMainQuest : public platform::Ref {
public:
    // Sizes the three reward arrays and also bounds the loop that builds the reward columns.
    // Raising it to 4 would make the loader ask for reward4_type, reward4_idx and reward4_count as
    // well.
    static constexpr int kRewards = 3;

    InfoMainQuest() = default;

    int getIdx() const { return idx; }
    void setIdx(int index) { idx = index; }
    // The reference points into the record, so a refresh that sets the title again changes what a
    // holder sees. Copy the string to keep the old text.
    const std::string& getTitle() const { return title; }
    void setTitle(std::string text) { title = std::move(text); }
    const std::string& getDesc() const { return desc; }
    void setDesc(std::string text) { desc = std::move(text); }
    const std::string& getDesc2() const { return desc2; }
    void setDesc2(std::string text) { desc2 = std::move(text); }
    int getQuestType() const { return questType; }
    void setQuestType(int type) { questType = type; }
    int getQuestIdx() const { return questIdx; }
    void setQuestIdx(int index) { questIdx = index; }
    int getQuestCount() const { return questCount; }
    void setQuestCount(int count) { questCount = count; }
    int getQuestX() const { return questX; }
    void setQuestX(int x) { questX = x; }
    int getQuestY() const { return questY; }
    void setQuestY(int y) { questY = y; }
    // Percent per attempt, for the goal that succeeds by chance.
    float getQuestPer() const { return questPer; }
    // Stored unscaled: 25 means 25 percent, so compare it with a roll out of 100, not with a
    // fraction from 0 to 1.
    void setQuestPer(float percent) { questPer = percent; }
    int getCompleteType() const { return completeType; }
    void setCompleteType(int type) { completeType = type; }
    int getCompleteIdx() const { return completeIdx; }
    void setCompleteIdx(int index) { completeIdx = index; }
    // The x and y here load from nullable columns, while the type and index beside them are
    // required.
    int getCompleteX() const { return completeX; }
    void setCompleteX(int x) { completeX = x; }
    int getCompleteY() const { return completeY; }
    void setCompleteY(int y) { completeY = y; }
    // Rewards 1 to 3; other numbers read 0 and are not written.
    int getRewardType(int n) const { return numberedValue(rewardType, n); }
    void setRewardType(int n, int type) { setNumberedValue(rewardType, n, type); }
    int getRewardIdx(int n) const { return numberedValue(rewardIdx, n); }
    void setRewardIdx(int n, int index) { setNumberedValue(rewardIdx, n, index); }
    int getRewardCount(int n) const { return numberedValue(rewardCount, n); }
    void setRewardCount(int n, int count) { setNumberedValue(rewardCount, n, count); }
    int getChapterIdx() const { return chapterIdx; }
    void setChapterIdx(int index) { chapterIdx = index; }
    int getChapterNum() const { return chapterNum; }
    void setChapterNum(int number) { chapterNum = number; }
    // The factor on the goal's monsters' maximum hp, and the change to their attack.
    float getMobHp() const { return mobHp; }
    void setMobHp(float factor) { mobHp = factor; }
    float getMobAtk() const { return mobAtk; }
    void setMobAtk(float change) { mobAtk = change; }

private:
    int idx = 0;
    std::string title;
    std::string desc;
    std::string desc2;
    int questType = 0;
    int questIdx = 0;
    int questCount = 0;
    int questX = 0;
    int questY = 0;
    float questPer = 0.0f;
    int completeType = 0;
    int completeIdx = 0;
    int completeX = 0;
    int completeY = 0;
    // The three arrays run in parallel: the same n in each getter gives the type, index and count
    // of one reward. Set all three for a slot, or the reward mixes new values with old ones.
    std::array<int, kRewards> rewardType{};
    std::array<int, kRewards> rewardIdx{};
    std::array<int, kRewards> rewardCount{};
    int chapterIdx = 0;
    int chapterNum = 0;
    // Starts at 0, not at the 1 that would leave hp unchanged, so code that multiplies by it has
    // to allow for a quest without a factor.
    float mobHp = 0.0f;
    float mobAtk = 0.0f;
};
