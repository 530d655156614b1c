/*
 * Checks the pub and its NPCs: who stands where, what picture, title and alarm dot they show, and
 * what a tap on a speech box sends and opens. A test fills the shared tables in GameManager and
 * the player's state in UserInfo, then enters with joinPub(), which builds NPCs from the rows of
 * the current pub level, or builds one alone with standAlone(). Rows, guests and locks go in
 * before that build. Replies to server reads need the main thread pumped before a screen opens.
 * The tables outlive a test, so each test clears what TearDown() does not.
 */
#include "scene/pub/pub_npc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "daily_quest_generated.h"
#include "data/characters/info_unit.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/info_pub_object.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "data/pub/pub_tables.h"
#include "platform/core/random.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/field_move_fixture.h"
#include "scene/pub/town_pub.h"
#include "scene/town/talk_box.h"
#include "toolkit/zub_sprite_button.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/user_info.h"
#include "data/guide/info_tutorial.h"
#include "data/loader_kit.h"
#include <fstream>
#include <sstream>
#include "platform/input/touch.h"
#include "platform/io/user_default.h"
#include "platform/kits/attribution_kit.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"

namespace {

using scene_test::FieldMoveTest;

class PubNpcTest : public FieldMoveTest {
protected:
    // A fixed seed makes random draws, such as the guests' emotion waits, repeat from run to run.
    // Pub level 2 is what makes rows added with level 2 the ones that joinPub() stands up.
    void SetUp() override {
        FieldMoveTest::SetUp();
        platform::Random::seedEngine(31);
        UserInfo::getInstance().setPubLV(2);
    }
    // Leaves the pub first, while the rows and the scene still exist, and does so even for tests
    // that never entered or have already left, so outPub() has to accept both. Guest records,
    // guest quests, content locks, daily quests and tutorial steps are not cleared here; a test
    // that fills those does it itself.
    void TearDown() override {
        scene->getTownPub()->outPub();
        GameManager::getInstance().pub().pubObjectList.clear();
        UserInfo::getInstance().getPubGuest().clear();
        UserInfo::getInstance().setPubLV(0);
        FieldMoveTest::TearDown();
    }

    // The position is relative to the pub, not to the field: the tests see 621 added to x and 808
    // taken from y, so a row at (-100, 1000) stands at (521, 192). The list adopts the new row, so
    // no release() follows, unlike in meetGuest().
    static void addRow(int level, int type, float x, float y) {
        auto* row = new InfoPubObject();
        row->setPubLV(level);
        row->setNpcType(type);
        row->setNpcName("npc_name");
        row->setPos(platform::Vec2(x, y));
        GameManager::getInstance().pub().pubObjectList.adopt(row);
    }

    // Records a guest as met by the player. pushBack() takes a reference of its own, so the one
    // from new is dropped afterwards.
    static void meetGuest(int type, int idx) {
        auto* guest = new InfoPubMyGuest();
        guest->setNpcType(type);
        guest->setNpcIdx(idx);
        UserInfo::getInstance().getPubGuest().pushBack(guest);
        guest->release();
    }

    // The NPCs the pub holds now, released again at once (the pub keeps them).
    // An NPC of that type outside the pub, built from a row of its own.
    static platform::RefPtr<PubNPC> standAlone(int type) {
        PubNPC* npc = PubNPC::create();
        auto* row = new InfoPubObject();
        row->setNpcType(type);
        npc->setInfo(row, 0, 0);
        row->release();
        return platform::RefPtr<PubNPC>(npc);
    }

