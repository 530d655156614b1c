/*
 * Builds one shop row, fills it from an InfoShop record and runs its purchases. initUI creates the
 * child nodes once; setInfo stores the record and calls drawInfo, which resets the layout and then
 * calls drawBtn, drawItemReward and drawIcon, so the later steps may overwrite what the earlier
 * ones wrote. update calls drawBtn again about once a second so that waits and sale limits stay
 * current. A click branches on the price type: adverts go to sendAdsTimeCheck, while gems pass
 * through a confirmation popup, yesCB and sendShopItemBuy to a reply handler. The flag for the
 * last pressed advert button is shared by the rows, and drawing any row clears it.
 */
#include "features/shop/shop_list_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/summon/info_summon.h"
#include "data/summon/summon_tables.h"
#include "features/shop/layer_shop.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_packages.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "package_generated.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kRowScreen = "ShopListModel";
constexpr const char* kRowFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kRowSound = "sound/ui/ui_button.mp3";
constexpr float kRowButtonWidth = 154.0f;
constexpr float kRowButtonHeight = 112.0f;
constexpr float kRowTextX = 178.0f;
// The reply code for success; both purchase handlers treat any other value as a failure.
constexpr int kRowDone = 127;
constexpr int kHalfPriceEvent = 5;
constexpr int kAdvertPass = 4003;
// Goods index of the gem balance: yesCB reads it before buying and the purchase reply writes it
// back.
constexpr int kGemGoods = 2;
constexpr int kPriceStore = 0;
constexpr int kPriceGems = 1;
constexpr int kPriceAdvert = 2;
// Shares the default branch in drawInfo, so the button keeps the price text written before the
// switch.
constexpr int kPriceNumber = 3;
constexpr int kGoldAdvertProduct = 5002;
constexpr int kBuffAdvertProduct = 5000;
constexpr int kItemReward = 3;
constexpr int kEffectItemType = 2;
constexpr int kSummonBoxType = 4;
const platform::Color3B kDaysColor(255, 0, 0);

// The shared flag of the advert buttons: true for the main button.
bool& pressedMainButton() {
    // A function-local static gives every row the same variable, and returning it by reference
    // lets callers assign through the call.
    static bool pressed = false;
    return pressed;
}

// The pass counts as running while its product record reports at least one day. A missing record
// counts as no pass.
bool advertPassRuns() {
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(kAdvertPass);
    return pass != nullptr && pass->getDay() >= 1;
}

// Looked up afresh by the current account level, so gold amounts follow a level-up at the next
// draw. The result can be null, and callers check it before working out an amount.
InfoAccountData* rowAccountData() {
    return GameManager::getInstance().growth().GetAccountData(UserInfo::getInstance().getAccountLevel(), true);
}

// Labels start empty and are filled by the draw methods. The anchor decides which way the text
// grows: with x anchor 0 it extends to the right of the given point, with 1 to the left.
ZubNode::ZubLabel* rowLabel(platform::Node* parent, float size, const platform::Vec2& anchor, float x, float y) {
    ZubNode::ZubLabel* label = ui_nodes::label("", kRowFont, size, platform::Color3B::WHITE);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    parent->addChild(label, 3);
    return label;
}

}  // namespace

ShopListModel* ShopListModel::create() { return initialisedNode(new ShopListModel); }

bool ShopListModel::getPressedMainButton() { return pressedMainButton(); }

bool ShopListModel::init() {
    if (!Node::init()) return false;
    setContentSize(platform::Size(kWidth, kHeight));
    initUI();
    return true;
}

