/*
 * Builds one attendance tile from a borrowed day record and lets its board stamp marks on it
 * afterwards. The record's day picks between a small layout and a large one, which share the same
 * icon and labels but place them differently. An invisible button over the tile opens the reward
 * popup. The marks are child nodes stacked by z order above that button, and the tile also
 * remembers them as plain values for its getters.
 */
#include "features/event/event_newbee_attend_list.h"

#include <new>

#include "data/events/info_newbee_attend.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/event/event_screen_rules.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/button_look.h"
#include "ui/cell_item.h"
#include "ui/popups/resource_popup.h"

namespace {

constexpr const char* kTileScreen = "attendance day";
constexpr const char* kTileFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kBigDay = 7;
constexpr int kTagZOrder = 255;

}  // namespace

// The record is stored before initUI, which reads it to choose the layout. Until autorelease is
// called the tile belongs to this function, so a failed init has to delete it by hand.
EventNewbeeAttendList* EventNewbeeAttendList::create(InfoNewbeeAttend* record) {
    auto* tile = new (std::nothrow) EventNewbeeAttendList;
    if (tile == nullptr) return nullptr;
    if (!tile->init()) {
        delete tile;
        return nullptr;
    }
    tile->attendInfo = record;
    tile->initUI();
    tile->autorelease();
    return tile;
}

void EventNewbeeAttendList::initUI() {
    // Without a record the day counts as 0, which gives the small background and nothing more:
    // initUI returns early, the labels stay null and no tap button is made.
    const int day = attendInfo != nullptr ? attendInfo->getDay() : 0;
    const bool big = day == kBigDay;
    tileBg = ui_nodes::sprite(big ? "res/ui/event/event_6_bottom.png" : "res/ui/event/event_list_bg_3.png", kTileScreen);
    if (big) tileBg->setScale(2.0f);
    // Measured after scaling, because the bounding box includes the scale while the content size
    // does not. A picture of 300 by 100 at scale 2 gives a tile of 600 by 200, and everything
    // below is placed by that size.
    const platform::Size size = tileBg->getBoundingBox().size;
    const float w = size.width;
    const float h = size.height;
    setContentSize(size);
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    tileBg->setPosition(w * 0.5f, h * 0.5f);
    addChild(tileBg);
    if (attendInfo == nullptr) return;

    const int type = attendInfo->getRewardType();
    const int index = attendInfo->getRewardIdx();
    // Type 1 with index 1 has its own picture; other rewards take the icon that the shared event
    // rule picks.
    rewardIcon = type == 1 && index == 1 ? ui_nodes::sprite("res/icon/shop/shop_1001.png", kTileScreen)
                                         : event_screens::rewardIcon(type, index, kTileScreen);
    rewardIcon->setPosition(w * 0.5f, h * 0.45f);
    addChild(rewardIcon);
    dayLabel = ui_nodes::label(ZubUtils::format(Language::Lang(big ? "common_123" : "common_122").c_str(), day), kTileFont,
                               26, platform::Color3B::WHITE);
    addChild(dayLabel);
    amountLabel = ui_nodes::label(ZubUtils::format("x%d", attendInfo->getRewardCount()), kTileFont, 26,
                                  platform::Color3B::WHITE);
    amountLabel->enableOutline(platform::Color4B::BLACK, 1);
    amountLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    amountLabel->setMaxLineWidth(380.0f);
    addChild(amountLabel);

    // The icon and labels made above are only restyled from here on. The large tile replaces both
    // label texts as well, while the small one keeps them and changes size, colour and place.
    if (big) {
        rewardIcon->setScale(2.0f);
        rewardIcon->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        rewardIcon->setPosition(w * 0.3f, 15.0f);
        button_look::setFontSize(*dayLabel, 55.0f);
        dayLabel->setString(Language::Lang("event_6_bottom_1"));
        dayLabel->setColor(platform::Color3B(246, 206, 44));
        dayLabel->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        dayLabel->setPosition(w - 25.0f, h - 25.0f);
        dayLabel->enableOutline(platform::Color4B::BLACK, 1);
        dayLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        amountLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
        amountLabel->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        amountLabel->setPosition(w - 25.0f, 60.0f);
        // The large tile has room for the reward's name, so a count of 5 reads as the name
        // followed by "x5" instead of "x5" alone.
        amountLabel->setString(ZubUtils::format("%s x%d", GameManager::GetRewardName(type, index).c_str(),
                                                attendInfo->getRewardCount()));
        const platform::Vec2 stars[] = {{w * 0.44f, h * 0.75f}, {w * 0.125f, h * 0.225f}};
        for (int i = 0; i < 2; ++i) {
            platform::Sprite* star = ui_nodes::sprite("res/ui/event/event_6_bottom_star.png", kTileScreen);
            star->setPosition(stars[i]);
            // The two stars pulse in opposite phase: the first shrinks from 2 to 1 while the
            // second grows from 1 to 2, then both turn back. One round takes 1.5 seconds and ends
            // at the starting scale, so the loop has no jump.
            const float from = i == 0 ? 2.0f : 1.0f;
            const float to = i == 0 ? 1.0f : 2.0f;
            star->setScale(from);
            star->runAction(platform::RepeatForever::create(
                platform::Sequence::create(platform::ScaleTo::create(0.75f, to), platform::ScaleTo::create(0.75f, from))));
            addChild(star);
        }
    } else {
        rewardIcon->setScale(1.2f);
        button_look::setFontSize(*dayLabel, 24.0f);
        dayLabel->setColor(platform::Color3B(94, 72, 50));
        dayLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        dayLabel->setPosition(w * 0.5f, h - 17.5f);
        amountLabel->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        amountLabel->setPosition(w - 20.0f, 20.0f);
    }

    // The whole tile shows the reward's information.
    ZubNode::ZubSpriteButton* cover = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        ResourcePopup* popup = ResourcePopup::shared();
        if (popup == nullptr || attendInfo == nullptr) return;
        // Filled from the record at the time of the tap, so the record must live as long as the
        // tile can be tapped.
        StructReward reward;
        reward.type = attendInfo->getRewardType();
        reward.index = attendInfo->getRewardIdx();
        reward.count = attendInfo->getRewardCount();
        popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
    });
    if (cover != nullptr) {
        cover->setName("info");
        cover->setContentSize(size);
        cover->setOpacity(0);
        cover->setPosition(w * 0.5f, h * 0.5f);
        // Above the icon and labels at z 0, below the shade at 2, the check at 3 and the tag at
        // 255.
        addChild(cover, 1);
    }
}

