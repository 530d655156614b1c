/*
 * Lets the player choose how many of one item to hand over and passes the item and count to a
 * callback. initUI builds the widgets once, while showPopup supplies the item, the limit and the
 * callback, then has drawInfo fill the widgets in. The slider's percent is the count itself,
 * ranging from 0 to the smaller of what is owned and what is still required. SELECT reports a
 * count of at least 1 and closes; CLOSE hides the popup without calling back.
 */
#include "features/pub/town_pub_put_level_up_item_popup.h"

#include <algorithm>
#include <string>

#include "data/equipment/info_item.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPutScreen = "TownPubPutLevelUpItemPopup";
constexpr const char* kPutFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kPutWidth = 670.0f;
constexpr float kPutHeight = 785.0f;
constexpr float kPutGap = 15.0f;
constexpr int kRewardItem = 3;
const platform::Color3B kPutBrown(187, 114, 61);
const platform::Color3B kPutDarkBrown(94, 72, 50);

}  // namespace

// If init fails, the object is deleted by hand because it has not reached autorelease yet, and the
// caller gets null. On success the caller receives an autoreleased popup, so it must be retained
// or shown to stay alive.
TownPubPutLevelUpItemPopup* TownPubPutLevelUpItemPopup::create() {
    auto* popup = new TownPubPutLevelUpItemPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName(kName);
    popup->autorelease();
    return popup;
}

// The item and the limit have to be stored before drawInfo, which reads both. Showing the popup
// again replaces any earlier callback and puts the slider back to 0.
void TownPubPutLevelUpItemPopup::showPopup(std::uint32_t item, int most, Callback done) {
    PopupBase::showPopup();
    itemIdx = item;
    maximum = most;
    callback = std::move(done);
    drawInfo();
}

// Positions are relative to each widget's parent: the labels hang from the item cell, the count
// box and slider sit inside the gauge, and the buttons belong to the background panel.
void TownPubPutLevelUpItemPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* bg =
        ui_nodes::panel("res/ui/common/common_toast_popup_2.png", platform::Size(kPutWidth, kPutHeight), kPutScreen);
    bg->setName("BG");
    bg->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(bg);
    const float w = kPutWidth;
    const float h = kPutHeight;

    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("str_pirupub_88"), kPutFont, 35, kPutBrown);
    title->setMaxScaleWidth(w - 40.0f);
    title->setPosition(w / 2, h - 39.0f);
    bg->addChild(title);
    platform::Scale9Sprite* rule = ui_nodes::panel("res/ui/common/common_toast_popup_2_line1.png",
                                                   platform::Size(508.0f, 6.0f), kPutScreen);
    rule->setPosition(w / 2, h - 78.0f);
    bg->addChild(rule);

    itemCell = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, [](CellItem*) {});
    // Without a cell the name and description labels are not made either and stay unset, which is
    // why drawInfo tests each of them.
    if (itemCell != nullptr) {
        itemCell->setPosition(w / 2, 0.74f * h);
        bg->addChild(itemCell);
        const float cellWidth = itemCell->getContentSize().width;
        nameLabel = ui_nodes::label("", kPutFont, 28, kPutDarkBrown);
        nameLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        // The labels are children of the cell, so a negative y places them below its lower edge.
        nameLabel->setPosition(cellWidth / 2, -10.0f);
        nameLabel->setMaxScaleWidth(w * 0.7f);
        itemCell->addChild(nameLabel);
        descLabel = ui_nodes::label("", kPutFont, 24, kPutDarkBrown);
        descLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        descLabel->setDimensions(w * 0.9f, 0.0f);
        descLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        descLabel->setPosition(cellWidth / 2, -60.0f);
        itemCell->addChild(descLabel);
    }

    platform::Sprite* gauge = ui_nodes::sprite("res/ui/common/common_gauge_bg_sell_1.png", kPutScreen);
    gauge->setPosition(0.43f * w, 0.24f * h);
    bg->addChild(gauge);
    const platform::Size gaugeSize = gauge->getContentSize();
    platform::Sprite* countBox = ui_nodes::sprite("res/ui/common/common_gauge_bg_sell_2.png", kPutScreen);
    countBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    countBox->setPosition(gaugeSize.width, gaugeSize.height / 2);
    gauge->addChild(countBox);
    slider = platform::Slider::create("res/ui/common/common_gauge_sell.png", "res/ui/common/common_gauge_sell_bar.png",
                                      "res/ui/common/common_gauge_sell.png");
    if (slider != nullptr) {
        // Only the slider's own bar is made transparent; the gauge sprite behind it serves as the
        // track.
        slider->getBarRenderer()->setOpacity(0);
        slider->setPosition(gaugeSize.width * 0.51f, gaugeSize.height / 2);
        slider->addEventListener([this](platform::Slider*, platform::Slider::EventType) { drawSliderCount(); });
        gauge->addChild(slider);
    }
    countLabel = ui_nodes::label("x0", kPutFont, 24, platform::Color3B::WHITE);
    countLabel->setName("count");
    countLabel->enableOutline(platform::Color4B::BLACK, 1);
    countLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // This box is in the gauge's coordinates, which suits the count label because it is added to
    // the gauge. The text is anchored on its right side and therefore grows leftward as the number
    // gets longer.
    const platform::Rect box = countBox->getBoundingBox();
    countLabel->setPosition(box.getMaxX() - kPutGap, box.getMidY() + 2.0f);
    gauge->addChild(countLabel);

    const platform::Rect gaugeBox = gauge->getBoundingBox();
    ZubNode::ZubSpriteButton* minus =
        ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_minus_1.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            if (slider == nullptr) return;
            const int value = slider->getPercent();
            // Stops at 0: from 5 it goes to 4, and from 1 or 0 to 0.
            setSliderCount(value < 2 ? 0 : value - 1);
        });
    minus->setName("MINUS");
    minus->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    minus->setPosition(gaugeBox.getMinX() - kPutGap, gaugeBox.getMidY());
    bg->addChild(minus);
    ZubNode::ZubSpriteButton* plus =
        ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_plus_1.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            if (slider == nullptr) return;
            const int value = slider->getPercent();
            // Stops at the top of the range set by drawInfo: with a maximum of 7, a tap at 7
            // leaves 7.
            setSliderCount(value < slider->getMaxPercent() ? value + 1 : slider->getMaxPercent());
        });
    plus->setName("PLUS");
    plus->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The count box sticks out past the gauge's right edge and is not part of the gauge's own
    // bounding box, so its width is added to keep the plus button clear of it.
    plus->setPosition(gaugeBox.getMaxX() + countBox->getContentSize().width + kPutGap, gaugeBox.getMidY());
    bg->addChild(plus);

    // Used only while initUI runs, so capturing locals by reference is fine here; the click
    // handler that outlives it captures just the popup. onClick_Btn tells the buttons apart by the
    // name set here.
    const auto button = [&](TextButton::TYPE type, const char* name, const char* key, float x) {
        TextButton* made = TextButton::create(type, platform::Size(230.0f, 88.0f),
                                              [this](ZubNode::ZubButtonItem* tapped) { onClick_Btn(tapped); });
        made->setName(name);
        made->setText(Language::Lang(key), 0);
        if (made->label != nullptr) made->label->setMaxScaleWidth(215.0f);
        made->setPosition(x, 73.0f);
        bg->addChild(made);
        return made;
    };
    button(TextButton::TYPE_GREEN, "CLOSE", "common_1507", 0.28f * w);
    selectButton = button(TextButton::TYPE_PURPLE, "SELECT", "common_867", 0.72f * w);
}

