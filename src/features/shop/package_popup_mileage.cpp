// The bonus mileage of the special-event tabs: one step per package of the tab's group, a bonus
// reward on the steps the "special_package" rows name, and the claims of reached steps.
#include <algorithm>
#include <string>

#include "data/game_manager.h"
#include "data/shop/info_special_package.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/package_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_packages.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "shop_generated.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "platform/core/ref_vector.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kMileageScreen = "package shop";
// Names given to nodes in buildMileage and searched again in getMileageStep. The check and button
// names are used twice: directly under the panel for the last step, and under a step's own reward
// node for the others, so a lookup has to start from the right parent.
constexpr const char* kMileagePanel = "mileagePanel";
constexpr const char* kMileageRewardNode = "rewardNode";
constexpr const char* kMileageRewardItem = "rewardItem";
constexpr const char* kMileageCheck = "check";
constexpr const char* kMileageButton = "getRewardButton";
// The result code that onClick_MileageStep takes as a granted claim. Another code ends in a toast,
// except kNoClaimReply, which ends quietly.
constexpr int kMileageClaimed = 127;
constexpr float kMileageGaugeHeight = 20.0f;
// Tags of the children inside one step node. The step nodes carry tags too, their index under the
// gauge, so tag 1 means the reached dot or the second step depending on the parent asked.
constexpr int kMileageOpenDot = 0;
constexpr int kMileageReachedDot = 1;
constexpr int kMileageNumber = 2;

// Two opposite moves of 5 units, one second each, so a full cycle ends where it began and the node
// does not drift from the position its builder gave it.
void mileageBob(platform::Node* node) {
    node->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveBy::create(1.0f, platform::Vec2(0.0f, 5.0f)),
                                   platform::MoveBy::create(1.0f, platform::Vec2(0.0f, -5.0f)))));
}

// A claim button of the pass look, stretched by `stretch`, with the claim text.
ZubNode::ZubSpriteButton* mileageButton(float stretch, float fontSize, float maxWidth,
                                        const ZubNode::ZubButtonItem::Listener& pressed) {
    // Null when the button can't be made; both callers test for it and go on without a button.
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create("res/ui/pass/pass_text_1.png", pressed);
    if (button == nullptr) return nullptr;
    const platform::Size size = button->getContentSize();
    // The label is centred on the stretched size, not the texture's own: a 40 by 20 texture
    // stretched by 2.5 becomes 100 by 50 and its text sits at (50, 25).
    const platform::Size stretched(size.width * stretch, size.height * stretch);
    button->setTextureSize(stretched);
    button->setName(kMileageButton);
    if (ZubNode::ZubLabel* label =
            ui_nodes::label(Language::Lang("common_699"), Language::CommonFont(), fontSize, platform::Color3B::WHITE)) {
        label->setMaxScaleWidth(maxWidth);
        label->setPosition(stretched.width / 2.0f, stretched.height / 2.0f);
        button->addChild(label);
    }
    mileageBob(button);
    return button;
}

platform::Sprite* mileageCheck(float scale) {
    platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_check_1.png", kMileageScreen);
    check->setScale(scale);
    check->setName(kMileageCheck);
    // Starts hidden, because nothing is known to be claimed until drawMileage has compared the
    // step with claimedSteps.
    check->setVisible(false);
    return check;
}

platform::Sprite* mileageArrow() {
    platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kMileageScreen);
    arrow->setRotation(90.0f);
    return arrow;
}

platform::RefVector<InfoSpecialPackage> bonusRowsOf(int bonusType) {
    return GameManager::getInstance().packages().GetInfoSpecialPackage(bonusType);
}

// The top of a cell, from its centre, in its parent's coordinates.
float cellTop(const platform::Node* cell) {
    // Assumes a centre anchor, and applies the scale because the content size leaves it out. A
    // cell at y 60, 100 high and scaled by 0.4, has its top at 60 + 100 * 0.4 / 2 = 80.
    return cell->getPositionY() + cell->getContentSize().height * cell->getScaleY() / 2.0f;
}

}  // namespace

