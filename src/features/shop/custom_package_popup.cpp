/*
 * Shows the custom packages of the running event as a scrolling list under a banner with the time
 * left. showPopup first reads the player's picks from the server, then shows the popup, draws the
 * list and starts a one second timer for the clock. drawPackageList gathers the table's packages
 * and the advert package into entries, and gives each drawn entry the cell of the same index. The
 * static helpers decide which slots are choices and whether they are filled; the cells rely on
 * them too.
 */
#include "features/shop/custom_package_popup.h"

#include <algorithm>
#include <new>

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "features/shop/custom_package_popup_cell.h"
#include "features/shop/package_notice.h"
#include "net/messages/packet_manager_packages.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kCustomPackageScreen = "custom packages";
constexpr const char* kCustomPackageTimeKey = "custom_package_time";
const platform::Size kCustomPackagePanel{724.0f, 1280.0f};
constexpr float kCustomShortRow = 216.0f;
constexpr float kCustomTallRow = 266.0f;
constexpr float kCustomRowGap = 20.0f;
// A package of this many filled slots or more lays them out on two rows.
constexpr int kCustomTallSlots = 6;

// The flag exists for its initialiser, which runs during static initialisation and registers the
// factory under the popup's name, so screens can be opened by name without calling this class.
const bool customPackageScreenRegistered = [] {
    GameSceneUI::SetScreenFactory(CustomPackagePopup::kName,
                                  []() -> platform::Node* { return CustomPackagePopup::create(); });
    return true;
}();

// The cell's drawInfo tests for 6 slots by itself when it picks one or two rows, so both places
// must change together or the row height will not fit the layout.
bool customIsTall(const InfoWeekPackage& package) { return package.getItemSlotCount() >= kCustomTallSlots; }

// The advert package, made from its shop row as the list needs it.
InfoWeekPackage* makeAdvertPackage(const InfoShop& row) {
    auto* advert = new (std::nothrow) InfoWeekPackage();
    if (advert == nullptr) return nullptr;
    // The advert borrows week and type from the first package of the group, so it passes as one of
    // them; with an empty group both are 0.
    const std::vector<InfoWeekPackage*> group = GameManager::getInstance().packages().GetPackageCustom();
    advert->setWeekIdx(group.empty() ? 0 : group.front()->getWeekIdx());
    advert->setPackageType(group.empty() ? 0 : group.front()->getPackageType());
    // This index is how the list and the cell recognise the advert package later on.
    advert->setPackageIdx(CustomPackagePopup::kAdvertPackage);
    advert->setPackageTitle(row.getNameKey());
    advert->setSellConditionLv(1);
    // The advert's sell count is the setting's limit, which is then passed to the cool time check
    // here and in the cell.
    advert->setSellCount(GameManager::GetSettingInt(E_SETTING::AD_FREE_CUSTOM));
    // Reward slots in the tables are numbered from 1, while the player's picks are stored by
    // position from 0.
    for (int n = 1; n <= 2; ++n) {
        advert->setItemType(n, row.getRewardType(n));
        advert->setItemIdx(n, row.getRewardIdx(n));
        advert->setItemCount(n, row.getRewardCount(n));
    }
    advert->settle();
    advert->setCount(0);
    // The caller gets an object it does not own; it lives on because drawPackageList puts it in a
    // RefVector.
    advert->autorelease();
    return advert;
}

}  // namespace

CustomPackagePopup* CustomPackagePopup::create() { return initSharedPopup(new (std::nothrow) CustomPackagePopup); }

// Defined here, where the cell and package types are complete, because the header only declares
// them and the RefVector members have to release them.
CustomPackagePopup::~CustomPackagePopup() = default;

// The cell also applies this to the table's own type, where a true result means a reward fixed by
// the table.
bool CustomPackagePopup::isPick(int type) { return type != 0 && type != InfoWeekPackage::kChoiceSlot; }

// With 5 available rewards of which 2 are empty, the choices start at position 3. The lower bound
// of 0 covers a package that counts more empty slots than rewards.
int CustomPackagePopup::firstChoicePosition(const InfoWeekPackage& package) {
    return std::max(package.getAvailableRewardCount() - package.getEmptyCount(), 0);
}

// For 5 rewards with 2 choices it looks at positions 3 and 4 and needs both picked. A package
// without choices gives false, as does null, so true always means that the player has picked
// something.
bool CustomPackagePopup::checkSelectItems(const InfoWeekPackage* package) {
    if (package == nullptr) return false;
    const int choices = package->getEmptyCount();
    const int available = package->getAvailableRewardCount();
    const UserInfo& user = UserInfo::getInstance();
    int picked = 0;
    for (int p = firstChoicePosition(*package); p < available; ++p)
        picked += isPick(user.getCustomPackageSlot(package->getPackageIdx(), p).type) ? 1 : 0;
    return choices > 0 && picked >= choices;
}

