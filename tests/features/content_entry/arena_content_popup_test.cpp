// The classic arena's entry popup: its start button by matching kind and ticket count, and the
// hand-over to the arena hub's matching, by name for a named match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/arena/arena_matching_probe.h"
#include "features/arena/town_arena_popup.h"
#include "features/content_entry/arena_content_popup.h"
#include "features/content_entry/content_entry_fixture.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "toolkit/zub_button_item.h"

namespace content_entry_test {
namespace {

// A full team of five heroes with the pet on the arena's deck; the arena kind chosen in the hub
// is the classic one; five tickets a day.
class ArenaContentPopupTest : public ContentEntryTest {
protected:
    // The base fixture goes first because the text table, the deck and the user state below build
    // on what it prepares. The added keys map to themselves, so the expectations can compare keys
    // and don't depend on any translated wording.
    void SetUp() override {
        ContentEntryTest::SetUp();
        Language::TextTable table = texts();
        for (const char* key : {"common_1230", "common_1091", "common_1038", "common_1517", "common_1516", "common_825",
                                "common_159", "common_782", "common_708", "common_1017", "common_1092", "common_1660",
                                "common_2294"})
            table[key] = key;
        // The text keeps its two number slots so that the filled-in button can be checked: 3
        // tickets with a daily maximum of 5 give "common_679 3 5".
        table["common_679"] = "common_679 %d %d";
        Language::SetTextTable(0, table);
        answerDeckIdx(1, kContentDeck);
        contentTeam(5, 0);
        GameManager::SetSettingValue(E_SETTING::ARENA_TICKET_MAX, 5);
        user().setArenaSelectType(0);
        user().setNickname("Me");
        popup = ArenaContentPopup::create();
        ASSERT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addMenuPopup(popup);
    }
    // The ticket counts and the nickname sit in the player state, so they are cleared by hand, and
    // an edit popup that a named start left open is closed. All of this comes before the base
    // teardown. The member is a plain pointer, so nulling it frees nothing.
    void TearDown() override {
        user().arenaStanding.freeMatches = {};
        user().setNickname("");
        PopupManager::getInstance()->hideEditPopup();
        popup = nullptr;
        ContentEntryTest::TearDown();
    }

