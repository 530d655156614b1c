// The guest book opened by the guest book NPC's tap once its two reads answered: the pages and
// dots, the locked tabs, the upper panel's status and quest text, the take buttons, the take with
// its pub read and the tutorial it starts.
#include "features/pub/town_pub_guest_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "data/guide/info_content_lock.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "features/pub/pub_dealer_fixture.h"
#include "features/pub/pub_screens.h"
#include "features/pub/town_pub_guest_cell.h"
#include "features/world_map/world_map_lab_time_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Handed to tapDealer by openBook; this is the dealer whose tap sends the two guest reads.
constexpr int kGuestBookNpc = 6;
// Matches the 10-pixel width of the two page images that SetUp writes. The page test derives the
// expected dot spacing from it, so the images and this value have to change together.
constexpr float kDotWidth = 10.0f;
constexpr const char* kTakePath = "/v0/user/pub/getUserPubGuest";
// Tests count the requests on this path to tell whether a take was followed by a read of the pub.
constexpr const char* kPubRead = "/v1/user/pub/55";

using MetGuests = std::vector<std::tuple<int, int, int>>;
using QuestProgress = std::vector<std::tuple<int, int, int>>;

// Fixture for the book. A test first fills the guest and quest tables through guest() and quest(),
// then calls openBook, which scripts the player's own progress and taps the NPC. The tables, the
// user and the popups are process-wide singletons, so whatever a test leaves in them has to be
// undone in TearDown or by the test itself.
class TownPubGuestPopupTest : public pub_test::PubDealerTest {
protected:
    void SetUp() override {
        PubDealerTest::SetUp();
        // The tests tell the images apart by file name: common_page_1 marks the dot of the current
        // page, and equip_icon_heart_1 a heart the guest's level has reached, while
        // equip_icon_heart_2 is one still to reach.
        resources.writePng("res/ui/common/common_page_1.png", 10, 10);
        resources.writePng("res/ui/common/common_page_2.png", 10, 10);
        resources.writePng("res/ui/common/small_popup/pub_customer_bg.png", 60, 60);
        resources.writePng("res/ui/equip/equip_icon_heart_1.png", 12, 12);
        resources.writePng("res/ui/equip/equip_icon_heart_2.png", 12, 12);
        // The field objects' skeleton is read once per process: the one every scene test writes.
        writeKeptSkeleton("res/mainquest/main_obj");
        // With every animation the other screens of this program play on it.
        resources.write("res/ui/effect/spine_level_up.json", R"({"animations": [{"name": "animation", "duration": 1},)"
                                                             R"( {"name": "battlepower", "duration": 1}, {"name": "battleup", "duration": 1},)"
                                                             R"( {"name": "tutorial_hand", "duration": 1}]})");
        // The expectations in the tests are these texts with their numbers filled in, for example
        // "Count %d" becoming "Count 5" for a quest of five. The text of str_pirupub_76 is long on
        // purpose: at full size it has to wrap past three lines for the shrinking test to mean
        // anything.
        Language::SetTextTable(0, {{"str_pirupub_43", "Met"},
                                   {"str_pirupub_44", "Not met"},
                                   {"str_pirupub_48", "Invite"},
                                   {"str_pirupub_49", "Chapter %d"},
                                   {"str_pirupub_50", "Win %s %d times"},
                                   {"str_pirupub_68", "Raise"},
                                   {"str_pirupub_71", "After chapter %d"},
                                   {"str_pirupub_73", "Locked"},
                                   {"str_pirupub_75", "Count %d"},
                                   {"str_pirupub_76", "Bring %d barrels of the old harbour's best ale to the pub before the festival begins"},
                                   {"common_691", "Not done"},
                                   {"common_1004", "Error %d"},
                                   {"common_1992", "From level %d"},
                                   {"guest_1", "First guest"}});
        // The player stands before main quest 1005, so a guest whose list quest asks for 1005
        // starts out locked. The row below ties 1005 to chapter 4, which is where the 4 in "After
        // chapter 4" comes from.
        UserInfo::getInstance().mainQuestIdx = 1001;
        auto* chapter = new InfoMainQuest();
        chapter->setIdx(1005);
        chapter->setChapterIdx(4);
        GameManager::getInstance().story().mainQuestList.adopt(chapter);
    }
    // Undoes in the singletons what SetUp and the tests put there, and calls the base last, in the
    // reverse order of SetUp.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.getPubGuestQuest().clear();
        user.setPubGuestCount(0);
        user.mainQuestIdx = 1;
        GameManager::getInstance().pub().pubGuestList.clear();
        GameManager::getInstance().pub().pubGuestQuestList.clear();
        GameManager::getInstance().story().mainQuestList.clear();
        // Opening a book can start its tutorial on the shared scene UI. Left running, it would
        // still hold its index when the next test looks at the layer.
        if (TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer()) tutorial->closeTutorial();
        PubDealerTest::TearDown();
    }

    // Adds one guest to the table the book reads. The quests vector holds quest numbers by level:
    // element 0 goes to slot 1, the quest for the first invitation, and element i to slot i + 1,
    // the quest for reaching that level. A guest met at level 2 therefore waits on element 2. The
    // default list type 0 leaves the guest without a list condition.
    static InfoPubGuest* guest(int type, int idx, int listType = 0, std::vector<int> quests = {}) {
        auto* row = new InfoPubGuest();
        row->setNpcType(type);
        row->setNpcIdx(idx);
        row->setResourceIdx(1028);
        row->setNpcName(idx == 1 ? "guest_1" : "guest_" + std::to_string(idx));
        row->setListType(listType);
        for (std::size_t i = 0; i < quests.size(); ++i) row->setQuest(static_cast<int>(i) + 1, quests[i]);
        // The row is handed to the list and not deleted here; TearDown's clear empties the list.
        // The returned pointer is of use only until then.
        GameManager::getInstance().pub().pubGuestList.adopt(row);
        return row;
    }
    // Adds a quest row. Guests refer to it by idx, while type and typeIdx together are what the
    // player's progress is matched on: quest(1, 7, 2, 5) is done once the progress holds {7, 2,
    // 5}. Type 1 differs, as its typeIdx is a main quest that the player has to reach.
    static void quest(int idx, int type, int typeIdx, int count) {
        auto* row = new InfoPubGuestQuest();
        row->setIdx(idx);
        row->setType(type);
        row->setTypeIdx(typeIdx);
        row->setCount(count);
        GameManager::getInstance().pub().pubGuestQuestList.adopt(row);
    }

    // The book as the NPC's tap opens it, with the player's guests and quest progress read.
    TownPubGuestPopup* openBook(const MetGuests& met = {}, const QuestProgress& progress = {}) {
        // Both replies are scripted before the tap below, because the tap sends the reads. Calling
        // openBook again replaces them, so each book gets exactly the guests and progress passed
        // to that call.
        server.route("GET", "/v0/user/pub/guestList/55", support::ScriptedReply{200, support::finishedBuffer([met](auto& fbb) {
                         std::vector<proto::proto_pubGuestInfo> guests;
                         // The tuple order is guest type, guest number, level. A guest missing
                         // from this list counts as not met yet.
                         for (const auto& [type, idx, level] : met) guests.emplace_back(type, idx, level);
                         return proto::Createproto_readPubGuestListReplyDirect(fbb, &guests);
                     })});
        server.route("GET", "/v0/user/pub/guestquestList/55",
                     support::ScriptedReply{200, support::finishedBuffer([progress](auto& fbb) {
                         std::vector<proto::proto_pubGuestQuestInfo> quests;
                         // The tuple order is quest type, type number, count reached. The first
                         // two must equal the type and typeIdx of a quest row for the count to
                         // apply to it.
                         for (const auto& [type, typeIdx, count] : progress) quests.emplace_back(type, typeIdx, count);
                         return proto::Createproto_readPubGuestQuestListReplyDirect(fbb, &quests);
                     })});
        tapDealer(kGuestBookNpc);
        return shown<TownPubGuestPopup>();
    }
    // Skips hidden dots, since the book's dot list can hold dots that the current tab does not
    // show. An empty result means no dot is shown.
    static std::vector<float> shownDotXs(const TownPubGuestPopup& book) {
        std::vector<float> xs;
        for (const platform::Sprite* dot : book.getPageDots())
            if (dot->isVisible()) xs.push_back(dot->getPositionX());
        return xs;
    }
    static int shownCells(const TownPubGuestPopup& book) {
        int count = 0;
        for (const TownPubGuestCell* cell : book.getCells()) count += cell->isVisible() ? 1 : 0;
        return count;
    }
    // Looks among the shown cells only, so a guest on another page or tab gives null. It matches
    // the guest's number and not the type, so guests used together in a test need different
    // numbers.
    static TownPubGuestCell* cellOf(const TownPubGuestPopup& book, int idx) {
        for (TownPubGuestCell* cell : book.getCells())
            if (cell->isVisible() && cell->getGuest() != nullptr && cell->getGuest()->getNpcIdx() == idx) return cell;
        return nullptr;
    }
    // Guest 1 met at level 1 with its level-2 quest done; taking it raises the pub from 1 to 2.
    TownPubGuestPopup* openBookForAPubRaisingTake() {
        // The same quest fills both slots. At level 1 the guest waits on slot 2, and the progress
        // {7, 2, 5} scripted below meets its count of 5, so the take button is enabled as soon as
        // the book opens.
        quest(1, 7, 2, 5);
        guest(1, 1, 0, {1, 1});
        // The scripted pub is already at level 2 while the player's own state is set to 1 on the
        // next line. The read that follows the take then finds a higher level than the stored one,
        // which is the rise the tests look for.
        answerPub({.level = 2});
        UserInfo::getInstance().setPubLV(1);
        server.route("POST", kTakePath, support::ScriptedReply{200, takeReply(127, 1, 1, 2)});
        return openBook({{1, 1, 1}}, {{7, 2, 5}});
    }
    static std::string takeText(const TownPubGuestCell& cell) { return cell.getTakeButton()->label->getString(); }
    // Builds the server's answer to a take. The guest is attached for result 127 alone; for other
    // codes the field stays absent and the last three arguments are ignored, which is why the
    // refusal test passes zeros.
    static std::string takeReply(int result, int type, int idx, int level) {
        return support::finishedBuffer([=](auto& fbb) {
            const proto::proto_pubGuestInfo taken(type, idx, level);
            return proto::Createproto_getUserPubGuestReply(fbb, result, result == 127 ? &taken : nullptr);
        });
    }
};