// The open tab picks the group, and a tab outside the four special events gives an empty list,
// which the other mileage methods read as "no mileage here". The result depends on `tab` at the
// moment of the call, so it can change between a request and its reply.
std::vector<platform::RefPtr<InfoWeekPackage>> PackagePopup::getCurrentSpecialPackage() const {
    const PackageTables& packages = GameManager::getInstance().packages();
    const PackageTables::Packages* group = nullptr;
    switch (tab) {
        case TAP_SPECIAL_EVENT_1: group = &packages.GetPackageSpecialEvent_1(); break;
        case TAP_SPECIAL_EVENT_2: group = &packages.GetPackageSpecialEvent_2(); break;
        case TAP_SPECIAL_EVENT_3: group = &packages.GetPackageSpecialEvent_3(); break;
        case TAP_SPECIAL_EVENT_4: group = &packages.GetPackageSpecialEvent_4(); break;
        default: break;
    }
    std::vector<platform::RefPtr<InfoWeekPackage>> copy;
    if (group == nullptr) return copy;
    for (InfoWeekPackage* package : group->records()) copy.emplace_back(package);
    return copy;
}

// The first package speaks for the whole group, so the packages of one tab are expected to share a
// bonus type. An empty group gives 0.
int PackagePopup::getCurrentBonusPackageType() const {
    const std::vector<platform::RefPtr<InfoWeekPackage>> group = getCurrentSpecialPackage();
    return group.empty() ? 0 : group.front()->getSpecialPackage();
}

bool PackagePopup::isHaveBonusPackage() const {
    // Tested first so that the 0 standing for an empty group is not looked up as if it were a
    // bonus type.
    if (getCurrentSpecialPackage().empty()) return false;
    return !bonusRowsOf(getCurrentBonusPackageType()).empty();
}

