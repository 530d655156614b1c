#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <vector>

#include "features/shop/package_popup_cell.h"
#include "features/shop/package_popup_shop_cell.h"
#include "platform/core/color.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoNewTimingPackage;
class InfoWeekPackage;
class CellItem;
namespace GameWeb::Document::Protocol::Definition {
struct proto_specialPackageList;
}  // namespace GameWeb::Document::Protocol::Definition

// The package shop: a tab row over a list of package offers, with a banner area at the top. One is
// made per opening and leaves the HUD when hidden. This is its frame: the tabs, the title, the list
// viewport and the tab marks.
class PackagePopup : public PopupBase {
public:
    static constexpr const char* kName = "PackagePopup";
    enum PACKAGE_TAP : std::int32_t {
        TAP_SUBSCRIPTION = 0,
        TAP_DAILY = 1,
        TAP_WEEKLY = 2,
        TAP_MONTHLY = 3,
        TAP_LEVEL = 4,
        TAP_COSTUME = 5,
        TAP_SPECIAL_EVENT_1 = 6,
        TAP_SPECIAL_LIMIT = 7,
        TAP_SPECIAL_EVENT_2 = 8,
        TAP_SPECIAL_EVENT_3 = 9,
        TAP_SPECIAL_EVENT_4 = 10,
    };
    // Tabs 0 to 5 have a button.
    static constexpr int kTabButtons = 6;
    static constexpr float kPanelWidth = 724.0f;
    static constexpr float kPanelHeight = 1280.0f;
    static constexpr float kTabHeight = 80.0f;

    // A shop that, shown through the base form, opens on that tab.
    static PackagePopup* create(int tab, bool keepTab);

    void initUI() override;
    // Opens on the tab it was made for.
    void showPopup() override;
    // keepTab: stay on the tab even when a level package has been bought.
    void showPopup(PACKAGE_TAP tab, bool keepTab);
    // The special limited packages of one timing offer; a null package only records tab 7.
    void showPopup(InfoNewTimingPackage* package);
    void drawInfo();
    // Stops the countdown first.
    void hidePopup() override;
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    // --- The banner and its countdown (package_popup_banner.cpp).
    // The current tab's banner texts and picture: packed when its address text is empty, else
    // downloaded through the image cache.
    void drawBanner();
    // The downloaded picture's file; an empty path keeps the spinner turning.
    void drawCdn(const std::string& path);
    // The countdown plate of the current tab; tabs 0, 4 and 5 have none.
    void drawTime(float elapsed);
    platform::Layer* getBannerLayer() const { return bannerLayer; }
    platform::Sprite* getBannerImage() const { return bannerImage; }
    platform::Sprite* getBannerSpinner() const { return bannerSpinner; }
    platform::Scale9Sprite* getTimerBox() const { return timerBox; }
    ZubNode::ZubLabel* getTimerLabel() const { return timerLabel; }
    ZubNode::ZubLabel* getBannerTitle() const { return bannerTitle; }
    ZubNode::ZubLabel* getBannerText() const { return bannerText; }
    ZubNode::ZubLabel* getBannerNote() const { return bannerNote; }
    void onClick_Tap(ZubNode::ZubButtonItem* sender);

    // --- The lists (package_popup_lists.cpp). Rows are made once and reused by every tab.
    static constexpr float kRowWidth = 680.0f;
    static constexpr float kShortRow = 216.0f;
    static constexpr float kTallRow = 266.0f;
    static constexpr float kRowGap = 20.0f;
    // The packages of the current tab, not the monthly one.
    void drawPackageList();
    // The monthly products, the two monthly cards last.
    void drawMonthlyList();
    // The one-time banner's button: the package shop again, on the level tab.
    void onClick_OnlyOnce(ZubNode::ZubButtonItem* sender);
    // The packages the current tab lists, in order, shown or not (advert package included).
    std::vector<platform::RefPtr<InfoWeekPackage>> gatherPackages() const;
    const platform::RefVector<PackagePopupCell>& getPackageCells() const { return packageCells; }
    const platform::RefVector<PackagePopupShopCell>& getMonthlyCells() const { return monthlyCells; }