// Sizes are fixed to the 724 by 1280 panel, and the list takes what is left under the divider. The
// close button is the one node that may be missing.
void CustomPackagePopup::initUI() {
    setName(kName);
    const float pw = kCustomPackagePanel.width;
    const float ph = kCustomPackagePanel.height;
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kCustomPackagePanel, kCustomPackageScreen);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.515f);
    addChild(background);
    titleLabel = ui_nodes::label(Language::Lang("custompack_name"), Language::CommonFont(), 32.0f, platform::Color3B::WHITE);
    titleLabel->setPosition(pw / 2.0f, ph - 40.0f);
    background->addChild(titleLabel);
    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                       [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); })) {
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        close->setPosition(pw - 40.0f, ph - 40.0f);
        background->addChild(close);
    }

    const platform::Size bannerSize(704.0f, 304.0f);
    platform::Node* banner = platform::Node::create();
    banner->setContentSize(bannerSize);
    banner->setPosition(10.0f, 890.0f);
    background->addChild(banner);
    platform::Sprite* art = ui_nodes::sprite("res/ui/event/package_special_limit_art_6.png", kCustomPackageScreen);
    art->setScale(2.0f);
    art->setPosition(bannerSize.width / 2.0f, bannerSize.height / 2.0f);
    banner->addChild(art);
    ZubNode::ZubLabel* first = ui_nodes::outlinedLabel(Language::Lang("custompack01"), 25.0f, platform::Color3B::WHITE);
    first->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    first->setMaxScaleWidth(500.0f);
    first->setPosition(bannerSize.width * 0.05f, bannerSize.height * 0.9f);
    banner->addChild(first);
    ZubNode::ZubLabel* second = ui_nodes::outlinedLabel(Language::Lang("custompack02"), 25.0f, platform::Color3B::WHITE);
    second->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    second->setMaxScaleWidth(500.0f);
    second->setPosition(bannerSize.width * 0.05f, bannerSize.height * 0.75f);
    banner->addChild(second);
    platform::Scale9Sprite* plate =
        ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(240.0f, 32.0f), kCustomPackageScreen);
    plate->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    plate->setPosition(bannerSize.width * 0.98f, bannerSize.height * 0.08f);
    banner->addChild(plate);
    timeLabel = ui_nodes::label("", Language::CommonFont(), 20.0f, platform::Color3B::WHITE);
    // Leaves 10 free on either side of the 240 wide plate.
    timeLabel->setMaxScaleWidth(220.0f);
    timeLabel->setPosition(120.0f, 16.0f);
    plate->addChild(timeLabel);

    platform::Sprite* divider = ui_nodes::sprite("res/ui/event/event_line.png", kCustomPackageScreen);
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    divider->setPosition(pw / 2.0f, 890.0f);
    background->addChild(divider);

    hintLabel = package_notice::add(background, pw);

    // The list's height follows from the divider image: it starts at 30 and ends 5 below the
    // divider's lower edge. Its width is 724 - 40 = 684, just enough for cells of 680.
    const float dividerBottom = divider->getBoundingBox().getMinY();
    listView = platform::ScrollView::create(platform::Size(pw - 40.0f, dividerBottom - 35.0f));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setPosition(20.0f, 30.0f);
    background->addChild(listView);
}

// Also called on a popup already on screen, when a cell has reported a watched advert and the
// picks must be read again.
void CustomPackagePopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Keeps the popup alive until the reply arrives, even if it is taken off the screen meanwhile.
    platform::RefPtr<CustomPackagePopup> self(this);
    // The read's result is not examined: a failed read shows the picks the player state holds.
    PacketManager::Packages::readCustomPackage([self](const char*) {
        // The cover is lifted before the parent check, so it also goes away when the popup was
        // removed during the wait and nothing more is drawn.
        PopupManager::getInstance()->hideLoadingPopup(false);
        if (self->getParent() == nullptr) return;
        self->PopupBase::showPopup();
        self->drawPackageList();
        // A second showPopup would otherwise meet the timer of the first under the same key.
        self->unschedule(kCustomPackageTimeKey);
        // The timer gets a plain pointer: a counted one held by the popup's own schedule would
        // keep the popup alive for as long as the timer runs.
        self->schedule([raw = self.get()](float) { raw->drawTime(); }, 1.0f, kCustomPackageTimeKey);
    });
}