// Creates the nodes once, with empty reward cells and a hidden panel; drawMileage later fills in
// rewards, dots, checks and buttons. It needs bannerLayer to exist with its final width, since the
// gauge and the step spacing are derived from it.
void PackagePopup::buildMileage() {
    const float bannerWidth = bannerLayer->getContentSize().width;
    mileagePanel = platform::Node::create();
    mileagePanel->setName(kMileagePanel);
    mileagePanel->setPosition(kPanelWidth / 2.0f - 50.0f, 30.0f);
    mileagePanel->setVisible(false);
    bannerLayer->addChild(mileagePanel, 10);

    mileageBackground = ui_nodes::panel("res/ui/common/common_tap_on.png", platform::Size(bannerWidth, 70.0f),
                                        kMileageScreen);
    mileageBackground->setVisible(false);
    mileagePanel->addChild(mileageBackground);

    const platform::Size gaugeSize(0.67f * bannerWidth, kMileageGaugeHeight);
    mileageGauge = ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_1.png", gaugeSize, kMileageScreen);
    mileageGauge->setPosition(0.0f, 0.0f);
    mileagePanel->addChild(mileageGauge, 1);
    mileageFill = ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_clear_1.png", gaugeSize, kMileageScreen);
    // Anchored at its left edge, so when drawMileage changes the width the fill grows to the right
    // from the first step.
    mileageFill->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    mileageFill->setPosition(0.0f, gaugeSize.height / 2.0f);
    mileageGauge->addChild(mileageFill);

    // The last step's large cell stands past the gauge's right end.
    const float gaugeRight = gaugeSize.width / 2.0f;
    platform::Sprite* lastArrow = mileageArrow();
    lastArrow->setPosition(gaugeRight + 40.0f, 0.0f);
    mileagePanel->addChild(lastArrow, 1);
    finalRewardCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
    const platform::Vec2 cellAt(gaugeRight + 40.0f, 75.0f);
    if (finalRewardCell) {
        finalRewardCell->setScale(0.85f);
        finalRewardCell->setPosition(cellAt);
        platform::Sprite* frame = ui_nodes::sprite("res/ui/equip/icon_frame.png", kMileageScreen);
        const float frameWidth = frame->getContentSize().width;
        // Fits the frame to the cell's unscaled width and adds a quarter: a cell 100 wide with a
        // frame 80 wide gives 1.25 + 0.25 = 1.5. A frame of zero width keeps scale 1 and avoids
        // the division.
        frame->setScale(frameWidth > 0.0f ? finalRewardCell->getContentSize().width / frameWidth + 0.25f : 1.0f);
        frame->setPosition(cellAt);
        mileagePanel->addChild(frame, 1);
        mileagePanel->addChild(finalRewardCell, 2);
    }
    if (platform::SkeletonAnimation* effect = platform::SkeletonAnimation::createWithJsonFile(
            "res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas", 1.0f)) {
        effect->setAnimation(1, "quest_reward_fx", true);
        effect->setScale(4.0f);
        effect->setPosition(cellAt);
        mileagePanel->addChild(effect, 3);
        // Stored only when the skeleton could be created, after it has been given a parent.
        finalRewardEffect = effect;
    }
    platform::Sprite* lastCheck = mileageCheck(2.5f);
    lastCheck->setPosition(cellAt);
    mileagePanel->addChild(lastCheck, 4);
    // Without a cell the button is placed from the cell's intended centre, y 75, instead of its
    // top edge.
    const float lastCellTop = finalRewardCell ? cellTop(finalRewardCell) : cellAt.y;

    const std::vector<platform::RefPtr<InfoWeekPackage>> group = getCurrentSpecialPackage();
    // The step count is fixed here. getMileageStep checks its index against it, and drawMileage
    // does not go beyond it even if the group read later is larger.
    mileageSteps = static_cast<int>(group.size());
    if (ZubNode::ZubSpriteButton* lastButton = mileageButton(
            2.5f, 24.0f, 127.0f, [this](ZubNode::ZubButtonItem*) { onClick_MileageStep(mileageSteps - 1); })) {
        lastButton->setPosition(cellAt.x, lastCellTop - 12.5f);
        mileagePanel->addChild(lastButton, 5);
    }

    for (int i = 0; i < mileageSteps; ++i) {
        platform::Node* step = platform::Node::create();
        // The index is the tag that getMileageStep and the fill calculation use to find this node
        // again.
        step->setTag(i);
        // A lone step sits at the gauge's left end.
        const float share = mileageSteps > 1 ? static_cast<float>(i) / static_cast<float>(mileageSteps - 1) : 0.0f;
        // Steps are spread evenly from end to end: with five of them, index 1 stands at 0.25 of
        // the gauge's width, index 2 at 0.5 and index 4 at the right end.
        step->setPosition(share * gaugeSize.width, gaugeSize.height / 2.0f);
        mileageGauge->addChild(step, 1);
        platform::Sprite* open = ui_nodes::sprite("res/ui/mainquest/mainquest_stage_1.png", kMileageScreen);
        open->setScale(2.0f);
        step->addChild(open, 0, kMileageOpenDot);
        platform::Sprite* reached = ui_nodes::sprite("res/ui/mainquest/mainquest_stageclear_1.png", kMileageScreen);
        reached->setScale(2.0f);
        reached->setVisible(false);
        step->addChild(reached, 1, kMileageReachedDot);
        if (ZubNode::ZubLabel* number = ui_nodes::label(ZubUtils::format("%d", i + 1), Language::CommonFont(), 25.0f,
                                                        platform::Color3B::WHITE)) {
            number->enableOutline(platform::Color4B::BLACK, 1);
            step->addChild(number, 2, kMileageNumber);
        }
        // The last step has its dot and number on the gauge, but its reward is the large cell
        // built above, so it gets no small reward node.
        if (i == mileageSteps - 1) continue;

        platform::Node* rewardNode = platform::Node::create();
        rewardNode->setName(kMileageRewardNode);
        // The content size ignores the dot's scale of 2, so the factor is repeated here to match
        // the size the dot is drawn at.
        rewardNode->setContentSize(platform::Size(open->getContentSize().width * 2.0f,
                                                  open->getContentSize().height * 2.0f));
        step->addChild(rewardNode, 3);
        platform::Sprite* arrow = mileageArrow();
        arrow->setPosition(0.0f, 30.0f);
        rewardNode->addChild(arrow);
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        // Stands in for the cell's top when no cell could be created, so the button still gets a
        // sensible height.
        float top = 70.0f;
        if (cell) {
            cell->setName(kMileageRewardItem);
            cell->setScale(0.4f);
            cell->setPosition(0.0f, 60.0f);
            rewardNode->addChild(cell, 1);
            top = cellTop(cell);
        }
        if (ZubNode::ZubSpriteButton* button =
                mileageButton(1.5f, 16.0f, 70.0f, [this, i](ZubNode::ZubButtonItem*) { onClick_MileageStep(i); })) {
            button->setPosition(0.0f, top - 12.5f);
            rewardNode->addChild(button, 3);
        }
        platform::Sprite* check = mileageCheck(1.0f);
        check->setPosition(0.0f, 60.0f);
        rewardNode->addChild(check, 2);
    }
}

