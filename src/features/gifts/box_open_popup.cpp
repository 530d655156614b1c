/*
 * Plays the opening of a box one reward at a time and then gathers the rewards into a grid.
 * rewardList must be filled before showPopup, which makes hidden cells for the rewards and starts
 * the open animation. From there the skeleton's events lead: "show" raises nextCell, reveals that
 * cell and sets tapReady, and a tap plays the next tap animation or, after the last cell, calls
 * setTotalCell. hidePopup refuses until closeAllowed is set, either some time after the gathering
 * starts or at once by the skip button; initObject puts the shared state back for the next
 * opening.
 */
#include "features/gifts/box_open_popup.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "features/gifts/cell_box_reward.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/actions/spawn.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

const bool boxOpenPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(BoxOpenPopup::kName, []() -> platform::Node* { return BoxOpenPopup::create(); });
    return true;
}();

// The box and the effect play on this track. The listeners ignore kResetTrack, which initObject
// uses to put the skeletons back.
constexpr int kAnimationTrack = 1;
constexpr int kFallbackBox = 30001;
constexpr float kBoxHeight = 0.12f;
constexpr float kEffectHeight = 0.115f;
constexpr float kRevealAbove = 861.4f;
constexpr float kRowPitch = 296.0f;

// A sound an event names is a plain file of "sound/ui/": no folder and no way out of it.
bool plainSoundName(const std::string& name) {
    // The character test below lets single dots through for the extension, so a double dot has to
    // be refused here; a slash fails that test.
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '-';
    });
}

// The kinds whose animations depend on how good each reward is; they also get the skip button.
bool summonKind(int boxType) {
    return boxType == box_reward::kHeroPickup || boxType == box_reward::kZuvuvor || boxType == box_reward::kDataChip;
}

bool usesSecondSkeleton(int boxType) {
    return (boxType >= 35001 && boxType <= 35036) || (boxType >= 36001 && boxType <= 36036);
}

// The grid's rows for a number of rewards and the height share of its first row. Past eleven,
// rows of three go on downward.
std::vector<int> gridRows(int n, float& firstRow) {
    // Five rewards give rows of 3 and 2 from 0.85 of the height, four give 2 and 2, and eight give
    // 3, 3 and 2 from 0.9. The first row starts higher for larger counts.
    firstRow = n <= 3 ? 0.8f : (n <= 6 ? 0.85f : 0.9f);
    if (n <= 3) return {n};
    if (n == 4) return {2, 2};
    if (n <= 6) return {3, n - 3};
    std::vector<int> rows;
    for (int left = n; left > 0; left -= 3) rows.push_back(std::min(3, left));
    return rows;
}

}  // namespace

BoxOpenPopup* BoxOpenPopup::create() { return initSharedPopup(new (std::nothrow) BoxOpenPopup); }

BoxOpenPopup* BoxOpenPopup::shared() { return hudSharedPopup<BoxOpenPopup>(); }

BoxOpenPopup::~BoxOpenPopup() = default;

