// The event and premium pass popups and their level rows: the read before each showing, the
// premium pass's daily offer, the list's position and milestone row, the rows' marks and the
// receive-all claim chain.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "features/passes/event_pass_fixture.h"
#include "features/passes/event_pass_item.h"
#include "features/passes/pass_buy_popups.h"
#include "features/tutorial/guide_popup.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/ui/scroll_view.h"
#include "platform/scene/sprite.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/info_event.h"
#include "support/language_texts.h"
#include "support/temp_dir.h"
#include "support/unanswered_replies.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "support/ui_effect_skeleton.h"

namespace {

using event_pass_test::EventPassTest;
using event_pass_test::Level;
namespace proto = GameWeb::Document::Protocol::Definition;

// Gives the first levels a progress of 10, the default target of addLevels, and the rest 0. For
// example levelsUpTo(5, 2) yields 10, 10, 0, 0, 0: orders 0 and 1 are complete and order 2 is the
// current level.
std::vector<Level> levelsUpTo(int count, int complete) {
    std::vector<Level> levels(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) levels[static_cast<std::size_t>(i)].progress = i < complete ? 10 : 0;
    return levels;
}

// A cell without an alarm node counts as having no dot, so the check also works on cells that
// never made one.
bool dotOn(const CellItem* cell) { return cell->getParts().alarm != nullptr && cell->getParts().alarm->isVisible(); }

// Looks at direct children and not deeper, which is enough to notice an effect that was added
// twice to the same parent.
int childrenNamed(const platform::Node* parent, const std::string& name) {
    int n = 0;
    for (const platform::Node* child : parent->getChildren()) n += child->getName() == name ? 1 : 0;
    return n;
}

// Opens the same bought pass twice and changes only the time left: 120 seconds shows it, 0 seconds
// closes it with a toast.
TEST_F(EventPassTest, TheEventPassShowsWhileTimeIsLeftAndClosesWithoutIt) {
    addLevels(kEventIdx, 5);
    // Event 36 is over; the season event keeps a bought pass listed.
    UserInfo::getInstance().addEvent(1, 2036, false, 3600);
    answerRead({{.kind = kEventIdx, .bought = true, .left = 120, .levels = levelsUpTo(5, 2)}});
    EventPassPopup* popup = openPass<EventPassPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getParent(), GameSceneUI::getInstance());
    EXPECT_EQ(popup->getRows().size(), 5u);
    // Orders 0 and 1 are complete, so the current level is order 2, whose progress of 0 against a
    // target of 10 gives the gauge text below.
    EXPECT_EQ(popup->getLevelLabel()->getString(), "2");
    EXPECT_EQ(popup->getGaugeLabel()->getString(), "0/10");
    EXPECT_EQ(popup->getRows()[0]->getBadgeLabel()->getString(), "E");
    // The event pass has neither an offer button nor a level buy button, so code shared with the
    // premium pass must expect null from both getters.
    EXPECT_EQ(popup->getOfferButton(), nullptr);
    EXPECT_EQ(popup->getLevelBuyButton(), nullptr);
    // Taken off the list first, so that the count of 0 at the end speaks for the second popup.
    popup->hidePopup();

    answerRead({{.kind = kEventIdx, .bought = true, .left = 0, .levels = levelsUpTo(5, 2)}});
    EventPassPopup* ended = openPass<EventPassPopup>();
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(toastText(), "common_1161");
    EXPECT_EQ(listed<EventPassPopup>(), 0);
}

TEST_F(EventPassTest, AReadEndingWithoutAReplyLowersTheCoverAndListsNoPopup) {
    addLevels(kEventIdx, 5);
    UserInfo::getInstance().addEvent(1, kEventIdx, false, 3600);
    // A complete reply serves as the base from which the failing outcomes are made.
    const std::string good = readReply({{.kind = kEventIdx, .left = 120, .levels = levelsUpTo(5, 2)}});
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        transport->script(kRead, {c.reply.status, c.reply.body, ""});
        // Requests of earlier rounds stay recorded, so the wait below looks for growth and not for
        // a fixed number.
        const std::size_t before = sentTo(kRead).size();
        auto* popup = dynamic_cast<EventPassPopup*>(GameSceneUI::getInstance()->pushScreen(EventPassPopup::kName));
        ASSERT_NE(popup, nullptr) << c.outcome;
        // The request has to be seen before the cover is checked. Otherwise the second wait could
        // end at once, before the read had begun.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kRead).size() > before; })) << c.outcome;
        EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }))
            << c.outcome;
        // The pushed popup must leave the list as well; one left behind unseen would add to the
        // count in the next round.
        EXPECT_EQ(listed<EventPassPopup>(), 0) << c.outcome;
    }
}

