/*
 * Runs the chat window of the HUD with its three rooms. Messages come from the HUD's chatMessages:
 * drawChat copies the shown room, fills its rows and calls layoutRows, which stacks them and has
 * scrollViewDidScroll hide those outside the view. The current category decides which tab,
 * container and row list these steps use, and savedOffset carries the scroll position from one
 * redraw to the next. Typed text goes from onClick_Ok through sendChat to the game scene. A block
 * request stores its target in showBlockButton, and changeBlock acts on it once the player agrees.
 */
#include "features/chat/chatting_popup.h"

#include <algorithm>
#include <new>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/chat/chat_equip_info.h"
#include "features/chat/chatting_management_popup.h"
#include "features/chat/chatting_text.h"
#include "net/messages/packet_manager_guild.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/network_manager.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kWindowScreen = "ChattingPopup";
constexpr const char* kWindowSound = "sound/ui/ui_button.mp3";
constexpr const char* kWindowSystemFont = "Arial";
constexpr const char* kWindowTabOff = "res/ui/common/common_tap_off.png";
constexpr const char* kWindowTabOn = "res/ui/common/common_tap_on.png";
constexpr const char* kWindowGlobalRoom = "Global-1";
constexpr const char* kWindowSystemName = "[SYSTEM]";
constexpr int kWindowBroadcastAction = 7001;
// The title that a chat send earns a portrait for.
constexpr int kWindowChatPortraitTrigger = 10033;
constexpr float kWindowTabWidth = 250.0f;
constexpr float kWindowTabHeight = 70.0f;
constexpr float kWindowBroadcastHeight = 100.0f;
// Extra distance above the view's top edge within which a row still counts as visible.
constexpr float kWindowRowSlack = 10.0f;
const platform::Color3B kWindowTitleColour(85, 81, 75);
const platform::Color3B kWindowInactiveTab(169, 178, 193);
const platform::Color3B kWindowLightText(247, 245, 235);
const platform::Color3B kWindowDarkText(94, 72, 50);
// Indexed by room number, so the order must match LANGUAGE, GUILD, GLOBAL.
const char* const kWindowTabTexts[3] = {"common_2538", "common_811", "common_1329"};

// Initialised for its side effect: it registers the factory under kName, the same name
// showBlockButton uses later to look the window up.
const bool chattingPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(ChattingPopup::kName, []() -> platform::Node* { return ChattingPopup::create(); });
    return true;
}();

// Turns a category into an index for the three-element arrays. 0 and 1 stay as they are and any
// other value, such as -1 or 7, becomes 2, so the result is in range.
std::size_t windowRoomOf(int category) { return category == 0 || category == 1 ? static_cast<std::size_t>(category) : 2; }

bool windowChatEnabled() {
    return GameManager::GetSettingInt(E_SETTING::CHATTING_ENABLE) != 0;
}

// Dereferences without a test, so the guild object must exist even for a player without a guild.
// That case is told by an index of 0.
InfoGuild& windowGuild() { return *UserInfo::getInstance().getGuildInfo(); }

ZubNode::ZubSpriteButton* windowButton(const std::string& image, const char* name,
                                      const ZubNode::ZubButtonItem::Listener& listener) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(image, listener);
    if (button != nullptr) button->setName(name);
    return button;
}

// Small buttons take touches over twice their picture.
void windowDoubleTouchArea(ZubNode::ZubSpriteButton* button) {
    if (button == nullptr) return;
    const platform::Size size = button->getContentSize();
    button->setContentSize(platform::Size(size.width * 2, size.height * 2));
}

}  // namespace

ChattingPopup* ChattingPopup::create() { return initSharedPopup(new (std::nothrow) ChattingPopup); }

ChattingPopup::~ChattingPopup() {
    // Balances the retain in newRow. Guild rows dropped earlier by removeGuildRows have left the
    // list, so they are not released twice here.
    for (std::vector<ChattingText*>& tab : rows) {
        for (ChattingText* row : tab) row->release();
    }
}

bool ChattingPopup::init() {
    if (!PopupBase::init()) return false;
    // The window must be built before anything else is called on it: setBroadcast, drawTap and
    // layoutRows use the broadcast bar, title and message area without testing them for null.
    initUI();
    markUiBuilt();
    return true;
}

