/*
 * Stacks the menu banners on a panel and passes a tap on one to the owner as a menu number. init()
 * creates the banners in menu order, and getTab() relies on that order to find them again by
 * index. show() then sets the blind and the red dot from the content locks and from what the
 * owner's views and the transcendence popup report, so it has to be called again when those
 * change.
 */
#include "features/crafting/layer_making_tab.h"

#include <new>

#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/making_nodes.h"
#include "features/crafting/making_tab.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/hud_popup_of.h"
#include "state/presentation/content_locks.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kTabTopGap = 20.0f;
constexpr float kTabGap = 10.0f;
constexpr int kTabItemBoxLock = 33;
// Both ends of the range are inclusive: 34 to 39 is six locks.
constexpr int kTabFirstEquipmentLock = 34;
constexpr int kTabLastEquipmentLock = 39;

}  // namespace

LayerMakingTab* LayerMakingTab::create() {
    auto* bar = new (std::nothrow) LayerMakingTab;
    if (bar == nullptr) return nullptr;
    if (!bar->platform::Node::init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

// The owner is kept as a bare pointer and sets the size; without one the size is zero.
bool LayerMakingTab::init(LayerMaking* frame) {
    owner = frame;
    const platform::Size size = owner != nullptr ? owner->getContentSize() : platform::Size();
    setContentSize(size);
    platform::Scale9Sprite* bg = making_nodes::panel("res/ui/common/common_bg_1.png", size);
    bg->setPosition(size.width / 2, size.height / 2);
    addChild(bg);
    tabs.clear();
    for (int i = 0; i < kTabCount; ++i) {
        MakingTab* tab = MakingTab::create();
        if (tab == nullptr || !tab->init(i, "", "", [this](int menu) { onClick_Tab(menu); })) continue;
        // Banners run downwards from the top gap. With a height of 1000 and banners 200 high, they
        // sit at y 980, 770, 560 and 350.
        tab->setPosition(size.width * 0.5f,
                         (size.height - kTabTopGap) - (tab->getContentSize().height + kTabGap) * static_cast<float>(i));
        // Named for the scenarios, which tap a banner by its place.
        tab->setName(ZubUtils::format("MAKING_TAB_%d", i));
        bg->addChild(tab);
        tabs.pushBack(tab);
    }
    return true;
}

void LayerMakingTab::show() {
    setVisible(true);
    if (MakingTab* items = getTab(LayerMaking::MAKING_ITEM)) {
        const bool open = ContentLocks::CheckContentLockIdx(kTabItemBoxLock);
        items->setVisibleBlind(!open);
        // The lock is tested first, so a closed banner shows no dot whatever the item view says.
        // That view answers from rows its own show() has built.
        items->setVisibleAlarm(open && owner != nullptr && owner->getItemView() != nullptr &&
                               owner->getItemView()->isVisibleAlarms());
    }
    if (MakingTab* equipment = getTab(LayerMaking::MAKING_EQUIPMENT)) {
        int closed = 0;
        for (int lock = kTabFirstEquipmentLock; lock <= kTabLastEquipmentLock; ++lock)
            closed += ContentLocks::CheckContentLockIdx(lock) ? 0 : 1;
        // The banner is blinded only when all six locks are closed; with five closed it stays open
        // and may carry a dot.
        const bool allClosed = closed == kTabLastEquipmentLock - kTabFirstEquipmentLock + 1;
        equipment->setVisibleBlind(allClosed);
        equipment->setVisibleAlarm(!allClosed && owner != nullptr && owner->getEquipmentView() != nullptr &&
                                   owner->getEquipmentView()->isVisibleAlarms());
    }
    // This banner is never blinded, and without a popup instance it has no dot.
    if (MakingTab* transcendence = getTab(LayerMaking::MAKING_TRANSCENDENCE)) {
        transcendence->setVisibleBlind(false);
        const EquipmentTranscendencePopup* popup = hudPopupOf<EquipmentTranscendencePopup>();
        transcendence->setVisibleAlarm(popup != nullptr && popup->isVisibleAlarms());
    }
}

void LayerMakingTab::onClick_Tab(int menu) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (owner != nullptr) owner->selectView(menu);
}

// The bound is the number of banners held, not kTabCount, so before init() the result is null and
// show() skips its updates.
MakingTab* LayerMakingTab::getTab(int menu) const {
    if (menu < 0 || static_cast<std::size_t>(menu) >= tabs.size()) return nullptr;
    return tabs.at(static_cast<std::size_t>(menu));
}
