/*
 * Lays out the premium pass offer: a banner with the time left, two columns of rewards, and a bar
 * with a price button for each tier. initUI works downwards from the banner to the tabs and
 * upwards from the bottom bar, and the two lists take the height left between. The premium column
 * sums up the rewards in the pass tables, while the deluxe column lists the slots of one package,
 * chosen by whether the premium tier is held. The row vectors own a reference to each row until
 * the popup is destroyed, and the scroll callback hides premium rows outside the view. Showing the
 * offer hides the pass screen, and hiding it brings that back.
 */
#include <algorithm>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "features/heroes/unit_popup.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/pass_offer_parts.h"
#include "features/passes/pass_time_box.h"
#include "net/messages/loading/data_loading_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/info_event.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPremiumOfferScreen = "PremiumPassBuyPopup";
constexpr const char* kPremiumOfferFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPremiumPassScreen = "PremiumPassPopup";
constexpr float kPremiumOfferWidth = 724.0f;
constexpr int kPremiumOfferTop = 255;
constexpr int kGemsIndex = 2;
constexpr int kCurrencyType = 1;
constexpr int kHeadlineItem = 30035;
constexpr int kDeluxeSlots = 5;

// 0 the gems, 1 the headline item, 2 the rest.
int groupOf(const StructReward& reward) {
    // Gems are recognised by type and index together, since an index alone could belong to another
    // kind of reward. The headline item is matched by index alone.
    if (reward.type == kCurrencyType && reward.index == kGemsIndex) return 0;
    return reward.index == kHeadlineItem ? 1 : 2;
}

// Without a HUD, or when the HUD has no such popup, this does nothing, so showing and hiding the
// offer doesn't depend on the pass screen being there.
void showPremiumPass(bool visible) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (PopupBase* pass = hud != nullptr ? hud->getPopup(kPremiumPassScreen) : nullptr) pass->setVisible(visible);
}

// A priced tier button; a tier held reads "common_410" and is disabled, a product the tables
// lack leaves no button.
TextButton* tierButton(bool held, const std::string& name, const std::string& price) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, platform::Size(190.0f, 80.0f), {});
    if (button == nullptr) return nullptr;
    // The name is set for a held tier too, so the button can be found by it in either state.
    button->setName(name);
    if (held) {
        button->setText(Language::Lang("common_410"), 0.0f);
        button->setEnabled(false);
    } else {
        button->setText(price, 0.0f);
    }
    return button;
}

}  // namespace

// Gives back the references taken with retain in initUI. The list is told to forget its delegate
// because it holds a plain pointer to this popup and may still exist after this body has run.
PremiumPassBuyPopup::~PremiumPassBuyPopup() {
    for (PremiumPassBuyPremiumItem* row : premiumRows) row->release();
    for (PremiumPassBuyDeluxItem* row : deluxeRows) row->release();
    if (premiumList != nullptr) premiumList->setDelegate(nullptr);
}

// Adds up the pass rewards of all levels, one entry for each pair of type and index. Levels giving
// 100 of (1, 2), 1 of (5, 7) and 50 of (1, 2) become 150 of (1, 2) and 1 of (5, 7). With no levels
// the result is empty and the column has no rows.
std::vector<StructReward> PremiumPassBuyPopup::premiumRewards() {
    std::vector<StructReward> rewards;
    for (const InfoPass* level : GameManager::getInstance().passes().GetInfoPass(UserInfo::getInstance().getEventPass2Idx())) {
        const int type = level->getPassRewardType();
        const int index = level->getPassRewardIdx();
        auto same = std::find_if(rewards.begin(), rewards.end(),
                                 [&](const StructReward& reward) { return reward.type == type && reward.index == index; });
        if (same != rewards.end()) {
            same->count += level->getPassRewardCount();
            continue;
        }
        StructReward reward;
        reward.type = type;
        reward.index = index;
        reward.count = level->getPassRewardCount();
        rewards.push_back(reward);
    }
    // The sort has to be stable: within a group the rewards keep the order in which the levels
    // first give them.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const StructReward& a, const StructReward& b) { return groupOf(a) < groupOf(b); });
    return rewards;
}

