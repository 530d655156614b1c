#pragma once
#include <cstdint>

#include "platform/scene/node.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
class TownPubInfoPopup;
namespace ZubNode {
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// One row of the pub master's progress toward the next pub level: an icon on a square button, a
// title, a bar and "current/maximum". The guests row opens the guest book; the level-up items
// row, while not full, opens the put-in popup for the next level's item.
class TownPubInfoGauge : public platform::Node {
public:
    enum TYPE : std::int32_t { TYPE_EXP = 0, TYPE_GUEST = 1, TYPE_LEVEL_UP_ITEM = 2 };

    static TownPubInfoGauge* create(TYPE kind);
    // Ratio current/maximum in floating point: 0 of 0 is empty, anything of 0 is full.
    void setData(int current, int maximum);

    void onClick_IconBG();
    void onClick_Quick();
    // The guest book, after its two reads.
    void openPubGuestPopup();
    void loadGuestQuestList(const char* reply);
    void recvPubGuestPopup(const char* reply);
    // Puts level-up items in toward the next level; nothing for an index or count of 0.
    void sendLevelUpItem(int itemIdx, int count);
    void recvLevelUpItem(const char* reply);

    TYPE getKind() const { return kind; }
    float getRatio() const { return ratio; }
    ZubNode::ZubLabel* getTitle() const { return title; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    platform::Scale9Sprite* getBar() const { return bar; }
    platform::Scale9Sprite* getFullBar() const { return fullBar; }
    platform::Sprite* getIcon() const { return icon; }
    platform::Sprite* getPlusMark() const { return plusMark; }
    ZubNode::ZubSpriteButton* getIconButton() const { return iconButton; }
    ZubNode::ZubSpriteButton* getQuickButton() const { return quickButton; }
    bool isIconTouchable() const { return iconTouchable; }

    const char* getTypeName() const override { return "TownPubInfoGauge"; }

protected:
    TownPubInfoGauge() = default;

private:
    void initUI();
    void drawNextLevelIcon();
    // The master's popup this gauge stands on while the HUD still lists it, else null.
    TownPubInfoPopup* shownScreen() const;

    TYPE kind = TYPE_EXP;
    float ratio = 0.0f;
    bool iconTouchable = false;
    ZubNode::ZubSpriteButton* iconButton = nullptr;
    platform::Sprite* icon = nullptr;
    platform::Sprite* plusMark = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    platform::Scale9Sprite* gaugeBackground = nullptr;
    platform::Scale9Sprite* bar = nullptr;
    platform::Scale9Sprite* fullBar = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubSpriteButton* quickButton = nullptr;
};
