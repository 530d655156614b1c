/*
 * Shows a package with up to five contents and five day rewards, and claims the day rewards one at
 * a time. initUI builds the nodes; open and drawUI then fill them from the record and the package
 * tables. A claim goes from onClick_Get through the reply to finishClaim, which writes the answer
 * into the record and redraws. `claims` lives from showPopup to hidePopup or removePopup, and a
 * reply checks it to learn whether that showing has ended. drawUI also chooses claimDay, the day
 * the next request sends, so it has to run again after the record changes.
 */
#include "features/shop/ruby_back_package_popup.h"

#include <algorithm>
#include <string>

#include "data/game_manager.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/offer_popup_create.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "package_generated.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kRubyBackScreen = "pay-back offer";
constexpr const char* kRubyBackSound = "sound/ui/ui_button.mp3";
// Result codes that finishClaim tells apart. Any other value, including the 0 used for a null
// reply, ends in a toast that shows the number.
constexpr int kRubyBackPaid = 127;
constexpr int kRubyBackEventOver = 51;
constexpr int kRubyBackNotYet = 106;
const platform::Size kRubyBackPanel{724.0f, 1228.0f};
const platform::Size kRubyBackButton{160.0f, 100.0f};
const platform::Color3B kRubyBackText{208, 216, 230};

ZubNode::ZubLabel* rubyBackLabel(const std::string& text, float size) {
    return ui_nodes::label(text, Language::CommonFont(), size, platform::Color3B::WHITE);
}

// The lower edge in the parent's coordinates, with scale and anchor counted. initUI uses it to
// hang each block under the one before, so a node needs its scale, anchor and position before it
// is measured, and the same parent as the block below it.
float bottomOf(const platform::Node* node) { return node->getBoundingBox().getMinY(); }

// A received overlay: a dark layer with the complete mark, over a cell of `cellSize` at `centre`.
platform::LayerColor* receivedMark(platform::Node* parent, const platform::Vec2& centre, const platform::Size& cellSize) {
    // A layer is placed by its bottom left corner and not by its centre, so half the size is taken
    // off. A 70 by 70 cell centred on (200, 100) gets its layer at (165, 65).
    platform::LayerColor* mark = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), cellSize.width, cellSize.height);
    mark->setPosition(centre.x - cellSize.width / 2.0f, centre.y - cellSize.height / 2.0f);
    platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kRubyBackScreen);
    check->setScale(0.8f);
    check->setPosition(cellSize.width / 2.0f, cellSize.height / 2.0f);
    mark->addChild(check);
    mark->setVisible(false);
    parent->addChild(mark, 1);
    return mark;
}

// A row of five reward cells across `box`, 18% of its width apart from 5% in, at `heightShare` up.
void rewardRow(platform::Node* box, float heightShare, std::array<CellItem*, RubyBackPackagePopup::kDays>& cells,
               std::array<platform::LayerColor*, RubyBackPackagePopup::kDays>& marks) {
    const platform::Size size = box->getContentSize();
    for (int i = 0; i < RubyBackPackagePopup::kDays; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        // A cell that can't be made leaves its place in both arrays untouched, so a cell and its
        // overlay are set as a pair.
        if (cell == nullptr) continue;
        cell->setScale(0.7f);
        // 0.35 is half the 0.7 scale and turns the left edge into a centre. In a box 700 wide with
        // cells 100 wide before scaling, the first two left edges lie at 35 and 161, and the
        // centres at 70 and 196.
        cell->setPosition(size.width * (0.05f + 0.18f * static_cast<float>(i)) + cell->getContentSize().width * 0.35f,
                          size.height * heightShare);
        box->addChild(cell);
        cells[static_cast<std::size_t>(i)] = cell;
        // The bounding box gives the size after scaling, which is what the overlay has to cover,
        // so the cell's scale and position must be set by now.
        marks[static_cast<std::size_t>(i)] = receivedMark(box, cell->getPosition(), cell->getBoundingBox().size);
    }
}

}  // namespace

// Refuses a null record, so the other methods read `record` without testing it.
RubyBackPackagePopup* RubyBackPackagePopup::create(InfoRubyPayBack* record) {
    return record != nullptr ? createOfferPopup<RubyBackPackagePopup>(record) : nullptr;
}

