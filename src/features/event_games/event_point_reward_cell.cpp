// One row of a point-reward list and its single claim.
#include <new>
#include <vector>

#include "features/event_games/event_point_reward_popup.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPointCellScreen = "EventPointRewardCell";
constexpr const char* kPointCellFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPointCellGoldFrame = "goldFrame";
// An item whose reward has this type gets the gold frame in setIdx.
constexpr int kPointCellCostumeReward = 7;
// Items are added at 255 and their stamps at 256, so a stamp is drawn over its item.
constexpr int kPointCellStampZ = 255;
const platform::Size kPointCellBackground(680.0f, 258.0f);
const platform::Size kPointCellTakeButton(200.0f, 108.0f);
const platform::Color3B kPointCellNumberColour(158, 36, 12);

}  // namespace

// Returns an autoreleased cell, or null when the allocation or init fails, so the caller must add
// it to a parent or retain it. Its labels and button are still null here: initUI has to run before
// the first setIdx.
EventPointRewardCell* EventPointRewardCell::create(const PointRewardEvent& rules) {
    auto* cell = new (std::nothrow) EventPointRewardCell(rules);
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Null once the HUD no longer lists the owner, which is how setIdx and recvReward learn that the
// list was closed.
EventPointRewardPopup* EventPointRewardCell::popup() const { return listedAsker(owner); }

// Builds the row's widgets with placeholder texts that setIdx replaces later. It has no guard
// against a second call, which would add a second set of widgets over the first.
void EventPointRewardCell::initUI(platform::ScrollView* view) {
    setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    setContentSize(kPointCellBackground);
    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/guild/guildquest_list_bg.png", kPointCellBackground, kPointCellScreen);
    background->setPosition(kPointCellBackground.width * 0.5f, kPointCellBackground.height * 0.5f);
    addChild(background);
    numberLabel = ui_nodes::label("No.0", kPointCellFont, 26.0f, kPointCellNumberColour);
    numberLabel->setName("NUMBER");
    numberLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    numberLabel->setPosition(24.0f, kPointCellBackground.height - 30.0f);
    addChild(numberLabel);
    platform::Scale9Sprite* pointBox = ui_nodes::panel("res/ui/common/common_btn_textbg_1_off.png", platform::Size(146.0f, 40.0f), kPointCellScreen);
    pointBox->setPosition(220.0f, kPointCellBackground.height - 30.0f);
    addChild(pointBox);
    platform::Sprite* icon = ui_nodes::sprite(rules.pointIcon(), kPointCellScreen);
    icon->setScale(0.6f);
    icon->setPosition(22.0f, 20.0f);
    pointBox->addChild(icon);
    pointLabel = ui_nodes::label("0000", kPointCellFont, 24.0f, platform::Color3B::WHITE);
    pointLabel->setName("POINT");
    pointLabel->enableOutline(platform::Color4B::BLACK, 1);
    pointLabel->setPosition(86.0f, 20.0f);
    pointBox->addChild(pointLabel);
    for (int i = 0; i < PointRewardEvent::kSlots; ++i) {
        CellItem* item = CellItem::create(CellItem::CELLITEM_REWARD, view, nullptr);
        if (item == nullptr) continue;
        item->setScale(0.8f);
        const float width = item->getContentSize().width;
        // The slots are spaced by 0.86 of the item's content width: with a width of 100 they stand
        // at x 100, 186 and 272.
        item->setPosition(100.0f + static_cast<float>(i) * 0.86f * width, kPointCellBackground.height * 0.4f);
        addChild(item, kPointCellStampZ);
        items.pushBack(item);
        platform::Sprite* stamp = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kPointCellScreen);
        stamp->setPosition(item->getPosition());
        stamp->setVisible(false);
        addChild(stamp, kPointCellStampZ + 1);
        // An item and its stamp are stored together, and a slot without an item stores neither, so
        // the same index in both lists means the same slot.
        stamps.pushBack(stamp);
    }
    takeButton = TextButton::create(TextButton::TYPE_GREEN, kPointCellTakeButton,
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_TakeBtn(sender); });
    takeButton->setName("TAKE");
    takeButton->setText(Language::Lang("common_1976"), 0.0f);
    takeButton->setScrollView(view);
    takeButton->setPosition(kPointCellBackground.width - 120.0f, kPointCellBackground.height * 0.4f);
    addChild(takeButton);
}

