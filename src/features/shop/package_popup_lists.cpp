// What each tab of the package shop lists, in which order, and how its rows are sized and placed.
#include <algorithm>
#include <set>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "features/shop/package_popup.h"
#include "net/messages/packet_manager_packages.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kPackageShopScreen = "package shop";
constexpr const char* kBannerName = "banner";
constexpr int kMonthlyShopType = 5;
constexpr int kOnlyOnceType = 301;
// A package with this many item slots or more gets the tall row, which has room for two lines of
// icons.
constexpr int kTallSlots = 6;
// Height reserved in the scroll content for each tall and each short row.
constexpr float kTallPitch = 286.0f;
constexpr float kShortPitch = 236.0f;

// Links a tab to its free advert package: the shop product it is made from, the setting that caps
// its uses and the timer that tells whether it can be claimed.
struct AdvertPackage {
    int tab;
    int product;
    E_SETTING limit;
    int timer;
};
constexpr AdvertPackage kAdverts[] = {
    {PackagePopup::TAP_DAILY, 5009, E_SETTING::AD_FREE_DAILY, 33},
    {PackagePopup::TAP_WEEKLY, 5010, E_SETTING::AD_FREE_WEEKLY, 34},
    {PackagePopup::TAP_MONTHLY, 5011, E_SETTING::AD_FREE_MONTHLY, 35},
};

// The renewal products, and the two monthly cards that close the list.
bool isRenewal(int idx) {
    // Products that drawMonthlyList leaves out of its rows altogether.
    return idx == 4011 || idx == 4014 || idx == 4015 || idx == 4017 || idx == 4019 || idx == 4021 || idx == 4023;
}
bool isMonthlyCard(int idx) { return idx == 4004 || idx == 4005; }
bool isAdvert(int idx) { return idx >= 5009 && idx <= 5011; }

bool isTall(const InfoWeekPackage& package) { return package.getItemSlotCount() >= kTallSlots; }

using PackageList = std::vector<platform::RefPtr<InfoWeekPackage>>;

// Each entry takes its own counted reference, so the list can mix table records with the advert
// packages made on the fly.
void append(PackageList& list, const std::vector<InfoWeekPackage*>& records) {
    for (InfoWeekPackage* record : records) list.emplace_back(record);
}

// A free advert package made from its shop product, copying the first gathered package's week
// and type (0 for both when the tab has none).
platform::RefPtr<InfoWeekPackage> advertPackage(const AdvertPackage& advert, const InfoShop& product,
                                                const PackageList& gathered) {
    auto* made = new InfoWeekPackage();
    platform::RefPtr<InfoWeekPackage> held(made);
    // Drops the reference that came with new, after held has taken its own. In the other order the
    // object could be destroyed before anything held it.
    made->release();
    if (!gathered.empty()) {
        made->setWeekIdx(gathered.front()->getWeekIdx());
        made->setPackageType(gathered.front()->getPackageType());
    }
    // The product's index becomes the package index, and that is how the cell and isAdvert
    // recognise the result as an advert package.
    made->setPackageIdx(product.getIdx());
    made->setPackageTitle(product.getNameKey());
    made->setSellConditionLv(1);
    made->setSellCount(GameManager::GetSettingInt(advert.limit));
    for (int n = 1; n <= 2; ++n) {
        made->setItemType(n, product.getRewardType(n));
        made->setItemIdx(n, product.getRewardIdx(n));
        made->setItemCount(n, product.getRewardCount(n));
    }
    made->settle();
    return held;
}

}  // namespace

// Collects the current tab's packages in display order. A tab without a case gives an empty list,
// and so does the special limit tab when no timing package is set.
PackageList PackagePopup::gatherPackages() const {
    PackageList list;
    GameManager& manager = GameManager::getInstance();
    PackageTables& packages = manager.packages();
    switch (tab) {
        case TAP_DAILY: append(list, packages.GetPackageDaily()); break;
        case TAP_WEEKLY: append(list, packages.GetPackageFixed().records()); break;
        case TAP_MONTHLY: append(list, packages.GetPackageLimit()); break;
        case TAP_LEVEL:
            // Level packages that are bought out drop off the list.
            append(list, packages.GetPackageLevel().findAll(
                             [](const InfoWeekPackage& package) { return package.getCount() < package.getSellCount(); }));
            break;
        case TAP_COSTUME: {
            std::set<int> seen;
            // One row for each sell condition value, keeping the first record found: values 1, 1,
            // 2 give two rows. insert reports false in second for a value already seen.
            for (InfoWeekPackage* package : packages.GetPackageCostume().records())
                if (seen.insert(package->getSellConditionLv()).second) list.emplace_back(package);
            break;
        }
        case TAP_SPECIAL_EVENT_1: append(list, packages.GetPackageSpecialEvent_1().records()); break;
        case TAP_SPECIAL_EVENT_2: append(list, packages.GetPackageSpecialEvent_2().records()); break;
        case TAP_SPECIAL_EVENT_3: append(list, packages.GetPackageSpecialEvent_3().records()); break;
        case TAP_SPECIAL_EVENT_4: append(list, packages.GetPackageSpecialEvent_4().records()); break;
        case TAP_SPECIAL_LIMIT:
            if (timingPackage) append(list, packages.GetPackageSpecialLimitList(timingPackage->getPackageID()));
            break;
        default: break;
    }
    // The tabs in the table are distinct, so at most one advert package is added.
    for (const AdvertPackage& advert : kAdverts) {
        if (advert.tab != tab) continue;
        const InfoShop* product = manager.shop().GetShopInfo(advert.product);
        if (!product) break;
        platform::RefPtr<InfoWeekPackage> made = advertPackage(advert, *product, list);
        // A claimable advert goes to the top and one still cooling down to the bottom. With three
        // records it lands at index 0 or index 3.
        if (UserInfo::getInstance().isAvailableCoolTime(advert.timer, made->getSellCount()))
            list.insert(list.begin(), made);
        else list.push_back(made);
    }
    return list;
}

