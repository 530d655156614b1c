/*
 * Builds the shared entry popup and carries a click on its start button through to the battle. The
 * usual opening is openStandard, which reads the deck index, shows the popup with the team editor
 * on slotType and then runs the content's button step. A start goes through readyToStart and the
 * team warnings of startFlowThen, then one more question if it is paid, and ends in the virtual
 * startBattle. A derived class must set slotType before opening, and buildFrame must run before
 * placeDeckView or anything else that uses the buttons.
 */
#include "features/content_entry/content_deck_popup.h"

#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_team_list.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/deck_info.h"
#include "state/presentation/content_locks.h"
#include "state/record_refs.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"
#include "toolkit/checked_number.h"

namespace {

constexpr const char* kEntryScreen = "content entry popup";
constexpr const char* kEntryFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kEntryPanelWidth = 700.0f;
constexpr float kEntryPanelHeight = 144.0f;
constexpr float kEntryButtonWidth = 260.0f;
constexpr float kEntryButtonHeight = 100.0f;
constexpr float kEntryFreeLabelWidth = 245.0f;
// One above the editor's 9, so the bottom panel and its start button are drawn over the editor
// wherever the two overlap.
constexpr int kEntryPanelZ = 10;
constexpr int kEntryDeckZ = 9;
constexpr int kEntrySupporterLock = 31;
constexpr int kEntryGems = 2;
constexpr int kEntryUnitSlots = 5;
constexpr const char* kEntryPassIcon = "res/ui/common/common_ad_icon_1.png";
constexpr const char* kEntryAdsIcon = "res/ui/movemap/movemap_icon_ads.png";

void entryAlert(PopupManager::TYPE type, const char* body, PopupManager::Callback yes) {
    PopupManager::getInstance()->showAlertPopup(type, Language::Lang("common_1017"), Language::Lang(body),
                                                std::move(yes), nullptr);
}

// Null entries and pets at evolution 0 do not count, so a player who has nothing else gets no
// warning about an empty pet place.
bool ownsAnyPet() {
    for (const InfoPet* pet : UserInfo::getInstance().getPet())
        if (pet != nullptr && pet->getEvolution() > 0) return true;
    return false;
}

}  // namespace

void ContentDeckPopup::initUI() {
    buildFrame(platform::Size(kPopupWidth, kPopupHeight), visibleSize.height / 2.0f,
               [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    // The height fills the room above the bottom panel: 1330 - 110 - 144 = 1076. placeDeckView
    // hangs the top at 1330 - 40 - 40 = 1250, so the editor ends at 174, just where the panel (30
    // + 144) begins. Change these numbers together.
    placeDeckView(DeckView::create(platform::Size(popupSize.width - 20.0f, popupSize.height - 110.0f - kEntryPanelHeight)));
}

void ContentDeckPopup::buildFrame(const platform::Size& size, float backgroundY,
                                  std::function<void(ZubNode::ZubButtonItem*)> close, bool withPrice) {
    popupSize = size;
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", popupSize, kEntryScreen);
    background->setPosition(visibleSize.width / 2.0f, backgroundY);
    addChild(background);
    const platform::Size frame = background->getContentSize();

    titleLabel = ui_nodes::label(Language::Lang("common_555"), kEntryFont, 32.0f, platform::Color3B(63, 52, 41));
    titleLabel->setPosition(frame.width / 2.0f, frame.height - 40.0f);
    background->addChild(titleLabel);

    // With an empty close function closeButton stays null; placeDeckView then falls back to the
    // height the button would have had.
    if (close) closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", std::move(close));
    if (closeButton != nullptr) {
        closeButton->setName("closeButton");
        closeButton->setPosition(frame.width - 40.0f, frame.height - 40.0f);
        background->addChild(closeButton);
    }

    bottomPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                  platform::Size(kEntryPanelWidth, kEntryPanelHeight), kEntryScreen);
    bottomPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomPanel->setPosition(frame.width / 2.0f, 30.0f);
    background->addChild(bottomPanel, kEntryPanelZ);
    // Both start buttons are put on this one point, (350, 67.68) on the 700 by 144 panel, so only
    // one of them may be visible at a time.
    const platform::Vec2 buttonAt(kEntryPanelWidth / 2.0f, kEntryPanelHeight * 0.47f);

    // When this is skipped priceButton stays null, so drawCountedEntry, which uses both buttons
    // unchecked, must not be called on such a popup.
    if (withPrice)
        priceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN,
                                          platform::Size(kEntryButtonWidth, kEntryButtonHeight),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_PriceButton(sender); });
    if (priceButton != nullptr) {
        priceButton->setName("priceButton");
        priceButton->setPosition(buttonAt);
        priceButton->setTitleText(Language::Lang("common_1091"), 26.0f);
        // Only a first text; drawCountedEntry writes the price that applies when it shows this
        // button.
        priceButton->setPriceText("50", 0.0f);
        priceButton->setPriceIcon(E_GOODS::GEM);
        bottomPanel->addChild(priceButton);
    }
    freeButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(kEntryButtonWidth, kEntryButtonHeight),
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_FreeButton(sender); });
    if (freeButton != nullptr) {
        freeButton->setName("freeButton");
        freeButton->setPosition(buttonAt);
        freeButton->setText(Language::Lang("common_677"), 0.0f);
        if (freeButton->label != nullptr) freeButton->label->setMaxScaleWidth(kEntryFreeLabelWidth);
        bottomPanel->addChild(freeButton);
    }
}

