/*
 * Runs the inventory layer's conversions of parts, pieces, items and transfer material against a
 * scripted transport, checking what is sent and what the player then sees. A test puts pieces or
 * items into the player state, enters a conversion mode, scripts the replies, starts the
 * conversion, answers its alerts and prompt, and pumps the main thread until the chain ends.
 * Replies have to be scripted before the step that sends. Tests that loop over a table keep one
 * transport record across the rows, so they compare request counts with a value read at the start
 * of the row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/inventory/conversion_fixture.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using namespace inventory_test;

// With 45 pieces the chain sends batches of 20, 20 and 5. The cover has to stay up across all
// three, and the parts gained come up in one popup at the end instead of one per batch.
TEST_F(LayerInvenConversionTest, PartsAreSentTwentyAtATimeUnderOneLoadingCoverAndEndInOneResultPopup) {
    UserInfo::getInstance().setItem(kParts, 0);
    partModeWith(45);
    // The second number is the running total of parts, not the batch's own gain: 20, 40, then 45.
    // The final count checked below is 45, where adding the replies up would give 105.
    transport->script(kFeedUrl, {feedReply(127, 20), feedReply(127, 40), feedReply(127, 45)});
    layer->convertToComponent();
    EXPECT_EQ(alertText(), "common_2346/common_2343");
    pressAlertYes();
    ASSERT_TRUE(popups().isLoadingPopup());

    // One request at a time: the next goes out only once the last has been answered.
    std::vector<std::size_t> seen;
    bool coverLifted = false;
    // The wait ends at the first moment without the cover. If that comes while fewer than three
    // feeds are out, the cover was lifted between two batches and the flag records it.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] {
        const std::size_t sent = sentTo(kFeedUrl).size();
        if (seen.empty() || seen.back() != sent) seen.push_back(sent);
        if (!popups().isLoadingPopup() && sent < 3) coverLifted = true;
        return !popups().isLoadingPopup();
    }));
    EXPECT_FALSE(coverLifted);
    const std::vector<platform::HttpTransfer> feeds = sentTo(kFeedUrl);
    ASSERT_EQ(feeds.size(), 3u);
    EXPECT_EQ(pieceIdsOf(feeds[0]).size(), 20u);
    EXPECT_EQ(pieceIdsOf(feeds[1]).size(), 20u);
    EXPECT_EQ(pieceIdsOf(feeds[2]).size(), 5u);
    // The batches together send every piece once.
    std::vector<std::uint32_t> all;
    for (const auto& feed : feeds)
        for (std::uint32_t id : pieceIdsOf(feed)) all.push_back(id);
    // adjacent_find compares neighbours only, so equal ids have to be brought together first. No
    // duplicates plus a size of 45 then means 45 different pieces were sent.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), 45u);

    RewardPopup* rewards = shownRewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getTitle(), "common_2344");
    EXPECT_EQ(rewards->getPopupType(), RewardPopup::TYPE_COLLECT);
    EXPECT_EQ(rewards->getTextColor(), platform::Color3B(94, 72, 50));
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_NONE);
    // The converted pieces have left the grid as well, so nothing that was already fed can be
    // picked a second time.
    EXPECT_TRUE(listedIds().empty());
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kParts), 45u);
}

// The first 20 of 45 pieces are converted, then the reply 13 stops the chain. The parts already
// gained are still shown, next to the alert about the failure.
TEST_F(LayerInvenConversionTest, AFailedSecondBatchShowsTheFirstBatchsPartsAndKeepsTheRestUnsent) {
    UserInfo::getInstance().setItem(kParts, 0);
    partModeWith(45);
    // The no-core toggle picks every piece again once the chain stops.
    layer->onClick_CoreCheck(LayerInven::MODE_COMPONENT, 0);
    transport->script(kFeedUrl, {feedReply(127, 20), feedReply(13)});
    // Starts one step later than convertToComponent, so the first yes/no alert is skipped. No
    // piece is worn here, so no prompt comes up either and the first batch goes out directly.
    layer->confirmEquipPartConversion();
    ASSERT_TRUE(runChain());

    EXPECT_EQ(sentTo(kFeedUrl).size(), 2u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"common_988"});
    // The result popup appears despite the refusal because the first batch did bring parts.
    RewardPopup* rewards = shownRewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getTitle(), "common_2344");
    EXPECT_EQ(alertText(), "common_1017/common_734");
    // A batch leaves the pending list when it is sent, not when it is answered: 45 less the
    // accepted 20 and the refused 20 leaves 5. The grid below lists 25, since the refused 20 are
    // still owned.
    EXPECT_EQ(layer->getPendingList().size(), 5u);
    // The 25 pieces the server kept are listed and picked by the toggle again.
    const std::vector<std::uint32_t> listed = listedIds();
    EXPECT_EQ(listed.size(), 25u);
    for (CellItem* cell : layer->getEquipCells()) {
        if (cell->getInfoEquip()) { EXPECT_TRUE(cell->getSelect()); }
    }
    // OK on the failure alert must not resume the chain: five pieces are still pending, yet the
    // number of feeds stays at two.
    pressAlertYes();
    support::settleMainThread();
    EXPECT_EQ(sentTo(kFeedUrl).size(), 2u);
}

// Walks the whole question path: the first alert, the prompt about worn pieces, a second alert for
// the chosen button, and then the requests. Nothing may be sent before that second alert is
// confirmed. Converting all first saves the teams without the pieces, and a refused save stops the
// feed.
TEST_F(LayerInvenConversionTest, AWornPieceAsksFirstAndEachChoiceSendsWhatItSays) {
    struct Case {
        const char* name;
        bool first;       // convert all (save the teams first) or only the unworn pieces
        int saveResult;   // the team save's reply, for the first choice
        std::size_t feeds;
        bool wornSent;
        const char* toast;
        // The default lets the first three rows leave this field out.
        bool everyPieceWorn = false;
    };
    const Case cases[] = {
        {"unworn only", false, 0, 1, false, nullptr},
        {"all, teams saved", true, 127, 1, true, nullptr},
        {"all, save refused", true, 5, 0, false, "error 5"},
        // Leaving the worn pieces out leaves nothing: the send step says so and sends nothing.
        {"unworn only, every piece worn", false, 0, 0, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> ids;
        for (const InfoEquip* piece : partModeWith(3, 3)) ids.push_back(piece->getUniqueId());
        const std::uint32_t worn = ids[1];
        // Puts the middle piece under "e3" and, when all are worn, the others under "e1" and "e5"
        // of the same hero entry. Ids 7, 8 and 9 would give "e3":8,"e1":7,"e5":9.
        std::string slots = R"("e3":)" + std::to_string(worn);
        if (c.everyPieceWorn)
            slots += R"(,"e1":)" + std::to_string(ids[0]) + R"(,"e5":)" + std::to_string(ids[2]);
        UserInfo::getInstance().getDeckInfoByIdx(2)->setEquipments(R"([{"idx":11,)" + slots + "}]");
        transport->script(kFeedUrl, feedReply(127, 3));
        transport->script(kSaveUrl, saveReply(c.saveResult));
        // The transport keeps the requests of earlier rows, so this row's own are found by
        // subtracting these counts.
        const std::size_t feedsBefore = sentTo(kFeedUrl).size();
        const std::size_t savesBefore = sentTo(kSaveUrl).size();

        layer->convertToComponent();
        EXPECT_EQ(alertText(), "common_2346/common_2343");
        pressAlertYes();
        UsingEquipmentConversionPopup* asked = prompt();
        ASSERT_NE(asked, nullptr);
        // The part conversion's own title; the piece conversion's prompt says "common_1283".
        EXPECT_EQ(text(asked->getTitle()), "common_2346");
        EXPECT_EQ(text(asked->getContent()), "common_2686");
        EXPECT_EQ(text(asked->getFirstLabel()), "common_2687");
        EXPECT_EQ(text(asked->getSecondLabel()), "common_1360");
        // Asking must not send anything yet, because the player can still choose or close the
        // prompt.
        EXPECT_TRUE(sentTo(kFeedUrl).size() == feedsBefore);

        if (c.first) asked->onClick_FirstBtn(nullptr);
        else asked->onClick_SecondBtn(nullptr);
        // Either button removes the prompt and brings up its own alert. The alert's text differs
        // by choice, which shows that the right step was wired to the button.
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_EQ(alertText(), c.first ? "common_2688/common_2689" : "common_2690/common_2691");
        pressAlertYes();
        ASSERT_TRUE(runChain());

        // The save goes out in the refused row too. It is its reply, 5, that keeps the feed count
        // at 0 there, while 127 lets the feed follow.
        EXPECT_EQ(sentTo(kSaveUrl).size() - savesBefore, c.first ? 1u : 0u);
        const std::vector<platform::HttpTransfer> feeds = sentTo(kFeedUrl);
        ASSERT_EQ(feeds.size() - feedsBefore, c.feeds);
        // Without a feed in this row, back() would return the request of an earlier row, or read
        // an empty list.
        if (c.feeds > 0) {
            const std::vector<std::uint32_t> fed = pieceIdsOf(feeds.back());
            // Three pieces go out when the worn one is included, two when it is left out.
            EXPECT_EQ(fed.size(), c.wornSent ? 3u : 2u);
            EXPECT_EQ(std::count(fed.begin(), fed.end(), worn), c.wornSent ? 1 : 0);
        }
        if (c.first) {
            // The save carries deck 2 without the piece.
            const std::vector<platform::HttpTransfer> saves = sentTo(kSaveUrl);
            // GetRoot reads the buffer in place, so body points into saves and is valid only as
            // long as that vector lives.
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroLayerSlotList>(saves.back().body.data());
            ASSERT_NE(body->slots(), nullptr);
            ASSERT_EQ(body->slots()->size(), 1u);
            EXPECT_EQ(body->slots()->Get(0)->deck_index(), 2u);
            // The slot key stays in the text and its value becomes 0; the hero entry is not
            // removed.
            EXPECT_EQ(body->slots()->Get(0)->text()->str(), R"([{"idx":11,"e3":0}])");
        }
        if (c.toast) { EXPECT_EQ(toasts().back(), c.toast); }
        // With all three pieces worn, leaving them out makes the list empty. The send step then
        // alerts instead of feeding, and its OK ends the conversion mode.
        if (c.everyPieceWorn) {
            EXPECT_EQ(alertText(), "common_1017/common_1381");
            pressAlertYes();
            EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_NONE);
            // The team keeps its pieces.
            EXPECT_NE(UserInfo::getInstance().getDeckInfoByIdx(2)->getEquipments().find(std::to_string(worn)),
                      std::string::npos);
        }
        endConversionCase(layer, ids);
    }
}

// The item feed's end step runs whatever the reply says, so a refusal still lifts the cover, and
// the picks it fed are gone rather than sent again at count 0.
TEST_F(LayerInvenConversionTest, ARefusedItemConversionStillEndsInTheResultStep) {
    // Starting from the current table keeps the other texts. The two added keys stand for
    // themselves, so the alerts below can be checked by key.
    Language::TextTable texts = testing_support::currentTexts();
    for (const char* key : {"common_2341", "common_2342"}) texts[key] = key;
    Language::SetTextTable(0, texts);
    constexpr int kPiece = 212;
    loadItemRow(kPiece, 0, 5, true);
    InfoItem* item = holdItem(kPiece, 10);
    makeLayer();
    layer->setCurrentTab(LayerInven::TAB_ITEM);
    layer->drawTapInfo();
    enterMode(LayerInven::MODE_COMPONENT);
    // Picks 7 of the 10 held, so a count wrongly taken off after the refusal would show as 3.
    layer->onCountChosen(cellOfItem(LayerInven::TAB_ITEM, kPiece), 7);
    transport->script(kFeedUrl, feedReply(13));
    layer->convertToComponent();
    EXPECT_EQ(alertText(), "common_2342/common_2343");
    pressAlertYes();
    ASSERT_TRUE(runChain());

    EXPECT_EQ(sentTo(kFeedUrl).size(), 1u);
    EXPECT_FALSE(popups().isLoadingPopup());
    EXPECT_EQ(toasts(), std::vector<std::string>{"common_988"});
    // Nothing was gained, so the result popup has nothing to show.
    EXPECT_EQ(shownRewards(), nullptr);
    // The refused reply takes nothing off the stock, although the picks are cleared.
    EXPECT_EQ(item->getCount(), 10u);
    EXPECT_TRUE(layer->getPickedItems().empty());
    // Unlike a completed part conversion, which ends in MODE_NONE, the refusal leaves the mode on,
    // so the player can pick again.
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_COMPONENT);

    // Clears any alert still up, so the text read next can only come from the second
    // convertToComponent call. With no picks left, that call alerts at once and sends no feed.
    popups().hideAlertPopup();
    layer->convertToComponent();
    EXPECT_EQ(alertText(), "common_1017/common_2341");
    support::settleMainThread();
    EXPECT_EQ(sentTo(kFeedUrl).size(), 1u);
}

// A piece counts as worn if any slot key of a hero entry holds its id, even a key such as "e4"
// that belongs to another kind. An entry with "idx" 0 has no hero and is ignored, so the first row
// feeds without a question.
TEST_F(LayerInvenConversionTest, TheInUseCheckReadsEverySlotKeyOfHeroEntriesOnly) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> decks;  // deck index, text with %u for the piece
        // The teams saved by "convert all", in key order; empty: no question is asked.
        std::vector<std::pair<std::uint32_t, std::string>> saved;
    };
    const Case cases[] = {
        {"no hero", {{0, R"([{"idx":0,"e1":%u}])"}}, {}},
        {"another kind's key", {{0, R"([{"idx":11,"e4":%u}])"}}, {{0, R"([{"idx":11,"e4":0}])"}}},
        {"two decks",
         {{0, R"([{"idx":11,"e1":%u}])"}, {1, R"([{"idx":12,"e2":%u,"lv":3}])"}},
         {{0, R"([{"idx":11,"e1":0}])"}, {1, R"([{"idx":12,"e2":0,"lv":3}])"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t id = partModeWith(1).front()->getUniqueId();
        // Writes the piece's real id into the row's text: for id 7, "e1":%u becomes "e1":7. The
        // expected saves need no id, since the slot is 0 by then.
        for (const auto& [deck, text] : c.decks)
            UserInfo::getInstance().getDeckInfoByIdx(deck)->setEquipments(ZubUtils::format(text.c_str(), id));
        transport->script(kFeedUrl, feedReply(127, 1));
        transport->script(kSaveUrl, saveReply(127));
        const std::size_t feedsBefore = sentTo(kFeedUrl).size();
        const std::size_t savesBefore = sentTo(kSaveUrl).size();

        layer->confirmEquipPartConversion();
        // A row without expected saves must go straight to the feed, so no button is pressed for
        // it.
        if (!c.saved.empty()) {
            UsingEquipmentConversionPopup* asked = prompt();
            ASSERT_NE(asked, nullptr);
            asked->onClick_FirstBtn(nullptr);
            pressAlertYes();
        } else {
            EXPECT_EQ(prompt(), nullptr);
        }
        ASSERT_TRUE(runChain());

        const std::vector<platform::HttpTransfer> saves = sentTo(kSaveUrl);
        ASSERT_EQ(saves.size() - savesBefore, c.saved.empty() ? 0u : 1u);
        if (!c.saved.empty()) {
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroLayerSlotList>(saves.back().body.data());
            ASSERT_NE(body->slots(), nullptr);
            // Copied in the order sent, so the comparison checks the order of the decks along with
            // their texts. In the two-deck row it also shows that "lv":3 survives the change.
            std::vector<std::pair<std::uint32_t, std::string>> sent;
            for (const auto* slot : *body->slots()) sent.emplace_back(slot->deck_index(), slot->text()->str());
            EXPECT_EQ(sent, c.saved);
        }
        const std::vector<platform::HttpTransfer> feeds = sentTo(kFeedUrl);
        ASSERT_EQ(feeds.size() - feedsBefore, 1u);
        // The piece is fed in each row, whether it was unworn from the start or first taken out of
        // its teams by the save.
        EXPECT_EQ(pieceIdsOf(feeds.back()), std::vector<std::uint32_t>{id});
        endConversionCase(layer, {id});
    }
}

// One piece is worn in a numbered deck and in the 10 arena deck, so the check meets it twice.
// Removing it for each deck could take a second piece out of the list; 3 pieces must leave exactly
// 2 to feed.
TEST_F(LayerInvenConversionTest, LeavingTheWornPiecesOutTakesAPieceInTwoDecksOutOnce) {
    // Ids only: a fed piece leaves the player state.
    std::vector<std::uint32_t> ids;
    for (const InfoEquip* piece : partModeWith(3)) ids.push_back(piece->getUniqueId());
    const std::uint32_t worn = ids[1];
    UserInfo& user = UserInfo::getInstance();
    user.getDeckInfoByIdx(0)->setEquipments(ZubUtils::format(R"([{"idx":11,"e1":%u}])", worn));
    user.getDeckInfo10Arena()->setEquipments(ZubUtils::format(R"([{"idx":21,"e3":%u}])", worn));
    transport->script(kFeedUrl, feedReply(127, 2));
    layer->confirmEquipPartConversion();
    UsingEquipmentConversionPopup* asked = prompt();
    ASSERT_NE(asked, nullptr);
    asked->onClick_SecondBtn(nullptr);
    pressAlertYes();
    ASSERT_TRUE(runChain());

    const std::vector<platform::HttpTransfer> feeds = sentTo(kFeedUrl);
    ASSERT_EQ(feeds.size(), 1u);
    std::vector<std::uint32_t> fed = pieceIdsOf(feeds[0]);
    // The order of the fed ids is not part of the check, so both lists are sorted before they are
    // compared.
    std::sort(fed.begin(), fed.end());
    std::vector<std::uint32_t> unworn{ids[0], ids[2]};
    std::sort(unworn.begin(), unworn.end());
    EXPECT_EQ(fed, unworn);
    // Leaving the worn pieces out changes no team, so there is nothing to save.
    EXPECT_TRUE(sentTo(kSaveUrl).empty());
    // The teams keep the piece.
    EXPECT_NE(user.getDeckInfo10Arena()->getEquipments().find(std::to_string(worn)), std::string::npos);
}

TEST_F(LayerInvenConversionTest, ThePromptsCloseButtonRunsNeitherChoice) {
    const std::vector<InfoEquip*> pieces = partModeWith(2, 3);
    // Only the scene's start-up reads were sent.
    const std::size_t startUp = transport->transferCount();
    UserInfo::getInstance().getDeckInfoByIdx(2)->setEquipments(
        R"([{"idx":11,"e3":)" + std::to_string(pieces[0]->getUniqueId()) + "}]");
    layer->confirmEquipPartConversion();
    UsingEquipmentConversionPopup* asked = prompt();
    ASSERT_NE(asked, nullptr);
    asked->onClick_Close(nullptr);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_FALSE(popups().isAlertPopup());
    EXPECT_FALSE(popups().isLoadingPopup());
    // Gives a request that was wrongly queued the time to go out before the count is compared.
    support::settleMainThread();
    EXPECT_EQ(transport->transferCount(), startUp);
}

// The prompt accepts an empty step for a button. Pressing that button must still close the popup
// and must not fall through to the other button's step.
TEST_F(LayerInvenConversionTest, APromptButtonWithoutAStepOnlyRemovesThePopup) {
    UsingEquipmentConversionPopup* asked = UsingEquipmentConversionPopup::create();
    ASSERT_NE(asked, nullptr);
    // Its layout waits for the first show.
    EXPECT_EQ(asked->getTitle(), nullptr);
    EXPECT_EQ(asked->getFirstButton(), nullptr);
    // Adding the popup shows it for the first time, which builds the buttons that were null just
    // above.
    GameSceneUI::getInstance()->addPopup(asked, true);
    ASSERT_NE(asked->getFirstButton(), nullptr);
    int runs = 0;
    // The first button gets no step and the second one a counter, so runs would leave 0 if the
    // first press ran the second's step.
    asked->setData("t", "m", "a", {}, "b", [&runs] { ++runs; });
    asked->onClick_FirstBtn(nullptr);
    EXPECT_EQ(runs, 0);
    // The popup has to be gone both as a child of the scene and from the popup lookup.
    EXPECT_EQ(GameSceneUI::getInstance()->getChildByName(UsingEquipmentConversionPopup::kName), nullptr);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(UsingEquipmentConversionPopup::kName), nullptr);
}

// The re-read lifts the cover whatever it gets back: a refused reply leaves the pieces as they
// were and still redraws the grid.
TEST_F(LayerInvenConversionTest, AFailedPieceBatchAlertsAndItsOkReadsThePiecesAgain) {
    for (int i = 0; i < 2; ++i) own(3);
    // The HUD's own tab, which the read redraws.
    layer = dynamic_cast<LayerInven*>(GameSceneUI::getInstance()->getMenuLayer(3));
    ASSERT_NE(layer, nullptr);
    layer->setCurrentTab(LayerInven::TAB_EQUIP);
    layer->drawTapInfo();
    const std::string readUrl = "http://game.test/v0/user/equipment/" + std::to_string(kUser);
    // The order of the rows matters. The unreadable reply leaves both pieces owned, so the second
    // row can start with two again; the empty list takes them away and therefore comes last.
    const struct {
        const char* name;
        std::string reply;
        std::size_t piecesAfter;
    } cases[] = {
        {"bytes that are no piece list", "not a piece list", 2},
        // The server holds none of them any more.
        {"an empty piece list", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
             return proto::Createproto_userEquipmentListDirect(fbb, nullptr);
         }),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterMode(LayerInven::MODE_PIECE);
        ASSERT_EQ(listedIds().size(), 2u);
        // The grid can hold cells without a piece, and those are skipped.
        for (CellItem* cell : layer->getEquipCells()) {
            if (cell->getInfoEquip()) cell->setSelect(true);
        }
        transport->script(kBreakUrl, breakReply(9));
        transport->script(readUrl, {200, c.reply, ""});
        // The read count is taken before the conversion, to show that the failure alone does not
        // read the pieces again; the request goes out when the alert is confirmed.
        const std::size_t readsBefore = sentTo(readUrl).size();
        layer->convertToPiece();
        EXPECT_EQ(alertText(), "common_1283/common_1356");
        pressAlertYes();
        ASSERT_TRUE(runChain());
        EXPECT_EQ(alertText(), "common_1017/common_734");
        EXPECT_EQ(sentTo(readUrl).size(), readsBefore);

        pressAlertYes();
        // The re-read puts up its own cover, and runChain then waits for its end. A reply that
        // cannot be read must lift it as well.
        EXPECT_TRUE(popups().isLoadingPopup());
        ASSERT_TRUE(runChain());
        EXPECT_EQ(sentTo(readUrl).size(), readsBefore + 1);
        EXPECT_EQ(listedIds().size(), c.piecesAfter);
    }
}

// The three send steps are called directly with an empty pending list. Each must lift the cover,
// alert and send nothing, and the OK must leave the mode. The part conversion also runs the end
// step it was given.
TEST_F(LayerInvenConversionTest, NothingToSendAlertsAndItsOkEndsTheSelection) {
    own(3);
    makeLayer();
    int ended = 0;
    const struct {
        const char* name;
        int mode;
        std::function<void()> send;
        int endSteps;  // the end step the part conversion hands on, run by the OK
    } cases[] = {
        {"parts", LayerInven::MODE_COMPONENT, [&] { layer->sendChangeExp([&ended] { ++ended; }); }, 1},
        {"pieces", LayerInven::MODE_PIECE, [&] { layer->sendTradeEquip(); }, 0},
        {"transfer material", LayerInven::MODE_TR_MAT, [&] { layer->convertToTrMat(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is shared by the rows, so the 1 left by the parts row would spoil the next
        // one.
        ended = 0;
        enterMode(c.mode);
        ASSERT_TRUE(layer->getPendingList().empty());
        // The cover is raised by hand because the steps that come before the send are skipped. If
        // the empty case returned without lifting it, the alert would come up with the cover still
        // on.
        popups().showLoadingPopup(false, 0.0f);
        c.send();
        EXPECT_FALSE(popups().isLoadingPopup());
        EXPECT_EQ(alertText(), "common_1017/common_1381");
        pressAlertYes();
        EXPECT_EQ(ended, c.endSteps);
        EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_NONE);
        support::settleMainThread();
        // Compared with 0 and not with an earlier count, so no row may send anything at all.
        EXPECT_EQ(transport->transferCount(), 0u);
    }
}

// The summary line's elements, left to right: label texts, and "name=image" for the badges.
std::vector<std::string> summaryOf(const platform::Node* holder) {
    std::vector<std::string> shown;
    // A missing, hidden or empty holder gives an empty list, which is what a row with no toggle on
    // expects.
    if (!holder || !holder->isVisible() || holder->getChildren().empty()) return shown;
    const platform::Node* line = holder->getChildren().front();
    // Starts below zero so that a first element at x 0 passes. Each later one must lie strictly to
    // the right of the one before it.
    float lastX = -1.0f;
    for (platform::Node* child : line->getChildren()) {
        EXPECT_GT(child->getPositionX(), lastX) << child->getName();
        lastX = child->getPositionX();
        // A named label is reported by its name, such as "plus_0", and an unnamed one by its text.
        if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(child)) {
            shown.push_back(child->getName().empty() ? label->getString() : child->getName());
        } else if (auto* sprite = dynamic_cast<platform::Sprite*>(child)) {
            const std::string path = sprite->getTexture() ? sprite->getTexture()->getPath() : "";
            // Cuts off what stands before the last "res/", so a path like "/data/res/ui/a.png"
            // becomes "res/ui/a.png" and the check does not depend on where the resources lie.
            const std::size_t resources = path.rfind("res/");
            shown.push_back(child->getName() + "=" + (resources == std::string::npos ? path : path.substr(resources)));
        }
    }
    return shown;
}

// The toggles keep their state from row to row, so the rows form one sequence: no core on, kind 0
// on as well, no core off, kind 0 off. The summary shows the core kinds that are not toggled on:
// with no core alone both icons appear, with kind 0 on only the second.
TEST_F(LayerInvenConversionTest, CoreTogglesPickTheGridAndSummariseTheCoreKindsLeftOut) {
    InfoEquip* bare = own(3);
    InfoEquip* cored = own(3);
    cored->setCoreType(EQUIP_CORE::MATERIAL);
    makeLayer();
    enterMode(LayerInven::MODE_COMPONENT);
    const std::string core1 = "res/ui/equip/equip_icon_core_1.png";
    const std::string core2 = "res/ui/equip/equip_icon_core_2.png";
    struct Case {
        const char* name;
        int press;  // the toggle pressed: 0 no core, 1 core kind 0, 2 core kind 1
        std::vector<std::string> summary;
        std::vector<std::uint32_t> listed;
        bool selected;
    };
    const Case cases[] = {
        {"no core", 0, {"common_1360", "common_2339", "plus_0", "icon_0=" + core1, "plus_1", "icon_1=" + core2},
         {bare->getUniqueId()}, true},
        {"no core and kind 0", 1, {"common_1360", "common_2339", "plus_0", "icon_0=" + core2},
         {bare->getUniqueId(), cored->getUniqueId()}, true},
        {"kind 0 alone", 0, {"common_1360", "common_2339", "plus_0", "icon_0=" + core2}, {cored->getUniqueId()}, true},
        {"all off", 1, {}, {bare->getUniqueId(), cored->getUniqueId()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer->onClick_CoreCheck(LayerInven::MODE_COMPONENT, c.press);
        EXPECT_EQ(summaryOf(layer->getNodes().componentCoreSummary), c.summary);
        std::vector<std::uint32_t> listed = listedIds();
        // The expected lists name the bare piece first, so this relies on the piece created first
        // having the lower id.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.listed);
        // With a toggle on, the listed pieces are also selected. With all of them off, the grid
        // lists both pieces again but selects none.
        for (CellItem* cell : layer->getEquipCells()) {
            if (cell->getInfoEquip()) { EXPECT_EQ(cell->getSelect(), c.selected); }
        }
    }
    EXPECT_FALSE(layer->getNodes().componentCoreSummary->isVisible());

    // The piece mode names its own conversion.
    enterMode(LayerInven::MODE_PIECE);
    layer->onClick_CoreCheck(LayerInven::MODE_PIECE, 1);
    EXPECT_EQ(summaryOf(layer->getNodes().pieceCoreSummary),
              (std::vector<std::string>{"common_1360", "common_278", "plus_0", "icon_0=" + core2}));
}

// Select all works as a switch: one press selects, the next clears. In the piece mode, switching
// on passes over grade 5, whether it was picked by hand or not.
TEST_F(LayerInvenConversionTest, SelectAllInThePieceModeTakesGradesThreeAndFourOnly) {
    InfoEquip* three = own(3);
    InfoEquip* four = own(4);
    InfoEquip* five = own(5);
    makeLayer();
    enterMode(LayerInven::MODE_PIECE);
    ZubNode::ZubSpriteButton* button = layer->getNodes().selectAllButton;
    ASSERT_NE(button, nullptr);
    // Picked by hand beforehand, to show that switching on does not clear a grade 5 piece either.
    cellOfPiece(five)->setSelect(true);

    layer->onClick_SelectAll(button);
    EXPECT_EQ(button->getContentSize(), platform::Size(164.0f, 52.0f));
    // The label is found by its node name, which stays "common_1845" while its text changes
    // between "common_1336" for on and "common_1335" for off.
    auto* label = dynamic_cast<ZubNode::ZubLabel*>(button->getChildByName("common_1845"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "common_1336");
    // The label follows the button's width at a distance of 20: 164 gives 144 here, and 234 gives
    // 214 once the switch is off.
    EXPECT_FLOAT_EQ(label->getPositionX(), 144.0f);
    EXPECT_FLOAT_EQ(label->getPositionY(), 28.6f);
    EXPECT_TRUE(cellOfPiece(three)->getSelect());
    EXPECT_TRUE(cellOfPiece(four)->getSelect());
    EXPECT_TRUE(cellOfPiece(five)->getSelect());

    cellOfPiece(five)->setSelect(false);
    // The first press switches off and the second on again, so grade 5 is tested from the
    // unselected side this time.
    layer->onClick_SelectAll(button);
    layer->onClick_SelectAll(button);
    // On again leaves grade 5 as it was.
    EXPECT_FALSE(cellOfPiece(five)->getSelect());

    layer->onClick_SelectAll(button);
    EXPECT_EQ(button->getContentSize(), platform::Size(234.0f, 52.0f));
    EXPECT_EQ(label->getString(), "common_1335");
    EXPECT_FLOAT_EQ(label->getPositionX(), 214.0f);
    for (InfoEquip* piece : {three, four, five}) EXPECT_FALSE(cellOfPiece(piece)->getSelect());

    // Any other mode takes every piece.
    enterMode(LayerInven::MODE_COMPONENT);
    // One press is enough to select, since the switch was left off in the piece mode.
    layer->onClick_SelectAll(button);
    for (InfoEquip* piece : {three, four, five}) EXPECT_TRUE(cellOfPiece(piece)->getSelect());
}

}  // namespace
