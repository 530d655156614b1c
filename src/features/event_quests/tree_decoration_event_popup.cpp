/*
 * Draws an event tree whose hanging objects are bought one at a time with an item, each purchase
 * granting up to two rewards. Opening first asks the server, and only a success reply shows the
 * popup and calls drawInfo, which redraws everything from the event tables and the player's item
 * counts. Tapping an object changes selectedObject, which drawObjectInfo and sendReward both read.
 * A successful exchange comes back through recvReward into drawInfo, so initUI must have built the
 * nodes before any reply arrives. Once every record is done, the reward row gives way to a
 * completion text and looping stars.
 */
#include "features/event_quests/tree_decoration_event_popup.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <string>

#include "data/e_event_popup_type.h"
#include "data/events/event_tables.h"
#include "data/events/info_tree_decoration.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "event_reward_generated.h"
#include "features/crafting/lack_of_popups.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/sound_manager.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/rotate_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace parts = dungeon_lab_parts;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kTreeScreen = "tree decoration";
// Picks this event's row in the HUD's event list when drawInfo updates its alarm icon.
constexpr int kTreeKind = 47;
constexpr int kTreeGuide = 16;
// Both the opening read and the exchange compare their reply's result with this, and any other
// value counts as a refusal.
constexpr int kTreeSucceeded = 127;
// The tags let a redraw stop just the wobble of an object or the bob of its arrow before starting
// a new one, so repeated redraws don't stack actions.
constexpr int kTreeWobbleTag = 4701;
constexpr int kTreeBobTag = 4702;
// Tints an object already decorated, and also colours the price while the player holds enough of
// the item. kTreeShortPrice replaces it when the stock is too low.
const platform::Color3B kTreeDoneTint(247, 245, 235);
const platform::Color3B kTreeOpenTint(63, 52, 41);
const platform::Color3B kTreeShortPrice(255, 106, 73);

// Pairs a refusal code of the exchange reply with the language key of its toast.
struct TreeResultToast {
    int code;
    const char* key;
};
// recvReward scans this list for the reply's code. A code that isn't listed ends the exchange
// without a toast, so a new refusal needs an entry here to be seen by the player.
constexpr TreeResultToast kTreeDecorateToasts[] = {
    {6, "common_2368"}, {8, "common_2180"}, {10, "common_1135"}, {13, "common_1154"}, {50, "common_2113"}};

// Image names come from the table: only a plain name forms a path, anything else the packed one.
std::string treeObjectImage(const std::string& name) {
    // The empty check is needed because all_of is true for an empty range, which would give
    // "res/ui/event/.png". Dots and slashes fail the test, so a name can't lead out of the event
    // folder: "ball_1" gives "res/ui/event/ball_1.png", while "../ball" gives the black picture.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    return plain ? ZubUtils::format("res/ui/event/%s.png", name.c_str()) : std::string("res/ui/event/event_black.png");
}

const EventTables& treeTables() { return GameManager::getInstance().events(); }

std::uint32_t treeHeld(int item) { return UserInfo::getInstance().getItemCount(item); }

// Holding exactly the cost is enough: 5 held against a cost of 5 passes, 4 does not. Both sides
// are widened to signed 64 bits so that the unsigned stock is never compared directly with a
// signed value.
bool treeAffordable(const InfoTreeDecoration& row) {
    return static_cast<std::int64_t>(treeHeld(row.getCostItemIdx())) >= static_cast<std::int64_t>(row.getCostCount());
}

void treeToast(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

}  // namespace

TreeDecorationEventPopup* TreeDecorationEventPopup::create() { return initSharedPopup(new TreeDecorationEventPopup); }

// Gives back the reference initUI took on each object. The tree node holds its own reference as
// their parent, so this release must stay paired with the retain there.
TreeDecorationEventPopup::~TreeDecorationEventPopup() {
    for (ZubNode::ZubSpriteButton* object : objects) object->release();
}

