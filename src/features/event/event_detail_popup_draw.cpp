// The draw board mode of the event detail screen: 100 paper slots, each opened by one pick for
// draw tickets, the pick's animation and the result panel.
#include <algorithm>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/event/event_detail_popup.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/input/event_listener_touch.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/count_box.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kDrawScreen = "event draw";
constexpr const char* kDrawFont = "fonts/NotoSansCJKkr-Medium.otf";
// The count box in the strip and the check before a pick both read this item, so the number shown
// and the number tested stay the same.
constexpr int kDrawTicket = 416;
constexpr int kDrawCostSetting = 323;
// Columns times rows gives the slot count, 5 * 20 = 100. createEventDraw stores each slot at its
// number minus one with no range check, so the product must not outgrow drawSlots.
constexpr int kDrawColumns = 5;
constexpr int kDrawRows = 20;
// Sized for the 20 rows: the last row's line lands at y = 98. Two more rows would reach 1670 - 78
// - 1660 = -68, below the container, so a change of rows needs a change here.
constexpr float kDrawContainerHeight = 1670.0f;
constexpr int kDrawTrack = 1;
constexpr int kFirstPrizeIconItem = 30035;
constexpr const char* kSlotClosed = "res/ui/event/event_select_01.png";
constexpr const char* kSlotOpened = "res/ui/event/event_select_02.png";
constexpr const char* kSlotFirstPrize = "res/ui/event/event_select_03.png";

// Read anew on each call: the check before a pick uses the current setting, while the label in the
// strip keeps the cost it was built with.
int drawCost() { return GameManager::GetSettingInt(static_cast<E_SETTING>(kDrawCostSetting)); }

// Network callbacks hold a reference that keeps the popup alive, but being alive does not mean
// being on screen. Comparing with the HUD's current popup tells the two apart; no HUD counts as
// closed.
bool drawStillShown(const EventDetailPopup* popup) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr && hud->getEventDetailPopup() == popup;
}

// A full-screen catcher of taps behind or over a panel.
ZubNode::ZubSpriteButton* catcher(const ZubNode::ZubButtonItem::Listener& click, std::uint8_t opacity) {
    ZubNode::ZubSpriteButton* made = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", click);
    if (made == nullptr) return nullptr;
    // Far larger than the panels it serves, so taps beside them land on it too. Opacity 0 gives an
    // unseen catcher for the skip, 150 a dark backdrop for the result panel.
    made->setTextureSize(platform::Size(2000.0f, 2000.0f));
    made->setColor(platform::Color3B::BLACK);
    made->setOpacity(opacity);
    return made;
}

// Swaps the picture and fits it to the placeholder's width, the height following in proportion: a
// placeholder 80 wide and a picture 160 wide give a scale of 0.5. The scale is set outright, so
// repeated results do not build it up.
void setIcon(platform::Sprite* icon, const platform::Size& placeholder, int type, int index) {
    if (icon == nullptr) return;
    const std::string path = GameManager::GetRewardIconPath(type, index, false);
    // For these three reward types the path names a sprite frame; for the others it is a texture
    // file. The two need different loaders.
    if (type == 2 || type == 6 || type == 12) {
        icon->setSpriteFrame(path);
    } else {
        icon->setTexture(path);
    }
    const float width = icon->getContentSize().width;
    // A picture without width keeps the old scale rather than dividing by zero.
    if (width > 0.0f) icon->setScale(placeholder.width / width);
}

}  // namespace