// Sizes the scroll content, grows the pool of cells if needed, then fills and places one cell per
// package. Cells are kept between drawings and reused by index, so each one has to be fully
// redrawn for its new package.
void PackagePopup::drawPackageList() {
    if (!listView || tab == TAP_SUBSCRIPTION) return;
    const PackageList gathered = gatherPackages();
    const bool bannerWanted = timingPackage && (timingPackage->getType() == 1 || timingPackage->getType() == 2);

    int tall = 0;
    int shortRows = 0;
    for (const auto& package : gathered) (isTall(*package.get()) ? tall : shortRows) += 1;
    if (bannerWanted) {
        // The once-only package is looked up just to reserve room for the banner at the end.
        if (const InfoWeekPackage* once =
                GameManager::getInstance().packages().GetPackageSpecialLimit(timingPackage->getPackageID(), kOnlyOnceType))
            (isTall(*once) ? tall : shortRows) += 1;
    }
    const platform::Size view = listView->getViewSize();
    // Two tall and three short rows need 2 * 286 + 3 * 236 + 60 = 1340.
    const float content = static_cast<float>(tall) * kTallPitch + static_cast<float>(shortRows) * kShortPitch + 60.0f;
    listView->setContainerSize(platform::Size(view.width, content));
    // Heights grow upwards, so this offset shows the top of the content: a view of 900 over
    // content of 1340 starts at -440.
    listView->setContentOffset(platform::Vec2(0.0f, view.height - content));
    // A banner from the last drawing has to go first, or each redraw would stack another one.
    if (platform::Node* banner = listView->getContainer()->getChildByName(kBannerName)) banner->removeFromParent();

    const auto rowHeight = [this](const InfoWeekPackage& package) {
        return tab == TAP_COSTUME ? kShortRow : (isTall(package) ? kTallRow : kShortRow);
    };
    // Entered only when the pool is too small. The pool never shrinks here.
    if (packageCells.size() < gathered.size()) {
        for (std::size_t i = 0; i < gathered.size(); ++i) {
            const platform::Size size(kRowWidth, rowHeight(*gathered[i].get()));
            if (i < packageCells.size()) {
                packageCells.at(i)->setSize(size);
                continue;
            }
            PackagePopupCell* cell = PackagePopupCell::create(size);
            if (!cell) return;
            cell->setScrollView(listView);
            // Stays hidden until the loop below gives it a package, so a new cell whose package is
            // skipped does not appear blank.
            cell->setVisible(false);
            listView->getContainer()->addChild(cell);
            packageCells.pushBack(cell);
        }
    }

    float depth = 0.0f;
    bool first = true;
    for (std::size_t i = 0; i < gathered.size() && i < packageCells.size(); ++i) {
        InfoWeekPackage* package = gathered[i].get();
        // A package with nothing on sale is passed over without advancing depth, so it leaves no
        // gap. Advert packages are exempt because their count comes from a setting.
        if (!isAdvert(package->getPackageIdx()) && package->getSellCount() < 1) continue;
        PackagePopupCell* cell = packageCells.at(i);
        cell->setVisible(true);
        cell->setInfo(package);
        cell->drawInfo();
        const float g = isTall(*package) ? kTallRow : kShortRow;
        if (tab == TAP_COSTUME) {
            // Resizing comes before the last draw, since the draw methods place everything by the
            // background's size.
            cell->setSize(platform::Size(kRowWidth, kShortRow));
            cell->drawCostumeInfo();
        } else {
            cell->setSize(platform::Size(kRowWidth, g));
            cell->drawInfo();
        }
        if (first) {
            // depth runs from the top of the content to a row's centre, so the first row adds only
            // half its height. With short rows of 200 and a gap of 10, the centres lie 110, 320
            // and 530 below the top.
            depth = g / 2.0f + kRowGap;
            first = false;
        }
        cell->setPosition(view.width / 2.0f, content - depth - (isTall(*package) ? kRowGap : 0.0f));
        depth += g + kRowGap;
    }

    if (!bannerWanted) return;
    platform::Scale9Sprite* banner = ui_nodes::panel("res/ui/event/package_onlyonce_art_1.png", kPackageShopScreen);
    const platform::Size picture = banner->getOriginalSize();
    // The whole picture is the middle slice: it stretches evenly, corners and all.
    banner->setCapInsets(platform::Rect(0.0f, 0.0f, picture.width, picture.height));
    banner->setContentSize(platform::Size(picture.width * 2.0f, picture.height * 2.0f));
    banner->setName(kBannerName);
    // Placed 128 below the top of the content plus one short row height for each gathered package.
    banner->setPosition(view.width / 2.0f,
                        content - 20.0f - 108.0f - kShortRow * static_cast<float>(gathered.size()));
    listView->getContainer()->addChild(banner);
    const platform::Size bannerSize = banner->getContentSize();
    if (ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_OnlyOnce(sender); })) {
        const platform::Size buttonSize(190.0f, 80.0f);
        button->setTextureSize(buttonSize);
        button->setContentSize(buttonSize);
        button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        button->setPosition(bannerSize.width * 0.815f, bannerSize.height * 0.37f);
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang("common_2166"), Language::CommonFont(), 24.0f,
                                                   platform::Color3B(255, 255, 255));
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        label->setPosition(buttonSize.width * 0.5f, buttonSize.height * 0.6f);
        button->addChild(label);
        banner->addChild(button);
    }
}