// Nothing appears until the read succeeds: the loading cover goes up first, and both callbacks
// take it down and end the opening, so a new exit path must do both as well. The reply is used
// only for its result, since drawInfo takes the states from the event tables.
void TreeDecorationEventPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const OpeningRead<TreeDecorationEventPopup> opening(this);
    PacketManager::EventRewards::rewardEventTreeDecoration(
        [opening](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            const auto* root = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readTreeDecorationEventReply>(reply) : nullptr;
            TreeDecorationEventPopup* tree = opening.popup();
            // The popup pointer is tested along with the result because the opening may no longer
            // have a popup to hand back when the reply comes.
            if (root != nullptr && root->result() == kTreeSucceeded && tree != nullptr) {
                // The qualified call reaches the base version. A plain showPopup() would run this
                // override again and send another read.
                tree->PopupBase::showPopup();
                tree->drawInfo();
            }
            opening.end();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        });
}

void TreeDecorationEventPopup::hidePopup() { PopupBase::hidePopup(); }

void TreeDecorationEventPopup::removePopup() { PopupBase::removePopup(); }

// The index is the table record's own, stored as the object's tag in initUI, and not a position in
// `objects`, which is filled in reverse table order. Gives null when no object carries it.
ZubNode::ZubSpriteButton* TreeDecorationEventPopup::getObject(int idx) const {
    for (ZubNode::ZubSpriteButton* object : objects)
        if (object->getTag() == idx) return object;
    return nullptr;
}

// Static, so the capture-free handler of the get-item button can call it as well as sendReward.
// The popup is looked up on the HUD rather than created here, and without one the request ends
// with a log line.
void TreeDecorationEventPopup::showLackOfItem() {
    auto* lack = hudPrebuiltPopup<LackOfTreeDecorationEventPopup>(LackOfTreeDecorationEventPopup::kName);
    if (lack == nullptr) {
        platform::Log::info("tree decoration: no missing-item popup on the HUD");
        return;
    }
    lack->showPopup(LackOfPopupBase::LeaveCallback{});
}