// Stacks the parts by z order: messages at 1, tab row at 2, top and bottom bars at 3, broadcast
// bar at 4. The broadcast bar starts at the same height as the tab row and is 100 high against 70,
// so while shown it covers the tabs and the top 30 units of the messages.
void ChattingPopup::initUI() {
    const float W = visibleSize.width;
    const float H = visibleSize.height;

    platform::Scale9Sprite* topBar = ui_nodes::panel("res/ui/chatting/chatting_top_bg.png", kWindowScreen);
    topBar->setContentSize(platform::Size(W, topBar->getOriginalSize().height));
    topBar->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    topBar->setPosition(0, H);
    addChild(topBar, 3);
    const platform::Size bar = topBar->getContentSize();

    channelTitle = ZubNode::ZubLabel::createWithSystemFont(Language::Lang("common_1462"), kWindowSystemFont, 50);
    channelTitle->setName("TITLE");
    channelTitle->setColor(kWindowTitleColour);
    channelTitle->setPosition(bar.width / 2 - 10, 50);
    topBar->addChild(channelTitle);
    // The emblem is three sprites laid over each other. They start without a picture and hidden;
    // drawTap gives them their textures when the guild tab is shown.
    for (platform::Sprite*& layer : titleEmblem) {
        layer = platform::Sprite::create();
        layer->setScale(0.55f);
        layer->setVisible(false);
        topBar->addChild(layer);
    }
    if (ZubNode::ZubSpriteButton* close =
            windowButton("res/ui/common/popup/common_popup_x.png", "CLOSE", [this](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart(kWindowSound);
                hidePopup();
            })) {
        close->setPosition(bar.width - 50, 50);
        windowDoubleTouchArea(close);
        topBar->addChild(close, 1);
    }
    if (ZubNode::ZubSpriteButton* blocks =
            windowButton("res/ui/chatting/chatting_btn_menu.png", "BLOCK_LIST", [](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart(kWindowSound);
                GameSceneUI* hud = GameSceneUI::getInstance();
                // A new list popup is made for each tap, so it is laid out from the block list as
                // it stands at that moment.
                ChattingManagementPopup* list = ChattingManagementPopup::create();
                if (hud != nullptr && list != nullptr) hud->addPopup(list, true);
            })) {
        blocks->setPosition(50, 50);
        windowDoubleTouchArea(blocks);
        topBar->addChild(blocks, 1);
    }

    platform::Scale9Sprite* tabRow = ui_nodes::panel(kWindowTabOff, platform::Size(W, kWindowTabHeight), kWindowScreen);
    tabRow->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    tabRow->setPosition(0, H - bar.height);
    addChild(tabRow, 2);
    for (int room = 0; room < 3; ++room) {
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::createScale9Sprite(
            kWindowTabOff, kWindowTabOn, kWindowTabOff, [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        // A tab that could not be made leaves a null entry in tabs and tabLabels, which is why
        // drawTap tests both before use.
        if (tab == nullptr) continue;
        tab->setName("TAB_" + std::to_string(room));
        // The tag carries the room number; onClick_Tap reads it back as the new category.
        tab->setTag(room);
        tab->setTextureSize(platform::Size(kWindowTabWidth, kWindowTabHeight));
        tab->setContentSize(platform::Size(kWindowTabWidth, kWindowTabHeight));
        // Centres the tabs side by side from the left edge: with a width of 250 they sit at 125,
        // 375 and 625.
        tab->setPosition(kWindowTabWidth / 2 + kWindowTabWidth * static_cast<float>(room), kWindowTabHeight / 2);
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang(kWindowTabTexts[room]), Language::CommonFont(), 20, kWindowInactiveTab);
        label->setName("LABEL");
        label->setMaxScaleWidth(230);
        label->setPosition(kWindowTabWidth / 2, kWindowTabHeight / 2);
        tab->addChild(label, 1);
        // Nothing raises the alarm yet; it stays hidden.
        platform::Sprite* alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kWindowScreen);
        alarm->setName("ALARM");
        alarm->setVisible(false);
        alarm->setPosition(kWindowTabWidth - 20, kWindowTabHeight - 15);
        tab->addChild(alarm, 2);
        tabRow->addChild(tab);
        tabs[static_cast<std::size_t>(room)] = tab;
        tabLabels[static_cast<std::size_t>(room)] = label;
    }

    broadcastBar = platform::Scale9Sprite::create(platform::Rect(2, 2, 6, 6), "res/ui/chatting/chatting_top_system_bg1.png");
    // If the first way of making the sprite fails, the panel helper supplies the bar, since the
    // lines below use it without a null test.
    if (broadcastBar == nullptr) broadcastBar = ui_nodes::panel("res/ui/chatting/chatting_top_system_bg1.png", kWindowScreen);
    broadcastBar->setName("BROADCAST");
    broadcastBar->setContentSize(platform::Size(W, kWindowBroadcastHeight));
    broadcastBar->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    broadcastBar->setPosition(0, H - bar.height);
    broadcastBar->setVisible(false);
    addChild(broadcastBar, 4);
    broadcastLabel = ui_nodes::label("", Language::CommonFont(), 22, kWindowLightText);
    broadcastLabel->setName("BROADCAST_TEXT");
    broadcastLabel->setBBCode(true);
    broadcastLabel->setMaxLineWidth(650);
    broadcastLabel->setAlignment(platform::TextHAlignment::CENTER);
    broadcastLabel->setPosition(W / 2, kWindowBroadcastHeight / 2);
    broadcastBar->addChild(broadcastLabel);
    broadcastInfo = windowButton("res/ui/common/common_btn_info.png", "BROADCAST_INFO", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kWindowSound);
        // The tag is read at the tap, not when the button is built, so it is the piece of the
        // latest broadcast, as set by setBroadcast.
        chat_equip_info::open(broadcastInfo->getTag());
    });
    if (broadcastInfo != nullptr) {
        broadcastInfo->setScale(0.8f);
        broadcastInfo->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        broadcastInfo->setPosition(W - 10, kWindowBroadcastHeight - 5);
        broadcastInfo->setVisible(false);
        broadcastBar->addChild(broadcastInfo);
    }

    platform::Scale9Sprite* bottomBar = ui_nodes::panel("res/ui/chatting/chatting_bottom_bg.png", kWindowScreen);
    bottomBar->setContentSize(platform::Size(W, bottomBar->getOriginalSize().height));
    bottomBar->setAnchorPoint(platform::Vec2::ZERO);
    bottomBar->setPosition(0, 0);
    addChild(bottomBar, 3);
    const float bottomH = bottomBar->getContentSize().height;
    inputBox = platform::EditBox::create(platform::Size(590, 76), "res/ui/chatting/chatting_input_bg.png");
    inputBox->setName("INPUT");
    inputBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    inputBox->setPosition(30, bottomH / 2);
    inputBox->setMaxLength(kMaxInputLength);
    inputBox->setInputMode(platform::EditBox::InputMode::SINGLE_LINE);
    inputBox->setReturnType(platform::EditBox::KeyboardReturnType::DONE);
    inputBox->setFontSize(22);
    inputBox->setFontColor(kWindowDarkText);
    inputBox->setPlaceHolder(Language::Lang("common_1458"));
    inputBox->setPlaceholderFontSize(22);
    inputBox->setPlaceholderFontColor(kWindowDarkText);
    bottomBar->addChild(inputBox);
    if (ZubNode::ZubSpriteButton* send = windowButton("res/ui/chatting/chatting_btn_1.png", "SEND",
                                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Ok(sender); })) {
        send->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // The input box starts at 30 and is 590 wide, so with a gap of 10 the button begins at
        // 630.
        send->setPosition(30 + 590 + 10, bottomH / 2);
        send->createLabel(Language::Lang("common_1327"), Language::CommonFont(), 24, kWindowLightText);
        bottomBar->addChild(send);
    }

    // The messages get what the bars and tabs leave over: with a height of 1280, bars of 100 each
    // and tabs of 70, that is 1010.
    areaHeight = H - bottomH - bar.height - kWindowTabHeight;
    messageArea = platform::ScrollView::create(platform::Size(W, areaHeight));
    messageArea->setName("MESSAGES");
    messageArea->setDirection(platform::ScrollView::Direction::VERTICAL);
    messageArea->setPosition(0, bottomH);
    messageArea->setDelegate(this);
    // Each room has a container of its own, so changing tabs only switches which one is visible
    // and the rows of the others are kept.
    for (platform::Node*& container : containers) {
        container = platform::Node::create();
        container->setVisible(false);
        messageArea->addChild(container);
    }
    addChild(messageArea, 1);
    messageArea->setContentOffset(platform::Vec2::ZERO);
}