// Both skeletons report events to the same listener; box only decides whether a finished animation
// goes on to the wait or hides the effect. Null comes back when the skeleton could not be made, so
// the members have to be checked before use.
platform::SkeletonAnimation* BoxOpenPopup::makeSkeleton(platform::SkeletonAnimation* made, float heightShare, int z,
                                                        bool box) {
    if (made == nullptr) return nullptr;
    made->setVisible(false);
    made->setPosition(visibleSize.width / 2.0f, visibleSize.height * heightShare);
    made->setEventListener(
        [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
    if (box) {
        made->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
    } else {
        made->setCompleteListener([this](platform::TrackEntry* entry) { spineEffCompleteListener(entry); });
    }
    addChild(made, z);
    return made;
}

void BoxOpenPopup::initUI() {
    background = platform::Sprite::create("res/ui/summon/box_bg.png");
    if (background == nullptr) background = platform::Sprite::create();
    background->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    background->setPosition(visibleSize.width / 2.0f, 0.0f);
    addChild(background);
    boxSkeleton = makeSkeleton(
        platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/box.json", "res/ui/effect/box.atlas", 1.0f), kBoxHeight,
        10, true);
    effectSkeleton = makeSkeleton(
        platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/box.json", "res/ui/effect/box.atlas", 1.0f),
        kEffectHeight, 11, false);
    hintLabel = ZubNode::ZubLabel::createWithTTF(Language::Lang("common_1728"), Language::CommonFont(), 45.0f);
    if (hintLabel != nullptr) {
        hintLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        hintLabel->enableShadow(platform::Color4B(0, 0, 0, 255), platform::Size(0.0f, -2.0f));
        hintLabel->setPosition(visibleSize.width / 2.0f, visibleSize.height * 0.07f);
        hintLabel->setOpacity(255);
        hintLabel->runAction(platform::RepeatForever::create(
            platform::Sequence::create(platform::FadeOut::create(1.0f), platform::FadeIn::create(1.0f))));
        hintLabel->setVisible(false);
        // The blink is set up now but paused; setTotalCell resumes it when the popup may be
        // closed.
        hintLabel->pause();
        addChild(hintLabel, 15);
    }
    skipButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(100.0f, 100.0f),
                                    [this](ZubNode::ZubButtonItem*) { onClick_Skip(); });
    if (skipButton != nullptr) {
        skipButton->setName("SKIP");
        skipButton->setText("SKIP", 0.0f);
        skipButton->setPosition(visibleSize.width - 50.0f, visibleSize.height - 50.0f);
        skipButton->setVisible(false);
        addChild(skipButton, 20);
    }
}

int BoxOpenPopup::clampBoxType(int boxType) {
    const int first = GameManager::GetSettingInt(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN);
    const int last = GameManager::GetSettingInt(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX);
    // The whole range of level bundle boxes shares the first box's animations.
    return boxType >= first && boxType <= last ? first : boxType;
}

void BoxOpenPopup::showPopup(int type, Callback onClose) {
    // With nothing to show the popup stays shut, and onClose is neither kept nor called.
    if (rewardList.empty()) return;
    PopupBase::showPopup();
    closeCallback = std::move(onClose);
    closeAllowed = false;
    tapReady = false;
    boxType = clampBoxType(type);
    nextCell = 0;
    for (CellBoxReward* cell : cells) {
        cell->setVisible(false);
        cell->stopAllActions();
        cell->removeFromParent();
    }
    cells.clear();
    for (std::size_t j = 0; j < rewardList.size(); ++j) {
        CellBoxReward* cell = CellBoxReward::create();
        // A cell that cannot be made is left out, so cells may be shorter than rewardList;
        // nextCell and positions count cells, not rewards.
        if (cell == nullptr) continue;
        cell->reward = rewardList[j];
        cell->drawInfo();
        cell->setVisible(false);
        addChild(cell, static_cast<int>(j) + 1);
        cells.pushBack(cell);
    }
    // The skeleton node is kept between openings and replaced only when this box needs another
    // JSON file. Without data the present skeleton stays, and available falls back if it lacks the
    // animation.
    platform::SkeletonData* data = GameManager::GetBoxOpenSpineData(usesSecondSkeleton(boxType) ? "box_2" : "box");
    if (data != nullptr && (boxSkeleton == nullptr || boxSkeleton->getSkeletonData() == nullptr ||
                            boxSkeleton->getSkeletonData()->getJsonFile() != data->getJsonFile())) {
        if (boxSkeleton != nullptr) boxSkeleton->removeFromParent();
        boxSkeleton = makeSkeleton(platform::SkeletonAnimation::createWithData(data), kBoxHeight, 10, true);
    }
    startBoxAnimation();
    if (skipButton != nullptr) skipButton->setVisible(summonKind(boxType));
}

// Gives the number, 1 to 3, that the animation's name carries for the cell at this position; a
// position outside the cells gives 1. Hero pickups go by pickGrade, the second kind by rarity,
// where 5 gives 3 and 4 gives 2, and data chips get 3 for grade 4 and 1 otherwise.
int BoxOpenPopup::pickForm(int position) const {
    if (position < 0 || position >= static_cast<int>(cells.size())) return 1;
    const StructReward& reward = cells.at(static_cast<std::size_t>(position))->reward;
    if (boxType == box_reward::kHeroPickup) {
        const int pick = box_reward::pickGrade(reward);
        return pick == 2 ? 3 : (pick == 1 ? 2 : 1);
    }
    if (boxType == box_reward::kZuvuvor) {
        // A record the table lacks opens with the first form.
        const InfoMonster* record = GameManager::getInstance().characters().GetZuvuvorInfo(reward.index);
        const int rarity = record != nullptr ? record->getRarity() : 0;
        return rarity == 5 ? 3 : (rarity == 4 ? 2 : 1);
    }
    const InfoEquipDataChip* chip = GameManager::getInstance().equipment().GetInfoEquipDataChip(reward.index);
    return chip != nullptr && chip->getGrade() == 4 ? 3 : 1;
}

// Builds the wanted name without checking that it exists. A hero pickup with form 2 at stage
// "open" gives "30005_pick_2_open", and a plain box of type 30007 gives "30007_open".
std::string BoxOpenPopup::formed(const char* stage, int position) const {
    const char* prefix = boxType == box_reward::kHeroPickup ? "30005"
                         : boxType == box_reward::kZuvuvor  ? "32036"
                                                            : "32040";
    if (summonKind(boxType)) return ZubUtils::format("%s_pick_%d_%s", prefix, pickForm(position), stage);
    return ZubUtils::format("%d_%s", boxType, stage);
}

// Asks the current skeleton for the animation and otherwise names the fallback box's, so a missing
// "30007_tap" becomes "30001_tap".
std::string BoxOpenPopup::available(const std::string& name, const char* stage) const {
    const platform::SkeletonData* data = boxSkeleton != nullptr ? boxSkeleton->getSkeletonData() : nullptr;
    if (data != nullptr && data->findAnimation(name) != nullptr) return name;
    return ZubUtils::format("%d_%s", kFallbackBox, stage);
}

std::string BoxOpenPopup::openAnimation(int position) const { return available(formed("open", position), "open"); }

std::string BoxOpenPopup::tapAnimation(int position) const { return available(formed("tap", position), "tap"); }

// loop is set for the caller along with the name. Type 30007 with its own wait gives
// "30007_wait_1" and true; without it the result is "30001_wait_1" and false.
std::string BoxOpenPopup::waitAnimation(bool& loop) const {
    std::string name;
    if (boxType == box_reward::kHeroPickup) {
        name = "30005_pick_wait_1";
    } else if (boxType == box_reward::kZuvuvor) {
        name = "32036_pick_wait_1";
    } else if (boxType == box_reward::kDataChip) {
        name = "32040_pick_wait_1";
    } else {
        name = ZubUtils::format("%d_wait_1", boxType);
    }
    const std::string played = available(name, "wait_1");
    // A box's own wait loops; the pick waits and the fallback start again at each completion.
    loop = played == name && !summonKind(boxType);
    return played;
}

void BoxOpenPopup::startBoxAnimation() {
    if (boxSkeleton == nullptr) return;
    boxSkeleton->clearTracks();
    boxSkeleton->setAnimation(kAnimationTrack, openAnimation(0), false);
    boxSkeleton->setVisible(true);
}

void BoxOpenPopup::spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
    if (entry == nullptr || entry->getTrackIndex() == kResetTrack) return;
    if (event.name == "sound") {
        if (plainSoundName(event.stringValue)) {
            SoundManager::SoundEffectStart("sound/ui/" + event.stringValue);
        } else {
            platform::Log::warning("box opening: sound \"" + event.stringValue + "\" is not a plain file name");
        }
    } else if (event.name == "appear") {
        if (boxType == box_reward::kHeroPickup || effectSkeleton == nullptr) return;
        // nextCell still points at the cell about to be revealed, because "show" has not raised it
        // yet; an "appear" after "show" would judge the following reward.
        const bool jackpot = nextCell < static_cast<int>(cells.size()) &&
                             box_reward::pickGrade(cells.at(static_cast<std::size_t>(nextCell))->reward) != 0;
        effectSkeleton->clearTrack(kAnimationTrack);
        effectSkeleton->setVisible(true);
        effectSkeleton->setAnimation(kAnimationTrack, jackpot ? "jackpot" : "open", false);
    } else if (event.name == "show") {
        if (nextCell >= static_cast<int>(cells.size())) return;
        // nextCell is the number of cells revealed, so showCell takes the one before it: the first
        // "show" makes it 1 and reveals cell 0.
        ++nextCell;
        showCell();
    }
}

