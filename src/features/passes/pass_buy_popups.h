#pragma once
#include <array>
#include <string>

#include <vector>

#include "data/rewards/struct_reward.h"
#include "features/passes/premium_pass_buy_items.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class TextButton;

// The pass purchase offers, one per pass family. `PassBuyPopup` is the small card of the season
// pass kinds without a screen of their own: the pass's name, what it unlocks, its first pass
// reward, the time left (kind 1 only) and the pass product's price. Each opening is a new popup;
// while the tutorial shows it hides at once.
class PassBuyPopup : public PopupBase {
public:
    static PassBuyPopup* create();
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    using PopupBase::showPopup;

    // The pass product of a kind: 6000 + kind.
    static int productOf(int passKind);
    // The kind's description key, empty for kinds without one.
    static const char* descriptionKeyOf(int passKind);
    // The description's text on one line.
    static std::string descriptionOf(int passKind);

    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::Scale9Sprite* getTimeBox() const { return timeBox; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getUnlocksLabel() const { return unlocksLabel; }
    ZubNode::ZubLabel* getHeadlineLabel() const { return headlineLabel; }
    TextButton* getOfferButton() const { return offerButton; }
    const char* getTypeName() const override { return "PassBuyPopup"; }

protected:
    PassBuyPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
    // Shows the time left of the pass in the time label every 0.1 s, the first time 0.1 s from now.
    void startLeftTime(double (*left)());

    platform::Scale9Sprite* card = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Scale9Sprite* timeBox = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    ZubNode::ZubLabel* unlocksLabel = nullptr;
    ZubNode::ZubLabel* headlineLabel = nullptr;
    TextButton* offerButton = nullptr;
};

// The tall offer of the jumping pass (kind 2): three headline rewards summed from the missions'
// "main_reward" slots, the time left and the product's price.
class NewPassBuyPopup : public PassBuyPopup {
public:
    static constexpr int kHeadlines = 3;

    static NewPassBuyPopup* create();
    void initUI() override;
    // Shows a copy of the headline reward of the sender's tag in the item information popup.
    void onClick_Items(ZubNode::ZubButtonItem* sender);

    const StructReward& getHeadline(int slot) const { return headlines[static_cast<std::size_t>(slot)]; }
    ZubNode::ZubLabel* getHeadlineCount(int slot) const { return headlineCounts[static_cast<std::size_t>(slot)]; }
    ZubNode::ZubSpriteButton* getHeadlineButton(int slot) const {
        return headlineButtons[static_cast<std::size_t>(slot)];
    }
    ZubNode::ZubLabel* getTopLabel() const { return topLabel; }
    ZubNode::ZubLabel* getBodyLabel() const { return bodyLabel; }
    ZubNode::ZubLabel* getFooterLabel() const { return footerLabel; }
    const char* getTypeName() const override { return "NewPassBuyPopup"; }

protected:
    NewPassBuyPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);

private:
    void sumHeadlines();

    std::array<StructReward, kHeadlines> headlines{};
    std::array<ZubNode::ZubLabel*, kHeadlines> headlineCounts{};
    std::array<ZubNode::ZubSpriteButton*, kHeadlines> headlineButtons{};
    ZubNode::ZubLabel* topLabel = nullptr;
    ZubNode::ZubLabel* bodyLabel = nullptr;
    ZubNode::ZubLabel* footerLabel = nullptr;
};

// The offer of the paid creature pass: what it unlocks, its headline reward, the season's time
// left (for the season pass only) and the price of product 6104.
class ZuvuvorPassBuyPopup : public PassBuyPopup {
public:
    static constexpr const char* kName = "ZuvuvorPassBuyPopup";
    static constexpr int kProduct = 6104;

    static ZuvuvorPassBuyPopup* create();
    bool init() override;
    void initUI() override;
    const char* getTypeName() const override { return "ZuvuvorPassBuyPopup"; }

protected:
    ZuvuvorPassBuyPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
};

// The offer of the premium pass in its two tiers side by side: the premium tier's column sums
// every pass reward of the whole pass, the deluxe tier's lists its package's first five goods. The
// tier flags of the last pass read decide the price buttons and which package is offered. It hides
// the premium pass popup behind it while it shows.
class PremiumPassBuyPopup : public PassBuyPopup, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "PremiumPassBuyPopup";
    static constexpr int kPassKind = 56;
    static constexpr int kPremiumProduct = 6056;
    // The deluxe package for a holder of the premium tier, and for a player without it.
    static constexpr int kDeluxeAfterPremium = 6156;
    static constexpr int kDeluxeAlone = 6256;

    static PremiumPassBuyPopup* create();
    ~PremiumPassBuyPopup() override;
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    using PopupBase::showPopup;
    void drawCdn(const std::string& path);
    void scrollViewDidScroll(platform::ScrollView* view) override;

    // The pass rewards of every level summed by kind: gems first, then item 30035, then the rest.
    static std::vector<StructReward> premiumRewards();

    const std::vector<PremiumPassBuyPremiumItem*>& getPremiumRows() const { return premiumRows; }
    const std::vector<PremiumPassBuyDeluxItem*>& getDeluxeRows() const { return deluxeRows; }
    platform::ScrollView* getPremiumList() const { return premiumList; }
    platform::Sprite* getBanner() const { return banner; }
    TextButton* getPremiumButton() const { return premiumButton; }
    TextButton* getDeluxeButton() const { return deluxeButton; }
    const char* getTypeName() const override { return "PremiumPassBuyPopup"; }

protected:
    PremiumPassBuyPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);

private:
    platform::Sprite* banner = nullptr;
    platform::ScrollView* premiumList = nullptr;
    platform::ScrollView* deluxeList = nullptr;
    std::vector<PremiumPassBuyPremiumItem*> premiumRows;
    std::vector<PremiumPassBuyDeluxItem*> deluxeRows;
    TextButton* premiumButton = nullptr;
    TextButton* deluxeButton = nullptr;
};
