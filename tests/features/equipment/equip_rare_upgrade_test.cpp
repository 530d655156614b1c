#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/equipment/equip_upgrade_fixture.h"
#include "package_generated.h"
#include "scene/game_scene.h"
#include "shop_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kRarePortrait = 10014;
constexpr int kRareScrollOffer = 9;

}  // namespace

namespace equip_test {

// Grade 8 costs 2 rare scrolls a step and 4 second ones for the step to 5, its cap. The type-9
// offers make the first scroll short at 2 or fewer; it is counted when the player closes the
// result, whichever scroll the step spent.
TEST_F(EquipUpgradeTest, ARareUpgradeSpendsItsStepsScrollAndReportsAShortScrollOnceTheResultIsClosed) {
    loadOffer(31, kRareScrollOffer, 1);
    loadOffer(32, kRareScrollOffer, 2);
    answerTiming();
    InfoEquip* relic = own(1001, 22, 8);
    relic->setMainType(5);
    constexpr std::int64_t kKept = -1;
    const struct {
        const char* what;
        InfoEquip* shown;
        int levelBefore;
        int replyLevel;
        std::uint32_t scrolls;
        std::uint32_t secondScrolls;
        int levelAfter;
        std::uint32_t scrollsAfter;
        std::uint32_t secondScrollsAfter;
        // The first scrolls held by the time the result closes; kKept leaves the reply's count.
        std::int64_t scrollsAtClose;
        bool reported;
    } cases[] = {
        {"3 to 4 spends the first scroll; 3 left is enough", piece, 3, 4, 5, 4, 4, 3, 4, kKept, false},
        {"2 left is short", piece, 3, 4, 4, 4, 4, 2, 4, kKept, true},
        {"counted at the close, not at the reply", piece, 3, 4, 5, 4, 4, 3, 4, 1, true},
        {"4 to 5 spends the second scroll; the first is still the one compared", piece, 4, 5, 2, 4, 5, 2, 0, kKept,
         true},
        {"a relic reaches level 1 whatever the reply says", relic, 0, 3, 5, 0, 1, 3, 0, kKept, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.forgetRequests();
        GameScene::getInstance()->getPortraitProgress().erase(kRarePortrait);
        c.shown->setRareLevel(c.levelBefore);
        user().setItem(kRareScroll, c.scrolls);
        user().setItem(kRareScroll2, c.secondScrolls);
        const std::uint32_t uniqueId = c.shown->getUniqueId();
        const int replyLevel = c.replyLevel;
        answer(kRarePath, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_upgradeUserEquipmentReply(fbb, 0, uniqueId, replyLevel);
        });
        upgrade().showRarePopup(c.shown);
        ASSERT_TRUE(upgrade().isVisible());
        ASSERT_TRUE(upgrade().getRareButton()->isEnabled());
        tap(upgrade().getRareButton());
        ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
        EXPECT_EQ(c.shown->getRareLevel(), c.levelAfter);
        EXPECT_EQ(user().getItemCount(kRareScroll), c.scrollsAfter);
        EXPECT_EQ(user().getItemCount(kRareScroll2), c.secondScrollsAfter);
        EXPECT_EQ(GameScene::getInstance()->getPortraitProgress().count(kRarePortrait), 1u)
            << "the rare portrait's condition is tested";

        playEffect();
        ASSERT_TRUE(overlay()->isVisible());
        EXPECT_EQ(overlay()->getKind(), UpgradeEffect::EQUIP_RARE);
        settle();
        EXPECT_TRUE(requestsTo(kTimingPath).empty()) << "nothing is reported before the result was seen";
        if (c.scrollsAtClose != kKept) user().setItem(kRareScroll, static_cast<std::uint32_t>(c.scrollsAtClose));
        overlay()->hidePopup();
        settle();
        const std::vector<support::RecordedRequest> reports = requestsTo(kTimingPath);
        ASSERT_EQ(reports.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(static_cast<int>(bodyOf<proto::proto_updateTimingData_v1>(reports[0]).type()),
                      kRareScrollOffer);
        }
        upgrade().hidePopup();
        settle();
    }
}

}  // namespace equip_test

namespace equip_test {

// A HUD whose result overlay could not be made.
class EquipUpgradeNoOverlayTest : public EquipUpgradeTest {
protected:
    void SetUp() override {
        madeOverlay = GameSceneUI::SetPrebuiltFactory("UpgradeEffect", []() -> platform::Node* { return nullptr; });
        EquipUpgradeTest::SetUp();
    }
    void TearDown() override {
        EquipUpgradeTest::TearDown();
        GameSceneUI::SetPrebuiltFactory("UpgradeEffect", madeOverlay);
    }

    GameSceneUI::PrebuiltFactory madeOverlay = nullptr;
};

// The limited offers are reported once the player has seen the result; a result no overlay shows
// reports none, and the page still shows the piece's new state when the animation ends.
TEST_F(EquipUpgradeNoOverlayTest, AResultNoOverlayShowsReportsNoOfferAndThePageRedrawsAtTheEnd) {
    ASSERT_EQ(overlay(), nullptr);
    answerTiming();
    // None of the reinforce item, holy water or rare scrolls left: all short against no offers.
    user().setItem(kReinforceItem, 9);
    user().setGoods(1, 5000);
    piece->setReinforceLevel(1);
    answerReinforce(0, 2, 0, 0, 4000);
    upgrade().showReinforcePopup(piece);
    tap(upgrade().getReinforceButton());
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    playEffect();
    settle();
    EXPECT_FALSE(upgrade().isEffectPlaying());
    EXPECT_EQ(textOf(upgrade().getRowValue(0)), "+2");

    user().setItem(kRareScroll, 2);
    answer(kRarePath, [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_upgradeUserEquipmentReply(fbb, 0, 21, 1);
    });
    upgrade().showRarePopup(piece);
    tap(upgrade().getRareButton());
    ASSERT_TRUE(until([&] { return upgrade().isEffectPlaying(); }));
    playEffect();
    settle();
    EXPECT_EQ(user().getItemCount(kRareScroll), 0u);
    EXPECT_TRUE(requestsTo(kTimingPath).empty());
}

}  // namespace equip_test