// Collects a step's nodes by tag and name rather than from stored pointers. The result may be
// partly filled: a bad index, a missing gauge or a missing child leaves the remaining members
// unset, so callers test each pointer before using it.
PackagePopup::MileageStep PackagePopup::getMileageStep(int i) const {
    MileageStep step;
    if (mileageGauge == nullptr || i < 0 || i >= mileageSteps) return step;
    step.node = mileageGauge->getChildByTag(i);
    if (step.node == nullptr) return step;
    // The last step's parts hang directly under the panel. Its rewardNode stays unset, so
    // drawMileage does not toggle the large cell's visibility the way it does for the small ones.
    if (i == mileageSteps - 1) {
        step.reward = finalRewardCell;
        step.check = mileagePanel->getChildByName(kMileageCheck);
        step.button = mileagePanel->getChildByName(kMileageButton);
        return step;
    }
    step.rewardNode = step.node->getChildByName(kMileageRewardNode);
    if (step.rewardNode == nullptr) return step;
    step.reward = step.rewardNode->getChildByName<CellItem>(kMileageRewardItem);
    step.check = step.rewardNode->getChildByName(kMileageCheck);
    step.button = step.rewardNode->getChildByName(kMileageButton);
    return step;
}

void PackagePopup::readMileage() {
    if (mileagePanel) mileagePanel->setVisible(false);
    // Count and claims are dropped before the request, so progress read for one tab can't show
    // under another while the reply is on its way.
    bonusPurchaseCount = 0;
    claimedSteps.clear();
    // With no bonus rows there is nothing to request; drawMileage is still called and keeps the
    // panel hidden.
    if (!isHaveBonusPackage()) {
        drawMileage();
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The callback holds a reference, so the popup outlives the request even if it is closed
    // meanwhile. The loading popup is taken down before the early return, which covers the failed
    // reply as well.
    const platform::RefPtr<PackagePopup> held(this);
    PacketManager::Packages::readSpecialPackageList([held](const proto::proto_specialPackageList* list) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        // A read that never arrived leaves the panel hidden rather than showing no progress.
        if (list == nullptr || !hudLists(held.get())) return;
        held->applyMileage(list);
    });
}

// Takes over the first entry whose type matches the open tab and redraws. Steps are appended, not
// replaced, so claimedSteps has to be cleared beforehand, as readMileage does. A missing list or
// entry leaves the count as it was, 0 after that reset.
void PackagePopup::applyMileage(const proto::proto_specialPackageList* list) {
    const int bonusType = getCurrentBonusPackageType();
    if (list != nullptr && list->bonuses() != nullptr) {
        for (const proto::proto_specialPackageBonus* entry : *list->bonuses()) {
            if (entry == nullptr || entry->package_type() != bonusType) continue;
            // A FlatBuffers vector that was not written comes back as null. The purchase count is
            // read either way, so a player who has bought but claimed nothing still sees progress.
            if (const auto* steps = entry->received_steps())
                claimedSteps.insert(claimedSteps.end(), steps->begin(), steps->end());
            bonusPurchaseCount = entry->purchase_count();
            break;
        }
    }
    drawMileage();
}

