/*
 * Declares a popup whose upper panel is redrawn for one guest at a time by setCellInfo, above a
 * lower panel of tabs, guest cells and page buttons. setCellInfo refreshes the figure, hearts and
 * status, then hands over to setDesc for the quest text. The upper panel's nodes must be built
 * before either runs: setCellInfo returns early without its panel, but setDesc writes to its label
 * and button untested. quickTarget carries the result of a draw to a later click, since setDesc
 * sets it and onClick_QuickBtn reads it.
 */
#pragma once
#include <array>

#include "features/pub/town_pub_guest_look.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class InfoPubGuest;
class TownPubGuestCell;
namespace platform {
class LayerColor;
class Scale9Sprite;
class SkeletonAnimation;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The pub's guest book: a tab per guest kind, pages of 15 guests with their take buttons, and an
// upper panel showing the chosen guest large with its hearts, status and current quest.
class TownPubGuestPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownPubGuestPopup";
    static constexpr int kTabs = 3;
    static constexpr int kPageCells = 15;
    static constexpr int kGuestBookTutorial = 22;

    static TownPubGuestPopup* create();

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;

    void drawInfo();
    // A null guest leaves the previous drawing in place. levelUp adds the one-shot effect and
    // nothing else: the level shown comes from the guest, so its data must be updated before the
    // call.
    void setCellInfo(InfoPubGuest* guest, bool levelUp);
    // Clears the text and quick button before looking at the guest, so null blanks them here,
    // unlike in setCellInfo.
    void setDesc(InfoPubGuest* guest);

    void onClick_CloseBtn(ZubNode::ZubButtonItem* button);
    void onClick_QuickBtn(ZubNode::ZubButtonItem* button);
    void onClick_TapBtn(ZubNode::ZubButtonItem* button);
    void onClick_LeftBtn(ZubNode::ZubButtonItem* button);
    void onClick_RightBtn(ZubNode::ZubButtonItem* button);

    int getCurrentTab() const { return currentTab; }
    int getCurrentPage() const { return currentPage; }
    int getPageCount() const { return pageCount; }
    int getQuickTarget() const { return quickTarget; }
    const platform::RefVector<TownPubGuestCell>& getCells() const { return cells; }
    const platform::RefVector<platform::Sprite>& getPageDots() const { return pageDots; }
    // tab must lie in 0 to kTabs - 1: the cast turns -1 into a huge index, and the array's
    // operator[] does no bounds check.
    ZubNode::ZubSpriteButton* getTab(int tab) const { return tabs[static_cast<std::size_t>(tab)]; }
    platform::LayerColor* getLockCover(int tab) const { return lockCovers[static_cast<std::size_t>(tab)]; }
    ZubNode::ZubSpriteButton* getLeftButton() const { return leftButton; }
    ZubNode::ZubSpriteButton* getRightButton() const { return rightButton; }
    ZubNode::ZubSpriteButton* getQuickButton() const { return quickButton; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getStatusLabel() const { return statusLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    platform::SkeletonAnimation* getFigure() const { return figure; }
    platform::SkeletonAnimation* getLevelUpEffect() const { return levelUpEffect; }
    const pub_guest_look::Hearts& getHearts() const { return hearts; }
    platform::Scale9Sprite* getLowerPanel() const { return lowerPanel; }

    const char* getTypeName() const override { return kName; }

protected:
    TownPubGuestPopup() = default;

private:
    void buildUpperPanel(const platform::Size& back);
    void buildLowerPanel(const platform::Size& back);
    void startGuestBookTutorial();
    void selectTab(int tab);

    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* upperPanel = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Sprite* pedestal = nullptr;
    // Replaced by whatever drawFigure returns on each draw, so a copy kept across setCellInfo may
    // no longer match.
    platform::SkeletonAnimation* figure = nullptr;
    pub_guest_look::Hearts hearts{};
    ZubNode::ZubLabel* statusLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubSpriteButton* quickButton = nullptr;
    platform::SkeletonAnimation* levelUpEffect = nullptr;
    // Field index of the shown quest when its type is 2 to 5, otherwise -1, which makes the quick
    // click do nothing but sound.
    int quickTarget = -1;
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabs{};
    std::array<platform::LayerColor*, kTabs> lockCovers{};
    platform::Scale9Sprite* lowerPanel = nullptr;
    platform::RefVector<TownPubGuestCell> cells;
    platform::RefVector<platform::Sprite> pageDots;
    ZubNode::ZubSpriteButton* leftButton = nullptr;
    ZubNode::ZubSpriteButton* rightButton = nullptr;
    int currentTab = 0;
    int currentPage = 0;
    int pageCount = 0;
};