// Checks the page split just above its limit: a page holds 15 cells, so 16 guests give one full
// page and a second with a single cell.
TEST_F(TownPubGuestPopupTest, SixteenGuestsMakeTwoPagesAndTheEndButtonsDoNothing) {
    for (int idx = 1; idx <= 16; ++idx) guest(1, idx);
    TownPubGuestPopup* book = openBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getPageCount(), 2);
    // The book centres its dots on a whole number, so the half width is cut to an integer here as
    // well. A panel 75 wide would give 37 and not 37.5, and the exact comparison below would fail
    // without the cast.
    const float centre = static_cast<float>(static_cast<int>(book->getLowerPanel()->getContentSize().width * 0.5f));
    // Neighbouring dots stand 2.2 dot widths apart, here 22. Two dots are spread evenly about the
    // centre, so they sit 11 to the left and 11 to the right of it.
    const float step = kDotWidth * 2.2f;
    const std::vector<float> xs = shownDotXs(*book);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_FLOAT_EQ(xs[0], centre - step / 2);
    EXPECT_FLOAT_EQ(xs[1], centre + step / 2);
    EXPECT_EQ(shownCells(*book), 15);

    // The book opens on page 0, so the left button must neither go below it nor wrap round to the
    // last page.
    tapNode(book->getLeftButton());
    EXPECT_EQ(book->getCurrentPage(), 0);
    tapNode(book->getRightButton());
    EXPECT_EQ(book->getCurrentPage(), 1);
    EXPECT_EQ(shownCells(*book), 1);
    EXPECT_NE(cellOf(*book, 16), nullptr);
    // The dot of page index 1 has taken the current-page image, so the dots follow the page and
    // not just the cells.
    EXPECT_EQ(book->getPageDots().at(1)->getFileName(), "res/ui/common/common_page_1.png");
    // Already on the last page, index 1 of 2; the tap must not lead to a third page or back to the
    // first.
    tapNode(book->getRightButton());
    EXPECT_EQ(book->getCurrentPage(), 1);
}