// A tile carries one tag at a time: the old node is found by its name and removed first, so
// showToday after showNext replaces the tag. The name pointer is kept as it is, so it must outlive
// the tile; both callers pass literals.
void EventNewbeeAttendList::showTag(const char* file, const char* name) {
    if (platform::Node* old = getChildByName("bloon")) old->removeFromParent();
    platform::Sprite* mark = ui_nodes::sprite(file, kTileScreen);
    mark->setName("bloon");
    mark->setAnchorPoint(platform::Vec2(0.0f, 0.35f));
    mark->setPosition(15.0f, getContentSize().height);
    // The two moves are relative and cancel out, 5 down and 5 up, so the tag does not drift
    // however long it bobs.
    mark->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveBy::create(0.5f, platform::Vec2(0.0f, -5.0f)), platform::MoveBy::create(0.25f, platform::Vec2(0.0f, 5.0f)))));
    addChild(mark, kTagZOrder);
    tag = name;
}

void EventNewbeeAttendList::showNext() { showTag("res/ui/event/event_text_next.png", "next"); }

void EventNewbeeAttendList::showToday() { showTag("res/ui/event/event_text_today.png", "today"); }

void EventNewbeeAttendList::showCheck(bool animated) {
    const platform::Size size = getContentSize();
    platform::LayerColor* shade = platform::LayerColor::create(platform::Color4B(0, 0, 0, 120), size.width, size.height);
    shade->setName("shade");
    addChild(shade, 2);
    platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kTileScreen);
    check->setName("check");
    check->setScale(0.6f);
    check->setPosition(size.width * 0.9f, size.height * 0.9f);
    addChild(check, 3);
    // The flags are set at once, even when the stamp is still waiting to appear.
    checked = true;
    checkAnimated = animated;
    if (!animated) return;
    shade->setOpacity(0);
    // The shade starts to darken at 1.575 seconds, the moment the stamp begins to grow, and
    // reaches its opacity of 120 at 2.075.
    shade->runAction(platform::Sequence::create(platform::DelayTime::create(1.575f),
                                                platform::EaseOut::create(platform::FadeTo::create(0.5f, 120), 0.2f)));
    check->setScale(1.5f);
    check->setVisible(false);
    // Shown at 1.5 seconds at scale 1.5, the stamp holds for 0.075, swells to 2.5 by 1.725 and
    // settles at 0.6 by 2.225. That last value equals the scale of the unanimated stamp, so both
    // end alike.
    check->runAction(platform::Sequence::create(
        platform::DelayTime::create(1.5f), platform::Show::create(), platform::DelayTime::create(0.075f),
        platform::ScaleTo::create(0.15f, 2.5f), platform::EaseBackIn::create(platform::ScaleTo::create(0.5f, 0.6f))));
}
