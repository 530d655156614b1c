/*
 * Checks when a content lock opens and how the game words a closed one. A lock row pairs an unlock
 * type with a threshold, and CheckContentLock compares the threshold with the part of the player
 * state that the type selects. The fixture resets the progress fields that PlayerFixture does not
 * touch, and adds one main quest and a small text table. The message functions turn the same rows
 * into a toast, a short text and a bare core value.
 */
#include "state/presentation/content_locks.h"

#include <gtest/gtest.h>

#include <string>

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/guild/info_guild.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "state/player_fixture.h"
#include "toolkit/language.h"

namespace {

// The player starts at main quest 1, account level 0, outside any guild and with pub level 0.
class ContentLocksTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        resetPlayer();
        // Every entry is worded differently, so an expected string tells which key was used.
        Language::SetTextTable(0, {{"common_1990", "clear %d-%d"},
                                   {"common_1995", "%d-%d"},
                                   {"common_1991", "reach %d-%d"},
                                   {"common_1996", "at %d-%d"},
                                   {"common_1992", "level %d"},
                                   {"common_361", "Lv.%d"},
                                   {"common_1993", "join a guild"},
                                   {"common_1994", "guild"},
                                   {"str_pirupub_67", "pub level %d"}});
        // Main quest 5 is chapter 2, number 3, which is where the "2-3" in the messages comes
        // from. It is the one quest added here, so threshold 6 finds none.
        auto* quest = new InfoMainQuest();
        quest->setIdx(5);
        quest->setChapterIdx(2);
        quest->setChapterNum(3);
        GameManager::getInstance().story().mainQuestList.adopt(quest);
    }
    // The player fields and the text table are put back here because PlayerFixture::clear() does
    // not cover them.
    void TearDown() override {
        resetPlayer();
        Language::SetTextTable(0, {});
        PlayerFixture::TearDown();
    }

    static void resetPlayer() {
        UserInfo& info = user();
        info.mainQuestIdx = 1;
        info.setAccountLevel(0);
        info.setIsJoinGuild(false);
        info.getGuildInfo()->setIdx(0);
        info.setPubLV(0);
    }

    // A lock row kept alive by the test.
    struct Lock {
        // The row starts with the reference that the destructor gives back, so its pointer is
        // valid just as long as the Lock lives.
        Lock(int type, int threshold) : row(new InfoContentLock()) {
            row->setUnlock_type(type);
            row->setUnlock_idx(threshold);
        }
        ~Lock() { row->release(); }
        InfoContentLock* row;
    };
};