void BoxOpenPopup::showCell() {
    if (nextCell < 1 || nextCell > static_cast<int>(cells.size())) return;
    CellBoxReward* cell = cells.at(static_cast<std::size_t>(nextCell - 1));
    const float boxY = boxSkeleton != nullptr ? boxSkeleton->getPositionY() : visibleSize.height * kBoxHeight;
    cell->setPosition(visibleSize.width / 2.0f, boxY + kRevealAbove);
    cell->setVisible(true);
    tapReady = true;
}

// Goes on to the wait when an open or tap animation ends. A wait that does not loop ends here too
// and is started again; a looping one is left alone, since it reports each round as complete.
void BoxOpenPopup::spineCompleteListener(platform::TrackEntry* entry) {
    if (entry == nullptr || entry->getTrackIndex() == kResetTrack || entry->getLoop() ||
        entry->getAnimationName() == "null" || boxSkeleton == nullptr)
        return;
    bool loop = false;
    const std::string wait = waitAnimation(loop);
    boxSkeleton->setAnimation(kAnimationTrack, wait, loop);
}

void BoxOpenPopup::spineEffCompleteListener(platform::TrackEntry* entry) {
    if (entry == nullptr || entry->getTrackIndex() == kResetTrack || effectSkeleton == nullptr) return;
    effectSkeleton->setVisible(false);
}