// Builds the whole mode with every slot closed and the pick and result hidden. It reads no board
// state: drawEventDraw applies that later and does nothing until drawBoard exists, so this has to
// run first.
void EventDetailPopup::createEventDraw() {
    textBox->setVisible(false);
    const float w = background->getContentSize().width;
    platform::Scale9Sprite* strip =
        ui_nodes::panel("res/ui/common/common_text_bg_14.png", platform::Size(700.0f, 74.0f), kDrawScreen);
    strip->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The strip hangs down from 902 by its height of 74 to 828, which leaves a gap of 8 above the
    // board, whose top is at 38 + 782 = 820.
    strip->setPosition(w * 0.5f, 902.0f);
    background->addChild(strip);
    const platform::Size stripSize = strip->getContentSize();
    ZubNode::ZubLabel* cost = ui_nodes::label(ZubUtils::format(Language::Lang("common_2376").c_str(), drawCost()),
                                              kDrawFont, 24, platform::Color3B::WHITE);
    cost->enableOutline(platform::Color4B::BLACK, 1);
    cost->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    cost->setPosition(stripSize.width - 24.0f, stripSize.height * 0.5f);
    strip->addChild(cost);
    drawTicketBox = CountBox::create(CountBox::TYPE_EVENT, platform::Size(180.0f, 46.0f), 24);
    if (drawTicketBox != nullptr) {
        drawTicketBox->setData(3, kDrawTicket);
        drawTicketBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        drawTicketBox->setPosition(42.0f, stripSize.height * 0.5f);
        strip->addChild(drawTicketBox);
    }

    platform::Scale9Sprite* board = ui_nodes::panel("res/ui/arena/arena_paper_1.png", platform::Size(688.0f, 782.0f), kDrawScreen);
    board->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    board->setPosition(w * 0.5f, 38.0f);
    background->addChild(board);
    drawBoard = platform::ScrollView::create(platform::Size(640.0f, 750.0f));
    drawBoard->setName("drawBoard");
    drawBoard->setDirection(platform::ScrollView::Direction::VERTICAL);
    drawBoard->setBounceable(false);
    drawBoard->setContainerSize(platform::Size(640.0f, kDrawContainerHeight));
    // Rows are laid out from the top of the container downwards, so the lowest offset is the one
    // that opens the board at row 1. It depends on the container size set just before.
    drawBoard->setContentOffset(drawBoard->getMinContainerOffset());
    drawBoard->setPosition(24.0f, 16.0f);
    board->addChild(drawBoard);

    for (int row = 1; row <= kDrawRows; ++row) {
        // Rows come in pairs 68 apart, the pairs 166 apart.
        const float pair = 166.0f * static_cast<float>((row - 1) / 2);
        // Row 1 gives 1670 - 10 = 1660, row 2 gives 1592, row 3 starts the next pair at 1660 - 166
        // = 1494, and row 20 gives 1670 - 78 - 9 * 166 = 98.
        const float y = kDrawContainerHeight - (row % 2 == 1 ? 10.0f : 78.0f) - pair;
        platform::Scale9Sprite* divider = ui_nodes::panel("res/ui/event/event_select_line_01.png", kDrawScreen);
        divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        divider->setPosition(w * 0.5f, y);
        drawBoard->addChild(divider);
        for (int k = 1; k <= kDrawColumns; ++k) {
            // Numbers run from 1, left to right and then down: row 3, column 2 is 2 * 5 + 2 = 12.
            // The same number is the slot's tag, its place in drawSlots plus one, and what the
            // server is sent and answers with.
            const int number = (row - 1) * kDrawColumns + k;
            // The button sits in the popup's own node tree, so a bare this is enough here. The
            // network callbacks hold a reference instead, because an answer can arrive after the
            // screen has closed.
            ZubNode::ZubSpriteButton* slot = ZubNode::ZubSpriteButton::createSprite(
                drawBoard, kSlotClosed, [this](ZubNode::ZubButtonItem* sender) { onClick_DrawSlot(sender); });
            if (slot == nullptr) continue;
            slot->setName(ZubUtils::format("slot_%d", number));
            slot->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
            // The five columns start at 0, 137, 274, 411 and 548. With the anchor at the top left,
            // the extra 4 lets the paper overlap the line it hangs from.
            slot->setPosition(137.0f * static_cast<float>(k - 1), y + 4.0f);
            slot->setTag(number);
            slot->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B(200, 200, 200), platform::Color3B::WHITE);
            drawBoard->addChild(slot);
            drawSlots[static_cast<std::size_t>(number - 1)] = slot;
        }
    }

    drawPick = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/special_event.json",
                                                               "res/ui/effect/special_event.atlas", 1.0f);
    if (drawPick != nullptr) {
        drawPick->setName("drawPick");
        drawPick->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        drawPick->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
        // Visibility doubles as the flag for a pick in progress: onClick_DrawSlot refuses a new
        // one while this node is visible, so each way out of the animation must hide it.
        drawPick->setVisible(false);
        drawPick->setScale(2.0f);
        drawPick->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { onDrawEvent(entry, event); });
        drawPick->setCompleteListener([this](platform::TrackEntry* entry) { onDrawComplete(entry); });
        addChild(drawPick, 100);
        // The catcher is a child of the animation and therefore appears and disappears with it;
        // there is no separate state to keep.
        if (ZubNode::ZubSpriteButton* skip =
                catcher([this](ZubNode::ZubButtonItem* sender) { onClick_DrawSkip(sender); }, 0)) {
            skip->setName("skip");
            skip->setPosition(drawPick->getContentSize().width * 0.5f, drawPick->getContentSize().height * 0.5f);
            drawPick->addChild(skip, 1);
        }
    }

    drawResultPanel = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(336.0f, 282.0f), kDrawScreen);
    drawResultPanel->setName("drawResult");
    drawResultPanel->setPosition(w * 0.5f, background->getContentSize().height * 0.5f);
    background->addChild(drawResultPanel, 50);
    const platform::Size panel = drawResultPanel->getContentSize();
    if (ZubNode::ZubSpriteButton* close =
            catcher([this](ZubNode::ZubButtonItem* sender) { onClick_DrawPanelClose(sender); }, 150)) {
        close->setName("close");
        close->setPosition(panel.width * 0.5f, panel.height * 0.5f);
        drawResultPanel->addChild(close, -1);
    }
    platform::Node* success = platform::Node::create();
    // showDrawResult finds this group and "fail" by name and uses the result without a null check,
    // so a name changed here must change there as well.
    success->setName("success");
    success->setContentSize(panel);
    drawResultPanel->addChild(success);
    platform::Sprite* light = ui_nodes::sprite("res/ui/common_effect/effect_event_Light_01.png", kDrawScreen);
    light->setPosition(panel.width * 0.5f, panel.height * 0.5f);
    success->addChild(light);
    drawFirstIcon = ui_nodes::sprite(GameManager::GetItemIconPath(kFirstPrizeIconItem, false), kDrawScreen);
    // Taken while the placeholder picture is still in place; setIcon later fits each prize's
    // picture to this width.
    drawFirstIconSize = drawFirstIcon->getContentSize();
    drawFirstIcon->setScale(1.5f);
    drawFirstIcon->setPosition(panel.width * 0.5f, panel.height * 0.5f);
    success->addChild(drawFirstIcon);
    platform::Sprite* firstBadge = ui_nodes::sprite("res/ui/event/icon_event_1st_01.png", kDrawScreen);
    firstBadge->setPosition(panel.width * 0.1f, panel.height * 0.9f);
    success->addChild(firstBadge);
    drawFirstName = ui_nodes::label("", kDrawFont, 24, platform::Color3B::WHITE);
    drawFirstName->enableOutline(platform::Color4B::BLACK, 2);
    drawFirstName->setPosition(panel.width * 0.5f, 40.0f);
    success->addChild(drawFirstName);

    platform::Node* fail = platform::Node::create();
    fail->setName("fail");
    fail->setContentSize(panel);
    drawResultPanel->addChild(fail);
    platform::Sprite* secondBadge = ui_nodes::sprite("res/ui/event/icon_event_2st_01.png", kDrawScreen);
    secondBadge->setPosition(panel.width * 0.5f, panel.height * 0.6f);
    fail->addChild(secondBadge);
    drawSecondIcon = ui_nodes::frameSprite(GameManager::GetGoodsIconPath(static_cast<E_GOODS>(2), true), kDrawScreen);
    drawSecondIconSize = drawSecondIcon->getContentSize();
    drawSecondIcon->setPosition(panel.width * 0.5f - 30.0f, 50.0f);
    fail->addChild(drawSecondIcon);
    drawCountLabel = ui_nodes::label("", kDrawFont, 36, platform::Color3B::WHITE);
    drawCountLabel->enableOutline(platform::Color4B::BLACK, 2);
    drawCountLabel->setPosition(panel.width * 0.5f + 30.0f, 50.0f);
    fail->addChild(drawCountLabel);
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("common_1989"), kDrawFont, 24, platform::Color3B(255, 192, 0));
    caption->enableOutline(platform::Color4B::BLACK, 2);
    caption->setPosition(panel.width * 0.5f, -30.0f);
    drawResultPanel->addChild(caption);
    drawResultPanel->setVisible(false);
}

