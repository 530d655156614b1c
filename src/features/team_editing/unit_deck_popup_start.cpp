// The team-editing popup's start buttons, the count line and list size, the start warnings and
// the hand-over to each content.
#include <string>
#include <utility>

#include "data/characters/info_pet.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/unit_deck_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace rules_ = deck_view_rules;

constexpr int kStartGems = 2;
constexpr int kStartItemReward = 3;
constexpr int kStartTicketKindZero = 401;
constexpr int kStartTicketOtherKinds = 410;
constexpr int kStartSupporterLock = 31;
constexpr int kStartArenaEvent = 7;
constexpr int kStartAutoRuns = 1;
constexpr int kStartNamedOpponent = 2;
constexpr int kStartNameLength = 10;

// Holds the one function that starts arena matching. As a local static it is created on first use,
// so it can be set from another file's start-up code whatever the order in which files are
// initialised.
UnitDeckPopup::MatchingStarter& startMatching() {
    static UnitDeckPopup::MatchingStarter starter;
    return starter;
}

// Matching is supplied from outside through SetMatchingStarter; until that has happened, a start
// only leaves a warning in the log.
void startMatchingWith(const std::string& name) {
    if (startMatching()) {
        startMatching()(name);
    } else {
        platform::Log::warning("team editing popup: no arena hub registered to match with");
    }
}

// Takes language keys rather than finished text, and gives the second button no action, so
// declining changes nothing.
void startAlert(PopupManager::TYPE type, const char* title, const char* body, PopupManager::Callback yes) {
    PopupManager::getInstance()->showAlertPopup(type, Language::Lang(title), Language::Lang(body), std::move(yes), {});
}

// Does nothing for a node that is not a ZubSpriteButton. The label sits slightly above the middle:
// at a content height of 114 its y is about 60.4.
void startButtonLayout(platform::Node* button, float width, float height) {
    auto* sprite = dynamic_cast<ZubNode::ZubSpriteButton*>(button);
    if (sprite == nullptr) return;
    sprite->setTextureSize(platform::Size(width, height));
    if (sprite->label) sprite->label->setPositionY(sprite->getContentSize().height * 0.53f);
}

}  // namespace

void UnitDeckPopup::SetMatchingStarter(MatchingStarter starter) { startMatching() = std::move(starter); }

// Lists the very object that SetMatchingStarter writes to, then lets the CvC part add its own.
void UnitDeckPopup::ListHooks(HookSlots& into) {
    addHookSlot(into, "UnitDeckPopup", "matchingStarter", startMatching());
    ListCvcHooks(into);
}

// The price rises with each paid entry. With a base of 50 and an increment of 25, two paid entries
// give 50 + 25 * 2 = 100. The button text and the gem check in startBattle both call this, so the
// price shown and the price tested follow one formula.
int UnitDeckPopup::monParkPrice() const {
    return truncatedInt(GameManager::GetSettingValue(E_SETTING::MONSTER_DUNGEON_RESPAWN_GEM) +
                            GameManager::GetSettingValue(E_SETTING::MONSTER_DUNGEON_RESPAWN_INCREMENT) *
                                static_cast<float>(UserInfo::getInstance().getMonParkPaidCount()));
}

