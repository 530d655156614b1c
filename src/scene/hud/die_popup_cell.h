#pragma once
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_sprite_button.h"

// One growth shortcut of the defeat popup: a 542 x 108 row centred on its origin with an icon, a
// name and an action button (the ad power buff for kind 0, a go-to button for kinds 1..4).
class DiePopupCell : public platform::Node {
public:
    enum TYPE : int {
        TYPE_ADS_BUFF = 0,
        TYPE_HERO = 1,
        TYPE_MAKING = 2,
        TYPE_SHOP = 3,
        TYPE_PACKAGE = 4,
    };
    static constexpr int kTypes = 5;

    static DiePopupCell* create();

    void setData(TYPE kind, const std::string& name, const std::string& icon, bool spriteFrame);
    ZubNode::ZubSpriteButton* createBuffButton(const std::string& normal, const std::string& disabled,
                                               const std::string& icon, const ZubNode::ZubButtonItem::Listener& callback);
    void onClick_ADSBuff(ZubNode::ZubButtonItem* sender);
    void onClick_GoTo(ZubNode::ZubButtonItem* sender);

    TYPE getType() const { return type; }
    ZubNode::ZubSpriteButton* getButton() const { return button; }
    platform::Scale9Sprite* getBackground() const { return background; }
    // Kind 2's notice over its button; null for the other kinds.
    platform::Node* getLockNotice() const;

    const char* getTypeName() const override { return "DiePopupCell"; }

protected:
    DiePopupCell() = default;

private:
    TYPE type = TYPE_ADS_BUFF;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Scale9Sprite* background = nullptr;
};