// Not the card offers' rule: this offer shows over the tutorial too.
void PremiumPassBuyPopup::showPopup() {
    PopupBase::showPopup();
    showPremiumPass(false);
}

// Undoes showPopup by bringing the pass screen back, then redraws the heroes screen if that is the
// one in view.
void PremiumPassBuyPopup::hidePopup() {
    PassBuyPopup::hidePopup();
    showPremiumPass(true);
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* heroes = hud != nullptr ? dynamic_cast<UnitPopup*>(hud->getPrebuilt(UnitPopup::kName)) : nullptr;
    if (heroes != nullptr && heroes->isVisible()) heroes->redrawTab();
}

void PremiumPassBuyPopup::initUI() {
    setName(kName);
    UserInfo& user = UserInfo::getInstance();
    user.setCurrentByPassType(kPassKind);
    const pass_offer::TallFrame frame = pass_offer::tallFrame(
        this, kPremiumOfferScreen,
        {"common_3130", "common_3129", platform::Color4B(199, 122, 21, 255), platform::Color3B(255, 61, 102),
         platform::Color4B(54, 1, 1, 255)});
    card = frame.panel;
    banner = frame.banner;
    const float width = kPremiumOfferWidth;
    const float bannerTop = frame.bannerTop;
    // The banner's height counts double, in line with the scale of 2 that drawCdn gives the loaded
    // picture. Everything below hangs from this edge, each piece anchored at its top and placed
    // under the one before.
    const float bannerBottom = bannerTop - banner->getContentSize().height * 2.0f;
    platform::Sprite* divider = ui_nodes::sprite("res/ui/event/event_line.png", kPremiumOfferScreen);
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    divider->setPosition(width / 2.0f, bannerBottom - 5.0f);
    card->addChild(divider, 1);
    platform::Sprite* box = ui_nodes::sprite("res/ui/event/event_text_bg_1.png", kPremiumOfferScreen);
    box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    box->setPosition(width / 2.0f, divider->getPositionY() - divider->getContentSize().height);
    card->addChild(box, kPremiumOfferTop);
    const platform::Size boxSize = box->getContentSize();
    ZubNode::ZubLabel* description =
        ui_nodes::label(Language::Lang("common_3125"), kPremiumOfferFont, 20.0f, platform::Color3B(208, 216, 230));
    description->setPosition(boxSize.width * 0.47f, boxSize.height * 0.565f);
    // The floor of 1 keeps the limit positive if the box's picture is narrower than 60.
    description->setMaxScaleWidth(std::max(boxSize.width - 60.0f, 1.0f));
    box->addChild(description, 1);
    const float tabTop = box->getPositionY() - boxSize.height - 5.0f;
    // The tab centres come to 186 and 538 on the 724 wide card. At 348 wide the tabs cover 12 to
    // 360 and 364 to 712, which lines them up with the lists at 12 and 362.
    for (auto [picture, x, key] : {std::tuple{"res/ui/pass/pass_tap_56.png", width * 0.25f + 5.0f, "str_shopname6056"},
                                   std::tuple{"res/ui/pass/pass_tap_1.png", width * 0.75f - 5.0f, "str_shopname6156"}}) {
        platform::Scale9Sprite* tab = ui_nodes::panel(picture, platform::Size(348.0f, 80.0f), kPremiumOfferScreen);
        tab->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        tab->setPosition(x, tabTop);
        card->addChild(tab, 1);
        ZubNode::ZubLabel* name = ui_nodes::label(Language::Lang(key), kPremiumOfferFont, 28.0f, platform::Color3B::WHITE);
        name->enableOutline(platform::Color4B::BLACK, 2);
        name->setMaxScaleWidth(348.0f * 0.9f);
        name->setPosition(174.0f, 40.0f);
        tab->addChild(name, 1);
    }

    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(700.0f, 120.0f), kPremiumOfferScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(width / 2.0f, 33.0f);
    // The bar and the note go far above the lists, which are added at 1, so they are drawn over
    // them where they meet.
    card->addChild(bar, kPremiumOfferTop);
    // A product the tables lack leaves its price button out.
    if (const InfoShop* premium = GameManager::getInstance().shop().GetShopInfo(kPremiumProduct)) {
        premiumButton = tierButton(user.getIsBuyEventPass2(), premium->getName(), premium->getPriceText());
        if (premiumButton != nullptr) {
            premiumButton->setPosition(700.0f * 0.25f, 60.0f);
            bar->addChild(premiumButton, 1);
        }
    }
    // The deluxe package differs for a player who already holds the premium tier, and its name,
    // price and goods all come from the record chosen here. If the tables have no such record, the
    // button is left out and the column shows its title row alone.
    const InfoWeekPackage* package = GameManager::getInstance().packages().GetPackageOther(
        user.getIsBuyEventPass2() ? kDeluxeAfterPremium : kDeluxeAlone);
    if (package != nullptr) {
        deluxeButton = tierButton(user.getIsDeluxePassEvent(), package->getName(), package->getPriceText());
        if (deluxeButton != nullptr) {
            deluxeButton->setPosition(700.0f * 0.75f, 60.0f);
            bar->addChild(deluxeButton, 1);
        }
    }

    // From the tabs' lower edge, cut to a whole number, the bar's top at 153 and the note's 44 are
    // taken off. A tabTop of 800.5 gives 720 - 153 - 44 = 523. The floor of 1 keeps the view's
    // height positive on a short frame.
    const float listHeight = std::max(static_cast<float>(static_cast<int>(tabTop - 80.0f)) - (33.0f + 120.0f) - 44.0f, 1.0f);
    premiumList = platform::ScrollView::create(platform::Size(350.0f, listHeight));
    deluxeList = platform::ScrollView::create(platform::Size(350.0f, listHeight));
    for (auto [list, x] : {std::pair{premiumList, 12.0f}, std::pair{deluxeList, 362.0f}}) {
        list->setDirection(platform::ScrollView::Direction::VERTICAL);
        list->setBounceable(false);
        // The note is centred at 168 and 44 high, so its top is at 190; the lists start 4 above
        // it.
        list->setPosition(x, 194.0f);
        card->addChild(list, 1);
    }
    // The delegate is set for the premium list alone, so the deluxe rows are never hidden by
    // scrolling.
    premiumList->setDelegate(this);
    platform::Scale9Sprite* note =
        ui_nodes::panel("res/ui/common/popup/common_popup_textbg_2.png", platform::Size(700.0f, 44.0f), kPremiumOfferScreen);
    note->setPosition(width / 2.0f, 168.0f);
    card->addChild(note, kPremiumOfferTop);
    ZubNode::ZubLabel* noteText = ui_nodes::label("", kPremiumOfferFont, 24.0f, platform::Color3B::WHITE);
    noteText->setBBCode(true);
    noteText->setString(Language::Lang("common_3136"));
    noteText->setPosition(350.0f, 22.0f);
    // Measured from the text itself, so the string must be set first. The limit is 96% of the
    // natural width, which shrinks the note a little in every language.
    noteText->setMaxScaleWidth(std::max(noteText->getContentSize().width * 0.96f, 1.0f));
    note->addChild(noteText, 1);

    const std::vector<StructReward> rewards = premiumRewards();
    const auto count = static_cast<float>(rewards.size());
    for (std::size_t j = 0; j < rewards.size(); ++j) {
        PremiumPassBuyPremiumItem* row = PremiumPassBuyPremiumItem::create();
        if (row == nullptr) continue;
        row->setReward(rewards[j]);
        row->setScrollView(premiumList);
        // Heights grow upwards, so the first reward gets the highest place: three rewards stand at
        // 304, 152 and 0.
        row->setPosition(0.0f, PremiumPassBuyPremiumItem::kHeight * (count - 1.0f - static_cast<float>(j)));
        premiumList->getContainer()->addChild(row);
        // `premiumRows` holds this reference until it is cleared; a list member, not a request hold.
        row->retain();
        premiumRows.push_back(row);
    }
    premiumList->setContainerSize(platform::Size(350.0f, PremiumPassBuyPremiumItem::kHeight * count));
    // The least offset brings the upper end of the container into view, where the first reward is.
    premiumList->setContentOffset(premiumList->getMinContainerOffset(), false);

    // The rows are collected first because a place depends on how many there are, and that isn't
    // known until the empty slots have been skipped.
    std::vector<PremiumPassBuyDeluxItem*> made;
    if (PremiumPassBuyDeluxItem* titleRow = PremiumPassBuyDeluxItem::create()) {
        titleRow->drawUI(true);
        titleRow->setTitle();
        made.push_back(titleRow);
    }
    for (int slot = 1; package != nullptr && slot <= kDeluxeSlots; ++slot) {
        // Type 0 marks an empty slot, which takes no row. With slots 1, 2 and 4 filled, the title
        // and three goods stand at 480, 320, 160 and 0.
        if (package->getItemType(slot) == 0) continue;
        PremiumPassBuyDeluxItem* row = PremiumPassBuyDeluxItem::create();
        if (row == nullptr) continue;
        row->drawUI(slot == 1);
        row->setReward(package->getItemType(slot), package->getItemIdx(slot), 0);
        made.push_back(row);
    }
    const auto rowsMade = static_cast<float>(made.size());
    for (std::size_t k = 0; k < made.size(); ++k) {
        made[k]->setPosition(0.0f, PremiumPassBuyDeluxItem::kHeight * (rowsMade - 1.0f - static_cast<float>(k)));
        deluxeList->getContainer()->addChild(made[k]);
        // `deluxeRows` holds this reference until it is cleared; a list member, not a request hold.
        made[k]->retain();
        deluxeRows.push_back(made[k]);
    }
    deluxeList->setContainerSize(platform::Size(350.0f, PremiumPassBuyDeluxItem::kHeight * rowsMade));
    deluxeList->setContentOffset(deluxeList->getMinContainerOffset(), false);

    const PassTimeBox time = makeOutlinedTimeBox(kPremiumOfferScreen);
    timeBox = time.box;
    timeLabel = time.label;
    timeBox->setPosition(width - 35.0f, bannerTop - 200.0f);
    card->addChild(timeBox, 3);
    // The time is read from the user state at each call and nothing is captured, so this callback
    // does not keep the popup alive.
    startLeftTime([] { return UserInfo::getInstance().getEventPass2LeftTime(); });

    // Only a running event has a banner of its own; a listed but ended one keeps the placeholder.
    if (const InfoEvent* event = user.isEvent(kPassKind) ? user.getEvent(kPassKind) : nullptr) {
        // The picture may arrive after the popup was closed. The captured reference keeps the
        // object valid until then, and drawCdn decides whether there is still a banner to change.
        const platform::RefPtr<PremiumPassBuyPopup> held(this);
        DataLoadingManager::getInstance()->resourceLoading("event_pass_2_2", event->url2,
                                                           [held](const std::string& path) { held->drawCdn(path); });
    }
}

// Leaves the placeholder in place when the popup is no longer listed by the HUD, when the path is
// empty or when there is no banner.
void PremiumPassBuyPopup::drawCdn(const std::string& path) {
    if (!hudLists(this) || path.empty() || banner == nullptr) return;
    banner->setTexture(path);
    banner->setScale(2.0f);
}

// Hides the premium rows that lie wholly outside the view; a row that is partly in view or just
// touches an edge stays visible. In a view 500 high at offset -304, the row at 304 covers 0 to 152
// and shows, while the row at 0 covers -304 to -152 and is hidden.
void PremiumPassBuyPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (premiumRows.empty() || view != premiumList) return;
    const float offset = view->getContentOffset().y;
    const float height = view->getViewSize().height;
    for (PremiumPassBuyPremiumItem* row : premiumRows) {
        const float bottom = row->getPositionY();
        const float top = bottom + PremiumPassBuyPremiumItem::kHeight;
        row->setVisible(top + offset >= 0.0f && bottom + offset <= height);
    }
}