void ContentDeckPopup::placeDeckView(DeckView* view) {
    const platform::Size frame = background->getContentSize();
    const float closeY = closeButton != nullptr ? closeButton->getPositionY() : frame.height - 40.0f;
    deckView = view;
    if (deckView != nullptr) {
        deckView->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        deckView->setPosition(frame.width / 2.0f, closeY - 40.0f);
        background->addChild(deckView, kEntryDeckZ);
        deckView->changeDeckCallback = [this](bool changed) { onChangeDeck(changed); };
        // Team switching stays off until an opening turns it on, and hidePopup turns it off again
        // for the next round.
        deckView->deckChangeMode = false;
        deckView->setGoTownCallback([this] { hidePopup(); });
    }
}

// Reads no deck index and does not choose a team for the editor; the caller does that with the
// view's show, as TestFieldContentPopup does with slot type 0.
void ContentDeckPopup::showPopup(DeckChanged callback) {
    PopupBase::showPopup();
    changeDeckCallback = std::move(callback);
    if (DeckView* view = getDeckView()) view->deckChangeMode = true;
}

void ContentDeckPopup::openWithDeck(int shownSlotType) {
    PopupBase::showPopup();
    if (DeckView* view = getDeckView()) {
        view->deckChangeMode = true;
        view->show(shownSlotType, true);
    }
}

void ContentDeckPopup::openStandard(DeckChanged callback, std::function<void()> buttonStep) {
    // Entry popups live for the run; the hold only covers a scene torn down mid-read, and goes with
    // a read that has no answer too. The read raises and lowers the cover.
    const platform::RefPtr<ContentDeckPopup> self(this);
    // slotType is used twice, now for the request and again for the editor when the answer comes,
    // so it must be set before this call and left alone until then.
    PacketManager::TeamList::readContentDeckIdx(
        slotType, [self, callback = std::move(callback), step = std::move(buttonStep)](const char*) mutable {
            // Moving the callback out needs the mutable lambda and leaves it empty there, so the
            // handler serves a single answer. The button step comes last, when the popup is
            // already shown.
            self->changeDeckCallback = std::move(callback);
            self->openWithDeck(self->slotType);
            if (step) step();
        });
}

void ContentDeckPopup::openCallbackFirst(DeckChanged callback) {
    changeDeckCallback = std::move(callback);
    // Passes a copy, not a move: the member must stay filled while the read is under way, and it
    // is simply set again when the answer arrives.
    openStandard(changeDeckCallback, nullptr);
}

void ContentDeckPopup::hidePopup() {
    if (!isVisible()) return;
    if (Callback hide = getHideCallback()) {
        // Cleared before it is run, because the popup is still visible here and a callback that
        // calls hidePopup again would otherwise run itself once more.
        setHideCallback(nullptr);
        hide();
    }
    // Placed before the remove check so that both ways of closing clear the flag.
    if (GameScene* scene = GameScene::getInstance()) scene->setDamageTestFieldDeckPopup(false);
    if (getRemove()) {
        // The popup may be destroyed by this call, so the return is needed: the lines below use
        // its members.
        removePopup();
        return;
    }
    setVisible(false);
    // The entry popup is kept for the next opening; the screen that opened it is let go.
    changeDeckCallback = {};
    if (DeckView* view = getDeckView()) {
        view->close();
        view->deckChangeMode = false;
    }
}

