/*
 * Creates a pool of hidden event buttons and lays those that apply into two rows below the minimap
 * button. initTopEventButtons has to run first, because checkEventButton only reuses pooled
 * buttons. A check hides them all, then fills the pass row and the offer row with a pen that moves
 * past each button placed. The offer row takes the custom package, the timed offer that ends
 * soonest, and then pay-back records while slots last. The check also rebuilds timingPackages and
 * the alreadyBt flags on the records.
 */
#include <algorithm>
#include <vector>

#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/top_event_button.h"
#include "state/user_info.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr int kOutsideEventPass = 36;
constexpr int kOutsideEventPass2 = 56;
constexpr int kCustomPackageEvent = 63;
constexpr float kButtonGap = 20.0f;
constexpr float kPassRowDrop = 44.0f;
constexpr float kOfferRowDrop = 154.0f;

// Either event pass shows on time left or on its outside event, whichever holds. The season and
// zuvuvor passes need both a type and time left, while the chapter pass has no time test.
bool passTypeShows(int type, const UserInfo& user) {
    switch (type) {
        case TopEventButton::TYPE_EVENT_PASS:
            return user.getEventPassLeftTime() > 0.0 || user.getOutsideEvent(kOutsideEventPass) != nullptr;
        case TopEventButton::TYPE_EVENT_PASS_2:
            return user.getEventPass2LeftTime() > 0.0 || user.getOutsideEvent(kOutsideEventPass2) != nullptr;
        case TopEventButton::TYPE_SEASON_PASS:
            return user.getPassType() != 0 && user.getPassSeasonLeftTime() > 0.0;
        case TopEventButton::TYPE_CHAPTER_PASS:
            return user.getChapterPassType() >= 1;
        case TopEventButton::TYPE_ZUVUVOR_PASS:
            return user.getZuvuvorPassType() != 0 && user.getZuvuvorPassSeasonLeftTime() > 0.0;
        default:
            return false;
    }
}

// Shows the button at the pen and moves the pen past it.
void placeAt(TopEventButton* button, platform::Vec2& pen) {
    button->setVisible(true);
    button->setPosition(pen);
    // The box is read after the move because it is in the parent's coordinates. A right edge at
    // 180 puts the pen at x 200, on the same height.
    const platform::Rect box = button->getBoundingBox();
    pen = platform::Vec2(box.getMaxX() + kButtonGap, button->getPositionY());
}

void assign(TopEventButton* button, TopEventButton::TYPE type, int value, platform::Ref* record, platform::Vec2& pen) {
    button->initDraw();
    // Shown before setData, so that its red dot is worked out with the rest.
    button->setVisible(true);
    button->setData(type, value, record);
    // Placed last, so the width that moves the pen is measured after setData has run.
    placeAt(button, pen);
}

// A pay-back record still worth a button: bought with a day's reward open or days to come, or
// not bought and still on sale.
bool payBackSelected(const InfoRubyPayBack& record) {
    // A record not yet bought depends on its sale timer alone; the reward table matters only after
    // purchase.
    if (!record.getIsBuying()) return record.getTimer() > 0;
    const InfoRubyPayBackReward* reward = GameManager::getInstance().packages().GetInfoRubyPayBackReward(record.getPayIdx());
    if (reward == nullptr) return false;
    // With seven reward entries, a record at day 6 still shows; at day 7 it shows only while a
    // reward can be taken.
    return record.isGetable() || record.getDays() < reward->getItemType().size();
}

// A copy of the table that holds a reference on each record while the rows are rebuilt.
template <class Record>
platform::RefVector<Record> retainedCopy(const std::vector<Record*>& records) {
    platform::RefVector<Record> copy;
    for (Record* record : records) copy.pushBack(record);
    return copy;
}

}  // namespace

void GameSceneUI::initTopEventButtons() {
    // Emptied before the layer check, so without a field layer both pools are empty and no stale
    // button is reused.
    passEventButtons.clear();
    offerEventButtons.clear();
    if (fieldLayer == nullptr) return;
    // The first kPassEventButtons go to the pass pool and the rest to the offer pool. A failed
    // create leaves a pool shorter, which is why its users test the size and not the constants.
    for (int i = 0; i < kPassEventButtons + kOfferEventButtons; ++i) {
        TopEventButton* button = TopEventButton::create();
        if (button == nullptr) continue;
        button->setVisible(false);
        fieldLayer->addChild(button);
        (i < kPassEventButtons ? passEventButtons : offerEventButtons).pushBack(button);
    }
    customPackButton = TopEventButton::create();
    if (customPackButton != nullptr) {
        customPackButton->setVisible(false);
        fieldLayer->addChild(customPackButton);
    }
}

// Returns the first button of that type in its pool, shown or not, so callers that care must test
// visibility. Several pay-back buttons can share a type, and the earliest slot wins.
TopEventButton* GameSceneUI::getTopEventButton(int type) const {
    if (type == TopEventButton::TYPE_CUSTOM_PACKAGE) return customPackButton;
    const bool offer = type == TopEventButton::TYPE_TIMING_PACKAGE || type == TopEventButton::TYPE_RUBY_PAY_BACK;
    for (TopEventButton* button : offer ? offerEventButtons : passEventButtons) {
        if (button->getType() == type) return button;
    }
    return nullptr;
}