// Checks the split exactly at its limit: 15 guests fill one page and must not create an empty
// second one. The single dot then stands on the centre with no offset.
TEST_F(TownPubGuestPopupTest, FifteenGuestsGiveOneCentredDotAndAnEmptyTabHidesThePageButtons) {
    for (int idx = 1; idx <= 15; ++idx) guest(1, idx);
    TownPubGuestPopup* book = openBook();
    ASSERT_NE(book, nullptr);
    const float centre = static_cast<float>(static_cast<int>(book->getLowerPanel()->getContentSize().width * 0.5f));
    EXPECT_EQ(shownDotXs(*book), std::vector<float>{centre});
    EXPECT_EQ(book->getNameLabel()->getString(), "First guest") << "the tab's first guest is shown large";
    // The guests are all of type 1, which the first tab shows, so tab 1 has none. Its page count
    // is 0 and not 1, and the dots, cells and both page buttons must all go.
    tapNode(book->getTab(1));
    EXPECT_EQ(book->getCurrentTab(), 1);
    EXPECT_EQ(book->getPageCount(), 0);
    EXPECT_TRUE(shownDotXs(*book).empty());
    EXPECT_FALSE(book->getLeftButton()->isVisible());
    EXPECT_FALSE(book->getRightButton()->isVisible());
    EXPECT_EQ(shownCells(*book), 0);
}