void ChattingPopup::showPopup() {
    sendCooldown = 0.0f;
    InfoGuild& guild = windowGuild();
    // A player without a guild, or whose guild name is already known, skips the request and opens
    // the window at once.
    if (guild.getIdx() > 0 && guild.getName().empty()) {
        PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
        // Only this window opens on the answer: a HUD built since has a window of its own.
        const platform::RefPtr<ChattingPopup> asker(this);
        // The captured reference keeps the window object alive until the request's callbacks are
        // gone. Both outcomes hide the loading popup, which would otherwise stay on the screen.
        PacketManager::Guild::readGuildInfo(static_cast<unsigned int>(guild.getIdx()), &guild, [asker](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (ChattingPopup* window = stillShown(asker)) window->openWindow();
        }, [] {
            // Without the guild's data the window stays closed and the chat button usable.
            PopupManager::getInstance()->hideLoadingPopup(false);
        });
        return;
    }
    openWindow();
}

// The order matters. drawTap may move the category from GUILD to LANGUAGE, so it runs before the
// messages are drawn. drawChat comes after the base class has shown the window because it hides it
// again when chat is switched off.
void ChattingPopup::openWindow() {
    PopupBase::showPopup();
    scheduleUpdate();
    drawTap();
    drawChannel();
    drawChat(false, true, 0);
}