// Closes this shop, reads the packages again and opens a new shop on the level tab. The callbacks
// capture nothing because this popup has already been told to close and may be gone when the
// answer arrives. Success and failure both take the loading popup down.
void PackagePopup::onClick_OnlyOnce(ZubNode::ZubButtonItem*) {
    hidePopup();
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Packages::readPackage([](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (!hud) return;
        if (PackagePopup* shop = PackagePopup::create(TAP_LEVEL, false)) {
            hud->addPopup(shop, false);
            shop->showPopup(TAP_LEVEL, false);
        }
    }, [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// Orders the products, then works in two passes, because a row's height is known only after it has
// been drawn, and the content height is needed before any row can be placed from the top.
void PackagePopup::drawMonthlyList() {
    if (!listView) return;
    const std::vector<InfoShop*> products = GameManager::getInstance().shop().GetShopVecInfo(kMonthlyShopType);
    std::vector<InfoShop*> ordered;
    for (InfoShop* product : products)
        if (!isRenewal(product->getIdx()) && !isMonthlyCard(product->getIdx())) ordered.push_back(product);
    int cards = 0;
    for (InfoShop* product : products) {
        // The cards keep their table order and follow everything else, two at most. Products 4004,
        // 4011, 4020, 4005 become 4020, 4004, 4005, with 4011 left out as a renewal.
        if (cards < 2 && isMonthlyCard(product->getIdx())) {
            ordered.push_back(product);
            ++cards;
        }
    }
    // With nothing to show, the list keeps its present content and size.
    if (ordered.empty()) return;
    // Adds rows until each product has one, so the indexing below stays in range. Rows from
    // earlier drawings are reused.
    while (monthlyCells.size() < ordered.size()) {
        PackagePopupShopCell* row = PackagePopupShopCell::create();
        if (!row) return;
        row->setScrollView(listView);
        listView->getContainer()->addChild(row);
        monthlyCells.pushBack(row);
    }
    if (platform::Node* banner = listView->getContainer()->getChildByName(kBannerName)) banner->removeFromParent();

    int total = 0;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        PackagePopupShopCell* row = monthlyCells.at(i);
        row->setVisible(true);
        row->setShopInfo(ordered[i]);
        row->drawInfo();
        total += static_cast<int>(row->getContentSize().height + kRowGap);
    }
    const platform::Size view = listView->getViewSize();
    const float content = static_cast<float>(total) + kRowGap;
    listView->setContainerSize(platform::Size(view.width, content));
    listView->setContentOffset(platform::Vec2(0.0f, view.height - content));
    // Starting one gap below the content's top leaves a margin there. Two rows of 200 with a gap
    // of 10 give a total of 420 and content of 430; the centres are at 320 and 110, and the last
    // row ends 10 above the bottom.
    float top = static_cast<float>(total);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        PackagePopupShopCell* row = monthlyCells.at(i);
        const float height = row->getContentSize().height;
        row->setPosition(view.width / 2.0f, top - height / 2.0f);
        top = top - height - kRowGap;
    }
}
