// The arena hub's widgets, built once when the HUD makes the hub.
#include <cmath>
#include <utility>

#include "data/game_manager.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/town_arena_popup.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/count_box.h"

namespace {

using arena_hub_look::kHubScreen;

// Width and height of the paper in its own units. The tabs and pages are placed from it, so a
// change here moves them too.
const platform::Size kPaperSize(698.0f, 690.0f);
const platform::Size kSeasonRankSize(90.0f, 84.0f);
// Also used to place the caption, icon and count inside the button, and its neighbour beside it.
const platform::Size kMatchingSize(294.0f, 84.0f);
const platform::Size kSideButtonSize(140.0f, 84.0f);
constexpr const char* kButtonOn = "res/ui/common/common_btn_1.png";
constexpr const char* kButtonTwo = "res/ui/common/common_btn_2.png";
constexpr const char* kButtonOff = "res/ui/common/common_btn_1_off.png";

// Makes a battle button with one image for both the normal and the pressed face, so a press shows
// through the scale action alone. The third image is the off face for a button that
// drawMacthingBtn has disabled. The tag matters because several of these buttons share one
// listener.
ZubNode::ZubSpriteButton* battleButton(const char* image, const platform::Size& size, int tag, const char* name,
                                       ZubNode::ZubButtonItem::Listener listener) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(image, image, kButtonOff, std::move(listener));
    button->setName(name);
    button->setTag(tag);
    button->setTextureSize(size);
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    return button;
}

}  // namespace