void ChattingPopup::hidePopup() {
    // With updates stopped, sendCooldown stands still while the window is hidden; showPopup sets
    // it to zero before the next opening.
    unscheduleUpdate();
    PopupBase::hidePopup();
}

void ChattingPopup::removePopup() {
    unscheduleUpdate();
    PopupBase::removePopup();
}

// The value may run below zero, which does no harm as onClick_Ok only asks whether it is above
// zero.
void ChattingPopup::update(float dt) { sendCooldown -= dt; }

// Puts all three tabs into the unselected state first and then marks the current one, so it needs
// no record of which tab was selected before.
void ChattingPopup::drawTap() {
    for (std::size_t room = 0; room < tabs.size(); ++room) {
        if (tabs[room] != nullptr) tabs[room]->setTexture(kWindowTabOff, kWindowTabOn, kWindowTabOff);
        if (tabLabels[room] != nullptr) tabLabels[room]->setColor(kWindowInactiveTab);
        containers[room]->setVisible(false);
    }
    const InfoGuild& guild = windowGuild();
    if (tabs[GUILD] != nullptr) tabs[GUILD]->setEnabled(guild.getIdx() != 0);
    // Must come before the room index is computed: a player who has left the guild while on its
    // tab falls back to the language room, and the lines below then mark that tab.
    if (guild.getIdx() == 0 && category == GUILD) category = LANGUAGE;
    const std::size_t shown = windowRoomOf(category);
    if (tabs[shown] != nullptr) tabs[shown]->setTexture(kWindowTabOn, kWindowTabOn, kWindowTabOff);
    if (tabLabels[shown] != nullptr) tabLabels[shown]->setColor(kWindowLightText);
    containers[shown]->setVisible(true);
    if (category == GUILD) {
        channelTitle->setString(guild.getName());
        // Measured after the title is set, since the width depends on the new name. With the title
        // centred at 350 and 200 wide, the left edge is 250 and the emblem's position is 200.
        const float left = channelTitle->getPositionX() - channelTitle->getContentSize().width / 2;
        for (std::size_t layer = 0; layer < titleEmblem.size(); ++layer) {
            titleEmblem[layer]->setTexture(GameManager::GetGuildIconPath(static_cast<int>(layer), guild.getLogo(static_cast<int>(layer))));
            titleEmblem[layer]->setPosition(left - 50, channelTitle->getPositionY());
            titleEmblem[layer]->setVisible(true);
        }
    } else {
        for (platform::Sprite* layer : titleEmblem) layer->setVisible(false);
        drawChannel();
    }
}