void ShopListModel::initUI() {
    const float w = kWidth;
    const float h = kHeight;
    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/common/common_list_bg_1.png", kRowScreen);
    background->setCapInsets(platform::Rect(365.0f, 88.0f, 10.0f, 10.0f));
    background->setContentSize(platform::Size(w, h));
    background->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    addChild(background);
    // Children of this frame are placed in its unscaled size and shrink with it by 0.8. Nodes
    // added to the row itself have to apply that factor themselves, as the bonus bubble does.
    iconFrame = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kRowScreen);
    iconFrame->setScale(0.8f);
    iconFrame->setPosition(104.0f, h - 106.0f);
    addChild(iconFrame, 1);
    const platform::Size frame = iconFrame->getContentSize();
    icon = platform::Sprite::create();
    icon->setScale(2.0f);
    icon->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    iconFrame->addChild(icon, 1);
    eventTag = ui_nodes::sprite("res/ui/shop/shop_text_event.png", kRowScreen);
    eventTag->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    eventTag->setPosition(-10.0f, 12.5f);
    eventTag->setVisible(false);
    iconFrame->addChild(eventTag, 5);
    // The handler captures a bare this, which holds because the button is a child of the row and
    // is not meant to outlive it.
    infoButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_Info(sender); });
    if (infoButton != nullptr) {
        infoButton->setPosition(frame.width, frame.height);
        infoButton->setVisible(false);
        iconFrame->addChild(infoButton, 6);
    }
    // One effect over the icon and one under it, for the summon boxes that glow.
    for (auto [effect, z] : {std::pair{&effectAbove, 2}, std::pair{&effectBelow, 0}}) {
        *effect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json",
                                                                   "res/ui/effect/ui_effect.atlas", 1.0f);
        // Without its skeleton data the member stays null and the row works without the glow,
        // which is why drawItemReward checks both pointers before using them.
        if (*effect == nullptr) continue;
        (*effect)->setPosition(frame.width / 2.0f, frame.height / 2.0f);
        (*effect)->setVisible(false);
        iconFrame->addChild(*effect, z);
    }
    amountLabel = rowLabel(iconFrame, 24.0f, platform::Vec2(1.0f, 0.5f), frame.width * 0.85f, frame.height * 0.2f);
    amountLabel->enableOutline(platform::Color4B::BLACK, 1);
    amountLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    amountLabel->setAlignment(platform::TextHAlignment::RIGHT);

    firstBonus = ui_nodes::sprite("res/ui/event/bonus2.png", kRowScreen);
    firstBonus->setScale(0.9f);
    firstBonus->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    firstBonus->setPosition(0.0f, h);
    firstBonus->setVisible(false);
    addChild(firstBonus, 4);
    bonusBubble = ui_nodes::panel("res/ui/shop/shop_bonus_bg.png", platform::Size(192.0f, 54.0f), kRowScreen);
    bonusBubble->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The bubble belongs to the row, not to the frame, so the offset of 0.4 frame widths is
    // multiplied by the frame's scale of 0.8.
    bonusBubble->setPosition(iconFrame->getPositionX() + 0.4f * frame.width * 0.8f, 20.0f);
    bonusBubble->setVisible(false);
    addChild(bonusBubble, 4);
    bonusLabel = rowLabel(bonusBubble, 18.0f, platform::Vec2(0.5f, 0.5f), 192.0f * 0.52f, 54.0f * 0.52f);
    bonusLabel->setString(Language::Lang("common_738"));

    nameLabel = rowLabel(this, 22.0f, platform::Vec2(0.0f, 1.0f), kRowTextX, h - 38.0f);
    nameLabel->setMaxScaleWidth(310.0f);
    descLabel = rowLabel(this, 20.0f, platform::Vec2(0.0f, 1.0f), kRowTextX, h - 81.0f);
    descLabel->setDimensions(310.0f, 0.0f);

    mainButton = GameButton::create(GameButton::TYPE_TEXT, platform::Size(kRowButtonWidth, kRowButtonHeight),
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_Buy(sender, true); });
    // Creation may fail. drawInfo and drawBtn return at once without a main button, while the
    // second button is optional and is checked at each use.
    if (mainButton != nullptr) {
        mainButton->setName("BUY");
        if (mainButton->label) mainButton->label->setMaxScaleWidth(140.0f);
        mainButton->setPosition(w - 116.0f, h - 108.0f);
        addChild(mainButton, 2);
    }
    secondButton = GameButton::create(GameButton::TYPE_TEXT, platform::Size(kRowButtonWidth, 67.2f),
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_Buy(sender, false); });
    if (secondButton != nullptr) {
        // Raised by 0.4 of the full height, 44.8, to sit above the main button when that one is
        // shrunk to 67.2. The two share the column at w - 116.
        secondButton->setPosition(w - 116.0f, h - 108.0f + 0.4f * kRowButtonHeight);
        if (secondButton->label) secondButton->label->setMaxScaleWidth(139.0f);
        secondButton->setVisible(false);
        addChild(secondButton, 2);
    }
    saleTag = ui_nodes::panel("res/ui/event/event_text_2.png", platform::Size(248.0f, 62.0f), kRowScreen);
    saleTag->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    saleTag->setPosition(w - 116.0f, h - 108.0f + kRowButtonHeight / 2.0f + 5.0f);
    saleTag->setVisible(false);
    addChild(saleTag, 3);
    saleCount = rowLabel(saleTag, 24.0f, platform::Vec2(1.0f, 0.5f), 0.0f, 36.0f);
    saleCount->enableOutline(platform::Color4B(31, 111, 156, 255), 1);
    saleCount->enableShadow(platform::Color4B(41, 93, 120, 255), platform::Size(0.0f, -2.0f));
    saleCount->setMaxScaleWidth(80.0f);
    saleText = rowLabel(saleTag, 20.0f, platform::Vec2(0.0f, 0.5f), 0.0f, 36.0f);
    saleText->setColor(platform::Color3B(43, 85, 121));
    saleText->setMaxScaleWidth(130.0f);
    saleText->setString(Language::Lang("common_411"));
    pressedMainButton() = false;
}

