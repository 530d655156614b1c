#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ref.h"

// One bought guild skill: a passive kind (E_CHARACTER_PASSIVE) and its level.
struct StructGuildSkill {
    int passive = 0;
    int level = 0;

    void setPassive(int kind) { passive = kind; }
    void setLevel(int value) { level = value; }
    int getPassive() const { return passive; }
    int getLevel() const { return level; }
    // From "guild_skill" at this level; 0 when the kind has no skill there.
    int getPrice() const;
    float getValue() const;
};

// A guild as the client knows it, written by the guild messages: the player state keeps the
// player's own, the guild list screens one per listed guild.
class InfoGuild : public platform::Ref {
public:
    // The portrait condition a change of guild points re-tests.
    static constexpr int kPointPortraitCondition = 1036;

    InfoGuild();
    ~InfoGuild() override = default;

    virtual bool getAlarmInfo() const { return alarmInfo; }
    virtual void setAlarmInfo(bool value) { alarmInfo = value; }
    virtual bool getAlarmRaid() const { return alarmRaid; }
    virtual void setAlarmRaid(bool value) { alarmRaid = value; }
    virtual bool getStanbyMember() const { return stanbyMember; }
    virtual void setStanbyMember(bool value) { stanbyMember = value; }

    void setData(int idx, std::string name, std::string intro, int logo1, int logo2, int logo3,
                 std::uint32_t exp, int point, int memberCount, int memberMax, int memberExtra, int joinType,
                 int masterTime);
    void setIdx(int value) { idx = value; }
    void setExp(std::uint32_t value) { exp = value; }
    void setName(std::string value) { name = std::move(value); }
    void setNotice(std::string value) { notice = std::move(value); }
    void setJoinType(int value) { joinType = value; }
    void setJoinCheck(bool value) { joinCheck = value; }
    void setGuildMyGrade(int value) { myGrade = value; }
    void setGuildJoinTime(int value) { joinTime = value; }
    void setGuildMemoTime(int value) { memoTime = value; }
    void setGuildAttendTime(int value) { attendTime = value; }
    void setGuildDonateTime(int value) { donateTime = value; }
    void setGuildDonateAdsTime(int value) { donateAdsTime = value; }
    void setGuildMyInvest(int value) { myInvest = value; }
    void setGuildMasterTime(int value) { masterTime = value; }
    // Part i of the emblem, i clamped to 0..2.
    void setLogo(int i, int value);
    // Stores the points, then has the main scene re-test the points portrait condition.
    void setPoint(int value);
    void setRaidPhase(bool value) { raidPhase = value; }
    void setRaidCount(int value) { raidCount = value; }
    void setRaidCountOver(int value) { raidCountOver = value; }
    void setRaidCoolTime(int value) { raidCoolTime = value; }
    void setRaidState(std::uint8_t value) { raidState = value; }

    int getIdx() const { return idx; }
    int getLogo(int i) const { return i >= 0 && i < 3 ? logo[static_cast<std::size_t>(i)] : 0; }
    std::uint32_t getExp() const { return exp; }
    int getPoint() const { return point; }
    int getJoinType() const { return joinType; }
    int getMemberCount() const { return memberCount; }
    int getMemberMax() const { return memberMax; }
    int getMemberExtra() const { return memberExtra; }
    int getGuildJoinTime() const { return joinTime; }
    int getGuildMemoTime() const { return memoTime; }
    int getGuildAttendTime() const { return attendTime; }
    int getGuildDonateTime() const { return donateTime; }
    int getGuildDonateAdsTime() const { return donateAdsTime; }
    int getGuildMyGrade() const { return myGrade; }
    int getGuildMyInvest() const { return myInvest; }
    int getGuildMasterTime() const { return masterTime; }
    const std::string& getName() const { return name; }
    const std::string& getIntro() const { return intro; }
    // The notice, or the language's stand-in while the guild has none.
    std::string getNotice() const;
    // The notice as stored, empty while the guild has none.
    const std::string& getNoticeText() const { return notice; }
    bool isRaidPhase() const { return raidPhase; }
    int getRaidCount() const { return raidCount; }
    int getRaidCountOver() const { return raidCountOver; }
    int getRaidCoolTime() const { return raidCoolTime; }
    std::uint8_t getRaidState() const { return raidState; }
    bool getJoinCheck() const { return joinCheck; }
    // The guild level of the guild's exp, from "guild_exp".
    int getLevel() const;

