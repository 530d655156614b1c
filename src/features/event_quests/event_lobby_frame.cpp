/*
 * Builds the frame of an event lobby as a tree of nodes on the popup and hands back pointers to
 * the parts a lobby goes on to fill or move. Text, image, spacing and the three callbacks come in
 * through the Look; sizes and positions are worked out from the panel's own content size. Several
 * parts hang from the one placed before them, so scale, anchor and position must be set on the
 * upper part before its bottom edge is read for the next. The tree owns the nodes; the returned
 * pointers are plain ones.
 */
#include "features/event_quests/event_lobby_frame.h"

#include "features/dungeons/dungeon_lab_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/popup_base.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace parts = dungeon_lab_parts;

namespace event_lobby_frame {

namespace {

const platform::Color3B kLobbyFrameGold(246, 206, 44);

ZubNode::ZubLabel* lobbyFrameLabel(const std::string& text, float size, const platform::Color3B& colour) {
    return parts::label(text, size, colour, true, false);
}

}  // namespace

Parts build(PopupBase& popup, const Look& look, const std::string& screen) {
    Parts made;
    made.panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(704.0f, 1128.0f), screen);
    made.panel->setPosition(popup.getContentSize().width / 2.0f, popup.getContentSize().height / 2.0f - 30.0f);
    popup.addChild(made.panel);
    platform::Scale9Sprite* panel = made.panel;
    const platform::Size size = panel->getContentSize();

    ZubNode::ZubLabel* title = parts::label(Language::Lang(look.title), 32.0f, parts::kTitleBrown, false, false);
    title->setName("title");
    title->setPosition(size.width / 2.0f, size.height - 40.0f);
    panel->addChild(title);
    // The lobbies' close is silent; their rank and join buttons sound for themselves.
    const std::function<void()> closing = look.close;
    // The handler captures a copy of the callback because the Look is only a reference and may be
    // gone by the time the button is tapped. An empty std::function throws when called, hence the
    // test; a Look without a callback gives a button that does nothing. Rank and join work the
    // same way.
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [closing](ZubNode::ZubButtonItem*) {
            if (closing) closing();
        });
    close->setName("close");
    close->setPosition(size.width - 40.0f, size.height - 40.0f);
    panel->addChild(close);

    made.eventImage = ui_nodes::sprite(look.image, screen);
    made.eventImage->setScale(2.0f);
    made.eventImage->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // With the anchor on the top edge, 1042.5 is where the image's top sits: 85.5 below the top of
    // the 1128-high panel, clear of the title.
    made.eventImage->setPosition(size.width / 2.0f, 1042.5f);
    panel->addChild(made.eventImage, 1);
    platform::Scale9Sprite* divider =
        ui_nodes::panel("res/ui/event/event_line.png", platform::Size(size.width - 20.0f, 28.0f), screen);
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The divider hangs from the image's lower edge, so it follows any image height, but only if
    // the image already has its scale, anchor and position.
    divider->setPosition(size.width / 2.0f, parts::bottomOf(made.eventImage));
    panel->addChild(divider, 1);

    made.badge = ui_nodes::sprite("res/ui/common/best_record.png", screen);
    made.badge->setScale(look.badgeScale);
    if (look.sharpBadge) ui_nodes::nearestClamped(made.badge);
    // With the default drop of 105 on the 704 by 1128 panel the badge sits at 140.8, 1023.
    made.badge->setPosition(size.width * 0.2f, size.height - look.badgeDrop);
    panel->addChild(made.badge, 2);
    made.plate = ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(230.0f, 80.0f), screen);
    // 40 is half the plate's height of 80 and 5 is the gap, so the plate's top edge ends up 5
    // below the badge. A larger badgeScale pushes the plate down with it.
    made.plate->setPosition(made.badge->getPositionX(), parts::bottomOf(made.badge) - 40.0f - 5.0f);
    panel->addChild(made.plate, 2);

    platform::Scale9Sprite* timePanel = ui_nodes::panel("res/ui/arena_battle/arena_battle_timebg.png", screen);
    timePanel->setCapInsets(platform::Rect(15.0f, 15.0f, 120.0f, 14.0f));
    timePanel->setContentSize(platform::Size(size.width - 20.0f, 105.0f));
    timePanel->setPosition(size.width / 2.0f, size.height / 2.0f);
    // Layer 2 keeps the time panel, badge and plate in front of the event image and its divider on
    // layer 1.
    panel->addChild(timePanel, 2);
    const platform::Size timeSize = timePanel->getContentSize();
    ZubNode::ZubLabel* caption = lobbyFrameLabel(Language::Lang(look.timeCaption), 32.0f, parts::kLight);
    // A long translation is held to nine tenths of the time panel: 684 wide gives 615.6.
    caption->setMaxScaleWidth(timeSize.width * 0.9f);
    caption->setPosition(timeSize.width / 2.0f, timeSize.height * 0.78f);
    timePanel->addChild(caption);
    // Starts empty; the lobby writes the remaining time through the returned pointer.
    made.restTime = lobbyFrameLabel("", 34.0f, kLobbyFrameGold);
    made.restTime->setName("restTime");
    made.restTime->setPosition(timeSize.width / 2.0f, timeSize.height * 0.32f);
    timePanel->addChild(made.restTime);

    made.bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(684.0f, 144.0f), screen);
    made.bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    made.bar->setPosition(size.width / 2.0f, 34.0f);
    panel->addChild(made.bar);
    const platform::Size barSize = made.bar->getContentSize();
    const std::function<void()> rank = look.rank;
    made.rank = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
        [rank](ZubNode::ZubButtonItem*) {
            if (rank) rank();
        });
    made.rank->setName("RANK");
    made.rank->setTextureSize(platform::Size(90.0f, 84.0f));
    made.rank->createIcon("res/ui/arena/arena_icon_season_ranking.png");
    // Slightly above the middle: 46.2 on a button 84 high, whose middle is 42.
    if (made.rank->icon != nullptr) made.rank->icon->setPosition(90.0f * 0.5f, 84.0f * 0.55f);
    made.rank->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    made.rank->setPosition(barSize.width * 0.1f, barSize.height / 2.0f - 8.0f);
    made.bar->addChild(made.rank);
    const std::function<void()> join = look.join;
    made.join = TextButton::create(TextButton::TYPE_GREEN, platform::Size(236.0f, 100.0f), [join](ZubNode::ZubButtonItem*) {
        if (join) join();
    });
    // The join button may be null, and then the returned Parts carries that null, so a lobby has
    // to test it before use.
    if (made.join != nullptr) {
        made.join->setName("JOIN");
        made.join->setText(Language::Lang("common_1224"), 0.0f);
        if (made.join->label != nullptr) made.join->label->setMaxScaleWidth(215.0f);
        // The default joinAt of 0.5 centres it on the bar, at 342 of 684.
        made.join->setPosition(barSize.width * look.joinAt, barSize.height / 2.0f - 8.0f);
        made.bar->addChild(made.join);
    }
    return made;
}

}  // namespace event_lobby_frame
