#include "features/content_entry/ancient_boss_content_popups.h"
#include "features/content_entry/counted_content_popups.h"
#include "features/content_entry/pet_dungeon_content_popups.h"
#include "features/content_entry/pub_dungeon_content_popup.h"
#include "features/content_entry/tribe_tower_content_popup.h"
#include "scene/content_deck/content_deck_manager.h"

namespace {

PopupBase* makeEggDeck() { return EggContentPopup::create(); }
PopupBase* makeCarrotDeck() { return CarrotContentPopup::create(); }
PopupBase* makeTestFieldDeck() { return TestFieldContentPopup::create(); }
PopupBase* makeTribeTowerDeck() { return TribeTowerContentPopup::create(); }
PopupBase* makeAncientBossChangeDeck() { return AncientBossChangingContentPopup::create(); }
PopupBase* makeAncientBossDeck() { return AncientBossContentPopup::create(); }
PopupBase* makePubDungeonDeck() { return PubDungeonContentPopup::create(); }

// The HUD's cached content decks are these entry popups.
const bool contentDecksInstalled = [] {
    ContentDeckManager::SetDeckFactory(ContentDeckManager::DECK_EGG, &makeEggDeck);
    ContentDeckManager::SetDeckFactory(ContentDeckManager::DECK_CARROT, &makeCarrotDeck);
    ContentDeckManager::SetDeckFactory(ContentDeckManager::DECK_TEST_FIELD, &makeTestFieldDeck);
    ContentDeckManager::SetDeckFactory(ContentDeckManager::DECK_TRIBE_TOWER, &makeTribeTowerDeck);
    ContentDeckManager::SetDeckFactory(ContentDeckManager::DECK_ANCIENT_BOSS_CHANGE, &makeAncientBossChangeDeck);
    ContentDeckManager::SetDeckFactory(ContentDeckManager::DECK_ANCIENT_BOSS, &makeAncientBossDeck);
    ContentDeckManager::SetDeckFactory(ContentDeckManager::DECK_PUB_DUNGEON, &makePubDungeonDeck);
    return true;
}();

}  // namespace