// Lays the panel out from the top down, each block measured from the one above. Texts that depend
// on the record start empty and the marks start hidden; they get their state when showPopup calls
// open.
void RubyBackPackagePopup::initUI() {
    setName(kName);
    const float pw = kRubyBackPanel.width;
    const float ph = kRubyBackPanel.height;
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kRubyBackPanel, kRubyBackScreen);
    panel->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(panel);

    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                       [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); })) {
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        close->setPosition(pw - 40.0f, ph - 40.0f);
        panel->addChild(close);
    }
    ZubNode::ZubLabel* title = rubyBackLabel(Language::Lang("common_3190"), 32.0f);
    title->setMaxScaleWidth(pw - 100.0f);
    title->setPosition(pw / 2.0f, ph - 40.0f);
    panel->addChild(title);

    platform::Sprite* banner = ui_nodes::sprite("res/ui/pass/ruby_back_01.png", kRubyBackScreen);
    banner->setScale(2.0f);
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setPosition(pw / 2.0f, ph - 90.0f);
    panel->addChild(banner);
    // The banner is anchored at its top, so this is its upper edge. The subtitle, the headline and
    // the time box are all measured down from it.
    const float bannerY = banner->getPositionY();
    ZubNode::ZubLabel* subtitle = rubyBackLabel(Language::Lang("common_3193"), 40.0f);
    subtitle->enableOutline(platform::Color4B::BLACK, 2);
    subtitle->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    subtitle->setMaxScaleWidth(pw * 0.7f);
    subtitle->setPosition(675.0f, bannerY - 20.0f);
    panel->addChild(subtitle);
    ZubNode::ZubLabel* headline = rubyBackLabel(Language::Lang("common_3190"), 60.0f);
    headline->enableOutline(platform::Color4B::BLACK, 2);
    headline->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    headline->setMaxScaleWidth(pw * 0.7f);
    headline->setPosition(675.0f, bannerY - 65.0f);
    panel->addChild(headline);

    timeBox = ui_nodes::panel("res/ui/event/event_time_bg.png", kRubyBackScreen);
    timeBox->setContentSize(platform::Size(320.0f, std::max(timeBox->getContentSize().height, 40.0f)));
    timeBox->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    timeBox->setPosition(pw - 35.0f, bannerY - 200.0f);
    panel->addChild(timeBox);
    timeLabel = rubyBackLabel("", 18.0f);
    timeLabel->enableOutline(platform::Color4B::BLACK, 1);
    timeLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    timeLabel->setMaxScaleWidth(310.0f);
    // The label ends at 312, 8 units inside the box's right edge, and its limit of 310 keeps a
    // long text 2 units inside the left edge.
    timeLabel->setPosition(320.0f - 8.0f, timeBox->getContentSize().height / 2.0f);
    timeBox->addChild(timeLabel);

    platform::Scale9Sprite* line = ui_nodes::panel("res/ui/common/ads_free_line.png", platform::Size(708.0f, 28.0f), kRubyBackScreen);
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    line->setPosition(pw / 2.0f, bottomOf(banner));
    panel->addChild(line, 2);
    platform::Scale9Sprite* textBox = ui_nodes::panel("res/ui/event/event_text_bg_1.png", kRubyBackScreen);
    textBox->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    textBox->setPosition(pw / 2.0f, bottomOf(line));
    panel->addChild(textBox);
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_3191"), Language::CommonFont(), 26.0f, kRubyBackText);
    text->setMaxScaleWidth(textBox->getContentSize().width * 0.8f);
    text->setPosition(textBox->getContentSize().width / 2.0f, textBox->getContentSize().height * 0.55f);
    textBox->addChild(text);

    platform::Scale9Sprite* contents =
        ui_nodes::panel("res/ui/event/event_list_bg_5.png", platform::Size(pw - 20.0f, ph / 4.0f), kRubyBackScreen);
    contents->setCapInsets(platform::Rect(20.0f, 86.0f, 640.0f, 180.0f));
    contents->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    contents->setPosition(10.0f, bottomOf(textBox) - 10.0f);
    panel->addChild(contents);
    ZubNode::ZubLabel* contentsTitle = rubyBackLabel(Language::Lang("common_3190"), 32.0f);
    contentsTitle->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    contentsTitle->setPosition(30.0f, contents->getContentSize().height - 46.0f);
    contents->addChild(contentsTitle);
    rewardRow(contents, 0.4f, contentCells, contentMarks);

    platform::Sprite* ribbon = ui_nodes::sprite("res/ui/common/ads_free_ribbon_00.png", kRubyBackScreen);
    ribbon->setScale(2.0f);
    ribbon->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    ribbon->setPosition(10.0f, bottomOf(contents));
    panel->addChild(ribbon);
    ZubNode::ZubLabel* ribbonText = rubyBackLabel(Language::Lang("common_3192"), 30.0f);
    ribbonText->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    ribbonText->setMaxScaleWidth(pw * 0.6f);
    ribbonText->setPosition(ribbon->getBoundingBox().getMaxX() + 10.0f, ribbon->getBoundingBox().getMidY());
    panel->addChild(ribbonText);

    dayBoard = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png",
                               platform::Size(contents->getContentSize().width, ph * 0.22f), kRubyBackScreen);
    dayBoard->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    dayBoard->setPosition(10.0f, bottomOf(ribbon));
    panel->addChild(dayBoard);
    rewardRow(dayBoard, 0.55f, dayCells, dayMarks);
    for (int i = 0; i < kDays; ++i) {
        CellItem* cell = dayCells[static_cast<std::size_t>(i)];
        ZubNode::ZubLabel* caption = rubyBackLabel("", 30.0f);
        // The caption is made even when its cell is missing, because drawUI sets all five captions
        // without a test.
        caption->setPosition(cell != nullptr ? cell->getPositionX() : 0.0f, (cell != nullptr ? cell->getPositionY() : 0.0f) - 90.0f);
        dayBoard->addChild(caption);
        dayLabels[static_cast<std::size_t>(i)] = caption;
    }
    // `day` counts from 1. The height given here, the cell's top edge, is final, as placeMark
    // later moves the mark sideways only. Z order 10 keeps it above the received overlays, which
    // use 1.
    const auto markAbove = [this](const char* file, int day) {
        platform::Sprite* mark = ui_nodes::sprite(file, kRubyBackScreen);
        mark->setScale(1.4f);
        if (CellItem* cell = dayCells[static_cast<std::size_t>(day - 1)]) {
            mark->setPosition(cell->getPositionX(), cell->getBoundingBox().getMaxY());
        }
        mark->setVisible(false);
        dayBoard->addChild(mark, 10);
        return mark;
    };
    todayMark = markAbove("res/ui/event/event_text_today.png", 1);
    nextMark = markAbove("res/ui/event/event_text_next.png", 2);

    platform::Scale9Sprite* bottom =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(700.0f, 144.0f), kRubyBackScreen);
    bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottom->setPosition(pw / 2.0f, 32.0f);
    panel->addChild(bottom);
    getButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                                                 "res/ui/common/common_btn_1_off.png",
                                                 [this](ZubNode::ZubButtonItem* sender) { onClick_Get(sender); });
    if (getButton) {
        getButton->setTextureSize(kRubyBackButton);
        getButton->setContentSize(kRubyBackButton);
        getButton->setPosition(350.0f, 144.0f * 0.45f);
        ZubNode::ZubLabel* label = rubyBackLabel("", 30.0f);
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -1.0f));
        label->setPosition(kRubyBackButton.width / 2.0f, kRubyBackButton.height / 2.0f);
        getButton->addChild(label);
        // drawUI changes the button's text through this pointer, to the package's price or to the
        // text for a bought package.
        getButton->label = label;
        bottom->addChild(getButton);
    }
}