TEST_F(TownPubGuestPopupTest, AClosedLockKeepsTheTabAndToastsItsMessage) {
    guest(1, 1);
    // The lock is changed before the book opens, since the covers are checked straight after
    // opening. Asking for 989 keeps it closed, and the same number must turn up in the toast,
    // through the text "From level %d".
    InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(89);
    ASSERT_NE(lock, nullptr);
    lock->setUnlock_idx(989);
    lock->setUnlock_toast("common_1017");
    TownPubGuestPopup* book = openBook();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->getLockCover(2)->isVisible());
    // Tab 1 is checked too, so that a book covering each of its tabs would not pass.
    EXPECT_FALSE(book->getLockCover(1)->isVisible());
    tapNode(book->getTab(2));
    // A refused tab leaves both the tab and the page as they were.
    EXPECT_EQ(book->getCurrentTab(), 0);
    EXPECT_EQ(book->getCurrentPage(), 0);
    EXPECT_EQ(toastText(), "From level 989");
}

// Walks five guests through the states a guest can be in: at the top level, locked by its list
// quest, ready for a first invitation, ready to be raised, and waiting on a battle-field quest.
TEST_F(TownPubGuestPopupTest, TheUpperPanelAndTheTakeButtonFollowTheGuestsLevelAndQuest) {
    quest(1, 7, 2, 5);
    quest(2, 2, 7, 3);
    quest(3, 1, 1005, 1);
    guest(1, 1, 0, {1, 1, 1, 1, 1});
    // List type 3 points at quest 3, which asks for main quest 1005. The guest's own first quest
    // is already done, so the list quest alone is what keeps it from being taken.
    guest(1, 2, 3, {1});
    guest(1, 3, 0, {1});
    // Met at level 2 in the reply below, so its slot 3 counts. That slot names quest 2, which
    // needs 3 and has 3, so the guest can be raised.
    guest(1, 4, 0, {1, 1, 2});
    guest(1, 5, 0, {2});
    // Guest 1 is met at level 5 and guest 4 at level 2; the other three are left out and so not
    // met. The progress completes quests 1 and 2.
    TownPubGuestPopup* book = openBook({{1, 1, 5}, {1, 4, 2}}, {{7, 2, 5}, {2, 7, 3}});
    ASSERT_NE(book, nullptr);

    book->setCellInfo(cellOf(*book, 1)->getGuest(), false);
    EXPECT_EQ(book->getStatusLabel()->getString(), "MAX");
    EXPECT_EQ(book->getStatusLabel()->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_EQ(book->getDescLabel()->getString(), "");
    // At level 5 no heart is left in the unreached image.
    for (const platform::Sprite* heart : book->getHearts()) EXPECT_EQ(heart->getFileName(), "res/ui/equip/equip_icon_heart_1.png");
    // At the top level the take button is hidden, not merely disabled as it is for the locked
    // guest further down.
    EXPECT_FALSE(cellOf(*book, 1)->getTakeButton()->isVisible());

    // Main quest 1005 is still ahead of 1001.
    TownPubGuestCell* locked = cellOf(*book, 2);
    // A locked guest can still be picked and shown large; its figure is then tinted black and the
    // description gives the chapter to reach instead of the quest text.
    tapNode(locked->getBackground());
    EXPECT_EQ(book->getStatusLabel()->getString(), "Locked");
    EXPECT_EQ(book->getDescLabel()->getString(), "After chapter 4");
    ASSERT_NE(book->getFigure(), nullptr);
    EXPECT_EQ(book->getFigure()->getColor(), platform::Color3B::BLACK);
    EXPECT_FALSE(locked->getTakeButton()->isEnabled());
    EXPECT_EQ(takeText(*locked), "Invite");

    TownPubGuestCell* ready = cellOf(*book, 3);
    EXPECT_TRUE(ready->getTakeButton()->isEnabled());
    EXPECT_EQ(takeText(*ready), "Invite");
    // The second icon goes with an invitation. The same check on guest 4 below expects it hidden
    // when the guest is only raised.
    EXPECT_TRUE(ready->getTakeButton()->icon2->isVisible());
    tapNode(ready->getBackground());
    EXPECT_EQ(book->getStatusLabel()->getString(), "Not met");
    EXPECT_EQ(book->getDescLabel()->getString(), "Count 5") << "type 7 number 2 reads key 75";
    EXPECT_FALSE(book->getQuickButton()->isVisible());

    TownPubGuestCell* raise = cellOf(*book, 4);
    EXPECT_TRUE(raise->getTakeButton()->isEnabled());
    EXPECT_EQ(takeText(*raise), "Raise");
    EXPECT_FALSE(raise->getTakeButton()->icon2->isVisible());

    // Guest 5 waits on quest 2, of type 2 and naming field 7. That field becomes the quick
    // button's target, whereas the type 7 quest shown before left the button hidden.
    tapNode(cellOf(*book, 5)->getBackground());
    EXPECT_TRUE(book->getQuickButton()->isVisible()) << "a battle-field quest offers the quick button";
    EXPECT_EQ(book->getQuickTarget(), 7);
}

TEST_F(TownPubGuestPopupTest, AFirstInvitationCountsAndRevealsTheGuest) {
    quest(1, 7, 2, 5);
    guest(1, 1, 0, {1});
    // The reply puts the guest at level 1, and the book had it as not met, which is what makes
    // this take a first invitation.
    server.route("POST", kTakePath, support::ScriptedReply{200, takeReply(127, 1, 1, 1)});
    // The pub read after the take is refused: the count stays as the take left it.
    server.route("GET", kPubRead, support::ScriptedReply{500, "", "text/plain", false, false});
    // Starting from 3 shows that the take adds one to the count the player has, giving 4, and does
    // not set it from the number of guests in the book.
    UserInfo::getInstance().setPubGuestCount(3);
    TownPubGuestPopup* book = openBook({}, {{7, 2, 5}});
    ASSERT_NE(book, nullptr);
    TownPubGuestCell* cell = cellOf(*book, 1);
    tapNode(cell->getTakeButton());
    awaitReply();
    // The requests are kept in a local because the message below is read in place from the body's
    // bytes; taking them from a temporary would leave the pointer dangling.
    const auto sent = server.requestsTo(kTakePath);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_getUserPubGuest>(sent[0].body.data());
    EXPECT_EQ(body->npc_type(), 1u);
    EXPECT_EQ(body->npc_index(), 1u);
    EXPECT_EQ(UserInfo::getInstance().getPubGuestCount(), 4);
    SummonUnitEffect* reveal = GameSceneUI::getInstance()->getSummonUnitEffect();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->isVisible());
    // The reveal must hold the very row the cell holds, compared by pointer, not another guest
    // with equal data.
    EXPECT_EQ(reveal->getGuest(), cell->getGuest());
    EXPECT_FALSE(server.requestsTo(kPubRead).empty()) << "the pub is read after every take";
    // The loading cover must come down even though the read after the take was refused.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(takeText(*cell), "Raise") << "the cell is drawn again at level 1";
    EXPECT_FALSE(cell->getTakeButton()->isEnabled()) << "level 2 names no quest";
    // The reveal sits on the shared scene UI, so it is hidden here and not left over the next
    // test.
    reveal->hidePopup();
}

