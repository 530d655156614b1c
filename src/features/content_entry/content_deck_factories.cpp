/*
 * Tells ContentDeckManager how to build the popups of the deck kinds listed here, by handing it
 * one creating function per DECK_ constant. The work is done in the initializer of a constant at
 * namespace scope, so it runs during static initialization and nothing has to call it. No popup is
 * built at that point, since only function pointers are passed on. SetDeckFactory must therefore
 * work before main has set anything up.
 */
#include "features/content_entry/ancient_boss_content_popups.h"
#include "features/content_entry/arena_content_popup.h"
#include "features/content_entry/counted_content_popups.h"
#include "features/content_entry/dungeon_content_popup.h"
#include "features/content_entry/free_start_content_popups.h"
#include "features/content_entry/new_arena_content_popup.h"
#include "features/content_entry/pet_dungeon_content_popups.h"
#include "features/content_entry/pub_dungeon_content_popup.h"
#include "features/content_entry/tribe_tower_content_popup.h"
#include "features/content_entry/zuvuvor_deck_popup.h"
#include "scene/content_deck/content_deck_manager.h"

namespace {

// Gives every popup class a function of the same type, because the create functions return
// different pointer types and could not be stored side by side.
template <class Popup>
PopupBase* makeDeck() {
    // The conversion to PopupBase is implicit, so a class without that base does not compile here;
    // a null from create is passed on.
    return Popup::create();
}

// The HUD's cached content decks are these entry popups.
const bool contentDecksInstalled = [] {
    using Manager = ContentDeckManager;
    // The compiler accepts any popup class with any constant, so check the pairing by eye when
    // adding or changing a line.
    Manager::SetDeckFactory(Manager::DECK_DUNGEON, &makeDeck<DungeonContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_EGG, &makeDeck<EggContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_CARROT, &makeDeck<CarrotContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_GENOME_TOWER, &makeDeck<GenomeTowerContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_LAB, &makeDeck<LabContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_GM_RAID, &makeDeck<GMRaidContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_RELIC, &makeDeck<RelicContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_MINI_MAP, &makeDeck<MiniMapContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_RUINS_EXPEDITION, &makeDeck<RuinsExpeditionContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_BUFF_SELECT, &makeDeck<BuffSelectContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_ARENA, &makeDeck<ArenaContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_COMPANY_RAID, &makeDeck<CompanyRaidContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_TEST_FIELD, &makeDeck<TestFieldContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_PUB_DUNGEON, &makeDeck<PubDungeonContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_ANCIENT_BOSS, &makeDeck<AncientBossContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_ANCIENT_BOSS_CHANGE, &makeDeck<AncientBossChangingContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_HALLOWEEN_DUNGEON, &makeDeck<HalloweenDungeonDeckPopup>);
    Manager::SetDeckFactory(Manager::DECK_MIRROR_MAP, &makeDeck<MirrorMapDeckPopup>);
    Manager::SetDeckFactory(Manager::DECK_ZUVUVOR_DUNGEON, &makeDeck<ZuvuvorDeckPopup>);
    Manager::SetDeckFactory(Manager::DECK_INDIANA, &makeDeck<IndianaContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_TRIBE_TOWER, &makeDeck<TribeTowerContentPopup>);
    Manager::SetDeckFactory(Manager::DECK_NEW_ARENA, &makeDeck<NewArenaContentPopup>);
    return true;
}();

}  // namespace
