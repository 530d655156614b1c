/*
 * Runs the arena's entry popup, from choosing the start button to handing the match to the arena
 * hub. ArenaEntryPopup supplies the common parts: the placement button, the nickname prompt and
 * the reset of the start buttons. ArenaContentPopup decides which start button shows and how the
 * match begins. Its showPopup stores the matching type before opening, because drawTicketButton,
 * run as a callback, and later startBattle both depend on it.
 */
#include "features/content_entry/arena_content_popup.h"

#include "features/team_editing/unit_deck_location_popup.h"

#include <string>
#include <utility>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/arena/town_arena_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

constexpr int kClassicArenaSlotType = 1;
constexpr int kTicketRewardType = 3;
constexpr int kTicketItem = 401;
constexpr int kNicknameMaxLength = 10;

// Takes a language key, not finished text; the title is the same for each alert.
void arenaAlert(const char* body) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang(body), nullptr, nullptr);
}

}  // namespace

ArenaContentPopup* ArenaContentPopup::create() { return initSharedPopup(new ArenaContentPopup); }

void ArenaEntryPopup::initUI() {
    // The base must build first: the panel, price button and title label used below come from it.
    ContentDeckPopup::initUI();
    placeButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(144.0f, 114.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_PlaceButton(sender); });
    if (placeButton != nullptr) {
        placeButton->setName("placeButton");
        // Lines up with the price button if there is one, else sits at 47 percent of the panel's
        // height, for example 94 in a panel 200 high.
        const float y = priceButton != nullptr ? priceButton->getPositionY() : bottomPanel->getContentSize().height * 0.47f;
        placeButton->setPosition(bottomPanel->getContentSize().width * 0.865f, y);
        placeButton->setText(Language::Lang("common_708"), 0.0f);
        if (placeButton->label != nullptr) placeButton->label->setMaxScaleWidth(130.0f);
        bottomPanel->addChild(placeButton);
    }
    titleLabel->setString(Language::Lang("common_555"));
}

void ArenaContentPopup::showPopup(DeckChanged callback, MATCHING_TYPE type) {
    slotType = kClassicArenaSlotType;
    matchingType = type;
    openStandard(std::move(callback), [this] { drawTicketButton(); });
}

// Hides both start buttons and leaves it to the caller to show the one that fits. The placement
// button stays available in every case.
void ArenaEntryPopup::resetStartButtons() {
    if (freeButton != nullptr) freeButton->setVisible(false);
    if (priceButton != nullptr) priceButton->setVisible(false);
    if (placeButton != nullptr) placeButton->setVisible(true);
}

void ArenaContentPopup::drawTicketButton() {
    resetStartButtons();
    if (freeButton == nullptr || priceButton == nullptr) return;
    // Repeat and named matches show the free button without looking at tickets.
    if (matchingType == MATCHING_REPEAT || matchingType == MATCHING_NAMED) {
        freeButton->setVisible(true);
        freeButton->setText(Language::Lang(matchingType == MATCHING_REPEAT ? "common_1038" : "common_1517"), 0.0f);
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    const int arenaType = user.getArenaSelectType();
    // The selected type is checked before it is used as an index. One out of range counts as 0
    // tickets and so leads to the ticket item's price below.
    const int tickets = arenaType >= 0 && arenaType < UserInfo::kArenaTypes
                            ? user.arenaStanding.freeMatches[static_cast<std::size_t>(arenaType)]
                            : 0;
    if (tickets < 1) {
        // Without a free ticket the match costs one arena ticket item: its icon, then the text
        // over the count the price data writes.
        priceButton->setVisible(true);
        priceButton->setPriceData(kTicketRewardType, kTicketItem, 1);
        priceButton->setPriceText(Language::Lang("common_1230"), 0.0f);
        return;
    }
    freeButton->setVisible(true);
    const int limit = GameManager::GetSettingInt(E_SETTING::ARENA_TICKET_MAX);
    freeButton->setText(ZubUtils::format(Language::Lang("common_679").c_str(), tickets, limit), 0.0f);
}

void ArenaContentPopup::startBattle() {
    if (matchingType != MATCHING_NAMED) {
        // An empty nickname stands for a match without a chosen opponent.
        matchNamed("");
        return;
    }
    askNickname([this](const std::string& nickname) { matchNamed(nickname); });
}

// An empty text or the player's own nickname brings an alert and leaves the prompt open, so the
// player can correct the entry. Only an accepted name closes it.
void ArenaEntryPopup::askNickname(std::function<void(const std::string&)> matched) {
    // The popup lives for the run (the HUD keeps it), so the edit popup may hold it bare.
    PopupManager::getInstance()->showEditPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1516"), Language::Lang("common_825"), "",
        kNicknameMaxLength,
        [matched = std::move(matched)](const std::string& text) {
            SoundManager::SoundEffectStart(system_popup::kButtonSound);
            if (text.empty()) {
                arenaAlert("common_159");
                return;
            }
            if (text == UserInfo::getInstance().getNickname()) {
                arenaAlert("common_782");
                return;
            }
            // The prompt is closed before matched runs, so whatever that opens does not meet it
            // still showing.
            PopupManager::getInstance()->hideEditPopup();
            if (matched) matched(text);
        },
        [](const std::string&) { PopupManager::getInstance()->hideEditPopup(); }, false);
}

// Both ways of starting end here. Without a hub nothing opens and only a warning is logged.
void ArenaContentPopup::matchNamed(const std::string& nickname) {
    TownArenaPopup* hub = TownArenaPopup::shared();
    if (hub == nullptr) {
        platform::Log::warning("arena entry: no arena hub to match from");
        return;
    }
    hub->showMatchingPopup(nickname);
}

void ArenaEntryPopup::onClick_PlaceButton(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The arena type is read at the press, so the board follows the current selection.
    UnitDeckLocationPopup* board = UnitDeckLocationPopup::create(UserInfo::getInstance().getArenaSelectType());
    if (hud != nullptr && board != nullptr) hud->addPopup(board, true);
}

// Falls back to the price button without checking it, so the result can be null or a hidden
// button.
ZubNode::ZubButtonItem* ArenaEntryPopup::getStartButton() const {
    if (freeButton != nullptr && freeButton->isVisible()) return freeButton;
    return priceButton;
}
