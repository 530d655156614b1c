#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/geometry.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class DeckView;
class PriceButton;
class TextButton;

// The entry popup of a battle content: the content's team in the team editor, a title, a close
// button and one start button, free or paid, at the bottom. A start first passes the warnings
// about the team; what it costs and how the content is entered belong to each content.
class ContentDeckPopup : public PopupBase {
public:
    using DeckChanged = std::function<void(bool)>;

    static constexpr float kPopupWidth = 724.0f;
    static constexpr float kPopupHeight = 1330.0f;

    void initUI() override;
    using PopupBase::showPopup;
    // Shows the popup over the others, keeps the callback told about team switches and lets the
    // editor switch the content's team.
    virtual void showPopup(DeckChanged callback);
    // Nothing while hidden. Runs the hide callback once, clears the damage test field's deck
    // flag, then removes the popup (remove flag) or hides it with its editor closed.
    void hidePopup() override;
    virtual DeckView* getDeckView() const { return deckView; }
    virtual void onClickPriceButton();
    virtual void onClickFreeButton();
    // Enters the content; nothing in the base.
    virtual void startBattle() {}

    void onClick_PriceButton(ZubNode::ZubButtonItem* sender);
    void onClick_FreeButton(ZubNode::ZubButtonItem* sender);
    void onChangeDeck(bool changed);
    // A supporter could still join: slots are open, candidates are left and not every open slot
    // is taken.
    bool equippableSupporterDeck() const;
    // The highest supporter slot open by the heroes' evolutions, 0 when none.
    int getOpenSupporterSlotCnt() const;
    TextButton* getFreeButton() const { return freeButton; }
    PriceButton* getPriceButton() const { return priceButton; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Scale9Sprite* getBottomPanel() const { return bottomPanel; }
    int getSlotType() const { return slotType; }

    const char* getTypeName() const override { return "ContentDeckPopup"; }

protected:
    ContentDeckPopup() = default;

    // The X: hides the popup; outside the dungeons the heroes wear the field team's equipment
    // and supporter skills again.
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    // The frame of every entry popup: the background of that size at that height, the title, the
    // close button with its action (none without one), the bottom panel, the price button (when
    // asked) and the free button.
    void buildFrame(const platform::Size& size, float backgroundY, std::function<void(ZubNode::ZubButtonItem*)> close,
                    bool withPrice = true);
    // The team editor under the title, telling this popup of team switches.
    void placeDeckView(DeckView* view);
    // The common end of a deck index read: shown, editor on the slot type.
    void openWithDeck(int shownSlotType);
    // The usual opening: the deck index of the slot type read behind the loading overlay, then
    // the popup shown with the callback kept, and the content's start button drawn.
    void openStandard(DeckChanged callback, std::function<void()> buttonStep);
    // The callback kept at once; the start button was fixed when the popup was built.
    void openCallbackFirst(DeckChanged callback);
    // The free entries left against a limit as "common_676", else the price of the next paid
    // entry; the free button is enabled when asked.
    void drawCountedEntry(int limit, int used, int price, bool enableFree);
    // A gem price: base + increment x count, in floating point and truncated once.
    static int entryPrice(float base, float increment, int count);
    // The enter steps every start ends with: the HUD popup of that name hidden, every popup closed.
    static void finishEntry(const char* openerName);
    static bool hasGems(int price);
    // A team without a hero cannot start (the one-button alert); any other start first makes
    // the leader's equipment slot the first.
    bool readyToStart() const;
    // The last question of a paid start; yes starts.
    void confirmPaidStart();
    // The advert entry button at (x, y) of the bottom panel, the free button's size, with its
    // label and the advert pass's icon or the advert icon; null when it cannot be made.
    ZubNode::ZubSpriteButton* addAdvertButton(std::function<void(ZubNode::ZubButtonItem*)> click, const char* name, float x,
                                              float y);
    // The advert pass's icon at twice the size, else the advert icon, at the button's left.
    static void drawAdvertIcon(ZubNode::ZubSpriteButton* button, bool pass);

    platform::Size popupSize;
    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    DeckView* deckView = nullptr;
    PriceButton* priceButton = nullptr;
    TextButton* freeButton = nullptr;
    DeckChanged changeDeckCallback;
    std::uint8_t slotType = 0;

    // The warnings before a start; `paid` ends them with the paid confirmation. A content that
    // takes only full teams names the refusal an empty slot shows instead of its warning.
    void startFlow(bool paid, const char* emptySlotRefusal = nullptr);
    // The same warnings ending in `then`, for a start that is not the popup's own.
    void startFlowThen(std::function<void()> then, const char* emptySlotRefusal = nullptr);
};

// An entry popup that goes by its own kind's name (`Self::kName`).
template <class Self>
class NamedContentPopup : public ContentDeckPopup {
public:
    const char* getTypeName() const override { return Self::kName; }

protected:
    NamedContentPopup() = default;
};
