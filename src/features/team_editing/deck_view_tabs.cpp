/*
 * Lays out the tab bar, switches tabs, opens the related popups and tidies up when the view
 * closes. drawTabs rebuilds the bar from the open features and the current deck, then marks
 * currentTab as selected. A tap closes the panel and the change blind, checks the content lock,
 * hides the old slots and shows the deck again under the new tab. close writes back the lists of
 * new summons and detaches the view from the shared filters.
 */
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "features/equipment/filter_popup.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/unit_deck_passive_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

namespace rules_ = deck_view_rules;

// Ids of the content locks, used both to cover a tab in drawTabs and to refuse its tap in
// onClick_Tab; the two must agree.
constexpr int kTabsPetLock = 17;
constexpr int kTabsSupporterLock = 31;
constexpr int kTabsZuvuvorLock = 32;
constexpr int kTabsSupporterGuide = 14;
constexpr const char* kTabsPetEmpty = "res/ui/pet/pet_empty.png";

void tabsEmptyIcon(platform::Sprite* icon) {
    icon->setTexture(kTabsPetEmpty);
    icon->setScale(0.8f);
}

void tabsScaledIcon(platform::Sprite* icon) {
    // Scales the icon to a width of 50, so one 100 wide gets 0.5. A width of 0 would divide by
    // zero and falls back to scale 1. The texture or frame has to be set first, as the width comes
    // from it.
    const float width = icon->getContentSize().width;
    icon->setScale(width > 0.0f ? 50.0f / width : 1.0f);
}

// The lock sits where the icon's left half begins.
void tabsCover(platform::LayerColor* blind, platform::Sprite* lock, const platform::Sprite* icon,
               const platform::Size& size) {
    blind->setContentSize(size);
    // The shift is 0.4 of the unscaled width to the left: an icon at x 196 and 50 wide puts the
    // lock at 176. The icon must therefore be placed before this call.
    lock->setPosition(icon->getPositionX() + icon->getContentSize().width * -0.8f * 0.5f, icon->getPositionY());
}

}  // namespace