void ShopListModel::setInfo(InfoShop* record) {
    // A null record is stored too: the row then keeps its last picture, and clicks do nothing
    // beyond the sound.
    info = record;
    // Found by its product, as a scenario or a tutorial names it.
    if (info != nullptr) setName("ShopRow_" + std::to_string(info->getIdx()));
    if (info != nullptr) drawInfo();
}

void ShopListModel::setScrollView(platform::ScrollView* view) {
    if (mainButton != nullptr) mainButton->setScrollView(view);
    if (secondButton != nullptr) secondButton->setScrollView(view);
}

// Both conditions are needed: the event halves prices only for shop type 3, so gem rows of other
// types keep their full price while it runs.
bool ShopListModel::halfPrice() const {
    return info != nullptr && info->getShopType() == 3 && UserInfo::getInstance().isEvent(kHalfPriceEvent);
}

// This is the amount yesCB compares with the balance. During the event a price of 300 is checked
// as 150. No record costs 0.
int ShopListModel::rubyCost() const {
    if (info == nullptr) return 0;
    const int cost = static_cast<int>(info->getPrice());
    return halfPrice() ? cost / 2 : cost;
}

void ShopListModel::drawInfo() {
    if (info == nullptr || mainButton == nullptr) return;
    // A redraw forgets the last pressed advert button for the whole shop, not just for this row.
    pressedMainButton() = false;
    const float h = kHeight;
    // Rows are reused, and the advert and pass branches move, resize or reveal these nodes.
    // Everything they may change here goes back to the default layout first, or a row would keep
    // the split buttons or the wide bubble of its last draw.
    if (secondButton) secondButton->setVisible(false);
    mainButton->setTextureSize(platform::Size(kRowButtonWidth, kRowButtonHeight));
    mainButton->setPosition(kWidth - 116.0f, h - 108.0f);
    nameLabel->setPositionY(h - 38.0f);
    descLabel->setPositionY(h - 81.0f);
    sizeBonusBubble(192.0f);
    bonusBubble->setVisible(false);

    const int idx = info->getIdx();
    std::string name = info->getName();
    // The name goes on a single line that is scaled to fit, so line breaks in the table text
    // become spaces.
    ZubUtils::ReplaceString(name, "\n", " ");
    std::string desc = info->getDesc();
    // Products 2000 to 3999 are described by their first reward instead of by their own text.
    // Later steps may still replace this description.
    if (idx >= 2000 && idx <= 3999) desc = GameManager::GetRewardDesc(info->getRewardType(1), info->getRewardIdx(1));

    firstBonus->setVisible(false);
    const int first = info->getFirstMultiply();
    const int count1 = info->getRewardCount(1);
    // The first-purchase bonus applies to products 1 to 6 only, and only until the player has
    // bought that product.
    if (idx >= 1 && idx <= 6 && first != 0 && !UserInfo::getInstance().wasBuyRubyProduct(idx)) {
        // The picture number is the total multiple: with a count of 100 and a bonus of 100, 100 /
        // 100 + 1 gives bonus2.png. A count of 0 takes picture 1 and avoids dividing by zero.
        const int image = count1 == 0 ? 1 : first / count1 + 1;
        firstBonus->setTexture("res/ui/event/bonus" + std::to_string(image) + ".png");
        firstBonus->setVisible(true);
        // Language 2 is told the bonus alone, the others the sum. With 100 plus 100, language 2
        // reads 100 and the rest read 200.
        const int shown = Language::GetLanguage() == 2 ? first : count1 + first;
        desc = ZubUtils::format(Language::Lang("str_shopdescfirst1").c_str(), shown);
    }
    amountLabel->setString(std::to_string(count1));
    mainButton->setText(info->getPriceText(), 0.0f);

    const bool goldReward = info->getRewardType(1) == 1 && info->getRewardIdx(1) == 1;
    const InfoAccountData* account = rowAccountData();
    // Captures by reference and rewrites the local name and desc, which reach their labels only at
    // the end of drawInfo. The name serves as a format string for the account level, so this must
    // run at most once per draw; the branches that call it exclude each other.
    const auto showGold = [&](int amount) {
        name = ZubUtils::format(name.c_str(), UserInfo::getInstance().getAccountLevel());
        desc = ZubUtils::format(info->getDesc().c_str(), amount);
        amountLabel->setString(std::to_string(amount));
    };
    switch (info->getPriceType()) {
        // A new type restyles the labels, so the price is written again after it.
        case kPriceStore:
            mainButton->setButtonType(GameButton::TYPE_TEXT);
            mainButton->setText(info->getPriceText(), 0.0f);
            break;
        case kPriceGems:
            mainButton->setButtonType(GameButton::TYPE_GEM);
            mainButton->setText(info->getPriceText(), 0.0f);
            // Gold scales with the account: if the level's shop gold is 500 and the product's
            // count is 3, the row shows 1500. Without account data the plain count stays.
            if (goldReward && account != nullptr) showGold(account->getShopGold() * count1);
            break;
        case kPriceAdvert:
            // With the pass running one full-size button is enough, as no advert has to be
            // watched. Otherwise the space is split between two buttons.
            if (advertPassRuns()) {
                mainButton->setButtonType(GameButton::TYPE_ADS_FREE);
            } else {
                mainButton->setButtonType(GameButton::TYPE_ADS_WIDE);
                mainButton->setTextureSize(platform::Size(kRowButtonWidth, 67.2f));
                // The shrunk button moves down by half its height to 72.4, while the second one
                // sits at 150.8. They are 78.4 apart and 67.2 high, which leaves a gap of 11.2.
                mainButton->setPositionY(h - 108.0f - 67.2f / 2.0f);
                if (secondButton) {
                    secondButton->setVisible(true);
                    secondButton->setText(Language::Lang("common_699"), 0.0f);
                }
            }
            // These checks run after the buttons are split, because the last one has to undo the
            // split for shop type 1.
            if (idx == kGoldAdvertProduct) {
                if (account != nullptr)
                    showGold(truncatedInt(GameManager::GetSettingValue(E_SETTING::ADS_GOLD_NORMAL_VALUE) *
                                              static_cast<float>(account->getOfflineGoldMin())));
            } else if (idx == kBuffAdvertProduct) {
                amountLabel->setString("");
                const InfoItem* buff = UserInfo::getInstance().getItem(info->getRewardIdx(1));
                // The setting is divided by 60 in whole numbers, so 1800 shows as 30 and any
                // remainder is dropped.
                const int minutes = GameManager::GetSettingInt(E_SETTING::ADS_POWER_NORMAL_COUNT) / 60;
                // The text takes two values in this order, a whole number and a double. The effect
                // is stored as a fraction, so 0.25 shows as 25, and a missing item shows 0.
                desc = ZubUtils::format(info->getDesc().c_str(), minutes,
                                        static_cast<double>((buff != nullptr ? buff->getValue() : 0.0f) * 100.0f));
            } else if (info->getShopType() == 1) {
                // The gold advert row keeps one full-size button.
                mainButton->setTextureSize(platform::Size(kRowButtonWidth, kRowButtonHeight));
                // Works out to x 579, one unit left of the usual 580.
                mainButton->setPosition(kWidth - 0.5f * kRowButtonWidth - 40.0f, h - 108.0f);
                mainButton->setText(Language::Lang("common_699"), 0.0f);
                // The advert icon over its text.
                if (mainButton->icon) mainButton->icon->setPosition(0.5f * kRowButtonWidth, 0.8f * kRowButtonHeight);
                if (mainButton->label) {
                    mainButton->label->setPosition(0.5f * kRowButtonWidth, 0.3f * kRowButtonHeight);
                    mainButton->label->setMaxScaleWidth(0.75f * kRowButtonWidth);
                }
                if (secondButton) secondButton->setVisible(false);
                if (account != nullptr) showGold(account->getShopGold() * count1);
            }
            break;
        case kPriceNumber:
        default: break;
    }
    // The order matters. drawBtn may replace the price with the sold-out text, so it follows the
    // button type. drawItemReward may rewrite desc, so it precedes the labels. drawIcon comes last
    // because pass products write their own description straight into the label.
    drawBtn();
    drawItemReward(desc);
    nameLabel->setString(name);
    descLabel->setString(desc);
    drawIcon();
}