    // The popup need not be visible as soon as showPopup returns, so the main thread is pumped
    // until it is, and then the reply is awaited. The default-made DeckChanged means no opener
    // listens for team switches.
    void show(ArenaContentPopup::MATCHING_TYPE type) {
        popup->showPopup(ContentDeckPopup::DeckChanged{}, type);
        EXPECT_TRUE(support::pumpMainThreadUntil([this] { return popup->isVisible(); }));
        awaitReply();
    }
    static TownArenaPopup& hub() {
        TownArenaPopup* found = TownArenaPopup::shared();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The edit popup's parts, once a show has built it.
    static platform::Node* editPanel() {
        // The edit popup is found by its z order among the scene's children, and its panel by tag
        // 100. Without such a child the result is null.
        for (platform::Node* child : GameScene::getInstance()->getChildren())
            if (child->getLocalZOrder() == 999998) return child->getChildByTag(100);
        return nullptr;
    }
    // Needs an open edit popup, since the panel is used unchecked. The text field is picked by
    // type because it is searched for among all the panel's children.
    static platform::EditBox* editBox() {
        for (platform::Node* child : editPanel()->getChildren())
            if (auto* edit = dynamic_cast<platform::EditBox*>(child)) return edit;
        return nullptr;
    }
    // Types the name and confirms it, as a player would. The tap goes to the first child of the
    // node tagged 1003, not to that node itself. The edit popup must be open.
    static void answerName(const std::string& name) {
        editBox()->setText(name);
        tapNode(editPanel()->getChildByTag(1003)->getChildren().at(0));
    }

    ArenaContentPopup* popup = nullptr;
};

TEST_F(ArenaContentPopupTest, TheStartButtonShowsTheMatchingKindOrTheTickets) {
    const std::string ticketIcon = GameManager::GetRewardIconPath(3, 401, false);
    ASSERT_FALSE(ticketIcon.empty());
    // A real picture is written at the icon's path so that the price button has a file to load and
    // name.
    resources.writePng(ticketIcon, 30, 30);
    // Only a ranked match depends on the tickets: with 0 left it changes to the price button,
    // while repeated and named matches keep the free button at 0.
    const struct {
        const char* name;
        ArenaContentPopup::MATCHING_TYPE type;
        int tickets;
        bool free;
        std::string text;
    } cases[] = {
        {"ranked with tickets", ArenaContentPopup::MATCHING_RANK, 3, true, "common_679 3 5"},
        {"ranked without", ArenaContentPopup::MATCHING_RANK, 0, false, "common_1230"},
        {"repeated", ArenaContentPopup::MATCHING_REPEAT, 0, true, "common_1038"},
        {"named", ArenaContentPopup::MATCHING_NAMED, 0, true, "common_1517"},
    };
    // One popup instance is shown again for each case without being hidden, so the third case also
    // checks that the free button returns after the price button was up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user().arenaStanding.freeMatches[0] = c.tickets;
        show(c.type);
        EXPECT_EQ(popup->getSlotType(), 1);
        EXPECT_EQ(popup->getFreeButton()->isVisible(), c.free);
        EXPECT_EQ(popup->getPriceButton()->isVisible(), !c.free);
        EXPECT_TRUE(popup->getPlaceButton()->isVisible());
        if (c.free) {
            EXPECT_EQ(freeText(*popup), c.text);
        } else {
            // The price is one arena ticket, its icon beside the text; the title stays the start's.
            EXPECT_EQ(popup->getPriceButton()->label->getString(), "common_1091");
            EXPECT_EQ(priceText(*popup), c.text);
            EXPECT_EQ(popup->getPriceButton()->icon2->getFileName(), ticketIcon);
        }
    }
}

TEST_F(ArenaContentPopupTest, ThePlaceButtonOpensTheFormationOfTheHubsArenaKind) {
    user().arenaStanding.freeMatches[0] = 3;
    show(ArenaContentPopup::MATCHING_RANK);
    // The 0 is the arena kind that SetUp stored as the hub's choice.
    expectPlaceOpensBoard(*popup, 0);
}

TEST_F(ArenaContentPopupTest, ARankedOrRepeatedStartAsksTheHubForAnyOpponent) {
    // Tickets are needed for the ranked turn: at 0 the price button would take the place of the
    // free one that is tapped below.
    user().arenaStanding.freeMatches[0] = 3;
    for (ArenaContentPopup::MATCHING_TYPE type : {ArenaContentPopup::MATCHING_RANK, ArenaContentPopup::MATCHING_REPEAT}) {
        SCOPED_TRACE(type);
        show(type);
        tapFree(*popup);
        // A team without a pet is warned about while the player owns none: no warning here.
        EXPECT_EQ(alertText(), "");
        // An empty nickname in the request means any opponent; a named start sends the typed name
        // instead.
        EXPECT_EQ(arena_matching_probe::sentNickname(server), "");
    }
}

TEST_F(ArenaContentPopupTest, ANamedStartAsksForTheNameAndRefusesAnEmptyOneOrTheOwn) {
    show(ArenaContentPopup::MATCHING_NAMED);
    tapFree(*popup);
    // Fatal on failure, because answerName reaches into the edit popup's nodes.
    ASSERT_TRUE(PopupManager::getInstance()->isEditPopup());
    // "Me" is the player's own nickname from SetUp. Both refusals share a title and differ in the
    // message after the bar.
    const struct {
        std::string name;
        std::string alert;
    } refused[] = {{"", "common_1017|common_159"}, {"Me", "common_1017|common_782"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        answerName(c.name);
        EXPECT_EQ(alertText(), c.alert);
        // Closing the alert leaves the edit popup open, so the next name is typed without another
        // start. No matching wait may be listed after a refusal.
        tapAlertYes();
        EXPECT_TRUE(PopupManager::getInstance()->isEditPopup());
        EXPECT_EQ(arena_matching_probe::listedWait(), nullptr);
    }
    answerName("Rival");
    EXPECT_FALSE(PopupManager::getInstance()->isEditPopup());
    EXPECT_EQ(arena_matching_probe::sentNickname(server), "Rival");
}

}  // namespace
}  // namespace content_entry_test