void CustomPackagePopup::drawTime() {
    if (timeLabel == nullptr) return;
    const std::string left = ZubUtils::convertNumberToTime(
        static_cast<double>(UserInfo::getInstance().getEventTime(kEvent)), ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    timeLabel->setString(ZubUtils::format(Language::Lang("common_458").c_str(), left));
}

// Stops the clock before hiding; the next showPopup starts it again.
void CustomPackagePopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    unschedule(kCustomPackageTimeKey);
    hidePopup();
}

// Can run any number of times on the same popup, as cells are kept and filled again. It does
// nothing before initUI has made the list.
void CustomPackagePopup::drawPackageList() {
    if (listView == nullptr) return;
    platform::RefVector<InfoWeekPackage> list;
    for (InfoWeekPackage* package : GameManager::getInstance().packages().GetPackageCustom()) list.pushBack(package);
    if (const InfoShop* row = GameManager::getInstance().shop().GetShopInfo(kAdvertPackage)) {
        if (InfoWeekPackage* advert = makeAdvertPackage(*row)) {
            // An advert that can be watched now goes to the top of the list, one still waiting
            // goes to the bottom.
            const bool available = UserInfo::getInstance().isAvailableCoolTime(kAdvertTimer, advert->getSellCount());
            if (available) {
                list.insert(0, advert);
            } else {
                list.pushBack(advert);
            }
        }
    }
    // Drops the previous advert package, which was made for the last draw only; drawn cells
    // receive their new package further down.
    entries = list;

    const platform::Size view = listView->getViewSize();
    int shortRows = 0;
    for (const InfoWeekPackage* package : entries) shortRows += customIsTall(*package) ? 0 : 1;
    const int tallRows = static_cast<int>(entries.size()) - shortRows;
    // Three short rows and one tall row give 3 * 236 + 30 + 286 + 30 = 1054.
    const float content = static_cast<float>(shortRows) * (kCustomShortRow + kCustomRowGap) + 30.0f +
                          static_cast<float>(tallRows) * (kCustomTallRow + kCustomRowGap) + 30.0f;
    listView->setContainerSize(platform::Size(view.width, content));
    // Lines up the top of the content with the top of the view. A content of 1054 in a view of 800
    // is moved to -254.
    listView->setContentOffset(platform::Vec2(0.0f, view.height - content));

    const auto rowHeight = [](const InfoWeekPackage& package) {
        return customIsTall(package) ? kCustomTallRow : kCustomShortRow;
    };
    // Cells are only added when the list has grown. The existing ones are resized and the missing
    // ones appended in order, so that a cell's index stays that of its entry.
    if (cells.size() < entries.size()) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const platform::Size size(kCellWidth, rowHeight(*entries.at(i)));
            if (i < cells.size()) {
                cells.at(i)->setSize(size);
                continue;
            }
            CustomPackagePopupCell* cell = CustomPackagePopupCell::create(size);
            if (cell == nullptr) return;
            cell->setScrollView(listView);
            listView->getContainer()->addChild(cell);
            cells.pushBack(cell);
        }
    }

    float depth = 0.0f;
    bool first = true;
    for (std::size_t i = 0; i < entries.size() && i < cells.size(); ++i) {
        InfoWeekPackage* package = entries.at(i);
        // An entry with nothing to sell takes up no depth, so the next one moves up into its
        // place. The advert is exempt from this test.
        if (package->getPackageIdx() != kAdvertPackage && package->getSellCount() < 1) continue;
        CustomPackagePopupCell* cell = cells.at(i);
        const float h = rowHeight(*package);
        cell->setVisible(true);
        cell->setInfo(package);
        cell->setSize(platform::Size(kCellWidth, h));
        // setInfo has drawn the cell already, but at its former size. The layout is computed from
        // the content size, so it has to be drawn again after setSize.
        cell->drawInfo();
        // The first row drawn, whichever entry it is, starts half a row down.
        if (first) {
            depth += h / 2.0f + kCustomRowGap;
            first = false;
        }
        // Cells are placed by their centres, and a tall one sits 20 lower to allow for its greater
        // half height. After a short first row centred at depth 128, a tall row is centred at 364
        // + 20 = 384. Its top is then at 251, 15 below the short row's lower edge at 236.
        cell->setPosition(view.width / 2.0f, content - depth - (customIsTall(*package) ? kCustomRowGap : 0.0f));
        depth += h + kCustomRowGap;
    }
}
