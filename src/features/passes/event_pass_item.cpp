/*
 * Builds one level row of a pass list and draws it from the pass tables and the user's state.
 * create fixes the pass kind and lays out the nodes; setIdx chooses the level and calls drawUI,
 * which fills in the row and ends in drawReward for the claim marks. The pass index and ownership
 * are read from UserInfo at each draw, so a row follows changes there once it is redrawn.
 * setBestReward turns a row for good into the framed preview.
 */
#include "features/passes/event_pass_item.h"

#include <string>

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "features/passes/pass_receive_all.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

constexpr const char* kLevelRowScreen = "EventPassItem";
constexpr const char* kLevelRowFont = "fonts/NotoSansCJKkr-Medium.otf";
// Selects the event pass; any other kind is handled as the second pass.
constexpr int kLevelRowEventKind = 36;
constexpr int kLevelRowTop = 255;
constexpr int kLevelRowMilestone = 10;

// Both backgrounds of the pass half come from here and lie on top of each other at z 0; their
// visibility decides which one is seen.
platform::Scale9Sprite* fillingPanel(platform::Node* half, const std::string& picture) {
    platform::Scale9Sprite* panel = ui_nodes::panel(picture, half->getContentSize(), kLevelRowScreen);
    panel->setPosition(half->getContentSize().width / 2.0f, half->getContentSize().height / 2.0f);
    half->addChild(panel, 0);
    return panel;
}

}  // namespace

EventPassItem* EventPassItem::create(int passKind) {
    auto* row = new EventPassItem;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    // Must be set before initUI, which picks pictures by the kind.
    row->passKind = passKind;
    row->initUI();
    return row;
}

// Asked anew at each call, so a row made before the pass is known finds the index on a later draw.
int EventPassItem::passIdx() const {
    const UserInfo& user = UserInfo::getInstance();
    return passKind == kLevelRowEventKind ? user.getEventPassIdx() : user.getEventPass2Idx();
}

bool EventPassItem::held() const {
    const UserInfo& user = UserInfo::getInstance();
    return passKind == kLevelRowEventKind ? user.getIsBuyEventPass() : user.getIsBuyEventPass2();
}

// The row of 700 by 130 is split into halves 350 wide, with their centres at x 175 and 525.
void EventPassItem::initUI() {
    setContentSize(platform::Size(kWidth, kHeight));
    const platform::Size half(kWidth / 2.0f, kHeight);
    freeHalf = ui_nodes::panel("res/ui/common/common_text_bg_15.png", half, kLevelRowScreen);
    freeHalf->setPosition(kWidth / 4.0f, kHeight / 2.0f);
    addChild(freeHalf, 1);
    // A bare node rather than a panel, because this half switches between two pictures.
    passHalf = platform::Node::create();
    passHalf->setContentSize(half);
    passHalf->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    passHalf->setPosition(kWidth * 0.75f, kHeight / 2.0f);
    addChild(passHalf, 1);
    passBackground = fillingPanel(passHalf, passKind == kLevelRowEventKind ? "res/ui/common/common_text_bg_51.png"
                                                                      : "res/ui/common/common_text_bg_52.png");
    milestoneBackground = fillingPanel(passHalf, "res/ui/common/common_text_bg_16.png");
    milestoneBackground->setVisible(false);

    badge = ui_nodes::panel(ZubUtils::format("res/ui/pass/pass_icon_%d.png", passKind), kLevelRowScreen);
    const platform::Size image = badge->getContentSize();
    // With the whole picture as the stretchable middle there is no fixed border, so doubling the
    // size enlarges it evenly.
    badge->setCapInsets(platform::Rect(0.0f, 0.0f, image.width, image.height));
    badge->setContentSize(image * 2.0f);
    ui_nodes::nearestClamped(badge->getSprite());
    badge->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    addChild(badge, 4);
    badgeLabel = ui_nodes::label("", kLevelRowFont, 32.0f, platform::Color3B::WHITE);
    badgeLabel->enableOutline(platform::Color4B::BLACK, 2);
    badgeLabel->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    badgeLabel->setPosition(badge->getContentSize().width * 0.475f, badge->getContentSize().height * 0.6f);
    badge->addChild(badgeLabel);

    PassRowParts::Look look;
    look.screen = kLevelRowScreen;
    look.cellZ = kLevelRowTop;
    look.markZ = kLevelRowTop;
    parts = PassRowParts::make(freeHalf, passHalf, look);
    for (CellItem* cell : {parts.freeCell, parts.passCell}) {
        // Either cell may be absent, so later uses of the cells test for null as well.
        if (cell == nullptr) continue;
        cell->setPosition(half.width / 2.0f, half.height / 2.0f);
        if (ZubNode::ZubSpriteButton* button = cell->getButton()) button->setTouchEnabled(true, true);
    }
    parts.addFrame(this, kLevelRowScreen, kLevelRowTop, 0.0f);
}

