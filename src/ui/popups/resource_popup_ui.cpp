/*
 * Builds the node tree of the item information popup once, before a reward is drawn into it. The
 * file-local helpers create pictures and labels and report missing resources; a missing picture
 * gives an empty sprite, whereas a missing font gives a null label. initUI uses them to build the
 * panel, the icon frame, the text areas and the buttons from top to bottom, and keeps in nodes the
 * parts that the draw methods change later. Parts that apply to some rewards only start hidden.
 * Labels and buttons can be null, so code that uses them has to test them.
 */
#include <algorithm>

#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/grade_star.h"
#include "ui/popups/resource_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kInfoFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kInfoTextBg = "res/ui/common/common_text_bg_9.png";
constexpr const char* kInfoWhitePixel = "zub/white_pixel.png";
const platform::Color3B kInfoBrown(94, 72, 50);
const platform::Color3B kInfoLightText(247, 245, 235);
const platform::Color3B kInfoDescColor(187, 114, 61);
const platform::Color3B kInfoDivider(218, 207, 185);

// An empty path is a valid request for a blank sprite and is not reported. A path that cannot be
// loaded is reported and also gives a blank sprite, so callers go on without a test of their own.
platform::Sprite* infoSprite(const std::string& file) {
    if (file.empty()) return platform::Sprite::create();
    if (platform::Sprite* sprite = platform::Sprite::create(file)) return sprite;
    platform::reportMissing(platform::ResourceKind::Picture, file, "item information: no image \"" + file + "\"");
    return platform::Sprite::create();
}

// Same fallback as infoSprite, for pictures that stretch to a given size.
platform::Scale9Sprite* infoPanel(const std::string& file) {
    if (platform::Scale9Sprite* sprite = platform::Scale9Sprite::create(file)) return sprite;
    platform::reportMissing(platform::ResourceKind::Picture, file, "item information: no image \"" + file + "\"");
    return platform::Scale9Sprite::create();
}

// Unlike the picture helpers this can return null, when the font cannot be loaded. Callers test
// the result or pass it to helpers that accept null.
ZubNode::ZubLabel* infoLabel(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF(text, kInfoFont, size);
    if (!label) {
        platform::reportMissing(platform::ResourceKind::Font, kInfoFont, std::string("item information: no font \"") + kInfoFont + "\"");
        return nullptr;
    }
    label->setColor(color);
    return label;
}

void infoOutlineShadow(ZubNode::ZubLabel* label) {
    if (!label) return;
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
}

// Stretches one small picture into a line of 520 by 2. A picture of 4 by 4 would be scaled by 130
// and 0.5. The lower bound of 1 prevents a division by zero when the picture is missing and the
// sprite has no size. The caller sets the position.
platform::Sprite* infoDivider(platform::Node* parent) {
    platform::Sprite* divider = infoSprite(kInfoWhitePixel);
    divider->setScale(520.0f / std::max(1.0f, divider->getContentSize().width),
                      2.0f / std::max(1.0f, divider->getContentSize().height));
    divider->setColor(kInfoDivider);
    parent->addChild(divider);
    return divider;
}

// Lets a label go straight from infoLabel into the tree, with a null label simply left out.
void addInfoLabel(platform::Node* parent, ZubNode::ZubLabel* label) {
    if (label) parent->addChild(label);
}

}  // namespace