// Resizes the label's limit and position together with the bubble, leaving 30 units of margin for
// the text. The width stays until the next call, and drawInfo returns it to 192.
void ShopListModel::sizeBonusBubble(float width) {
    const platform::Size size(width, 54.0f);
    bonusBubble->setContentSize(size);
    bonusLabel->setMaxScaleWidth(width - 30.0f);
    bonusLabel->setPosition(size.width * 0.52f, size.height * 0.52f);
}

void ShopListModel::drawItemReward(std::string& desc) {
    // Hidden first because each early return below leaves them that way, so a row that showed a
    // summon box before does not keep its button or glow.
    if (infoButton) infoButton->setVisible(false);
    for (platform::SkeletonAnimation* effect : {effectAbove, effectBelow})
        if (effect) effect->setVisible(false);
    if (info->getRewardType(1) != kItemReward) return;
    const int itemIdx = info->getRewardIdx(1);
    const InfoItem* item = UserInfo::getInstance().getItem(itemIdx);
    if (item == nullptr) return;
    if (item->getType() == kEffectItemType) {
        // The buff advert already told its minutes and effect; its text takes two values, not one.
        if (info->getIdx() != kBuffAdvertProduct)
            desc = ZubUtils::format(info->getDesc().c_str(), static_cast<double>(item->getValue() * 100.0f));
        return;
    }
    if (item->getType() != kSummonBoxType) return;
    if (infoButton) infoButton->setVisible(true);
    // Only these two boxes have animations, and their names are built from the item index, as in
    // animation_30102_up and animation_30102_down.
    if (itemIdx == 30102 || itemIdx == 30103) {
        const std::string up = "animation_" + std::to_string(itemIdx) + "_up";
        const std::string down = "animation_" + std::to_string(itemIdx) + "_down";
        if (effectAbove) {
            effectAbove->setVisible(true);
            effectAbove->setAnimation(1, up, true);
        }
        if (effectBelow) {
            effectBelow->setVisible(true);
            effectBelow->setAnimation(1, down, true);
        }
    }
    const InfoSummon* summon = GameManager::getInstance().summons().GetSummonInfo(item->getIdx());
    // The bonus is counted per summon: a value of 2 on a box of 11 shows 22. Boxes without a
    // bonus, without a summon record or with an index above 31000 hide the bubble.
    if (summon != nullptr && summon->getValue(5) != 0 && itemIdx <= 31000) {
        bonusLabel->setString(ZubUtils::format(Language::Lang("common_1482").c_str(), summon->getValue(5) * summon->getCount()));
        bonusBubble->setVisible(true);
    } else {
        bonusBubble->setVisible(false);
    }
}