    // --- The bonus mileage of the special-event tabs (package_popup_mileage.cpp).
    // The current special-event tab's group (a retained copy); empty on every other tab.
    std::vector<platform::RefPtr<InfoWeekPackage>> getCurrentSpecialPackage() const;
    // The bonus type of the group's first package; 0 for an empty group.
    int getCurrentBonusPackageType() const;
    // A non-empty group whose bonus type has bonus rows.
    bool isHaveBonusPackage() const;
    // The panel from the bonus rows, the purchases counted and the steps claimed.
    void drawMileage();
    // Claims step i + 1 (steps before the last) or the last bonus row's step (i = n - 1).
    void onClick_MileageStep(int i);
    platform::Node* getMileagePanel() const { return mileagePanel; }
    platform::Scale9Sprite* getMileageFill() const { return mileageFill; }
    platform::Scale9Sprite* getMileageGauge() const { return mileageGauge; }
    CellItem* getFinalRewardCell() const { return finalRewardCell; }
    int getBonusPurchaseCount() const { return bonusPurchaseCount; }
    const std::vector<int>& getClaimedSteps() const { return claimedSteps; }
    // Step i's reward cell, check mark and claim button (the large cell's for the last step).
    struct MileageStep {
        platform::Node* node = nullptr;
        platform::Node* rewardNode = nullptr;
        CellItem* reward = nullptr;
        platform::Node* check = nullptr;
        platform::Node* button = nullptr;
    };
    MileageStep getMileageStep(int i) const;

    int getTab() const { return tab; }
    int getRequestedTab() const { return requestedTab; }
    bool getKeepTab() const { return keepTab; }
    bool getFirstDraw() const { return firstDraw; }
    InfoNewTimingPackage* getTimingPackage() const { return timingPackage; }
    platform::Scale9Sprite* getBackground() const { return popupBackground; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    const std::array<ZubNode::ZubSpriteButton*, kTabButtons>& getTabButtons() const { return tabButtons; }
    const std::array<ZubNode::ZubLabel*, kTabButtons>& getTabLabels() const { return tabLabels; }
    const std::array<platform::Sprite*, kTabButtons>& getTabAlarms() const { return tabAlarms; }
    platform::ScrollView* getListView() const { return listView; }
    platform::Scale9Sprite* getListTopShadow() const { return listTopShadow; }

    const char* getTypeName() const override { return "PackagePopup"; }

protected:
    PackagePopup(int tab, bool keepTab) : requestedTab(tab), keepTab(keepTab) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
    static bool isSpecialEventTab(int tab);
    void buildMileage();
    // Resets the mileage and reads it again when the tab has one.
    void readMileage();
    void applyMileage(const GameWeb::Document::Protocol::Definition::proto_specialPackageList* list);
    // Lays the placed tabs out over `slots` equal slots of the row.
    void layTabs(const std::array<int, kTabButtons>& slotOf, int slots);
    float tabHangY() const;

    int requestedTab = 0;
    bool keepTab = false;
    int tab = TAP_SUBSCRIPTION;
    bool firstDraw = false;
    InfoNewTimingPackage* timingPackage = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* eventLine = nullptr;
    platform::Scale9Sprite* listTopShadow = nullptr;
    platform::ScrollView* listView = nullptr;
    std::array<ZubNode::ZubSpriteButton*, kTabButtons> tabButtons{};
    std::array<ZubNode::ZubLabel*, kTabButtons> tabLabels{};
    std::array<platform::Sprite*, kTabButtons> tabAlarms{};
    platform::Sprite* bannerSpinner = nullptr;
    platform::Scale9Sprite* popupBackground = nullptr;
    platform::Layer* bannerLayer = nullptr;
    platform::Sprite* bannerImage = nullptr;
    void buildBanner();
    ZubNode::ZubLabel* bannerTitle = nullptr;
    ZubNode::ZubLabel* bannerText = nullptr;
    ZubNode::ZubLabel* bannerNote = nullptr;
    platform::Scale9Sprite* timerBox = nullptr;
    ZubNode::ZubLabel* timerLabel = nullptr;
    platform::Node* mileagePanel = nullptr;
    platform::Scale9Sprite* mileageBackground = nullptr;
    platform::Scale9Sprite* mileageGauge = nullptr;
    platform::Scale9Sprite* mileageFill = nullptr;
    CellItem* finalRewardCell = nullptr;
    platform::Node* finalRewardEffect = nullptr;
    int mileageSteps = 0;
    int bonusPurchaseCount = 0;
    std::vector<int> claimedSteps;
    platform::RefVector<PackagePopupCell> packageCells;
    platform::RefVector<PackagePopupShopCell> monthlyCells;
};
