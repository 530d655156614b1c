#pragma once
#include "platform/scene/node.h"

class InfoGuildUser;
class TextButton;
namespace platform {
class Label;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// One row of the guild's member page: a member with rank, emblem, grade, level, name, one
// statistic and the time since the last login, or an applicant with a button to answer. The row
// holds a counted reference to the member it shows, so that the member read emptying the list
// never leaves it pointing at a freed record.
class TownGuildUserList : public platform::Node {
public:
    static constexpr int kNewRank = 9999;

    // Plain allocation: the maker adds the row, lists it and drops its own reference.
    explicit TownGuildUserList(int isApplicant);
    ~TownGuildUserList() override;

    virtual int getTempSortIdx() const { return _tempSortIdx; }
    virtual void setTempSortIdx(int value) { _tempSortIdx = value; }

    void initUI();
    // Period 0 weekly, 1 accumulated; kind 0 contribution, 1 donation, 2 attendance, 3 investment.
    void drawInfo(int period, int kind);
    void setRank(int rank);
    void setScrollView(platform::ScrollView* view);
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void cbUserJoin(int answer);
    void cbUserEdit(int grade);

    void setMember(InfoGuildUser* member);
    InfoGuildUser* getMember() const { return _member; }
    bool isApplicant() const { return _isApplicant != 0; }
    int getRank() const { return _rank; }
    // The statistic of the period and kind, as the sort reads it; 0 without a member.
    int statValue(int period, int kind) const;

    platform::Sprite* getBackground() const { return _spriteRowBg; }
    ZubNode::ZubLabel* getRankLabel() const { return _labelRank; }
    platform::Label* getNameLabel() const { return _labelMemberName; }
    ZubNode::ZubLabel* getGradeLevelLabel() const { return _labelGradeLevel; }
    ZubNode::ZubLabel* getLogoutLabel() const { return _labelLogout; }
    ZubNode::ZubLabel* getStatLabel() const { return _labelStat; }
    ZubNode::ZubLabel* getStatTitleLabel() const { return _labelStatTitle; }
    ZubNode::ZubSpriteButton* getEditButton() const { return _buttonEdit; }
    TextButton* getJoinButton() const { return _buttonJoin; }

    const char* getTypeName() const override { return "TownGuildUserList"; }

private:
    InfoGuildUser* _member = nullptr;
    int _isApplicant = 0;
    int _rank = kNewRank;
    int _tempSortIdx = 0;
    platform::Sprite* _spriteRowBg = nullptr;
    platform::Sprite* _spriteEmblem = nullptr;
    ZubNode::ZubLabel* _labelRank = nullptr;
    platform::Label* _labelMemberName = nullptr;
    ZubNode::ZubLabel* _labelGradeLevel = nullptr;
    ZubNode::ZubLabel* _labelLogout = nullptr;
    ZubNode::ZubLabel* _labelStat = nullptr;
    ZubNode::ZubLabel* _labelStatTitle = nullptr;
    ZubNode::ZubSpriteButton* _buttonEdit = nullptr;
    TextButton* _buttonJoin = nullptr;
};