void ShopListModel::drawIcon() {
    const int idx = info->getIdx();
    const int shopType = info->getShopType();
    // The product's own icon is the default; the branches below replace it for rows that show
    // their reward instead.
    std::string path = GameManager::GetShopIconPath(idx);
    if (idx == 4001 || idx == kAdvertPass || idx == 4020) {
        amountLabel->setVisible(false);
        nameLabel->enableOutline(platform::Color4B::BLACK, 1);
        if (mainButton->icon) mainButton->icon->setVisible(false);
        mainButton->setEnabled(true);
        mainButton->setText(info->getPriceText(), 0.0f);
        // The bubble and the days line appear only while the product has at least one day left.
        if (info->getDay() >= 1) {
            // Kept as its own string because it is used twice: appended to the description, then
            // passed to ChangeLabel with the red colour to pick out that part.
            const std::string days = ZubUtils::format(Language::Lang("common_3105").c_str(), info->getDay());
            descLabel->setString(info->getDesc() + "\n" + days);
            ZubUtils::ChangeLabel(descLabel, days, kDaysColor, false, true);
            sizeBonusBubble(350.0f);
            bonusBubble->setVisible(true);
            bonusLabel->setString(Language::Lang("common_3106"));
        } else {
            bonusBubble->setVisible(false);
            eventTag->setVisible(false);
        }
    } else if (idx >= 5013 && idx <= 5015) {
        path = GameManager::GetRewardIconPath(info->getRewardType(1), info->getRewardIdx(1), false);
    } else if (shopType == 2 || shopType == 3) {
        // Product 2003 keeps its own shop icon; the others in these two shop types show their
        // reward.
        if (idx != 2003) {
            const int kind = info->getRewardType(1);
            const int reward = info->getRewardIdx(1);
            if (kind == 1 && (reward == 1 || reward == kGemGoods)) {
                path = GameManager::GetRewardIconPath(kind, reward, false);
            } else if (kind == 1 && reward == 4) {
                // Goods 4 borrows the picture of item 401. Rewards matching neither goods case are
                // looked up as items, and an unknown item asks for the path of index 0.
                path = GameManager::GetItemIconPath(401, false);
            } else {
                const InfoItem* item = UserInfo::getInstance().getItem(reward);
                path = GameManager::GetItemIconPath(item != nullptr ? item->getIdx() : 0, false);
            }
        }
        if (shopType == 3 && halfPrice()) {
            eventTag->setVisible(true);
            mainButton->setText(ZubUtils::toString(info->getPrice() * 0.5f), 0.0f);
            bonusBubble->setVisible(true);
            bonusLabel->setString(Language::Lang("common_697"));
        } else {
            if (shopType == 3) bonusBubble->setVisible(false);
            eventTag->setVisible(false);
        }
    } else if (shopType == 1 && info->getRewardIdx(1) == 1 && info->getPriceType() == kPriceAdvert) {
        // The gold advert row borrows the icon of product 1001.
        path = GameManager::GetShopIconPath(1001);
    }
    // With no path the sprite keeps the texture it already has.
    if (path.empty()) return;
    icon->setTexture(path);
    ui_nodes::nearestClamped(icon);
}

