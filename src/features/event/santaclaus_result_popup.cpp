/*
 * Shows the outcome of a run of attempts and closes on a tap. initUI creates the labels empty, and
 * showPopup fills them from the numbers its caller passes, looking up only the reward's and the
 * currency's names. An invisible button over the whole visible area leads to onClick_Widget, which
 * hides the popup.
 */
#include "features/event/santaclaus_result_popup.h"

#include <new>

#include "data/game_manager.h"
#include "features/event/santa_shop.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

constexpr const char* kResultScreen = "santa result";
constexpr const char* kResultFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kSantaResultLight(247, 245, 235);

}  // namespace

SantaclausResultPopup* SantaclausResultPopup::create() {
    auto* popup = new (std::nothrow) SantaclausResultPopup;
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setRemove(true);
    return popup;
}

void SantaclausResultPopup::initUI() {
    setName(kName);
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    rewardCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    if (rewardCell != nullptr) {
        rewardCell->setPosition(w * 0.5f, h * 0.66f);
        rewardCell->setScale(1.5f);
        addChild(rewardCell);
    }
    // A child of the popup and not of the cell, so the reward's name still appears when the cell
    // could not be created.
    rewardNameLabel = ui_nodes::label("", kResultFont, 32, kSantaResultLight);
    rewardNameLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    rewardNameLabel->setMaxScaleWidth(w * 0.7f);
    rewardNameLabel->setPosition(w * 0.5f, h * 0.54f);
    addChild(rewardNameLabel);
    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/common_text_bg_6.png", platform::Size(w, 280.0f), kResultScreen);
    box->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    box->setPosition(w * 0.5f, h * 0.36f);
    addChild(box);
    const platform::Size inside = box->getContentSize();
    // Makes one centred line at the given fraction of the box's height, measured from the bottom.
    // Wins at 0.71 and misses at 0.57 sit close together, with a wider gap before the spending
    // line at 0.36.
    const auto line = [&](float fraction) {
        ZubNode::ZubLabel* made = ui_nodes::label("", kResultFont, 25, kSantaResultLight);
        made->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        made->setBBCode(true);
        made->setPosition(inside.width * 0.5f, inside.height * fraction);
        box->addChild(made);
        return made;
    };
    winsLabel = line(0.71f);
    missesLabel = line(0.57f);
    spentLabel = line(0.36f);
    ZubNode::ZubLabel* prompt = ui_nodes::label(Language::Lang("common_1728"), kResultFont, 40, kSantaResultLight);
    prompt->setBBCode(true);
    prompt->enableOutline(platform::Color4B::BLACK, 1);
    prompt->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    prompt->setMaxScaleWidth(w * 0.7f);
    prompt->setPosition(w * 0.5f, h * 0.1f);
    addChild(prompt);
    ZubNode::ZubSpriteButton* widget = ZubNode::ZubSpriteButton::create(
        "zub/white_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Widget(sender); });
    if (widget != nullptr) {
        widget->setName("touch");
        // The one-pixel picture is stretched over the visible area and made fully transparent, so
        // it takes taps without being seen.
        widget->setTextureSize(visibleSize);
        widget->setOpacity(0);
        widget->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        widget->setPosition(w * 0.5f, h * 0.5f);
        // The other nodes are added at the default order 0, so 10 puts the button above them and a
        // tap on the reward or the text box reaches it too.
        addChild(widget, 10);
        touchWidget = widget;
    }
}

void SantaclausResultPopup::showPopup(int rewardType, int rewardIndex, int rewardCount, int wins, int misses, int spent,
                                      int held) {
    PopupBase::showPopup();
    // Stands for all the labels, since initUI creates them together and without conditions. The
    // cell can fail on its own and has its own check.
    if (winsLabel == nullptr) return;
    if (rewardCell != nullptr) rewardCell->setReward(rewardType, rewardIndex, rewardCount);
    rewardNameLabel->setString(GameManager::GetRewardName(rewardType, rewardIndex));
    winsLabel->setString(ZubUtils::format(Language::Lang("common_3201").c_str(), wins));
    missesLabel->setString(ZubUtils::format(Language::Lang("common_3202").c_str(), misses));
    const std::string currency = santa_shop::currencyName();
    // The text takes name, amount spent, name again, amount held, in that order. `held` is shown
    // as passed in, so the caller must supply the balance it wants displayed next to `spent`.
    spentLabel->setString(
        ZubUtils::format(Language::Lang("common_3206").c_str(), currency.c_str(), spent, currency.c_str(), held));
}

void SantaclausResultPopup::onClick_Widget(ZubNode::ZubButtonItem*) { hidePopup(); }