void EventPointRewardCell::setIdx(int shownLevel, int shownIdx) {
    if (popup() == nullptr) return;
    // Stored before the row is looked up, because redraw and the take button read the level and
    // idx from here later.
    level = shownLevel;
    idx = shownIdx;
    numberLabel->setString(ZubUtils::format("No.%d", idx));
    const std::optional<PointRewardEvent::Row> row = rules.rowOf(level, idx);
    if (!row) return;
    pointLabel->setString(ZubUtils::toString(row->point));
    const bool received = rules.isReceived(level, idx);
    takeButton->setText(Language::Lang(received ? "common_1815" : "common_1976"), 0.0f);
    // Reaching the threshold exactly is enough: for a row of 500 points a total of 499 leaves the
    // button disabled and 500 enables it. A received row stays disabled whatever the total is.
    takeButton->setEnabled(!received && rules.totalOf(level) >= row->point);
    for (std::size_t slot = 0; slot < items.size() && slot < stamps.size(); ++slot) {
        CellItem* item = items.at(slot);
        platform::Sprite* stamp = stamps.at(slot);
        // A cell is drawn again after claims and may be given another row, so a frame from the
        // last drawing goes first. Otherwise frames would pile up, or stay on a reward that should
        // have none.
        if (platform::Node* frame = item->getChildByName(kPointCellGoldFrame)) frame->removeFromParent();
        // Type 0 marks an unused slot. Its item and stamp are hidden, and the branch below makes
        // the item visible again when a later row uses the slot.
        const int type = row->types[slot];
        if (type == 0) {
            item->setVisible(false);
            stamp->setVisible(false);
            continue;
        }
        item->setVisible(true);
        item->setReward(type, row->indices[slot], row->counts[slot]);
        if (item->getCountLabel() != nullptr) item->getCountLabel()->setVisible(true);
        stamp->setVisible(received);
        if (type == kPointCellCostumeReward) {
            platform::Sprite* frame = ui_nodes::sprite("res/ui/mainquest/icon_frame.png", kPointCellScreen);
            frame->setName(kPointCellGoldFrame);
            frame->setScale(2.0f);
            const platform::Size size = item->getContentSize();
            frame->setPosition(size.width * 0.5f, size.height * 0.5f);
            item->addChild(frame);
        }
    }
}

void EventPointRewardCell::onClick_TakeBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const std::optional<PointRewardEvent::Row> row = rules.rowOf(level, idx);
    // A row without a record sends nothing.
    if (!row) return;
    // Repeats the test that enabled the button, against the state at the moment of the click. A
    // row that no longer passes gets a toast and no request is sent.
    if (rules.isReceived(level, idx) || rules.totalOf(level) < row->point) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_691"));
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The two RefPtr captures keep the cell and its popup alive until the reply, so both this and
    // the plain owner pointer still point to live objects in recvReward. Whichever callback runs
    // takes down the loading popup shown above.
    rules.sendClaim(
        level, idx,
        [this, held = platform::RefPtr<EventPointRewardCell>(this), listHeld = platform::RefPtr<EventPointRewardPopup>(owner)](
            const char* reply) { recvReward(reply); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void EventPointRewardCell::recvReward(const char* reply) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    const PointRewardEvent::Claim claim = rules.readClaim(reply);
    EventPointRewardPopup* shown = popup();
    // 127 is the result of a successful claim; with another result nothing is applied, and the
    // error is shown just while the list is still up.
    if (claim.result != 127) {
        if (shown != nullptr) popups->showToastPopup(rules.errorText(claim.result));
        return;
    }
    // Must come before redraw and drawAfterClaims, which read the received mark and the total from
    // the rules.
    rules.applyClaim(level, idx, claim);
    // Closed meanwhile: the claim is kept and nothing is shown over the screen beneath.
    if (shown == nullptr) return;
    // The toast lists the rewards in the reverse of the reply's order.
    std::vector<int> types;
    std::vector<int> indices;
    std::vector<int> counts;
    for (const StructReward& reward : claim.rewards) {
        const bool listed = rules.listsInToast(reward);
        // Inserting at the front reverses the order. A reward kept out of the toast still puts 0
        // in all three lists so that they stay aligned: A, B, C with B left out become C, 0, A.
        types.insert(types.begin(), listed ? reward.type : 0);
        indices.insert(indices.begin(), listed ? reward.index : 0);
        counts.insert(counts.begin(), listed ? reward.count : 0);
    }
    popups->showTouchToastRewardPopup(rules.cellToastTitle(claim), types, indices, counts, false, false, false, {});
    redraw();
    // redraw renews this row alone; the popup's own parts that depend on claims, such as the
    // all-take button, are renewed here.
    shown->drawAfterClaims();
}
