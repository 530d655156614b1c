/*
 * Shows a held amount on a button and remembers the reward it stands for. The setData overloads
 * lead to the StructReward one, which stores the reward and redraws icon and number, the number
 * coming from UserInfo through getUserCount. With autoDraw on, update compares the held amount
 * with the number last shown, so a change made elsewhere reaches the box without a call.
 */
#include "ui/count_box.h"

#include <new>
#include <string>

#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/button_look.h"
#include "ui/cell_item.h"
#include "ui/popups/resource_popup.h"

namespace {

const char* backgroundOf(CountBox::Type type) {
    switch (type) {
        case CountBox::TYPE_EVENT:
            return "res/ui/common/popup/common_popup_bottom_texgbg.png";
        case CountBox::TYPE_SHOP:
            return "res/ui/arena/arena_icon_bg.png";
        default:
            return "";
    }
}

// The number's right edge stays this far inside the box in the right-aligned look.
constexpr float kRightInset = 12.0f;
constexpr float kRefreshSeconds = 1.0f;

// Groups the digits by three: 1234567 becomes 1,234,567.
std::string withCommas(std::uint32_t value) {
    std::string text = std::to_string(value);
    return ZubUtils::addCommaToString(text, 3, ',');
}

}  // namespace

CountBox* CountBox::create(Type type, const platform::Size& size, int fontSize) {
    auto* box = new (std::nothrow) CountBox;
    if (!box) return nullptr;
    const std::string background = backgroundOf(type);
    if (!box->initWithSprite(true, nullptr, background, background, background, {})) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    box->initNode(type, size, fontSize);
    return box;
}

void CountBox::initNode(Type type, const platform::Size& size, int fontSize) {
    setOnClickListener([this](ZubNode::ZubButtonItem* sender) { onClick_Button(sender); });
    setTextureSize(size);
    setEnabled(true);

    createLabel("0", "fonts/NotoSansCJKkr-Medium.otf", static_cast<float>(fontSize), button_look::kTextColor);
    if (label) {
        button_look::shadow(*label);
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->setCascadeColorEnabled(true);
        if (type == TYPE_SHOP) {
            label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            label->setPosition(size.width * 0.52f, size.height * 0.55f);
        } else {
            // Anchored at its right edge, the number grows to the left as it gets longer; in a box
            // 200 wide the edge stays at 188.
            label->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
            label->setPosition(size.width - kRightInset, size.height * 0.55f);
        }
    }

    // The icon for goods index 1 holds the place until setData picks another.
    createIcon(GameManager::GetRewardIconPath(static_cast<int>(E_REWARDTYPE::GOODS), 1, false), false);
    if (icon) {
        icon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // Centred on the box's left edge, so half of the icon hangs outside the box.
        icon->setPosition(0.0f, size.height * 0.5f);
        icon->setCascadeColorEnabled(true);
    }
}

void CountBox::setData(E_REWARDTYPE type, int index) {
    StructReward shown;
    shown.type = static_cast<int>(type);
    shown.index = index;
    setData(shown);
}

// The cast selects the int overload; passing goods unchanged would call this method again without
// end.
void CountBox::setData(E_REWARDTYPE type, E_GOODS goods) { setData(type, static_cast<int>(goods)); }

// Here the cast on the type does the same job, since two ints would lead straight back to this
// overload.
void CountBox::setData(int type, int index) { setData(static_cast<E_REWARDTYPE>(type), index); }

void CountBox::setData(InfoItem* item) {
    if (item == nullptr) return;
    setData(E_REWARDTYPE::ITEM, item->getIdx());
}

void CountBox::setData(const StructReward& shown) {
    reward = shown;
    drawIcon();
    drawCount();
}

void CountBox::drawNode() {
    drawIcon();
    drawCount();
}

void CountBox::drawIcon() {
    if (!icon) return;
    button_look::showRewardIcon(*icon, reward.type, reward.index, false);
    icon->setScale(0.8f);
}

// The index is read as an item or a goods index depending on the reward type, so the two must be
// set together.
std::uint32_t CountBox::getUserCount() const {
    const UserInfo& user = UserInfo::getInstance();
    switch (static_cast<E_REWARDTYPE>(reward.type)) {
        case E_REWARDTYPE::ITEM:
            return user.getItemCount(reward.index);
        case E_REWARDTYPE::GOODS:
            return user.getGoods(reward.index);
        default:
            return 0;
    }
}

void CountBox::drawCount() { setCount(getUserCount()); }

void CountBox::setCount(std::uint32_t shownCount) {
    // Remembers the number shown, not the number held; update relies on this to notice a
    // difference.
    count = shownCount;
    if (label) label->setString(withCommas(shownCount));
}

void CountBox::setCountSize(float size) {
    if (label) button_look::setFontSize(*label, size);
}

void CountBox::autoDraw(bool on) {
    if (on) {
        // Time left over from an earlier run is dropped, so the first check comes a full second
        // after switching on.
        elapsed = 0.0f;
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void CountBox::update(float dt) {
    elapsed += dt;
    if (elapsed < kRefreshSeconds) return;
    // Restarting from zero drops the excess, so checks are at least a second apart: 1.3 elapsed
    // goes back to 0, not 0.3.
    elapsed = 0.0f;
    // The reward of no kind never shows a number worth refreshing.
    if (reward.type == static_cast<int>(E_REWARDTYPE::NONE)) return;
    if (count != getUserCount()) drawCount();
}

void CountBox::onClick_Button(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // Without a shared popup the tap only plays the sound.
    if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(reward, CellItem::CELLITEM_OWNED, false);
}
