/*
 * Shows one running limited-time offer at a time, with its downloaded picture, and pages through
 * the list held by the HUD. initUI builds the nodes once and finds the opened offer's place in the
 * list. After that, paging only swaps the packageId, timingPackage and limitPackage members and
 * requests a picture. The reply ends in drawCdn, which refreshes dots, rewards and texts together.
 * A loading cover is up while a picture is on its way, tracked by pictureCover, and the
 * completions handle tells a late reply whether the popup still wants it. The per-frame update
 * closes the popup when the offer's timer reaches zero.
 */
#include "features/shop/timing_package_popup.h"

#include <algorithm>

#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/offer_popup_create.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kTimingPopupScreen = "limited-time offer";
constexpr const char* kDotOn = "res/ui/common/common_order_2.png";
constexpr const char* kDotOff = "res/ui/common/common_order_1.png";
constexpr int kEquipmentReward = 5;
const platform::Color3B kTimingNameColor{255, 236, 141};
const platform::Color4B kTimingRateRed{168, 41, 41, 255};

// Gives the name on a single line: "Big\nSale" becomes "Big Sale". A null offer yields an empty
// string, so the label can be built or redrawn without an offer.
std::string offerName(const InfoNewTimingPackage* offer) {
    if (offer == nullptr) return {};
    std::string name = offer->getName();
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

}  // namespace

// The constructor is protected, so construction goes through the createOfferPopup template, which
// the class declares as a friend.
TimingPackagePopup* TimingPackagePopup::create(int packageId, bool isAutoOpen) {
    return createOfferPopup<TimingPackagePopup>(packageId, isAutoOpen);
}

// Run this before using cursor as an index, because the HUD's list can change between calls. With
// cursor 3 and 2 offers left, cursor becomes 1. With no offers, or no HUD, it becomes 0, which is
// not a valid index, so callers that read an entry test the returned count first.
int TimingPackagePopup::clampedCount() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    const int count = hud != nullptr ? hud->getTimingPackageCount() : 0;
    // The list may have shrunk since the last look (offers ran out): stay inside it.
    if (cursor >= count) cursor = std::max(count - 1, 0);
    return count;
}