void ShopListModel::drawBtn() {
    if (info == nullptr || mainButton == nullptr) return;
    // Starts enabled on every pass, and the branches below switch it off again. Without this a
    // button disabled by an earlier wait would stay so on rows that return early.
    mainButton->setEnabled(true);
    const int limit = info->getSellCount();
    // A limit below 1 means the product has no limit, so there is no count to show.
    if (limit < 1) {
        saleTag->setVisible(false);
    } else {
        // With a limit of 5 and 3 bought the tag shows 2. Zero or less counts as sold out and
        // disables the button.
        const int left = limit - info->getBuyCount();
        if (left <= 0) {
            saleTag->setVisible(false);
            mainButton->setButtonType(GameButton::TYPE_TEXT);
            mainButton->setText(Language::Lang("common_632"), 0.0f);
            if (mainButton->label != nullptr) {
                mainButton->label->setColor(platform::Color3B(251, 106, 73));
                mainButton->label->enableOutline(platform::Color4B::BLACK, 1);
            }
            mainButton->setEnabled(false);
        } else {
            saleTag->setVisible(true);
            saleCount->setString(std::to_string(left));
            const float countWidth = saleCount->getContentSize().width;
            // The count ends at countWidth + 15 and the text starts at countWidth + 20. The 35 is
            // thus a margin of 15, a gap of 5 and a margin of 15. With a count 12 wide and a text
            // 90 wide, the tag is 137.
            saleTag->setContentSize(platform::Size(countWidth + saleText->getContentSize().width + 35.0f, 60.0f));
            saleCount->setPosition(countWidth + 15.0f, 36.0f);
            saleText->setPosition(countWidth + 20.0f, 36.0f);
        }
    }
    // What follows deals with advert waits, so rows with other prices are finished here.
    if (info->getPriceType() != kPriceAdvert) return;
    const UserInfo& user = UserInfo::getInstance();
    if (info->getShopType() == 1) {
        // Off until the timer proves a claim is possible. The icon goes with it, so the button can
        // show the remaining time alone.
        mainButton->setEnabled(false);
        if (mainButton->icon) mainButton->icon->setVisible(false);
        if (user.getTimer(26) == nullptr) {
            mainButton->setVisible(false);
            return;
        }
        const int limitOfDay = GameManager::GetSettingInt(E_SETTING::AD_FREE_GOLD);
        // Availability depends on the timer and on the day's limit from the settings, which is
        // passed in on each check.
        if (user.isAvailableCoolTime(26, limitOfDay)) {
            mainButton->setEnabled(true);
            if (mainButton->icon) mainButton->icon->setVisible(true);
        } else if (const ContentsTimer* timer = user.getTimer(26); timer != nullptr && timer->getTotalTime() >= 1) {
            // The day's adverts are used: the wait until they reset.
            mainButton->setText(ZubUtils::convertNumberToTime(timer->getTotalTime(), ZubUtils::FORM_HH_MM_SS), 0.0f);
        }
        return;
    }
    const float h = kHeight;
    // Below 1 means there is no wait left and the product can be claimed.
    if (user.getCoolTime(info->getAdResourceTimeType()) < 1) {
        mainButton->setEnabled(true);
        // With the pass, the single full-size button set up by drawInfo stays. The split below is
        // for players who choose between the two claims.
        if (advertPassRuns()) return;
        if (secondButton) secondButton->setVisible(true);
        mainButton->setTextureSize(platform::Size(kRowButtonWidth, 67.2f));
        mainButton->setPosition(kWidth - 116.0f, h - 108.0f - 67.2f / 2.0f);
        mainButton->setText("X5", 0.0f);
        return;
    }
    // While the wait runs the split is undone: one full-size, disabled button covers the column.
    // Once the wait ends, a later pass through the branch above splits it again.
    mainButton->setEnabled(false);
    if (secondButton) secondButton->setVisible(false);
    mainButton->setTextureSize(platform::Size(kRowButtonWidth, kRowButtonHeight));
    mainButton->setPosition(kWidth - 116.0f, h - 108.0f);
    // The wait alone, centred: no advert icon while it runs.
    if (mainButton->icon) mainButton->icon->setVisible(false);
    if (mainButton->label) mainButton->label->setPosition(kRowButtonWidth / 2.0f, kRowButtonHeight / 2.0f);
    mainButton->setText(ZubUtils::format(Language::Lang("common_2484").c_str(), info->getPriceText().c_str()), 0.0f);
}