// The token stands for this showing; a repeated call keeps the one it has. open comes last because
// drawUI may close the popup again when a table record is missing, and the base class must have
// shown it by then.
void RubyBackPackagePopup::showPopup() {
    if (claims == nullptr) claims = std::make_shared<int>(0);
    PopupBase::showPopup();
    open();
}

// The flag turns extra calls into no-ops, so open, hidePopup and removePopup can call this without
// knowing whether a countdown runs.
void RubyBackPackagePopup::stopCountdown() {
    if (!countdownRunning) return;
    stopActionByTag(kCountdownTag);
    countdownRunning = false;
}

// Dropping the token expires the handle of a claim still on its way, so its reply won't redraw.
// removePopup does the same for the other way out.
void RubyBackPackagePopup::hidePopup() {
    stopCountdown();
    claims.reset();
    PopupBase::hidePopup();
}

void RubyBackPackagePopup::removePopup() {
    stopCountdown();
    claims.reset();
    PopupBase::removePopup();
}

void RubyBackPackagePopup::open() {
    if (timeBox == nullptr) return;
    // Ends a countdown left from an earlier call; otherwise two would tick under the same tag.
    stopCountdown();
    if (record->getIsBuying()) {
        timeBox->setVisible(false);
    } else {
        timeBox->setVisible(true);
        auto* tick = platform::RepeatForever::create(platform::Sequence::create(
            platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { drawTime(); })));
        tick->setTag(kCountdownTag);
        runAction(tick);
        countdownRunning = true;
    }
    // The first tick comes only after a second, so the text is set once right away.
    drawTime();
    drawUI();
}