// Asks the server for the board and repaints every slot and the ticket count from the answer. It
// runs after each pick too, so a slot's look comes from the server's list rather than from the
// local click.
void EventDetailPopup::drawEventDraw() {
    if (drawBoard == nullptr) return;
    const platform::RefPtr<EventDetailPopup> held(this);
    // The message raises the loading cover and lowers it on every outcome.
    PacketManager::EventGames::readEventDraw([held](bool, double markedSlot, std::vector<std::uint32_t> opened) {
        EventDetailPopup* popup = held.get();
        if (!drawStillShown(popup)) return;
        std::array<bool, kDrawSlots> open{};
        for (std::uint32_t number : opened) {
            // Slot numbers start at 1 and array places at 0. A 0 would wrap round to a huge index,
            // and a number past the board would write outside the array.
            if (number >= 1 && number <= static_cast<std::uint32_t>(kDrawSlots)) open[number - 1] = true;
        }
        // A first-prize value off the board marks no slot.
        const int first = markedSlot >= 1.0 && markedSlot <= kDrawSlots ? static_cast<int>(markedSlot) : 0;
        for (int number = 1; number <= kDrawSlots; ++number) {
            ZubNode::ZubSpriteButton* slot = popup->getDrawSlot(number);
            if (slot == nullptr) continue;
            // Brings back the picked slot, which onDrawEvent hides during the animation.
            slot->setVisible(true);
            const bool isOpen = open[static_cast<std::size_t>(number - 1)];
            slot->setEnabled(!isOpen);
            // The first-prize paper needs both conditions: a slot that is still closed looks like
            // any other closed one even if its number is the marked one.
            slot->setTexture(!isOpen ? kSlotClosed : (number == first ? kSlotFirstPrize : kSlotOpened));
        }
        if (popup->drawTicketBox != nullptr) popup->drawTicketBox->drawCount();
    });
}