// Redraws the steps purely from bonusPurchaseCount, claimedSteps and the table rows, without
// asking the server, so it can be called again after any change to them.
void PackagePopup::drawMileage() {
    if (mileagePanel == nullptr) return;
    const bool shown = isHaveBonusPackage();
    mileagePanel->setVisible(shown);
    if (!shown) return;
    const platform::RefVector<InfoSpecialPackage> rows = bonusRowsOf(getCurrentBonusPackageType());
    // The smaller of the two counts, so that the loop and the fill stay within the steps that
    // buildMileage created.
    const int n = std::min(static_cast<int>(getCurrentSpecialPackage().size()), mileageSteps);
    const auto claimed = [this](int step) {
        return std::find(claimedSteps.begin(), claimedSteps.end(), step) != claimedSteps.end();
    };
    for (int i = 0; i < n; ++i) {
        const MileageStep step = getMileageStep(i);
        if (step.node == nullptr) continue;
        // Rows and claims count from 1, the loop from 0: index 2 looks for the row with buy count
        // 3 and for claimed step 3. A step without a row keeps its dot, but its small reward node
        // is hidden below.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [i](const InfoSpecialPackage* bonus) { return bonus->getBuyCount() == i + 1; });
        const bool hasReward = row != rows.end();
        if (hasReward && step.reward)
            step.reward->setReward((*row)->getRewardType(1), (*row)->getRewardIdx(1), (*row)->getRewardCount(1));
        if (platform::Node* number = step.node->getChildByTag(kMileageNumber)) number->setVisible(true);
        if (platform::Node* reached = step.node->getChildByTag(kMileageReachedDot))
            reached->setVisible(i < bonusPurchaseCount);
        const bool isClaimed = claimed(i + 1);
        if (step.check) step.check->setVisible(isClaimed);
        // Claimable means reached and not yet claimed. With three purchases and step 1 claimed,
        // indexes 1 and 2 show the button, index 0 the check, and index 3 neither.
        if (step.button) step.button->setVisible(!isClaimed && i < bonusPurchaseCount);
        if (step.rewardNode) step.rewardNode->setVisible(hasReward);
    }
    float fill = 0.0f;
    // The fill ends at the last reached dot. One purchase gives width 0, since the first dot is at
    // the left end; three of five steps fill half the gauge; nine purchases are capped at index 4,
    // the full width.
    if (bonusPurchaseCount >= 2 && n > 0) {
        const int reachedIndex = std::min(bonusPurchaseCount, n) - 1;
        if (const platform::Node* node = mileageGauge->getChildByTag(reachedIndex))
            fill = static_cast<float>(static_cast<int>(node->getPositionX()));
    }
    mileageFill->setContentSize(platform::Size(fill, kMileageGaugeHeight));
}

void PackagePopup::onClick_MileageStep(int i) {
    const int bonusType = getCurrentBonusPackageType();
    const platform::RefVector<InfoSpecialPackage> rows = bonusRowsOf(bonusType);
    if (rows.empty()) return;
    // The last step claims under the buy count of the last row, so it relies on the rows' order;
    // the others send their one-based number, so index 1 sends 2.
    const int claimStep = i == mileageSteps - 1 ? rows.back()->getBuyCount() : i + 1;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<PackagePopup> held(this);
    PacketManager::Packages::receiveSpecialPackagebonusItem(bonusType, claimStep, [held, claimStep](int result) {
        PopupManager* popups = PopupManager::getInstance();
        popups->hideLoadingPopup(false);
        // Without a reply the outcome is unknown, so nothing is marked as claimed and the button
        // stays for another press.
        if (result == PacketManager::Packages::kNoClaimReply) return;
        if (result != kMileageClaimed) {
            PacketManager::showCodeToast(result);
            return;
        }
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                               Language::Lang("common_863"), {}, {});
        // The success alert appears even if the popup has been closed since; only the redraw
        // depends on it still being listed.
        if (!hudLists(held.get())) return;
        // Recording the claim locally lets the redraw replace the button with the check without
        // another read from the server.
        held->claimedSteps.push_back(claimStep);
        held->drawMileage();
    });
}