    // getNPC() hands out its NPCs with an added reference, which is given back here. The returned
    // pointers are therefore borrowed: they are good while the pub holds the NPCs, and a test that
    // reads one after outPub() must take a RefPtr first.
    std::vector<PubNPC*> npcs() const {
        std::vector<PubNPC*> list = scene->getTownPub()->getNPC();
        for (PubNPC* npc : list) npc->release();
        return list;
    }
};

TEST_F(PubNpcTest, ThePubStandsOneNpcPerRowOfItsLevelAndGuestPlacesTakeMetGuestsOnce) {
    addRow(2, 1, -100, 1000);
    addRow(2, 7, 0, 900);
    addRow(2, 7, 50, 900);
    addRow(2, 7, 100, 900);
    // Belongs to another pub level, so it must not produce an NPC at level 2.
    addRow(3, 2, 0, 0);
    meetGuest(1, 11);
    meetGuest(3, 12);
    scene->getTownPub()->joinPub();
    EXPECT_TRUE(scene->getTownPub()->isVisible());

    const std::vector<PubNPC*> list = npcs();
    // The master and two of the three guest places: only two guests have been met.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->getInfo()->getNpcType(), 1);
    EXPECT_EQ(list[0]->getPosition(), platform::Vec2(521, 192));
    EXPECT_EQ(list[0]->getParent(), scene->getField());
    // The z-order is 2000 minus the field y, here 1808, so an NPC standing lower on the screen is
    // drawn in front of those behind it.
    EXPECT_EQ(list[0]->getLocalZOrder(), 2000 - 192);
    EXPECT_EQ(list[0]->getGuestNpcType(), 0);
    // Collected in a set because which guest lands on which place is not part of the check, only
    // that 11 and 12 both appear. With a list of three NPCs, a guest seated twice would leave one
    // of them out.
    std::set<int> guests;
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->getInfo()->getNpcType(), 7);
        guests.insert(list[i]->getGuestNpcIdx());
    }
    EXPECT_EQ(guests, (std::set<int>{11, 12})) << "each met guest takes one place";

    // Keeps the master alive past outPub(), so that its missing parent can be read.
    const platform::RefPtr<PubNPC> held(list[0]);
    scene->getTownPub()->outPub();
    EXPECT_FALSE(scene->getTownPub()->isVisible());
    EXPECT_TRUE(npcs().empty());
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(PubNpcTest, PubNpcsPointAtANearLeaderExceptAtGuestPlaces) {
    addRow(2, 2, 0, 1000);
    addRow(2, 7, 100, 1000);
    meetGuest(2, 5);
    addField(12, 7, 108, 2);
    standAt(12, 7);
    scene->setCurrentFieldType(108);
    scene->getTownPub()->joinPub();
    const std::vector<PubNPC*> list = npcs();
    ASSERT_EQ(list.size(), 2u);
    PubNPC* card = list[0];
    PubNPC* guest = list[1];

    // Static because the character is built from its address and joins the battle team, which can
    // outlast this test's body.
    static InfoUnit hero;
    hero.setIdx(101);
    Character* leader = Character::create(&hero, true, CharacterNode::PLACE_FIELD, false);
    scene->getBattle()->addMyTeam(leader);
    scene->getField()->addChild(leader);
    scene->setLeaderCharacter(nullptr);

    // Despite its name, dx is added to the y coordinate. The reach includes 200 and ends before
    // 201, and the last case brings the leader back from outside, so the pointer has to come on
    // again after going off. The guest place is 100 to the side of the card dealer: in the first
    // case the leader is within reach of both, yet only the dealer points.
    const struct {
        float dx;
        bool cardPoints;
    } cases[] = {{0.0f, true}, {200.0f, true}, {201.0f, false}, {50.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        leader->setPosition(card->getPosition() + platform::Vec2(0.0f, c.dx));
        scene->checkField();
        EXPECT_EQ(card->getPointer()->isVisible(), c.cardPoints);
        EXPECT_FALSE(guest->getPointer()->isVisible());
    }
    // Beside the guest place too, the guest never points.
    leader->setPosition(guest->getPosition());
    scene->checkField();
    EXPECT_FALSE(guest->getPointer()->isVisible());
    // The pointer bobs down to 60 and back.
    leader->setPosition(card->getPosition());
    scene->checkField();
    // A quarter of a second brings the pointer to the low end of its bob; the tolerance of 0.5
    // allows for the frame steps not landing exactly there.
    platform::Director::getInstance()->step(0.25f);
    EXPECT_NEAR(card->getPointer()->getPositionY(), 60.0f, 0.5f);

    // An NPC hidden by the pub keeps its pointer as it was.
    card->setVisible(false);
    // At 500 away a visible NPC would lose its pointer. checkField() passes over a hidden one, so
    // the pointer keeps the state from the check before.
    leader->setPosition(card->getPosition() + platform::Vec2(0.0f, 500.0f));
    scene->checkField();
    EXPECT_TRUE(card->getPointer()->isVisible());
}

TEST_F(PubNpcTest, EachTypeShowsItsPictureTitleNameAndSpeechBox) {
    // The rows carry the text key npc_name, not a name to show; this table turns it into the
    // string the label is expected to have.
    Language::SetTextTable(0, {{"npc_name", "Bartholomew"}});
    // Provides the skeleton files that the master, card dealer and quest board are drawn from.
    writeKeptSkeleton("res/character/npc/npc");
    addRow(2, 1, -100, 1000);
    addRow(2, 2, 100, 1000);
    addRow(2, 5, 0, 1000);
    addRow(2, 6, 200, 1000);
    addRow(2, 8, 300, 1000);
    scene->getTownPub()->joinPub();
    const std::vector<PubNPC*> list = npcs();
    ASSERT_EQ(list.size(), 5u);
    // In the order of the rows above. The sign of facing follows the row's x: -100 gives 2.7,
    // while 100 and also exactly 0 give -2.7, so the middle itself counts as the right side. The
    // last two types have no animation, and their facing is not checked.
    const struct {
        const char* title;  // null: the plate is hidden
        const char* animation;  // null: a plain picture
        float facing;
    } expected[] = {
        {"MASTER", "pub_info_idle", 2.7f},
        {"CARD", "pub_card_idle", -2.7f},
        {"QUEST BOARD", "_idle", -2.7f},
        {"GUEST BOOK", nullptr, 0.0f},
        {nullptr, nullptr, 0.0f},
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        PubNPC* npc = list[i];
        EXPECT_TRUE(npc->getShadow()->isVisible());
        EXPECT_TRUE(npc->getTalkBox()->isVisible()) << "every NPC but a guest has its speech box";
        EXPECT_EQ(npc->getTalkBox()->getOwner(), npc);
        EXPECT_EQ(npc->getNamePlate()->isVisible(), expected[i].title != nullptr);
        EXPECT_EQ(npc->getNameLabel()->getString(), "Bartholomew");
        if (expected[i].title != nullptr) {
            EXPECT_EQ(npc->getTitleLabel()->getString(), expected[i].title);
            // The plate fits the wider of its two labels with 28 added in total, so a long name
            // widens it even under a short title.
            const float widest = std::max(npc->getTitleLabel()->getContentSize().width,
                                          npc->getNameLabel()->getContentSize().width);
            EXPECT_FLOAT_EQ(npc->getNamePlate()->getContentSize().width, widest + 28.0f);
        }
        if (expected[i].animation != nullptr) {
            ASSERT_NE(npc->getSkeleton(), nullptr);
            EXPECT_TRUE(npc->getSkeleton()->isVisible());
            // The idle animation plays on track 1, so track 1 has to be asked for it.
            platform::TrackEntry* entry = npc->getSkeleton()->getCurrent(1);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->getAnimationName(), expected[i].animation);
            EXPECT_FLOAT_EQ(npc->getSkeleton()->getScaleX(), expected[i].facing) << "left of the middle faces right";
            EXPECT_FALSE(npc->getPicture()->isVisible());
        } else {
            EXPECT_TRUE(npc->getPicture()->isVisible());
        }
    }
    // An anchor y of -0.5 lies half a picture height below the bottom edge, which draws the whole
    // picture above the NPC's position.
    EXPECT_EQ(list[3]->getPicture()->getAnchorPoint(), platform::Vec2(0.5f, -0.5f)) << "the guest book stands raised";
    // The text table is shared by the whole process, so it is emptied for the tests that follow.
    Language::SetTextTable(0, {});
}