// Turned off when a pick's animation starts, and on again by onDrawComplete or by closing the
// result panel, whichever comes first.
void EventDetailPopup::setDrawBoardTouch(bool on) {
    if (drawBoard != nullptr && drawBoard->getTouchListener() != nullptr) drawBoard->getTouchListener()->setEnabled(on);
}

void EventDetailPopup::onClick_DrawSlot(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // A pick being shown takes no other.
    if (sender == nullptr || (drawPick != nullptr && drawPick->isVisible())) return;
    // Having exactly the cost is enough: at a cost of 10, 10 tickets go through and 9 bring the
    // toast with no request sent.
    if (static_cast<long long>(UserInfo::getInstance().getItemCount(kDrawTicket)) < drawCost()) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_988"));
        return;
    }
    // Kept before the request goes out, as the answer needs the slot to place the animation and
    // onDrawEvent needs it to hide the paper.
    drawPicked = dynamic_cast<ZubNode::ZubSpriteButton*>(sender);
    const platform::RefPtr<EventDetailPopup> held(this);
    PacketManager::EventGames::resultEventDraw(
        sender->getTag(), [held](bool success, int grandPrize, int, int type, int index, int count) {
            EventDetailPopup* popup = held.get();
            // The prize went to the player in the message; a closed screen shows nothing.
            if (!success || !drawStillShown(popup) || popup->drawPick == nullptr) return;
            // Only the widgets of the group that will be shown are filled; the other group keeps
            // its old contents, unseen.
            if (grandPrize != 0) {
                setIcon(popup->drawFirstIcon, popup->drawFirstIconSize, type, index);
                const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(index);
                // An index missing from the item table still gets a name, through the general
                // reward lookup.
                popup->drawFirstName->setString(item != nullptr ? item->getName() : GameManager::GetRewardName(type, index));
            } else {
                setIcon(popup->drawSecondIcon, popup->drawSecondIconSize, type, index);
                popup->drawCountLabel->setString(ZubUtils::format("%d", count));
            }
            popup->setDrawBoardTouch(false);
            // The tag carries the outcome through the animation to showDrawResult, which picks the
            // group from it: nonzero means first prize.
            popup->drawPick->setTag(grandPrize);
            popup->drawPick->setVisible(true);
            if (ZubNode::ZubSpriteButton* slot = popup->drawPicked) {
                // The slot lies in the scrolled container and the animation in the popup, so the
                // point goes through world space. The slot's anchor is its top left corner; half
                // its width to the right gives the middle of its top edge.
                const platform::Vec2 top = slot->getParent()->convertToWorldSpace(
                    slot->getPosition() + platform::Vec2(slot->getContentSize().width * 0.5f, 0.0f));
                popup->drawPick->setPosition(popup->convertToNodeSpace(top));
            }
            // Played once, not looped, so that its completion can lead on to "pick_open" in
            // onDrawComplete.
            popup->drawPick->setAnimation(kDrawTrack, "pick_1", false);
        });
}