// Puts the bottom bar into a common state first, then lets the content adjust it: CvC, the monster
// park, or the ten-hero arena. Other slot types keep the common state.
void UnitDeckPopup::setEnterButtons() {
    UserInfo& user = UserInfo::getInstance();
    priceStartButton->setTitleText(Language::Lang("common_1091"), 0);
    priceStartButton->setPriceIcon(static_cast<E_GOODS>(kStartGems));
    priceStartButton->setEnabled(true);
    // Visibility of this button carries meaning beyond the layout: askPaidStart asks for
    // confirmation, and startBattle checks the gems, only while it is visible. It must therefore
    // be hidden again on each pass.
    priceStartButton->setVisible(false);
    startButton->setEnabled(true);
    formationButton->setVisible(false);
    bottomHintLabel->setVisible(false);
    const platform::Size bar = bottomBar->getContentSize();
    startButton->setPosition(bar.width * 0.5f, bar.height * 0.47f);
    startButtonLayout(startButton, 260.0f, 114.0f);
    infoModeButton->setPosition(bar.width * 0.135f, bar.height * 0.47f);
    startButtonLayout(infoModeButton, 144.0f, 114.0f);
    // Shares its place and size with the start button, so the two should not be shown together.
    infoModeDoneButton->setPosition(bar.width * 0.5f, bar.height * 0.47f);
    startButtonLayout(infoModeDoneButton, 260.0f, 114.0f);

    if (isCvC) {
        setCvCEnterButtons();
        return;
    }
    if (slotType == kSlotMonsterPark) {
        titleLabel->setString(ZubUtils::format(Language::Lang("common_2289").c_str(), user.getMonParkStage()));
        const int free = rules_::setting(E_SETTING::MONSTER_DUNGEON_RESPAWN_COUNT);
        // getMonParkFreeCount() counts entries already used. With 3 free and 2 used, 1 remains and
        // the plain button shows 1 of 3; with 3 used, the priced button takes its place.
        const int remaining = free - user.getMonParkFreeCount();
        if (remaining >= 1) {
            startButton->setVisible(true);
            startButton->setText(ZubUtils::format(Language::Lang("common_676").c_str(), remaining, free), 0);
        } else {
            startButton->setVisible(false);
            priceStartButton->setVisible(true);
            priceStartButton->setPriceText(std::to_string(monParkPrice()), 0);
        }
        return;
    }
    if (slotType != kSlotTenHeroArena) return;
    formationButton->setVisible(true);
    titleLabel->setString(Language::Lang("common_968"));
    startButton->setVisible(false);
    const int kind = user.getArenaSelectType();
    // The cases are tried in order and the first match wins. The automatic and named-opponent
    // modes come before the event, and only the last case looks at the tickets left.
    if (arenaAutoMode == kStartAutoRuns) {
        startButton->setVisible(true);
        startButton->setText(Language::Lang("common_1038"), 0);
    } else if (arenaAutoMode == kStartNamedOpponent) {
        startButton->setVisible(true);
        startButton->setText(Language::Lang("common_1517"), 0);
    } else if (user.isEvent(kStartArenaEvent) && kind == 1) {
        startButton->setVisible(true);
        startButton->setText(Language::Lang("common_678"), 0);
    } else {
        // Kind 0 takes its maximum from the arena ticket setting and the other kinds from the
        // grand arena one. With at least one entry left the plain button shows the count; with
        // none the ticket button appears.
        const int left = user.getGrandArenaFreeCount(kind);
        const int most = rules_::setting(kind == 0 ? E_SETTING::ARENA_TICKET_MAX : E_SETTING::ARENA_GRAND_TICKET_MAX);
        if (left >= 1) {
            startButton->setVisible(true);
            startButton->setText(ZubUtils::format(Language::Lang("common_679").c_str(), left, most), 0);
        } else {
            priceStartButton->setVisible(true);
            // The ticket's icon and count, then the text over the count.
            priceStartButton->setPriceData(kStartItemReward, kind == 0 ? kStartTicketKindZero : kStartTicketOtherKinds, 1);
            priceStartButton->setPriceText(Language::Lang("common_1230"), 0);
        }
    }
}

// Refreshes the count line, sizes the scroll container to the number of owned heroes, and brings
// the saved scroll position back within its limits. The saved offset has to be shifted and clamped
// after the container is resized, because the limits are read from the list view.
void UnitDeckPopup::setEtc() {
    teamLabel->setString(ZubUtils::format(Language::Lang("common_553").c_str(), getDeckCurCount(), getDeckMaxCount()));
    const platform::Size view = listView->getViewSize();
    const float cell = listCells.empty() ? 0.0f : listCells.front()->getContentSize().height;
    // Rounds up to full rows of five: 10 heroes give 9 / 5 + 1 = 2 rows, 11 give 3. With 0 heroes,
    // -1 / 5 is 0 in integer division, so one row remains.
    const int rows = (getAllMyUnitCount() - 1) / 5 + 1;
    float height = static_cast<float>(static_cast<int>(cell * static_cast<float>(rows)));
    // A short list still fills the view, which also covers an empty list, where the cell height is
    // 0.
    if (height < view.height) height = view.height;
    const platform::Size container(view.width, height);
    listView->setContainerSize(container);
    // Moves the saved offset by the change in height, so growth from 800 to 1000 lowers y by 200.
    // Remembering the size makes sure that the same change is applied only once.
    if (container.width != lastContainerSize.width || container.height != lastContainerSize.height) {
        savedScrollOffset.y += lastContainerSize.height - container.height;
        lastContainerSize = container;
    }
    // Compares x first and looks at y only when both x are equal. The clamping below therefore
    // replaces the whole offset, not one coordinate.
    const auto above = [](const platform::Vec2& a, const platform::Vec2& b) {
        return a.x != b.x ? a.x > b.x : a.y > b.y;
    };
    const platform::Vec2 most = listView->getMaxContainerOffset();
    const platform::Vec2 least = listView->getMinContainerOffset();
    if (above(savedScrollOffset, most)) savedScrollOffset = most;
    if (above(least, savedScrollOffset)) savedScrollOffset = least;
    const platform::Vec2 kept = savedScrollOffset;
    // The pet and Zuvuvor tabs always open at the least offset. The saved one is written back
    // afterwards, so the hero lists return to their old place even if the call has changed it.
    if (equipType == TAB_PET || equipType == TAB_ZUVUVOR) {
        listView->setContentOffset(least, false);
        savedScrollOffset = kept;
    } else {
        listView->setContentOffset(savedScrollOffset, false);
    }
    // Stopped after the offset is set, so a scroll still under way does not carry the list off
    // again.
    listView->stopAllActions();
    listView->unscheduleAllCallbacks();
    if (!isCvC) cvcMatchButton->setVisible(false);
}