TEST_F(EventPassTest, EachOpeningsReadShowsItsOwnPopupWhileAnotherOfItsNameIsListed) {
    addLevels(kEventIdx, 5);
    UserInfo::getInstance().addEvent(1, kEventIdx, false, 3600);
    // Two replies, because both popups below send a read of their own.
    answerRead({{.kind = kEventIdx, .left = 120, .levels = levelsUpTo(5, 2)}}, 2);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Both popups are pushed before the main thread is pumped, so the second is already listed
    // when the first answer is handled.
    auto* first = dynamic_cast<EventPassPopup*>(hud->pushScreen(EventPassPopup::kName));
    auto* second = dynamic_cast<EventPassPopup*>(hud->pushScreen(EventPassPopup::kName));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    // The second answer is the second popup's, though the first is found first by name.
    EXPECT_TRUE(support::pumpMainThreadUntil([&] { return first->isVisible() && second->isVisible(); }));
    EXPECT_EQ(listed<EventPassPopup>(), 2);
}

// The first opening shows the offer and stores the day; the second, under the same fixed clock,
// finds that day and shows the pass at once.
TEST_F(EventPassTest, ThePremiumPassOffersItselfOnceADayAndHidesBehindTheOffer) {
    addLevels(kPremiumIdx, 5);
    UserInfo::getInstance().addEvent(1, kPremiumIdx, false, 3600);
    answerRead({{.kind = kPremiumIdx, .levels = levelsUpTo(5, 1)}}, 2);
    PremiumPassPopup* popup = openPass<PremiumPassPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(listed<PremiumPassBuyPopup>(), 1);
    // The stored value is the date without leading zeros followed by the key's suffix, so 5 March
    // 2024 reads 2024_3_5. Tests that want no offer write this exact text beforehand.
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("56_premium_pass_event_no_show"),
              "2024_3_5_premium_pass_event_no_show");
    EXPECT_FALSE(popup->isVisible());
    auto* offer = dynamic_cast<PremiumPassBuyPopup*>(GameSceneUI::getInstance()->getPopup(PremiumPassBuyPopup::kName));
    ASSERT_NE(offer, nullptr);
    // Closing the offer is what brings the pass back into view; the test does not show it by hand.
    offer->hidePopup();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getRows()[0]->getBadgeLabel()->getString(), "P");
    popup->hidePopup();

    // The same day opens no offer.
    PremiumPassPopup* again = openPass<PremiumPassPopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(listed<PremiumPassBuyPopup>(), 0);
}

TEST_F(EventPassTest, ThePremiumOfferShowsOverTheTutorialAndStillHidesThePassBehindIt) {
    addLevels(kPremiumIdx, 5);
    UserInfo::getInstance().addEvent(1, kPremiumIdx, false, 3600);
    answerRead({{.kind = kPremiumIdx, .levels = levelsUpTo(5, 1)}}, 2);
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    // With the tutorial layer visible, the offer must still come up, and the pass must still give
    // way to it.
    tutorial->setVisible(true);
    PremiumPassPopup* popup = openPass<PremiumPassPopup>();
    ASSERT_NE(popup, nullptr);
    // A short step lets the scene's per-frame work run, so the checks cover a state that lasts
    // beyond the moment of opening.
    stepSeconds(0.1f);
    auto* offer = dynamic_cast<PremiumPassBuyPopup*>(GameSceneUI::getInstance()->getPopup(PremiumPassBuyPopup::kName));
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisible());
    EXPECT_FALSE(popup->isVisible());
    offer->hidePopup();
    EXPECT_TRUE(popup->isVisible());
    tutorial->setVisible(false);
    popup->hidePopup();
}

TEST_F(EventPassTest, ABoughtOrDeluxePremiumPassOpensNoOfferAndAnEndedEventClosesIt) {
    addLevels(kPremiumIdx, 5);
    UserInfo::getInstance().addEvent(1, kPremiumIdx, false, 3600);
    // Either flag alone is enough to hold back the offer. SetUp removed the stored day, so its
    // absence here does not come from an offer already shown today.
    for (const auto& [bought, deluxe] : {std::pair{true, false}, std::pair{false, true}}) {
        answerRead({{.kind = kPremiumIdx, .bought = bought, .deluxe = deluxe, .levels = levelsUpTo(5, 1)}});
        PremiumPassPopup* popup = openPass<PremiumPassPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(listed<PremiumPassBuyPopup>(), 0);
        popup->hidePopup();
    }
    // With no event and no pass in the reply, the popup closes itself during the read, which is
    // why the result of openPass is not used.
    UserInfo::getInstance().clearEvents();
    answerRead({});
    openPass<PremiumPassPopup>();
    EXPECT_EQ(toastText(), "common_1161");
    EXPECT_EQ(listed<PremiumPassPopup>(), 0);
}