TEST_F(PubNpcTest, AGuestHasNoSpeechBoxAndPlaysAnEmotionNowAndThen) {
    writeKeptSkeleton("res/mainquest/main_obj");
    writeKeptSkeleton("res/mainquest/emotion");
    // The guest record and the met guest below share type 1 and index 11. That pair is how the NPC
    // at the guest place finds its resource, 1028, and from it the animation obj_1028_1.
    auto* record = new InfoPubGuest();
    record->setNpcType(1);
    record->setNpcIdx(11);
    record->setResourceIdx(1028);
    GameManager::getInstance().pub().pubGuestList.adopt(record);
    addRow(2, 7, 0, 900);
    meetGuest(1, 11);
    scene->getTownPub()->joinPub();
    const std::vector<PubNPC*> list = npcs();
    ASSERT_EQ(list.size(), 1u);
    PubNPC* guest = list[0];
    EXPECT_FALSE(guest->getTalkBox()->isVisible());
    EXPECT_FALSE(guest->getNamePlate()->isVisible());
    ASSERT_NE(guest->getSkeleton(), nullptr);
    EXPECT_EQ(guest->getSkeleton()->getCurrent(1)->getAnimationName(), "obj_1028_1");
    EXPECT_FLOAT_EQ(guest->getPictureScale(), 1.5f) << "resource 1028 is drawn small";
    // The sign depends on which way the guest faces, so only the size of the scale is compared.
    EXPECT_FLOAT_EQ(std::abs(guest->getSkeleton()->getScaleX()), 1.5f);
    ASSERT_TRUE(guest->isEmotionRunning());
    const float first = guest->getEmotionDelay();
    EXPECT_GE(first, 1.0f);
    EXPECT_LE(first, 20.0f);
    ASSERT_NE(guest->getEmotion(), nullptr);

    // The pub's ticker counts 0.2 s a step; the emotion shows once the wait is over.
    stepSeconds(first - 0.3f);
    EXPECT_FALSE(guest->getEmotion()->isVisible());
    stepSeconds(0.6f);
    EXPECT_TRUE(guest->getEmotion()->isVisible());
    EXPECT_FALSE(guest->isEmotionRunning());
    // The one-second emotion ends and the next wait is 10 to 20 s.
    stepSeconds(1.1f);
    EXPECT_FALSE(guest->getEmotion()->isVisible());
    EXPECT_TRUE(guest->isEmotionRunning());
    EXPECT_GE(guest->getEmotionDelay(), 9.0f);
    EXPECT_LE(guest->getEmotionDelay(), 20.0f);

    // Once out of the pub, nothing counts any more.
    const platform::RefPtr<PubNPC> held(guest);
    scene->getTownPub()->outPub();
    const float left = held->getEmotionDelay();
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(held->getEmotionDelay(), left);
    GameManager::getInstance().pub().pubGuestList.clear();
}