    // The guild's bought skills.
    void initGuildPassive() { passives.clear(); }
    // Appends the pair, even when the kind is listed.
    void addGuildPassive(int kind, int level) { passives.push_back({kind, level}); }
    // Raises the first entry of the kind by n, or appends (kind, n).
    void addGuildPassiveLevel(int kind, int n);
    const std::vector<StructGuildSkill>& getGuildPassive() const { return passives; }
    // A copy of the first entry of the kind, or (0, 0).
    StructGuildSkill findGuildPassive(int kind) const;
    int getGuildPassivePrice(int kind) const { return findGuildPassive(kind).getPrice(); }
    float getGuildPassiveValue(int kind) const { return findGuildPassive(kind).getValue(); }

private:
    int idx = 0;
    std::array<int, 3> logo{};
    std::uint32_t exp = 0;
    int point = 0;
    int joinType = 0;
    int memberCount = 0;
    int memberMax = 0;
    int memberExtra = 0;
    int joinTime = 0;
    int memoTime = 0;
    int attendTime = 0;
    int donateTime = 0;
    int donateAdsTime = 0;
    int myGrade = 0;
    int myInvest = 0;
    int masterTime = 0;
    std::string name;
    std::string intro;
    std::string notice;
    bool raidPhase = false;
    int raidCount = 0;
    int raidCountOver = 0;
    int raidCoolTime = 0;
    std::uint8_t raidState = 1;
    bool joinCheck = false;
    std::vector<StructGuildSkill> passives;
    bool alarmInfo = false;
    bool alarmRaid = false;
    bool stanbyMember = false;
};

// A member of a guild, with totals and weekly counters, as the guild member reply lists it.
class InfoGuildUser : public platform::Ref {
public:
    InfoGuildUser(int idx, std::string name, int level, int emblem, int contri, int grade, int logoutTime,
                  int donate, int attend, int invest, int weekContri, int weekDonate, int weekAttend,
                  int weekInvest)
        : idx(idx),
          level(level),
          emblem(emblem),
          grade(grade),
          logoutTime(logoutTime),
          contri(contri),
          donate(donate),
          attend(attend),
          weekContri(weekContri),
          weekDonate(weekDonate),
          weekAttend(weekAttend),
          invest(invest),
          weekInvest(weekInvest),
          name(std::move(name)) {}

    void setGuildGrade(int value) { grade = value; }
    void setLogoutTime(int value) { logoutTime = value; }
    int getIdx() const { return idx; }
    const std::string& getName() const { return name; }
    int getLevel() const { return level; }
    int getEmblem() const { return emblem; }
    int getGuildGrade() const { return grade; }
    int getLogoutTime() const { return logoutTime; }
    int getContri() const { return contri; }
    int getDonate() const { return donate; }
    int getAttend() const { return attend; }
    int getInvest() const { return invest; }
    int getWeekContri() const { return weekContri; }
    int getWeekDonate() const { return weekDonate; }
    int getWeekAttend() const { return weekAttend; }
    int getWeekInvest() const { return weekInvest; }

private:
    int idx = 0;
    int level = 0;
    int emblem = 0;
    int grade = 0;
    int logoutTime = 0;
    int contri = 0;
    int donate = 0;
    int attend = 0;
    int weekContri = 0;
    int weekDonate = 0;
    int weekAttend = 0;
    int invest = 0;
    int weekInvest = 0;
    std::string name;
};
