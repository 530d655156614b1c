/*
 * Gives tests a player state with known contents. clear() runs before and after each test, and the
 * give helpers build records and hand them to UserInfo as a complete new list. A derived fixture
 * has to call the base SetUp before adding its own data and the base TearDown after removing it,
 * since clear() resets just the fields it names.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/records/info_equip.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/user_info.h"
#include "support/temp_dir.h"

// The player state is one object for the whole process: each test starts from empty record lists,
// no decks, deck index 0 everywhere and empty tables, and leaves them so.
class PlayerFixture : public ::testing::Test {
protected:
    // The defaults let a test name just the fields it cares about: {.id = 101, .evolution = 2} is
    // a level 1 hero with tribe 0 and no pieces.
    struct Hero {
        int id;
        int level = 1;
        int evolution = 0;
        int tribe = 0;
        int pieces = 0;
    };

    // Clearing here as well covers state left behind by tests that do not use this fixture.
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static UserInfo& user() { return UserInfo::getInstance(); }

    void clear() {
        UserInfo& info = user();
        info.setCharacters({});
        info.setPets({});
        info.setZuvuvors({});
        while (!info.getEquip().empty()) info.subEquip(info.getEquip().front()->getUniqueId());
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
        info.clearDeckInfos();
        info.initDeckInfosIdx();
        // The arena team has its own getter and is emptied slot by slot. Slot 0 is included,
        // although a newly made team holds hero 101 there.
        DeckInfo10Arena* arena = info.getDeckInfo10Arena();
        for (int slot = 0; slot < DeckInfo10Arena::kUnitEntries; ++slot) arena->setUnit(slot, 0);
        for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot) arena->setSupporter(slot, 0);
        // Park positions count from 1 up to and including the limit, unlike the zero-based slots
        // around them.
        for (int position = 1; position <= UserInfo::kMonParkSlots; ++position)
            info.setMonParkSlot(position, 0);
        for (int slot = 0; slot < UserInfo::kZuvuvorDungeonSlots; ++slot) info.setZuvuvorDungeonSlot(slot, 0);
        info.setSelectedTribeTower(0);
        info.setPortraitCheck({});
        loader_kit::reset();
    }

    // Heroes in list order.
    static void giveHeroes(std::initializer_list<Hero> heroes) {
        // The new list replaces the old one, so a second call does not add to the heroes of the
        // first.
        std::vector<InfoUnit*> records;
        for (const Hero& hero : heroes) {
            auto* record = new InfoUnit();
            CharacterTableValues values;
            values.idx = hero.id;
            record->setTableData(values);
            record->setLevel(hero.level);
            record->setEvolution(hero.evolution);
            record->setTribe(hero.tribe);
            record->setPiece(hero.pieces, false);
            records.push_back(record);
        }
        user().setCharacters(std::move(records));
    }

    // Owned creatures (level 1) of these ids.
    static void giveZuvuvors(std::initializer_list<int> ids) {
        std::vector<InfoMonster*> records;
        for (int id : ids) {
            auto* record = new InfoMonster();
            CharacterTableValues values;
            // The type is set explicitly here, whereas giveHeroes leaves it at its default.
            values.type = E_CHARACTER_TYPE::MONSTER;
            values.idx = id;
            record->setTableData(values);
            record->setLevel(1);
            records.push_back(record);
        }
        user().setZuvuvors(std::move(records));
    }

    static void givePets(std::initializer_list<int> ids) {
        std::vector<InfoPet*> records;
        for (int id : ids) {
            auto* record = new InfoPet();
            CharacterTableValues values;
            values.type = E_CHARACTER_TYPE::PET;
            values.idx = id;
            record->setTableData(values);
            records.push_back(record);
        }
        user().setPets(std::move(records));
    }

    // The ids of a returned member list, whose references it gives back.
    template <class Record>
    static std::vector<int> idsOf(std::vector<Record*> records) {
        // The id is read before release(), because the record may be gone afterwards. Pass just
        // lists whose references belong to the caller, and do not use their pointers again.
        std::vector<int> ids;
        for (Record* record : records) {
            ids.push_back(record->getIdx());
            static_cast<platform::Ref*>(record)->release();
        }
        return ids;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it exists during
    // both clear() calls.
    testing_support::WritableDir writable;
};