TEST_F(PubNpcTest, TheCardDealersDotShowsWhileATradeOfSomeClassIsUnused) {
    // For the locks, true means open. Lock 75 gates the dealer as a whole, 71 the plain trades and
    // 72 the advert trades. The dot needs 75 open and at least one kind that is both open and
    // unused: with 72 closed, 0 plain trades used is enough by itself, while with 71 closed it is
    // 0 advert trades. One use of a kind in a class counts as used up.
    const struct {
        const char* what;
        bool lock75;
        bool lock71;
        bool lock72;
        int tradesUsed;
        int advertTradesUsed;
        bool dot;
    } cases[] = {
        {"trades left", true, true, false, 0, 1, true},
        {"advert trades left", true, false, true, 1, 0, true},
        {"all used", true, true, true, 1, 1, false},
        {"dealer locked", false, true, true, 0, 0, false},
        {"both kinds locked", true, false, false, 0, 0, false},
    };
    UserInfo& user = UserInfo::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::getInstance().guide().contentLockList.clear();
        setLock(75, c.lock75);
        setLock(71, c.lock71);
        setLock(72, c.lock72);
        // All five classes get the same counts, so no class left over from an earlier case can
        // light the dot.
        for (int heroClass = 1; heroClass <= 5; ++heroClass) {
            user.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(heroClass), c.tradesUsed);
            user.setPubADSHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(heroClass), c.advertTradesUsed);
        }
        // A new NPC for each case, since the dot is worked out when the NPC is built from its row.
        EXPECT_EQ(standAlone(2)->isAlarmShown(), c.dot);
    }
    GameManager::getInstance().guide().contentLockList.clear();
}

TEST_F(PubNpcTest, TheGuestBookDotShowsForAGuestWhoseNextQuestIsDone) {
    setLock(87, true);
    // Quest 501 asks for a count of 3 on the pair type 2, type index 9. The player's progress
    // record below has no quest index; it is matched by that same pair.
    auto* quest = new InfoPubGuestQuest();
    quest->setIdx(501);
    quest->setType(2);
    quest->setTypeIdx(9);
    quest->setCount(3);
    GameManager::getInstance().pub().pubGuestQuestList.adopt(quest);
    auto* guest = new InfoPubGuest();
    guest->setNpcType(1);
    guest->setNpcIdx(11);
    // Quest slots count from 1 while a guest's level counts from 0: a guest at level 0 works on
    // slot 1. Slot 2 is never filled, which is why the case at level 1 shows no dot.
    guest->setQuest(1, 501);
    GameManager::getInstance().pub().pubGuestList.adopt(guest);
    auto* progress = new InfoPubMyGuestQuest();
    progress->setType(2);
    progress->setTypeIdx(9);
    UserInfo::getInstance().getPubGuestQuest().pushBack(progress);
    progress->release();

    const struct {
        const char* what;
        int count;
        int metLevel;  // -1: not met
        // 0 means the guest waits for nothing. With 501, that quest's type index of 9 is the main
        // quest needed, so main quest 8 holds the dot back and 9 lets it show.
        int listType;
        int mainQuest;
        bool dot;
    } cases[] = {
        {"not met, first quest short", 2, -1, 0, 1, false},
        {"not met, first quest done", 3, -1, 0, 1, true},
        {"met at level 0, its first quest done", 3, 0, 0, 1, true},
        {"met at level 1: the second quest has no record", 3, 1, 0, 1, false},
        // The list type names a guest quest whose type index is the main quest it waits for.
        {"listed behind a main quest not yet reached", 3, 0, 501, 8, false},
        {"listed behind the main quest reached", 3, 0, 501, 9, true},
        {"met past the last level", 3, 5, 0, 1, false},
    };
    const int mainQuest = UserInfo::getInstance().mainQuestIdx;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        progress->setCount(c.count);
        UserInfo::getInstance().mainQuestIdx = c.mainQuest;
        // The guest is met afresh in each case, so that no level or list type carries over; a
        // level of -1 leaves the list empty.
        UserInfo::getInstance().getPubGuest().clear();
        if (c.metLevel >= 0) {
            meetGuest(1, 11);
            UserInfo::getInstance().getPubGuest().at(0)->setLevel(c.metLevel);
            UserInfo::getInstance().getPubGuest().at(0)->setListType(c.listType);
        }
        EXPECT_EQ(PubNPC::checkGuestAlarm(1), c.dot);
        EXPECT_EQ(standAlone(6)->isAlarmShown(), c.dot);
    }
    // The main quest index is global player state that TearDown() does not put back.
    UserInfo::getInstance().mainQuestIdx = mainQuest;

    // The pub redraws its guest book's dot when a reply changed the progress.
    addRow(2, 6, 0, 1000);
    scene->getTownPub()->joinPub();
    const std::vector<PubNPC*> list = npcs();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0]->isAlarmShown()) << "met past the last level";
    // Forgetting the guest makes its first quest the next one again, and the progress still stands
    // at 3, so the dot is now due. It appears only once checkAlarm() is called with the guest
    // book's type, 6; a call for type 2 leaves it as it was.
    UserInfo::getInstance().getPubGuest().clear();
    scene->getTownPub()->checkAlarm(2);
    EXPECT_FALSE(list[0]->isAlarmShown()) << "another type";
    scene->getTownPub()->checkAlarm(6);
    EXPECT_TRUE(list[0]->isAlarmShown());
    progress->setCount(0);
    scene->getTownPub()->checkAlarm(6);
    EXPECT_FALSE(list[0]->isAlarmShown());
    UserInfo::getInstance().getPubGuestQuest().clear();
    GameManager::getInstance().pub().pubGuestList.clear();
    GameManager::getInstance().pub().pubGuestQuestList.clear();
    GameManager::getInstance().guide().contentLockList.clear();
}