// The counterpart of the first invitation: the guest goes from level 1 to 2, so there is no
// reveal, but the pub rises and the book plays its level-up effect.
TEST_F(TownPubGuestPopupTest, ALaterTakeThatRaisesThePubReentersItAndPlaysTheLevelUp) {
    TownPubGuestPopup* book = openBookForAPubRaisingTake();
    ASSERT_NE(book, nullptr);
    tapNode(cellOf(*book, 1)->getTakeButton());
    awaitReply();
    EXPECT_EQ(UserInfo::getInstance().getPubLV(), 2);
    EXPECT_EQ(server.requestsTo(kPubRead).size(), 2u) << "the book's read, then the pub field's on its way in";
    EXPECT_FALSE(GameSceneUI::getInstance()->getSummonUnitEffect()->isVisible()) << "only a first invitation reveals";
    EXPECT_TRUE(book->getLevelUpEffect()->isVisible());
    // After the take the guest is at level 2, so hearts 0 and 1 are reached and heart 2 is the
    // first one that is not.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(book->getHearts()[static_cast<std::size_t>(i)]->getFileName(), "res/ui/equip/equip_icon_heart_1.png");
    EXPECT_EQ(book->getHearts()[2]->getFileName(), "res/ui/equip/equip_icon_heart_2.png");
}

