/*
 * Runs the rating board of one hero against a scripted loopback server, from the first read to the
 * closing one. Each test routes FlatBuffers replies by method and path, opens the board or taps
 * it, waits, and then reads the popup's labels, stars and list nodes. A route has to be in place
 * before the action that sends its request. Waiting rests on two shared things: the server's log
 * of requests, which grows through the whole test, and the loading cover of the popup manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/row_json.h"
#include "features/heroes/unit_rating_popup.h"
#include "hero_comment_generated.h"
#include "hero_generated.h"
#include "hero_state_generated.h"
#include "platform/core/ref_ptr.h"
#include "platform/ui/edit_box.h"
#include "support/language_texts.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_progress_sprite.h"
#include "unit_popup_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kRatingTestHero = 7;
const char* const kRatingTestReadPath = "/v0/user/hero/readHeroComment/123/7";
const char* const kRatingTestLikePath = "/v0/user/hero/updateCommentLike";
const char* const kRatingTestWritePath = "/v0/user/hero/updateHeroComment";
const char* const kRatingTestStarsPath = "/v0/user/hero/readHeroStarAll";

// The rating comes last with a default of 3, so a test that does not care about stars gives three
// values, as in {1, "c1", 5}.
struct RatingTestComment {
    int id;
    const char* text;
    int likes;
    float rating = 3;
};

// The board of hero 7 at the loopback server, which answers the reads with the comments given.
class UnitRatingPopupTest : public UnitPopupTest {
protected:
    // Builds on the texts already loaded instead of replacing them, so the popup's other labels
    // keep theirs. Keys mapped to themselves let a test name the exact key that a label was filled
    // from.
    void SetUp() override {
        UnitPopupTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_452", "common_1390", "common_994", "common_1664", "common_418", "common_2764"})
            texts[key] = key;
        // With name_7 below, this format gives "Level 200 for Seven", which the write test expects
        // in its alert.
        texts["common_209"] = "Level 200 for %s";
        texts["name_7"] = "Seven";
        Language::SetTextTable(0, texts);
        // The two backgrounds are written as real images because a test tells best comments from
        // ordinary ones by the texture path.
        for (const char* back : {"res/ui/common/common_text_bg_9.png", "res/ui/common/common_text_bg_9_green.png"})
            resources.writePng(back, 60, 60);
        hero = addHero(kRatingTestHero);
        hero->setRid(kRatingTestHero);
        // Exactly the level that writing needs, so a test that opens the form passes the check
        // unless it lowers the level itself.
        hero->setLevel(200);
        support::ScriptedReply stars;
        // An empty list is enough for the averages read that closing the board sends; tests of a
        // failing read replace this route.
        stars.body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<proto::proto_heroStar> none;
            return proto::Createproto_heroStarListDirect(fbb, &none);
        });
        server.route("GET", kRatingTestStarsPath, stars);
    }

    // Builds the answer to one read. The default result of 127 is the one the board accepts; the
    // refused read passes 5 and gets an alert instead of a list.
    static support::ScriptedReply readReply(float average, const std::vector<RatingTestComment>& comments, int result = 127) {
        support::ScriptedReply reply;
        // FlatBuffers cannot nest one table inside another that is still being built, so the
        // comments and the player's own comment are finished first and the result table, which
        // holds their offsets, is created last.
        reply.body = support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_heroComment>> list;
            for (const RatingTestComment& c : comments) {
                // The nickname starts with a bracketed number on purpose: the first test expects
                // it back unchanged, which shows that the label does not interpret it.
                list.push_back(proto::Createproto_heroCommentDirect(fbb, 9, c.id, "[255000000]Nick", 0, 0, 0, 0, "",
                                                                    c.text, c.rating, c.likes,
                                                                    "2026-12-30 08:15:59.123"));
            }
            // The player's own comment travels beside the list, not in it. It fills myComment with
            // "Mine" and is absent from the texts that shownTexts returns.
            const auto own = proto::Createproto_heroCommentDirect(fbb, 123, 99, "me", 0, 0, 0, 0, "", "Mine", 4, 0, "");
            return proto::Createproto_readHeroCommentResultDirect(fbb, result, average, own, &list);
        });
        return reply;
    }
    // Scripts the reads, shows the board and waits for the first answer. Several replies are used
    // in turn, so a test of a reload passes two: the first for the opening and the second for the
    // read after it.
    UnitRatingPopup* open(std::vector<support::ScriptedReply> reads) {
        server.route("GET", kRatingTestReadPath, std::move(reads));
        board = UnitRatingPopup::create(kRatingTestHero);
        GameSceneUI::getInstance()->addPopup(board.get(), true);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void. A timeout is therefore reported while the test goes on.
        EXPECT_TRUE(until([this] { return !PopupManager::getInstance()->isLoadingPopup() && !server.requests().empty(); }));
        return board.get();
    }
    // Texts in the order of the list nodes, which is from the top of the board down: node 0 has
    // the highest y.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < board->listNodes.size(); ++i) texts.push_back(board->listNodes.at(i)->textLabel->getString());
        return texts;
    }
    // The argument is the total of requests since the test began, not the number of new ones.
    // Callers therefore keep a running count and raise it before each wait. Both conditions are
    // needed, as a request is logged before its answer has been handled.
    bool settled(std::size_t requests) {
        return until([&] { return server.requests().size() >= requests && !PopupManager::getInstance()->isLoadingPopup(); });
    }

    InfoUnit* hero = nullptr;
    // The reference keeps the board alive after the scene has dropped it, so a test can still read
    // its fields. A second opening puts the new board here, and shownTexts then reads that one.
    platform::RefPtr<UnitRatingPopup> board;
};

// The reply lists c1 to c4 and the board shows them reversed. The best mark follows the place and
// not the likes: c4 and c3 carry it with 2 and 1 likes, while c2 goes without it at 9.
TEST_F(UnitRatingPopupTest, ShowsTheAverageAndTheCommentsNewestFirstWithTwoBest) {
    UnitRatingPopup* shown = open({readReply(3.5f, {{1, "c1", 5}, {2, "c2", 9}, {3, "c3", 1}, {4, "c4", 2}})});
    ASSERT_EQ(server.requests().at(0).path, kRatingTestReadPath);
    EXPECT_FALSE(server.requests().at(0).query.empty());
    EXPECT_EQ(shown->averageLabel->getString(), "3.5");
    // An average of 3.5 fills three stars, half of the fourth and none of the fifth.
    const float fills[] = {100, 100, 100, 50, 0};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(shown->stars[k]->getPercentage(), fills[k]) << k;
    EXPECT_EQ(shown->myComment, "Mine");

    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"c4", "c3", "c2", "c1"}));
    // Nodes are 232.5 apart, counted down from the top: 823.75 - 232.5 = 591.25, and so on to
    // 126.25 for the last.
    const float ys[] = {823.75f, 591.25f, 358.75f, 126.25f};
    for (std::size_t i = 0; i < 4; ++i) {
        UnitRatingList* node = shown->listNodes.at(i);
        EXPECT_FLOAT_EQ(node->getPositionY(), ys[i]) << i;
        EXPECT_EQ(node->background->getChildByName("best") != nullptr, i < 2) << i;
    }
    UnitRatingList* first = shown->listNodes.at(0);
    EXPECT_TRUE(first->background->getSprite()->getTexture()->getPath().ends_with("common_text_bg_9_green.png"));
    EXPECT_TRUE(shown->listNodes.at(2)->background->getSprite()->getTexture()->getPath().ends_with("common_text_bg_9.png"));
    // Other players' texts are plain, and the date is cut to its first 16 characters.
    EXPECT_EQ(first->nameLabel->getString(), "[255000000]Nick");
    EXPECT_EQ(first->dateLabel->getString(), "2026-12-30 08:15");
    // A rating of 3 lights three stars.
    EXPECT_FLOAT_EQ(first->stars[2]->getPercentage(), 100.0f);
    EXPECT_FLOAT_EQ(first->stars[3]->getPercentage(), 0.0f);
}

// Sorting by likes moves only the comments below the two best. In the first reply these are c2
// with 9 likes and c1 with 5, which already stand in likes order, so only the label changes. The
// second reply is needed to see a move.
TEST_F(UnitRatingPopupTest, TheSortSwitchKeepsTheBestOnTopAndThenRestoresTheServerOrder) {
    UnitRatingPopup* shown = open({readReply(0, {{1, "c1", 5}, {2, "c2", 9}, {3, "c3", 1}, {4, "c4", 2}})});
    shown->onClick_Sort();
    EXPECT_EQ(shown->sortLabel->getString(), "common_1390");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"c4", "c3", "c2", "c1"}));
    // The third node keeps its height as well, so a sort that changes nothing also leaves the
    // layout as it was.
    EXPECT_FLOAT_EQ(shown->listNodes.at(2)->getPositionY(), 358.75f);
    shown->onClick_Sort();
    EXPECT_EQ(shown->sortLabel->getString(), "common_452");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"c4", "c3", "c2", "c1"}));

    // Likes 2 and 9 under the best: the likes order puts 9 first.
    server.route("GET", kRatingTestReadPath, readReply(0, {{1, "c1", 9}, {2, "c2", 2}, {3, "c3", 1}, {4, "c4", 2}}));
    UnitRatingPopup* other = open({readReply(0, {{1, "c1", 9}, {2, "c2", 2}, {3, "c3", 1}, {4, "c4", 2}})});
    other->onClick_Sort();
    // c1 with 9 likes passes c2 with 2, yet both stay under c4 and c3, which have only 2 and 1.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"c4", "c3", "c1", "c2"}));
    other->onClick_Sort();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"c4", "c3", "c2", "c1"}));
}

TEST_F(UnitRatingPopupTest, ALikeShowsTheNewCountAndARefusalLowersIt) {
    UnitRatingPopup* shown = open({readReply(0, {{5, "c1", 7}})});
    UnitRatingList* node = shown->listNodes.at(0);
    struct Case {
        int result;
        int count;
        const char* shown;
    };
    std::vector<support::ScriptedReply> likes;
    // The accepted like shows the count of the reply, 8. The refusal with result 26 then shows 7,
    // one less, although its reply carries 8 again.
    for (const Case& c : {Case{127, 8, "8"}, Case{26, 8, "7"}}) {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateCommentLikeResult(fbb, c.result, 5, c.count);
        });
        likes.push_back(reply);
    }
    // The two replies answer the two taps in this order, so the refusal arrives while the label
    // stands at 8.
    server.route("POST", kRatingTestLikePath, likes);
    std::size_t sent = server.requests().size();
    for (const char* expected : {"8", "7"}) {
        node->onClick_Like();
        ASSERT_TRUE(settled(++sent));
        EXPECT_EQ(node->likeLabel->getString(), expected);
    }
    // The count starts at one and the log at zero, so the latest request is at sent - 1.
    const auto& like = sentBody<proto::proto_updateCommentLike>(sent - 1);
    EXPECT_EQ(like.hero_id(), static_cast<unsigned>(kRatingTestHero));
    EXPECT_EQ(like.comment_id(), 5u);
}

// Whatever way a like fails, the label must stay at 7 and the cover must come down. The node must
// also remain usable, which the counted like at the end proves.
TEST_F(UnitRatingPopupTest, ARefusedOrDroppedLikeLowersTheCoverAndTheNextLikeCounts) {
    UnitRatingPopup* shown = open({readReply(0, {{5, "c1", 7}})});
    UnitRatingList* node = shown->listNodes.at(0);
    const std::string counted = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_updateCommentLikeResult(fbb, 127, 5, 8); });
    std::size_t sent = server.requests().size();
    for (const support::UnansweredReply& c : support::unansweredReplies(counted)) {
        server.route("POST", kRatingTestLikePath, c.reply);
        node->onClick_Like();
        // The cover is up as soon as the tap returns, before the reply has been handled; without
        // this check a like that raised no cover would pass the wait below.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        ASSERT_TRUE(settled(++sent)) << c.outcome;
        EXPECT_EQ(node->likeLabel->getString(), "7") << c.outcome;
    }
    server.route("POST", kRatingTestLikePath, support::ScriptedReply{200, counted});
    node->onClick_Like();
    ASSERT_TRUE(settled(++sent));
    EXPECT_EQ(node->likeLabel->getString(), "8");
}

// Walks through the whole writing path: the level check, the form, a refused submit that keeps the
// form open and a successful one that closes it and reloads the board. The second scripted read
// belongs to that reload.
TEST_F(UnitRatingPopupTest, WritingNeedsLevel200AndReloadsOnlyAfterASuccess) {
    UnitRatingPopup* shown = open({readReply(0, {}), readReply(4, {{1, "Great", 0, 4}})});
    // One below the limit: 199 gets the alert and no form, 200 gets the form.
    hero->setLevel(199);
    shown->onClick_Write();
    EXPECT_EQ(manager()->getAlertContentLable()->getString(), "Level 200 for Seven");
    manager()->hideAlertPopup();
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(UnitRatingWritePopup::kName), nullptr);

    hero->setLevel(200);
    shown->onClick_Write();
    auto* form = dynamic_cast<UnitRatingWritePopup*>(GameSceneUI::getInstance()->getPopup(UnitRatingWritePopup::kName));
    ASSERT_NE(form, nullptr);
    // A successful submit takes the form out of the scene, so this reference keeps the bare
    // pointer valid until the test ends.
    const platform::RefPtr<UnitRatingWritePopup> keep(form);
    // The form starts with the player's own comment from the read, so an earlier text is edited
    // and not lost.
    EXPECT_EQ(form->editBox->getText(), "Mine");
    form->editBox->setText("Great");
    // Stars count from zero: index 3 is the fourth star, which fills stars 0 to 3 and is sent as a
    // rating of 4.
    form->onClick_Star(3);
    EXPECT_FLOAT_EQ(form->stars[3]->getPercentage(), 100.0f);
    EXPECT_FLOAT_EQ(form->stars[4]->getPercentage(), 0.0f);
    // The box centred 90 above the area's bottom; the stars' bottoms halfway up from its top, less 10.
    EXPECT_FLOAT_EQ(form->editBox->getPositionY(), 90.0f);
    // Worked out, (90 + 70 + 400) / 2 - 10 = 270.
    EXPECT_FLOAT_EQ(form->stars[0]->getParent()->getPositionY(), (90.0f + 70.0f + 400.0f) / 2 - 10);

    struct Case {
        int result;
        bool formKept;
    };
    std::vector<support::ScriptedReply> writes;
    for (int result : {9, 127}) {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_costumeWearResult(fbb, result);
        });
        writes.push_back(reply);
    }
    server.route("POST", kRatingTestWritePath, writes);
    std::size_t sent = server.requests().size();
    for (const Case& c : {Case{9, true}, Case{127, false}}) {
        SCOPED_TRACE(c.result);
        // Submitting first asks with an alert, and the answer is given by calling the alert's
        // callback with its yes button.
        form->onClick_Submit();
        EXPECT_EQ(manager()->getAlertContentLable()->getString(), "common_418");
        manager()->alertPopupCB(manager()->getAlertButtonYes());
        // A refusal costs one request, the write alone. A success costs two, as the board reads
        // its comments again.
        sent += c.formKept ? 1 : 2;
        ASSERT_TRUE(settled(sent));
        step(0.1f);
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(UnitRatingWritePopup::kName) != nullptr, c.formKept);
        if (c.formKept) {
            EXPECT_TRUE(manager()->isAlertPopup()) << "a refusal is an alert";
            EXPECT_EQ(manager()->getAlertTitleLable()->getString(), "common_994");
            EXPECT_EQ(manager()->getAlertContentLable()->getString(), "Error 9");
            // Puts the refusal's alert away, so that the alert read in the next pass is the new
            // question.
            manager()->hideAlertPopup();
        }
    }
    // The reload is the last request, at sent - 1, so the successful write is the one before it.
    const auto& written = sentBody<proto::proto_updateHeroComment>(sent - 2);
    EXPECT_EQ(written.hero_id(), static_cast<unsigned>(kRatingTestHero));
    EXPECT_EQ(written.text()->str(), "Great");
    EXPECT_FLOAT_EQ(written.rating(), 4.0f);
    EXPECT_EQ(shownToast(), "common_1664");
    EXPECT_EQ(server.requests().back().path, kRatingTestReadPath);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Great"}));
}

// The refused reply still carries an average of 2 and a comment. Neither may reach the board, so
// the label stays at 0.0 and the list empty.
TEST_F(UnitRatingPopupTest, ARefusedReadAlertsAndChangesNothing) {
    UnitRatingPopup* shown = open({readReply(2, {{1, "c1", 0}}, 5)});
    EXPECT_EQ(shown->averageLabel->getString(), "0.0");
    EXPECT_TRUE(shown->listNodes.empty());
    EXPECT_EQ(manager()->getAlertContentLable()->getString(), "Error 5");
}

// Does not use open, which would wait for the answer; here the board has to go while its read is
// still on the way.
TEST_F(UnitRatingPopupTest, AReadAnsweredAfterTheBoardWasRemovedTouchesNothingAndLowersTheCover) {
    server.route("GET", kRatingTestReadPath, readReply(3.5f, {{1, "c1", 5}}));
    board = UnitRatingPopup::create(kRatingTestHero);
    GameSceneUI::getInstance()->addPopup(board.get(), true);
    ASSERT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    board->removePopup();
    // The request still completes and the cover comes down, but the reply's comment and the
    // player's own "Mine" are not put into the removed board.
    ASSERT_TRUE(settled(1));
    EXPECT_EQ(server.requests().at(0).path, kRatingTestReadPath);
    EXPECT_TRUE(board->listNodes.empty());
    EXPECT_TRUE(board->myComment.empty());
}

TEST_F(UnitRatingPopupTest, ClosingReadsTheAveragesBeforeTheBoardGoes) {
    UnitRatingPopup* shown = open({readReply(0, {})});
    int redrawn = 0;
    shown->setHideCallback([&redrawn] { ++redrawn; });
    shown->hidePopup();
    // Hiding only starts the averages read: the board is still in the scene until that is
    // answered.
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(UnitRatingPopup::kName), shown);
    // Two requests in all, the comments at the opening and the averages at the closing.
    ASSERT_TRUE(settled(2));
    step(0.1f);
    EXPECT_EQ(server.requests().back().path, kRatingTestStarsPath);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(UnitRatingPopup::kName), nullptr);
    // The hide callback has run exactly once, after the closing was complete.
    EXPECT_EQ(redrawn, 1);
}

TEST_F(UnitRatingPopupTest, ARefusedOrDroppedAverageReadStillClosesTheBoardAndLowersTheCover) {
    const std::string stars = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroStarListDirect(fbb, nullptr); });
    for (const support::UnansweredReply& c : support::unansweredReplies(stars)) {
        SCOPED_TRACE(c.outcome);
        const std::size_t sent = server.requests().size();
        UnitRatingPopup* shown = open({readReply(0, {})});
        // From the second pass on the log is no longer empty, so the wait in open rests on the
        // cover alone. Counting from sent makes sure that this pass's own read has arrived.
        ASSERT_TRUE(settled(sent + 1));
        // Takes the place of the working route from SetUp, and only after the board is open, so
        // that the closing read is the one that fails.
        server.route("GET", kRatingTestStarsPath, c.reply);
        shown->hidePopup();
        ASSERT_TRUE(settled(sent + 2));
        step(0.1f);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(UnitRatingPopup::kName), nullptr);
    }
}

TEST_F(UnitRatingPopupTest, ATribeElevenHeroRatesFiveAndTakesNoCommentWhileTheLimitIsOn) {
    row("character", loader_test::rowJson(character_rows::hero(kRatingTestHero), {{"tribe", "11"}}));
    struct Case {
        float limit;
        const char* average;
        float lastStar;
        bool writes;
    };
    // The server sends an average of 2 in both passes. With the limit at 1 the board shows 5.0 and
    // lights the last star, and writing ends in a toast; with 0 it shows the 2.0 it was sent and
    // the form opens.
    for (const Case& c : {Case{1, "5.0", 100, false}, Case{0, "2.0", 0, true}}) {
        SCOPED_TRACE(c.limit);
        GameManager::SetSettingValue(E_SETTING::GPA_LIMIT_TIME, c.limit);
        UnitRatingPopup* shown = open({readReply(2, {{1, "c1", 0, 3.5f}})});
        EXPECT_EQ(shown->averageLabel->getString(), c.average);
        EXPECT_FLOAT_EQ(shown->stars[4]->getPercentage(), c.lastStar);
        // A comment rated 3.5 lights four of its stars.
        ASSERT_EQ(shown->listNodes.size(), 1u);
        // Unlike the board's average, which draws 3.5 with a half star, a comment's stars are
        // either full or empty.
        EXPECT_FLOAT_EQ(shown->listNodes.at(0)->stars[3]->getPercentage(), 100.0f);
        EXPECT_FLOAT_EQ(shown->listNodes.at(0)->stars[4]->getPercentage(), 0.0f);
        // The hero has level 200 from SetUp, so a form that stays away is due to the limit and not
        // to the level.
        shown->onClick_Write();
        PopupBase* form = GameSceneUI::getInstance()->getPopup(UnitRatingWritePopup::kName);
        EXPECT_EQ(form != nullptr, c.writes);
        if (form != nullptr) {
            form->hidePopup();
        } else {
            EXPECT_EQ(shownToast(), "common_2764");
        }
        shown->removePopup();
        step(0.1f);
    }
}

}  // namespace
