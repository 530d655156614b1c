#pragma once
#include "scene/menu/menu_layer.h"

class DeckView;

// The team tab of the bottom menu: the team editor over the tab, showing the team of the content
// the battle layer runs. Teams may be changed only in a town, or when the death popup's shortcut
// allowed it.
class LayerDeck : public MenuLayer {
public:
    static LayerDeck* create();

    void initUI() override;
    // Shows the running content's team with the scroll reset.
    void showMenuLayer() override;
    void hideMenuLayer() override;
    void setDeckChangeMode(bool on);

    DeckView* getDeckView() const { return deckView; }
    // A slot or deck change was made since the tab was last shown; the field team is rebuilt from it.
    bool getDeckChanged() const { return deckChanged; }

    const char* getTypeName() const override { return "LayerDeck"; }

protected:
    LayerDeck() = default;

private:
    void onDeckChanged(bool changed);

    DeckView* deckView = nullptr;
    bool deckChanged = false;
};
