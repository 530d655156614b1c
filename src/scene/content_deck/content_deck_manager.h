#pragma once
#include <array>

#include "platform/scene/node.h"

class PopupBase;

// The HUD's holder of the content entry decks: the team choice screens each content opens before
// it starts, and the ancient boss's hero change popup. Built once; it shows nothing itself.
class ContentDeckManager : public platform::Node {
public:
    // The decks the manager keeps, each made on first use by the factory its screen registered.
    enum Deck : int {
        DECK_EGG = 0,
        DECK_CARROT = 1,
        DECK_TEST_FIELD = 2,
        DECK_TRIBE_TOWER = 3,
        DECK_ANCIENT_BOSS_CHANGE = 4,
        DECK_ANCIENT_BOSS = 5,
        DECK_PUB_DUNGEON = 6,
        DECK_COUNT = 7
    };
    using DeckFactory = PopupBase* (*)();
    static DeckFactory SetDeckFactory(Deck deck, DeckFactory factory);

    static ContentDeckManager* create();
    bool init() override;
    ~ContentDeckManager() override;

    // The ancient boss's entry popup and its hero change popup, two popups of one team.
    PopupBase* getAncientBoss() { return getDeck(DECK_ANCIENT_BOSS); }
    PopupBase* getAncientBossChange() { return getDeck(DECK_ANCIENT_BOSS_CHANGE); }
    // The deck popup once made; null before, and nothing is made by asking.
    PopupBase* findDeck(Deck deck) const;

    // The cached deck popups of the egg and carrot pet dungeons and of the damage test field:
    // made on first use and put on the HUD's popup list (not shown); null without a factory.
    PopupBase* getEgg() { return getDeck(DECK_EGG); }
    PopupBase* getCarrot() { return getDeck(DECK_CARROT); }
    PopupBase* getTestField() { return getDeck(DECK_TEST_FIELD); }
    // The tribe tower's entry popup, made the same way.
    PopupBase* getTribeTower() { return getDeck(DECK_TRIBE_TOWER); }
    // The pub dungeon's entry popup, made the same way.
    PopupBase* getPubDungeon() { return getDeck(DECK_PUB_DUNGEON); }

    const char* getTypeName() const override { return "ContentDeckManager"; }

protected:
    ContentDeckManager() = default;

private:
    PopupBase* getDeck(Deck deck);

    // One reference each.
    std::array<PopupBase*, DECK_COUNT> decks{};
};