// The level starts at -1, so the first call draws even for 0. Repeating a value does nothing,
// which keeps calls during scrolling cheap; to show changed data for the same level, call drawUI.
void EventPassItem::setIdx(int value) {
    if (value == level) return;
    level = value;
    drawUI();
}

void EventPassItem::setScrollView(platform::ScrollView* view) {
    for (CellItem* cell : {parts.freeCell, parts.passCell}) {
        if (cell != nullptr && cell->getButton() != nullptr) cell->getButton()->setScrollView(view);
    }
}

void EventPassItem::drawUI() {
    PassTables& passes = GameManager::getInstance().passes();
    // `current` is the level the user is on and `record` the one this row stands for; comparing
    // their orders decides the covers and the frame.
    const InfoPass* current = passes.GetCurrentInfoPass(passIdx());
    const InfoPass* record = passes.GetInfoPass(passIdx(), level);
    // A level the tables lack keeps what the row showed.
    if (current == nullptr || record == nullptr) return;
    const int number = record->getOrder();
    badgeLabel->setString(number == 0 ? (passKind == kLevelRowEventKind ? "E" : "P") : std::to_string(number));
    parts.showRewards(*record);
    // The framed preview is left out, so it never gets the covers of unreached levels.
    if (bestFrame == nullptr) parts.drawReached(number > current->getOrder(), badge);
    // Clears the effects of the previous draw, including several of one name, so that redraws do
    // not pile them up.
    for (const char* name : {"chapter_reward_effect", "glitter"}) {
        while (platform::Node* old = passHalf->getChildByName(name)) old->removeFromParent();
    }
    // Orders 10, 20 and 30 are milestones, and so is 0, since 0 % 10 is 0.
    const bool milestone = number % kLevelRowMilestone == 0;
    passBackground->setVisible(!milestone);
    milestoneBackground->setVisible(milestone);
    if (milestone && parts.passCell != nullptr) addMilestoneEffects(passHalf, parts.passCell->getPosition(), kLevelRowTop);
    parts.frame->setVisible(number == current->getOrder());
    drawReward();
}

// Refreshes the claim marks alone, which spares rebuilding rewards and effects when only a claim
// has changed.
void EventPassItem::drawReward() {
    const InfoPass* record = GameManager::getInstance().passes().GetInfoPass(passIdx(), level);
    if (record == nullptr) return;
    parts.drawMarks(pass_claims::isComplete(*record), held(), record->getIsRewarded(), record->getIsPassRewarded());
}

// bestFrame doubles as the flag for the preview, so a second call does nothing.
void EventPassItem::setBestReward() {
    if (bestFrame != nullptr) return;
    // Made only to measure the picture: one of 100 by 50 would give a frame of 392 by 80.
    platform::Sprite* probe = ui_nodes::sprite("res/ui/pass/pass_tap_effect.png", kLevelRowScreen);
    const platform::Size image = probe->getContentSize();
    bestFrame = ui_nodes::panel("res/ui/pass/pass_tap_effect.png",
                                platform::Size(image.width * 3.92f, image.height * 1.6f), kLevelRowScreen);
    bestFrame->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    addChild(bestFrame, 10);
    passBackground->setVisible(false);
    milestoneBackground->setVisible(true);
    // An earlier setIdx may have switched the covers on, and drawUI no longer touches them from
    // now on.
    parts.freeCover->setVisible(false);
    parts.passCover->setVisible(false);
}
