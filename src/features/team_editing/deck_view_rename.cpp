/*
 * Renames a deck in three steps: the button opens an edit popup, its text goes to renameDeck for
 * checking and sending, and onDeckRenamed handles the reply. The deck index travels through all
 * three, so the rename stays with the deck it was started for. The stored name and the label
 * change only after the server has accepted.
 */
#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <string>

#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager_team.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "team_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/name_check.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kDeckNameLength = 10;
// The same code that deck_view_rules::teamChanged takes as success.
constexpr int kDeckRenamed = 127;
constexpr int kDeckNameRefused = 107;
constexpr int kDeckNameTaken = 109;
constexpr const char* kRenameButtonImage = "res/ui/common/common_btn_1.png";

}  // namespace

void DeckView::onClick_DeckRenameBtn(ZubNode::ZubButtonItem*) {
    deck_view_rules::buttonSound();
    if (getDeck() == nullptr) return;
    // Copied now, because another deck may be current by the time the text is confirmed. The popup
    // shows it plus one, so index 0 reads as deck 1.
    const int deckIdx = getDeck()->getDeckIdx();
    PopupManager& popups = *PopupManager::getInstance();
    popups.showEditPopup(
        PopupManager::TYPE_TWO_BUTTON,
        ZubUtils::format(Language::Lang("common_2673").c_str(), deckIdx + 1), Language::Lang("common_2674"),
        Language::Lang("common_2675"), kDeckNameLength,
        [this, deckIdx](const std::string& text) { renameDeck(deckIdx, text); }, {}, false);
    popups.setEditButtonYes(Language::Lang("common_726"), kRenameButtonImage);
    popups.setEditButtonNo(Language::Lang("common_1507"), kRenameButtonImage);
}

void DeckView::renameDeck(int deckIdx, const std::string& text) {
    if (text.empty()) return;
    PopupManager& popups = *PopupManager::getInstance();
    // An empty refusal means the name passed; otherwise it is the message to show, and nothing is
    // sent.
    if (const std::string refused = name_check::refusalText(text, "common_2676", "common_2677"); !refused.empty()) {
        popups.showToastPopup(refused);
        return;
    }
    // The message raises and lowers the cover; the callback holds the view, so that a rename
    // without an answer frees it too.
    const platform::RefPtr<DeckView> self(this);
    // The callback keeps its own copy of the text, as the reference may be gone when the reply
    // comes.
    PacketManager::Team::updateDeckName(deckIdx, text, [self, deckIdx, text](const char* reply) {
        self->onDeckRenamed(deckIdx, text, reply);
    });
}

void DeckView::onDeckRenamed(int deckIdx, const std::string& text, const char* reply) {
    PopupManager& popups = *PopupManager::getInstance();
    // The message verified the reply; no reply at all reads as code 0.
    const int result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_teamChangeResult>(reply)->result() : 0;
    if (result == kDeckNameRefused) {
        popups.showToastPopup(Language::Lang("common_2678"));
    } else if (result == kDeckNameTaken) {
        popups.showToastPopup(Language::Lang("common_2679"));
    } else if (result != kDeckRenamed) {
        // Takes in a missing reply too, which shows as code 0.
        popups.showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
    } else {
        popups.hideEditPopup();
        if (DeckInfo* renamed = UserInfo::getInstance().getDeckInfoByIdx(deckIdx)) renamed->setDeckName(text);
        // The label belongs to the deck on view. If deck 2 is renamed and the player has moved to
        // deck 3, the stored name changes and the label stays.
        if (getDeck() != nullptr && getDeck()->getDeckIdx() == deckIdx) parts.deckNameLabel->setString(text);
    }
}