// Shows one of the two groups by the tag the answer left on the animation. Without an animation
// the result counts as not first.
void EventDetailPopup::showDrawResult() {
    drawResultPanel->setVisible(true);
    const bool first = drawPick != nullptr && drawPick->getTag() != 0;
    drawResultPanel->getChildByName("success")->setVisible(first);
    drawResultPanel->getChildByName("fail")->setVisible(!first);
}

// Events inside the animation data set the timing. "sound" plays the file it names and hides the
// picked paper; "hit" asks for the new board, which makes that paper visible again, and opens the
// result without waiting for the answer.
void EventDetailPopup::onDrawEvent(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        SoundManager::SoundEffectStart("sound/ui/" + event.stringValue);
        if (drawPicked != nullptr) drawPicked->setVisible(false);
    } else if (event.name == "hit") {
        drawEventDraw();
        showDrawResult();
    }
}

// The animation has two stages. The end of "pick_1" only starts "pick_open"; the end of any other
// animation closes the pick and gives the board its touch back.
void EventDetailPopup::onDrawComplete(platform::TrackEntry* entry) {
    if (entry != nullptr && entry->getAnimationName() == "pick_1") {
        // "pick_1" played at the slot, while the opening plays in the middle of the screen, so the
        // node moves before the second stage starts.
        drawPick->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
        drawPick->setAnimation(kDrawTrack, "pick_open", false);
        return;
    }
    setDrawBoardTouch(true);
    drawPick->setVisible(false);
}

// Does the work of the "hit" event itself, since stopping the track early may mean that event
// never comes. Touch on the board stays off here and returns when the result panel is closed.
void EventDetailPopup::onClick_DrawSkip(ZubNode::ZubButtonItem*) {
    drawEventDraw();
    showDrawResult();
    drawPick->clearTrack(kDrawTrack);
    drawPick->setVisible(false);
}

void EventDetailPopup::onClick_DrawPanelClose(ZubNode::ZubButtonItem*) {
    drawResultPanel->setVisible(false);
    // Needed after a skip, which leaves the board's touch off. After a full run it is already on
    // and this changes nothing.
    setDrawBoardTouch(true);
}
