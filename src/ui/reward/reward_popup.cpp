/*
 * Collects rewards into three lists and draws one of them as rows in a scroll view. Callers fill a
 * list through the add methods and then call showPopup, which opens the base popup, stores the
 * texts and type, and has redrawUI pick the list for that type, draw it and empty it. Row nodes
 * are kept between shows, so their number grows to the longest list drawn. A close callback waits
 * for hidePopup, which runs it before the base hides.
 */
#include "ui/reward/reward_popup.h"

#include <algorithm>
#include <new>
#include <utility>

#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_label.h"
#include "ui/hud_shared_popup.h"
#include "ui/reward/cell_reward_list.h"

namespace {

constexpr const char* kRewardCollectSound = "sound/ui/item_collect.mp3";

}  // namespace

RewardPopup* RewardPopup::create() { return initSharedPopup(new (std::nothrow) RewardPopup); }

RewardPopup* RewardPopup::shared() { return hudSharedPopup<RewardPopup>(); }

RewardPopup::~RewardPopup() = default;

void RewardPopup::addReward(const StructReward& reward, bool bonus) {
    if (reward.type == reward_kind::kNone) return;
    std::vector<StructReward>& list = bonus ? bonusList : rewardList;
    if (reward.type != reward_kind::kEquipment) {
        // Adding count 2 and then 5 of the same type and index leaves one entry of 7; its other
        // fields stay those of the first reward.
        const auto same = std::find_if(list.begin(), list.end(), [&reward](const StructReward& listed) {
            return listed.type == reward.type && listed.index == reward.index;
        });
        if (same != list.end()) {
            same->count += reward.count;
            return;
        }
    }
    list.push_back(reward);
}

void RewardPopup::addReward(int type, int index, int count, bool bonus) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    addReward(reward, bonus);
}

void RewardPopup::addBoxRewardInfo(const StructReward& reward) { boxInfoList.push_back(reward); }

void RewardPopup::clearList() {
    rewardList.clear();
    bonusList.clear();
    boxInfoList.clear();
}

void RewardPopup::showPopup(const std::string& titleText, const std::string& bodyText,
                            E_REWARDPOPUP_TYPE type, const platform::Color3B& color) {
    // This comes before the base call, so a popup already on screen keeps its rows and texts.
    if (type == TYPE_COLLECT && rewardList.empty()) return;
    PopupBase::showPopup();
    // Outside the main scene the base shows nothing and builds nothing.
    if (!background || !isVisible()) return;
    ZubAction::ShowPopup(background, false);
    title = titleText;
    text = bodyText;
    textColor = color;
    if (titleLabel) titleLabel->setString(title);
    if (textLabel) {
        textLabel->setString(text);
        textLabel->setColor(textColor);
    }
    // Set before redrawUI, which chooses the list, the row style and the buttons by it.
    popupType = type;
    if (type == TYPE_COLLECT || type == TYPE_BONUS) SoundManager::SoundEffectStart(kRewardCollectSound);
    redrawUI();
}

void RewardPopup::showPopup(const std::string& titleText, Callback closed) {
    // A hidden popup with nothing to show stays hidden: no hide follows, and a stored callback
    // would run at some later, unrelated hide. A shown one hides in time and runs it then.
    if (rewardList.empty() && !isVisible()) {
        if (closed) closed();
        closeCallback = nullptr;
        return;
    }
    closeCallback = std::move(closed);
    showPopup(titleText, "", TYPE_COLLECT, platform::Color3B(94, 72, 50));
}

void RewardPopup::hidePopup() {
    // The callback or the base may drop the last other reference.
    retain();
    if (Callback closed = std::move(closeCallback)) {
        // Cleared before the call, so a hidePopup made inside the callback finds nothing to run
        // again; a move alone does not promise an empty source.
        closeCallback = nullptr;
        closed();
    }
    PopupBase::hidePopup();
    popupType = TYPE_COLLECT;
    // May destroy the popup, so no member can be touched after it.
    release();
}

void RewardPopup::removePopup() { PopupBase::removePopup(); }

void RewardPopup::redrawUI() {
    // Hiding all rows first keeps leftovers of a longer list off the screen: after 5 rows, a list
    // of 2 brings back just the first two.
    for (CellRewardList* row : rows) {
        row->setVisible(false);
        row->initReward();
    }
    std::vector<StructReward>& shown = popupType == TYPE_BONUS      ? bonusList
                                       : popupType == TYPE_BOX_INFO ? boxInfoList
                                                                    : rewardList;
    drawRows(shown);
    // The rows are filled by now; emptying the list keeps these entries out of the next show.
    shown.clear();
    drawButtons();
}

void RewardPopup::drawRows(const std::vector<StructReward>& shown) {
    platform::Node* content = scrollView->getContainer();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        CellRewardList* row = i < rows.size() ? rows.at(i) : nullptr;
        if (!row) {
            row = CellRewardList::create();
            if (!row) break;
            row->setScrollView(scrollView);
            rows.pushBack(row);
            content->addChild(row);
        }
        if (popupType == TYPE_BOX_INFO) {
            row->setBoxRewardInfo(shown[i]);
        } else {
            row->setReward(shown[i]);
        }
        row->setVisible(true);
    }
    const float rowHeight = rows.empty() ? 0.0f : rows.at(0)->getContentSize().height;
    const platform::Size size(scrollView->getContentSize().width,
                              rowHeight * static_cast<float>(shown.size()));
    scrollView->setContainerSize(size);
    scrollView->setContentOffset(scrollView->getMinContainerOffset());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Row centres run from the top down: three rows of 120 make the content 360 high and sit
        // at 300, 180 and 60. Hidden rows beyond the list land below 0.
        rows.at(k)->setPosition(size.width / 2.0f,
                                size.height - rowHeight / 2.0f - rowHeight * static_cast<float>(k));
    }
}
