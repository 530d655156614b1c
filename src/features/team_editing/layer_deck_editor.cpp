/*
 * Hands LayerDeck a set of functions that create and drive a DeckView, so the tab can work through
 * LayerDeck::Editor alone. The registration is a side effect of initialising the constant below.
 */
#include <utility>

#include "features/team_editing/deck_view.h"
#include "ui/layer_deck.h"

namespace {

// The heroes tab of the bottom menu wraps this team editor.
const bool layerDeckEditorInstalled = [] {
    LayerDeck::Editor editor;
    editor.make = [](LayerDeck& tab, const platform::Size& size) -> DeckView* {
        DeckView* view = DeckView::create(size);
        if (view == nullptr) return nullptr;
        // The callback holds the tab by reference while the view becomes its child, so the view
        // must not outlive the tab.
        view->setGoTownCallback([&tab] { tab.showMenuLayer(); });
        tab.addChild(view);
        return view;
    };
    editor.isChangeMode = [](const DeckView& view) { return view.deckChangeMode; };
    editor.setChangeMode = [](DeckView& view, bool on) { view.deckChangeMode = on; };
    editor.setChangeCallback = [](DeckView& view, std::function<void(bool)> changed) {
        view.changeDeckCallback = std::move(changed);
    };
    editor.show = [](DeckView& view, int slotType, bool resetScroll) { view.show(slotType, resetScroll); };
    editor.close = [](DeckView& view) { view.close(); };
    LayerDeck::SetEditor(std::move(editor));
    return true;
}();

}  // namespace