TEST_F(PubNpcTest, ATapOnTheSpeechBoxOpensTheScreenAfterItsReadsBehindItsLock) {
    transport->fallback({200, unreadReply(), ""});
    std::vector<std::string> toasts;
    // A copy of the installed handlers, put back at the end, because the replacement toast writes
    // into a local vector.
    const MessageScreens installed = PacketManager::screens();
    PacketManager::screens().toast = [&toasts](const std::string& text) { toasts.push_back(text); };
    std::vector<int> opened;
    // SetScreenOpener() returns the opener it replaces. That one is restored at the end, since the
    // one set here refers to the local list.
    const PubNPC::ScreenOpener before =
        PubNPC::SetScreenOpener([&opened](int type, const char*) { opened.push_back(type); });
    // Reduces the transfers to the pub reads of interest, in the order they were sent. A path
    // counts only when it is followed by a slash, a question mark or the end of the URL, so a
    // longer path that merely starts the same way is not taken for it. Earlier transfers are not
    // dropped, so the result grows over the test.
    const auto sentPaths = [this] {
        std::vector<std::string> paths;
        for (const platform::HttpTransfer& transfer : transport->transfers()) {
            for (const char* path : {"v0/user/pub/guestList", "v0/user/pub/guestquestList", "v0/user/pub/dungeon",
                                     "v1/user/pub/exchangeHero"}) {
                if (transfer.url.find(std::string(path) + "/") != std::string::npos ||
                    transfer.url.ends_with(path) || transfer.url.find(std::string(path) + "?") != std::string::npos)
                    paths.push_back(path);
            }
        }
        return paths;
    };

    // The guest book behind a closed lock only tells why.
    setLock(87, false);
    const platform::RefPtr<PubNPC> book = standAlone(6);
    book->getTalkBox()->onClick();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(sentPaths().empty());
    EXPECT_TRUE(opened.empty());

    // Open, the tap reads the guests, then their quests, then opens the book.
    GameManager::getInstance().guide().contentLockList.clear();
    setLock(87, true);
    book->getTalkBox()->onClick();
    // The opener runs once the replies to both reads have been handled on the main thread, so the
    // test pumps until then instead of checking right after the tap.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"v0/user/pub/guestList", "v0/user/pub/guestquestList"}));
    EXPECT_EQ(opened, std::vector<int>{6});

    // The dungeon has no lock of its own; the quest board's tap opens nothing.
    opened.clear();
    const platform::RefPtr<PubNPC> dungeon = standAlone(8);
    dungeon->getTalkBox()->onClick();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<int>{8});
    // The dungeon's read is already among the transfers, so the quest board's tap is judged by the
    // count not growing. The toast count stays at 1 from the locked guest book, which shows that
    // neither of these taps was refused with a message.
    const std::size_t sent = transport->transfers().size();
    const platform::RefPtr<PubNPC> board = standAlone(5);
    board->getTalkBox()->onClick();
    EXPECT_EQ(transport->transfers().size(), sent);
    EXPECT_EQ(toasts.size(), 1u);

    // The card dealer's dot goes with the tap; the master's stays until its reads are answered.
    const struct {
        const char* what;
        int type;
        std::vector<int> locks;
        bool dotWhileReading;
    } dots[] = {
        {"card dealer", 2, {75, 71}, false},
        {"master", 1, {70, 72}, true},
    };
    UserInfo& user = UserInfo::getInstance();
    // Both dots have to be lit before the tap. No waiting time left lights the master's, and no
    // trade used in any class lights the dealer's.
    user.setPubAdsContributeSeconds(0);
    for (int heroClass = 1; heroClass <= 5; ++heroClass)
        user.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(heroClass), 0);
    for (const auto& c : dots) {
        SCOPED_TRACE(c.what);
        GameManager::getInstance().guide().contentLockList.clear();
        for (int lock : c.locks) setLock(lock, true);
        const platform::RefPtr<PubNPC> npc = standAlone(c.type);
        ASSERT_TRUE(npc->isAlarmShown());
        opened.clear();
        npc->getTalkBox()->onClick();
        // Guards the check of the dot that follows: it means something only while the reply has
        // not been handled yet.
        ASSERT_TRUE(opened.empty()) << "the read is still out";
        EXPECT_EQ(npc->isAlarmShown(), c.dotWhileReading);
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !opened.empty(); }));
        EXPECT_EQ(opened, std::vector<int>{c.type});
        EXPECT_FALSE(npc->isAlarmShown());
    }

    // Both handlers capture locals of this test by reference, so they must not stay installed
    // after it returns.
    PubNPC::SetScreenOpener(before);
    PacketManager::screens() = installed;
    GameManager::getInstance().guide().contentLockList.clear();
}