void ContentDeckPopup::onClick_Close(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    // This can remove the popup, so the rest of the method uses no members. Without a HUD the
    // check below is passed over and the field team is restored.
    hidePopup();
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->isKindOfDungeon(true)) return;
    deck_view_rules::restoreFieldTeam();
}

void ContentDeckPopup::onClick_PriceButton(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    onClickPriceButton();
}

void ContentDeckPopup::onClick_FreeButton(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    onClickFreeButton();
}

void ContentDeckPopup::onChangeDeck(bool changed) {
    if (changeDeckCallback) changeDeckCallback(changed);
}

void ContentDeckPopup::onClickPriceButton() { startFlow(true); }

void ContentDeckPopup::onClickFreeButton() { startFlow(false); }

// Not just a question, despite being const: a team that passes also has the leader's equipment
// slot set, before any of the warnings is shown.
bool ContentDeckPopup::readyToStart() const {
    UserInfo& user = UserInfo::getInstance();
    if (user.isUnitSlotEmpty(slotType)) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                    Language::Lang("common_2293"), nullptr, nullptr);
        return false;
    }
    user.setLocalLeaderEquip(1);
    return true;
}

void ContentDeckPopup::startFlow(bool paid, const char* emptySlotRefusal) {
    startFlowThen(
        [this, paid] {
            if (paid)
                confirmPaidStart();
            else
                startBattle();
        },
        emptySlotRefusal);
}

// Shows at most one alert of its own and then runs `then`, either at once when there is nothing to
// warn about or from the alert's yes button. For a paid start `then` is confirmPaidStart, so the
// player may answer two alerts in a row.
void ContentDeckPopup::startFlowThen(std::function<void()> then, const char* emptySlotRefusal) {
    if (!readyToStart()) return;
    UserInfo& user = UserInfo::getInstance();
    const bool petOwned = ownsAnyPet();
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(kEntrySupporterLock);
    const bool supporterFree = equippableSupporterDeck() && ContentLocks::CheckContentLock(lock) &&
                               UserInfo::isSupportingAvailable(slotType);
    const DeckInfo* deck = user.getDeckInfo(slotType);
    // A missing deck counts as one with an empty slot. This also protects the getPet call further
    // down, which is reached only when emptySlot is false and the deck therefore exists.
    bool emptySlot = deck == nullptr;
    for (int slot = 0; deck != nullptr && slot < kEntryUnitSlots; ++slot)
        if (deck->getUnit(slot) == 0) emptySlot = true;
    // Comes before the choice of a warning, since a refusal has no yes that could go on to `then`.
    if (emptySlot && emptySlotRefusal != nullptr) {
        entryAlert(PopupManager::TYPE_ONE_BUTTON, emptySlotRefusal, nullptr);
        return;
    }
    // The first match wins, in the order empty hero slot, empty pet place, free supporter slot. A
    // team with four heroes and no pet is told about the hero slot only, and a yes starts without
    // naming the pet.
    const char* warning = nullptr;
    if (emptySlot)
        warning = "common_800";
    else if (deck->getPet() == 0 && petOwned)
        warning = "common_1660";
    else if (supporterFree)
        warning = "common_2294";
    if (warning == nullptr) {
        if (then) then();
        return;
    }
    entryAlert(PopupManager::TYPE_TWO_BUTTON, warning, std::move(then));
}

void ContentDeckPopup::confirmPaidStart() {
    // Gems are not looked at here; that is left to the content's own code.
    entryAlert(PopupManager::TYPE_TWO_BUTTON, "common_1092", [this] { startBattle(); });
}

