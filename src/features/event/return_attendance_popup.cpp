/*
 * Builds the attendance board and marks the days on it. initUI lays out the panel, banner, big-day
 * reward, day tiles and notice in an order that matters, because later nodes are placed from the
 * bounding boxes of earlier ones; as its last step it may request another banner picture.
 * showPopup then marks the tiles that initUI filled, using the day index held by the game scene.
 * The close button and the board's own callback both end in PopupBase::hidePopup.
 */
#include "features/event/return_attendance_popup.h"

#include <new>

#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/events/info_newbee_attend.h"
#include "data/game_manager.h"
#include "features/event/event_screen_rules.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kReturnScreen = "return attendance";
constexpr const char* kReturnFont = "fonts/NotoSansCJKkr-Medium.otf";
// Cast to E_EVENTPOPUPTYPE in initUI to find the event row whose second URL may replace the banner
// picture.
constexpr int kReturnRowKind = 62;
// The day whose reward is shown enlarged in the frame over the banner.
constexpr int kReturnBigDay = 7;

}  // namespace

ReturnAttendancePopup* ReturnAttendancePopup::create() {
    auto* popup = new (std::nothrow) ReturnAttendancePopup;
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        // The object has not reached autorelease() yet, so no pool owns it and it has to be
        // deleted here.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void ReturnAttendancePopup::initUI() {
    setName(kName);
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(724.0f, 1220.0f), kReturnScreen);
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(panel);
    const float w = panel->getContentSize().width;
    const float h = panel->getContentSize().height;

    titleLabel = ui_nodes::label(Language::Lang("common_1149"), kReturnFont, 32, platform::Color3B(85, 81, 75));
    titleLabel->setPosition(w * 0.5f, h - 40.0f);
    panel->addChild(titleLabel);
    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    closeButton->setName("close");
    closeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    const platform::Size closeSize = closeButton->getContentSize();
    closeButton->setPosition(w - closeSize.width * 0.5f, h - closeSize.height * 0.5f);
    panel->addChild(closeButton);

    banner = ui_nodes::sprite("res/ui/event/event_62.png", kReturnScreen);
    banner->setName("banner");
    banner->setScale(2.0f);
    // With the anchor at the top centre, the banner hangs from 94 below the panel's top edge
    // whatever the height of its picture.
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setPosition(w * 0.5f, h - 94.0f);
    panel->addChild(banner);
    // Read only after scale, anchor and position are set: the box is in panel coordinates and
    // includes the doubled size, and both the reward frame and the notice strip are placed from
    // it.
    const platform::Rect bannerBox = banner->getBoundingBox();

    const EventTables& events = GameManager::getInstance().events();
    platform::Sprite* frame = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kReturnScreen);
    frame->setScale(0.8f);
    frame->setPosition(130.0f, bannerBox.getMidY() - 10.0f);
    panel->addChild(frame);
    // Without a row for that day the frame stays on the banner with no icon in it.
    if (const InfoNewbeeAttend* seventh = events.GetReturnsAttendInfo(kReturnBigDay)) {
        platform::Sprite* icon = event_screens::rewardIcon(seventh->getRewardType(), seventh->getRewardIdx(), kReturnScreen);
        icon->setScale(1.6f);
        icon->setPosition(frame->getPosition());
        ui_nodes::nearestClamped(icon);
        panel->addChild(icon);
    }
    const platform::Rect frameBox = frame->getBoundingBox();
    rewardNameLabel = ui_nodes::label(Language::Lang("event_62"), kReturnFont, 30, platform::Color3B(246, 206, 44));
    rewardNameLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    rewardNameLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    rewardNameLabel->setMaxScaleWidth(220.0f);
    rewardNameLabel->enableOutline(platform::Color4B::BLACK, 2);
    rewardNameLabel->setPosition(frameBox.getMaxX() + 20.0f, frameBox.getMaxY() - 4.0f);
    panel->addChild(rewardNameLabel);
    rewardNoteLabel = ui_nodes::label(Language::Lang("event_62_bottom"), kReturnFont, 24, platform::Color3B(247, 245, 235));
    rewardNoteLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    rewardNoteLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    rewardNoteLabel->setMaxLineWidth(220.0f);
    rewardNoteLabel->enableOutline(platform::Color4B::BLACK, 2);
    rewardNoteLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -4.0f));
    // The note hangs from the lower edge of the name's box, so the name needs its text, width
    // limit and position before this line.
    rewardNoteLabel->setPosition(rewardNameLabel->getPositionX(), rewardNameLabel->getBoundingBox().getMinY());
    panel->addChild(rewardNoteLabel);

    // Fills `tiles`, which showPopup marks later. The day lookup refers to the game manager's own
    // event tables, not to a copy.
    attendance_board::build(
        panel, tiles, [&events](int day) { return events.GetReturnsAttendInfo(day); }, [this] { PopupBase::hidePopup(); });

    textBg = ui_nodes::sprite("res/ui/event/event_text_bg_1.png", kReturnScreen);
    textBg->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    textBg->setPosition(w * 0.5f, bannerBox.getMinY() - 12.5f);
    panel->addChild(textBg);
    const platform::Size text = textBg->getContentSize();
    noticeLabel = ui_nodes::label(Language::Lang("event_return_02"), kReturnFont, 22, platform::Color3B(208, 216, 230));
    noticeLabel->setDimensions(text.width - 50.0f, 30.0f);
    noticeLabel->setPosition(text.width * 0.5f, text.height * 0.565f);
    textBg->addChild(noticeLabel);

    const InfoEventData* row =
        events.GetEventData(GameManager::GetEventType(static_cast<E_EVENTPOPUPTYPE>(kReturnRowKind)));
    // A missing row is read as an empty address. When namesPicture turns the address down, the
    // picture set above stays and nothing is requested, so layout steps belong before this point.
    const std::string address = row != nullptr ? row->getUrl2() : std::string();
    if (!event_screens::namesPicture(address)) return;
    // The callback may run after the popup was closed, so it holds a counted reference instead of
    // a bare `this`; the object then lives at least as long as the callback does.
    const platform::RefPtr<ReturnAttendancePopup> held(this);
    DataLoadingManager::getInstance()->resourceLoading("", address, [held](const std::string& path) {
        // A board closed meanwhile keeps nothing.
        if (path.empty() || held->getParent() == nullptr || held->banner == nullptr) return;
        held->banner->setTexture(path);
    });
}

void ReturnAttendancePopup::showPopup(bool animated) {
    animate = animated;
    // `panel` is null until initUI has run. Marking needs the tiles, so a popup that was not shown
    // yet is shown first, and one already on screen is not shown twice.
    if (panel == nullptr) PopupBase::showPopup();
    const GameScene* scene = GameScene::getInstance();
    // With no game scene the board is marked for day index 0.
    attendance_board::mark(tiles, scene != nullptr ? scene->getReturnUserAttendIndex() : 0, animated);
}

void ReturnAttendancePopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    PopupBase::hidePopup();
}