// Entering counts quest 1034 and tells the server only while the day's quest, or else the week's,
// still wants it.
TEST_F(PubNpcTest, EnteringThePubCountsItsDailyQuestWhileTheDayOrWeekStillWantsIt) {
    transport->fallback({200, unreadReply(), ""});
    // dailyType 0 is the day's quest and 1 the week's. The entry is reported when either one is
    // below its required count, and then each quest still short goes up by one. With the day at 1
    // of 1 and the week at 1 of 3, the day stays at 1 and the week becomes 2.
    struct Quest {
        int dailyType;
        int count;
        int required;
    };
    const struct Case {
        const char* name;
        std::vector<Quest> quests;
        bool counted;
    } cases[] = {
        {"the day's quest unfinished", {{0, 0, 1}, {1, 5, 5}}, true},
        {"the day done, the week's unfinished", {{0, 1, 1}, {1, 1, 3}}, true},
        {"only a week's quest, unfinished", {{1, 0, 2}}, true},
        {"both done", {{0, 1, 1}, {1, 3, 3}}, false},
        {"no quest of that index", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::getInstance().quests().questDailyList.clear();
        // Borrowed pointers: the list adopts the quests, so they are valid until it is cleared at
        // the start of the next case or after the loop.
        std::vector<InfoQuestDaily*> made;
        for (const Quest& q : c.quests) {
            auto* quest = new InfoQuestDaily();
            quest->setIdx(1034);
            quest->setDailyType(q.dailyType);
            QuestDailyLevel step;
            step.setQuestCount(q.required);
            // A single level, so its count is the one the quest has to reach.
            quest->addLevel(step);
            quest->setCount(q.count);
            GameManager::getInstance().quests().questDailyList.adopt(quest);
            made.push_back(quest);
        }
        // Drops the requests of the case before, so that an old report of quest 1034 cannot pass
        // for a new one.
        transport->forgetTransfers();
        scene->getTownPub()->joinPub();
        support::settleMainThread();
        EXPECT_EQ(reportedDailyQuests(), c.counted ? std::vector<int>{1034} : std::vector<int>{});
        for (std::size_t i = 0; i < made.size(); ++i) {
            const Quest& q = c.quests[i];
            // A finished quest keeps its count even when the entry is reported for the other one:
            // at 5 of 5 it stays 5 while the day's goes from 0 to 1.
            EXPECT_EQ(made[i]->getCount(), c.counted && q.count < q.required ? q.count + 1 : q.count) << i;
        }
        // Leaves again so that the next case's joinPub() is a real entry.
        scene->getTownPub()->outPub();
    }
    GameManager::getInstance().quests().questDailyList.clear();
}

TEST_F(PubNpcTest, TheMastersAndTheBonusEquipmentsDotsFollowTheirRules) {
    UserInfo& user = UserInfo::getInstance();
    // The master (type 1) needs lock 70 open, and then either 72 open with no advert wait or 73
    // open with no sales wait. With 70 alone open, both waits at 0 still give no dot. Type 3 needs
    // lock 82 open, and then either no equipment registered or its wait at 0: index 0 lights the
    // dot even with 500 s on the clock, while index 31 with 500 s does not.
    const struct {
        const char* what;
        int type;
        std::vector<int> open;
        int advertWait;
        unsigned salesWait;
        int equipment;
        int equipmentWait;
        bool dot;
    } cases[] = {
        {"the ad investment is free", 1, {70, 72, 73}, 0, 60, 0, 0, true},
        {"the sales are ready", 1, {70, 73}, 30, 0, 0, 0, true},
        {"both wait", 1, {70, 72, 73}, 30, 60, 0, 0, false},
        {"the ad investment locked", 1, {70}, 0, 0, 0, 0, false},
        {"the master locked", 1, {72, 73}, 0, 0, 0, 0, false},
        {"no bonus equipment registered", 3, {82}, 0, 0, 0, 500, true},
        {"its rest is over", 3, {82}, 0, 0, 31, 0, true},
        {"it rests", 3, {82}, 0, 0, 31, 500, false},
        {"the smith locked", 3, {}, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::getInstance().guide().contentLockList.clear();
        // Sets all four locks in every case, so those a case does not list are closed explicitly
        // instead of being absent from the list.
        for (int lock : {70, 72, 73, 82}) setLock(lock, std::find(c.open.begin(), c.open.end(), lock) != c.open.end());
        user.setPubAdsContributeSeconds(c.advertWait);
        user.setPubSalesSeconds(c.salesWait);
        user.setPubItemExchangeIdx(c.equipment);
        user.setPubItemExchangeSeconds(c.equipmentWait);
        EXPECT_EQ(standAlone(c.type)->isAlarmShown(), c.dot);
    }
    // These are the player's own fields, which TearDown() leaves alone; other tests rely on the
    // waits they set themselves.
    user.setPubAdsContributeSeconds(0);
    user.setPubSalesSeconds(0);
    user.setPubItemExchangeIdx(0);
    user.setPubItemExchangeSeconds(0);
    GameManager::getInstance().guide().contentLockList.clear();
}

TEST_F(PubNpcTest, AFirstVisitAtAYoungPubPointsAtTheMasterWhoseTapStoresTheKey) {
    transport->fallback({200, unreadReply(), ""});
    platform::AttributionKit::getInstance().reset();
    int number = 0;
    // Builds tutorial 21 with two steps. The first waits for the tap on the master and the second
    // ends the tutorial.
    for (const char* action : {"Action_Pub_Master_Click", "Action_Tutorial_End"}) {
        auto* step = new InfoTutorial();
        step->setIdx(21);
        step->setType(4);
        step->setStep(++number);
        step->setText(action);
        GameManager::getInstance().guide().tutorialList.adopt(step);
    }
    addRow(2, 1, -100, 1000);
    // Gives the level 3 pub a master too, so the missing tutorial there is due to the level and
    // not to an absent NPC.
    addRow(3, 1, -100, 1000);
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    // The office's tutorial is over; the master's screen is open.
    tutorial->TutorialIndex = 0;
    setLock(70, true);
    // An earlier run may have stored the key, which would suppress the first visit.
    platform::UserDefault::getInstance().deleteValueForKey(TownPub::kFirstVisitKey);
    std::vector<int> opened;
    const PubNPC::ScreenOpener before =
        PubNPC::SetScreenOpener([&opened](int type, const char*) { opened.push_back(type); });

    UserInfo::getInstance().setPubLV(3);
    scene->getTownPub()->joinPub();
    EXPECT_EQ(tutorial->TutorialIndex, 0) << "a grown pub needs no first visit";
    scene->getTownPub()->outPub();

    UserInfo::getInstance().setPubLV(2);
    scene->getTownPub()->joinPub();
    EXPECT_EQ(tutorial->TutorialIndex, 21);
    EXPECT_TRUE(tutorial->isVisible());
    EXPECT_FALSE(UserInfo::getSaveBoolValue(TownPub::kFirstVisitKey)) << "entering stores nothing";
    EXPECT_TRUE(tutorial->getPointer()->isVisible());
    // One event for the level 3 entry and one for this one: entering is logged whether or not the
    // tutorial starts.
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(),
              (std::vector<std::string>{"m_enter_pub", "m_enter_pub"}));

    // A touch away from the master is swallowed; once the master's box shows, a touch on it runs
    // the step.
    tap(platform::Vec2(1.0f, 1.0f));
    EXPECT_EQ(tutorial->getStep(), 1);
    PubNPC* master = scene->getTownPub()->findNPC(InfoPubObject::PUB_INFO);
    ASSERT_NE(master, nullptr);
    // Makes the box show without waiting for the pub to draw it. The tutorial's own update() then
    // finds it and brings up the button that takes the touch, so the two calls have to come in
    // this order.
    master->getTalkBox()->drawUI();
    tutorial->update(1.0f / 60);
    ASSERT_TRUE(tutorial->getNextButton()->isVisible());
    const platform::Node* box = master->getTalkBox()->getButton();
    // The box's position is relative to its parent, while tap() needs a point in the world.
    tap(box->getParent()->convertToWorldSpace(box->getPosition()));
    EXPECT_EQ(tutorial->TutorialIndex, 21) << "the index stays after the end";
    EXPECT_FALSE(tutorial->isVisible());
    // The key is stored by the tap on the master, so a player who leaves before tapping gets the
    // tutorial again.
    EXPECT_TRUE(UserInfo::getSaveBoolValue(TownPub::kFirstVisitKey));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<int>{1}) << "the master's screen opens after its reads";

    // Once stored, the next young visit starts nothing.
    tutorial->TutorialIndex = 0;
    scene->getTownPub()->outPub();
    scene->getTownPub()->joinPub();
    EXPECT_EQ(tutorial->TutorialIndex, 0);

    PubNPC::SetScreenOpener(before);
    platform::UserDefault::getInstance().deleteValueForKey(TownPub::kFirstVisitKey);
    GameManager::getInstance().guide().tutorialList.clear();
    GameManager::getInstance().guide().contentLockList.clear();
    platform::AttributionKit::getInstance().reset();
}