TEST_F(EventPassTest, TheListStartsAtTheTopForLowLevelsAndAtTheBottomForTheLast) {
    // Creates orders 0 to 25, enough rows for the list to scroll and for milestones to lie outside
    // the view.
    addLevels(kPremiumIdx, 26);
    UserInfo::getInstance().addEvent(1, kPremiumIdx, false, 3600);
    platform::UserDefault::getInstance().setStringForKey("56_premium_pass_event_no_show", "2024_3_5_premium_pass_event_no_show");
    answerRead({{.kind = kPremiumIdx, .bought = true, .levels = levelsUpTo(26, 1)}});
    PremiumPassPopup* popup = openPass<PremiumPassPopup>();
    ASSERT_NE(popup, nullptr);
    platform::ScrollView* list = popup->getList();
    EXPECT_EQ(popup->getLevelLabel()->getString(), "1");
    // The minimum offset pulls the container down as far as it goes, which puts the first row at
    // the top of the view.
    EXPECT_EQ(list->getContentOffset(), list->getMinContainerOffset());
    // The first milestone below the view stands pinned under the list.
    EXPECT_TRUE(popup->getBestRow()->isVisible());
    EXPECT_EQ(popup->getBestRow()->getIdx(), 10);
    EXPECT_TRUE(popup->getRows()[0]->isVisible());
    // A row outside the view is made invisible, so row 20 is hidden while the list stands at the
    // top.
    EXPECT_FALSE(popup->getRows()[20]->isVisible());
    EXPECT_TRUE(popup->getLevelBuyButton()->isEnabled());
    popup->hidePopup();

    // With all 26 levels complete there is no next one, so the label stays at the last order, 25,
    // and does not go on to 26.
    answerRead({{.kind = kPremiumIdx, .bought = true, .levels = levelsUpTo(26, 26)}});
    PremiumPassPopup* last = openPass<PremiumPassPopup>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getLevelLabel()->getString(), "25");
    // The maximum offset shows the end of the list. No milestone lies below the view there, so the
    // pinned row is hidden.
    EXPECT_EQ(last->getList()->getContentOffset(), last->getList()->getMaxContainerOffset());
    EXPECT_FALSE(last->getBestRow()->isVisible());
    // Every level complete: nothing is left to buy.
    EXPECT_FALSE(last->getLevelBuyButton()->isEnabled());
}

// Each twin asks for its own banner key with the event's first address, and its time box shows
// the time left of the last read, which nothing on the client counts down.
TEST_F(EventPassTest, EachTwinFetchesItsOwnBannerAndShowsTheReadsTimeLeftUncounted) {
    // Holds the kept banner files and must outlive the loop, since the popups read from it.
    testing_support::WritableDir writable;
    // The days-hours-minutes text for this case only; the table goes back as it was.
    struct TextsBack {
        // Copies the texts when the object is made, before the table is changed below. The
        // destructor puts them back even when a failed ASSERT leaves the test early.
        Language::TextTable texts = testing_support::currentTexts();
        ~TextsBack() { Language::SetTextTable(0, texts); }
    } textsBack;
    Language::TextTable texts = textsBack.texts;
    texts["common_168"] = "%dd %dh %dm";
    Language::SetTextTable(0, texts);
    // Marks today's offer as already shown. The premium pass in this test is not bought, so it
    // would otherwise open hidden behind its offer.
    platform::UserDefault::getInstance().setStringForKey("56_premium_pass_event_no_show", "2024_3_5_premium_pass_event_no_show");
    resources.writePng("res/ui/pass/piru_pass_03.png", 8, 4);
    // Reads the written picture back as bytes, so the same content can be stored as each twin's
    // kept banner.
    const std::string picture =
        platform::FileUtils::getInstance().getContents(resources.writePng("cdn/banner.png", 6, 3)).value_or("");
    struct Case {
        int kind;
        const char* key;
    };
    for (const Case& c : {Case{kEventIdx, "event_pass_1_1"}, Case{kPremiumIdx, "event_pass_2_1"}}) {
        const std::string address = ZubUtils::format("http://cdn.test/pass_%d_first.png", c.kind);
        // Kept from an earlier download of that address, so it answers without a request.
        const std::string kept = writable.path() + c.key + ".png";
        ASSERT_TRUE(platform::FileUtils::getInstance().writeStringToFile(picture, kept));
        // The stored address equals the event's first address, which marks the kept file as the
        // download of that address.
        platform::UserDefault::getInstance().setStringForKey(c.key, address);
        addLevels(c.kind, 3);
        UserInfo& user = UserInfo::getInstance();
        user.clearEvents();
        user.addEvent(1, c.kind, false, 3600);
        user.getEvent(c.kind)->url1 = address;
        // The second address differs, so a popup that asked for it would not end up with the kept
        // file.
        user.getEvent(c.kind)->url2 = "http://cdn.test/other.png";
        // The sum is 183899 seconds. The text has no place for seconds, so the last 59 are dropped
        // and 2d 3h 4m remains.
        answerRead({{.kind = c.kind, .left = 2 * 86400 + 3 * 3600 + 4 * 60 + 59, .levels = levelsUpTo(3, 1)}});
        // The two popup types are unrelated pointers to the conditional operator, so one branch is
        // cast to the common base and the other then converts to it.
        LevelPassPopup* popup = c.kind == kEventIdx ? static_cast<LevelPassPopup*>(openPass<EventPassPopup>())
                                                    : openPass<PremiumPassPopup>();
        ASSERT_NE(popup, nullptr) << c.kind;
        ASSERT_TRUE(popup->isVisible()) << c.kind;
        auto* banner = dynamic_cast<platform::Sprite*>(popup->getBanner());
        ASSERT_NE(banner, nullptr);
        // The banner changes to the kept file while the main thread is pumped, so its name is
        // waited for and not read once.
        EXPECT_TRUE(support::pumpMainThreadUntil([&] { return banner->getFileName() == kept; }))
            << c.kind << ": " << banner->getFileName();
        EXPECT_FLOAT_EQ(banner->getScale(), 2.0f);
        // The repeating task draws the read's value on its next run.
        stepSeconds(0.1f);
        EXPECT_EQ(popup->getTimeLabel()->getString(), "ends in 2d 3h 4m") << c.kind;
        // Two minutes counted down would leave 183779 seconds and show 2d 3h 2m; the unchanged
        // text proves that nothing counts.
        stepSeconds(120.0f);
        EXPECT_EQ(popup->getTimeLabel()->getString(), "ends in 2d 3h 4m") << c.kind;
        EXPECT_TRUE(popup->isScheduled("leftTime"));
        popup->hidePopup();
        // Hiding the popup must also end its repeating task.
        EXPECT_FALSE(popup->isScheduled("leftTime"));
        // Stored defaults outlast the test, so the banner key is removed again.
        platform::UserDefault::getInstance().deleteValueForKey(c.key);
    }
}

