/*
 * Opens the saved-team list for the shown content and draws the deck chosen there, which in edit
 * mode also becomes the content's own.
 */
#include "features/team_editing/deck_list_popup.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager_team_list.h"
#include "state/user_info.h"

void DeckView::onClick_DeckListBtn(ZubNode::ZubButtonItem*) {
    deck_view_rules::buttonSound();
    DeckListPopup* list = DeckListPopup::shared();
    if (list == nullptr) return;
    list->showPopup(slotType, [this](int deckIdx) { onDeckListChoice(deckIdx); });
}

void DeckView::onDeckListChoice(int deckIdx) {
    if (deckChangeMode) {
        PacketManager::TeamList::updateContentDeckIdx(slotType, deckIdx, {});
        UserInfo::getInstance().setContentDeckIdx(slotType, deckIdx);
        if (changeDeckCallback) changeDeckCallback(true);
    }
    // Without the edit permission the chosen deck is only displayed, and the content keeps its
    // own.
    show(UserInfo::getInstance().getDeckInfoByIdx(deckIdx), true);
}