void TimingPackagePopup::initUI() {
    setName(kName);
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    GameSceneUI* hud = GameSceneUI::getInstance();
    const int count = hud != nullptr ? hud->getTimingPackageCount() : 0;
    // The cursor already starts at 0, so the search runs only when the first entry is a different
    // offer. If no entry matches packageId, the cursor stays at 0. The HUD pointer needs no test
    // of its own here, since a count above zero implies it exists.
    if (count > 0 && hud->getTimingPackage(0) != nullptr && hud->getTimingPackage(0)->getPackageID() != packageId) {
        for (int i = 0; i < count; ++i) {
            const InfoNewTimingPackage* entry = hud->getTimingPackage(i);
            if (entry != nullptr && entry->getPackageID() == packageId) {
                cursor = i;
                break;
            }
        }
    }
    PackageTables& packages = GameManager::getInstance().packages();
    timingPackage = packages.GetInfoNewTimingPackage(packageId);
    limitPackage = packages.GetPackageSpecialLimit(packageId, PackageTables::kSpecialLimitType);
    // Only a popup that opened by itself is logged, not one the player opened. For server 101 and
    // index 7 the suffix is "101-07".
    if (isAutoOpen && timingPackage != nullptr) {
        const int server = ZubUtils::UserDefaultInt("SERVER", 101, false);
        const std::string suffix = ZubUtils::format("%d-%02d", server, timingPackage->getIdx());
        ZubAnalyticsManager::LogEvent("m_timing", suffix.c_str(), 0, false);
    }

    contentNode = platform::Node::create();
    addChild(contentNode, 255);
    backImage = platform::Sprite::create();
    backImage->setName("OFFER_IMAGE");
    backImage->setPosition(w * 0.5f, h * 0.57f);
    backImage->setScale(1.8f);
    // The picture has no texture yet. The node is needed at once because the labels below take
    // their positions from it, and loadImage later passes it on as the target to fill.
    contentNode->addChild(backImage);

    nameLabel = ui_nodes::label(offerName(timingPackage), Language::CommonFont(), 35.0f, kTimingNameColor);
    nameLabel->setPosition(w * 0.5f, h * 0.9f);
    contentNode->addChild(nameLabel);

    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                       [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setName("CLOSE");
        close->setTextureSize(platform::Size(80.0f, 80.0f));
        close->setContentSize(platform::Size(80.0f, 80.0f));
        close->setPosition(w * 0.93f, h * 0.93f);
        contentNode->addChild(close);
    }

    rateLabel = ui_nodes::label("", Language::CommonFont(), 33.0f, platform::Color3B::WHITE);
    rateLabel->setRotation(-45.0f);
    rateLabel->enableOutline(kTimingRateRed, 2);
    rateLabel->enableShadow(kTimingRateRed, platform::Size(-1.0f, -1.0f));
    rateLabel->setPosition(backImage->getPositionX() - 201.0f, backImage->getPositionY() - 123.4f);
    contentNode->addChild(rateLabel);

    timeLabel = ui_nodes::label("00:00:00", Language::CommonFont(), 40.0f, platform::Color3B::WHITE);
    timeLabel->enableOutline(platform::Color4B(255, 106, 150, 255), 1);
    timeLabel->setPosition(w * 0.5f, backImage->getPositionY() - 148.0f);
    contentNode->addChild(timeLabel);

    purchaseButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(180.0f, 80.0f),
                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    // The tag with the purchase limit is built inside this branch because its position is worked
    // out from the button.
    if (purchaseButton) {
        purchaseButton->setName("PURCHASE");
        purchaseButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        purchaseButton->setText(limitPackage != nullptr ? limitPackage->getPriceText() : std::string(), 30.0f);
        if (purchaseButton->label) {
            purchaseButton->label->enableOutline(platform::Color4B::BLACK, 1);
            purchaseButton->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        }
        purchaseButton->setPosition(w * 0.5f, h * 0.22f);
        contentNode->addChild(purchaseButton);

        ZubNode::ZubLabel* limitText =
            ui_nodes::label(ZubUtils::format(Language::Lang("common_2431").c_str(), 1), Language::CommonFont(), 25.0f,
                            platform::Color3B::WHITE);
        limitText->enableOutline(platform::Color4B(31, 111, 156, 255), 1);
        limitText->enableShadow(platform::Color4B(41, 93, 120, 255), platform::Size(0.0f, -2.0f));
        // The tag is as wide as its text plus 30, so a longer translation widens the panel instead
        // of running over its edge.
        const platform::Size tagSize(limitText->getContentSize().width + 30.0f, 62.0f);
        platform::Scale9Sprite* tag = ui_nodes::panel("res/ui/event/event_text_2.png", tagSize, kTimingPopupScreen);
        tag->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // The tag is anchored at its bottom middle, so adding half the button's height to the
        // button's centre rests it on the button's top edge.
        tag->setPosition(w * 0.5f, purchaseButton->getPositionY() + purchaseButton->getContentSize().height / 2.0f);
        limitText->setPosition(tagSize.width / 2.0f, tagSize.height / 2.0f);
        tag->addChild(limitText);
        contentNode->addChild(tag);
    }

    if (limitPackage != nullptr) {
        for (int i = 0; i < kShownRewards; ++i) {
            CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
            if (cell == nullptr) continue;
            // drawRewards finds the cells again by these tags, 5000 to 5004. They must stay apart
            // from the dot tags, which start at 7000, as both sets are children of contentNode.
            cell->setTag(kRewardTag + i);
            cell->setScale(0.65f);
            cell->setVisible(false);
            contentNode->addChild(cell);
        }
        drawRewards();
    }

    if (count > 0) {
        if (auto* left = ZubNode::ZubSpriteButton::create(
                "res/ui/common/common_package_arrow.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Left(sender); })) {
            left->setName("LEFT");
            // Both arrows use the same picture; a negative horizontal scale mirrors this one so
            // that it points left.
            left->setScaleX(-1.0f);
            left->setPosition(w * 0.1f, h * 0.5f);
            contentNode->addChild(left);
        }
        if (auto* right = ZubNode::ZubSpriteButton::create(
                "res/ui/common/common_package_arrow.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Right(sender); })) {
            right->setName("RIGHT");
            right->setPosition(w * 0.9f, h * 0.5f);
            contentNode->addChild(right);
        }
        for (int i = 0; i < count; ++i) {
            platform::Sprite* dot = ui_nodes::sprite(i == 0 ? kDotOn : kDotOff, kTimingPopupScreen);
            // Tags run on from kDotTag without a gap. drawCdn relies on this, since it walks them
            // until one is missing.
            dot->setTag(kDotTag + i);
            dot->setPosition(w * 0.5f - 15.0f * static_cast<float>(count) + 40.0f * static_cast<float>(i), h * 0.15f);
            contentNode->addChild(dot);
        }
    }
    drawTexts();
    loadImage();
}

// Refills the existing cells for the current limitPackage instead of making new ones, so it can
// run again after each page change. Cells beyond the number of rewards are hidden.
void TimingPackagePopup::drawRewards() {
    if (limitPackage == nullptr || contentNode == nullptr) return;
    int shown = 0;
    // Package items are numbered from 1 while cells are numbered from 0, hence the i + 1 below.
    // The loop counts filled items and the first that many cells are drawn, so filled items are
    // expected to come first, without gaps.
    for (int n = 1; n <= kShownRewards; ++n) shown += limitPackage->getItemIdx(n) > 0 ? 1 : 0;
    const float w = visibleSize.width;
    const float y = backImage->getPositionY() - 280.0f;
    for (int i = 0; i < kShownRewards; ++i) {
        auto* cell = dynamic_cast<CellItem*>(contentNode->getChildByTag(kRewardTag + i));
        if (cell == nullptr) continue;
        cell->setVisible(i < shown);
        if (i >= shown) continue;
        cell->setReward(limitPackage->getItemType(i + 1), limitPackage->getItemIdx(i + 1), limitPackage->getItemCount(i + 1));
        // Cells stand 120 apart and centred: two rewards sit at -60 and +60 from the middle, three
        // at -120, 0 and +120.
        const float x = shown <= 1 ? w * 0.5f : w * 0.5f - 60.0f * static_cast<float>(shown - 1) + 120.0f * static_cast<float>(i);
        cell->setPosition(x, y);
    }
}

// Missing records give empty texts, not stale ones, so nothing of the previous offer stays on
// screen after paging.
void TimingPackagePopup::drawTexts() {
    if (nameLabel) nameLabel->setString(offerName(timingPackage));
    if (rateLabel) rateLabel->setString(timingPackage != nullptr ? ZubUtils::format("%d%%", timingPackage->getRate()) : "");
    if (purchaseButton) purchaseButton->setText(limitPackage != nullptr ? limitPackage->getPriceText() : std::string(), 0.0f);
}

void TimingPackagePopup::loadImage() {
    // Returning before the cover is raised matters: with no offer there is no request, and so no
    // reply that would lower it.
    if (timingPackage == nullptr) return;
    const std::string key = ZubUtils::format("ui_pacakge_back_%d", timingPackage->getIdx());
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Set before the request goes out, so that a reply arriving at once finds the flag up and
    // clears it. Set afterwards, it would stay true with no picture pending.
    pictureCover = true;
    // The callback holds only a weak handle, so a pending download does not keep the handle alive.
    // Both this and target are raw pointers, which makes the expiry test the first thing the
    // callback must do.
    const std::weak_ptr<int> handle = completions;
    platform::Sprite* target = backImage;
    DataLoadingManager::getInstance()->resourceLoading(key, timingPackage->getImgCDN(),
                                                       [this, handle, target](const std::string& path) {
        // The popup that asked is gone and lowered its cover then: another one of the same name is
        // not ours to draw, and the cover up now is another request's.
        if (handle.expired()) return;
        drawCdn(path, target);
    });
}

void TimingPackagePopup::drawCdn(const std::string& path, platform::Sprite* target) {
    // The cover is lowered before any of the checks below, so an early return cannot leave the
    // screen blocked.
    pictureCover = false;
    PopupManager::getInstance()->hideLoadingPopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || hud->getPopup(kName) == nullptr || contentNode == nullptr) return;
    // The list may have shrunk during the download, so the cursor is brought back into range
    // before it decides which dot is lit.
    clampedCount();
    // Every dot made on building, also those past a list that has shrunk since, or one would stay lit.
    for (int i = 0;; ++i) {
        auto* dot = dynamic_cast<platform::Sprite*>(contentNode->getChildByTag(kDotTag + i));
        if (dot == nullptr) break;
        dot->setTexture(i == cursor ? kDotOn : kDotOff);
    }
    drawRewards();
    drawTexts();
    // An empty path leaves the earlier picture in place, while the texts, rewards and dots have
    // already moved to the new offer.
    if (!path.empty() && target != nullptr) target->setTexture(path);
}

void TimingPackagePopup::showPopup() {
    // Hiding drops the handle, so a popup shown again needs a new one. Without it, loadImage would
    // give out a handle that is already expired and the reply would be ignored, leaving its cover
    // up.
    if (completions == nullptr) completions = std::make_shared<int>(0);
    PopupBase::showPopup();
    scheduleUpdate();
}

void TimingPackagePopup::dropCompletions() {
    // This is the only strong reference, so resetting it expires every weak handle given out so
    // far. Destroying the popup has the same effect through the member.
    completions.reset();
    // Nothing waits for the picture any more: the screen is not kept covered until it comes.
    if (!pictureCover) return;
    // The flag makes a second call harmless: hiding and then removing the popup lowers the cover
    // once, not twice.
    pictureCover = false;
    PopupManager::getInstance()->hideLoadingPopup(false);
}

void TimingPackagePopup::hidePopup() {
    unscheduleUpdate();
    // Pending replies are cut off and the cover is lowered before the base class takes over, so
    // the popup's own state is settled by then.
    dropCompletions();
    PopupBase::hidePopup();
}

void TimingPackagePopup::removePopup() {
    unscheduleUpdate();
    dropCompletions();
    PopupBase::removePopup();
}

void TimingPackagePopup::update(float) {
    if (timeLabel == nullptr || timingPackage == nullptr) return;
    // Runs each frame, so the cursor returns to range soon after an offer leaves the list, even if
    // no arrow is pressed.
    clampedCount();
    const std::uint32_t left = timingPackage->getTimer();
    if (left > 0) {
        timeLabel->setString(ZubUtils::convertNumberToTime(static_cast<double>(left), ZubUtils::FORM_HH_MM_SS));
        return;
    }
    hidePopup();
}

void TimingPackagePopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    // Buttons are told apart by the names given in initUI, so renaming one there means changing it
    // here too.
    const std::string name = sender != nullptr ? sender->getName() : std::string();
    if (name == "CLOSE") {
        hidePopup();
        return;
    }
    if (name != "PURCHASE") return;
    // Without its package the offer has nothing to count or sell.
    if (limitPackage == nullptr) return;
    // Counts the equipment among the shown rewards. Inventory room is checked only if there is
    // some, so a full inventory does not hold up an offer without equipment.
    const int equipment = limitPackage->countItemType(kEquipmentReward, kShownRewards);
    if (equipment > 0 && !UserInfo::getInstance().isInventoryEnough(equipment)) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_299"), {}, {});
        return;
    }
    // The store purchase belongs to the store flow, which this offer does not start itself.
}