void ChattingPopup::drawChannel() {
    // The guild tab's title is its guild's name, set with the tabs.
    if (category == LANGUAGE) channelTitle->setString(Language::Lang("common_2538"));
    else if (category == GLOBAL) channelTitle->setString(Language::Lang("common_1462"));
}

void ChattingPopup::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kWindowSound);
    // A tap on the tab already shown plays the sound but redraws nothing.
    if (sender == nullptr || sender->getTag() == category) return;
    category = sender->getTag();
    drawTap();
    drawChat(false, true, 0);
}

// Creates a row inside the given room's container and takes an extra reference for the row list.
// The caller must store the pointer in rows, because the destructor and removeGuildRows release
// only what they find there. On failure it returns null and nothing has been added.
ChattingText* ChattingPopup::newRow(int room) {
    ChattingText* row = ChattingText::create(messageArea);
    if (row == nullptr) return nullptr;
    // The caller's row list holds this reference until it is cleared; a list member, not a request hold.
    row->retain();
    containers[windowRoomOf(room)]->addChild(row);
    return row;
}

void ChattingPopup::fillRow(ChattingText& row, const CHATMSG& msg) const {
    // The branch follows the category shown, not the message, so a row may only be filled while
    // its own room is the current one. drawChat keeps to this by filling rows of the shown room
    // alone.
    if (category == GUILD) {
        // Every member of the room is of the player's own guild.
        const InfoGuild& guild = windowGuild();
        row.setText(msg.name, msg.emblemIdx, msg.message, msg.rawMessage, guild.getName(),
                    static_cast<std::uint32_t>(guild.getLogo(0)), static_cast<std::uint32_t>(guild.getLogo(1)),
                    static_cast<std::uint32_t>(guild.getLogo(2)));
    } else {
        row.setText(msg.name, msg.emblemIdx, msg.message, msg.rawMessage, msg.guildName, msg.emblem1, msg.emblem2,
                    msg.emblem3);
    }
}

void ChattingPopup::drawChat(bool scrollToNewest, bool redrawAll, int room) {
    // Hiding does not end the call: the rows are still brought up to date for the next opening.
    if (!windowChatEnabled()) hidePopup();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const std::size_t shown = windowRoomOf(category);
    // Works on its own copy, so the sizes and messages used below stay the same to the end of the
    // call.
    const std::vector<CHATMSG> stored = hud->chatMessages[shown];
    // An empty room returns before any layout, which is why removeGuildRows calls layoutRows
    // itself.
    if (stored.empty()) return;
    // Read before the rows move: the scroll view reports every change of its offset.
    const platform::Vec2 offsetBefore = savedOffset;
    std::vector<ChattingText*>& tab = rows[shown];
    // room is where the new message arrived. If that is the shown room, one row is renewed; if it
    // is another and no full redraw is asked for, both branches are skipped and only the layout
    // runs.
    if (!redrawAll && windowRoomOf(room) == shown) {
        // Fewer rows than messages means the room has grown: with 4 rows and 5 messages, a new row
        // goes in at the front, where the newest message belongs.
        if (tab.size() < stored.size()) {
            if (ChattingText* row = newRow(category)) tab.insert(tab.begin(), row);
        } else {
            // With as many rows as messages, the last row is moved to the front and reused: A, B,
            // C becomes C, A, B, and C then gets the newest text. At least one message is stored
            // here, so the list has a row to rotate.
            std::rotate(tab.rbegin(), tab.rbegin() + 1, tab.rend());
        }
        if (!tab.empty()) fillRow(*tab.front(), stored.front());
    } else if (redrawAll) {
        // A full redraw keeps the rows it has, overwrites their text and creates only those still
        // lacking. If one cannot be made, it stops there and lays out what it has.
        for (std::size_t i = 0; i < stored.size(); ++i) {
            if (i >= tab.size()) {
                ChattingText* row = newRow(category);
                if (row == nullptr) break;
                tab.push_back(row);
            }
            fillRow(*tab[i], stored[i]);
        }
    }
    layoutRows(scrollToNewest, offsetBefore);
}

