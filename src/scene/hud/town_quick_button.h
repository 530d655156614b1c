#pragma once
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoContentLock;
class InfoNpc;

// A town shortcut of the field layer (index 0..4 from the right): the icon of one of the town's
// facilities, greyed with a padlock while the facility's content lock is closed. A tap names the
// lock, or opens the facility without walking to it.
class TownQuickButton : public platform::Node {
public:
    static TownQuickButton* create(int index);
    ~TownQuickButton() override = default;
    bool init() override;

    int getIndex() const { return index; }

    // Binds the button to a town NPC (not owned; the town table keeps it) and redraws icon and
    // cover. A null NPC unbinds it and leaves the look as it was.
    void setNpc(InfoNpc* bound);
    InfoNpc* getNpc() const { return npc; }
    void checkLockState();
    void onClick_Button(ZubNode::ZubButtonItem* sender);
    // The lock of the bound NPC's type; null without an NPC, for a type with no lock, or when the
    // table lacks the row.
    InfoContentLock* getContentLockInfo() const;

    ZubNode::ZubSpriteButton* getButton() const { return button; }
    platform::LayerColor* getLockCover() const { return lockCover; }
    platform::Sprite* getLockIcon() const { return lockIcon; }

    const char* getTypeName() const override { return "TownQuickButton"; }

protected:
    TownQuickButton() = default;

private:
    // The lock number of an NPC type, 0 for none.
    static int lockOf(int npcType);
    // The bound facility's lock exists and is still closed.
    bool isLocked() const;

    int index = 0;
    InfoNpc* npc = nullptr;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::LayerColor* lockCover = nullptr;
    platform::Sprite* lockIcon = nullptr;
};