ZubNode::ZubSpriteButton* ContentDeckPopup::addAdvertButton(std::function<void(ZubNode::ZubButtonItem*)> click,
                                                           const char* name, float x, float y) {
    auto* button = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_ads.png", "res/ui/common/common_btn_ads.png",
                                                    "res/ui/common/common_btn_1_off.png", std::move(click));
    if (button == nullptr) return nullptr;
    button->setName(name);
    // The size must be set before it is read below, because the label is placed by fractions of
    // it. At 260 wide the label may take 166.4 and is placed at x 161.2, which keeps the left side
    // for the icon.
    if (freeButton != nullptr) button->setTextureSize(freeButton->getContentSize());
    const platform::Size size = button->getContentSize();
    button->createLabel(Language::Lang("common_3181"), kEntryFont, 30.0f, platform::Color3B::WHITE);
    if (ZubNode::ZubLabel* label = button->label) {
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        label->setMaxScaleWidth(size.width * 0.64f);
        label->setPosition(size.width * 0.62f, size.height * 0.55f);
    }
    const bool pass = GameScene::isAdvertPassActive();
    button->createIconNoneFrame(pass ? kEntryPassIcon : kEntryAdsIcon);
    drawAdvertIcon(button, pass);
    button->setPosition(x, y);
    bottomPanel->addChild(button);
    return button;
}

// Sets texture, scale, anchor and position each time, so it can be called again on the same button
// when the pass state has changed. A button without an icon is left as it is.
void ContentDeckPopup::drawAdvertIcon(ZubNode::ZubSpriteButton* button, bool pass) {
    platform::Sprite* icon = button != nullptr ? button->icon : nullptr;
    if (icon == nullptr) return;
    icon->setTexture(pass ? kEntryPassIcon : kEntryAdsIcon);
    icon->setScale(pass ? 2.0f : 1.0f);
    icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    icon->setPosition(10.0f, button->getContentSize().height * 0.55f);
}

bool ContentDeckPopup::equippableSupporterDeck() const {
    UserInfo& user = UserInfo::getInstance();
    std::vector<InfoUnit*> placed = user.getEquipSupportUnitList(slotType);
    std::vector<InfoUnit*> candidates = user.getSupportingPossibleCharactersWithoutDeck(slotType);
    // Only the two counts are needed, so they are taken before the lists are released; the records
    // must not be used after that.
    const int equipped = static_cast<int>(placed.size());
    const int possible = static_cast<int>(candidates.size());
    releaseRecords(placed);
    releaseRecords(candidates);
    const int open = getOpenSupporterSlotCnt();
    // With 3 slots open, 1 supporter placed and 4 candidates this is true. With all 3 slots taken,
    // no slot open, or neither candidates nor placed supporters it is false.
    return open != 0 && possible != equipped && equipped != open;
}

int ContentDeckPopup::getOpenSupporterSlotCnt() const {
    // The team editor holds the one rule of the supporter slots.
    const DeckView* view = getDeckView();
    return view != nullptr ? view->getOpenSupporterSlotCnt() : 0;
}

// Hides both buttons first and then shows exactly one. Its choice is also the record of whether
// the entry is paid: several startBattle methods ask priceButton->isVisible() instead of counting
// again.
void ContentDeckPopup::drawCountedEntry(int limit, int used, int price, bool enableFree) {
    priceButton->setVisible(false);
    freeButton->setVisible(false);
    const int left = countLeft(limit, used);
    if (left >= 1) {
        freeButton->setVisible(true);
        // Needed by contents that disable the free button at times, as the tower does when the day
        // is used up. The price button's enabled state is not touched here, so a content that
        // changes it must set it on each drawing.
        if (enableFree) freeButton->setEnabled(true);
        freeButton->setText(ZubUtils::format(Language::Lang("common_676").c_str(), left, limit), 0.0f);
        return;
    }
    priceButton->setVisible(true);
    priceButton->setPriceText(ZubUtils::toString(price), 0.0f);
}

int ContentDeckPopup::entryPrice(float base, float increment, int count) {
    // Truncated only after the sum, so fractions add up first: base 10, increment 2.5 and count 3
    // give 17.5 and a price of 17, not 10 + 3 x 2 = 16.
    return static_cast<int>(base + increment * static_cast<float>(count));
}

void ContentDeckPopup::finishEntry(const char* openerName) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // Null means that the caller has no HUD popup to hide by name; allPopupClose runs either way.
    if (openerName != nullptr) hud->hidePopup(openerName);
    hud->allPopupClose(false);
}

bool ContentDeckPopup::hasGems(int price) {
    // Compared as signed 64-bit numbers, so a price of zero or below passes even with no gems.
    return static_cast<std::int64_t>(UserInfo::getInstance().getGoods(kEntryGems)) >= price;
}
