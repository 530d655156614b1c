/*
 * Shows the buffs already taken in the running battle as a grid of icons and describes the one the
 * player taps. initUI() builds the hidden buttons and their check marks; showPopup() then calls
 * drawUI(), which rereads the battle's list, fills one button per buff and selects the first
 * through check(). A button's tag, its place in buttons, its mark in checks and its buff in the
 * battle's list are all the same index, so the two vectors must grow in step. The battle's list is
 * only read here.
 */
#include "scene/hud/buff_select_list_popup.h"

#include "battle/battle.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/hud/buff_select_popup.h"
#include "scene/hud/hud_parts.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kBuffSelectListPart = "BuffSelectListPopup";
constexpr platform::Color3B kTextColour{247, 245, 235};

// Returns the battle's own list by reference, not a copy, so callers fetch it anew each time and
// do not store it. The static empty vector gives the reference something lasting to point to when
// no battle exists.
const std::vector<InfoContaminatedLabBuff*>& takenBuffs() {
    static const std::vector<InfoContaminatedLabBuff*> none;
    const Battle* battle = Battle::getInstance();
    return battle != nullptr ? battle->buffSelectBuffs : none;
}

}  // namespace

BuffSelectListPopup* BuffSelectListPopup::create() { return initialisedNode(new BuffSelectListPopup); }

// The position is given in fractions of the button's unscaled size: (0.93, 0.82) on a 100 by 100
// button puts the mark at (93, 82). The tick is a child of the check background, so showing or
// hiding the returned sprite handles both; their scales multiply to 0.5 * 1.8 = 0.9.
platform::Sprite* BuffSelectListPopup::addCheckIcon(ZubNode::ZubSpriteButton* button, const platform::Vec2& anchor,
                                                    const platform::Vec2& at) {
    platform::Sprite* check = hud_parts::fileSprite("res/ui/common/common_check_bg_2.png", kBuffSelectListPart);
    const platform::Size size = button->getContentSize();
    check->setAnchorPoint(anchor);
    check->setPosition(size.width * at.x, size.height * at.y);
    check->setScale(0.5f);
    check->setVisible(false);
    platform::Sprite* mark = hud_parts::fileSprite("res/ui/common/common_check_1.png", kBuffSelectListPart);
    mark->setScale(1.8f);
    mark->setPosition(check->getContentSize().width * 0.5f, check->getContentSize().height * 0.6f);
    check->addChild(mark);
    button->addChild(check, 2);
    return check;
}

bool BuffSelectListPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}

// The frame becomes a child of the popup, and the returned pointer is only for adding content.
// titleY counts from the frame's lower edge; initUI() passes 0.88 * 840 = 739.2.
platform::Scale9Sprite* BuffSelectListPopup::buildFrame(PopupBase* popup, const std::string& image, float titleY) {
    const platform::Size screen = popup->getContentSize();
    platform::Scale9Sprite* frame = hud_parts::scale9(true, image, kBuffSelectListPart);
    frame->setContentSize(platform::Size(kWidth, kHeight));
    frame->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    frame->setPosition(screen.width * 0.5f, screen.height * 0.55f);
    popup->addChild(frame);
    // The handler holds the popup passed in, so the button closes whichever popup the frame was
    // built for. If the button cannot be made, the frame is still returned with its title.
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/popup/common_popup_x.png", [popup](ZubNode::ZubButtonItem*) { popup->hidePopup(); })) {
        close->setName("CLOSE");
        close->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        close->setPosition(kWidth, kHeight);
        frame->addChild(close);
    }
    ZubNode::ZubLabel* title = hud_parts::label(Language::Lang("common_2828"), 40.0f);
    title->setColor(kTextColour);
    title->enableOutline(platform::Color4B::BLACK, 2);
    title->setPosition(0.5f * kWidth, titleY);
    title->setMaxScaleWidth(kWidth - 40.0f);
    frame->addChild(title);
    return frame;
}

