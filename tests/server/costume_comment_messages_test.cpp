/*
 * Sends costume requests (wear, try on, level up) and hero comment requests (write, read, like) to
 * the local server and checks the replies. The fixture lays down one costume row and hero 101;
 * each test then adds what the player holds, with start() called before its first request. A
 * request goes through replied(), which runs the main thread until the callback comes and lets the
 * test copy fields out of the reply. Afterwards the tests look at the stored collection, and for
 * try-ons and levels also at the client's own costume. A result of 127 means the request was
 * taken.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "hero_comment_generated.h"
#include "hero_generated.h"
#include "net/messages/packet_manager_costume.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_hero_comment.h"
#include "server/collection_server_fixture.h"
#include "support/main_thread_pump.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Costume = PacketManager::Costume;
using HeroComment = PacketManager::HeroComment;

// Costume 1201 of hero 101 costs 100 + 50 per level above 1 in item 406, at most 250; the store
// holds the player's account, hero 101 and what each test gives.
class CostumeCommentMessagesTest : public CollectionServerFixture {
protected:
    // Leaves start() to the tests, so they can still change the holdings before the server runs. A
    // failed ASSERT in here keeps gtest from running the test body.
    void SetUp() override {
        CollectionServerFixture::SetUp();
        sample.addFile("character_costume.json",
                       R"([{"idx": 1201, "character_id": 101, "price": 0, "passive1": 113, "passive2": null,
                            "passive3": null, "ridx": "a", "name": "n", "value1": 0.05, "value2": null, "value3": null,
                            "value1_add": 0.01, "value2_add": 0, "value3_add": 0, "max_lv": 5, "price_start": 100,
                            "price_add": 50, "price_max": 250, "event_type": 0}])");
        holdGold("account-1", 0);
        CollectionStore collection(*store);
        ASSERT_TRUE(collection.saveHero(kUser, {101, 1, 1}));
        // This does not make the costume owned on the server: the first wear test still gets a
        // refusal until holdCostume() has stored the try-on time.
        giveCostume(1201, 101);
    }
    // Sends through `send(callback)`; `inspect` reads the verified reply table while it lives.
    // False when no reply came.
    template <class Reply, class Send, class Inspect>
    bool replied(Send send, Inspect inspect) {
        // Two flags, because a callback with a null reply has to end the wait at once and still
        // count as no reply. `inspect` must copy what it needs, for the reply's memory is not
        // promised after the callback.
        bool called = false;
        bool read = false;
        send([&](const char* got) {
            called = true;
            if (got == nullptr) return;
            read = true;
            inspect(*flatbuffers::GetRoot<Reply>(got));
        });
        return support::pumpMainThreadUntil([&called] { return called; }) && read;
    }
    // Writes the whole stored record of costume 1201. Owned with 0 seconds is a bought costume;
    // not owned with seconds left is one being tried on.
    void holdCostume(bool owned, int level, int seconds) {
        CollectionStore::Costume costume;
        costume.index = 1201;
        costume.level = level;
        costume.owned = owned;
        costume.rentalSeconds = seconds;
        ASSERT_TRUE(CollectionStore(*store).setCostume(kUser, costume));
    }

};

TEST_F(CostumeCommentMessagesTest, ACostumeGoesOnOnlyWhileOwnedOrTriedAndAlwaysComesOff) {
    start();
    // The result starts at -1, a value none of the checks expects, and replied() is checked as
    // well, so a lost reply cannot pass for a refusal.
    const auto wear = [this](int type) {
        int result = -1;
        EXPECT_TRUE(replied<proto::proto_costumeWearResult>(
            [type](const auto& done) { PacketManager::Hero::setCostumeWearState(101, 1201, type, done); },
            [&result](const proto::proto_costumeWearResult& r) { result = r.result(); }));
        return result;
    };
    // Nothing is held yet, so the wear is refused and the stored hero keeps costume 0. Taking off
    // is still accepted, although nothing is worn.
    EXPECT_NE(wear(PacketManager::Hero::kWear), 127);
    EXPECT_EQ(CollectionStore(*store).hero(kUser, 101)->costume, 0);
    EXPECT_EQ(wear(PacketManager::Hero::kTakeOff), 127);

    // Not owned, but with 3600 seconds of try-on left: the remaining time alone is enough to wear
    // it.
    holdCostume(false, 1, 3600);
    EXPECT_EQ(wear(PacketManager::Hero::kWear), 127);
    EXPECT_EQ(CollectionStore(*store).hero(kUser, 101)->costume, 1201);
}

// Both senders change the hero's costume before they send, so the battle's fighters take their
// stats again whatever the server answers.
TEST_F(CostumeCommentMessagesTest, EveryWearReplyRefreshesTheFightersStats) {
    start();
    struct Case {
        const char* what;
        int type;
        bool taken;
    };
    const Case cases[] = {
        {"a wear refused: the costume is not held", PacketManager::Hero::kWear, false},
        {"a take-off taken", PacketManager::Hero::kTakeOff, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, so the single "fighterStats" expected below belongs to this reply and
        // the count shows one refresh for one reply.
        calls.clear();
        int result = -1;
        ASSERT_TRUE(replied<proto::proto_costumeWearResult>(
            [&c](const auto& done) { PacketManager::Hero::setCostumeWearState(101, 1201, c.type, done); },
            [&result](const proto::proto_costumeWearResult& r) { result = r.result(); }));
        EXPECT_EQ(result == 127, c.taken);
        EXPECT_EQ(calls, (std::vector<std::string>{"fighterStats"}));
    }
}

// The wear names a hero and a costume the client could forge: only the player's own hero takes a
// costume on or off, and only the held costume made for it goes on; a refusal stores nothing.
TEST_F(CostumeCommentMessagesTest, AWearOfAHeroNotOwnedOrACostumeOfAnotherHeroIsRefused) {
    CollectionStore collection(*store);
    // Hero 102 is stored as owned, so the case that names it can fail only because costume 1201
    // belongs to hero 101. Hero 103 is never saved.
    ASSERT_TRUE(collection.saveHero(kUser, {102, 1, 1}));
    holdCostume(true, 1, 0);
    // Costume 1999 is owned in the store but has no row in character_costume.json, so it is the
    // missing row that must refuse it.
    CollectionStore::Costume unlisted;
    unlisted.index = 1999;
    unlisted.owned = true;
    ASSERT_TRUE(collection.setCostume(kUser, unlisted));
    start();
    struct Case {
        const char* what;
        int hero;
        int costume;
        int type;
    };
    const Case cases[] = {
        {"another hero's costume", 102, 1201, PacketManager::Hero::kWear},
        {"a hero not owned", 103, 1201, PacketManager::Hero::kWear},
        {"a hero not owned takes one off", 103, 0, PacketManager::Hero::kTakeOff},
        {"a costume the tables lack", 101, 1999, PacketManager::Hero::kWear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int result = -1;
        ASSERT_TRUE(replied<proto::proto_costumeWearResult>(
            [&c](const auto& done) { PacketManager::Hero::setCostumeWearState(c.hero, c.costume, c.type, done); },
            [&result](const proto::proto_costumeWearResult& r) { result = r.result(); }));
        EXPECT_EQ(result, 1);
        // Checked after each case: neither owned hero has a costume on, and the requests naming
        // hero 103 have not created that hero.
        EXPECT_EQ(collection.hero(kUser, 101)->costume, 0);
        EXPECT_EQ(collection.hero(kUser, 102)->costume, 0);
        EXPECT_FALSE(collection.hero(kUser, 103));
    }
}

TEST_F(CostumeCommentMessagesTest, ATryOnIsGivenOnceAndLandsOnTheCostume) {
    start();
    struct Case {
        int result;
        int seconds;
    };
    // The same request twice: the first grants 3600 seconds, the second answers kTryOnUsed with 0
    // seconds. The order of the two cases matters, since the second relies on the first.
    for (const Case& c : {Case{127, 3600}, Case{Costume::kTryOnUsed, 0}}) {
        SCOPED_TRACE(c.result);
        Case got{};
        ASSERT_TRUE(replied<proto::proto_updateCostumeExperienceResult>(
            [](const auto& done) { Costume::tryOn(1201, done); },
            [&got](const proto::proto_updateCostumeExperienceResult& r) { got = {r.result(), r.seconds()}; }));
        EXPECT_EQ(got.result, c.result);
        EXPECT_EQ(got.seconds, c.seconds);
        // A refusal leaves the seconds the first try-on gave.
        EXPECT_EQ(GameManager::getInstance().characters().GetCharacterCostume(1201)->getRemainTime(), 3600);
    }
}

TEST_F(CostumeCommentMessagesTest, ALevelSpendsItsCostAndAShortfallChangesNothing) {
    // At level 3 the next level costs 100 + 50 x 2 = 200, exactly what is held. The second request
    // would cost 100 + 50 x 3 = 250 with nothing left, so it answers 5 and the level stays at 4.
    holdCostume(true, 3, 0);
    ASSERT_TRUE(CollectionStore(*store).setItemCount(kUser, 406, 200));
    start();
    struct Case {
        int result;
        int level;
    };
    for (const Case& c : {Case{127, 4}, Case{5, 4}}) {
        SCOPED_TRACE(c.result);
        int result = -1;
        ASSERT_TRUE(replied<proto::proto_updateCostumeLevelResult>(
            [](const auto& done) { Costume::levelUp(1201, done); },
            [&result](const proto::proto_updateCostumeLevelResult& r) { result = r.result(); }));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(GameManager::getInstance().characters().GetCharacterCostume(1201)->getLevel(), c.level);
        // Holds for both cases: the first spends all 200, and the refused one leaves the count at
        // 0.
        EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 406), 0);
    }
}

// The write names a hero and a rating the client could forge: a rating is no star or 1 to 5 whole
// stars (4 otherwise), and only the hero's owner rates it (50 otherwise); a refusal writes no comment
// and leaves the hero's star grade, which every player's averages read.
TEST_F(CostumeCommentMessagesTest, AForgedRatingOrAHeroNotOwnedWritesNoComment) {
    start();
    // Each of the first four cases breaks the rating rule in its own way. NaN needs a case of its
    // own because comparisons with it are false, so a check such as "below 0 or above 5" alone
    // would let it through. The last case has a valid rating and fails only on the hero.
    const struct {
        const char* what;
        int hero;
        float rating;
        int result;
    } cases[] = {
        {"more than five stars", 101, 7.0f, 4},
        {"below none", 101, -1.0f, 4},
        {"half a star", 101, 2.5f, 4},
        {"not a number", 101, std::nanf(""), 4},
        {"a hero not owned", 102, 3.0f, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int got = -1;
        // The write is answered with the same reply table as a costume wear, so its result is read
        // through that type.
        ASSERT_TRUE(replied<proto::proto_costumeWearResult>(
            [&c](const auto& done) { HeroComment::updateHeroComment(c.hero, "Forged", c.rating, done); },
            [&got](const proto::proto_costumeWearResult& r) { got = r.result(); }));
        EXPECT_EQ(got, c.result);
        int comments = -1;
        // Reads the hero's comments back through the server to show that nothing was written. A
        // reply without a comments vector counts as 0, and -1 remains only when there was no
        // reply.
        ASSERT_TRUE(replied<proto::proto_readHeroCommentResult>(
            [&c](const auto& done) { HeroComment::readHeroComment(c.hero, done); },
            [&comments](const proto::proto_readHeroCommentResult& r) {
                comments = r.comments() != nullptr ? static_cast<int>(r.comments()->size()) : 0;
            }));
        EXPECT_EQ(comments, 0);
        // Hero 101 is the one stored hero, so its grade is checked in each case, also in the one
        // that rates hero 102.
        EXPECT_FLOAT_EQ(CollectionStore(*store).hero(kUser, 101)->star, 0.0f);
    }
}

TEST_F(CostumeCommentMessagesTest, ACommentIsReadBackAndLikedOncePerPlayer) {
    start();
    // An empty text is refused with 4 although its rating of 4 stars is valid. It goes first, so
    // the one comment found below must be "Great".
    for (const auto& [text, result] : {std::pair{"", 4}, std::pair{"Great", 127}}) {
        int got = -1;
        ASSERT_TRUE(replied<proto::proto_costumeWearResult>(
            [text](const auto& done) { HeroComment::updateHeroComment(101, text, 4.0f, done); },
            [&got](const proto::proto_costumeWearResult& r) { got = r.result(); }));
        EXPECT_EQ(got, result) << text;
    }

    float average = 0;
    std::string own;
    std::vector<int> ids;
    ASSERT_TRUE(replied<proto::proto_readHeroCommentResult>(
        [](const auto& done) { HeroComment::readHeroComment(101, done); },
        [&](const proto::proto_readHeroCommentResult& r) {
            // The text is copied into a std::string because the reply is only good inside this
            // callback. Text and vectors may be absent, hence the null checks.
            average = r.average();
            if (r.own() != nullptr && r.own()->text() != nullptr) own = r.own()->text()->str();
            if (r.comments() != nullptr)
                for (const proto::proto_heroComment* c : *r.comments()) ids.push_back(c->comment_id());
        }));
    EXPECT_FLOAT_EQ(average, 4.0f);
    EXPECT_EQ(own, "Great");
    // An ASSERT, since the like requests below use ids[0].
    ASSERT_EQ(ids.size(), 1u);
    // The rating is the hero's star grade, which the averages read.
    EXPECT_FLOAT_EQ(CollectionStore(*store).hero(kUser, 101)->star, 4.0f);

    // The same player likes twice: the first like answers 127 and a count of 1, the second answers
    // 26 and the count stays at 1.
    for (const auto& [result, likes] : {std::pair{127, 1}, std::pair{26, 1}}) {
        std::pair<int, int> got{-1, -1};
        ASSERT_TRUE(replied<proto::proto_updateCommentLikeResult>(
            [&ids](const auto& done) { HeroComment::updateCommentLike(101, ids[0], done); },
            [&got](const proto::proto_updateCommentLikeResult& r) { got = {r.result(), r.like_count()}; }));
        EXPECT_EQ(got, std::pair(result, likes));
    }
}

}  // namespace