// A timer below zero is shown as 0 and not as a negative time.
void RubyBackPackagePopup::drawTime() {
    if (timeLabel == nullptr) return;
    // The main scene lowers the timer once a second; the popup only shows it.
    const std::string left =
        ZubUtils::convertNumberToTime(static_cast<double>(std::max(record->getTimer(), 0)), ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    timeLabel->setString(ZubUtils::format(Language::Lang("common_458").c_str(), left));
}

// Days outside 1 to 5 land on the nearest cell: 0 on the first, 6 on the fifth. The mark stays
// where it is if that cell is missing.
void RubyBackPackagePopup::placeMark(platform::Sprite* mark, int day) const {
    const int cell = std::clamp(day, 1, kDays) - 1;
    if (CellItem* target = dayCells[static_cast<std::size_t>(cell)]) mark->setPositionX(target->getPositionX());
}

// Runs again after a claim, so each path sets anew what an earlier draw may have changed. It also
// makes the popup visible, so it must not be called for one that has been closed.
void RubyBackPackagePopup::drawUI() {
    if (getButton == nullptr) return;
    setVisible(true);
    PackageTables& packages = GameManager::getInstance().packages();
    const InfoWeekPackage* package = packages.GetPackageRubyBack(record->getPackageId());
    // There is nothing to draw without the package, so the popup tells the player and closes.
    // hidePopup also stops the countdown that open may just have started.
    if (package == nullptr) {
        platform::Log::info(ZubUtils::format("RubyBackPackagePopup: no package %d", record->getPackageId()));
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2028"));
        hidePopup();
        return;
    }
    const bool bought = record->getIsBuying();
    for (int i = 0; i < kDays; ++i) {
        // The package numbers its items from 1, the arrays from 0. Type 0 is an empty place: its
        // cell and overlay stay hidden. Once the package is bought, all filled places are marked
        // together.
        const int type = package->getItemType(i + 1);
        CellItem* cell = contentCells[static_cast<std::size_t>(i)];
        if (cell == nullptr) continue;
        cell->setVisible(type != 0);
        if (type != 0) cell->setReward(type, package->getItemIdx(i + 1), package->getItemCount(i + 1));
        contentMarks[static_cast<std::size_t>(i)]->setVisible(type != 0 && bought);
    }
    const InfoRubyPayBackReward* reward = packages.GetInfoRubyPayBackReward(record->getPayIdx());
    if (reward == nullptr) {
        platform::Log::info(ZubUtils::format("RubyBackPackagePopup: no day rewards %d", record->getPayIdx()));
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2028"));
        hidePopup();
        return;
    }
    // Read below as days 1 to `received` without a gap: a value of 2 marks days 1 and 2.
    const int received = record->getReceivedDay();
    // The day number comes from the server as an unsigned count.
    const int today = clampedNumber<int>(record->getDays(), {kName, "days"});
    // The type, index and count lists are read at the same position, and the type list's length
    // stands for all three.
    const auto listed = static_cast<int>(reward->getItemType().size());
    for (int d = 1; d <= kDays; ++d) {
        const auto at = static_cast<std::size_t>(d - 1);
        if (CellItem* cell = dayCells[at]) {
            // A day the record does not list shows an empty cell rather than reading past the list.
            cell->setVisible(d <= listed);
            if (d <= listed) cell->setReward(reward->getItemType()[at], reward->getItemIdx()[at], reward->getItemCount()[at]);
        }
        dayMarks[at]->setVisible(d <= received);
        dayLabels[at]->setString(ZubUtils::format(Language::Lang("common_152").c_str(), d));
    }
    // Undoes the setEnabled(false) of an earlier draw, which would otherwise last into a day that
    // can be claimed.
    getButton->setEnabled(true);
    if (!bought) {
        todayMark->setVisible(false);
        nextMark->setVisible(false);
        if (getButton->label) getButton->label->setString(package->getPriceText());
        return;
    }
    if (getButton->label) getButton->label->setString(Language::Lang("common_699"));
    if (record->isGetable()) {
        // Days are claimed in order: with today at 4 and 1 day received, the claim is for day 2.
        // The minimum keeps the claim from running ahead of today.
        claimDay = std::min(today, received + 1);
        nextMark->setVisible(false);
        todayMark->setVisible(true);
        placeMark(todayMark, claimDay);
        return;
    }
    getButton->setEnabled(false);
    todayMark->setVisible(false);
    // On the last listed day no later day is left to point at. claimDay keeps its old value, which
    // the disabled button stops from being sent.
    if (today == listed) {
        nextMark->setVisible(false);
        return;
    }
    // With today at 3 and 3 days received of 5, the next mark stands over day 4. Here claimDay
    // only places the mark, as the button is off.
    claimDay = received + 1;
    nextMark->setVisible(true);
    placeMark(nextMark, claimDay);
}

void RubyBackPackagePopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kRubyBackSound);
    hidePopup();
}