// One handler serves the whole course: it closes once closeAllowed is set, swallows taps while an
// animation has yet to reveal its cell, and otherwise moves to the next cell or to the grid. With
// three rewards the first two taps bring cells 1 and 2 and the third gathers them all.
bool BoxOpenPopup::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    if (!isVisible() || !PopupBase::onTouchBegan(touch, event)) return false;
    if (closeAllowed) {
        // Held through the call, which may remove it, and let go before returning; no request holds it.
        retain();
        // Taken out before hiding, so the callback runs at most once and may open this popup again
        // with a new one.
        const Callback closed = std::exchange(closeCallback, nullptr);
        hidePopup();
        if (closed) closed();
        release();
        return true;
    }
    if (!tapReady) return true;
    if (effectSkeleton != nullptr) effectSkeleton->setVisible(false);
    if (nextCell < static_cast<int>(cells.size())) {
        if (nextCell > 0) cells.at(static_cast<std::size_t>(nextCell - 1))->setVisible(false);
        tapReady = false;
        if (boxSkeleton != nullptr) boxSkeleton->clearTrack(kAnimationTrack);
        if (effectSkeleton != nullptr) effectSkeleton->clearTrack(kAnimationTrack);
        if (boxSkeleton != nullptr) boxSkeleton->setAnimation(kAnimationTrack, tapAnimation(nextCell), false);
    } else {
        setTotalCell();
        tapReady = false;
    }
    return true;
}

// Finds the row by taking whole rows off k, then the place within it. For k = 4 of n = 5 the rows
// are 3 and 2, leaving 1 in row 1: x is 120 right of the middle and y is 0.85 of the height less
// 296.
platform::Vec2 BoxOpenPopup::gridPosition(int k, int n, const platform::Size& screen) {
    float firstRow = 0.0f;
    const std::vector<int> rows = gridRows(n, firstRow);
    int row = 0;
    int left = k;
    while (row + 1 < static_cast<int>(rows.size()) && left >= rows[static_cast<std::size_t>(row)]) {
        left -= rows[static_cast<std::size_t>(row)];
        ++row;
    }
    const int inRow = rows.empty() ? 1 : rows[static_cast<std::size_t>(row)];
    const float middle = screen.width / 2.0f;
    float x = middle;
    if (inRow == 3) x = middle + 226.0f * static_cast<float>(left - 1);
    if (inRow == 2) x = middle + (left == 0 ? -120.0f : 120.0f);
    return platform::Vec2(x, screen.height * firstRow - kRowPitch * static_cast<float>(row));
}

