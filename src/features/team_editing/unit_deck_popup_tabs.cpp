// The team-editing popup's tabs: which are shown for the content, their texts and locks.
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/unit_deck_popup.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace {

namespace rules_ = deck_view_rules;

// Both the drawing of a tab and the handling of its press look up the lock record by these
// numbers, so a change here moves the two together.
constexpr int kTabPetLock = 17;
constexpr int kTabZuvuvorLock = 32;

}  // namespace

// Two conditions must hold: the slot type has to allow supporters, and enough heroes must have
// reached a given evolution. One setting names the evolution, the other the number of heroes. With
// settings 5 and 3, three heroes at evolution 5 open the tab and two do not.
bool UnitDeckPopup::supportersUsable() const {
    return UserInfo::isSupportingAvailable(slotType) &&
           rules_::heroesAtEvolution(rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION_EVOLVE)) >=
               rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION);
}

// Starts from nothing shown, collects the tabs this content uses and then shares the popup's width
// among them. It returns early until the background exists, so a call made before the popup is
// built changes nothing.
void UnitDeckPopup::drawTabs() {
    if (background == nullptr) return;
    // Blinds are cleared here because drawTabLock touches a blind only when the lock has a record.
    // Without this reset a blind from an earlier drawing would stay.
    for (ZubNode::ZubButtonItem* tab : tabButtons) {
        tab->setVisible(false);
        if (platform::Node* blind = tab->getChildByName("blind")) blind->setVisible(false);
    }
    const auto tab = [this](int index) { return tabButtons.at(static_cast<std::size_t>(index)); };
    const auto text = [&tab](int index, const std::string& shown) {
        if (tab(index)->label) tab(index)->label->setString(shown);
    };
    // The order of this list is the order on screen from left to right. The hero tab is in it for
    // every content, so the division by its size below never meets zero.
    std::vector<int> shown{TAB_HERO};
    if (slotType == kSlotMonsterPark) {
        text(TAB_HERO, Language::Lang("common_2286"));
        deckPassiveButton->setVisible(false);
    } else if (isCvC) {
        shown.push_back(TAB_SUPPORTER);
        text(TAB_HERO, Language::Lang("common_446"));
        text(TAB_SUPPORTER, Language::Lang("common_518"));
    } else {
        text(TAB_HERO, Language::Lang("common_1185"));
        if (supportersUsable()) {
            int placed = 0;
            // Counts the filled supporter slots, out of five. The format receives the filled count
            // first and the open slots second, so three placed with four open passes 3, 4.
            for (int slot = 0; slot < 5; ++slot)
                if (UserInfo::getInstance().getEquipSupportUnit(slotType, slot) != nullptr) ++placed;
            text(TAB_SUPPORTER,
                 ZubUtils::format(Language::Lang("common_2536").c_str(), placed, getOpenSupporterSlotCnt()));
            shown.push_back(TAB_SUPPORTER);
        }
        shown.push_back(TAB_PET);
        shown.push_back(TAB_ZUVUVOR);
        text(TAB_PET, Language::Lang("common_1644"));
        text(TAB_ZUVUVOR, Language::Lang("common_2286"));
    }

    const int n = static_cast<int>(shown.size());
    // The width is cut to a whole number after 10 is kept free on both sides. A popup 700 wide
    // with three tabs gives 680 / 3 = 226, placing them at 10, 236 and 462.
    const float width = static_cast<float>(static_cast<int>((popupSize.width - 20.0f) / static_cast<float>(n)));
    for (int k = 0; k < n; ++k) {
        ZubNode::ZubButtonItem* button = tab(shown[static_cast<std::size_t>(k)]);
        button->setVisible(true);
        button->setTextureSize(platform::Size(width, button->getContentSize().height));
        button->setPosition(10.0f + static_cast<float>(k) * width,
                            static_cast<float>(static_cast<int>(popupSize.height - 84.0f)));
        // Read after setTextureSize, because label and icon are placed as fractions of the new
        // width.
        const platform::Size size = button->getContentSize();
        if (button->label) button->label->setPosition(size.width * 0.5f, size.height * 0.5f);
        if (button->icon2) button->icon2->setPosition(size.width * 0.15f, size.height * 0.45f);
        switch (button->getTag()) {
            case TAB_SUPPORTER:
                if (button->icon2 && !usableSupporterIds.empty()) button->icon2->setVisible(true);
                break;
            case TAB_PET:
                if (!isCvC) drawTabLock(button, kTabPetLock, petTabIcon);
                break;
            case TAB_ZUVUVOR:
                if (!isCvC) drawTabLock(button, kTabZuvuvorLock, zuvuvorTabIcon);
                break;
            default:
                break;
        }
    }
}

