/*
 * Lays out the ranking popups' frame and draws their tabs. Nothing is remembered between calls:
 * the nodes go back to the caller, which attaches the tabs itself and passes the whole row with
 * the current index for each redraw.
 */
#include "features/dungeons/rank_popup_frame.h"

#include "features/dungeons/dungeon_lab_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace parts = dungeon_lab_parts;

namespace rank_popup_frame {

namespace {

constexpr const char* kTabOff = "res/ui/guild/guild_paper_tap_off.png";
constexpr const char* kTabOn = "res/ui/guild/guild_paper_tap_on.png";

}  // namespace

Frame build(platform::Node& popup, const std::string& screen, const std::function<void()>& close) {
    Frame frame;
    frame.background = parts::background(popup, "res/ui/common/popup/common_popup_bg_2.png",
                                         platform::Size(704.0f, 1186.0f), screen);
    // Both children are placed from the measured background: at 704 x 1186 the close button lands
    // at (664, 1146).
    const platform::Size bg = frame.background->getContentSize();
    ZubNode::ZubSpriteButton* closing = parts::closeButton(close);
    closing->setName("close");
    closing->setPosition(bg.width - 40.0f, bg.height - 40.0f);
    frame.background->addChild(closing);

    frame.paper = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png",
                                  platform::Size(660.0f, 1056.0f), screen);
    // Anchored at the middle of its bottom edge, the 660 wide paper at x 352 leaves 22 on either
    // side of a 704 wide background.
    frame.paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    frame.paper->setPosition(bg.width / 2.0f, 40.0f);
    frame.background->addChild(frame.paper);
    return frame;
}

ZubNode::ZubSpriteButton* tab(int i, const char* key, const ZubNode::ZubButtonItem::Listener& tapped) {
    ZubNode::ZubSpriteButton* made =
        ZubNode::ZubSpriteButton::createScale9Sprite(kTabOff, kTabOn, kTabOff, tapped);
    made->setTextureSize(platform::Size(150.0f, 60.0f));
    made->setTag(i);
    made->setName(ZubUtils::format("TAB_%d", i));
    made->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    made->createLabel(Language::Lang(key), parts::kFont, 19.0f, parts::kTabGrey);
    // A longer translation is held to 140 of the tab's 150 width.
    if (made->label != nullptr) made->label->setMaxScaleWidth(140.0f);
    return made;
}

void drawTabs(std::span<ZubNode::ZubSpriteButton* const> tabs, int current) {
    // Turning every tab off first means the earlier selection need not be known. The effects go
    // too, or the old tab would keep its shadow and outline.
    for (ZubNode::ZubSpriteButton* each : tabs) {
        if (each == nullptr) continue;
        each->setTexture(kTabOff, kTabOn, kTabOff);
        if (each->label == nullptr) continue;
        each->label->setColor(parts::kTabGrey);
        each->label->disableEffect();
    }
    // An index outside the row, such as -1 or 3 with three tabs, selects nothing and leaves every
    // tab off.
    if (current < 0 || static_cast<std::size_t>(current) >= tabs.size()) return;
    ZubNode::ZubSpriteButton* shown = tabs[static_cast<std::size_t>(current)];
    if (shown == nullptr) return;
    shown->setTexture(kTabOn, kTabOn, kTabOff);
    if (shown->label == nullptr) return;
    shown->label->setColor(parts::kLight);
    shown->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    shown->label->enableOutline(platform::Color4B::BLACK, 1);
}

}  // namespace rank_popup_frame