// The help button opens each twin's own help page; the premium pass's offer button opens its offer.
TEST_F(EventPassTest, TheHelpButtonOpensEachTwinsPageAndThePremiumOfferButtonItsOffer) {
    platform::UserDefault::getInstance().setStringForKey("56_premium_pass_event_no_show", "2024_3_5_premium_pass_event_no_show");
    // Searches the children depth first and returns the first node named HELP, or null. It is a
    // std::function captured by reference because a lambda cannot call itself by its own name.
    const std::function<platform::Node*(platform::Node*)> helpOf = [&helpOf](platform::Node* node) -> platform::Node* {
        for (platform::Node* child : node->getChildren()) {
            if (child->getName() == "HELP") return child;
            if (platform::Node* found = helpOf(child)) return found;
        }
        return nullptr;
    };
    struct Case {
        int kind;
        int guide;
    };
    for (const Case& c : {Case{kEventIdx, 23}, Case{kPremiumIdx, 21}}) {
        addLevels(c.kind, 3);
        // Leaves one event at a time, so the second twin does not open with the first one's event
        // still present.
        UserInfo::getInstance().clearEvents();
        UserInfo::getInstance().addEvent(1, c.kind, false, 3600);
        answerRead({{.kind = c.kind, .levels = levelsUpTo(3, 1)}});
        LevelPassPopup* popup = c.kind == kEventIdx ? static_cast<LevelPassPopup*>(openPass<EventPassPopup>())
                                                    : openPass<PremiumPassPopup>();
        ASSERT_NE(popup, nullptr) << c.kind;
        platform::Node* help = helpOf(popup);
        ASSERT_NE(help, nullptr) << c.kind;
        tapNode(help);
        auto* page = dynamic_cast<GuidePopup*>(GameSceneUI::getInstance()->getPopup("GuidePopup"));
        ASSERT_NE(page, nullptr) << c.kind;
        EXPECT_TRUE(page->isVisible()) << c.kind;
        EXPECT_EQ(page->getGuideType(), c.guide) << c.kind;
        // The page has to go before the next tap, which is aimed at a button of the popup beneath
        // it.
        page->hidePopup();
        if (c.kind == kPremiumIdx) {
            // Checking for 0 before the tap shows that the offer counted afterwards was opened by
            // the button and not by the daily rule.
            EXPECT_EQ(listed<PremiumPassBuyPopup>(), 0);
            tapNode(popup->getOfferButton());
            EXPECT_EQ(listed<PremiumPassBuyPopup>(), 1);
            if (PopupBase* offer = GameSceneUI::getInstance()->getPopup(PremiumPassBuyPopup::kName)) offer->hidePopup();
        }
        popup->hidePopup();
    }
}

