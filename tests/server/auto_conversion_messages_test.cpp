/*
 * Runs the client's automatic conversion against the local server: marked pieces are broken up
 * first, then parts with a conversion count are fed to recipe 0, and a toast closes the run. The
 * tests compare the callback's replies, the recorded screen calls and reports, the player state,
 * the store and the request log. How a trade fails decides how the run ends. A piece trade refused
 * by its result stops the run without a callback, while one that is given up or cannot be read
 * still calls back, with null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_item.h"
#include "server/equipment_messages_fixture.h"

namespace {

using ConversionKind = E_AUTO_CONVERSION_TYPE;
using Item = PacketManager::Item;

constexpr int kConversionSword = 1001;
// An item the parts switch converts.
constexpr int kPartItem = 201;

class AutoConversionMessagesTest : public EquipmentMessagesFixture {
protected:
    // The switches live in the game manager and not in the fixture, so what `switchOn` sets would
    // otherwise outlast the test.
    void TearDown() override {
        GameManager::SetAutoConversion(false);
        for (ConversionKind kind : {ConversionKind::PIECE_GEAR, ConversionKind::PART_ITEM_PIECE})
            GameManager::SetAutoConversionType(kind, false);
        EquipmentMessagesFixture::TearDown();
    }

    static void switchOn() {
        GameManager::SetAutoConversion(true);
        GameManager::SetAutoConversionType(ConversionKind::PIECE_GEAR, true);
        GameManager::SetAutoConversionType(ConversionKind::PART_ITEM_PIECE, true);
    }

    // Grade-5 swords marked for conversion as they arrive.
    std::vector<std::uint32_t> ownCandidates(int count, int wornDeck = -1) {
        // A `wornDeck` of -1 leaves the pieces unworn; a deck number puts them on hero 7 in that
        // deck, which makes the server refuse to break them.
        std::vector<std::uint32_t> ids;
        for (int n = 0; n < count; ++n) {
            ids.push_back(ownPiece(kConversionSword, 5, wornDeck, 7));
            UserInfo::getInstance().getEquip(ids.back())->setCheckConversion(true);
        }
        return ids;
    }

    // Runs the conversion and waits for its callback; the replies it got.
    std::vector<const char*> convert() {
        // The replies are collected in a list and not in a flag, so a second callback would show
        // and a null reply still counts as one.
        std::vector<const char*> replies;
        Item::autoConversion([&replies](const char* reply) { replies.push_back(reply); }, false);
        EXPECT_TRUE(until([&replies] { return !replies.empty(); }));
        // Nothing more may follow.
        settle();
        return replies;
    }

    // Runs a conversion the server turns down: the cover comes down, and no callback follows.
    std::vector<const char*> convertTurnedDown() {
        std::vector<const char*> replies;
        Item::autoConversion([&replies](const char* reply) { replies.push_back(reply); }, false);
        // With no callback to wait for, the end of the run is read from the last screen call. The
        // list may still be empty at first, hence the test before `back()`.
        EXPECT_TRUE(until([this] { return !calls.empty() && calls.back() == "hideLoading"; }));
        settle();
        return replies;
    }

    static std::vector<std::string> linesOf(const std::vector<std::string>& lines,
                                            const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            // `rfind` with position 0 compares the start of the line only. The order is kept, so
            // the lines also show the sequence of the batches.
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
};

TEST_F(AutoConversionMessagesTest, ThirtyPiecesBreakInTwentiesThenThePartsGoToRecipeZero) {
    startWithPlayer();
    addRecord(kConversionSword, 1, 5);
    addItem(kPartItem, 12);
    // The material starts with a count of 0 but needs its record, because the 30 gained from the
    // breaks are counted on it.
    addItem(501, 0);
    switchOn();
    ownCandidates(30);
    // Four of the twelve parts are set aside for conversion, so 8 must remain on the client and in
    // the store.
    tables().GetItemInfo(kPartItem)->setConversionCount(4);

    const std::vector<const char*> replies = convert();

    // Three requests go out, yet the caller hears back once for the whole run.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_NE(replies[0], nullptr);
    EXPECT_TRUE(UserInfo::getInstance().getEquip().empty());
    EXPECT_TRUE(equip->pieces(kUser).empty());
    // Each break gives one crafting material per piece: the two requests carried 20 and 10 ids.
    EXPECT_EQ(linesOf(calls, "pieceCnt"), (std::vector<std::string>{"pieceCnt 501 20", "pieceCnt 501 10"}));
    EXPECT_EQ(linesOf(calls, "pass"), (std::vector<std::string>{"pass 1010 1", "pass 1010 1"}));
    // The part trade fed its four items to recipe 0.
    EXPECT_EQ(equip->recipe(kUser, 0).currentExp, 4);
    EXPECT_EQ(linesOf(calls, "partItemCnt"), (std::vector<std::string>{"partItemCnt 201 4"}));
    // The reply's new count is the server's; the handler does not take the four away again.
    EXPECT_EQ(itemCount(kPartItem), 8u);
    EXPECT_EQ(equip->itemCount(kUser, kPartItem), 8);
    // A finished run clears the count, so the next one does not feed the same parts again.
    EXPECT_EQ(tables().GetItemInfo(kPartItem)->getConversionCount(), 0);
    EXPECT_EQ(itemCount(501), 30u);
    // The two iterators below step back from the end, which needs at least two calls.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"hideLoading", "conversionToast"}));

    const std::vector<std::string> lines = stoppedLog();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("POST /v0/user/equipment/disassembleUserEquipment"), std::string::npos);
    EXPECT_NE(lines[1].find("POST /v0/user/equipment/disassembleUserEquipment"), std::string::npos);
    EXPECT_NE(lines[2].find("POST /v1/user/equipment/updateUserEquipmentExp"), std::string::npos);
}

TEST_F(AutoConversionMessagesTest, WithNothingToConvertNoRequestGoesOutAndTheToastIsStillAskedFor) {
    startWithPlayer();
    switchOn();
    const std::vector<const char*> replies = convert();
    // The callback comes all the same, with null because there is no reply to hand on.
    EXPECT_EQ(replies, (std::vector<const char*>{nullptr}));
    EXPECT_EQ(calls, (std::vector<std::string>{"hideLoading", "conversionToast"}));
    EXPECT_TRUE(stoppedLog().empty());
}

TEST_F(AutoConversionMessagesTest, AWornPieceEndsTheRunAndNamesTheTeamThatWearsIt) {
    startWithPlayer();
    addRecord(kConversionSword, 1, 5);
    // The list takes over the record. The report takes the hero's name from it; without one the
    // name stays empty.
    auto* hero = new InfoUnit();
    hero->setIdx(7);
    hero->setNameKey("hero");
    GameManager::getInstance().characters().characterList.adopt(hero);
    switchOn();
    const std::uint32_t worn = ownCandidates(1, 2).front();

    const std::vector<const char*> replies = convertTurnedDown();
    // The wearer is asked for in a second request after the refusal, so its report can come later
    // than the hidden cover and needs a wait of its own.
    ASSERT_TRUE(until([this] { return !reports.empty(); }));

    // The refused trade ends the run: no part trade, no conversion toast and no callback.
    EXPECT_TRUE(replies.empty());
    EXPECT_NE(UserInfo::getInstance().getEquip(worn), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading", "hideLoading"}));
    // Deck 2 has no team on the client: its number stands for it.
    EXPECT_EQ(reports, (std::vector<std::string>{"|Refused: Sword on Team -1 by Hero"}));
    const std::vector<std::string> lines = stoppedLog();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("POST /v0/user/equipment/disassembleUserEquipment"), std::string::npos);
    // The space at the end closes the id, so a longer number that starts with the same digits does
    // not match.
    EXPECT_NE(
        lines[1].find("GET /v1/user/hero/readUserHeroEquipmentSlotInfo/123/" + std::to_string(worn) + " "),
        std::string::npos)
        << lines[1];
}

TEST_F(AutoConversionMessagesTest, APieceTradeTurnedDownEndsTheRunWithoutToastOrCallback) {
    // Answers the break with a refusing result in a proper reply, unlike the server errors of the
    // last test: this kind of failure ends the run without a callback.
    sample.writeRoutes(R"({"routes": [
        {"method": "POST", "path": "v0/user/equipment/disassembleUserEquipment",
         "reply": "proto_disassembleUserEquipmentReply", "body": {"result": 5}, "times": 1}]})");
    startWithPlayer();
    addRecord(kConversionSword, 1, 5);
    addItem(kPartItem, 3);
    switchOn();
    const std::uint32_t kept = ownCandidates(1).front();
    tables().GetItemInfo(kPartItem)->setConversionCount(1);

    EXPECT_TRUE(convertTurnedDown().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading", "hideLoading"}));
    EXPECT_NE(UserInfo::getInstance().getEquip(kept), nullptr);
    EXPECT_EQ(itemCount(kPartItem), 3u);
    // A part is waiting with a conversion count of 1, so the missing request shows that the run
    // stopped and did not merely run out of work.
    EXPECT_EQ(countOf(stoppedLog(), "POST /v1/user/equipment/updateUserEquipmentExp"), 0u);
}

TEST_F(AutoConversionMessagesTest, FeedingAWornPieceAsksWhoWearsItAndStillCallsBack) {
    startWithPlayer();
    addRecord(kConversionSword, 1, 5);
    const std::uint32_t worn = ownPiece(kConversionSword, 5, 101, 7);
    platform::RefVector<InfoEquip> pieces{UserInfo::getInstance().getEquip(worn)};

    // Feeds the piece directly and not through the automatic run, so the caller does get its
    // callback although the piece is refused.
    ASSERT_TRUE(answered(
        [&](auto done) { PacketManager::Growth::updateUserEquipmentExp(nullptr, {}, pieces, done); }));
    ASSERT_TRUE(until([this] { return !reports.empty(); }));

    // Hero 7 has no record: its name is left out.
    EXPECT_EQ(reports, (std::vector<std::string>{"|Refused: Sword on Arena by "}));
    EXPECT_NE(UserInfo::getInstance().getEquip(worn), nullptr);
    EXPECT_EQ(
        countOf(stoppedLog(), "GET /v1/user/hero/readUserHeroEquipmentSlotInfo/123/" + std::to_string(worn)),
        1u);
}

TEST_F(AutoConversionMessagesTest, ATradeGivenUpOrRefusedStillLetsTheCallerGoOn) {
    // The piece trade is given up (a server error), then its reply does not verify (its list reads as
    // offsets out of the body); the part trade of the third run is given up too.
    sample.writeRoutes(R"({"routes": [
        {"method": "POST", "path": "v0/user/equipment/disassembleUserEquipment", "status": 500,
         "reply": "proto_onException", "body": {"code": 3}, "times": 1},
        {"method": "POST", "path": "v0/user/equipment/disassembleUserEquipment",
         "reply": "proto_createUserNickname", "body": {"account_id": "a", "nickname": "zzzzzzzzzzzzzzzzzzzz"},
         "times": 1},
        {"method": "POST", "path": "v1/user/equipment/updateUserEquipmentExp", "status": 500,
         "reply": "proto_onException", "body": {"code": 3}, "times": 1}]})");
    startWithPlayer();
    addRecord(kConversionSword, 1, 5);
    addItem(kPartItem, 3);
    switchOn();
    // One piece is enough for three runs: the first two trades fail and leave it in place, and the
    // third run breaks it before its part trade fails.
    ownCandidates(1);
    const struct {
        const char* what;
        std::vector<std::string> calls;
    } runs[] = {
        {"piece trade given up", {"showLoading", "hideLoading"}},
        {"piece reply refused", {"showLoading", "hideLoading"}},
        {"part trade given up", {"showLoading", "showLoading", "hideLoading", "conversionToast"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        calls.clear();
        // A run that goes through leaves this count at 0, so it is set anew for each.
        tables().GetItemInfo(kPartItem)->setConversionCount(1);
        EXPECT_EQ(convert(), (std::vector<const char*>{nullptr}));
        std::vector<std::string> screenCalls;
        for (const std::string& call : calls) {
            // Other recorded calls, such as piece counts, differ between the runs and are left out
            // of the comparison.
            if (call == "showLoading" || call == "hideLoading" || call == "conversionToast")
                screenCalls.push_back(call);
        }
        EXPECT_EQ(screenCalls, run.calls);
    }
    EXPECT_EQ(itemCount(kPartItem), 3u);
}

}  // namespace