void GameSceneUI::checkEventButton() {
    // Counts every call, including those that return early below.
    ++eventButtonChecks;
    // Hiding everything first means that each early return leaves the rows empty.
    for (TopEventButton* button : passEventButtons) button->setVisible(false);
    for (TopEventButton* button : offerEventButtons) button->setVisible(false);
    if (customPackButton != nullptr) customPackButton->setVisible(false);
    if (isKindOfDungeon(false) || questBackground == nullptr || !questBackground->isVisible()) return;
    if (miniMapButton == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const platform::Rect map = miniMapButton->getBoundingBox();

    // With the map's lower edge at y 500, the pass row starts at 456 and the offer row at 346.
    platform::Vec2 pen(map.getMinX(), map.getMinY() - kPassRowDrop);
    std::size_t next = 0;
    // Walks the enum by value, so the pass types must stay between these two ends. The slot index
    // moves only for a pass that shows, so two passes fill slots 0 and 1 without a gap.
    for (int type = TopEventButton::TYPE_EVENT_PASS; type <= TopEventButton::TYPE_ZUVUVOR_PASS; ++type) {
        if (!passTypeShows(type, user) || next >= passEventButtons.size()) continue;
        assign(passEventButtons.at(next++), static_cast<TopEventButton::TYPE>(type), 0, nullptr, pen);
    }

    PackageTables& packages = GameManager::getInstance().packages();
    timingPackages.clear();
    const std::vector<InfoWeekPackage*> specialLimits = packages.GetPackageSpecialLimitList(PackageTables::kSpecialLimitType);
    const platform::RefVector<InfoNewTimingPackage> offers = retainedCopy(packages.GetInfoNewTimingPackage().records());
    for (InfoNewTimingPackage* offer : offers) {
        // Cleared before the filters, so an offer that has dropped out doesn't keep the flag from
        // an earlier check.
        offer->setAlreadyBt(false);
        if (offer->getTimer() == 0) continue;
        const auto package = std::find_if(specialLimits.begin(), specialLimits.end(), [offer](const InfoWeekPackage* one) {
            return one->getPackageIdx() == offer->getPackageID();
        });
        // An offer needs a package in the special limit list with purchases left: a count of 3
        // against a sell count of 3 drops it.
        if (package == specialLimits.end() || (*package)->getCount() >= (*package)->getSellCount()) continue;
        offer->setAlreadyBt(true);
        timingPackages.pushBack(offer);
    }

    pen = platform::Vec2(map.getMinX(), map.getMinY() - kOfferRowDrop);
    // This button is not from the offer pool: it moves the pen but uses no offer slot.
    if (user.isEvent(kCustomPackageEvent) && customPackButton != nullptr) {
        assign(customPackButton, TopEventButton::TYPE_CUSTOM_PACKAGE, 0, nullptr, pen);
    }
    std::size_t offerSlot = 0;
    if (!timingPackages.empty() && !offerEventButtons.empty()) {
        std::vector<InfoNewTimingPackage*> sorted(timingPackages.begin(), timingPackages.end());
        // Shortest time first; the stable sort keeps table order between offers with equal timers.
        std::stable_sort(sorted.begin(), sorted.end(), [](const InfoNewTimingPackage* a, const InfoNewTimingPackage* b) {
            return a->getTimer() < b->getTimer();
        });
        // The sorted list holds plain pointers, so it is the references in offers that keep the
        // records alive while this list is emptied and refilled.
        timingPackages.clear();
        for (InfoNewTimingPackage* offer : sorted) timingPackages.pushBack(offer);
        // Only the offer that runs out first gets a button.
        assign(offerEventButtons.at(offerSlot++), TopEventButton::TYPE_TIMING_PACKAGE, sorted.front()->getIdx(),
               sorted.front(), pen);
    }

    const std::vector<InfoWeekPackage*> payBackPackages = packages.GetPackageRubyBack().records();
    const platform::RefVector<InfoRubyPayBack> payBacks = retainedCopy(packages.GetInfoRubyPayBack().records());
    platform::RefVector<InfoRubyPayBack> selection;
    for (InfoRubyPayBack* record : payBacks) {
        record->setAlreadyBt(false);
        for (const InfoWeekPackage* package : payBackPackages) {
            // A count equal to the sell count still passes here, so a record whose package is used
            // up can reach payBackSelected.
            if (package->getPackageIdx() != record->getPackageId() || package->getSellCount() < package->getCount()) continue;
            if (payBackSelected(*record)) {
                // Set for every selected record, even one that finds no free slot below.
                record->setAlreadyBt(true);
                selection.pushBack(record);
            }
            // The first matching package settles the record, so it can't be selected twice.
            break;
        }
    }
    // The pay-back offers follow the timed offer's button, as many as the row has room for.
    for (std::size_t k = 0; k < selection.size() && offerSlot < offerEventButtons.size(); ++k) {
        // Records keep their table order, and those beyond the last free slot get no button.
        InfoRubyPayBack* record = selection.at(k);
        assign(offerEventButtons.at(offerSlot++), TopEventButton::TYPE_RUBY_PAY_BACK, record->getIdx(), record, pen);
    }
}