// The gauge is the current level's progress over its target, at most full; a met target of 0
// fills it too.
TEST_F(EventPassTest, TheGaugeFillsByTheCurrentLevelsShareAndAMetTargetOfZeroFillsIt) {
    addLevels(kEventIdx, 3);
    UserInfo::getInstance().addEvent(1, kEventIdx, false, 3600);
    struct Case {
        int target;
        int progress;
        float scale;
    };
    // 5 of 10 gives 0.5, and 15 of 10 would give 1.5 but is held at 1. A target of 0 cannot be
    // divided by, yet any progress from 0 up meets it, so the bar is full.
    for (const Case& c : {Case{10, 5, 0.5f}, Case{10, 15, 1.0f}, Case{0, 0, 1.0f}, Case{0, 3, 1.0f}}) {
        // The target belongs to the static row and is not part of the reply, so it is changed
        // there before the popup opens.
        level(kEventIdx, 2)->setQuestCount(c.target);
        std::vector<Level> levels = levelsUpTo(3, 2);
        // Orders 0 and 1 are complete, which makes order 2 the current level. It is also the last,
        // so the label remains 2 even when this progress meets the target.
        levels[2].progress = c.progress;
        answerRead({{.kind = kEventIdx, .levels = levels}});
        EventPassPopup* popup = openPass<EventPassPopup>();
        ASSERT_NE(popup, nullptr) << c.target << "/" << c.progress;
        EXPECT_EQ(popup->getLevelLabel()->getString(), "2");
        EXPECT_FLOAT_EQ(popup->getGaugeBar()->getScaleX(), c.scale) << c.target << "/" << c.progress;
        // The text shows the raw numbers: where the bar stops at full, the label still reads
        // 15/10.
        EXPECT_EQ(popup->getGaugeLabel()->getString(), std::to_string(c.progress) + "/" + std::to_string(c.target));
        popup->hidePopup();
    }
}

// Row c stands just above the row on the list's bottom edge while c is from 3 to L - 2; the
// pinned row then shows the first milestone below the view, even one past the last level.
TEST_F(EventPassTest, AMiddleCurrentLevelStandsJustAboveTheListsBottomRow) {
    addLevels(kEventIdx, 26);
    UserInfo::getInstance().addEvent(1, kEventIdx, false, 3600);
    struct Case {
        int current;
        bool atBottom;
        float offset;  // when not at the bottom
        int best;      // the pinned row's level; 0 when it is hidden
    };
    // A row is 130 high, so the offset is 130 times the current level's distance from 24: level 5
    // gives -2470, level 12 gives -1560 and level 23 gives -130. Level 24 reaches 0, the bottom.
    // For level 23 the next milestone is 30, though the last row is 25.
    for (const Case& c : {Case{5, false, 130.0f * (5 - 24), 10}, Case{12, false, 130.0f * (12 - 24), 20},
                          Case{23, false, -130.0f, 30}, Case{24, true, 0.0f, 0}}) {
        answerRead({{.kind = kEventIdx, .levels = levelsUpTo(26, c.current)}});
        EventPassPopup* popup = openPass<EventPassPopup>();
        ASSERT_NE(popup, nullptr) << c.current;
        ASSERT_EQ(popup->getLevelLabel()->getString(), std::to_string(c.current));
        platform::ScrollView* list = popup->getList();
        if (c.atBottom) {
            EXPECT_EQ(list->getContentOffset(), list->getMaxContainerOffset()) << c.current;
            EXPECT_FALSE(popup->getBestRow()->isVisible()) << c.current;
        } else {
            EXPECT_FLOAT_EQ(list->getContentOffset().y, c.offset) << c.current;
            // The rows are indexed by order: the current row and the one after it are in view, and
            // the second one after it is already hidden.
            const std::vector<EventPassItem*>& rows = popup->getRows();
            EXPECT_TRUE(rows[static_cast<std::size_t>(c.current)]->isVisible()) << c.current;
            EXPECT_TRUE(rows[static_cast<std::size_t>(c.current + 1)]->isVisible()) << c.current;
            EXPECT_FALSE(rows[static_cast<std::size_t>(c.current + 2)]->isVisible()) << c.current;
            EXPECT_TRUE(popup->getBestRow()->isVisible()) << c.current;
            EXPECT_EQ(popup->getBestRow()->getIdx(), c.best) << c.current;
        }
        popup->hidePopup();
    }
}