// Parents are created before their children, because child positions are computed from the size of
// the parent. Coordinates inside the panel, the icon frame and the text boxes start at the lower
// left corner of each.
void ResourcePopup::initUI() {
    nodes.panel = infoPanel("res/ui/common/small_popup/common_spopup_bg_2.png");
    nodes.panel->setCapInsets(platform::Rect(359.0f, 329.0f, 10.0f, 10.0f));
    // The size is fixed before it is read into size below, on which the later positions depend.
    nodes.panel->setContentSize(platform::Size(660.0f, 780.0f));
    nodes.panel->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(nodes.panel);
    platform::Scale9Sprite* panel = nodes.panel;
    const platform::Size size = panel->getContentSize();

    // The close, recommend and confirm buttons share this handler; each is given a different name.
    const auto tapBtn = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    if (ZubNode::ZubSpriteButton* close =
            ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", tapBtn)) {
        close->setName("CLOSE");
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        panel->addChild(close);
    }
    nodes.titleLabel = infoLabel("", 36.0f, kInfoBrown);
    // Leaves 110 of the panel width free, so a long title is limited to 550.
    if (nodes.titleLabel) nodes.titleLabel->setMaxScaleWidth(size.width - 110.0f);
    addInfoLabel(panel, nodes.titleLabel);
    platform::Sprite* line = infoSprite("res/ui/common/small_popup/common_spopup_line_1.png");
    line->setName("LINE");
    panel->addChild(line);

    nodes.iconFrame = infoSprite("res/ui/common/common_icon_bg_8.png");
    panel->addChild(nodes.iconFrame);
    platform::Sprite* frame = nodes.iconFrame;
    const platform::Size frameSize = frame->getContentSize();
    // The chip frame and the icon are children of the icon frame, so its middle is expressed in
    // its own coordinates.
    const platform::Vec2 frameMiddle(frameSize.width / 2.0f, frameSize.height / 2.0f);
    nodes.chipFrame = infoSprite("res/ui/usim/usim_icon_bg_rectangle_1.png");
    nodes.chipFrame->setScale(1.8f);
    nodes.chipFrame->setPosition(frameMiddle);
    frame->addChild(nodes.chipFrame);
    // The icon starts without a picture; setIconPicture or setIconFrame supplies one for the
    // current reward.
    nodes.icon = platform::Sprite::create();
    nodes.icon->setScale(2.0f);
    nodes.icon->setPosition(frameMiddle);
    frame->addChild(nodes.icon);
    nodes.levelLabel = infoLabel("", 25.0f, platform::Color3B::WHITE);
    if (nodes.levelLabel) {
        nodes.levelLabel->enableOutline(platform::Color4B::BLACK, 1);
        nodes.levelLabel->setPosition(40.0f, frameSize.height * 0.84f);
        frame->addChild(nodes.levelLabel);
    }
    // The mark starts empty, and its place is a fraction of the frame size, so it follows a frame
    // picture of other dimensions.
    nodes.cornerMark = platform::Sprite::create();
    nodes.cornerMark->setScale(1.55f);
    nodes.cornerMark->setPosition(frameSize.width * 0.27f, frameSize.height * 0.27f);
    frame->addChild(nodes.cornerMark);
    nodes.classBadge = platform::Sprite::create();
    // No picture is set yet, so this position is provisional. The draw methods place the badge
    // again once its real size is known.
    nodes.classBadge->setPosition(nodes.classBadge->getContentSize().width * 0.5f,
                                  frameSize.height - nodes.classBadge->getContentSize().height * 0.5f);
    frame->addChild(nodes.classBadge);
    // A plain node groups the flag and its number, so that drawPieceInfo can show both by
    // switching one node.
    nodes.gradeFlag = platform::Node::create();
    nodes.gradeFlag->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    // The offset of 6 lets the flag stick out slightly beyond the upper left corner of the frame.
    nodes.gradeFlag->setPosition(-6.0f, frameSize.height + 6.0f);
    nodes.gradeFlag->setVisible(false);
    frame->addChild(nodes.gradeFlag);
    platform::Sprite* flag = infoSprite("res/ui/unit/unit_icon_flag_01.png");
    flag->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    flag->setScale(1.6f);
    // Tag 1 here and tag 2 on the number below are how drawPieceInfo finds the two children.
    nodes.gradeFlag->addChild(flag, 0, 1);
    if (ZubNode::ZubLabel* point = infoLabel("0.0", 28.0f, platform::Color3B::WHITE)) {
        infoOutlineShadow(point);
        // The flag hangs down from the origin of its group, so places on it have negative heights.
        // For a flag 60 high the number sits at 4.5 - 48 = -43.5.
        point->setPosition(flag->getContentSize().width * 0.8f, 4.5f - flag->getContentSize().height * 0.8f);
        nodes.gradeFlag->addChild(point, 0, 2);
    }
    nodes.gradeStars = GradeStar::create();
    if (nodes.gradeStars) {
        nodes.gradeStars->setPosition(frameSize.width * 0.5f, frameSize.height * 0.15f);
        // Stays hidden until drawRandomEquipInfo sets a grade.
        nodes.gradeStars->setVisible(false);
        frame->addChild(nodes.gradeStars);
    }

    // This box is found by its name rather than through nodes, so the name must be kept. It starts
    // hidden.
    platform::Scale9Sprite* rewardPanel = infoPanel(kInfoTextBg);
    rewardPanel->setName("REWARD_BG");
    rewardPanel->setContentSize(platform::Size(540.0f, 320.0f));
    rewardPanel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    rewardPanel->setPosition(size.width * 0.5f, 390.0f);
    rewardPanel->setVisible(false);
    panel->addChild(rewardPanel);
    if (ZubNode::ZubLabel* header = infoLabel(Language::Lang("common_2706"), 25.0f, kInfoBrown)) {
        // Half of the box width of 540 centres the header, and 320 - 28 measures down from the top
        // edge, as does the divider below.
        header->setPosition(270.0f, 320.0f - 28.0f);
        rewardPanel->addChild(header);
    }
    infoDivider(rewardPanel)->setPosition(270.0f, 320.0f - 56.0f);

    platform::Scale9Sprite* bottom = infoPanel(kInfoTextBg);
    bottom->setName("BOTTOM_BG");
    bottom->setContentSize(platform::Size(540.0f, 236.0f));
    // Anchored at the middle of its lower edge, the box keeps its foot at 194, just above the
    // lower line at 180, whatever its height.
    bottom->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    bottom->setPosition(size.width * 0.5f, 194.0f);
    panel->addChild(bottom);
    nodes.probability = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_info.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_BoxPer(sender); });
    if (nodes.probability) {
        // Places the button 30 inside the upper right corner of the bottom box. It stays hidden
        // until drawItemInfo finds a box with suitable summon data.
        nodes.probability->setPosition(540.0f - 30.0f, 236.0f - 30.0f);
        nodes.probability->setVisible(false);
        bottom->addChild(nodes.probability);
    }
    nodes.countDivider = infoDivider(bottom);
    // Looping over the addresses of the fields lets the body assign them. If the font is missing
    // the field itself becomes null, which later code can test.
    for (ZubNode::ZubLabel** caption : {&nodes.lowerCaption, &nodes.upperCaption}) {
        *caption = infoLabel("", 22.0f, kInfoBrown);
        if (!*caption) continue;
        (*caption)->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        (*caption)->setPositionX(20.0f);
        bottom->addChild(*caption);
    }
    // Values are anchored at their right edge and captions at their left, with a margin of 20 on
    // either side of the 540 wide box. A longer number therefore grows towards the caption and not
    // out of the box.
    for (ZubNode::ZubLabel** value : {&nodes.lowerValue, &nodes.upperValue}) {
        *value = infoLabel("", 22.0f, kInfoLightText);
        if (!*value) continue;
        infoOutlineShadow(*value);
        (*value)->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        (*value)->setPositionX(520.0f);
        bottom->addChild(*value);
    }
    nodes.description = infoLabel("", 22.0f, kInfoDescColor);
    if (nodes.description) {
        nodes.description->setName("Content");
        nodes.description->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
        // Wraps the text at 480, which leaves 30 free on each side of the box.
        nodes.description->setMaxLineWidth(540.0f - 60.0f);
        bottom->addChild(nodes.description);
    }
    platform::Sprite* lowerLine = infoSprite("res/ui/common/small_popup/common_spopup_line_2.png");
    lowerLine->setPosition(size.width * 0.5f, 180.0f);
    panel->addChild(lowerLine);

    // The ribbon belongs to the icon frame and moves with it. drawItemInfo reveals it for
    // recommended boxes that have no summon record.
    nodes.recommend = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_ribbon_bg_1.png", tapBtn);
    if (nodes.recommend) {
        nodes.recommend->setName("RECOMMEND");
        nodes.recommend->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        nodes.recommend->createLabel(Language::Lang("common_3050"), kInfoFont, 22.0f,
                                     platform::Color3B::WHITE);
        // The label exists only after createLabel, so it is tested and styled afterwards.
        if (ZubNode::ZubLabel* label = nodes.recommend->label) {
            infoOutlineShadow(label);
            label->setMaxLineWidth(96.0f);
            label->setPosition(nodes.recommend->getContentSize().width * 0.45f,
                               nodes.recommend->getContentSize().height * 0.55f);
        }
        nodes.recommend->setVisible(false);
        frame->addChild(nodes.recommend);
    }

    const platform::Size buttonSize(230.0f, 84.0f);
    // The confirm and map buttons hang directly on the panel and not on the action bar, so they
    // can be shown while the bar is hidden.
    nodes.confirm = TextButton::create(TextButton::TYPE_GREEN, buttonSize, tapBtn);
    if (nodes.confirm) {
        nodes.confirm->setName("CONFIRM");
        nodes.confirm->setText(Language::Lang("common_1733"), 0.0f);
        panel->addChild(nodes.confirm);
    }
    nodes.map = TextButton::create(TextButton::TYPE_GREEN, buttonSize,
                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Map(sender); });
    if (nodes.map) {
        nodes.map->createIcon("res/ui/worldmap/worldmap_top_glass.png", false);
        if (nodes.map->icon) {
            nodes.map->icon->setScale(0.9f);
            nodes.map->icon->setPosition(nodes.map->icon->getContentSize().width - 10.0f,
                                         buttonSize.height * 0.5f);
        }
        nodes.map->setText(Language::Lang("common_1811"), 0.0f);
        if (nodes.map->label) {
            nodes.map->label->setMaxScaleWidth(150.0f);
            // The shift of 20 to the right makes room for the glass icon. It starts from the
            // position the label already has, so it must come after setText.
            nodes.map->label->setPositionX(nodes.map->label->getPositionX() + 20.0f);
        }
        panel->addChild(nodes.map);
    }

    // Hiding this node hides the use, sell and chain buttons together, whatever their own
    // visibility. It sits at the panel origin with a zero anchor, so layoutButtons can use panel
    // coordinates for its children and for the panel's own buttons alike.
    nodes.actionBar = platform::Node::create();
    nodes.actionBar->setAnchorPoint(platform::Vec2::ZERO);
    nodes.actionBar->setPosition(0.0f, 0.0f);
    nodes.actionBar->setVisible(false);
    panel->addChild(nodes.actionBar);
    // The normal and the fast use button share one handler and are told apart by their names.
    const auto useTap = [this](ZubNode::ZubButtonItem* sender) { onClick_Use(sender); };
    nodes.use = TextButton::create(TextButton::TYPE_PURPLE, buttonSize, useTap);
    if (nodes.use) {
        nodes.use->setName("USE");
        nodes.use->setText(Language::Lang("common_813"), 26.0f);
        nodes.actionBar->addChild(nodes.use);
    }
    nodes.useFast = TextButton::create(TextButton::TYPE_PURPLE, buttonSize, useTap);
    if (nodes.useFast) {
        nodes.useFast->setName("USE_FAST");
        nodes.useFast->setText(Language::Lang("common_805"), 26.0f);
        nodes.actionBar->addChild(nodes.useFast);
    }
    nodes.sell = TextButton::create(TextButton::TYPE_PURPLE, buttonSize,
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_Sell(sender); });
    if (nodes.sell) {
        nodes.sell->setName("SELL");
        nodes.sell->setText(Language::Lang("common_1626"), 26.0f);
        platform::Sprite* block = infoSprite(GameManager::GetItemIconPath(104, false));
        // drawItemInfo looks the icon up by this name.
        block->setName("block_icon");
        block->setScale(0.6f);
        // With the anchor on its right edge, the icon can be placed by the left edge of the label
        // and ends 5 before it.
        block->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        // Without a label there is nothing to align with, and the icon stays at its default
        // position.
        if (ZubNode::ZubLabel* label = nodes.sell->label) {
            label->setMaxScaleWidth(80.0f);
            block->setPosition(label->getBoundingBox().getMinX() - 5.0f, label->getPositionY() - 2.5f);
        }
        nodes.sell->addChild(block);
        nodes.actionBar->addChild(nodes.sell);
    }
    nodes.openChain =
        TextButton::create(TextButton::TYPE_PURPLE, platform::Size(400.0f, 84.0f),
                           [this](ZubNode::ZubButtonItem* sender) { onClick_BoxSequence(sender); });
    if (nodes.openChain) {
        nodes.openChain->setName("OPEN_CHAIN");
        nodes.openChain->setText(Language::Lang("common_1042"), 0.0f);
        if (nodes.openChain->label) nodes.openChain->label->setMaxScaleWidth(380.0f);
        // The negative height puts this button below the lower edge of the panel, clear of the
        // normal button row. Its width of 400 is also independent of layoutButtons.
        nodes.openChain->setPosition(size.width * 0.5f, -70.0f);
        nodes.openChain->setVisible(false);
        nodes.actionBar->addChild(nodes.openChain);
    }

    // The note stands on the upper edge of the panel: its anchor is at the bottom and its height
    // equals that of the panel.
    nodes.passNote = infoPanel("res/ui/event/event_text_1.png");
    nodes.passNote->setContentSize(platform::Size(200.0f, 62.0f));
    nodes.passNote->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    nodes.passNote->setPosition(size.width * 0.5f, size.height);
    nodes.passNote->setScale(1.5f);
    nodes.passNote->setVisible(false);
    // The note rises by 10 and sinks by 10 in a cycle of two seconds. The two moves must cancel
    // out, or the note would drift a little further with each repeat.
    nodes.passNote->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveBy::create(1.0f, platform::Vec2(0.0f, 10.0f)),
                                   platform::MoveBy::create(1.0f, platform::Vec2(0.0f, -10.0f)))));
    if (ZubNode::ZubLabel* note =
            infoLabel(Language::Lang("common_2046"), 23.0f, platform::Color3B(250, 237, 124))) {
        note->enableOutline(platform::Color4B(124, 72, 46, 255), 1);
        note->enableShadow(platform::Color4B(116, 50, 35, 255), platform::Size(0.0f, -2.0f));
        // Half of the note's width of 200 centres the text. The scale of 1.5 on the parent
        // enlarges it along with the background.
        note->setPosition(100.0f, 40.0f);
        nodes.passNote->addChild(note);
    }
    panel->addChild(nodes.passNote);
}
