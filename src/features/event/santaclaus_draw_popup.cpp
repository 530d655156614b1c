/*
 * Lets the player pick a number of attempts and hands it to a callback. initUI builds the nodes
 * with placeholder texts; showPopup looks up the line, stores its price and the currency held, and
 * sets the slider's limit from them. The slider itself holds the chosen count: dragging it, or
 * pressing minus or plus, ends in drawSliderCount and drawExtraCount, which read it back.
 * onClick_Select passes line, count and daily flag to the callback and hides the popup, while
 * cancelling hides it without a call.
 */
#include "features/event/santaclaus_draw_popup.h"

#include <new>

#include "data/game_manager.h"
#include "features/event/santa_shop.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kSantaDrawScreen = "santa draw";
constexpr const char* kSantaDrawFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kSantaDrawButtonSound = "sound/ui/ui_button.mp3";
const platform::Color3B kSantaDrawHeading(187, 114, 61);
const platform::Color3B kSantaDrawDark(94, 72, 50);
const platform::Color3B kSantaDrawCost(255, 106, 73);

ZubNode::ZubLabel* addSantaLabel(platform::Node* parent, const std::string& text, float size, const platform::Color3B& colour,
                            float x, float y) {
    ZubNode::ZubLabel* made = ui_nodes::label(text, kSantaDrawFont, size, colour);
    made->setPosition(x, y);
    parent->addChild(made);
    return made;
}

}  // namespace

SantaclausDrawPopup* SantaclausDrawPopup::create() {
    auto* popup = new (std::nothrow) SantaclausDrawPopup;
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // From here the autorelease pool owns the popup, so a caller that wants to keep it must add it
    // to a parent or retain it.
    popup->autorelease();
    popup->setRemove(true);
    return popup;
}

// Cancelling does not clear the callback, so whatever it captured may be held until this point.
SantaclausDrawPopup::~SantaclausDrawPopup() { drawCallback = nullptr; }

void SantaclausDrawPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* panel =
        ui_nodes::panel("res/ui/common/common_toast_popup_2.png", platform::Size(670.0f, 645.0f), kSantaDrawScreen);
    panel->setName("BG");
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(panel);
    const platform::Size box = panel->getContentSize();
    ZubNode::ZubLabel* title = addSantaLabel(panel, Language::Lang("common_1120"), 35, kSantaDrawHeading, box.width * 0.5f, box.height - 39.0f);
    title->setMaxScaleWidth(box.width - 40.0f);
    platform::Scale9Sprite* divider =
        ui_nodes::panel("res/ui/common/common_toast_popup_2_line1.png", platform::Size(508.0f, 6.0f), kSantaDrawScreen);
    divider->setPosition(box.width * 0.5f, box.height - 78.0f);
    panel->addChild(divider);

    rewardCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    // The name and price labels are children of the cell and exist only with it, which is why
    // showPopup checks each of the three for null.
    if (rewardCell != nullptr) {
        rewardCell->setPosition(box.width * 0.5f, box.height * 0.69f);
        panel->addChild(rewardCell);
        const float cellWidth = rewardCell->getContentSize().width;
        rewardNameLabel = addSantaLabel(rewardCell, "", 25, kSantaDrawDark, cellWidth * 0.5f, -15.0f);
        priceLabel = addSantaLabel(rewardCell, "", 25, kSantaDrawDark, cellWidth * 0.5f, -45.0f);
        for (ZubNode::ZubLabel* line : {rewardNameLabel, priceLabel}) {
            line->setHorizontalAlignment(platform::TextHAlignment::CENTER);
            line->setMaxScaleWidth(box.width * 0.7f);
        }
    }

    platform::Sprite* gauge = ui_nodes::sprite("res/ui/common/common_gauge_bg_sell_1.png", kSantaDrawScreen);
    gauge->setPosition(box.width * 0.43f, box.height * 0.36f);
    panel->addChild(gauge);
    const platform::Size gaugeSize = gauge->getContentSize();
    platform::Sprite* countBack = ui_nodes::sprite("res/ui/common/common_gauge_bg_sell_2.png", kSantaDrawScreen);
    countBack->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    countBack->setPosition(gaugeSize.width, gaugeSize.height * 0.5f);
    gauge->addChild(countBack);
    // Right edge of the count's backing, in gauge coordinates. The backing is a child that starts
    // where the gauge ends, so the gauge's own bounding box does not cover it.
    const float countRight = gaugeSize.width + countBack->getContentSize().width;
    slider = platform::Slider::create("res/ui/common/common_gauge_sell.png", "res/ui/common/common_gauge_sell_bar.png",
                                      "res/ui/common/common_gauge_sell.png");
    // Falls back to a slider without pictures, so the code below and the count methods still have
    // one to work with.
    if (slider == nullptr) slider = platform::Slider::create();
    slider->setName("slider");
    // A provisional range; showPopup replaces it with the number of attempts the player can pay
    // for.
    slider->setMaxPercent(100);
    slider->setMaximumAllowedPercent(100);
    // Hides the slider's own track, leaving the gauge sprite behind it as the visible one.
    if (slider->getBarRenderer() != nullptr) slider->getBarRenderer()->setOpacity(0);
    slider->setPosition(gaugeSize.width * 0.51f, gaugeSize.height * 0.5f);
    // Redraws on every event type without looking at which one it is. Both methods read the count
    // from the slider, so the arguments are not needed.
    slider->addEventListener([this](platform::Slider*, platform::Slider::EventType) {
        drawSliderCount();
        drawExtraCount();
    });
    gauge->addChild(slider);
    countLabel = addSantaLabel(gauge, "x0", 24, platform::Color3B::WHITE, countRight - 15.0f, gaugeSize.height * 0.5f + 2.0f);
    // Anchored at its right edge, the text grows to the left: going from x9 to x10 does not push
    // it out of its backing.
    countLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    countLabel->enableOutline(platform::Color4B::BLACK, 1);

    const platform::Rect gaugeBox = gauge->getBoundingBox();
    platform::Scale9Sprite* strip =
        ui_nodes::panel("res/ui/common/common_toast_popup_2_textbg1.png", platform::Size(484.0f, 40.0f), kSantaDrawScreen);
    strip->setPosition(box.width * 0.5f, gaugeBox.getMinY() - 35.0f);
    panel->addChild(strip);
    const platform::Size stripSize = strip->getContentSize();
    platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kSantaDrawScreen);
    warning->setPosition(stripSize.width * 0.05f, stripSize.height * 0.5f);
    strip->addChild(warning);
    // The strip is filled by fractions of its width. At 484 wide, the warning icon is centred near
    // 24, the name starts near 48, the held amount ends near 421 and the currency icon is centred
    // near 460.
    currencyNameLabel = addSantaLabel(strip, "", 22, kSantaDrawHeading, stripSize.width * 0.1f, stripSize.height * 0.5f);
    currencyNameLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    currencyNameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    currencyIcon = platform::Sprite::create();
    currencyIcon->setScale(0.5f);
    currencyIcon->setPosition(stripSize.width * 0.95f, stripSize.height * 0.5f);
    strip->addChild(currencyIcon);
    heldLabel = addSantaLabel(strip, "0", 22, kSantaDrawDark, stripSize.width * 0.87f, stripSize.height * 0.5f);
    heldLabel->setName("held");
    heldLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    heldLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));

    ZubNode::ZubSpriteButton* minus = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_minus_1.png", [this](ZubNode::ZubButtonItem*) { onClick_Minus(); });
    if (minus != nullptr) {
        minus->setName("minus");
        minus->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        minus->setPosition(gaugeBox.getMinX() - 15.0f, gaugeBox.getMidY());
        panel->addChild(minus);
    }
    ZubNode::ZubSpriteButton* plus = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_plus_1.png", [this](ZubNode::ZubButtonItem*) { onClick_Plus(); });
    if (plus != nullptr) {
        plus->setName("plus");
        plus->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // `countRight` can be added to a panel coordinate because the gauge is not scaled, so its
        // units match the panel's. Using the gauge box's right edge instead would put the button
        // on top of the count.
        plus->setPosition(gaugeBox.getMinX() + countRight + 15.0f, gaugeBox.getMidY());
        panel->addChild(plus);
    }
    TextButton* cancel = TextButton::create(TextButton::TYPE_GREEN, platform::Size(230.0f, 88.0f),
                                            [this](ZubNode::ZubButtonItem*) { onClick_Cancel(); });
    if (cancel != nullptr) {
        cancel->setName("CLOSE");
        cancel->setText(Language::Lang("common_1507"), 0.0f);
        if (cancel->label != nullptr) cancel->label->setMaxScaleWidth(215.0f);
        cancel->setPosition(box.width * 0.28f, 73.0f);
        panel->addChild(cancel);
    }
    selectButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(230.0f, 88.0f),
                                      [this](ZubNode::ZubButtonItem*) { onClick_Select(); });
    if (selectButton != nullptr) {
        selectButton->setName("SELECT");
        selectButton->setText(Language::Lang("common_867"), 0.0f);
        if (selectButton->label != nullptr) selectButton->label->setMaxScaleWidth(215.0f);
        selectButton->setPosition(box.width * 0.72f, 73.0f);
        panel->addChild(selectButton);
    }
}