TEST_F(EventPassTest, RowsShowMilestonesOnceTheCurrentFrameCoversAndLocks) {
    // The effect and frame resources must exist before the first row is created, since the row
    // draws from them.
    resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
    resources.write("res/ui/effect/ui_effect.atlas", "");
    resources.writePng("res/ui/common/common_icon_skill_select.png", 40, 30);
    addLevels(kPremiumIdx, 26);
    UserInfo& user = UserInfo::getInstance();
    // No popup is opened here. The rows read the pass index, the bought flag and the progress from
    // the shared state, so the test sets those directly.
    user.setEventPass2Idx(kPremiumIdx);
    // Completes orders 0 to 2, which makes order 3 the current level for all the rows below.
    for (int i = 0; i < 3; ++i) level(kPremiumIdx, i)->setQuestCurrent(10);
    EventPassItem* twenty = EventPassItem::create(kPremiumIdx);
    twenty->setIdx(20);
    // Repeated drawing must not stack effects, so after three runs there is still one child of
    // each name.
    for (int redraw = 0; redraw < 3; ++redraw) twenty->drawUI();
    EXPECT_EQ(childrenNamed(twenty->getPassHalf(), "chapter_reward_effect"), 1);
    EXPECT_EQ(childrenNamed(twenty->getPassHalf(), "glitter"), 1);
    // Both effects loop on track 1. The glitter plays on the UI effects' shared skeleton, which the
    // process reads once: a test run before this one may have read it from a file of its own that
    // lacks the glitter's animation, and then no track can hold it.
    const platform::SkeletonData* shared = GameManager::GetUIEffectSpineData();
    const bool glitterReadable = shared != nullptr && shared->findAnimation("event_reward_fx") != nullptr;
    for (const char* name : {"chapter_reward_effect", "glitter"}) {
        const auto* effect = dynamic_cast<platform::SkeletonAnimation*>(twenty->getPassHalf()->getChildByName(name));
        ASSERT_NE(effect, nullptr) << name;
        // Track 0 stays empty; code that looked for the running animation there would find
        // nothing.
        EXPECT_EQ(effect->getCurrent(0), nullptr) << name;
        // The check that the node exists still applies to the glitter; what is skipped is the part
        // that needs the animation to be in the shared skeleton.
        if (std::string(name) == "glitter" && !glitterReadable) continue;
        ASSERT_NE(effect->getCurrent(1), nullptr) << name;
        EXPECT_EQ(effect->getCurrent(1)->getAnimationName(),
                  std::string(name) == "glitter" ? "event_reward_fx" : "quest_reward_fx2");
        EXPECT_TRUE(effect->getCurrent(1)->getLoop()) << name;
    }
    // The frame's stretched rect starts at the picture's centre.
    const platform::Rect insets = twenty->getParts().frame->getCapInsets();
    // The picture written above is 40 by 30, so its centre is at 20 and 15; the stretched rect is
    // 10 by 10 from there.
    EXPECT_FLOAT_EQ(insets.origin.x, 20.0f);
    EXPECT_FLOAT_EQ(insets.origin.y, 15.0f);
    EXPECT_FLOAT_EQ(insets.size.width, 10.0f);
    EXPECT_FLOAT_EQ(insets.size.height, 10.0f);
    EXPECT_TRUE(twenty->getMilestoneBackground()->isVisible());
    EXPECT_FALSE(twenty->getPassBackground()->isVisible());
    // Beyond the current level 3: covered on both halves, no frame.
    EXPECT_TRUE(twenty->getParts().freeCover->isVisible());
    EXPECT_TRUE(twenty->getParts().passCover->isVisible());
    EXPECT_FALSE(twenty->getParts().frame->isVisible());

    EventPassItem* current = EventPassItem::create(kPremiumIdx);
    // Order 3 is the first incomplete level: it carries the frame, is not covered, and has the
    // plain background because it is no milestone.
    current->setIdx(3);
    EXPECT_TRUE(current->getParts().frame->isVisible());
    EXPECT_FALSE(current->getParts().freeCover->isVisible());
    EXPECT_TRUE(current->getPassBackground()->isVisible());

    // A complete level without the pass: the lock, no pass dot; with it the dot until claimed.
    EventPassItem* done = EventPassItem::create(kPremiumIdx);
    done->setIdx(1);
    EXPECT_TRUE(done->getParts().lock->isVisible());
    EXPECT_FALSE(dotOn(done->getParts().passCell));
    EXPECT_TRUE(dotOn(done->getParts().freeCell));
    // Changing the user's flag does not redraw a row that already exists, so drawReward is called
    // to take it over.
    user.setIsBuyEventPass2(true);
    done->drawReward();
    EXPECT_FALSE(done->getParts().lock->isVisible());
    EXPECT_TRUE(dotOn(done->getParts().passCell));
    // Once the pass reward is taken, the dot gives way to the claimed mark, again after a redraw.
    level(kPremiumIdx, 1)->setIsPassRewarded(true);
    done->drawReward();
    EXPECT_FALSE(dotOn(done->getParts().passCell));
    EXPECT_TRUE(done->getParts().passClaimed->isVisible());
}

