/*
 * Drives the package shop's first special-event tab through a scripted transport and checks how
 * the purchase mileage is read, drawn and claimed. A test fills the game manager's package and
 * bonus lists and scripts the reply before it opens the shop, because opening is what sends the
 * read. The opening helper then pumps the main thread until the answers are in, and the test looks
 * at the popup's steps, gauge and list of claimed steps. Claims travel over the same transport and
 * are judged by the body sent as well as by what the popup shows afterwards.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "data/shop/info_special_package.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/package_popup.h"
#include "features/shop/shop_fixture.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene.h"
#include "shop_generated.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Shared by the packages, the bonus rows and the matching entry of the reply, which is what ties
// the three together in these tests.
constexpr int kBonusType = 7;
constexpr const char* kMileageReadUrl = "http://game.test/v0/specialpackagelist/123";
constexpr const char* kMileageClaimUrl = "http://game.test/v0/npc/receiveSpecialPackagebonusItem";

// The first special-event tab of the package shop over a group of packages and bonus rows the
// test adds, with the mileage reply scripted.
class PackagePopupMileageTest : public shop_test::ShopTest {
protected:
    // Adds to a copy of the current table, so texts already set stay. Each key is its own text
    // here, which is why the claim test can expect the literal alert "common_994/common_863".
    void SetUp() override {
        ShopTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_994", "common_863"}) texts[key] = key;
        Language::SetTextTable(0, texts);
        openScene();
    }

    // Each package makes one mileage step: a group of five gives the indices 0 to 4, which are the
    // steps 1 to 5. The new object is handed to the list and not released here.
    static void addGroup(int packages, int bonusType = kBonusType) {
        for (int i = 0; i < packages; ++i) {
            auto* package = new InfoWeekPackage();
            package->setPackageIdx(760001 + i);
            package->setSpecialPackage(bonusType);
            GameManager::getInstance().packages().specialEvent1List.adopt(package);
        }
    }
    // A bonus row for step `buyCount`: gold of 1000 times the step.
    static void addBonus(int buyCount, int bonusType = kBonusType) {
        auto* bonus = new InfoSpecialPackage();
        bonus->setIdx(buyCount);
        bonus->setPackageType(bonusType);
        bonus->setBuyCount(buyCount);
        bonus->setRewardType(1, 1);
        bonus->setRewardIdx(1, 1);
        // The count tells which row a cell has drawn: 2000 can only come from the row of step 2,
        // 5000 from that of step 5.
        bonus->setRewardCount(1, 1000 * buyCount);
        GameManager::getInstance().packages().specialPackageList.adopt(bonus);
    }
    // Answers with two entries and puts one of another type, 99 with a count of 9, in front. A
    // popup that simply took the first entry would show 9 instead of `count`. `received` holds the
    // steps already claimed.
    void scriptMileage(int count, std::vector<int> received) {
        transport->script(kMileageReadUrl, {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                 std::vector<flatbuffers::Offset<proto::proto_specialPackageBonus>> list{
                                                     proto::Createproto_specialPackageBonusDirect(fbb, 99, 9, nullptr),
                                                     proto::Createproto_specialPackageBonusDirect(fbb, kBonusType, count,
                                                                                                  &received)};
                                                 return proto::Createproto_specialPackageListDirect(fbb, &list);
                                             }),
                                             ""});
    }
    // The claim test uses 127 as the result that grants the reward, and 2 as a refusal that ends
    // in the toast "error 2".
    void scriptClaim(int result) {
        transport->script(kMileageClaimUrl, {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                  return proto::Createproto_receiveSpecialPackagebonusItemReply(fbb, result);
                                              }),
                                              ""});
    }
    // Lists the popup on the scene before showing it. The outcome of the wait is not asserted
    // here, so a read that never ends shows up in the caller's own expectations.
    PackagePopup* openShop(int tab = PackagePopup::TAP_SPECIAL_EVENT_1) {
        PackagePopup* popup = PackagePopup::create(tab, false);
        GameSceneUI::getInstance()->addPopup(popup, false);
        popup->showPopup(static_cast<PackagePopup::PACKAGE_TAP>(tab), false);
        // The banner's picture and the mileage read share the loading cover: wait for the read itself.
        support::pumpMainThreadUntil([] {
            return !PopupManager::getInstance()->isLoadingPopup() && Global::Instance()->Web()->unansweredCount() == 0;
        });
        return popup;
    }
    // Matches by prefix, so an address with something after `url` counts too. The order of sent()
    // is kept, which lets the claim test take the newest transfer from the back.
    std::vector<platform::HttpTransfer> sentTo(const std::string& url) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent())
            if (transfer.url.rfind(url, 0) == 0) found.push_back(transfer);
        return found;
    }
    // A node that does not exist counts as not shown, so a false result does not tell a hidden
    // node from an absent one.
    static bool shown(const platform::Node* node) { return node != nullptr && node->isVisible(); }
    // The mark is the step node's child with tag 1. The step's own node must exist, as it is
    // dereferenced without a check.
    static bool reached(const PackagePopup* popup, int i) {
        return shown(popup->getMileageStep(i).node->getChildByTag(1));
    }
};

// Five packages with rows at steps 2 and 5, three bought and step 2 claimed: indices 0 to 2 are
// reached, and among the first four only index 1 carries a reward.
TEST_F(PackagePopupMileageTest, TheReadMarksReachedAndClaimedStepsAndFillsUpToTheLastReachedOne) {
    addGroup(5);
    addBonus(2);
    addBonus(5);
    scriptMileage(3, {2});
    PackagePopup* popup = openShop();
    ASSERT_EQ(sentTo(kMileageReadUrl).size(), 1u);
    EXPECT_TRUE(shown(popup->getMileagePanel()));
    EXPECT_EQ(popup->getBonusPurchaseCount(), 3);
    EXPECT_EQ(popup->getClaimedSteps(), std::vector<int>{2});

    const struct {
        int i;
        bool reached;
        bool rewardNode;  // steps before the last
        bool check;
        bool button;
    } steps[] = {
        {0, true, false, false, false},
        {1, true, true, true, false},
        {2, true, false, false, false},
        {3, false, false, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.i);
        const PackagePopup::MileageStep step = popup->getMileageStep(s.i);
        EXPECT_EQ(reached(popup, s.i), s.reached);
        EXPECT_EQ(shown(step.rewardNode), s.rewardNode);
        if (s.rewardNode) {
            EXPECT_EQ(shown(step.check), s.check);
            EXPECT_EQ(shown(step.button), s.button);
            EXPECT_EQ(step.reward->getRewardCount(), 2000);
        }
    }
    const PackagePopup::MileageStep last = popup->getMileageStep(4);
    EXPECT_FALSE(reached(popup, 4));
    // The last step has no small reward of its own; its reward is the panel's large final cell.
    EXPECT_EQ(last.reward, popup->getFinalRewardCell());
    EXPECT_EQ(last.reward->getRewardCount(), 5000);
    EXPECT_FALSE(shown(last.check));
    EXPECT_FALSE(shown(last.button));
    // Step 3 of 5 stands half way along the 471.68 gauge.
    EXPECT_FLOAT_EQ(popup->getMileageGauge()->getContentSize().width, 471.68f);
    // Five steps leave four gaps, so step 3 is at 2/4 of 471.68, which is 235.84; the expected
    // width is the whole part, 235.
    EXPECT_FLOAT_EQ(popup->getMileageFill()->getContentSize().width, 235.0f);
}

// A grant is drawn from the claim's own answer. The number of mileage reads must stay the same, so
// the check cannot come from a second read.
TEST_F(PackagePopupMileageTest, AClaimOfAStepMarksItAtOnceOnlyWhenTheServerGrantedIt) {
    addGroup(5);
    addBonus(2);
    addBonus(5);
    const struct {
        const char* what;
        int step;
        std::uint32_t buyCount;
        int result;
        std::string alert;
        std::string toast;
        std::vector<int> claimed;
    } cases[] = {
        {"last granted", 4, 5, 127, "common_994/common_863", "", {5}},
        {"last refused", 4, 5, 2, "", "error 2", {}},
        {"second granted", 1, 2, 127, "common_994/common_863", "", {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, since an alert or toast still up would be taken for
        // this case's answer.
        PopupManager::getInstance()->hideAlertPopup();
        PopupManager::getInstance()->hideToastPopup();
        // Five bought and nothing claimed leaves both rewarded steps, 2 and 5, open to a claim.
        scriptMileage(5, {});
        scriptClaim(c.result);
        PackagePopup* popup = openShop();
        const std::size_t reads = sentTo(kMileageReadUrl).size();
        // Taken before the click and looked at again after it, so the claim has to change these
        // very nodes.
        const PackagePopup::MileageStep step = popup->getMileageStep(c.step);
        ASSERT_TRUE(shown(step.button));
        const std::size_t claims = sentTo(kMileageClaimUrl).size();
        popup->onClick_MileageStep(c.step);
        // Waits for the request first: the cover may not be up yet, and waiting for its absence
        // alone could end before the claim is sent.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(kMileageClaimUrl).size() == claims + 1; }));
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        // Kept in a local because GetRoot only points into the body's bytes; read from a
        // temporary, `body` would dangle.
        const std::vector<platform::HttpTransfer> claimed = sentTo(kMileageClaimUrl);
        const auto* body =
            flatbuffers::GetRoot<proto::proto_receiveSpecialPackagebonusItem>(claimed.back().body.data());
        EXPECT_EQ(body->package_type(), static_cast<std::uint32_t>(kBonusType));
        EXPECT_EQ(body->buy_count(), c.buyCount);
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(popup->getClaimedSteps(), c.claimed);
        EXPECT_EQ(shown(step.check), !c.claimed.empty());
        EXPECT_EQ(shown(step.button), c.claimed.empty());
        EXPECT_EQ(sentTo(kMileageReadUrl).size(), reads);
        popup->hidePopup();
    }
}

TEST_F(PackagePopupMileageTest, TheLastStepIsReachedAndMarkedByItsOwnNumberWhateverStepItsButtonClaims) {
    // The last bonus row rewards step 3 of 5: the large cell's mark and button still follow step 5.
    addGroup(5);
    addBonus(2);
    addBonus(3);
    // With 3 bought the row's own step is reached but step 5 is not, so there is no button. With 5
    // bought and 3 claimed the button shows, because 5 is not among the claimed steps; only a
    // claimed 5 turns it into the check.
    const struct {
        const char* what;
        int count;
        std::vector<int> received;
        bool check;
        bool button;
    } cases[] = {
        {"the last row's step reached, the last step not", 3, {}, false, false},
        {"the last row's step claimed, the last step reached", 5, {3}, false, true},
        {"the last step claimed", 5, {5}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scriptMileage(c.count, c.received);
        PackagePopup* popup = openShop();
        const PackagePopup::MileageStep last = popup->getMileageStep(4);
        EXPECT_EQ(shown(last.check), c.check);
        EXPECT_EQ(shown(last.button), c.button);
        popup->hidePopup();
    }
}

TEST_F(PackagePopupMileageTest, ARefusedMileageReadLeavesThePanelHidden) {
    addGroup(3);
    addBonus(3);
    // The status is 200, so the refusal has to come from the body failing to parse as a reply.
    transport->script(kMileageReadUrl, {200, "not a mileage", ""});
    PackagePopup* popup = openShop();
    // Shows that the read did go out, so the hidden panel is the result of the refused answer and
    // not of a read that was skipped.
    EXPECT_FALSE(sentTo(kMileageReadUrl).empty());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(shown(popup->getMileagePanel()));
    EXPECT_EQ(popup->getBonusPurchaseCount(), 0);
}

TEST_F(PackagePopupMileageTest, AGroupWithoutBonusRowsReadsNothingAndALoneStepSitsAtTheGaugesStart) {
    addGroup(1);
    PackagePopup* bare = openShop();
    EXPECT_FALSE(bare->isHaveBonusPackage());
    EXPECT_TRUE(sentTo(kMileageReadUrl).empty());
    EXPECT_FALSE(shown(bare->getMileagePanel()));
    bare->hidePopup();

    // The package added above is still listed, so one bonus row is enough to give the next popup
    // its mileage.
    addBonus(1);
    scriptMileage(1, {});
    PackagePopup* lone = openShop();
    // Stops here if there is no node, since the lines below and reached() dereference it.
    ASSERT_NE(lone->getMileageStep(0).node, nullptr);
    // A single step leaves no gap to divide the gauge by: it sits at 0, and the fill stays 0 wide
    // although the step is reached and can be claimed.
    EXPECT_FLOAT_EQ(lone->getMileageStep(0).node->getPositionX(), 0.0f);
    EXPECT_TRUE(reached(lone, 0));
    EXPECT_FLOAT_EQ(lone->getMileageFill()->getContentSize().width, 0.0f);
    EXPECT_TRUE(shown(lone->getMileageStep(0).button));
}

}  // namespace
