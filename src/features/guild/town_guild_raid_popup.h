#pragma once
#include "scene/popup_base.h"

// The guild raid's map of raid tiles: the tile chosen for the next raid battle and its start.
// The HUD holds it as its guild raid popup from its show until it is removed
// (GameSceneUI::getGuildRaidPopup), which the chat line's raid alarm reads.
class TownGuildRaidPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildRaidPopup";

    static TownGuildRaidPopup* create();
    void initUI() override {}

    // The raid tile chosen; 0 while none is.
    int getSelectTile() const { return selectTile; }
    void setSelectTile(int tile) { selectTile = tile; }
    // The raid level chosen; the lowest until another is.
    int getSelectIndex() const { return selectIndex; }
    void setSelectIndex(int level) { selectIndex = level; }

    using PopupBase::hidePopup;
    void showPopup() override;
    void removePopup() override;
    // With false it only hides; after a raid battle (true) the raid dungeon is left by its screen.
    virtual void hidePopup(bool leave);

    const char* getTypeName() const override { return "TownGuildRaidPopup"; }

protected:
    TownGuildRaidPopup() = default;
    ~TownGuildRaidPopup() override;

private:
    int selectTile = 0;
    int selectIndex = 1;
};