// The answer has to find the book that sent the take, not whichever book is newest. Two books are
// therefore alive when the reply comes.
TEST_F(TownPubGuestPopupTest, ATakeAnsweredAfterAnotherBookOpenedDrawsOnTheBookThatTook) {
    guest(1, 2);
    TownPubGuestPopup* taking = openBookForAPubRaisingTake();
    ASSERT_NE(taking, nullptr);
    // Shows guest 2 large before the take. Otherwise "First guest" would already stand in the
    // panel, and the later check would pass even if the answer drew nothing.
    tapNode(cellOf(*taking, 2)->getBackground());
    ASSERT_NE(taking->getNameLabel()->getString(), "First guest");

    tapNode(cellOf(*taking, 1)->getTakeButton());
    // Before the answer comes, the guest gauge of the pub's information opens a book of its own.
    pub_screens::openGuestBook(nullptr);
    // The lookup now gives the newer book; the assert below makes sure these really are two
    // different popups.
    TownPubGuestPopup* other = shown<TownPubGuestPopup>();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, taking);
    awaitReply();
    EXPECT_EQ(taking->getNameLabel()->getString(), "First guest") << "the taken guest is shown where it was taken";
    EXPECT_TRUE(taking->getLevelUpEffect()->isVisible());
    EXPECT_FALSE(other->getLevelUpEffect()->isVisible()) << "the other book is not touched";
}

