/*
 * Shows the buffs of a run as a grid of tappable icons with one line of text for the checked one.
 * Each draw takes a fresh, retained snapshot of the battle's list and fills a pool of buttons that
 * grows but does not shrink. The snapshot, the buttons and the check marks are matched by index,
 * and a button's tag carries that index from a tap through onClick_Btn to check().
 */
#include "scene/hud/pub_dungeon_buff_list_popup.h"

#include "battle/battle.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/hud/buff_select_list_popup.h"
#include "scene/hud/buff_select_popup.h"
#include "scene/hud/hud_parts.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kPubBuffListPart = "PubDungeonBuffListPopup";
constexpr platform::Color3B kTextColour{247, 245, 235};
constexpr int kColumns = 4;

// Clearing after the releases keeps a later call from releasing the same references twice.
void releaseAll(std::vector<platform::Ref*>& list) {
    for (platform::Ref* each : list) each->release();
    list.clear();
}

}  // namespace

PubDungeonBuffListPopup* PubDungeonBuffListPopup::create() { return initialisedNode(new PubDungeonBuffListPopup); }

// Gives back the one reference taken for each button and each listed buff. The check marks are not
// retained by this class, so they are not released here.
PubDungeonBuffListPopup::~PubDungeonBuffListPopup() {
    for (ZubNode::ZubSpriteButton* button : buttons) button->release();
    releaseAll(shown);
}

bool PubDungeonBuffListPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}

void PubDungeonBuffListPopup::initUI() {
    background = BuffSelectListPopup::buildFrame(this, "res/ui/common/small_popup/common_spopup_bg_2.png", 0.9f * kHeight);

    platform::Sprite* line = hud_parts::fileSprite("res/ui/common/small_popup/common_spopup_line_1.png", kPubBuffListPart);
    line->setPosition(0.5f * kWidth, 200.0f);
    background->addChild(line);

    // The view covers y 220 to 700, above the line at 200 and the description at 130. Its width of
    // 0.8 and left edge at 0.1 of the popup width centre it.
    scroll = platform::ScrollView::create(platform::Size(0.8f * kWidth, 480.0f));
    scroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    scroll->setPosition(0.1f * kWidth, 220.0f);
    background->addChild(scroll);

    description = hud_parts::label("", 34.0f);
    description->setColor(kTextColour);
    description->enableOutline(platform::Color4B::BLACK, 2);
    description->setPosition(0.5f * kWidth, 130.0f);
    description->setMaxScaleWidth(kWidth - 40.0f);
    background->addChild(description);
}

void PubDungeonBuffListPopup::showPopup() {
    PopupBase::showPopup();
    if (background != nullptr) ZubAction::ShowPopup(background, true);
    drawUI();
}

platform::Sprite* PubDungeonBuffListPopup::getCheck(int i) const {
    return i >= 0 && i < static_cast<int>(checks.size()) ? checks[static_cast<std::size_t>(i)] : nullptr;
}

void PubDungeonBuffListPopup::drawUI() {
    releaseAll(shown);
    if (Battle* battle = Battle::getInstance()) {
        for (platform::Ref* buff : battle->pubDungeonBuffList()) {
            // Entries of another type are dropped here, so the cast in the layout loop below
            // cannot give null for anything in `shown`.
            if (dynamic_cast<InfoContaminatedLabBuff*>(buff) == nullptr) continue;
            // `shown` holds this reference until it is cleared; a list member, not a request hold.
            buff->retain();
            shown.push_back(buff);
        }
    }
    if (shown.empty() || scroll == nullptr) {
        hidePopup();
        return;
    }
    // The pool may be larger than this list. Hiding everything first keeps buttons left from a
    // longer draw from staying on screen.
    for (ZubNode::ZubSpriteButton* button : buttons) button->setVisible(false);
    // Only the shortfall is created: with 3 buttons and 5 buffs, two are added. If creation fails
    // the loop stops, and the layout loop is bounded by the button count as well.
    while (buttons.size() < shown.size()) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite(
            scroll, "res/icon/skill_active/buff_101.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
        if (button == nullptr) break;
        button->setScale(1.7f);
        button->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        button->setTouchEnabled(true, true);
        button->setVisible(false);
        // One check mark is pushed for each button pushed, which keeps both lists on the same
        // index.
        checks.push_back(BuffSelectListPopup::addCheckIcon(button, platform::Vec2::ANCHOR_TOP_RIGHT, platform::Vec2(0.98f, 0.98f)));
        // `buttons` holds this reference until it is cleared; a list member, not a request hold.
        button->retain();
        scroll->getContainer()->addChild(button);
        buttons.push_back(button);
    }
    const int count = static_cast<int>(shown.size());
    const float width = scroll->getViewSize().width;
    // Five buffs give 5 / 4 = 1 by integer division, plus one row, so 2 rows and a height of 300.
    const float height = static_cast<float>(count / kColumns) * kRowHeight + kRowHeight;
    scroll->setContainerSize(platform::Size(width, height));
    // Lines the top of the container up with the top of the view, so the list opens at its first
    // row. For a height of 300 the offset is 480 - 300 = 180.
    scroll->setContentOffset(platform::Vec2(0.0f, scroll->getViewSize().height - height));
    const float cellWidth = width / static_cast<float>(kColumns);
    for (int i = 0; i < count && i < static_cast<int>(buttons.size()); ++i) {
        const auto* buff = dynamic_cast<const InfoContaminatedLabBuff*>(shown[static_cast<std::size_t>(i)]);
        ZubNode::ZubSpriteButton* button = buttons[static_cast<std::size_t>(i)];
        button->setVisible(true);
        button->setTexture(BuffSelectPopup::buffIcon(buff->getBuffIdx()));
        button->setScale(1.7f);
        button->setTag(i);
        // Rows are counted from the top while y grows upwards. At height 300, entry 4 lands in
        // column 0, row 1, at y = 300 - 1.5 * 150 = 75.
        button->setPosition(cellWidth * (0.5f + static_cast<float>(i % kColumns)),
                            height - (static_cast<float>(i / kColumns) + 0.5f) * kRowHeight);
    }
    // Each draw goes back to the first buff, whichever one was checked before.
    check(0);
}

void PubDungeonBuffListPopup::check(int tag) {
    if (tag < 0 || tag >= static_cast<int>(shown.size())) return;
    // Walks all marks, not just those of shown buffs, so exactly the tagged one is left on even
    // when the pool is larger than the list.
    for (std::size_t i = 0; i < checks.size(); ++i) checks[i]->setVisible(static_cast<int>(i) == tag);
    const auto* buff = dynamic_cast<const InfoContaminatedLabBuff*>(shown[static_cast<std::size_t>(tag)]);
    if (description != nullptr && buff != nullptr)
        description->setString(BuffSelectPopup::buffText(buff->getBuffIdx(), buff->getBuffVal()));
}

void PubDungeonBuffListPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    if (sender != nullptr) check(sender->getTag());
}
