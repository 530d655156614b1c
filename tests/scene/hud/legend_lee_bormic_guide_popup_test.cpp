/*
 * Opens the legend guide popup on the main HUD and checks its layout, the ways it closes and how
 * the tutorial opens it. SetUp writes skeletons and pictures before it fetches the HUD, and open()
 * then creates the guide and hands it to the HUD. The quick and close handlers are called
 * directly, after which the tests search the HUD's popup list to see what remains. The quick path
 * gets its quest list from a replaceable factory, which one test makes return null.
 */
#include "app/hook_census.h"
#include "scene/hud/legend_lee_bormic_guide_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "data/characters/character_rows.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "features/event/legend_quest_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "support/ui_effect_skeleton.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/cells/cell_fixture.h"
#include "ui/text_button.h"

namespace {

// Just enough for the hero to be drawn and checked: one skin and an "idle" animation, which the
// page test expects to find playing, plus two effect animations.
constexpr const char* kSkeleton = R"({"skins": [{"name": "basic"}],
    "animations": [{"name": "idle", "duration": 1}, {"name": "quest_reward_fx2", "duration": 1},
                   {"name": "event_reward_fx", "duration": 1}]})";

// The main scene's HUD with legend hero 101 (resource 201) and the effect skeletons in place.
class LegendLeeBormicGuidePopupTest : public cell_test::CellTest {
protected:
    // The game's own hook, back for the next case.
    hook_census::Kept kept{{"GameSceneUI.legendQuestPopupFactory"}};
    // The files come first, since the HUD loads its effect skeletons from them. Spine data is
    // cleared before the hero's row is loaded and again in TearDown, so that skeletons of one case
    // are not carried into the next.
    void SetUp() override {
        CellTest::SetUp();
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        resources.write("res/character/unit/u201.json", kSkeleton);
        for (const char* image : {"res/ui/common/popup/common_popup_x.png", "res/ui/event/Legend_u201_popup.png",
                                  "res/ui/mainquest/icon_frame.png"})
            resources.writePng(image, 60, 60);
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_696"] = "GO";
        texts["common_3162"] = "[color=ff0000]Legend[/color] hero";
        Language::SetTextTable(0, texts);
        GameManager::ClearSpineData();
        loadRow("legend_character", loader_test::rowJson(character_rows::legend(101), {}));
        hud = GameSceneUI::getInstance();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        GameManager::ClearSpineData();
        CellTest::TearDown();
    }

    // The test's hold keeps the guide readable once the HUD removed it.
    platform::RefPtr<LegendLeeBormicGuidePopup> open() {
        platform::RefPtr<LegendLeeBormicGuidePopup> guide(LegendLeeBormicGuidePopup::create());
        hud->addPopup(guide.get(), true);
        return guide;
    }
    // Closing has two halves and both must have happened: the node has left its parent, and the
    // HUD's list no longer holds a popup of that name.
    bool closed(const platform::RefPtr<LegendLeeBormicGuidePopup>& guide) const {
        return guide->getParent() == nullptr && listed(LegendLeeBormicGuidePopup::kName) == 0;
    }
    // Counts instead of stopping at the first match, so a popup added twice shows up as 2.
    int listed(const std::string& name) const {
        int count = 0;
        for (const PopupBase* popup : hud->popupList) count += popup->getName() == name;
        return count;
    }
    // Reads track 1. A null node, a node that is no skeleton and an empty track all yield "-", so
    // a failed comparison prints a value instead of dereferencing null.
    static std::string playing(const platform::Node* node) {
        const auto* skeleton = dynamic_cast<const platform::SkeletonAnimation*>(node);
        const platform::TrackEntry* track = skeleton != nullptr ? skeleton->getCurrent(1) : nullptr;
        return track != nullptr ? track->getAnimationName() : "-";
    }

    GameSceneUI* hud = nullptr;
};