void BoxOpenPopup::setTotalCell() {
    const int n = static_cast<int>(cells.size());
    for (int k = 0; k < n; ++k) {
        CellBoxReward* cell = cells.at(static_cast<std::size_t>(k));
        cell->stopAllActions();
        cell->setVisible(true);
        // Each cell moves while transparent, then fades in as it grows to 1.2 and settles through
        // 0.9 to full size, 0.5 seconds in all.
        cell->setOpacity(0);
        cell->setScale(0.5f);
        cell->runAction(platform::Sequence::create(
            platform::MoveTo::create(0.1f, gridPosition(k, n, visibleSize)),
            platform::Spawn::create(platform::FadeTo::create(0.2f, 255), platform::ScaleTo::create(0.2f, 1.2f)),
            platform::ScaleTo::create(0.1f, 0.9f), platform::ScaleTo::create(0.1f, 1.0f)));
    }
    if (boxSkeleton != nullptr) {
        // The wait runs as an action of the skeleton, so initObject can cancel it with
        // stopAllActions. After a skip closing is already allowed and this step only brings up the
        // hint.
        boxSkeleton->runAction(platform::Sequence::create(platform::DelayTime::create(kGatherWait), platform::CallFunc::create([this] {
                                                              closeAllowed = true;
                                                              if (hintLabel == nullptr) return;
                                                              hintLabel->setVisible(true);
                                                              hintLabel->resume();
                                                          })));
    }
    if (skipButton != nullptr) skipButton->setVisible(false);
}

void BoxOpenPopup::onClick_Skip() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    for (platform::SkeletonAnimation* skeleton : {boxSkeleton, effectSkeleton}) {
        if (skeleton == nullptr) continue;
        skeleton->clearTracks();
        skeleton->setVisible(false);
    }
    closeAllowed = true;
    tapReady = false;
    setTotalCell();
}

void BoxOpenPopup::onClick_Ok(ZubNode::ZubButtonItem*) {
    // Held through the call, which may remove it, and let go before returning; no request holds it.
    retain();
    const Callback closed = std::exchange(closeCallback, nullptr);
    hidePopup();
    if (closed) closed();
    release();
}

// Puts the popup's state back to before showPopup; the cells stay until the next showPopup
// replaces them.
void BoxOpenPopup::initObject() {
    closeAllowed = false;
    tapReady = false;
    boxType = 0;
    nextCell = 0;
    if (hintLabel != nullptr) {
        hintLabel->setVisible(false);
        hintLabel->pause();
    }
    const float heights[2] = {kBoxHeight, kEffectHeight};
    platform::SkeletonAnimation* skeletons[2] = {boxSkeleton, effectSkeleton};
    for (int k = 0; k < 2; ++k) {
        platform::SkeletonAnimation* skeleton = skeletons[k];
        if (skeleton == nullptr) continue;
        // The gathering's pending step must not mark a later opening closable.
        skeleton->stopAllActions();
        skeleton->setPosition(visibleSize.width / 2.0f, visibleSize.height * heights[k]);
        skeleton->setAnimation(kResetTrack, "null", false);
        // Applies the "null" animation at once, instead of on the next frame, before the skeleton
        // is hidden.
        skeleton->update(0.0f);
        skeleton->setVisible(false);
    }
}

void BoxOpenPopup::hidePopup() {
    // initObject clears closeAllowed, so the check has to come first, and a second call does
    // nothing until the next opening allows it.
    if (!closeAllowed) return;
    initObject();
    PopupBase::hidePopup();
}

void BoxOpenPopup::removePopup() { PopupBase::removePopup(); }