// Builds the nodes once with neutral contents: blank stock text, zero rewards, hidden alarms,
// arrows and done marks. The real values are filled in by drawInfo and drawObjectInfo. Buttons and
// cells whose creation can give null are tested here and again wherever they are drawn.
void TreeDecorationEventPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* panel = parts::background(*this, "res/ui/common/popup/common_popup_bg_1.png",
                                                      platform::Size(724.0f, 1288.0f), kTreeScreen);
    const platform::Size size = panel->getContentSize();
    ZubNode::ZubLabel* title = parts::label(Language::Lang("event_47_bottom"), 32.0f, parts::kTitleBrown, false, false);
    title->setPosition(size.width / 2.0f, size.height - 40.0f);
    panel->addChild(title);
    ZubNode::ZubSpriteButton* close = parts::closeButton([this] { hidePopup(); });
    close->setName("close");
    close->setPosition(size.width - 40.0f, size.height - 40.0f);
    panel->addChild(close);

    tree = ui_nodes::sprite("res/ui/event/3nd_event_bg_1.png", kTreeScreen);
    tree->setName("tree");
    // The scale also applies to everything hung on the tree. Object and star positions are in the
    // tree's unscaled units, so a table offset of 10 shows as 20 on the panel, and an object's own
    // 0.9 scale shows as 1.8.
    tree->setScale(2.0f);
    tree->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    tree->setPosition(size.width / 2.0f, 40.0f);
    panel->addChild(tree, 1000);
    const platform::Size treeSize = tree->getContentSize();
    const std::vector<InfoTreeDecoration*> rows = treeTables().GetInfoTreeDecoration().records();
    // Walks the table from last to first, so the first record's object is added last among
    // siblings that share one z-order.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const InfoTreeDecoration* record = *row;
        if (record == nullptr) continue;
        ZubNode::ZubSpriteButton* object = ZubNode::ZubSpriteButton::createSprite(
            treeObjectImage(record->getImg()), [this](ZubNode::ZubButtonItem* sender) { onClick_TreeObject(sender); });
        if (object == nullptr) continue;
        object->setName(ZubUtils::format("OBJECT_%d", record->getIdx()));
        object->setScale(0.9f);
        // The tag ties the button to its table record: drawInfo, getObject and onClick_TreeObject
        // all find the record or the object through it.
        object->setTag(record->getIdx());
        // Table positions are offsets from the centre of the tree picture, so 0, 0 is its middle
        // and negative values go left and down.
        object->setPosition(treeSize.width / 2.0f + static_cast<float>(record->getPosX()),
                            treeSize.height / 2.0f + static_cast<float>(record->getPosY()));
        const platform::Size button = object->getContentSize();
        object->createIcon("res/ui/common/common_alarm.png");
        if (object->icon != nullptr) {
            object->icon->setScale(0.5f);
            object->icon->setPosition(button.width * 0.8f, button.height * 0.85f);
            object->icon->setVisible(false);
        }
        object->createIcon2("res/ui/common/common_arrow_5.png");
        if (object->icon2 != nullptr) {
            object->icon2->setRotation(90.0f);
            object->icon2->setPosition(button.width / 2.0f, button.height);
            object->icon2->setVisible(false);
        }
        tree->addChild(object, 1004);
        // `objects` holds this reference until it is cleared; a list member, not a request hold.
        object->retain();
        objects.push_back(object);
    }

    platform::Scale9Sprite* stockBox =
        ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(200.0f, 60.0f), kTreeScreen);
    stockBox->setPosition(160.0f, size.height - 170.0f);
    panel->addChild(stockBox, 2000);
    const platform::Size box = stockBox->getContentSize();
    // A placeholder picture, replaced by drawInfo once the cost item is known.
    costIcon = ui_nodes::sprite("res/icon/item/item_0.png", kTreeScreen);
    costIcon->setPosition(30.0f, box.height / 2.0f);
    stockBox->addChild(costIcon);
    stockLabel = parts::label("", 30.0f, parts::kLight, false, false);
    stockLabel->setName("stock");
    stockLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    // Anchored at its right edge, 20 units inside the box, so a longer number grows to the left,
    // towards the icon.
    stockLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    stockLabel->setPosition(box.width - 20.0f, box.height / 2.0f);
    stockBox->addChild(stockLabel);

    getItemButton = GameButton::create(static_cast<GameButton::Type>(3), platform::Size(180.0f, 60.0f),
                                       [](ZubNode::ZubButtonItem*) {
                                           SoundManager::SoundEffectStart(parts::kButtonSound);
                                           showLackOfItem();
                                       });
    if (getItemButton != nullptr) {
        getItemButton->setName("GET_ITEM");
        getItemButton->setText(Language::Lang("common_2793"), 24.0f);
        if (getItemButton->label != nullptr) {
            getItemButton->label->setMaxScaleWidth(165.0f);
            getItemButton->label->setPosition(90.0f, 60.0f * 0.55f);
        }
        if (getItemButton->icon != nullptr) getItemButton->icon->setVisible(false);
        getItemButton->setPosition(stockBox->getPositionX(), stockBox->getPositionY() - 70.0f);
        panel->addChild(getItemButton, 2000);
    }
    ZubNode::ZubSpriteButton* info = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(parts::kButtonSound);
        GameSceneUI* hud = GameSceneUI::getInstance();
        // The guide is created only when there is a HUD to add it to, so none is left without a
        // parent.
        GuidePopup* guide = hud != nullptr ? GuidePopup::create(kTreeGuide) : nullptr;
        if (guide != nullptr) hud->addPopup(guide, true);
    });
    info->setName("INFO");
    info->setPosition(size.width - 50.0f, size.height - 120.0f);
    panel->addChild(info, 2000);

    rewardPanel = ui_nodes::panel("res/ui/common/common_list_bg_1.png", kTreeScreen);
    rewardPanel->setCapInsets(platform::Rect(365.0f, 88.0f, 10.0f, 10.0f));
    rewardPanel->setContentSize(platform::Size(680.0f, 210.0f));
    rewardPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    rewardPanel->setPosition(size.width / 2.0f, 35.0f);
    panel->addChild(rewardPanel, 2000);
    const platform::Size rewards = rewardPanel->getContentSize();
    // A cell that can't be created leaves its slot in both rewardCells and doneMarks unfilled,
    // which is why later loops test each pointer.
    for (std::size_t i = 0; i < rewardCells.size(); ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        if (cell == nullptr) continue;
        cell->setName(ZubUtils::format("REWARD_%d", static_cast<int>(i)));
        cell->setScale(0.7f);
        cell->setReward(0, 0, 0);
        // On the 680 wide panel the first two cells stand at x 102 and 238, with the button's
        // centre at about 503. drawObjectInfo moves the first cell when it is alone.
        cell->setPosition(rewards.width * (0.15f + 0.2f * static_cast<float>(i)), rewards.height * 0.51f);
        rewardPanel->addChild(cell);
        rewardCells[i] = cell;
        platform::Sprite* done = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kTreeScreen);
        done->setScale(1.3f);
        done->setPosition(cell->getContentSize().width / 2.0f, cell->getContentSize().height / 2.0f);
        done->setVisible(false);
        // As a child of the cell, the mark hides with it and takes its scale: 1.3 inside a cell at
        // 0.7 shows at 0.91.
        cell->addChild(done, 255);
        doneMarks[i] = done;
    }
    decorateButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(240.0f, 110.0f),
                                         [this](ZubNode::ZubButtonItem*) {
                                             SoundManager::SoundEffectStart(parts::kButtonSound);
                                             sendReward();
                                         });
    if (decorateButton != nullptr) {
        decorateButton->setName("DECORATE");
        decorateButton->setTitleText(Language::Lang("common_399"), 0.0f);
        if (decorateButton->label != nullptr) decorateButton->label->setMaxScaleWidth(245.0f);
        if (decorateButton->label2 != nullptr) decorateButton->label2->setPositionX(240.0f / 2.0f);
        decorateButton->setPosition(rewards.width * 0.74f, rewards.height * 0.51f);
        rewardPanel->addChild(decorateButton);
    }
    // Takes the same height in the panel as the cells and the button, so drawInfo shows either
    // this text or those, never both.
    completionLabel = parts::label(Language::Lang("common_2794"), 35.0f, parts::kLight, false, false);
    completionLabel->enableOutline(platform::Color4B::BLACK, 2);
    completionLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    completionLabel->setPosition(rewards.width / 2.0f, rewards.height * 0.51f);
    completionLabel->setVisible(false);
    rewardPanel->addChild(completionLabel);
}