void SantaclausDrawPopup::showPopup(int line, int dailyFlag, DrawCallback callback) {
    // Comes first because the first show builds the nodes; before that `slider` is null and the
    // check below would reject a valid line.
    PopupBase::showPopup();
    lineId = line;
    daily = dailyFlag;
    drawCallback = std::move(callback);
    const InfoNpcShop::ShopData* found = santa_shop::findLine(lineId, daily);
    // A non-null slider also shows that initUI has run, so the currency label and icon, which it
    // creates unconditionally, are used below without checks.
    if (found == nullptr || slider == nullptr) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_981"));
        hidePopup();
        return;
    }
    const std::string currency = santa_shop::currencyName();
    if (rewardCell != nullptr) rewardCell->setReward(found->rewardType, found->rewardIdx, found->count);
    if (rewardNameLabel != nullptr) rewardNameLabel->setString(GameManager::GetRewardName(found->rewardType, found->rewardIdx));
    price = found->price;
    // The text's placeholders must take a string and then an int, in this order, in every
    // language.
    if (priceLabel != nullptr)
        priceLabel->setString(ZubUtils::format(Language::Lang("common_3205").c_str(), currency.c_str(), price));
    // A snapshot taken at this show: the limit and the cost text both work from it, and neither
    // follows later changes to the player's currency.
    held = santa_shop::currencyHeld();
    // Integer division drops the remainder: 17 held at a price of 5 allows 3 attempts. A price of
    // zero or less gives a limit of 0 instead of dividing by it.
    setSliderCountMax(price > 0 ? held / price : 0);
    // Resets the count so that a second show does not start from the earlier choice; the two calls
    // after it bring the labels in line.
    slider->setPercent(0);
    drawSliderCount();
    drawExtraCount();
    currencyNameLabel->setString(currency);
    currencyIcon->setTexture(santa_shop::currencyIcon());
}

int SantaclausDrawPopup::getSliderCount() const { return slider != nullptr ? slider->getPercent() : 0; }

int SantaclausDrawPopup::getSliderCountMax() const { return slider != nullptr ? slider->getMaxPercent() : 0; }

// Negative limits become 0. Both slider limits are set to the same value, so the provisional 100
// from initUI does not survive in either.
void SantaclausDrawPopup::setSliderCountMax(int maximum) {
    if (slider == nullptr) return;
    const int most = maximum > 0 ? maximum : 0;
    slider->setMaxPercent(most);
    slider->setMaximumAllowedPercent(most);
}

// Redraws both labels itself, so that a change made in code shows without counting on the slider's
// listener.
void SantaclausDrawPopup::setSliderCount(int count) {
    if (slider == nullptr) return;
    slider->setPercent(count);
    drawSliderCount();
    drawExtraCount();
}

void SantaclausDrawPopup::drawSliderCount() {
    if (countLabel != nullptr) countLabel->setString(ZubUtils::format("x%d", getSliderCount()));
}

void SantaclausDrawPopup::drawExtraCount() {
    if (heldLabel == nullptr) return;
    const int count = getSliderCount();
    // Put back to the base colour on each redraw, since the label may have been partly recoloured
    // for an earlier count.
    heldLabel->setColor(kSantaDrawDark);
    if (count <= 0) {
        heldLabel->setString(ZubUtils::format("%d", held));
        return;
    }
    // Widened before multiplying, so the product is not computed in int. With 17 held, a price of
    // 5 and a count of 2, the label reads 17(-10).
    const long long cost = static_cast<long long>(count) * price;
    heldLabel->setString(ZubUtils::format("%d(-%lld)", held, cost));
    // This fragment has to be formatted exactly like the tail of the string just set, because it
    // names the part to recolour.
    ZubUtils::ChangeLabel(heldLabel, ZubUtils::format("(-%lld)", cost), kSantaDrawCost, false, true);
}

void SantaclausDrawPopup::onClick_Minus() {
    SoundManager::SoundEffectStart(kSantaDrawButtonSound);
    const int count = getSliderCount();
    // Stops at zero: 2 becomes 1, while 1 and 0 both give 0.
    setSliderCount(count < 2 ? 0 : count - 1);
}

void SantaclausDrawPopup::onClick_Plus() {
    SoundManager::SoundEffectStart(kSantaDrawButtonSound);
    const int count = getSliderCount();
    const int most = getSliderCountMax();
    // Stops at the limit: with a limit of 3, a count of 2 becomes 3 and a count of 3 stays. With a
    // limit of 0 the button changes nothing.
    setSliderCount(count < most ? count + 1 : most);
}

void SantaclausDrawPopup::onClick_Cancel() {
    SoundManager::SoundEffectStart(kSantaDrawButtonSound);
    hidePopup();
}

void SantaclausDrawPopup::onClick_Select() {
    SoundManager::SoundEffectStart(kSantaDrawButtonSound);
    const int count = getSliderCount();
    // Choosing nothing only brings up a toast; the popup stays open and keeps its callback, so the
    // player can still pick a count.
    if (count < 1) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_909"));
        return;
    }
    // Handed over once: this popup starts at most one run of attempts.
    DrawCallback callback = std::move(drawCallback);
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly;
    // hasDrawCallback then reports false even while the callback runs.
    drawCallback = nullptr;
    // Called through the local copy, which stays intact if the callback changes this popup's own.
    // Hiding comes afterwards, so the line id and flag are read before the popup closes.
    if (callback) callback(lineId, count, daily);
    hidePopup();
}
