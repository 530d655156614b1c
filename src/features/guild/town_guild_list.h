#pragma once
#include <functional>

#include "platform/scene/node.h"

class InfoGuild;
class TextButton;
namespace platform {
class Label;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// One guild of a guild list: its emblem, level, name, members and join type, with a button that
// opens the guild's information, or, in the application list, one that withdraws the application.
class TownGuildList : public platform::Node {
public:
    using CancelCallback = std::function<void(TownGuildList* row)>;

    // Plain allocation: the maker adds the row, lists it and drops its own reference.
    TownGuildList();
    ~TownGuildList() override;

    void initUI();
    void drawInfo();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void sendJoinCancel();
    void recvJoinCancel(const char* reply);
    // A drag of the list is then not taken as a tap on the info button.
    void setScrollView(platform::ScrollView* view);

    // Holds its own reference while it shows the guild.
    void setGuild(InfoGuild* guild);
    InfoGuild* getGuild() const { return _guild; }
    void setCancelCallback(CancelCallback callback) { _cancelCallback = std::move(callback); }

    platform::Sprite* getBackground() const { return _spriteBg; }
    platform::Sprite* getLogoSprite(int layer) const;
    platform::Label* getNameLabel() const { return _labelName; }
    ZubNode::ZubLabel* getLevelLabel() const { return _labelLevel; }
    ZubNode::ZubLabel* getMemberLabel() const { return _labelMember; }
    ZubNode::ZubLabel* getJoinTypeLabel() const { return _labelJoinType; }
    TextButton* getInfoButton() const { return _buttonInfo; }
    TextButton* getCancelButton() const { return _buttonCancel; }

    const char* getTypeName() const override { return "TownGuildList"; }

private:
    InfoGuild* _guild = nullptr;
    CancelCallback _cancelCallback;
    platform::Sprite* _spriteBg = nullptr;
    platform::Sprite* _spriteLogoEdge = nullptr;
    platform::Sprite* _spriteLogoBg = nullptr;
    platform::Sprite* _spriteLogoSymbol = nullptr;
    platform::Label* _labelName = nullptr;
    ZubNode::ZubLabel* _labelLevel = nullptr;
    ZubNode::ZubLabel* _labelMember = nullptr;
    ZubNode::ZubLabel* _labelJoinType = nullptr;
    TextButton* _buttonInfo = nullptr;
    TextButton* _buttonCancel = nullptr;
};