TEST_F(ContentLocksTest, EachUnlockTypeOpensOnItsOwnProgress) {
    UserInfo& info = user();
    // Type 1 needs the main quest to be past the threshold: with 5, quest 5 stays closed and quest
    // 6 opens. Types 2, 3 and 6 open on reaching it. Type 4 ignores the threshold and accepts
    // either the joined flag or a nonzero guild idx. Types 7 and 0 stay closed, for 7 even at
    // quest 100.
    const struct {
        int type;
        int threshold;
        void (*progress)(UserInfo&);
        bool open;
    } cases[] = {
        {1, 5, [](UserInfo& u) { u.mainQuestIdx = 5; }, false},
        {1, 5, [](UserInfo& u) { u.mainQuestIdx = 6; }, true},
        {2, 5, [](UserInfo& u) { u.mainQuestIdx = 5; }, true},
        {2, 5, [](UserInfo& u) { u.mainQuestIdx = 4; }, false},
        {3, 10, [](UserInfo& u) { u.setAccountLevel(9); }, false},
        {3, 10, [](UserInfo& u) { u.setAccountLevel(10); }, true},
        {4, 0, [](UserInfo&) {}, false},
        {4, 0, [](UserInfo& u) { u.setIsJoinGuild(true); }, true},
        {4, 0, [](UserInfo& u) { u.getGuildInfo()->setIdx(77); }, true},
        {6, 3, [](UserInfo& u) { u.setPubLV(2); }, false},
        {6, 3, [](UserInfo& u) { u.setPubLV(3); }, true},
        {7, 0, [](UserInfo& u) { u.mainQuestIdx = 100; }, false},
        {0, 0, [](UserInfo&) {}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each case starts from the reset player. Without this, the joined flag of one guild case
        // would still be set in the next, which is meant to open through the guild idx alone.
        resetPlayer();
        cases[i].progress(info);
        Lock lock(cases[i].type, cases[i].threshold);
        EXPECT_EQ(ContentLocks::CheckContentLock(lock.row), cases[i].open) << "case " << i;
    }
    EXPECT_FALSE(ContentLocks::CheckContentLock(nullptr));
}

TEST_F(ContentLocksTest, AHeroLockNeedsOneHeroAtTheEvolutionWhateverThePubLevel) {
    Lock lock(5, 3);
    // Pub level 10 is above the threshold of 3, so the lock would open here if type 5 were
    // measured by the pub level.
    user().setPubLV(10);
    EXPECT_FALSE(ContentLocks::CheckContentLock(lock.row));
    // The evolutions 2 and 1 add up to 3, yet the lock stays closed, because a single hero has to
    // reach the threshold.
    giveHeroes({{.id = 101, .evolution = 2}, {.id = 102, .evolution = 1}});
    EXPECT_FALSE(ContentLocks::CheckContentLock(lock.row));
    giveHeroes({{.id = 101, .evolution = 2}, {.id = 102, .evolution = 3}});
    EXPECT_TRUE(ContentLocks::CheckContentLock(lock.row));
}

TEST_F(ContentLocksTest, TheCharacterTablesAskThePlayerStateThroughTheLockTable) {
    auto* row = new InfoContentLock();
    row->setIdx(40);
    row->setUnlock_type(3);
    row->setUnlock_idx(5);
    // IsContentOpen finds the row by its idx and then judges it by the current account level, so
    // the same row 40 goes from closed at level 0 to open at level 5. An idx without a row, such
    // as 41, counts as closed.
    GameManager::getInstance().guide().contentLockList.adopt(row);
    CharacterTables& characters = GameManager::getInstance().characters();
    EXPECT_FALSE(characters.IsContentOpen(40));
    user().setAccountLevel(5);
    EXPECT_TRUE(characters.IsContentOpen(40));
    EXPECT_FALSE(characters.IsContentOpen(41));
}

TEST_F(ContentLocksTest, MessagesWordEachUnlockTypeInThreeForms) {
    // "ERROR" is the answer when a form has no wording or its quest is missing. Type 6 has a toast
    // but no short or core text, and types 1 and 2 share the core "2-3" while their toasts differ.
    const struct {
        int type;
        int threshold;
        const char* toast;
        const char* shortText;
        const char* core;
    } cases[] = {
        {1, 5, "clear 2-3", "2-3", "2-3"},  {2, 5, "reach 2-3", "at 2-3", "2-3"},
        {1, 6, "ERROR", "ERROR", "ERROR"},  // no main quest 6
        {3, 12, "level 12", "Lv.12", "12"}, {4, 0, "join a guild", "guild", "guild"},
        {5, 3, "ERROR", "ERROR", "ERROR"},  {6, 4, "pub level 4", "ERROR", "ERROR"},
        {9, 1, "ERROR", "ERROR", "ERROR"},
    };
    for (const auto& c : cases) {
        Lock lock(c.type, c.threshold);
        EXPECT_EQ(GameManager::GetContentLockMsg(lock.row), c.toast) << c.type;
        EXPECT_EQ(GameManager::GetContentLockMsgShort(lock.row), c.shortText) << c.type;
        EXPECT_EQ(GameManager::GetContentLockMsgCore(lock.row), c.core) << c.type;
    }
    // A missing row gives an empty text, not "ERROR".
    EXPECT_EQ(GameManager::GetContentLockMsg(nullptr), "");
    EXPECT_EQ(GameManager::GetContentLockMsgShort(nullptr), "");
    EXPECT_EQ(GameManager::GetContentLockMsgCore(nullptr), "");
}

TEST_F(ContentLocksTest, ToDoTypesMapToTheirLocks) {
    // The mapping follows no formula (12 gives 11, 16 gives 49), so it is checked by samples.
    // Values just outside the range, -1 and 35, give 0.
    const struct {
        int todo;
        int lock;
    } cases[] = {{0, 9},   {3, 2},   {11, 10}, {12, 11}, {16, 49}, {23, 63},
                 {24, 30}, {29, 93}, {34, 92}, {-1, 0},  {35, 0}};
    for (const auto& c : cases) EXPECT_EQ(GameManager::getTodoTypeToLockType(c.todo), c.lock) << c.todo;
}

}  // namespace
