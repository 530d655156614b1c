#pragma once
#include <array>

#include "platform/scene/node.h"

class PopupBase;

// The HUD's holder of the content entry decks: the team choice screens each content opens before
// it starts, and the ancient boss's hero change popup. Built once; it shows nothing itself.
class ContentDeckManager : public platform::Node {
public:
    // The decks the manager keeps, in the order of the contents, each made on first use by the
    // factory its screen registered.
    enum Deck : int {
        DECK_DUNGEON = 0,
        DECK_EGG,
        DECK_CARROT,
        DECK_GENOME_TOWER,
        DECK_LAB,
        DECK_GM_RAID,
        DECK_RELIC,
        DECK_MINI_MAP,
        DECK_RUINS_EXPEDITION,
        DECK_BUFF_SELECT,
        DECK_ARENA,
        DECK_NEW_ARENA,
        DECK_COMPANY_RAID,
        DECK_TEST_FIELD,
        DECK_PUB_DUNGEON,
        DECK_ANCIENT_BOSS,
        DECK_ANCIENT_BOSS_CHANGE,
        DECK_HALLOWEEN_DUNGEON,
        DECK_MIRROR_MAP,
        DECK_ZUVUVOR_DUNGEON,
        DECK_INDIANA,
        DECK_TRIBE_TOWER,
        DECK_COUNT
    };
    using DeckFactory = PopupBase* (*)();
    static DeckFactory SetDeckFactory(Deck deck, DeckFactory factory);

    static ContentDeckManager* create();
    bool init() override;
    ~ContentDeckManager() override;

    // The deck popup once made; null before, and nothing is made by asking.
    PopupBase* findDeck(Deck deck) const;

    // Each content's entry popup: made on first use, put on the HUD's popup list hidden (its
    // widgets are built on its first show) and kept for the run; null when it cannot be made.
    PopupBase* getDungeon() { return getDeck(DECK_DUNGEON); }
    PopupBase* getEgg() { return getDeck(DECK_EGG); }
    PopupBase* getCarrot() { return getDeck(DECK_CARROT); }
    PopupBase* getGenomeTower() { return getDeck(DECK_GENOME_TOWER); }
    PopupBase* getLab() { return getDeck(DECK_LAB); }
    PopupBase* getGMRaid() { return getDeck(DECK_GM_RAID); }
    PopupBase* getRelic() { return getDeck(DECK_RELIC); }
    PopupBase* getMiniMap() { return getDeck(DECK_MINI_MAP); }
    PopupBase* getRuinsExpedition() { return getDeck(DECK_RUINS_EXPEDITION); }
    PopupBase* getBuffSelect() { return getDeck(DECK_BUFF_SELECT); }
    PopupBase* getArena() { return getDeck(DECK_ARENA); }
    PopupBase* getNewArena() { return getDeck(DECK_NEW_ARENA); }
    PopupBase* getCompanyRaid() { return getDeck(DECK_COMPANY_RAID); }
    PopupBase* getTestField() { return getDeck(DECK_TEST_FIELD); }
    PopupBase* getPubDungeon() { return getDeck(DECK_PUB_DUNGEON); }
    // The ancient boss's entry popup and its hero change popup, two popups of one team.
    PopupBase* getAncientBoss() { return getDeck(DECK_ANCIENT_BOSS); }
    PopupBase* getAncientBossChange() { return getDeck(DECK_ANCIENT_BOSS_CHANGE); }
    PopupBase* getHalloweenDungeon() { return getDeck(DECK_HALLOWEEN_DUNGEON); }
    PopupBase* getMirrorMap() { return getDeck(DECK_MIRROR_MAP); }
    // The creature dungeon's team popup, cached here though it is no entry popup.
    PopupBase* getZuvuvorDungeon() { return getDeck(DECK_ZUVUVOR_DUNGEON); }
    PopupBase* getIndiana() { return getDeck(DECK_INDIANA); }
    PopupBase* getTribeTower() { return getDeck(DECK_TRIBE_TOWER); }

    const char* getTypeName() const override { return "ContentDeckManager"; }

protected:
    ContentDeckManager() = default;

public:
    // The entry popup of any content, made on first use as the getters above make theirs.
    PopupBase* getDeck(Deck deck);

private:

    // One reference each.
    std::array<PopupBase*, DECK_COUNT> decks{};
};
