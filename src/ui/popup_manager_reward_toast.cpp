/*
 * Shows won rewards as a row or two of cells on a panel over a dimmed screen. The panel, its cells
 * and their effects are built once and reused by two toasts, a general one and one for dungeons.
 * Each show resets the panel, fills the cells in order, lays them out, and then waits before it
 * lets a touch close the toast; the general one can also close by itself. A cell and its effect
 * are looked up by the same slot number, and each toast has its own callback, listener and
 * closable flag. The toast layer must exist before the panel is built.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "net/messages/packet_manager_item.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/toast_popup_parts.h"

namespace {

using toast_popup::kRewardDimTag;
using toast_popup::kRewardHintTag;
using toast_popup::kRewardPanelTag;
using toast_popup::kRewardTitleTag;

constexpr int kCellFrameTag = 0;
// The animations set here play on this one track, so clearing it is enough to drop what an earlier
// toast left on an effect.
constexpr int kEffectTrack = 1;
constexpr int kLevelUpZOrder = 255;
constexpr int kRewardHero = 2;
constexpr int kRewardEquipment = 5;
// The chapter reward is the third one.
constexpr std::size_t kChapterSlot = 2;
constexpr int kPerRow = 4;
// Grade 4 gets no highlight, grade 5 does.
constexpr int kHighlightedGradeAbove = 4;
constexpr float kCellScale = 0.86f;
constexpr float kSmallPanelHeight = 360.0f;
constexpr float kLargePanelHeight = 460.0f;
// Fewer entries than this fit the small panel.
constexpr std::size_t kSmallPanelEntries = 5;
constexpr float kHintY = 100.0f;
constexpr float kCloseDelay = 1.5f;
constexpr float kChapterCloseDelay = 3.0f;
constexpr float kShrink = 0.2f;
constexpr const char* kChapterEffectName = "chapter_reward_effect";
constexpr const char* kPickAnimation = "wait_pick";

// The name gives both paths: "ui_effect" loads ui_effect.json with ui_effect.atlas from the same
// folder. Callers check the result for null and go on without the effect.
platform::SkeletonAnimation* createEffect(const std::string& name) {
    return platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/" + name + ".json",
                                                           "res/ui/effect/" + name + ".atlas");
}

// The hint is missing when its label couldn't be made, and the toast then works without it.
void showHint(platform::Node* dim) {
    if (platform::Node* hint = dim->getChildByTag(kRewardHintTag)) hint->setVisible(true);
}

void afterEffects() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showMailboxEffect();
    PacketManager::Item::autoConversion({}, false);
}

}  // namespace

// Nests the title and the cells in the panel and the panel in the dim. The hint hangs on the dim
// instead, so resizing or shrinking the panel leaves it alone.
void PopupManager::initTouchToastRewardPopup() {
    const platform::Size& size = toastLayer->getContentSize();
    auto* dim = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180));
    dim->setVisible(false);
    toastLayer->addChild(dim, 0, kRewardDimTag);

    platform::Scale9Sprite* panel = platform::Scale9Sprite::create(toast_popup::kToastImage);
    if (!panel) {
        platform::reportMissing(platform::ResourceKind::Picture, toast_popup::kToastImage, std::string("toast: no image \"") + toast_popup::kToastImage + "\"");
        panel = platform::Scale9Sprite::create();
    }
    panel->setCascadeOpacityEnabled(true);
    // The width stays that of the picture; the height is set again at each show.
    panel->setContentSize(platform::Size(panel->getContentSize().width, kSmallPanelHeight));
    toast_popup::centreIn(panel, dim);
    dim->addChild(panel, 0, kRewardPanelTag);
    if (ZubNode::ZubLabel* title = toast_popup::createLabel("", 40.0f, size.width * 0.9f)) {
        panel->addChild(title, 0, kRewardTitleTag);
    }
    if (ZubNode::ZubLabel* hint = toast_popup::createLabel("", 40.0f, size.width * 0.9f)) {
        // Panel and hint share the dim as parent, so the panel's x can be used as it is.
        hint->setPosition(panel->getPositionX(), kHintY);
        dim->addChild(hint, 0, kRewardHintTag);
    }

    platform::SkeletonAnimation* chapter = createEffect("ui_effect");
    if (chapter) {
        // Set looping once here; a show afterwards just moves the effect and toggles its
        // visibility.
        chapter->setAnimation(kEffectTrack, "quest_reward_fx2", true);
        chapter->setVisible(false);
        panel->addChild(chapter, 0, kChapterEffectName);
    }
    levelUpEffect = createEffect("account_levelup");
    if (levelUpEffect) {
        const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
        levelUpEffect->setScale(1.0f);
        levelUpEffect->setVisible(false);
        levelUpEffect->setPosition(visible.width * 0.5f, visible.height * 0.6f);
        platform::SkeletonAnimation* effect = levelUpEffect;
        // Hides the effect once its animation, played without looping, has run to its end. The
        // listener belongs to the effect itself and so needs no more than this pointer.
        effect->setCompleteListener([effect](platform::TrackEntry*) { effect->setVisible(false); });
        // Placed beside the dim and above it, so it isn't scaled when the panel shrinks.
        toastLayer->addChild(levelUpEffect, kLevelUpZOrder);
    }

    // Emptied first, so that building again doesn't leave cells of an earlier panel in the lists.
    rewardCells.clear();
    rewardEffects.clear();
    platform::SkeletonData* box = GameManager::getInstance().GetBoxOpenPieceSpineData();
    for (int slot = 0; slot < kRewardSlots; ++slot) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        // Fewer cells are fine: filling and layout go by the size of the list, not by the planned
        // number of slots.
        if (!cell) break;
        cell->setCascadeOpacityEnabled(true);
        cell->setReward(0, 0, 0);
        cell->getButton()->setTouchEnabled(false, false);
        platform::Sprite* frame = toast_popup::createSprite("res/ui/mainquest/icon_frame.png");
        frame->setScale(2.0f);
        toast_popup::centreIn(frame, cell);
        cell->addChild(frame, 0, kCellFrameTag);
        panel->addChild(cell);
        rewardCells.pushBack(cell);
        if (platform::SkeletonAnimation* effect =
                box ? platform::SkeletonAnimation::createWithData(box) : nullptr) {
            effect->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            effect->setVisible(false);
            panel->addChild(effect);
            rewardEffects.pushBack(effect);
        }
    }
    if (chapter && rewardCells.size() > kChapterSlot)
        chapter->setPosition(rewardCells.at(kChapterSlot)->getPosition());
}

// Gives null for a slot without an effect, as happens when the box data is missing, so callers
// must check.
platform::SkeletonAnimation* PopupManager::rewardEffect(std::size_t slot) const {
    return slot < rewardEffects.size() ? rewardEffects.at(slot) : nullptr;
}

// Common start of both toasts. It has to run before the cells are filled, because it hides all of
// them and sets the panel height that the layout reads. The title is placed titleDrop below the
// panel's top edge.
platform::Node* PopupManager::startRewardToast(const std::string& title, std::size_t entries, float titleDrop,
                                               bool clearEffects) {
    UserInfo& user = UserInfo::getInstance();
    if (user.getMainQuestAutoEnabled()) {
        // Remembers that the auto quest was running, so that closing the general toast by touch
        // can start it again.
        user.setPrevMainQuestAutoState(true);
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->endedMainQuestAuto();
    }

    toastLayer->setVisible(true);
    platform::Node* dim = toastLayer->getChildByTag(kRewardDimTag);
    dim->setVisible(true);
    platform::Node* panel = dim->getChildByTag(kRewardPanelTag);
    // Four entries take the 360 panel and five the 460 one, in step with the layout, which starts
    // a second row after four cells.
    const float height = entries < kSmallPanelEntries ? kSmallPanelHeight : kLargePanelHeight;
    panel->setContentSize(platform::Size(panel->getContentSize().width, height));
    // The toast that closes by itself shrinks the panel to 0, and it would stay invisible without
    // this reset.
    panel->setScale(1.0f);
    if (auto* label = panel->getChildByTag<ZubNode::ZubLabel>(kRewardTitleTag)) {
        label->setPosition(panel->getContentSize().width * 0.5f, height - titleDrop);
        label->setString(title);
    }
    if (auto* hint = dim->getChildByTag<ZubNode::ZubLabel>(kRewardHintTag)) {
        hint->setString(Language::Lang("common_1728"));
        // Stays hidden until the toast can be closed.
        hint->setVisible(false);
    }

    for (std::size_t slot = 0; slot < rewardCells.size(); ++slot) {
        if (platform::SkeletonAnimation* effect = rewardEffect(slot)) {
            if (clearEffects) effect->clearTrack(kEffectTrack);
            effect->setVisible(false);
        }
        CellItem* cell = rewardCells.at(slot);
        cell->getChildByTag(kCellFrameTag)->setVisible(false);
        cell->setVisible(false);
    }
    if (platform::Node* chapter = panel->getChildByName(kChapterEffectName)) chapter->setVisible(false);
    return panel;
}

// With touch set, the toast waits for a touch once the delay is over; otherwise it shrinks away by
// itself. The skip flag leaves out the mailbox effect and the conversion request after closing,
// while the callback runs in both cases.
void PopupManager::showTouchToastRewardPopup(const std::string& title, const std::vector<int>& kinds,
                                             const std::vector<int>& indices, const std::vector<int>& amounts,
                                             bool chapter, bool skip, bool touch, Callback callback) {
    if (!toastLayer) return;
    touchEndCallAndDeleteOfListner();
    initToastPopupAction();
    touchRewardCallback = callback;
    platform::Node* panel = startRewardToast(title, kinds.size(), 54.0f, true);

    // Marks hero rewards with the looping pick effect. The chapter slot is passed over, since it
    // gets its frame and its own effect below.
    const std::size_t shown = fillRewardSlots(kinds, indices, amounts, [&](std::size_t slot, int kind, int) {
        if (kind != kRewardHero || (chapter && slot == kChapterSlot)) return;
        if (platform::SkeletonAnimation* effect = rewardEffect(slot)) {
            effect->setAnimation(kEffectTrack, kPickAnimation, true);
            effect->setVisible(true);
        }
    });
    // Needs at least three shown cells; with two there is no chapter slot to mark. It comes after
    // the filling, which gives the cell the position copied here.
    if (chapter && shown > kChapterSlot) {
        CellItem* cell = rewardCells.at(kChapterSlot);
        cell->getChildByTag(kCellFrameTag)->setVisible(true);
        if (platform::Node* effect = panel->getChildByName(kChapterEffectName)) {
            effect->setPosition(cell->getPosition());
            effect->setVisible(true);
        }
    }

    float delay = kCloseDelay;
    if (chapter) {
        if (levelUpEffect) {
            levelUpEffect->setVisible(true);
            levelUpEffect->setAnimation(kEffectTrack, "quest_clear", false);
        }
        delay = kChapterCloseDelay;
    }

    platform::Node* dim = toastLayer->getChildByTag(kRewardDimTag);
    // A waiting step of an earlier toast would otherwise make this one closable too soon or shrink
    // its panel.
    dim->stopAllActions();
    panel->stopAllActions();
    if (touch) {
        // Touches are ignored until the delay is over: with 1.5 seconds, a touch after 1 second
        // does nothing.
        touchRewardClosable = false;
        touchRewardListener = addToastListener();
        touchRewardListener->onTouchEnded = [this, skip](platform::Touch*, platform::Event*) {
            if (!touchRewardClosable) return;
            // Comes before the callback, because a toast shown from there stores its listener in
            // the same member.
            removeToastListener(touchRewardListener);
            hideToastPopup();
            if (!skip) afterEffects();
            // Moved out first: the callback may show the next reward toast.
            const Callback done = std::exchange(touchRewardCallback, nullptr);
            // With a callback, the auto quest isn't resumed here and its flag stays set.
            if (done) {
                done();
                return;
            }
            UserInfo& user = UserInfo::getInstance();
            if (!user.getPrevMainQuestAutoState()) return;
            // Cleared before the restart, so a later close doesn't start the quest again.
            user.setPrevMainQuestAutoState(false);
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->startMainQuestAuto();
        };
        dim->runAction(platform::Sequence::create(platform::DelayTime::create(delay),
                                                  platform::CallFunc::create([this, dim] {
                                                      showHint(dim);
                                                      touchRewardClosable = true;
                                                  })));
        return;
    }
    // Closes after 1.5 + 0.2 = 1.7 seconds, or 3.2 with a chapter reward. The step holds the
    // callback itself, so it doesn't depend on the stored one.
    panel->runAction(platform::Sequence::create(
        platform::DelayTime::create(delay), platform::ScaleTo::create(kShrink, 0.0f),
        platform::CallFunc::create([this, skip, callback = std::move(callback)] {
            hideToastPopup();
            if (!skip) afterEffects();
            if (callback) callback();
        })));
}

// Differs from the general toast in that a touch is the one way its own code closes it, and in
// that high grade equipment is highlighted instead of heroes.
void PopupManager::showTouchToastRewardPopupForDungeon(const std::string& title,
                                                       const std::vector<int>& kinds,
                                                       const std::vector<int>& indices,
                                                       const std::vector<int>& amounts, Callback callback) {
    if (!toastLayer) return;
    touchEndCallAndDeleteOfListner();
    initToastPopupAction();
    dungeonRewardCallback = std::move(callback);
    startRewardToast(title, kinds.size(), 50.0f, false);

    fillRewardSlots(kinds, indices, amounts, [&](std::size_t slot, int kind, int index) {
        // The index is an equipment number for this kind alone, so other kinds must not reach the
        // lookup.
        if (kind != kRewardEquipment) return;
        const InfoEquip* equip = GameManager::getInstance().equipment().GetEquip(index);
        // An index unknown to the table gets no highlight, but its cell is still shown.
        if (!equip || equip->getGrade() <= kHighlightedGradeAbove) return;
        if (platform::SkeletonAnimation* effect = rewardEffect(slot)) {
            effect->setAnimation(kEffectTrack, kPickAnimation, true);
            effect->setVisible(true);
        }
        // Set outside the effect check, so the frame marks the cell even when its slot has no
        // effect.
        rewardCells.at(slot)->getChildByTag(kCellFrameTag)->setVisible(true);
    });

    platform::Node* dim = toastLayer->getChildByTag(kRewardDimTag);
    dim->stopAllActions();
    dim->getChildByTag(kRewardPanelTag)->stopAllActions();
    dungeonRewardClosable = false;
    dungeonRewardListener = addToastListener();
    dungeonRewardListener->onTouchEnded = [this](platform::Touch* touch, platform::Event* event) {
        onClick_touchDungeon(touch, event);
    };
    dim->runAction(platform::Sequence::create(platform::DelayTime::create(kCloseDelay),
                                              platform::CallFunc::create([this, dim] {
                                                  showHint(dim);
                                                  dungeonRewardClosable = true;
                                              })));
}

// Asks for the conversion at each close and, unlike the general toast, leaves the mailbox effect
// and the auto quest alone.
void PopupManager::onClick_touchDungeon(platform::Touch*, platform::Event*) {
    if (!dungeonRewardClosable) return;
    removeToastListener(dungeonRewardListener);
    hideToastPopup();
    PacketManager::Item::autoConversion({}, false);
    // Empties the member before the call, so a callback that shows another dungeon toast can store
    // a new one there.
    const Callback done = std::exchange(dungeonRewardCallback, nullptr);
    if (done) done();
}

// Packs the entries into the cells and returns how many are in use. Kind 0 is skipped without
// leaving a gap: kinds 2, 0, 5 fill slots 0 and 1 and give 2. The highlight therefore gets the
// slot, which can differ from the place in the lists.
std::size_t PopupManager::fillRewardSlots(const std::vector<int>& kinds, const std::vector<int>& indices,
                                          const std::vector<int>& amounts, const SlotHighlight& highlight) {
    // Lists of unequal length are read as far as all three go.
    const std::size_t entries = std::min({kinds.size(), indices.size(), amounts.size()});
    std::size_t slot = 0;
    for (std::size_t entry = 0; entry < entries; ++entry) {
        if (kinds[entry] == 0) continue;
        // Tested after the skip, so trailing entries of kind 0 don't raise the warning when the
        // cells are full.
        if (slot == rewardCells.size()) {
            platform::Log::warning("reward toast: more rewards than slots; the rest are not shown");
            break;
        }
        CellItem* cell = rewardCells.at(slot);
        cell->setVisible(true);
        cell->setReward(kinds[entry], indices[entry], amounts[entry]);
        cell->setOpacity(255);
        highlight(slot, kinds[entry], indices[entry]);
        ++slot;
    }
    // Comes last because the spacing depends on the final count. It moves the effects along with
    // their cells.
    setTouchToastRewardsPosition(static_cast<int>(slot), kPerRow);
    return slot;
}

// Centres the first count cells on the panel in one row or two. A count above the number of cells
// is cut down, and one below 1 changes nothing.
void PopupManager::setTouchToastRewardsPosition(int count, int perRow) {
    if (!toastLayer || rewardCells.empty()) return;
    count = std::min(count, static_cast<int>(rewardCells.size()));
    if (count < 1) return;
    const platform::Node* panel = toastLayer->getChildByTag(kRewardDimTag)->getChildByTag(kRewardPanelTag);
    const platform::Size& size = panel->getContentSize();
    const float centreX = std::trunc(size.width / 2.0f);
    // Distance between neighbouring centres: a cell 100 wide gives 86 + 40 = 126.
    const int step = static_cast<int>(rewardCells.at(0)->getContentSize().width * kCellScale + 40.0f);
    const auto place = [this](int slot, float x, float y) {
        const auto index = static_cast<std::size_t>(slot);
        // Moves the effect with its cell; the effect may be null and is then left out.
        for (platform::Node* node : {static_cast<platform::Node*>(rewardCells.at(index)),
                                     static_cast<platform::Node*>(rewardEffect(index))}) {
            if (!node) continue;
            node->setScale(kCellScale);
            node->setPosition(x, y);
        }
    };

    if (count <= perRow) {
        // The row tightens as it fills.
        const float spacing = static_cast<float>(step - 4 * count);
        const float y = std::trunc(size.height * 0.4f);
        for (int i = 0; i < count; ++i) {
            place(i, (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * spacing + centreX, y);
        }
        return;
    }
    // An odd cell goes to the lower row: five split into slots 0 and 1 above and 2 to 4 below.
    const int top = count / 2;
    const float topY = std::trunc(size.height * 0.6f);
    const float bottomY = std::trunc(size.height * 0.24f);
    for (int i = 0; i < count; ++i) {
        const bool upper = i < top;
        const int column = upper ? i : i - top;
        const int inRow = upper ? top : count - top;
        // Each row is centred by its own length. With a step of 126, five cells sit at -63 and 63
        // above and at -126, 0 and 126 below.
        const float x =
            (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * static_cast<float>(step) +
            centreX;
        place(i, x, upper ? topY : bottomY);
    }
}