void TownPubPutLevelUpItemPopup::drawInfo() {
    const std::uint32_t owned = UserInfo::getInstance().getItemCount(static_cast<int>(itemIdx));
    if (itemCell != nullptr) {
        itemCell->setReward(kRewardItem, static_cast<int>(itemIdx), static_cast<int>(owned));
        // The cell is given the owned amount, but its count is hidden; the number the player
        // follows is the slider's label.
        if (itemCell->getCountLabel() != nullptr) itemCell->getCountLabel()->setVisible(false);
        const InfoItem* item = itemCell->getInfoItem();
        if (nameLabel != nullptr) nameLabel->setString(item != nullptr ? item->getName() : std::string());
        if (descLabel != nullptr) descLabel->setString(item != nullptr ? item->getDesc() : std::string());
    }
    if (slider == nullptr) return;
    // What is still required can never be below nothing.
    const std::uint32_t required = maximum > 0 ? static_cast<std::uint32_t>(maximum) : 0U;
    // Both sides are unsigned here, so a negative limit must already have become 0, or it would
    // wrap to a huge number and let everything owned through. Owning 12 with 5 required gives 5;
    // owning 3 gives 3.
    const int most = static_cast<int>(std::min(owned, required));
    slider->setMaxPercent(most);
    slider->setMaximumAllowedPercent(most);
    // Resets the choice after the new range is in place, so a count from an earlier showing is not
    // carried over.
    setSliderCount(0);
}

void TownPubPutLevelUpItemPopup::drawSliderCount() {
    if (countLabel != nullptr && slider != nullptr) countLabel->setString(ZubUtils::format("x%d", slider->getPercent()));
}

// Redraws the label itself instead of relying on the slider to raise an event for a value set from
// code.
void TownPubPutLevelUpItemPopup::setSliderCount(int count) {
    if (slider == nullptr) return;
    slider->setPercent(count);
    drawSliderCount();
}

// A null button gives an empty name, which matches neither branch, so only the sound plays.
void TownPubPutLevelUpItemPopup::onClick_Btn(ZubNode::ZubButtonItem* button) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const std::string name = button != nullptr ? button->getName() : std::string();
    if (name == "SELECT") {
        const int count = slider != nullptr ? slider->getPercent() : 0;
        // A count of 0 leaves the popup open and the callback in place, so the player can move the
        // slider and try again.
        if (count < 1) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_909"));
            return;
        }
        // The callback is taken out and cleared before it runs, so a second tap on SELECT cannot
        // report the same choice twice. The explicit null is needed because a moved-from callable
        // is not guaranteed to be empty.
        const Callback done = std::move(callback);
        callback = nullptr;
        if (done) done(itemIdx, count);
        hidePopup();
    } else if (name == "CLOSE") {
        hidePopup();
    }
}