void ChattingPopup::layoutRows(bool scrollToNewest, const platform::Vec2& offsetBefore) {
    const float width = messageArea->getContentSize().width;
    float sum = 0.0f;
    // Stacks upwards from the bottom, newest first, with each row placed at its upper edge:
    // heights of 80, 120 and 60 give positions 80, 200 and 260, and the container becomes 260
    // high. Row heights must be final by now, so fillRow has to come first.
    for (ChattingText* row : rows[windowRoomOf(category)]) {
        sum += row->getContentSize().height;
        row->setPosition(width / 2, sum);
    }
    messageArea->setContainerSize(platform::Size(width, sum));
    platform::Vec2 offset = platform::Vec2::ZERO;
    // A zero offset means the view rested at the bottom, on the newest message, and it stays
    // there. Otherwise the old place is kept within the limit: if the lowest is -500, an earlier
    // -650 becomes -500 while -300 is left alone.
    if (!scrollToNewest && offsetBefore != platform::Vec2::ZERO) {
        // A player who scrolled up keeps the place, never below the lowest the list now allows.
        const platform::Vec2 lowest = messageArea->getMinContainerOffset();
        offset = platform::Vec2(offsetBefore.x, std::max(offsetBefore.y, lowest.y));
    }
    messageArea->setContentOffset(offset);
    // Called directly so that row visibility is worked out from the new positions even when the
    // offset itself has not changed.
    scrollViewDidScroll(messageArea);
}

// Hides rows outside the view and records the offset. Only the current room's rows are checked, as
// the other containers are hidden whole.
void ChattingPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view != messageArea || messageArea == nullptr) return;
    const platform::Vec2 offset = messageArea->getContentOffset();
    const float viewHeight = messageArea->getContentSize().height;
    for (ChattingText* row : rows[windowRoomOf(category)]) {
        const float top = offset.y + row->getPositionY();
        // top is the row's upper edge measured from the bottom of the view. A row goes once that
        // edge is below 0 or its lower edge is more than the slack above the view: with a view of
        // 1000 and a row of 80, it shows from 0 to 1090.
        row->setVisible(top >= 0 && top <= viewHeight + row->getContentSize().height + kWindowRowSlack);
    }
    savedOffset = offset;
}

void ChattingPopup::onClick_Ok(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kWindowSound);
    // Tested before the delay, so tapping with an empty box neither starts the delay nor shows the
    // toast.
    if (inputBox->getText().empty()) return;
    const float delay = GameManager::GetSettingValue(E_SETTING::CHATTING_DELAY);
    if (sendCooldown > 0.0f) {
        PopupManager::getInstance()->showToastPopup(ZubUtils::format(Language::Lang("common_1460").c_str(), static_cast<double>(delay)));
        return;
    }
    sendCooldown = delay;
    if (category == LANGUAGE) {
        sendChat(NetworkManager::languageRoom());
    } else if (category == GUILD) {
        const int guild = windowGuild().getIdx();
        // Guild indexes of 0 and below name no room to send to.
        if (guild > 0) sendChat(NetworkManager::guildRoom(guild));
    } else {
        sendChat(kWindowGlobalRoom);
    }
}

void ChattingPopup::sendChat(const std::string& room) {
    // Chat switched off while the window was open: the window goes, the send still runs.
    if (!windowChatEnabled()) hidePopup();
    std::string text = inputBox->getText();
    ZubUtils::ReplaceString(text, "\n", "[ %s ]");
    inputBox->setText(text);
    const UserInfo& user = UserInfo::getInstance();
    const InfoGuild& guild = windowGuild();
    if (GameScene* scene = GameScene::getInstance()) {
        scene->SendChatMessage(room, text, user.getUserIdx(), user.getNickname(), user.getPortraitIdx(), guild.getName(),
                               guild.getLogo(0), guild.getLogo(1), guild.getLogo(2));
    }
    // Clearing the box also means that another tap finds it empty and stops in onClick_Ok.
    inputBox->setText("");
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kWindowChatPortraitTrigger, 0, 0);
}

