/*
 * Runs conversions and sales from the button to the last server reply, and checks the requests
 * sent as well as the state left behind. A test scripts a reply for a URL, starts the action,
 * answers the popups, lets the chain run and decodes the recorded FlatBuffers bodies. Selected
 * pieces move to a pending list and leave it in batches of at most twenty, with the next request
 * waiting for the last reply. The transport log, player data and popups live on between looped
 * cases, so these compare counts with earlier ones and remove what they added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "features/inventory/conversion_fixture.h"
#include "support/language_texts.h"
#include "ui/system_popup_parts.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using namespace inventory_test;

constexpr const char* kSellEquipUrl = "http://game.test/v0/user/equipment/sellUserEquipment";
constexpr const char* kSellItemUrl = "http://game.test/v0/user/item/sellUserItem";
constexpr const char* kSlotInfoUrl = "http://game.test/v1/user/hero/readUserHeroEquipmentSlotInfo";
constexpr const char* kEquipReadUrl = "http://game.test/v0/user/equipment/77";
constexpr int kBreakMission = 1010;

// Each entry is a type, an index and a count. The reward tables and their vector are finished
// before the reply table is started, because FlatBuffers does not allow nested building. With
// withList false the offset is 0 and the field is left out, so a reader gets a null list, which is
// not the same as the empty vector that an empty entries list gives.
support::ScriptedTransport::Reply breakReplyWith(int result, const std::vector<std::array<int, 3>>& entries,
                                                 bool withList = true) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                std::vector<flatbuffers::Offset<proto::proto_goodsResource>> rewards;
                for (const auto& e : entries) rewards.push_back(proto::Createproto_goodsResource(fbb, e[0], e[1], e[2]));
                return proto::Createproto_disassembleUserEquipmentReply(fbb, result,
                                                                        withList ? fbb.CreateVector(rewards) : 0);
            }),
            ""};
}

// The gold is the amount earned by this one request, not the new balance, so two replies of 40 add
// 80.
support::ScriptedTransport::Reply sellEquipReply(int result, int gold) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_sellUserEquipmentReply(fbb, static_cast<std::uint8_t>(result), gold);
            }),
            ""};
}

// The reply carries no pieces at all. Once the client has applied it the player owns none, which
// lets a test see that a re-read has not just been sent but also taken in.
support::ScriptedTransport::Reply equipListReply() {
    return {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_userEquipmentListDirect(fbb, nullptr);
            }),
            ""};
}

// The conversion fixture with the texts of sales and the selling steps, and a counter of the pass
// missions the scene is told about.
class LayerInvenSalesTest : public LayerInvenConversionTest {
protected:
    // The base fixture goes first because this code extends the text table it leaves. Most texts
    // are set to their own key, so a popup's text tells which key was used. The three with %s keep
    // their placeholders to show what is filled in.
    void SetUp() override {
        LayerInvenConversionTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1284", "common_1273", "common_1277", "common_217", "common_1631", "common_236",
                                "common_1546", "common_2347", "common_2345", "common_2341", "common_2342",
                                "equip_change_tear", "common_1017"}) {
            texts[key] = key;
        }
        texts["common_2686"] = "in use %s/%s";
        texts["common_2690"] = "leave %s";
        texts["common_2691"] = "out %s";
        Language::SetTextTable(0, texts);
        MessageScreens& screens = PacketManager::screens();
        keptPassCounter = screens.addUserPassQuestCount;
        // The replacement records the call and does not pass it on, unlike the one for the top
        // bar, which counts and then calls the kept callback if there is one.
        screens.addUserPassQuestCount = [this](int type, int amount) { passSteps.push_back({type, amount}); };
        keptTopBar = screens.drawTopInfo;
        screens.drawTopInfo = [this] {
            ++topBarDraws;
            if (keptTopBar) keptTopBar();
        };
    }
    // Both callbacks capture this fixture, while the screens object is shared and outlives it.
    // They have to be put back here, or a later call would reach a destroyed test.
    void TearDown() override {
        PacketManager::screens().drawTopInfo = keptTopBar;
        PacketManager::screens().addUserPassQuestCount = keptPassCounter;
        LayerInvenConversionTest::TearDown();
    }

    // `count` pieces of that grade on the grid in the piece mode, all selected.
    std::vector<InfoEquip*> pieceModeWith(int count, int grade = 3) {
        std::vector<InfoEquip*> pieces;
        for (int i = 0; i < count; ++i) pieces.push_back(own(grade));
        makeLayer();
        enterMode(LayerInven::MODE_PIECE);
        selectAll();
        // The pointers are in order of creation, not in grid order. A piece that is converted or
        // sold leaves the player, so tests that need it afterwards take the ids while it still
        // exists.
        return pieces;
    }
    // Selects the cells directly, without taps, so no popup or grade button is involved. Cells
    // that the current mode left empty are passed over, since they have no piece to convert.
    void selectAll() {
        for (CellItem* cell : layer->getEquipCells()) {
            if (cell->getInfoEquip()) cell->setSelect(true);
        }
    }
    // The ids of the pending list's cells, in list order.
    std::vector<std::uint32_t> pendingIds() const {
        std::vector<std::uint32_t> ids;
        for (CellItem* cell : layer->getPendingList()) ids.push_back(cell->getInfoEquip()->getUniqueId());
        return ids;
    }
    // A request without the id vector gives an empty result here, so the null test must come
    // before the loop.
    static std::vector<std::uint32_t> brokenIdsOf(const platform::HttpTransfer& transfer) {
        const auto* body = flatbuffers::GetRoot<proto::proto_disassembleUserEquipment>(transfer.body.data());
        std::vector<std::uint32_t> ids;
        if (body->unique_ids())
            for (std::uint32_t id : *body->unique_ids()) ids.push_back(id);
        return ids;
    }
    // Whether the request wrote its transfer-material flag, and its value.
    static std::pair<bool, bool> transferFlagOf(const platform::HttpTransfer& transfer) {
        const auto* body = flatbuffers::GetRoot<proto::proto_disassembleUserEquipment>(transfer.body.data());
        const auto* table = flatbuffers::GetRoot<flatbuffers::Table>(transfer.body.data());
        // The plain accessor gives false both for a flag that was never written and for one
        // written as false. The field offset, which is zero for an absent field, tells the two
        // apart, so the pair keeps presence and value separate.
        return {table->GetOptionalFieldOffset(proto::proto_disassembleUserEquipment::VT_KEEP_OPTIONS) != 0,
                body->keep_options()};
    }
    // The extra text is a sibling of the alert's title and has no accessor of its own, so it is
    // found through the parent by its tag.
    static ZubNode::ZubLabel* alertSubLabel() {
        return popups().getAlertTitleLable()->getParent()->getChildByTag<ZubNode::ZubLabel>(system_popup::kSubTextTag);
    }
    static std::string alertSubText() {
        // A missing label and a hidden one both read as empty text, so a test can expect ""
        // whether or not an earlier alert created the label.
        ZubNode::ZubLabel* sub = alertSubLabel();
        return sub != nullptr && sub->isVisible() ? sub->getString() : std::string();
    }
    bool owned(std::uint32_t id) const { return UserInfo::getInstance().getEquip(id) != nullptr; }

    std::vector<std::pair<int, int>> passSteps;
    MessageScreens::QuestCounter keptPassCounter;
    int topBarDraws = 0;
    std::function<void()> keptTopBar;
};

// Forty-five pieces make batches of 20, 20 and 5. The one scripted reply answers all three, so
// each batch brings 2 parts and the count ends at 6 from the 0 set at the start. The mission
// advances once for a batch, not for a piece, and the rewards are shown together when the last
// batch is done.
TEST_F(LayerInvenSalesTest, PiecesBreakTwentyAtATimeFromTheEndAndEndInOneRewardPopup) {
    UserInfo::getInstance().setItem(kParts, 0);
    pieceModeWith(45);
    transport->script(kBreakUrl, breakReplyWith(127, {{3, kParts, 2}}));
    layer->convertToPiece();
    EXPECT_EQ(alertText(), "common_1283/common_1356");
    EXPECT_EQ(alertSubText(), "");
    // The order has to be read before the confirmation, because the run takes the cells' pieces
    // away and the expected batches are cut from this list.
    const std::vector<std::uint32_t> order = listedIds();
    pressAlertYes();
    ASSERT_TRUE(runChain());

    const std::vector<platform::HttpTransfer> breaks = sentTo(kBreakUrl);
    ASSERT_EQ(breaks.size(), 3u);
    // Each batch takes the last cells of what is left one by one, so it names them last cell first
    // (it asserted list order within a batch before).
    const std::vector<std::uint32_t> backwards(order.rbegin(), order.rend());
    EXPECT_EQ(brokenIdsOf(breaks[0]), std::vector<std::uint32_t>(backwards.begin(), backwards.begin() + 20));
    EXPECT_EQ(brokenIdsOf(breaks[1]), std::vector<std::uint32_t>(backwards.begin() + 20, backwards.begin() + 40));
    EXPECT_EQ(brokenIdsOf(breaks[2]), std::vector<std::uint32_t>(backwards.begin() + 40, backwards.end()));
    for (const platform::HttpTransfer& sent : breaks) EXPECT_FALSE(transferFlagOf(sent).first);
    EXPECT_EQ(passSteps, (std::vector<std::pair<int, int>>(3, {kBreakMission, 1})));
    // The top bar is redrawn after each batch's rewards.
    EXPECT_EQ(topBarDraws, 3);

    RewardPopup* rewards = shownRewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getTitle(), "common_1375");
    EXPECT_EQ(rewards->getText(), "common_1284");
    // Each batch's two parts reached the player.
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kParts), 6u);
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_NONE);
    for (std::uint32_t id : order) EXPECT_FALSE(owned(id));
}

// Twenty-five pieces make two batches. This conversion starts at once without a confirmation,
// writes the transfer flag as true and leaves the mission counter alone, all unlike the piece
// conversion.
TEST_F(LayerInvenSalesTest, TransferMaterialAsksNothingSetsItsFlagAndAdvancesNoMission) {
    loadEssence(1, 5, 601, 1);
    pieceModeWith(25, 5);
    enterMode(LayerInven::MODE_TR_MAT);
    // The change of mode comes after the helper's selection, so the cells are selected once more
    // for the mode that is really converted.
    selectAll();
    // Something else lowers the cover as a batch's reward comes in; the next batch raises it again.
    MessageScreens& screens = PacketManager::screens();
    const auto keptReward = screens.addPopupReward;
    std::vector<bool> coveredAtReply;
    screens.addPopupReward = [&](const StructReward& reward) {
        // The state is noted before the cover is lowered. The second entry can be true only if
        // sending the second batch raised the cover again.
        coveredAtReply.push_back(popups().isLoadingPopup());
        popups().hideLoadingPopup(false);
        if (keptReward) keptReward(reward);
    };
    transport->script(kBreakUrl, breakReplyWith(127, {{3, 601, 1}}));
    layer->onClick_ConvertToTrMat(nullptr);
    EXPECT_FALSE(popups().isAlertPopup());
    const bool ran = runChain();
    // The callback holds references to this test's locals, so it is put back before the assertion,
    // which would leave the function at once on failure.
    screens.addPopupReward = keptReward;
    ASSERT_TRUE(ran);

    const std::vector<platform::HttpTransfer> breaks = sentTo(kBreakUrl);
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(coveredAtReply, (std::vector<bool>{true, true}));
    for (const platform::HttpTransfer& sent : breaks) EXPECT_EQ(transferFlagOf(sent), std::make_pair(true, true));
    EXPECT_TRUE(passSteps.empty());
    RewardPopup* rewards = shownRewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getTitle(), "equip_change_tear");
}

// Three refusals end in three ways. Result 108 with a list asks the server about the slot of the
// entry's index, 5001, and shows nothing itself. Without a list it shows a toast. Another result,
// here 3, raises an alert whose button reads the pieces again. In all three cases no piece is lost
// and no reward popup appears.
TEST_F(LayerInvenSalesTest, AFailedBreakTellsWhyAndKeepsTheUnsentCells) {
    struct Case {
        const char* name;
        support::ScriptedTransport::Reply reply;
        const char* slotQuery;  // the in-use query's path after the user index, or none
        const char* toast;
        const char* alert;
    };
    const Case cases[] = {
        {"worn, listed", breakReplyWith(108, {{5, 5001, 0}}), "/5001", nullptr, nullptr},
        {"worn, no list", breakReplyWith(108, {}, false), nullptr, "common_236", nullptr},
        {"refused", breakReplyWith(3, {}), nullptr, nullptr, "common_1017/common_734"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t queriesBefore = sentTo(kSlotInfoUrl).size();
        const std::size_t readsBefore = sentTo(kEquipReadUrl).size();
        pieceModeWith(25);
        const std::vector<std::uint32_t> order = listedIds();
        transport->script(kBreakUrl, c.reply);
        transport->script(std::string(kSlotInfoUrl) + "/77/5001",
                          {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                               return proto::Createproto_heroEquipmentSlotInfo(fbb);
                           }),
                           ""});
        transport->script(kEquipReadUrl, equipListReply());
        // Calling this directly passes over the question that convertToPiece asks first, so an
        // alert seen later in the case can come only from the reply.
        layer->confirmPieceConversion();
        ASSERT_TRUE(runChain());

        // The refused batch was the last 20 of 25 cells. It is already out of the pending list,
        // and the run stops there, so the first five in list order remain and no second break goes
        // out.
        EXPECT_EQ(pendingIds(), std::vector<std::uint32_t>(order.begin(), order.begin() + 5));
        for (std::uint32_t id : order) EXPECT_TRUE(owned(id));
        // The chain can be over before the slot query reaches the transport, so the test waits for
        // it. The other cases expect no query and have nothing to wait for.
        if (c.slotQuery)
            support::pumpMainThreadUntil([&] { return sentTo(kSlotInfoUrl).size() > queriesBefore; });
        const std::vector<platform::HttpTransfer> queries = sentTo(kSlotInfoUrl);
        if (c.slotQuery) {
            ASSERT_EQ(queries.size(), queriesBefore + 1);
            // Searching backwards from position 0 matches at the very start or not at all, so this
            // is a prefix test. The rest of the URL after the question mark is left open.
            EXPECT_EQ(queries.back().url.rfind(std::string(kSlotInfoUrl) + "/77" + c.slotQuery + "?", 0), 0u) << queries.back().url;
        } else {
            EXPECT_EQ(queries.size(), queriesBefore);
        }
        if (c.toast) {
            ASSERT_FALSE(toasts().empty());
            EXPECT_EQ(toasts().back(), c.toast);
        }
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
            // The pieces are read again on the button press and not on the refusal itself, so the
            // count must still be unchanged here.
            EXPECT_EQ(sentTo(kEquipReadUrl).size(), readsBefore);
            pressAlertYes();
            support::pumpMainThreadUntil([&] { return sentTo(kEquipReadUrl).size() > readsBefore; });
            EXPECT_EQ(sentTo(kEquipReadUrl).size(), readsBefore + 1);
            runChain();
        } else {
            EXPECT_FALSE(popups().isAlertPopup());
        }
        EXPECT_EQ(shownRewards(), nullptr);
        popups().hideAlertPopup();
        layer->removeFromParent();
        for (std::uint32_t id : order) UserInfo::getInstance().subEquip(id);
    }
}

// The second button leaves the deck's piece out: nothing is saved and the two others are broken.
// The first button empties the piece's slots in the decks and saves that, and the break waits for
// the save. If the save is refused with 3, its code is shown and no break is sent, so the piece is
// not lost while a deck still names it.
TEST_F(LayerInvenSalesTest, APieceInADeckAsksAndEachChoiceBreaksWhatItSays) {
    struct Case {
        const char* name;
        bool removeAll;
        int saveResult;
        bool broken;        // whether a break follows
        bool wornBroken;    // whether it carries the deck's piece
        const char* toast;
    };
    const Case cases[] = {
        {"leave out", false, 0, true, false, nullptr},
        {"remove from all teams", true, 127, true, true, nullptr},
        {"remove, save refused", true, 3, false, false, "error 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ids start from the same number in each case, so that one of the three pieces is
        // 5001, the id written into the deck text below.
        nextId = 5000;
        std::vector<std::uint32_t> ids;
        for (const InfoEquip* piece : pieceModeWith(3)) ids.push_back(piece->getUniqueId());
        constexpr std::uint32_t kWorn = 5001;
        ASSERT_NE(std::find(ids.begin(), ids.end(), kWorn), ids.end());
        UserInfo::getInstance().getDeckInfoByIdx(0)->setEquipments(R"([{"idx":11,"e1":5001,"e2":0}])");
        const std::size_t breaksBefore = sentTo(kBreakUrl).size();
        const std::size_t savesBefore = sentTo(kSaveUrl).size();
        transport->script(kBreakUrl, breakReplyWith(127, {}));
        transport->script(kSaveUrl, saveReply(c.saveResult));

        layer->convertToPiece();
        pressAlertYes();
        UsingEquipmentConversionPopup* asked = prompt();
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(text(asked->getTitle()), "common_1283");
        EXPECT_EQ(text(asked->getContent()), "in use 255000000/255000000");
        EXPECT_TRUE(asked->getContent()->getBBCode());
        EXPECT_EQ(text(asked->getFirstLabel()), "common_2687");
        EXPECT_EQ(text(asked->getSecondLabel()), "common_1360");
        if (c.removeAll) asked->onClick_FirstBtn(nullptr);
        else asked->onClick_SecondBtn(nullptr);
        EXPECT_EQ(alertText(), c.removeAll ? "common_2688/common_2689" : "leave 255000000/out 255000000");
        EXPECT_TRUE(popups().getAlertTitleLable()->getBBCode());
        pressAlertYes();
        ASSERT_TRUE(runChain());

        const std::vector<platform::HttpTransfer> saves = sentTo(kSaveUrl);
        const std::vector<platform::HttpTransfer> breaks = sentTo(kBreakUrl);
        ASSERT_EQ(saves.size() - savesBefore, c.removeAll ? 1u : 0u);
        ASSERT_EQ(breaks.size() - breaksBefore, c.broken ? 1u : 0u);
        if (c.removeAll) {
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroLayerSlotList>(saves.back().body.data());
            ASSERT_NE(body->slots(), nullptr);
            ASSERT_EQ(body->slots()->size(), 1u);
            EXPECT_EQ(body->slots()->Get(0)->deck_index(), 0u);
            // Just the slot that held the piece becomes 0. The entry itself and its other fields
            // are sent back as they were.
            EXPECT_EQ(body->slots()->Get(0)->text()->str(), R"([{"idx":11,"e1":0,"e2":0}])");
        }
        if (c.broken) {
            std::vector<std::uint32_t> sent = brokenIdsOf(breaks.back());
            std::vector<std::uint32_t> expected;
            for (std::uint32_t id : ids)
                if (c.wornBroken || id != kWorn) expected.push_back(id);
            // A batch names its last cells first, so the sent ids are sorted for the comparison.
            // The expected ones need no sorting, because ids were handed out in rising order as
            // the pieces were made.
            std::sort(sent.begin(), sent.end());
            EXPECT_EQ(sent, expected);
        }
        if (c.toast) { EXPECT_EQ(toasts().back(), c.toast); }
        endConversionCase(layer, ids);
    }
}

// The reward popup is one shared object that gathers over several batches. If a run did not empty
// it at the start, rewards left from an earlier run would be shown again as part of this one.
TEST_F(LayerInvenSalesTest, EveryConfirmedConversionEmptiesTheRewardList) {
    constexpr int kPiece = 212;
    loadItemRow(kPiece, 0, 5, true);
    struct Case {
        const char* name;
        int mode;
        int tab;
    };
    const Case cases[] = {
        {"pieces", LayerInven::MODE_PIECE, LayerInven::TAB_EQUIP},
        {"equipment into parts", LayerInven::MODE_COMPONENT, LayerInven::TAB_EQUIP},
        {"items into parts", LayerInven::MODE_COMPONENT, LayerInven::TAB_ITEM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardPopup* rewards = RewardPopup::shared();
        ASSERT_NE(rewards, nullptr);
        rewards->clearList();
        // A converted piece leaves the player: the ids outlive it.
        const std::vector<std::uint32_t> ids{own(3)->getUniqueId(), own(3)->getUniqueId()};
        holdItem(kPiece, 10);
        makeLayer();
        layer->setCurrentTab(c.tab);
        layer->drawTapInfo();
        enterMode(c.mode);
        selectAll();
        if (c.tab == LayerInven::TAB_ITEM) layer->onCountChosen(cellOfItem(LayerInven::TAB_ITEM, kPiece), 2);
        transport->script(kBreakUrl, breakReplyWith(127, {}));
        transport->script(kFeedUrl, feedReply(127, 1));
        // This stands for a leftover. It is added after the layer is ready but before the
        // confirmation, and the list is checked before the chain runs, so neither the replies nor
        // the final popup can be what removed it.
        rewards->addReward(3, kParts, 1, false);

        if (c.mode == LayerInven::MODE_PIECE) layer->convertToPiece();
        else layer->convertToComponent();
        pressAlertYes();
        // What an earlier run left unshown is gone before this run gathers rewards of its own.
        EXPECT_TRUE(rewards->getRewardList().empty());
        ASSERT_TRUE(runChain());
        popups().hideAlertPopup();
        if (RewardPopup* shown = shownRewards()) shown->hidePopup();
        rewards->clearList();
        layer->removeFromParent();
        for (std::uint32_t id : ids) UserInfo::getInstance().subEquip(id);
    }
}

// One warning is shown at most, and the core warning wins: the first case has both a core piece
// and one of grade 6 but expects the core text. The second has the same grades without a core and
// gets the grade text. In the piece mode grade 5 brings no warning.
TEST_F(LayerInvenSalesTest, TheConfirmationWarnsOfCoreAndHighGradePieces) {
    struct Case {
        const char* name;
        int mode;
        std::vector<int> grades;
        int coreAt;  // index of the core piece, or -1
        const char* subText;
    };
    const Case cases[] = {
        {"components, core and grade 6", LayerInven::MODE_COMPONENT, {4, 6}, 0, "common_1546"},
        {"components, grade 6 only", LayerInven::MODE_COMPONENT, {4, 6}, -1, "common_2347"},
        {"components, grade 4 only", LayerInven::MODE_COMPONENT, {4, 4}, -1, ""},
        // The piece mode lists grades 3 to 5; grade 5 is high too.
        {"pieces, high grade", LayerInven::MODE_PIECE, {5}, -1, ""},
        {"pieces, core", LayerInven::MODE_PIECE, {4}, 0, "common_1546"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The components mode lists pieces up to this grade.
        GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 6.0f);
        std::vector<InfoEquip*> pieces;
        for (int grade : c.grades) pieces.push_back(own(grade));
        // The core is set before the layer is built and the mode entered, so the list and the
        // selection are made from pieces that already have it.
        if (c.coreAt >= 0) pieces[static_cast<std::size_t>(c.coreAt)]->setCoreType(EQUIP_CORE::MATERIAL);
        makeLayer();
        enterMode(c.mode);
        selectAll();
        EXPECT_EQ(layer->isIncludeCoreItem(), c.coreAt >= 0);
        if (c.mode == LayerInven::MODE_PIECE) layer->convertToPiece();
        else layer->convertToComponent();
        EXPECT_EQ(alertText(), c.mode == LayerInven::MODE_PIECE ? "common_1283/common_1356" : "common_2346/common_2343");
        EXPECT_EQ(alertSubText(), c.subText);
        // The warning colour of a confirmation (it was the in-use texts' red before).
        if (*c.subText != '\0') {
            const platform::Color3B colour = alertSubLabel()->getColor();
            EXPECT_EQ(std::make_tuple(colour.r, colour.g, colour.b), std::make_tuple(255, 106, 73));
        }
        popups().hideAlertPopup();
        layer->removeFromParent();
        for (InfoEquip* piece : pieces) UserInfo::getInstance().subEquip(piece->getUniqueId());
    }
}

// Seven of the ten held items go out as a single entry with count 7, not as seven entries, and the
// request names no equipment. Afterwards 3 are left and the chosen count is back to 0, so the same
// choice cannot be carried into another conversion.
TEST_F(LayerInvenSalesTest, PickedItemsOfTheFirstItemTabFeedInOneRequest) {
    constexpr int kPiece = 212;
    loadItemRow(kPiece, 0, 5, true);
    holdItem(kPiece, 10);
    makeLayer();
    layer->setCurrentTab(LayerInven::TAB_ITEM);
    layer->drawTapInfo();
    enterMode(LayerInven::MODE_COMPONENT);
    // With nothing picked the button gives a notice and sends nothing. The single feed request
    // counted further down confirms that this first press did not reach the server.
    layer->convertToComponent();
    EXPECT_EQ(alertText(), "common_1017/common_2341");
    popups().hideAlertPopup();

    layer->onCountChosen(cellOfItem(LayerInven::TAB_ITEM, kPiece), 7);
    transport->script(kFeedUrl, feedReply(127, 4));
    layer->convertToComponent();
    EXPECT_EQ(alertText(), "common_2342/common_2343");
    pressAlertYes();
    ASSERT_TRUE(runChain());

    const std::vector<platform::HttpTransfer> feeds = sentTo(kFeedUrl);
    ASSERT_EQ(feeds.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_updateUserEquipmentExp>(feeds[0].body.data());
    EXPECT_EQ(body->making_index(), 0u);
    EXPECT_TRUE(pieceIdsOf(feeds[0]).empty());
    ASSERT_NE(body->items(), nullptr);
    ASSERT_EQ(body->items()->size(), 1u);
    EXPECT_EQ(body->items()->Get(0)->item_index(), static_cast<std::uint32_t>(kPiece));
    EXPECT_EQ(body->items()->Get(0)->count(), 7u);
    const InfoItem* item = UserInfo::getInstance().getItem(kPiece);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getCount(), 3u);
    EXPECT_EQ(item->getSelectedCount(), 0);
    RewardPopup* rewards = shownRewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getTitle(), "common_2344");
}

// Twenty-five pieces sell as 20 and 5. Each reply brings 40, so the gold goes from 100 to 180. For
// a sale the successful result is 0, while the conversions above succeed with 127, so the two
// kinds of reply must not be judged by the same value.
TEST_F(LayerInvenSalesTest, PiecesSellInBatchesForTheirGold) {
    pieceModeWith(25);
    const std::vector<std::uint32_t> order = listedIds();
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(static_cast<int>(E_GOODS::GOLD), 100);
    // Sending works from the pending list and not from the selection, so the selected pieces have
    // to be moved there first.
    layer->pendSelectedPieces();
    transport->script(kSellEquipUrl, sellEquipReply(0, 40));
    popups().showLoadingPopup(false, 0.0f);
    layer->sendSellEquip();
    ASSERT_TRUE(runChain());
    const std::vector<platform::HttpTransfer> sales = sentTo(kSellEquipUrl);
    ASSERT_EQ(sales.size(), 2u);
    const auto* first = flatbuffers::GetRoot<proto::proto_sellUserEquipment>(sales[0].body.data());
    ASSERT_NE(first->unique_ids(), nullptr);
    EXPECT_EQ(first->unique_ids()->size(), 20u);
    EXPECT_EQ(user.getGoods(static_cast<int>(E_GOODS::GOLD)), 180u);
    for (std::uint32_t id : order) EXPECT_FALSE(owned(id));
    EXPECT_EQ(alertText(), "common_1017/common_217");
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_NONE);
}

// Results 9 and 108 differ in the text of the alert but are handled alike: the pieces stay and
// nothing is read until the button is pressed. After the press the alert closes and one read goes
// out, whose answer then decides what the player owns.
TEST_F(LayerInvenSalesTest, ARefusedPieceSaleAlertsAndItsButtonReadsThePiecesAgain) {
    struct Case {
        int result;
        const char* alert;
    };
    for (const Case& c : {Case{9, "common_1017/common_1273"}, Case{108, "common_1017/common_1277"}}) {
        SCOPED_TRACE(c.result);
        pieceModeWith(2);
        const std::vector<std::uint32_t> order = listedIds();
        layer->pendSelectedPieces();
        transport->script(kSellEquipUrl, sellEquipReply(c.result, 0));
        transport->script(kEquipReadUrl, equipListReply());
        const std::size_t readsBefore = sentTo(kEquipReadUrl).size();
        layer->sendSellEquip();
        support::pumpMainThreadUntil([] { return popups().isAlertPopup(); });
        EXPECT_EQ(alertText(), c.alert);
        for (std::uint32_t id : order) EXPECT_TRUE(owned(id));
        EXPECT_EQ(sentTo(kEquipReadUrl).size(), readsBefore);
        pressAlertYes();
        EXPECT_FALSE(popups().isAlertPopup());
        // A sale's re-read puts up no loading cover of its own.
        EXPECT_FALSE(popups().isLoadingPopup());
        // The scripted list is empty, so the pieces vanish from the player once the reply is
        // applied. Waiting for that, and not just for the request, lets the checks after it see
        // the finished read.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !owned(order.front()); }));
        EXPECT_FALSE(popups().isLoadingPopup());
        EXPECT_EQ(sentTo(kEquipReadUrl).size(), readsBefore + 1);
        layer->removeFromParent();
        for (std::uint32_t id : order) UserInfo::getInstance().subEquip(id);
    }
}

// Unlike 9 and 108, result 3 ends in a toast with its number, without an alert and without a
// re-read. The reply names 50 gold, but it does not make the sale count: both pieces stay with the
// player.
TEST_F(LayerInvenSalesTest, APieceSaleRefusedForAnotherReasonToastsItsCodeAndKeepsThePieces) {
    pieceModeWith(2);
    const std::vector<std::uint32_t> order = listedIds();
    layer->pendSelectedPieces();
    transport->script(kSellEquipUrl, sellEquipReply(3, 50));
    const std::size_t readsBefore = sentTo(kEquipReadUrl).size();
    popups().showLoadingPopup(false, 0.0f);
    layer->sendSellEquip();
    ASSERT_TRUE(runChain());
    EXPECT_EQ(toasts().back(), "error 3");
    EXPECT_FALSE(popups().isAlertPopup());
    for (std::uint32_t id : order) EXPECT_TRUE(owned(id));
    // A request that is still queued would not show in the log yet. Letting the main thread settle
    // first makes an unchanged count mean that no read was sent.
    support::settleMainThread();
    EXPECT_EQ(sentTo(kEquipReadUrl).size(), readsBefore);
}

// The request carries the whole held count, 4, for the selected item. The reply's entry gives what
// is left and not what was sold, so 301 is set to 0, while 302 is not named and keeps its 4. The
// gold is an amount to add: 10 + 20 = 30.
TEST_F(LayerInvenSalesTest, AnItemSaleSetsTheCountsAddsTheGoldAndEndsTheSelection) {
    for (int index : {301, 302}) {
        loadItemRow(index, 0, 5, true, 5);
        holdItem(index, 4);
    }
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(static_cast<int>(E_GOODS::GOLD), 10);
    makeLayer();
    layer->setCurrentTab(LayerInven::TAB_ITEM);
    layer->drawTapInfo();
    // A selection mode gives the cells their select marks.
    enterMode(LayerInven::MODE_COMPONENT);
    CellItem* sold = cellOfItem(LayerInven::TAB_ITEM, 301);
    ASSERT_NE(sold, nullptr);
    // The selection mark alone puts the item into the sale. No count was chosen through the popup,
    // and the request still has the full 4.
    sold->setSelect(true);
    transport->script(kSellItemUrl, {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                         const std::vector<proto::proto_resourceInfo> left{{3, 301, 0}};
                                         return proto::Createproto_sellUserItemReplyDirect(fbb, 0, 20, &left);
                                     }),
                                     ""});
    layer->sendSellItem();
    EXPECT_TRUE(popups().isLoadingPopup());
    ASSERT_TRUE(runChain());

    const std::vector<platform::HttpTransfer> sales = sentTo(kSellItemUrl);
    ASSERT_EQ(sales.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_sellUserItem>(sales[0].body.data());
    ASSERT_NE(body->items(), nullptr);
    ASSERT_EQ(body->items()->size(), 1u);
    EXPECT_EQ(body->items()->Get(0)->type(), 3);
    EXPECT_EQ(body->items()->Get(0)->index(), 301);
    EXPECT_EQ(body->items()->Get(0)->count(), 4);
    EXPECT_EQ(user.getItemCount(301), 0u);
    EXPECT_EQ(user.getItemCount(302), 4u);
    EXPECT_EQ(user.getGoods(static_cast<int>(E_GOODS::GOLD)), 30u);
    EXPECT_EQ(alertText(), "common_1017/common_1631");
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_NONE);
}

// The refused replies carry 20 gold and a remaining count of 0 all the same, so the test would
// notice if either were applied before the result is looked at. The selection mode also stays on,
// so the player can try again without picking anew.
TEST_F(LayerInvenSalesTest, ARefusedItemSaleKeepsTheCountsAndOnlyResultSixSaysWhy) {
    loadItemRow(301, 0, 5, true, 5);
    UserInfo& user = UserInfo::getInstance();
    const struct {
        int result;
        const char* alert;  // or none: the refusal ends silently
    } cases[] = {{6, "common_1017/common_988"}, {3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // The count and the gold are set again for each case, so the values expected below do not
        // depend on how the case before ended.
        holdItem(301, 4);
        user.setGoods(static_cast<int>(E_GOODS::GOLD), 10);
        makeLayer();
        layer->setCurrentTab(LayerInven::TAB_ITEM);
        layer->drawTapInfo();
        enterMode(LayerInven::MODE_COMPONENT);
        cellOfItem(LayerInven::TAB_ITEM, 301)->setSelect(true);
        const std::size_t toastsBefore = toasts().size();
        transport->script(kSellItemUrl, {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                             const std::vector<proto::proto_resourceInfo> left{{3, 301, 0}};
                                             return proto::Createproto_sellUserItemReplyDirect(
                                                 fbb, static_cast<std::uint8_t>(c.result), 20, &left);
                                         }),
                                         ""});
        layer->sendSellItem();
        ASSERT_TRUE(runChain());
        EXPECT_EQ(user.getItemCount(301), 4u);
        EXPECT_EQ(user.getGoods(static_cast<int>(E_GOODS::GOLD)), 10u);
        EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_COMPONENT);
        EXPECT_EQ(toasts().size(), toastsBefore);
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
        } else {
            EXPECT_FALSE(popups().isAlertPopup());
        }
        popups().hideAlertPopup();
        layer->removeFromParent();
    }
}

// The button's name decides which filter is meant and its tag gives the value: the one named EQUIP
// sets the kind to 2, the unnamed one the class to 3. A changed filter ends the selection mode, as
// the list under the selection is no longer the same. That is why the mode is entered again before
// each press.
TEST_F(LayerInvenSalesTest, TheSortListSetsTheKindOrTheClassFilterByItsTag) {
    makeLayer();
    ZubNode::ZubButtonItem* kind = ZubNode::ZubButtonItem::create("res/ui/common/common_check_1.png", {});
    ZubNode::ZubButtonItem* heroClass = ZubNode::ZubButtonItem::create("res/ui/common/common_check_1.png", {});
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(heroClass, nullptr);
    kind->setName("EQUIP");
    kind->setTag(2);
    heroClass->setTag(3);
    enterMode(LayerInven::MODE_PIECE);
    layer->onClick_SortList(kind);
    EXPECT_EQ(layer->getKindFilter(), 2);
    EXPECT_EQ(layer->getClassFilter(), 0);
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_NONE);
    enterMode(LayerInven::MODE_PIECE);
    layer->onClick_SortList(heroClass);
    EXPECT_EQ(layer->getClassFilter(), 3);
    // The same choice again changes nothing and keeps the selection.
    enterMode(LayerInven::MODE_PIECE);
    // The class filter is already 3 here, so the press is ignored as a whole. If the layer redrew
    // regardless, the mode would drop to none as it did after the first press.
    layer->onClick_SortList(heroClass);
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_PIECE);
}

}  // namespace