// Works from scratch on every call: all tabs are hidden, then the available ones are shown side by
// side in equal widths. It can be called again whenever the deck, the locks or the open features
// change.
void DeckView::drawTabs() {
    std::vector<ZubNode::ZubButtonItem*> visible{tabButtons.at(TAB_UNIT)};
    // This decides whether the supporter tab exists at all. Its content lock is a separate matter
    // and only covers the tab with a blind once it is shown.
    const bool supporters =
        rules_::heroesAtEvolution(rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION_EVOLVE)) >=
            rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION) &&
        UserInfo::isSupportingAvailable(slotType);
    if (supporters) visible.push_back(tabButtons.at(TAB_SUPPORTER));
    visible.push_back(tabButtons.at(TAB_PET));
    visible.push_back(tabButtons.at(TAB_ZUVUVOR));
    for (ZubNode::ZubButtonItem* tab : tabButtons) tab->setVisible(false);

    const float backgroundWidth = parts.background->getContentSize().width;
    const int n = static_cast<int>(visible.size());
    for (int i = 0; i < n; ++i) {
        ZubNode::ZubButtonItem* tab = visible[static_cast<std::size_t>(i)];
        tab->setVisible(true);
        tab->setEnabled(true);
        // The width is cut to a whole number so that tabs start on whole positions: 640 over 3
        // tabs gives 213, with starts at 0, 213 and 426.
        const float d = static_cast<float>(static_cast<int>(backgroundWidth / static_cast<float>(n)));
        const float th = static_cast<float>(static_cast<int>(tab->getContentSize().height));
        tab->setTextureSize(platform::Size(d, th));
        tab->setPosition(d * static_cast<float>(i), 0.0f);
        // Positions are fractions of the tab's size, so they hold for three tabs as well as four.
        if (tab->icon2) tab->icon2->setPosition(d * 0.15f, th * 0.45f);
        if (tab->label) {
            tab->label->setColor(deck_view_parts::kTabOff);
            tab->label->setPosition(d * 0.5f, th * 0.53f);
            tab->label->setMaxLineWidth(d * 0.9f);
        }
        const platform::Size size(d, th);
        // The tag is the tab's TAB_ value, not its place in the row, which shifts when the
        // supporter tab is left out. The unit tab needs no extras and falls to the default.
        switch (tab->getTag()) {
            case TAB_SUPPORTER: {
                if (!usableSupporterIds.empty() && tab->icon2) tab->icon2->setVisible(true);
                int supporters = 0;
                // The label shows filled against open slots, for example 2 of 3. Without a deck
                // the loop doesn't run and the count stays 0.
                for (int slot = 0; getDeck() != nullptr && slot < DeckInfo::kSupporterSlots; ++slot)
                    if (getDeck()->getSupporter(slot) != 0) ++supporters;
                if (tab->label)
                    tab->label->setString(
                        ZubUtils::format(Language::Lang("common_2536").c_str(), supporters, getOpenSupporterSlotCnt()));
                if (rules_::lockOpen(kTabsSupporterLock)) {
                    parts.supporterTabBlind->setVisible(false);
                } else {
                    parts.supporterTabBlind->setContentSize(size);
                    parts.supporterTabLock->setPosition(d * 0.5f, th * 0.5f);
                    parts.supporterTabBlind->setVisible(true);
                }
                break;
            }
            case TAB_PET: {
                parts.petTabIcon->setPosition(d - 4.0f, th * 0.525f);
                // The cover is sized and placed before the lock is looked up, as two of the
                // branches below only have to make it visible.
                tabsCover(parts.petTabBlind, parts.petTabLock, parts.petTabIcon, size);
                if (tab->label) {
                    tab->label->setPositionX(d * 0.34f);
                    tab->label->setMaxLineWidth(d * 0.6f);
                }
                const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(kTabsPetLock);
                // A missing lock row counts as locked. The toast about it appears only while the
                // director's stats display is on.
                if (lock == nullptr) {
                    parts.petTabBlind->setVisible(true);
                    if (platform::Director::getInstance()->isDisplayStats()) rules_::toast(Language::Lang("common_2006"));
                } else if (!ContentLocks::CheckContentLock(lock)) {
                    parts.petTabBlind->setVisible(true);
                    parts.petTabIcon->setTexture(kTabsPetEmpty);
                } else {
                    parts.petTabBlind->setVisible(false);
                    InfoPet* pet = getDeck() != nullptr ? UserInfo::getInstance().getEquipPetByDeckIdx(getDeck()->getDeckIdx())
                                                   : nullptr;
                    const std::string frame =
                        pet != nullptr ? GameManager::GetPetSmallIconPath(pet->getIdx(), pet->getPetEvolutionGrade())
                                       : std::string();
                    // The equipped pet's icon needs both a pet and a frame present in the cache;
                    // failing either, the empty icon is used. The path is left blank without a
                    // pet, and the first test then skips the lookup.
                    if (pet != nullptr &&
                        platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr) {
                        parts.petTabIcon->setSpriteFrame(frame);
                        tabsScaledIcon(parts.petTabIcon);
                    } else {
                        tabsEmptyIcon(parts.petTabIcon);
                    }
                }
                break;
            }
            case TAB_ZUVUVOR: {
                parts.zuvuvorTabIcon->setPosition(d - 4.0f, th * 0.525f);
                if (tab->label) {
                    tab->label->setPositionX(d * 0.34f);
                    tab->label->setMaxLineWidth(d * 0.6f);
                }
                // The same scheme as for pets, but the icon comes from a texture path, so no
                // cached frame is looked up.
                if (rules_::lockOpen(kTabsZuvuvorLock)) {
                    parts.zuvuvorTabBlind->setVisible(false);
                    InfoMonster* creature =
                        getDeck() != nullptr ? UserInfo::getInstance().getEquipZuvuvorByDeckIdx(getDeck()->getDeckIdx()) : nullptr;
                    if (creature != nullptr) {
                        parts.zuvuvorTabIcon->setTexture(
                            GameManager::GetMonsterIconPath(creature->getType(), creature->getRid(), true));
                        tabsScaledIcon(parts.zuvuvorTabIcon);
                    } else {
                        tabsEmptyIcon(parts.zuvuvorTabIcon);
                    }
                } else {
                    tabsCover(parts.zuvuvorTabBlind, parts.zuvuvorTabLock, parts.zuvuvorTabIcon, size);
                    parts.zuvuvorTabBlind->setVisible(true);
                    parts.zuvuvorTabIcon->setTexture(kTabsPetEmpty);
                }
                break;
            }
            default:
                break;
        }
    }
    // This must follow the loop, which enables every shown tab and gives its label the off colour.
    // The selected tab is disabled here so it can't be tapped again.
    if (ZubNode::ZubButtonItem* selected = getTab(currentTab)) {
        selected->setEnabled(false);
        if (selected->label) selected->label->setColor(deck_view_parts::kLightText);
    }
}