// Checks the team before a start. Marked heroes and an empty team stop it outright; lesser gaps
// raise one question that the player may accept. CvC skips all this and goes straight to
// startBattle.
void UnitDeckPopup::onClick_Start(platform::Node* /*sender*/) {
    rules_::buttonSound();
    infoBubble->setVisible(false);
    if (isCvC) {
        startBattle();
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    const bool petEmpty = user.isPetSlotEmpty(slotType);
    const bool supporterHint =
        equippableSupporterDeck() && rules_::lockOpen(kStartSupporterLock) && UserInfo::isSupportingAvailable(slotType);
    const bool teamEmpty = slotType == kSlotMonsterPark ? user.isMonsterParkEmpty() : user.isUnitSlotEmpty(slotType);
    bool slotFree = false;
    // Places are examined only while the hero tab is open; on another tab slotFree stays false and
    // its warning is not raised.
    if (equipType == TAB_HERO) {
        for (CellUnit* cell : slotCells) {
            if (cell->isBan()) {
                startAlert(PopupManager::TYPE_ONE_BUTTON, "common_994", "common_2292", {});
                return;
            }
            if (cell->isTaken()) {
                slotFree = true;
                break;
            }
        }
    }
    if (teamEmpty) {
        startAlert(PopupManager::TYPE_ONE_BUTTON, "common_994", "common_2293", {});
        return;
    }
    bool ownsPet = false;
    for (const InfoPet* pet : user.getPet()) ownsPet = ownsPet || pet->getEvolution() >= 1;
    user.setLocalLeaderEquip(1);
    // Only the first matching warning is shown. With a free hero place and an empty pet slot the
    // player sees common_800 alone, and accepting it moves on without asking about the pet. The
    // monster park never asks about pets.
    const char* warning = slotFree                                             ? "common_800"
                          : slotType != kSlotMonsterPark && petEmpty && ownsPet ? "common_1660"
                          : supporterHint                                       ? "common_2294"
                                                                                : nullptr;
    if (warning == nullptr) {
        askPaidStart();
        return;
    }
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang(warning),
        [this, keep = holdSelf()] { askPaidStart(); }, {});
}

// The second question on the way to a start, put only when the priced button is showing. A free
// start passes straight through.
void UnitDeckPopup::askPaidStart() {
    if (!priceStartButton->isVisible()) {
        startBattle();
        return;
    }
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_1092"),
        [this, keep = holdSelf()] { startBattle(); }, {});
}

// The last step, reached once the questions are answered, which hands over to the content. Slot
// types other than the monster park and the ten-hero arena do nothing here.
void UnitDeckPopup::startBattle() {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (isCvC) {
        startCvC();
        return;
    }
    if (slotType == kSlotMonsterPark) {
        // Gems are compared only for a paid entry; while free entries remain the priced button is
        // hidden and the balance does not matter.
        if (priceStartButton->isVisible() &&
            UserInfo::getInstance().getGoods(kStartGems) < static_cast<std::uint32_t>(monParkPrice())) {
            rules_::toast(Language::Lang("common_611"));
            return;
        }
        if (GameScene* scene = GameScene::getInstance()) scene->dungeonMonParkJoin();
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            hud->hidePopup("MonParkPopup");
            hud->allPopupClose(false);
        }
        return;
    }
    if (slotType != kSlotTenHeroArena) return;
    if (arenaAutoMode == kStartNamedOpponent) {
        askOpponentName();
        return;
    }
    startMatchingWith("");
}

// Asks for the opponent's name, at most 10 long by kStartNameLength. An empty name or the player's
// own raises an alert and leaves the input open for another try; any other name closes it and goes
// to the matching. The callbacks use no member of this popup, so they need not keep it alive.
void UnitDeckPopup::askOpponentName() {
    PopupManager::getInstance()->showEditPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1516"), Language::Lang("common_825"), "",
        kStartNameLength,
        [](const std::string& name) {
            rules_::buttonSound();
            if (name.empty()) {
                startAlert(PopupManager::TYPE_ONE_BUTTON, "common_1017", "common_159", {});
            } else if (name == UserInfo::getInstance().getNickname()) {
                startAlert(PopupManager::TYPE_ONE_BUTTON, "common_1017", "common_782", {});
            } else {
                PopupManager::getInstance()->hideEditPopup();
                startMatchingWith(name);
            }
        },
        [](const std::string&) { PopupManager::getInstance()->hideEditPopup(); }, false);
}