// Called once from init, before any arena is chosen, so texts, icons and visibility set here are
// starting values that drawInfo, drawTime and setSpeechAction replace. The order matters: the
// board's size places nearly everything after it, the paper must exist before its tabs, and the
// side buttons are measured from buttons already in place. The widgets are kept as plain pointers,
// and the node tree holds them.
void TownArenaPopup::initUI() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Without a HUD or a top bar nothing is taken off the height. A bar 80.6 high counts as 80, so
    // a visible height of 1280 leaves 1200.
    const float topBar = hud != nullptr && hud->topBar != nullptr ? std::floor(hud->topBar->getContentSize().height) : 0.0f;
    const platform::Size size(visibleSize.width, visibleSize.height - topBar);

    platform::Sprite* back = ui_nodes::sprite("res/ui/town/town_back_arena.png", kHubScreen);
    back->setScale(2.0f);
    // Anchored at the middle of its top edge, so the doubled picture hangs from the lower edge of
    // the top bar and any surplus height runs off below, behind the board.
    back->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    back->setPosition(size.width * 0.5f, size.height);
    addChild(back);
    platform::Scale9Sprite* board = ui_nodes::panel("res/ui/town/town_bg.png", kHubScreen);
    board->setName("board");
    // The board stands on the bottom of the screen, so its height is also the y of its upper edge
    // in the hub's own coordinates. The NPC and the season plate rely on that.
    board->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    board->setPosition(size.width * 0.5f, 0.0f);
    addChild(board, 1);
    const platform::Size boardSize = board->getContentSize();

    // This text is only a start; drawInfo puts "5 vs 5" or "10 vs 10" in its place.
    titleLabel = ui_nodes::label(Language::Lang("common_962"), arena_hub_look::kFont, 32, platform::Color3B::WHITE);
    titleLabel->setName("title");
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->setPosition(boardSize.width * 0.5f, boardSize.height * 0.955f);
    board->addChild(titleLabel, 2);
    // Shared by the close and back buttons, so both leave the hub the same way. It captures the
    // hub itself, which holds the buttons as descendants.
    const auto close = [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); };
    ZubNode::ZubSpriteButton* closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", close);
    closeButton->setName("close");
    closeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    closeButton->setPosition(boardSize.width * 0.94f, boardSize.height * 0.955f);
    board->addChild(closeButton, 2);
    ZubNode::ZubSpriteButton* backButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_back.png", close);
    backButton->setName("back");
    backButton->setVisible(false);
    backButton->setPosition(boardSize.width * 0.06f, boardSize.height * 0.955f);
    board->addChild(backButton, 2);

    npcSprite = ui_nodes::sprite("res/ui/town/town_npc_arena1.png", kHubScreen);
    npcSprite->setName("npc");
    npcSprite->setScale(2.0f);
    // The anchor is the lower left corner, so the NPC stands on the board's upper edge at the left
    // side of the screen.
    npcSprite->setAnchorPoint(platform::Vec2::ZERO);
    npcSprite->setPosition(0.0f, boardSize.height);
    ui_nodes::nearestClamped(npcSprite);
    addChild(npcSprite, 2);
    speechBubble = ui_nodes::sprite("res/ui/town/town_text_bg.png", kHubScreen);
    speechBubble->setName("speech");
    speechBubble->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The content size leaves out the scale, so it is doubled to match setScale above; change the
    // two together. Art of 100 by 120 counts as 200 by 240 and puts the bubble at x 140, 120 above
    // the board. The bubble is placed once and does not move when drawInfo swaps the NPC's
    // texture.
    const platform::Size npcSize = npcSprite->getContentSize() * 2.0f;
    speechBubble->setPosition(npcSprite->getPositionX() + npcSize.width * 0.7f,
                              npcSprite->getPositionY() + npcSize.height * 0.5f);
    // Scale 0 keeps the bubble out of sight until setSpeechAction grows it. With the anchor at the
    // middle of its left edge, it opens away from the NPC.
    speechBubble->setScale(0.0f);
    addChild(speechBubble, 3);
    const platform::Size bubble = speechBubble->getContentSize();
    npcNameLabel = ui_nodes::label("", arena_hub_look::kFont, 24, platform::Color3B::WHITE);
    npcNameLabel->setName("npcName");
    npcNameLabel->enableOutline(platform::Color4B::BLACK, 1);
    npcNameLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    npcNameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    npcNameLabel->setPosition(40.0f, bubble.height * 0.8f);
    speechBubble->addChild(npcNameLabel);
    speechLabel = ui_nodes::label("", arena_hub_look::kFont, 22, platform::Color3B::BLACK);
    speechLabel->setName("speechText");
    speechLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The text starts 40 in from the left and keeps 40 free on the right, so a bubble 400 wide
    // gives lines of 320. The lower limit of 0 stops a bubble narrower than 80 from giving a
    // negative width.
    speechLabel->setMaxLineWidth(std::max(0.0f, bubble.width - 80.0f));
    speechLabel->setPosition(40.0f, bubble.height * 0.38f);
    speechBubble->addChild(speechLabel);

    seasonPlate = ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(100.0f, 30.0f), kHubScreen);
    seasonPlate->setName("seasonPlate");
    seasonPlate->setContentSize(platform::Size(100.0f, 30.0f));
    // Anchored on the left, so when drawTime fits the width to the text the plate grows to the
    // right and its left edge stays at 20.
    seasonPlate->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    seasonPlate->setPosition(20.0f, boardSize.height + 20.0f);
    addChild(seasonPlate, 2);
    seasonLabel = ui_nodes::label("", arena_hub_look::kFont, 20, platform::Color3B::WHITE);
    seasonLabel->setName("seasonTime");
    // The middle of the 100 by 30 starting plate; drawTime moves the label whenever it resizes the
    // plate.
    seasonLabel->setPosition(50.0f, 15.0f);
    seasonPlate->addChild(seasonLabel);
    ticketBox = CountBox::create(CountBox::TYPE_SHOP, platform::Size(120.0f, 40.0f), 20);
    // The box is optional: if it can't be made the hub goes without it, and drawInfo tests the
    // pointer too.
    if (ticketBox != nullptr) {
        ticketBox->setName("ticketBox");
        // Takes its height from the title to stand in one row with it, which works because both
        // are children of the board.
        ticketBox->setPosition(110.0f, titleLabel->getPositionY());
        ticketBox->autoDraw(true);
        board->addChild(ticketBox, 2);
    }

    contentNode = platform::Node::create();
    contentNode->setName("content");
    contentNode->setContentSize(boardSize);
    // Hidden until recvArenaInfo has a standing to show. The title, close button and ticket box
    // sit on the board itself and do not depend on this node.
    contentNode->setVisible(false);
    board->addChild(contentNode, 2);
    paper = ui_nodes::panel("res/ui/arena/arena_paper_1.png", kPaperSize, kHubScreen);
    paper->setName("paper");
    // Only the 10 by 10 patch at (325, 200) stretches both ways; the corners around it keep their
    // drawn size. The insets refer to this picture, so new art needs new ones.
    paper->setCapInsets(platform::Rect(325.0f, 200.0f, 10.0f, 10.0f));
    paper->setContentSize(kPaperSize);
    paper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The paper's upper edge lies 168 below the board's, which leaves room for the tabs standing
    // on top of it.
    paper->setPosition(boardSize.width * 0.5f, boardSize.height - 168.0f);
    contentNode->addChild(paper);

    // Both arrays follow the order of the Tab values: ranking, grade, season. The loop index
    // serves as the tab's tag, its place in every tab array and its page number, so a reordering
    // has to be made in all of them.
    static constexpr const char* kTabKeys[] = {"common_914", "common_929", "common_941"};
    static constexpr int kTabFonts[] = {24, 24, 20};
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::create(
            "res/ui/arena/arena_paper_tap_off.png", "res/ui/arena/arena_paper_tap_on.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        tab->setName(ZubUtils::format("tab%d", i));
        // The value onClick_Tap reads back to learn which tab was tapped.
        tab->setTag(i);
        const platform::Size tabSize = tab->getContentSize();
        // Tabs run from 44 in from the left with 7 between them, and the position is the centre.
        // With tabs 200 wide the centres fall at 144, 351 and 558. Their lower edge rests exactly
        // on the paper's upper edge.
        tab->setPosition(static_cast<float>(i) * (tabSize.width + 7.0f) + 44.0f + tabSize.width * 0.5f,
                         kPaperSize.height + tabSize.height * 0.5f);
        paper->addChild(tab);
        tabButtons[at] = tab;
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang(kTabKeys[i]), arena_hub_look::kFont,
                                                   static_cast<float>(kTabFonts[i]), arena_hub_look::kTabUnselected);
        label->setPosition(tabSize.width * 0.5f, tabSize.height * 0.5f);
        tab->addChild(label, 2);
        tabLabels[at] = label;
        // The ranking tab gets no alarm mark, so its slot in tabAlarms stays null and every user
        // of the array has to test for that.
        if (i > 0) {
            platform::Sprite* alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kHubScreen);
            alarm->setName("alarm");
            alarm->setPosition(tabSize.width - 10.0f, tabSize.height - 10.0f);
            alarm->setVisible(false);
            tab->addChild(alarm, 3);
            tabAlarms[at] = alarm;
        }
        platform::Node* page = platform::Node::create();
        page->setName(ZubUtils::format("page%d", i));
        page->setContentSize(kPaperSize);
        // Page 0 is the one in view because currentTab starts at the ranking tab; from then on
        // drawInfo decides.
        page->setVisible(i == 0);
        paper->addChild(page, 1);
        tabPages[at] = page;
    }
    tabMarker = ui_nodes::sprite("res/ui/arena/arena_paper_tap_on.png", kHubScreen);
    tabMarker->setName("tabMarker");
    // Has no position yet; drawInfo moves it onto the open tab before showing it.
    tabMarker->setVisible(false);
    paper->addChild(tabMarker, 1);

    // One listener serves the training, matching and auto buttons, which differ by tag alone. The
    // season ranking button has a listener of its own, and its tag 0 is none of the battle tags.
    const auto matching = [this](ZubNode::ZubButtonItem* sender) { onClick_Matching(sender); };
    seasonRankButton = battleButton(kButtonTwo, kSeasonRankSize, 0, "seasonRank",
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_SeasonRank(sender); });
    seasonRankButton->createIcon("res/ui/arena/arena_icon_season_ranking.png", false);
    seasonRankButton->setPosition(boardSize.width * 0.1f, boardSize.height * 0.06f);
    contentNode->addChild(seasonRankButton, 2);
    matchingButton = battleButton(kButtonOn, kMatchingSize, TAG_MATCHING, "matching", matching);
    matchingButton->setPosition(boardSize.width * 0.77f, boardSize.height * 0.06f);
    matchingCaption = ui_nodes::outlinedLabel(Language::Lang("common_678"), 26, platform::Color3B::WHITE);
    matchingCaption->setName("caption");
    matchingCaption->setPosition(kMatchingSize.width * 0.32f, kMatchingSize.height * 0.6f);
    matchingButton->addChild(matchingCaption, 2);
    // Starts with the rank ticket; drawInfo loads the icon of the chosen arena's ticket whenever a
    // match costs one.
    matchingTicketIcon = ui_nodes::sprite(GameManager::GetItemIconPath(arena_hub_look::kRankTicket, true), kHubScreen);
    matchingTicketIcon->setName("ticketIcon");
    matchingTicketIcon->setPosition(kMatchingSize.width * 0.65f, kMatchingSize.height * 0.55f);
    matchingTicketIcon->setVisible(false);
    matchingButton->addChild(matchingTicketIcon, 2);
    matchingCount = ui_nodes::outlinedLabel("", 24, platform::Color3B::WHITE);
    matchingCount->setName("count");
    matchingCount->setPosition(kMatchingSize.width * 0.85f, kMatchingSize.height * 0.6f);
    matchingButton->addChild(matchingCount, 2);
    // A one-second pulse: half a second up to 1.05 and half a second back. It ends at the size it
    // starts from, so the repeats join without a jump.
    matchingButton->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::ScaleTo::create(0.5f, 1.05f), platform::ScaleTo::create(0.5f, 1.0f))));
    contentNode->addChild(matchingButton, 2);

    autoButton = battleButton(kButtonOn, kSideButtonSize, TAG_AUTO, "autoBattle", matching);
    // Centre to centre this is half of 294, the gap of 7 and half of 140, which puts the auto
    // button 224 to the left of the matching button. Taking the matching button's own position
    // keeps the gap if that button is moved.
    autoButton->setPosition(matchingButton->getPositionX() - kMatchingSize.width * 0.5f - 7.0f - kSideButtonSize.width * 0.5f,
                            matchingButton->getPositionY());
    ZubNode::ZubLabel* autoCaption = ui_nodes::outlinedLabel(Language::Lang("common_1038"), 24, platform::Color3B::WHITE);
    // Limits a long translation to 125 of the button's 140 width.
    autoCaption->setMaxScaleWidth(125.0f);
    autoCaption->setPosition(kSideButtonSize.width * 0.5f, kSideButtonSize.height * 0.55f);
    autoButton->addChild(autoCaption, 2);
    contentNode->addChild(autoButton, 2);
    trainingButton = battleButton(kButtonTwo, kSideButtonSize, TAG_TRAINING, "training", matching);
    // The same reckoning towards the right: 45, 7 and 70 put this centre 122 past that of the
    // season ranking button.
    trainingButton->setPosition(seasonRankButton->getPositionX() + kSeasonRankSize.width * 0.5f + 7.0f +
                                    kSideButtonSize.width * 0.5f,
                                seasonRankButton->getPositionY());
    ZubNode::ZubLabel* trainingCaption = ui_nodes::outlinedLabel(Language::Lang("common_1516"), 24, platform::Color3B::WHITE);
    trainingCaption->setMaxScaleWidth(125.0f);
    trainingCaption->setPosition(kSideButtonSize.width * 0.5f, kSideButtonSize.height * 0.55f);
    trainingButton->addChild(trainingCaption, 2);
    contentNode->addChild(trainingButton, 2);

    // These come last, when the paper, the content node and all three pages are in place for them
    // to build on.
    initRankUI();
    initGradeUI();
    initSeasonUI();
}