void BuffSelectListPopup::initUI() {
    background = buildFrame(this, "res/ui/common/small_popup/common_spopup_bg_4.png", 0.88f * kHeight);

    // Emptied together, so that a rebuild starts both at index 0 again.
    buttons.clear();
    checks.clear();
    for (int i = 0; i < kButtons; ++i) {
        ZubNode::ZubSpriteButton* button =
            ZubNode::ZubSpriteButton::createSprite("res/icon/skill_passive/m_skill_passive_empty.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
        // Leaving, rather than skipping one button, keeps every stored button's tag equal to its
        // index. The line and description are then not built, and check() copes with a null
        // description.
        if (button == nullptr) return;
        button->setName("SKILL");
        button->setTag(i);
        // Column is i % 4 and row is i / 4. Button 6 falls in column 2 of row 1, at 0.6 of the
        // width and 0.54 of the height, or (394.8, 453.6).
        button->setPosition(kWidth * (0.2f + 0.2f * static_cast<float>(i % 4)),
                            kHeight * (0.72f - 0.18f * static_cast<float>(i / 4)));
        button->setScale(1.7f);
        button->setTouchEnabled(true, true);
        button->setVisible(false);
        // The tier 1 frame is only a start; drawUI() swaps in the frame of the buff's real tier.
        button->createIcon(BuffSelectPopup::tierFrame(1), false);
        if (button->icon != nullptr) {
            const platform::Size size = button->getContentSize();
            button->icon->setScale(0.91f);
            button->icon->setPosition(size.width / 2.0f + 4.2f, size.height / 2.0f - 4.3f);
        }
        checks.push_back(addCheckIcon(button, platform::Vec2::ANCHOR_MIDDLE, platform::Vec2(0.93f, 0.82f)));
        background->addChild(button);
        buttons.push_back(button);
    }

    platform::Scale9Sprite* line = hud_parts::scale9(true, "res/ui/common/small_popup/common_spopup_line_1.png", kBuffSelectListPart);
    // Stretched to 460.6 wide while keeping the picture's own height. At 201.6 it separates the
    // lowest row of buttons, at 302.4, from the description at 134.4.
    line->setContentSize(platform::Size(0.7f * kWidth, line->getContentSize().height));
    line->setPosition(0.5f * kWidth, 0.24f * kHeight);
    background->addChild(line);

    description = hud_parts::label("", 34.0f);
    description->setColor(kTextColour);
    description->enableOutline(platform::Color4B::BLACK, 2);
    description->setPosition(0.5f * kWidth, 0.16f * kHeight);
    description->setMaxLineWidth(0.8f * kWidth);
    background->addChild(description);
}

// The grid is redrawn on each showing, so buffs taken since the last one appear.
void BuffSelectListPopup::showPopup() {
    PopupBase::showPopup();
    if (background != nullptr) ZubAction::ShowPopup(background, true);
    drawUI();
}

ZubNode::ZubSpriteButton* BuffSelectListPopup::getButton(int i) const {
    return i >= 0 && i < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(i)] : nullptr;
}

platform::Sprite* BuffSelectListPopup::getCheck(int i) const {
    return i >= 0 && i < static_cast<int>(checks.size()) ? checks[static_cast<std::size_t>(i)] : nullptr;
}

// Buffs beyond the number of buttons are not shown. A null entry hides its button but keeps its
// slot, so the later buttons still match their buffs. Marks are all cleared first, and check(0)
// then sets the first one.
void BuffSelectListPopup::drawUI() {
    const std::vector<InfoContaminatedLabBuff*>& taken = takenBuffs();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ZubNode::ZubSpriteButton* button = buttons[i];
        const InfoContaminatedLabBuff* buff = i < taken.size() ? taken[i] : nullptr;
        button->setVisible(buff != nullptr);
        checks[i]->setVisible(false);
        if (buff == nullptr) continue;
        button->setTexture(BuffSelectPopup::buffIcon(buff->getBuffIdx()));
        if (button->icon != nullptr) button->icon->setTexture(BuffSelectPopup::tierFrame(buff->getBuffSequence()));
    }
    if (!taken.empty()) check(0);
}

// The tag is tested against both lists because either can be the shorter: with two buffs taken,
// tag 2 is refused, and with ten taken, tag 9 is refused for want of a tenth button. A refused tag
// leaves the current mark and text alone.
void BuffSelectListPopup::check(int tag) {
    const std::vector<InfoContaminatedLabBuff*>& taken = takenBuffs();
    if (tag < 0 || tag >= static_cast<int>(taken.size()) || tag >= static_cast<int>(checks.size())) return;
    for (std::size_t i = 0; i < checks.size(); ++i) checks[i]->setVisible(static_cast<int>(i) == tag);
    const InfoContaminatedLabBuff* buff = taken[static_cast<std::size_t>(tag)];
    if (description != nullptr && buff != nullptr)
        description->setString(BuffSelectPopup::buffText(buff->getBuffIdx(), buff->getBuffVal()));
}

void BuffSelectListPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    if (sender != nullptr) check(sender->getTag());
}