// Redraws the whole popup after the opening read and after a successful exchange. It reads only
// the tables and the item counts, so both must be up to date before the call.
void TreeDecorationEventPopup::drawInfo() {
    int done = 0;
    const std::vector<InfoTreeDecoration*> rows = treeTables().GetInfoTreeDecoration().records();
    for (const InfoTreeDecoration* row : rows) {
        if (row == nullptr) continue;
        if (row->getRewardState()) ++done;
        // Index 0 stands for no selection, so the first record is picked on the first draw and
        // later redraws keep the player's choice.
        if (selectedObject == 0) selectedObject = row->getIdx();
        // Each record overwrites the last, so the stock box and the price icon show the final
        // record's item. Whether an object is affordable is still judged by its own record's item.
        costItem = row->getCostItemIdx();
    }
    const std::string icon = ZubUtils::format("res/icon/item/item_%d.png", costItem);
    costIcon->setTexture(icon);
    if (decorateButton != nullptr && decorateButton->icon2 != nullptr) decorateButton->icon2->setTexture(icon);
    stockLabel->setString(std::to_string(treeHeld(costItem)));

    bool anyAlarm = false;
    for (ZubNode::ZubSpriteButton* object : objects) {
        const InfoTreeDecoration* row = treeTables().GetInfoTreeDecoration(object->getTag());
        if (row == nullptr) continue;
        // The tint goes on the button's picture when it has one, otherwise on the button node
        // itself.
        platform::Node* image = object->sprite != nullptr ? static_cast<platform::Node*>(object->sprite) : object;
        if (row->getRewardState()) {
            image->setColor(kTreeDoneTint);
            if (object->icon != nullptr) object->icon->setVisible(false);
            if (row->getIdx() == selectedObject) {
                // A wobble cut short by a redraw would leave the object tilted: start it upright.
                object->stopActionByTag(kTreeWobbleTag);
                object->setRotation(0.0f);
                // The turns add up to zero (30 - 50 + 30 - 20 + 10), so after two seconds the
                // object is upright again. Changing one angle means balancing it in another, or
                // each redraw would leave a lean.
                platform::Action* wobble = platform::Sequence::create(
                    platform::RotateBy::create(0.6f, 30.0f), platform::RotateBy::create(0.5f, -50.0f),
                    platform::RotateBy::create(0.4f, 30.0f), platform::RotateBy::create(0.3f, -20.0f),
                    platform::EaseBackOut::create(platform::RotateBy::create(0.2f, 10.0f)));
                wobble->setTag(kTreeWobbleTag);
                object->runAction(wobble);
            }
        } else {
            image->setColor(kTreeOpenTint);
            // Only objects still open can raise an alarm, and one affordable object is enough to
            // light the event's row in the list.
            const bool alarm = treeAffordable(*row);
            if (object->icon != nullptr) object->icon->setVisible(alarm);
            anyAlarm = anyAlarm || alarm;
        }
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    EventPopup* list = hud != nullptr ? hud->getEventPopup() : nullptr;
    // The alarm outside this popup is updated too, so it goes out once nothing more can be bought.
    // A missing HUD, event popup or row just skips this step.
    if (EventPopupList* row = list != nullptr ? list->getEventList(static_cast<E_EVENTPOPUPTYPE>(kTreeKind)) : nullptr) {
        if (row->getAlarmIcon() != nullptr) row->getAlarmIcon()->setVisible(anyAlarm);
        list->drawAlarmOnTabs();
    }

    // An empty table never counts as complete, although zero done would equal zero rows.
    const bool complete = !rows.empty() && done == static_cast<int>(rows.size());
    // Both cells are shown again here before drawObjectInfo hides those without a reward, so that
    // call has to come after this loop.
    for (CellItem* cell : rewardCells)
        if (cell != nullptr) cell->setVisible(!complete);
    if (decorateButton != nullptr) decorateButton->setVisible(!complete);
    completionLabel->setVisible(complete);
    if (!complete) {
        drawObjectInfo();
        return;
    }
    // A complete tree takes no more selections: the objects are disabled and their arrows stopped
    // and hidden, since drawObjectInfo isn't reached to do it.
    for (ZubNode::ZubSpriteButton* object : objects) {
        object->setEnabled(false);
        if (object->icon2 != nullptr) {
            object->icon2->stopAllActions();
            object->icon2->setVisible(false);
        }
    }
    drawCompleteLight();
}

// Redraws what depends on the selection: the arrow, the reward cells and the button. It runs alone
// on a tap, without the wobble and alarm work of drawInfo. An unknown selection leaves the
// previous drawing in place.
void TreeDecorationEventPopup::drawObjectInfo() {
    const InfoTreeDecoration* row = treeTables().GetInfoTreeDecoration(selectedObject);
    if (row == nullptr) return;
    for (ZubNode::ZubSpriteButton* object : objects) {
        platform::Sprite* arrow = object->icon2;
        if (arrow == nullptr) continue;
        arrow->stopActionByTag(kTreeBobTag);
        const platform::Size button = object->getContentSize();
        // Stopping the bob can leave the arrow partway up, so it is put back at its resting height
        // before it is hidden or started again.
        arrow->setPosition(button.width / 2.0f, button.height);
        if (object->getTag() != selectedObject) {
            arrow->setVisible(false);
            continue;
        }
        arrow->setVisible(true);
        // The moves go to fixed points, 10 units up and back, so the endless repeat doesn't drift.
        // One round takes 1.1 seconds: 0.7 up, 0.2 down and a 0.2 pause.
        platform::Action* bob = platform::RepeatForever::create(platform::Sequence::create(
            platform::MoveTo::create(0.7f, platform::Vec2(button.width / 2.0f, button.height + 10.0f)),
            platform::MoveTo::create(0.2f, platform::Vec2(button.width / 2.0f, button.height)),
            platform::DelayTime::create(0.2f)));
        bob->setTag(kTreeBobTag);
        arrow->runAction(bob);
    }
    const platform::Size panel = rewardPanel->getContentSize();
    const bool first = row->getRewardIdx1() != 0;
    const bool second = row->getRewardIdx2() != 0;
    if (CellItem* cell = rewardCells[0]) {
        cell->setVisible(first);
        if (first) cell->setReward(row->getRewardType1(), row->getRewardIdx1(), row->getRewardCount1());
        // A lone first reward moves to the middle of the two usual places: on a 680 wide panel, x
        // 170 lies halfway between 102 and 238. Otherwise the cell returns to 102, undoing the
        // shift of an earlier selection.
        cell->setPositionX(panel.width * (first && !second ? 0.25f : 0.15f));
    }
    if (CellItem* cell = rewardCells[1]) {
        cell->setVisible(second);
        if (second) cell->setReward(row->getRewardType2(), row->getRewardIdx2(), row->getRewardCount2());
    }
    if (decorateButton == nullptr) return;
    decorateButton->setPriceText(std::to_string(row->getCostCount()), 0.0f);
    const bool done = row->getRewardState();
    for (platform::Sprite* mark : doneMarks)
        if (mark != nullptr) mark->setVisible(done);
    // This is what keeps a finished object from being bought again from the popup, as sendReward
    // checks only the record and the stock.
    decorateButton->setEnabled(!done);
    decorateButton->setTitleText(Language::Lang(done ? "common_401" : "common_399"), 0.0f);
    if (!done && decorateButton->label2 != nullptr)
        decorateButton->label2->setColor(treeAffordable(*row) ? kTreeDoneTint : kTreeShortPrice);
}

void TreeDecorationEventPopup::drawCompleteLight() {
    // Drawn once; a later redraw of the complete tree keeps the stars it has.
    if (starsShown) return;
    starsShown = true;
    const platform::Size size = tree->getContentSize();
    const platform::Vec2 offsets[] = {{-18.0f, 250.0f}, {-168.0f, 88.0f}, {126.0f, 136.0f}};
    // Each star starts its looping animation 0.4 seconds after the one before, so they don't
    // twinkle in step.
    const float delays[] = {0.0f, 0.4f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        platform::SkeletonAnimation* star = platform::SkeletonAnimation::createWithJsonFile(
            "res/ui/effect/special_event.json", "res/ui/effect/special_event.atlas", 1.0f);
        if (star == nullptr) {
            platform::Log::info("tree decoration: no star effect to show");
            return;
        }
        star->setName(ZubUtils::format("STAR_%d", i));
        star->setScale(0.7f);
        star->setPosition(size.width / 2.0f + offsets[i].x, size.height / 2.0f + offsets[i].y);
        star->addAnimation(1, "Xmas_Star", true, delays[i]);
        // The z-order lies below the objects' 1004, so the stars don't cover them.
        tree->addChild(star, 1001);
    }
}

void TreeDecorationEventPopup::onClick_TreeObject(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    selectedObject = sender->getTag();
    drawObjectInfo();
}

// Checks locally before asking the server: a missing record gives a toast, and too little stock
// opens the missing-item popup. Neither sends a request or raises the loading cover.
void TreeDecorationEventPopup::sendReward() {
    const InfoTreeDecoration* row = treeTables().GetInfoTreeDecoration(selectedObject);
    if (row == nullptr) {
        treeToast(Language::Lang("common_2113"));
        return;
    }
    if (!treeAffordable(*row)) {
        showLackOfItem();
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply handler holds this reference, which keeps the popup alive until the reply even if
    // it is closed meanwhile. recvReward can then run its member code and find out whether the
    // popup is still listed.
    const platform::RefPtr<TreeDecorationEventPopup> self(this);
    PacketManager::EventRewards::exchangeTreeDecorationEvent(
        selectedObject, [self](const char* reply) { self->recvReward(reply); },
        // A request the transport gives up is its to report; only the cover goes.
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void TreeDecorationEventPopup::recvReward(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    const auto* root = reply != nullptr ? flatbuffers::GetRoot<proto::proto_exchangeTreeDecorationEventReply>(reply) : nullptr;
    // A null reply becomes result 0 and so takes the same toast as a reply that carries 0.
    const int result = root != nullptr ? root->result() : 0;
    // The message applied the done flag and the stock; a popup closed meanwhile shows and draws nothing.
    const bool shown = hudLists(this);
    // Comes before the `shown` test because the mail alarm belongs to the HUD: a successful
    // exchange must light it even when the popup has been closed.
    if (result == kTreeSucceeded) {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setMailAlarm(true);
    }
    if (!shown) return;
    if (result == 0) {
        treeToast(ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
        return;
    }
    if (result != kTreeSucceeded) {
        for (const TreeResultToast& known : kTreeDecorateToasts) {
            if (known.code == result) treeToast(Language::Lang(known.key));
        }
        return;
    }
    treeToast(Language::Lang("common_1070"));
    // A full redraw is needed here, as the exchange can change the stock, the alarms of other
    // objects and whether the tree is complete. The object just decorated also wobbles if it is
    // still selected.
    drawInfo();
}