TEST_F(TownPubGuestPopupTest, AGuestsListQuestDecidesItsSilhouetteStatusAndTake) {
    // List quest 3 needs main quest 1005; list type 9 names no quest at all.
    quest(1, 7, 2, 5);
    quest(3, 1, 1005, 1);
    // One row per situation. A level of 0 means the guest is not met, and tint is expected on both
    // the large figure and the figure in the cell.
    struct Case {
        const char* name;
        int listType;
        int mainQuest;
        int level;
        platform::Color3B tint;
        const char* status;
        const char* desc;
        bool takeable;
        const char* take;
    };
    // With main quest 1005 reached, list quest 3 is met and the figure is white. In the last row
    // 1001 falls short, so the guest is black again, yet having been met it keeps its status, its
    // quest text and an enabled "Raise". The list quest thus blocks a first invitation but not a
    // later raise.
    const Case cases[] = {
        {"unlisted", 9, 1001, 0, platform::Color3B::BLACK, "Not met", "", false, "Invite"},
        {"list quest reached", 3, 1005, 0, platform::Color3B::WHITE, "Not met", "Count 5", true, "Invite"},
        {"met, list quest still ahead", 3, 1001, 2, platform::Color3B::BLACK, "Met", "Count 5", true, "Raise"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round adds guest 1 anew with another list type. Without the clear, the rows of
        // earlier rounds would stay in the table and cellOf could find one of those first.
        GameManager::getInstance().pub().pubGuestList.clear();
        guest(1, 1, c.listType, {1, 1, 1});
        UserInfo::getInstance().mainQuestIdx = c.mainQuest;
        MetGuests met;
        if (c.level > 0) met.emplace_back(1, 1, c.level);
        // The guest's own quest is done in each round, so the differences in the results come from
        // the list type, the main quest and the level.
        TownPubGuestPopup* book = openBook(met, {{7, 2, 5}});
        ASSERT_NE(book, nullptr);
        TownPubGuestCell* cell = cellOf(*book, 1);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(book->getFigure(), nullptr);
        ASSERT_NE(cell->getFigure(), nullptr);
        EXPECT_EQ(book->getFigure()->getColor(), c.tint);
        EXPECT_EQ(cell->getFigure()->getColor(), c.tint);
        EXPECT_EQ(book->getStatusLabel()->getString(), c.status);
        EXPECT_EQ(book->getDescLabel()->getString(), c.desc);
        EXPECT_EQ(cell->getTakeButton()->isEnabled(), c.takeable);
        EXPECT_EQ(takeText(*cell), c.take);
        // Closes this round's book so that the next round looks up and checks its own.
        book->hidePopup();
    }
}

TEST_F(TownPubGuestPopupTest, AQuestTextOverThreeLinesShrinksUntilItFitsAndTheNextGuestStartsFromFullSize) {
    quest(1, 7, 2, 5);
    // Type 7 number 3 reads the long text. Guest 1 has it in slot 1 and is first in the tab, so
    // the text is laid out as soon as the book opens, without a tap.
    quest(2, 7, 3, 5);
    guest(1, 1, 0, {2});
    guest(1, 2, 0, {1});
    TownPubGuestPopup* book = openBook({}, {{7, 2, 5}, {7, 3, 1}});
    ASSERT_NE(book, nullptr);
    ZubNode::ZubLabel* desc = book->getDescLabel();
    const float shrunk = desc->getTTFConfig().fontSize;
    EXPECT_LT(shrunk, 24.0f);
    EXPECT_LE(desc->getStringNumLines(), 3u);
    // Enlarging the label by one point must bring back a fourth line. This shows that the book
    // stopped at the first size that fits and did not shrink further than needed.
    desc->setTTFFontSize(shrunk + 1.0f);
    EXPECT_GT(desc->getStringNumLines(), 3u) << "one point larger would not have fitted";

    // Both guests share one label, which is still small at this point. The book has to restore 24
    // before it lays out the next text, or a short text would inherit the reduced size.
    tapNode(cellOf(*book, 2)->getBackground());
    EXPECT_EQ(desc->getString(), "Count 5");
    EXPECT_EQ(desc->getTTFConfig().fontSize, 24.0f);
}

// The take's effect on the player must not depend on the book still being there. The book pointer
// is not used again once the popup is hidden.
TEST_F(TownPubGuestPopupTest, ATakeAnsweredAfterTheBookClosedStillRaisesTheGuestAndReadsThePub) {
    TownPubGuestPopup* book = openBookForAPubRaisingTake();
    ASSERT_NE(book, nullptr);
    MessageScreens& screens = PacketManager::screens();
    // The hook belongs to the shared screens object and the replacement captures a local vector by
    // reference. It is put back right after the reply, before an assert can leave the test early,
    // since a later call would otherwise write to a vector that no longer exists.
    const auto savedEvent = screens.addEventQuestCount;
    std::vector<std::vector<int>> events;
    screens.addEventQuestCount = [&events](int type, int a, int b, int amount) { events.push_back({type, a, b, amount}); };
    tapNode(cellOf(*book, 1)->getTakeButton());
    book->hidePopup();
    awaitReply();
    screens.addEventQuestCount = savedEvent;

    const InfoPubMyGuest* met = UserInfo::getInstance().getPubGuest(1, 1);
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(met->getLevel(), 2);
    EXPECT_FALSE(server.requestsTo(kPubRead).empty()) << "the pub is read after the take all the same";
    EXPECT_EQ(UserInfo::getInstance().getPubLV(), 2);
    // Each entry is type, a, b, amount, and the amount 2 is the level the pub has just reached.
    // The entry is searched for, so other events reported along the way do not disturb the check.
    EXPECT_NE(std::find(events.begin(), events.end(), std::vector<int>{17, 0, 0, 2}), events.end())
        << "the pub's new level is counted";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A refusal carries no guest, so nothing may be applied: the count stays 0 and the pub is not
// read, but the loading cover must still come down.
TEST_F(TownPubGuestPopupTest, ARefusedTakeReadsNothingAndLowersTheCover) {
    quest(1, 7, 2, 5);
    guest(1, 1, 0, {1});
    server.route("POST", kTakePath, support::ScriptedReply{200, takeReply(102, 0, 0, 0)});
    TownPubGuestPopup* book = openBook({}, {{7, 2, 5}});
    ASSERT_NE(book, nullptr);
    tapNode(cellOf(*book, 1)->getTakeButton());
    awaitReply();
    // The handler's toast of code 102 is the message's own (its tests show it).
    EXPECT_TRUE(server.requestsTo(kPubRead).empty());
    EXPECT_EQ(UserInfo::getInstance().getPubGuestCount(), 0);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TownPubGuestPopupTest, TheBookStartsItsTutorialOnlyWithoutProgressOnTheFirstQuest) {
    quest(1, 7, 2, 5);
    guest(1, 1, 0, {1});
    // Three of the five needed is progress without completion, and that is already enough to keep
    // the tutorial from starting.
    TownPubGuestPopup* book = openBook({}, {{7, 2, 3}});
    ASSERT_NE(book, nullptr);
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_NE(tutorial->TutorialIndex, TownPubGuestPopup::kGuestBookTutorial);
    book->hidePopup();
    // The same guest and quest, but now the reply lists no progress at all, so the tutorial
    // starts. The first book was closed beforehand to make the tap open a new one.
    openBook();
    EXPECT_EQ(tutorial->TutorialIndex, TownPubGuestPopup::kGuestBookTutorial);
}

TEST_F(TownPubGuestPopupTest, OnlyBattleFieldQuestsOfferTheQuickWayToTheFieldsLapTimes) {
    // Guest t waits on a level-1 quest of type t naming field (or value) 40 + t.
    for (int type = 1; type <= 7; ++type) {
        // The number is built from the type so that a mix-up shows: guest 3 waits on quest 103 of
        // type 3, which names field 43.
        quest(100 + type, type, 40 + type, 3);
        guest(1, type, 0, {100 + type});
    }
    // Gives guest 1's quest, of type 1 and number 41, some progress. As the tutorial test shows, a
    // book without it would start the tutorial.
    TownPubGuestPopup* book = openBook({}, {{1, 41, 1}});
    ASSERT_NE(book, nullptr);
    for (int type = 1; type <= 7; ++type) {
        SCOPED_TRACE(type);
        TownPubGuestCell* cell = cellOf(*book, type);
        ASSERT_NE(cell, nullptr);
        cell->onClick_Bg(cell->getBackground());
        // Types 2 to 5 lead to a field. For types 1, 6 and 7 the button is hidden and the target
        // is -1, so the target of the guest shown before must not linger; going from type 5 to
        // type 6 covers that.
        const bool quick = type >= 2 && type <= 5;
        EXPECT_EQ(book->getQuickButton()->isVisible(), quick);
        EXPECT_EQ(book->getQuickTarget(), quick ? 40 + type : -1);
        if (!quick) continue;
        book->getQuickButton()->runClickListener();
        auto* records = dynamic_cast<WorldMapLabTimePopup*>(GameSceneUI::getInstance()->getPopup(WorldMapLabTimePopup::kName));
        ASSERT_NE(records, nullptr);
        EXPECT_EQ(records->getTileNum(), 40 + type);
        // The popup is looked up by name, so the one opened this round has to go before the next
        // round looks for its own.
        records->hidePopup();
    }
}

}  // namespace