// The pub still asks for tutorial 21, so the index is set, but with no step rows the layer stays
// hidden. The key is not stored either, so the first visit is not used up.
TEST_F(PubNpcTest, TheFirstVisitTutorialWithoutStepsDoesNothing) {
    transport->fallback({200, unreadReply(), ""});
    addRow(2, 1, -100, 1000);
    GameSceneUI::getInstance()->getTutorialLayer()->TutorialIndex = 0;
    platform::UserDefault::getInstance().deleteValueForKey(TownPub::kFirstVisitKey);
    scene->getTownPub()->joinPub();
    // Without a first row nothing shows.
    EXPECT_EQ(GameSceneUI::getInstance()->getTutorialLayer()->TutorialIndex, 21);
    EXPECT_FALSE(GameSceneUI::getInstance()->getTutorialLayer()->isVisible());
    EXPECT_FALSE(UserInfo::getSaveBoolValue(TownPub::kFirstVisitKey));
}

TEST_F(PubNpcTest, ReopeningThePubReadsItAndWalksBackIntoIt) {
    transport->fallback({200, unreadReply(), ""});
    UserInfo& user = UserInfo::getInstance();
    standAt(12, 7);
    // The count before the call; the walk has started once it grows, which happens while the main
    // thread is pumped.
    const int starts = scene->getMoveAnimationStarts();
    scene->getTownPub()->reopenPub();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return scene->getMoveAnimationStarts() > starts; }));
    bool read = false;
    for (const platform::HttpTransfer& transfer : transport->transfers())
        if (transfer.url.find("v1/user/pub/") != std::string::npos) read = true;
    EXPECT_TRUE(read);
    // The pub's own field is (1115, 1115). The place the player stood on, (12, 7), is kept as the
    // previous field.
    EXPECT_EQ(user.fieldX, 1115);
    EXPECT_EQ(user.fieldY, 1115);
    EXPECT_EQ(user.prevFieldX, 12);
    EXPECT_EQ(user.prevFieldY, 7);
}