void ShopListModel::update(float dt) {
    elapsed += dt;
    // Adding frame times in floats can end just short of 1, so the small tolerance keeps the
    // redraw from slipping by a frame. The counter restarts at zero, and any excess is dropped.
    if (elapsed + 1e-4f < 1.0f) return;
    elapsed = 0.0f;
    drawBtn();
}

void ShopListModel::onClick_Info(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kRowSound);
    if (info == nullptr) return;
    // The popup is given the first reward only, with the count from the shop record.
    StructReward reward;
    reward.type = info->getRewardType(1);
    reward.index = info->getRewardIdx(1);
    reward.count = info->getRewardCount(1);
    if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
}

void ShopListModel::onClick_Buy(ZubNode::ZubButtonItem*, bool main) {
    SoundManager::SoundEffectStart(kRowSound);
    if (info == nullptr) return;
    switch (info->getPriceType()) {
        case kPriceAdvert:
            // Recorded before the wait is checked, so even a press during the wait changes the
            // shared flag.
            pressedMainButton() = main;
            if (UserInfo::getInstance().getCoolTime(info->getAdResourceTimeType()) < 1) sendAdsTimeCheck(main);
            break;
        case kPriceGems:
            PopupManager::getInstance()->showAlertPopup(
                PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_1353"),
                [self = platform::RefPtr<ShopListModel>(this)] { self->yesCB(); },
                [self = platform::RefPtr<ShopListModel>(this)] { self->noCB(); });
            break;
        default: break;
    }
}

void ShopListModel::yesCB() {
    // The balance is read when the player confirms, so changes made while the popup was open
    // count. The cost is clamped to 0 before the cast because a negative value would become a huge
    // unsigned one.
    if (UserInfo::getInstance().getGoods(kGemGoods) >= static_cast<std::uint32_t>(std::max(rubyCost(), 0))) {
        sendShopItemBuy(1);
        return;
    }
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang("common_611"), {}, {});
}