TEST_F(EventPassTest, ReceiveAllCountsAPassRewardOnlyWhileThePassIsHeld) {
    addLevels(kPremiumIdx, 4);
    UserInfo::getInstance().addEvent(1, kPremiumIdx, false, 3600);
    platform::UserDefault::getInstance().setStringForKey("56_premium_pass_event_no_show", "2024_3_5_premium_pass_event_no_show");
    std::vector<Level> levels = levelsUpTo(4, 2);
    // Orders 0 and 1 are complete, and order 1's free reward is taken. What remains open at order
    // 1 is the pass reward, so the button follows the bought flag. Order 0's free reward is open
    // in both rounds and does not light it.
    levels[1].rewarded = true;
    for (const bool bought : {true, false}) {
        answerRead({{.kind = kPremiumIdx, .bought = bought, .levels = levels}});
        PremiumPassPopup* popup = openPass<PremiumPassPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getReceiveAllButton()->isEnabled(), bought) << bought;
        EXPECT_EQ(popup->getReceiveAllButton()->isAlarm(), bought) << bought;
        popup->hidePopup();
    }
}

// Follows the chain without the pass: free rewards are claimed level by level, the pass is read
// again, and the offer opens because just the pass rewards are left.
TEST_F(EventPassTest, ReceiveAllClaimsThePremiumLevelsInTurnAndOffersThePassOnceAllFreeAreTaken) {
    addLevels(kPremiumIdx, 3);
    UserInfo::getInstance().addEvent(1, kPremiumIdx, false, 3600);
    platform::UserDefault::getInstance().setStringForKey("56_premium_pass_event_no_show", "2024_3_5_premium_pass_event_no_show");
    answerRead({{.kind = kPremiumIdx, .levels = levelsUpTo(3, 3)}});
    PremiumPassPopup* popup = openPass<PremiumPassPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->getReceiveAllButton()->isEnabled());
    const auto claimed = [](int result) {
        return support::ScriptedTransport::Reply{
            200, support::finishedBuffer([&](auto& fbb) { return proto::Createproto_rewardSeasonPassReply(fbb, result); }), ""};
    };
    // One reply for each expected claim, orders 1 and 2.
    transport->script(kReward, {claimed(127), claimed(127)});
    std::vector<Level> after = levelsUpTo(3, 3);
    // The second read reports both claims as taken, so the popup finds no free reward left to
    // claim. Order 0 stays unmarked and does not change that.
    after[1].rewarded = after[2].rewarded = true;
    answerRead({{.kind = kPremiumIdx, .levels = after}});
    popup->onClick_ReceiveAll(nullptr);
    // The opening already made one read, so the second one is the check at the end of the chain.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return sentTo(kRead).size() >= 2; }));
    support::pumpMainThreadUntil([] { return listed<PremiumPassBuyPopup>() > 0; });
    const std::vector<platform::HttpTransfer> claims = sentTo(kReward);
    ASSERT_EQ(claims.size(), 2u);
    for (std::size_t i = 0; i < claims.size(); ++i) {
        const auto* body = flatbuffers::GetRoot<proto::proto_rewardSeasonPass_v1>(claims[i].body.data());
        EXPECT_EQ(body->pass_kind(), 56u);
        EXPECT_EQ(body->pass_index(), 56u);
        // Claims start at order 1 and rise by one; order 0 is complete too but is passed over.
        EXPECT_EQ(body->mission_order(), i + 1);
        // The pass is not held, so no claim may ask for a pass reward.
        EXPECT_FALSE(body->pass_reward());
    }
    EXPECT_FALSE(popup->getReceiveAllButton()->isEnabled());
    EXPECT_FALSE(popup->getReceiveAllButton()->isAlarm());
    EXPECT_EQ(listed<PremiumPassBuyPopup>(), 1);
}

