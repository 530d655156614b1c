#pragma once
#include "scene/menu/menu_layer.h"

class DeckView;

// The heroes tab of the bottom menu: the team editor over the tab, showing the team of the content
// the battle layer runs. Teams may be changed only in a town, or when the defeat popup's shortcut
// allowed it; a change is applied to the field party when the tab closes.
class LayerDeck : public MenuLayer {
public:
    static LayerDeck* create();

    void initUI() override;
    // Shows the running content's team with the scroll reset.
    void showMenuLayer() override;
    // Nothing while hidden. Rebuilds the field party after a change, else redraws the battle
    // score, then reports the team's battle score to the pass missions.
    void hideMenuLayer() override;
    void setDeckChangeMode(bool on);
    // Kept only while the editor is in deck-change mode.
    void onChangeDeck(bool changed);
    // The bottom menu's heroes dot: on while a hero of the running content's team can evolve, be
    // reinforced, wear a better piece or transcend one it wears.
    void setLayerUnitAlarms();
    void setLayerAlarms() override { setLayerUnitAlarms(); }

    DeckView* getDeckView() const { return deckView; }
    bool getDeckChanged() const { return deckChanged; }

    const char* getTypeName() const override { return "LayerDeck"; }

protected:
    LayerDeck() = default;

private:
    DeckView* deckView = nullptr;
    bool deckChanged = false;
};
