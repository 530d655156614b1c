#pragma once
#include <array>
#include <string>

#include "platform/scene/node.h"

class InfoGuild;
class TextButton;
namespace platform {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSprite;
class ZubSpriteButton;
}  // namespace ZubNode

// The information paper of one guild: emblem, level and exp, master, members, join type and
// points, with the buttons of the player's own membership. Mode 0 shows the player's own guild
// inside the guild window; mode 1 is a view of another guild with those buttons off.
class TownGuildInfo : public platform::Node {
public:
    static constexpr float kWidth = 640.0f;
    static constexpr float kHeight = 506.0f;
    // The screens the paper opens from the layers above, by their factory names. The skill
    // screen is made for the guild whose index it is given.
    static constexpr const char* kInvestListScreen = "TownGuildInvestListPopup";
    static constexpr const char* kDismissScreen = "TownGuildDismissPopup";
    static constexpr const char* kSkillScreen = "TownGuildSkillPopup";

    // Plain allocation; the guild may be null and set later, then `drawInfo`.
    TownGuildInfo(InfoGuild* guild, int mode);
    ~TownGuildInfo() override = default;

    void initUI();
    void drawInfo();
    void onClick_Button(ZubNode::ZubButtonItem* sender);
    void cbJoinType(int joinType);
    void cbLeave();

    // The master's emblem change: the maker's choice, sent; the answer's code.
    void onClick_LogoEdit(ZubNode::ZubButtonItem* sender);
    void sendGuildEmblem(int edge, int background, int symbol);
    void recvGuildEmblem(InfoGuild& guild, int result, int edge, int background, int symbol);
    // The master's rename: the entered text checked, confirmed, sent; the answer's code.
    void onClick_NameEdit(ZubNode::ZubButtonItem* sender);
    void cbGuildName(const std::string& name);
    void sendGuildName(const std::string& name);
    void recvGuildName(InfoGuild& guild, int result, const std::string& name);
    // The alert texts of a refused emblem change and rename, by code.
    static const char* emblemResultKey(int result);
    static const char* nameResultKey(int result);

    // Not owned.
    void setGuild(InfoGuild* guild) { _guild = guild; }
    InfoGuild* getGuild() const { return _guild; }
    void setMode(int mode) { _mode = mode; }
    int getMode() const { return _mode; }

    platform::Scale9Sprite* getBackground() const { return _background; }
    platform::Label* getNameLabel() const { return _labelName; }
    ZubNode::ZubLabel* getLevelLabel() const { return _labelLevel; }
    ZubNode::ZubLabel* getMasterLabel() const { return _labelMaster; }
    ZubNode::ZubLabel* getMemberLabel() const { return _labelMember; }
    ZubNode::ZubLabel* getJoinTypeLabel() const { return _labelJoinType; }
    ZubNode::ZubLabel* getPointLabel() const { return _labelPoint; }
    ZubNode::ZubLabel* getExpLabel() const { return _labelExp; }
    TextButton* getLeaveButton() const { return _buttonLeave; }
    TextButton* getDonateButton() const { return _buttonDonate; }
    TextButton* getDismissButton() const { return _buttonDismiss; }
    TextButton* getSkillButton() const { return _buttonSkill; }
    platform::Sprite* getDismissAlarm() const { return _dismissAlarm; }
    ZubNode::ZubSpriteButton* getJoinTypeButton() const { return _buttonJoinType; }
    ZubNode::ZubSpriteButton* getLogoEditButton() const { return _buttonLogoEdit; }
    ZubNode::ZubSpriteButton* getNameEditButton() const { return _buttonNameEdit; }
    ZubNode::ZubSprite* getExpGauge() const { return _gaugeExp; }
    platform::Sprite* getLogoLayer(int layer) const { return _logo[static_cast<std::size_t>(layer)]; }

    const char* getTypeName() const override { return "TownGuildInfo"; }

private:
    // The player's nickname is the shown guild's master name.
    bool playerIsMaster() const;
    // Whether the paper stands shown on the HUD; a late answer touches no screen.
    bool isShown() const;
    void showLeaveConfirm();

    InfoGuild* _guild = nullptr;
    int _mode = 0;
    platform::Scale9Sprite* _background = nullptr;
    std::array<platform::Sprite*, 3> _logo{};
    ZubNode::ZubSpriteButton* _buttonLogoEdit = nullptr;
    ZubNode::ZubLabel* _labelLevel = nullptr;
    platform::Label* _labelName = nullptr;
    ZubNode::ZubSpriteButton* _buttonNameEdit = nullptr;
    ZubNode::ZubSprite* _gaugeExp = nullptr;
    ZubNode::ZubLabel* _labelExp = nullptr;
    ZubNode::ZubLabel* _labelMaster = nullptr;
    ZubNode::ZubLabel* _labelMember = nullptr;
    ZubNode::ZubLabel* _labelJoinType = nullptr;
    ZubNode::ZubSpriteButton* _buttonJoinType = nullptr;
    ZubNode::ZubLabel* _labelPoint = nullptr;
    TextButton* _buttonLeave = nullptr;
    TextButton* _buttonDismiss = nullptr;
    platform::Sprite* _dismissAlarm = nullptr;
    TextButton* _buttonDonate = nullptr;
    TextButton* _buttonSkill = nullptr;
};