// The chain with the pass held: a level with both rewards open costs two claims, free first,
// and the order-0 level's pass reward lights the button yet is never claimed.
TEST_F(EventPassTest, ReceiveAllWithThePassClaimsFreeThenPassAndPassesOverLevelZero) {
    // Describes a round by the number of complete levels and the claims expected from it, each as
    // its mission order and whether it asks for the pass reward.
    struct Case {
        int complete;
        std::vector<std::pair<unsigned, bool>> claims;
    };
    // With one complete level there is just order 0, which lights the button but sends nothing.
    // With two, order 1 adds its free claim and then its pass claim.
    const std::vector<Case> cases = {{1, {}}, {2, {{1, false}, {1, true}}}};
    UserInfo::getInstance().addEvent(1, kPremiumIdx, false, 3600);
    platform::UserDefault::getInstance().setStringForKey("56_premium_pass_event_no_show", "2024_3_5_premium_pass_event_no_show");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        // Drops the rows of the previous round together with their claim marks; adding to them
        // would leave two rows for the same order.
        GameManager::getInstance().passes().passList.clear();
        addLevels(kPremiumIdx, 3);
        answerRead({{.kind = kPremiumIdx, .bought = true, .levels = levelsUpTo(3, c.complete)}});
        PremiumPassPopup* popup = openPass<PremiumPassPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->getReceiveAllButton()->isEnabled());
        ASSERT_TRUE(popup->getReceiveAllButton()->isAlarm());
        // Forgets the read made by the opening, so the later check for no reads covers just the
        // claim chain.
        transport->forgetTransfers();
        const std::string claimed =
            support::finishedBuffer([](auto& fbb) { return proto::Createproto_rewardSeasonPassReply(fbb, 127); });
        // The number of replies follows the expected claims, so the first round scripts none.
        transport->script(kReward, std::vector<support::ScriptedTransport::Reply>(c.claims.size(), {200, claimed, ""}));
        popup->onClick_ReceiveAll(nullptr);
        // The result alert marks the end of the chain, and it also comes when no claim was sent.
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
        std::vector<std::pair<unsigned, bool>> sentClaims;
        for (const platform::HttpTransfer& claim : sentTo(kReward)) {
            const auto* body = flatbuffers::GetRoot<proto::proto_rewardSeasonPass_v1>(claim.body.data());
            EXPECT_EQ(body->pass_kind(), 56u);
            EXPECT_EQ(body->season(), 3u);
            sentClaims.emplace_back(body->mission_order(), body->pass_reward());
        }
        // Compares the whole sequence, so a missing claim, an extra one or a wrong order of free
        // and pass all fail.
        EXPECT_EQ(sentClaims, c.claims);
        EXPECT_EQ(PopupManager::getInstance()->getAlertTitleLable()->getString(), "common_994");
        EXPECT_EQ(PopupManager::getInstance()->getAlertContentLable()->getString(), "common_2033");
        EXPECT_FALSE(popup->getReceiveAllButton()->isEnabled());
        EXPECT_FALSE(popup->getReceiveAllButton()->isAlarm());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Holding the pass, the end check reads nothing again.
        EXPECT_TRUE(sentTo(kRead).empty());
        EXPECT_FALSE(level(kPremiumIdx, 0)->getIsPassRewarded());
        // The alert manager is shared, so an alert left open would satisfy the next round's wait
        // before its chain had run.
        PopupManager::getInstance()->hideAlertPopup();
        popup->hidePopup();
    }
}

// A row set to its own level again draws nothing; a best-reward row set past the last level keeps
// its look; a level without a free reward hides its free cell and never marks it claimed.
TEST_F(EventPassTest, RowsRedrawOnlyOnANewKnownLevelAndMarkOnlyShownRewards) {
    // Creates orders 0 to 11, so order 10 is a milestone with a row and order 40 has none.
    addLevels(kEventIdx, 12);
    UserInfo& user = UserInfo::getInstance();
    user.setEventPassIdx(kEventIdx);
    for (int i = 0; i < 3; ++i) level(kEventIdx, i)->setQuestCurrent(10);

    EventPassItem* row = EventPassItem::create(kEventIdx);
    row->setIdx(2);
    EXPECT_EQ(row->getBadgeLabel()->getString(), "2");
    // Changes the stored level behind the row's back. Setting the same order again skips the
    // drawing, so the claimed mark does not appear until drawReward is called.
    level(kEventIdx, 2)->setIsRewarded(true);
    row->setIdx(2);
    EXPECT_FALSE(row->getParts().freeClaimed->isVisible());
    row->drawReward();
    EXPECT_TRUE(row->getParts().freeClaimed->isVisible());

    EventPassItem* best = EventPassItem::create(kEventIdx);
    best->setIdx(10);
    // Order 10 lies beyond the current level 3 and would be covered as an ordinary row; as the
    // best-reward row it shows both halves uncovered.
    best->setBestReward();
    EXPECT_TRUE(best->isBestReward());
    EXPECT_FALSE(best->getParts().freeCover->isVisible());
    EXPECT_FALSE(best->getParts().passCover->isVisible());
    // The row takes over the number 40 but finds no level for it, so the badge, covers and
    // background stay as drawn for 10. A pinned row's index can therefore differ from its badge.
    best->setIdx(40);
    EXPECT_EQ(best->getIdx(), 40);
    EXPECT_EQ(best->getBadgeLabel()->getString(), "10");
    EXPECT_FALSE(best->getParts().freeCover->isVisible());
    EXPECT_TRUE(best->getMilestoneBackground()->isVisible());

    // A reward type of 0 means that the level has no free reward. The claimed flag is set as well,
    // to show that it does not bring up a mark on a hidden cell.
    level(kEventIdx, 1)->setRewardType(0);
    level(kEventIdx, 1)->setIsRewarded(true);
    EventPassItem* passOnly = EventPassItem::create(kEventIdx);
    passOnly->setIdx(1);
    EXPECT_FALSE(passOnly->getParts().freeCell->isVisible());
    EXPECT_FALSE(passOnly->getParts().freeClaimed->isVisible());
    // The pass half is drawn on its own and stays visible without a free reward.
    EXPECT_TRUE(passOnly->getParts().passCell->isVisible());
}

}  // namespace