void RubyBackPackagePopup::onClick_Get(ZubNode::ZubButtonItem*) {
    // For a bought package drawUI leaves the button enabled only when a day can be claimed, so
    // past this test claimDay is the one it chose for sending.
    if (!record->getIsBuying() || getButton == nullptr || !getButton->isEnabled()) return;
    SoundManager::SoundEffectStart(kRubyBackSound);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Weak, so a waiting request doesn't keep the token alive. A popup closed and shown again has
    // a new token, so this handle stays expired and the late reply doesn't redraw.
    const std::weak_ptr<int> handle = claims;
    // Keeps the object itself alive for the callback, because finishClaim reads `record` even
    // after the popup has closed. The handle above answers the other question, whether it is still
    // showing.
    platform::RefPtr<RubyBackPackagePopup> self(this);
    PacketManager::Offer::rewardLimitPackagePayBack(
        record->getIdx(), claimDay,
        [handle, self](const char* reply) {
            // A claim whose popup is gone still reaches the record and the HUD, never a redraw.
            self->finishClaim(reply, !handle.expired());
        },
        [] {
            // The cover is the popup's own, so no answer must still take it down.
            platform::Log::warning("RubyBackPackagePopup: no answer to the claim; nothing was received");
            PopupManager::getInstance()->hideLoadingPopup(false);
        });
}

// Handles a reply passed in directly. It redraws only while the popup holds its token, that is,
// while it is shown.
void RubyBackPackagePopup::getReward(const char* reply) { finishClaim(reply, claims != nullptr); }

void RubyBackPackagePopup::finishClaim(const char* reply, bool redraw) {
    PopupManager* popups = PopupManager::getInstance();
    // Comes first, so the cover is down whichever result follows.
    popups->hideLoadingPopup(false);
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_rewardLimitPackagePayBackReply>(reply) : nullptr;
    // A null reply becomes result 0. The paid branch can therefore read `answer` without a test,
    // as 127 can only come from a real one.
    const int result = answer != nullptr ? answer->result() : 0;
    if (result == kRubyBackPaid) {
        // Found again by its id. If the tables have no such record the update is skipped, but the
        // HUD steps below still run.
        if (InfoRubyPayBack* current = GameManager::getInstance().packages().GetInfoRubyPayBack(record->getIdx())) {
            current->setDays(answer->days());
            // The answer's list replaces the received days instead of adding to them. An answer
            // without a list leaves them empty.
            current->clearReceivedDays();
            if (const auto* days = answer->received()) {
                for (const std::int32_t day : *days) current->addReceivedDay(day);
            }
        }
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud != nullptr) {
            hud->checkEventButton();
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                   Language::Lang("common_989"), {}, {});
            UserInfo::getInstance().setExistGift(1);
            hud->setMailAlarm(true);
            // The redraw needs both the token and the HUD still listing this popup, since drawUI
            // would make a closed one visible again.
            if (redraw && hudLists(this)) drawUI();
        }
        return;
    }
    // For every result from here on the record is unchanged and nothing is redrawn, so the button
    // keeps its day and can be pressed again.
    if (result == kRubyBackEventOver) {
        popups->showToastPopup(Language::Lang("str_pirupub_64"));
    } else if (result == kRubyBackNotYet) {
        popups->showToastPopup(Language::Lang("common_1135"));
    } else {
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
    }
}