TEST_F(PubNpcTest, TheShippedFirstLevelStandsTheMasterTheCardDealerAndTheGuestBook) {
    writeKeptSkeleton("res/character/npc/npc");
    // Reads the table from the source tree and loads it through the normal loader, so a change to
    // the shipped rows of level 1 has to be matched by the expected values below.
    std::ifstream file(ZUB_SOURCE_DIR "/assets/tables/piru_pub_object.json");
    std::stringstream rows;
    rows << file.rdbuf();
    ASSERT_TRUE(loader_kit::loadPass("piru_pub_object", true, rows.str()));
    platform::AttributionKit::getInstance().reset();
    UserInfo::getInstance().setPubLV(1);
    scene->getTownPub()->joinPub();
    const std::vector<PubNPC*> list = npcs();
    ASSERT_EQ(list.size(), 3u);
    // The z-order follows from y as elsewhere: the master at -468 gets 2000 + 468 = 2468. The
    // guest book has no animation, so the loop skips its skeleton checks.
    const struct {
        int type;
        platform::Vec2 at;
        int z;
        const char* animation;
    } expected[] = {{1, {741, -468}, 2468, "pub_info_idle"}, {2, {881, -448}, 2448, "pub_card_idle"},
                    {6, {1041, -508}, 2508, nullptr}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->getInfo()->getNpcType(), expected[i].type);
        EXPECT_EQ(list[i]->getPosition(), expected[i].at);
        EXPECT_EQ(list[i]->getLocalZOrder(), expected[i].z);
        if (expected[i].animation == nullptr) continue;
        ASSERT_NE(list[i]->getSkeleton(), nullptr);
        EXPECT_FLOAT_EQ(list[i]->getSkeleton()->getScaleX(), -2.7f) << "rows right of the middle are mirrored";
    }
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_enter_pub"});
    scene->getTownPub()->outPub();
    // The shipped rows have to go before the test adds its own for the same level, or both sets
    // would be stood up.
    GameManager::getInstance().pub().pubObjectList.clear();

    // A row left of the middle faces right; three guest places and one met guest seat one guest.
    addRow(1, 1, -50, 100);
    for (int n = 0; n < 3; ++n) addRow(1, 7, 100.0f * n, 300);
    meetGuest(1, 11);
    scene->getTownPub()->joinPub();
    const std::vector<PubNPC*> second = npcs();
    // The master and one guest; the other two guest places stay empty because nobody else has been
    // met.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->getPosition(), platform::Vec2(571, -708));
    EXPECT_EQ(second[0]->getLocalZOrder(), 2708);
    ASSERT_NE(second[0]->getSkeleton(), nullptr);
    EXPECT_FLOAT_EQ(second[0]->getSkeleton()->getScaleX(), 2.7f);
    EXPECT_EQ(second[1]->getInfo()->getNpcType(), 7);
    EXPECT_FALSE(second[1]->getNamePlate()->isVisible());
    EXPECT_FALSE(second[1]->getTalkBox()->isVisible());
    // Each entry logs its own event, so re-entering after outPub() adds a second one.
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(),
              (std::vector<std::string>{"m_enter_pub", "m_enter_pub"}));
    platform::AttributionKit::getInstance().reset();
}

}  // namespace

