#pragma once
#include <functional>

#include "scene/menu/menu_layer.h"
#include "toolkit/hook_slots.h"

class DeckView;

// The heroes tab of the bottom menu: the team editor over the tab, showing the team of the content
// the battle layer runs. Teams may be changed only in a town, or when the defeat popup's shortcut
// allowed it; a change is applied to the field party when the tab closes.
class LayerDeck : public MenuLayer {
public:
    // The team editor lives with the team screens above this layer; they register what builds and
    // drives it. Without them the tab stays empty.
    struct Editor {
        // Builds the editor at the tab's size as a child of the tab, its go-to-town button showing
        // the tab again; null when it could not be made.
        std::function<DeckView*(LayerDeck& tab, const platform::Size& size)> make;
        std::function<bool(const DeckView& view)> isChangeMode;
        std::function<void(DeckView& view, bool on)> setChangeMode;
        std::function<void(DeckView& view, std::function<void(bool changed)> changed)> setChangeCallback;
        std::function<void(DeckView& view, int slotType, bool resetScroll)> show;
        std::function<void(DeckView& view)> close;
    };
    static void SetEditor(Editor editor);
    static void ListHooks(HookSlots& into);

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
    bool isChangeMode() const;
    void watchChanges();

    DeckView* deckView = nullptr;
    bool deckChanged = false;
};