void ShopListModel::sendShopItemBuy(int count) {
    if (info == nullptr) return;
    // Every way out after this must hide the loading popup again: both reply handlers do so first,
    // and so does the early return on overflow below.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<ShopListModel> self(this);
    // The gem request carries no count, so the parameter matters only for the other price types.
    if (info->getPriceType() == kPriceGems) {
        PacketManager::Packages::purchaseRubyItem(
            info->getIdx(),
            [self](const proto::proto_purchaseRubyItemReply* reply) { self->recvShopRubyItemBuy(reply); });
        return;
    }
    // What the purchase would hold must still fit the 32-bit counters.
    const UserInfo& user = UserInfo::getInstance();
    // Contents are numbered from 1, and kContents itself is included.
    for (int n = 1; n <= InfoShop::kContents; ++n) {
        // Both factors are widened before they are multiplied: 100000 times 50000 is 5000000000,
        // which no longer fits in 32 bits. Negative counts are taken as 0.
        const std::uint64_t adding =
            static_cast<std::uint64_t>(std::max(count, 0)) * static_cast<std::uint64_t>(std::max(info->getRewardCount(n), 0));
        std::uint64_t held = 0;
        std::string what;
        if (info->getRewardType(n) == 1) {
            held = user.getGoods(info->getRewardIdx(n));
            what = GameManager::GetGoodsName(static_cast<E_GOODS>(info->getRewardIdx(n)));
        } else if (const InfoItem* item = info->getRewardType(n) == 3 ? user.getItem(info->getRewardIdx(n)) : nullptr) {
            held = static_cast<std::uint64_t>(item->getCount());
            what = item->getName();
        } else {
            // Other reward types and unknown items have no held amount to compare here, so they do
            // not block the purchase.
            continue;
        }
        // The sum is made in 64 bits so that it cannot wrap. Holding 4294967290, adding 5 just
        // fits, while adding 10 is refused with a toast naming the goods or item, and nothing is
        // sent.
        if (held + adding > std::numeric_limits<std::uint32_t>::max()) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            PopupManager::getInstance()->showToastPopup(
                ZubUtils::format(Language::Lang("common_44").c_str(), what.c_str()));
            return;
        }
    }
    PacketManager::Packages::purchaseShopItem(info->getIdx(), count,
                                              [self](const char* reply) { self->recvShopItemBuy(reply); });
}

void ShopListModel::recvShopRubyItemBuy(const proto::proto_purchaseRubyItemReply* reply) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    // A missing reply becomes result 0, which is not the success code, so the function returns
    // before the reply is read below.
    const int result = reply != nullptr ? reply->result() : 0;
    if (result != kRowDone) {
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
        return;
    }
    GameScene* scene = GameScene::getInstance();
    // FlatBuffers returns null for a vector that was not sent, so a reply without rewards skips
    // the loop.
    if (const auto* rewards = reply->rewards()) {
        for (const proto::proto_totalResourceInfo* reward : *rewards) {
            if (scene != nullptr && reward != nullptr) scene->addReward(GameManager::GetRewardData(reward), false);
        }
    }
    // The reply holds the final gem balance, not a difference. Setting it after the rewards are
    // added lets it overrule any gems counted there, and the top bar is drawn afterwards to show
    // it.
    UserInfo::getInstance().setGoods(kGemGoods, reply->gems());
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    popups->showToastPopup(Language::Lang("common_1989"));
    if (info != nullptr && info->getShopType() == 1) {
        ZubAnalyticsManager::LogEvent("m_gold_shop_buy", std::vector<std::string>{}, std::vector<std::string>{}, false);
    }
}

void ShopListModel::recvShopItemBuy(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (reply == nullptr) return;
    // GetRoot checks nothing and reads directly from the reply's bytes, so the table is used only
    // within this call.
    const auto* table = flatbuffers::GetRoot<proto::proto_purchaseShopItemReply>(reply);
    // The handler verified the reply before handing it on.
    if (table->result() != kRowDone) return;
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_1989"));
    // Nothing needs redrawing when no shop layer is found; the next drawing reads the records
    // again.
    if (LayerShop* shop = LayerShop::fromHud()) {
        shop->drawList();
    }
}