void ChattingPopup::setNotice(const std::string&) {}

void ChattingPopup::setBroadcast(const std::string& text, const std::string& rawText) {
    // A result of 0 means the broadcast names no piece; the info button is then hidden, so its tag
    // of 0 cannot be opened by a tap.
    const int piece = GameManager::GetSystemMessageTypeIdx(rawText.c_str());
    if (broadcastInfo != nullptr) {
        broadcastInfo->setVisible(piece != 0);
        broadcastInfo->setTag(piece);
    }
    broadcastLabel->setString(text);
    broadcastBar->setVisible(true);
    // Cancels the hiding still due from an earlier broadcast. With one at 0 seconds and the next
    // at 5, the bar would otherwise vanish at 7; now it stays until 12.
    broadcastBar->stopAllActions();
    platform::Node* bar = broadcastBar;
    auto* hide = platform::Sequence::create(platform::DelayTime::create(kBroadcastSeconds),
                                            platform::CallFunc::create([bar] { bar->setVisible(false); }));
    hide->setTag(kWindowBroadcastAction);
    broadcastBar->runAction(hide);
}

void ChattingPopup::showBlockButton(const CHATMSG& msg, Callback onDone) {
    // The answer comes after this call has returned, so the message and the callback are kept in
    // members. A further call replaces both.
    blockTarget = msg;
    blockDone = std::move(onDone);
    // Read once and captured by value, so the answer does what the question on the screen said,
    // even if the block list changes in between.
    const bool blocked = UserInfo::getInstance().isExistBlockUser(msg.name);
    const std::string title = Language::Lang(blocked ? "common_1438" : "common_524");
    const std::string body = ZubUtils::format(Language::Lang(blocked ? "common_56" : "common_54").c_str(), msg.name);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, title, body,
        [blocked] {
            // The window lives as long as the HUD; it is looked up again for the answer.
            if (auto* window = hudPrebuiltPopup<ChattingPopup>(kName)) window->changeBlock(!blocked);
        },
        {});
}

// Changes the list, saves it, announces the change and calls back last, so a callback that redraws
// the block list already reads the new state.
void ChattingPopup::changeBlock(bool block) {
    UserInfo& user = UserInfo::getInstance();
    if (block) user.addBlockUser(blockTarget);
    else user.removeBlockUser(blockTarget);
    user.saveBlockList();
    // Announced as a local system message: on the broadcast bar and the HUD's chat line.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        hud->recvChat(blockTarget.time, kWindowSystemName, 0,
                      ZubUtils::format(Language::Lang(block ? "common_55" : "common_57").c_str(), blockTarget.name), "", 0,
                      0, 0, GLOBAL, true);
    }
    // The callback may be empty, and calling an empty std::function throws. It is not cleared
    // afterwards, so whatever it captured is held until the next showBlockButton or the end of the
    // window.
    if (blockDone) blockDone();
}

void ChattingPopup::removeGuildRows() {
    for (ChattingText* row : rows[GUILD]) {
        // Detaching gives up the container's reference and release gives up the window's own. The
        // pointers must not be used after that, so the list is cleared before the layout walks it.
        row->removeFromParent();
        row->release();
    }
    rows[GUILD].clear();
    // The layout follows the current category, so it is only needed when the guild tab is the one
    // shown.
    if (category == GUILD) layoutRows(false, savedOffset);
}

// Returns the live list, not a copy: a later drawChat may add to it or reorder it, and
// removeGuildRows empties the guild's.
const std::vector<ChattingText*>& ChattingPopup::getRows(int room) const { return rows[windowRoomOf(room)]; }

ZubNode::ZubSpriteButton* ChattingPopup::getTab(int room) const { return tabs[windowRoomOf(room)]; }

platform::Node* ChattingPopup::getBroadcastBar() const { return broadcastBar; }

platform::Node* ChattingPopup::getBroadcastInfo() const { return broadcastInfo; }