// Fits the blind to the tab's new size and shows it while the content is locked. If the record is
// missing the tab stays open, and a toast tells of it only while the runtime's stats display is
// on.
void UnitDeckPopup::drawTabLock(ZubNode::ZubButtonItem* tab, int lock, platform::Sprite* icon) {
    const platform::Size size = tab->getContentSize();
    auto* blind = tab->getChildByName("blind");
    const InfoContentLock* record = GameManager::getInstance().guide().GetInfoContentLock(lock);
    if (blind != nullptr && record != nullptr) {
        blind->setContentSize(size);
        blind->setVisible(!ContentLocks::CheckContentLock(record));
    } else if (record == nullptr && platform::Director::getInstance()->isDisplayStats()) {
        rules_::toast(Language::Lang("common_2003"));
    }
    if (icon == nullptr) return;
    icon->setPosition(size.width - 4.0f, size.height * 0.525f);
    // The lock picture follows the icon, shifted left by 0.4 of its width: an icon 50 wide at x
    // 166 puts the lock at 146.
    if (blind != nullptr) {
        if (platform::Node* sprite = blind->getChildByName("lock"))
            sprite->setPosition(icon->getPositionX() - 0.4f * icon->getContentSize().width, icon->getPositionY());
    }
}

void UnitDeckPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    rules_::buttonSound();
    infoBubble->setVisible(false);
    const int tab = sender->getTag();
    if (!isCvC) {
        // Zero stands for a tab without a lock, which is the case for heroes and supporters.
        const int lock = tab == TAB_PET ? kTabPetLock : tab == TAB_ZUVUVOR ? kTabZuvuvorLock : 0;
        // A lock without a record locks nothing, as the tab is drawn.
        const bool recorded = lock != 0 && GameManager::getInstance().guide().GetInfoContentLock(lock) != nullptr;
        // A refused press ends here, before the equip type changes, so the current tab stays and
        // nothing is redrawn.
        if (recorded && !rules_::lockOpen(lock)) {
            rules_::toast(rules_::lockMessage(lock));
            return;
        }
        cvcStatusButton->setVisible(false);
        changeEquipType(tab);
    } else if (tab == TAB_HERO) {
        changeEquipType(TAB_HERO);
        cvcStatusButton->setVisible(true);
        deckPassiveButton->setVisible(false);
    } else {
        cvcStatusButton->setVisible(false);
        // Supporters can be opened only once at least one of the two hero places is filled. With
        // both at 0 the alert appears and the equip type is left alone.
        if (cvcHeroIds[0] == 0 && cvcHeroIds[1] == 0) {
            PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                        Language::Lang("common_505"), {}, {});
        } else {
            changeEquipType(TAB_SUPPORTER);
            deckPassiveButton->setVisible(true);
        }
    }
    redrawUI(true);
    // While info mode is on, its icons are taken away and put up again after the redraw, so that
    // they match the content now shown.
    if (infoModeDoneButton->isVisible()) {
        hideAllInfoIcon();
        showAllInfoIcon();
    }
    if (isCvC) listView->setContentOffset(listView->getMinContainerOffset(), false);
}