void DeckView::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    parts.selectPanel->setVisible(false);
    closeChangeBlind();
    const int tab = sender->getTag();
    // A call for the current tab still closes the panel and the blind above, but redraws nothing.
    if (tab == currentTab) return;
    // 0 stands for a tab without a content lock, so the unit tab skips the check below.
    const int lock = tab == TAB_ZUVUVOR ? kTabsZuvuvorLock : tab == TAB_PET ? kTabsPetLock
                                                         : tab == TAB_SUPPORTER ? kTabsSupporterLock
                                                                                : 0;
    if (lock != 0 && !rules_::lockOpen(lock)) {
        rules_::toast(rules_::lockMessage(lock));
        return;
    }
    // The old tab's slots have to be hidden while currentTab still names it; show() then draws for
    // the new value.
    hideDeckSlots(currentTab);
    currentTab = tab;
    show(getDeck(), true);
}

void DeckView::onClick_BattleScore(ZubNode::ZubButtonItem*) {
    rules_::buttonSound();
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_2018"), {}, {});
    ZubAnalyticsManager::LogEvent("m_battle_score_team", "", 1, false);
}

void DeckView::onClick_DeckPassive(ZubNode::ZubButtonItem*) {
    rules_::buttonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    UnitDeckPassivePopup* popup = UnitDeckPassivePopup::create(slotType);
    // Both pointers are checked together because the popup can only be added to an existing hud.
    // Failure is logged and nothing opens.
    if (hud == nullptr || popup == nullptr) {
        platform::Log::warning("team editor: the deck passive popup could not be opened");
        return;
    }
    hud->addPopup(popup, true);
}

void DeckView::onClick_TabInfo(ZubNode::ZubButtonItem*) {
    rules_::buttonSound();
    // Pets and supporters have a guide to show; on the other tabs the button only plays its sound.
    if (currentTab == TAB_PET) {
        showPetGuidePopup();
    } else if (currentTab == TAB_SUPPORTER) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        GuidePopup* guide = GuidePopup::create(kTabsSupporterGuide);
        if (hud != nullptr && guide != nullptr) hud->addPopup(guide, true);
    }
}

namespace {

// A new-summon id stays until its record exists and can no longer be summoned.
template <class Record>
std::vector<int> tabsStillNew(const std::vector<int>& ids, Record* (UserInfo::*find)(int) const) {
    std::vector<int> kept;
    for (const int id : ids) {
        // The lookup is passed as a member pointer, which lets one template serve heroes and
        // creatures with their different record types.
        const Record* record = (UserInfo::getInstance().*find)(id);
        if (record == nullptr || record->isSummon()) kept.push_back(id);
    }
    return kept;
}

}  // namespace

void DeckView::close() {
    UserInfo& user = UserInfo::getInstance();
    // The stored list is replaced by the filtered one: with ids 3, 5 and 8, where only 5 has been
    // summoned, 3 and 8 are kept as new.
    user.setNewSummonCharacterList(tabsStillNew<InfoUnit>(user.getNewSummonCharacterList(), &UserInfo::getCharacter));
    user.setNewSummonZuvuvorList(tabsStillNew<InfoMonster>(user.getNewSummonZuvuvorList(), &UserInfo::getZuvuvor));
    parts.selectPanel->setVisible(false);
    closeChangeBlind();
    // The filters are shared by kind and can outlast this view, so their callbacks are emptied to
    // keep a later apply from reaching it. A kind without a popup is skipped.
    for (const char* kind : {FilterPopup::kDeckUnitSlot, FilterPopup::kDeckSupporterSlot, FilterPopup::kDeckCreatureSlot})
        if (FilterPopup* filter = FilterPopup::shared(kind)) filter->applyCallback = {};
}