void TimingPackagePopup::onClick_Left(ZubNode::ZubButtonItem*) {
    const int count = clampedCount();
    if (count == 0) return;
    // Wraps round at the start: with 3 offers, cursor 0 becomes 3 - 1 = 2, and cursor 2 becomes 1.
    cursor = (cursor >= 1 ? cursor : count) - 1;
    reloadCDNFromCursor();
}

void TimingPackagePopup::onClick_Right(ZubNode::ZubButtonItem*) {
    const int count = clampedCount();
    if (count == 0) return;
    // Wraps round at the end: with 3 offers, cursor 2 goes back to 0.
    cursor = cursor + 1 >= count ? 0 : cursor + 1;
    reloadCDNFromCursor();
}

void TimingPackagePopup::reloadCDNFromCursor() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || clampedCount() == 0) return;
    InfoNewTimingPackage* entry = hud->getTimingPackage(cursor);
    if (entry == nullptr) return;
    // The three members change together so that name, price and rewards describe the same offer.
    // Nothing is redrawn here; that happens in drawCdn when the picture request answers.
    packageId = entry->getPackageID();
    timingPackage = entry;
    limitPackage = GameManager::getInstance().packages().GetPackageSpecialLimit(packageId, PackageTables::kSpecialLimitType);
    loadImage();
}