TEST_F(LegendLeeBormicGuidePopupTest, ThePageShowsTheEffectsTheLegendHeroAndTheQuickButton) {
    platform::RefPtr<LegendLeeBormicGuidePopup> guide = open();
    EXPECT_EQ(guide->getName(), "LegendLeeBormicGuidePopup");
    EXPECT_TRUE(guide->isVisible());
    // The expected positions below start from shares of this size, so the test does not depend on
    // the page's measures. At a height of 1000 the effects stand at 540 - 280 = 260 and the hero
    // 46 lower, at 214.
    const platform::Size size = guide->getContentSize();

    // The effect skeletons are shared with the HUD, which loaded them first: only their place is
    // the page's.
    for (const char* effect : {"chapter_reward_effect", "glitter"}) {
        const platform::Node* node = guide->getChildByName(effect);
        ASSERT_NE(dynamic_cast<const platform::SkeletonAnimation*>(node), nullptr) << effect;
        EXPECT_EQ(node->getPosition(), platform::Vec2(size.width * 0.5f, size.height * 0.54f - 280.0f)) << effect;
    }
    EXPECT_FLOAT_EQ(guide->getChildByName("chapter_reward_effect")->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(guide->getChildByName("glitter")->getScale(), 0.95f);
    const platform::Node* hero = guide->getChildByName("legend_hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(playing(hero), "idle");
    EXPECT_FLOAT_EQ(hero->getScale(), 2.5f);
    EXPECT_EQ(hero->getPosition(), platform::Vec2(size.width * 0.5f, size.height * 0.54f - 280.0f - 46.0f));

    auto* quick = guide->getChildByName<TextButton>("quick");
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->getPosition(), platform::Vec2(size.width * 0.5f, size.height * 0.16f));
    ASSERT_NE(quick->label, nullptr);
    EXPECT_EQ(quick->label->getString(), "GO");
    auto* text = guide->getChildByName<ZubNode::ZubLabel>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getPosition(), platform::Vec2(size.width * 0.5f, size.height * 0.88f));
    EXPECT_EQ(guide->getChildByName("close")->getPosition(), platform::Vec2(size.width * 0.93f, size.height * 0.93f));
}

TEST_F(LegendLeeBormicGuidePopupTest, QuickOpensOneLegendQuestListAndHidesTheGuide) {
    // The list reads its event only while the legend content is open.
    auto* lock = new InfoContentLock();
    lock->setIdx(LegendQuestPopup::kContentLock);
    lock->setUnlock_type(InfoContentLock::kAccountLevel);
    // The lock has to be in the table before onClick_Quick creates the list. The table adopts it,
    // so it is not released here.
    GameManager::getInstance().guide().contentLockList.adopt(lock);
    platform::RefPtr<LegendLeeBormicGuidePopup> guide = open();
    guide->onClick_Quick(nullptr);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    PopupBase* quests = nullptr;
    int lists = 0;
    // Searched by type and not by name, and walked to the end so that a second quest list would be
    // counted too.
    for (PopupBase* popup : hud->popupList) {
        if (dynamic_cast<LegendQuestPopup*>(popup) == nullptr) continue;
        quests = popup;
        ++lists;
    }
    ASSERT_EQ(lists, 1);
    // The list reads its quests first and shows itself on the reply.
    EXPECT_FALSE(quests->isVisible());
    EXPECT_TRUE(quests->getRemove());
    EXPECT_TRUE(closed(guide));
}

TEST_F(LegendLeeBormicGuidePopupTest, WithoutAQuestListQuickOnlyHidesTheGuide) {
    // The replacement stays in force until the fixture's kept hook puts the game's own factory
    // back. The click must cope with the null and still close the guide.
    GameSceneUI::SetLegendQuestPopupFactory([]() -> PopupBase* { return nullptr; });
    platform::RefPtr<LegendLeeBormicGuidePopup> guide = open();
    const std::size_t before = hud->popupList.size();
    guide->onClick_Quick(nullptr);
    EXPECT_TRUE(closed(guide));
    // The guide itself is part of the earlier count, so the list may shrink when it goes; growth
    // would mean that something was added in place of the absent quest list.
    EXPECT_LE(hud->popupList.size(), before);
    for (const PopupBase* popup : hud->popupList) EXPECT_EQ(dynamic_cast<const LegendQuestPopup*>(popup), nullptr);
}

// Closing gives the same sound and the same two-part removal as the quick button, without asking
// for a quest list.
TEST_F(LegendLeeBormicGuidePopupTest, CloseHidesTheGuide) {
    platform::RefPtr<LegendLeeBormicGuidePopup> guide = open();
    guide->onClick_Close(nullptr);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_TRUE(closed(guide));
}

TEST_F(LegendLeeBormicGuidePopupTest, TheTutorialStepOpensTheGuideOnce) {
    TutorialLayer* tutorial = hud->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->runLegendGuideStep());
    EXPECT_EQ(listed("LegendLeeBormicGuidePopup"), 1);
    EXPECT_TRUE(hud->getPopup("LegendLeeBormicGuidePopup")->isVisible());
    // The repeated step still returns true, but the guide is already listed, so the count stays at
    // 1 and no second guide is stacked on the first.
    EXPECT_TRUE(tutorial->runLegendGuideStep());
    EXPECT_EQ(listed("LegendLeeBormicGuidePopup"), 1);
}

}  // namespace
