#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/character_rows.h"
#include "data/row_json.h"
#include "features/dev_tools/character_view_popup.h"
#include "features/heroes/unit_popup_fixture.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/scroll_view.h"
#include "support/language_texts.h"
#include "support/popup_texts.h"

namespace dev_tools_test {

// The HUD's character viewer over a running main scene, with heroes 101, 105 and 160, the legend
// form of hero 101, monsters 1101 to 1103 (resource indices 101 to 103), boss 5001 (resource
// index 100) and the pictures and sheets of the viewer's stage. Texts are their keys; the summary
// format shows its arguments.
class DevToolsTest : public UnitPopupTest {
protected:
    static constexpr int kMonster = 1101;
    static constexpr int kBoss = 5001;

    void SetUp() override {
        UnitPopupTest::SetUp();
        for (const char* image : {"zub/white_pixel.png", "res/ui/arena/arena_search_bg.png", "res/bg/bg_arena.png",
                                  "res/bg/atlas/100_1.png", "res/bg/atlas/10000_1.png"})
            resources.writePng(image, 40, 40);
        resources.write("res/bg/atlas/100_1.plist",
                        R"({"texture": "100_1.png", "frames": {"bg100_1.png": {"rect": [0, 0, 40, 40]}}})");
        resources.write("res/bg/atlas/10000_1.plist",
                        R"({"texture": "10000_1.png", "frames": {"bg_dungeon_1.png": {"rect": [0, 0, 40, 40]}}})");
        resources.write("fonts/font_critical.fnt", "font");
        Language::TextTable table = testing_support::currentTexts();
        for (const char* key : {"common_488", "common_910", "common_1090", "common_954", "common_957", "common_951",
                                "common_1109", "common_1318", "common_1321", "common_1315", "common_1112",
                                "common_925", "common_558", "common_901", "common_1506", "common_759",
                                "common_1669", "common_962", "common_531", "common_1065", "common_1588",
                                "common_357", "common_1589"})
            table[key] = key;
        table["common_76"] = "%s Lv%d E%d R%d [%s][%s][%s][%s]";
        table["unit_name_101"] = "Hero101";
        table["unit_name_1101"] = "Monster1101";
        table["unit_name_5001"] = "Boss5001";
        Language::SetTextTable(0, table);
        for (int id : {101, 105, 160}) heroRow(id, {});
        row("legend_character", loader_test::rowJson(character_rows::legend(101), {}));
        for (int rid = 101; rid <= 103; ++rid)
            row("monster", loader_test::rowJson(character_rows::with(character_rows::common(rid + 1000), {{"elite", "0"}}),
                                                {{"rid", std::to_string(rid)}}));
        row("boss", loader_test::rowJson(character_rows::common(kBoss), {{"rid", "100"}}));
        viewer = CharacterViewPopup::shared();
        ASSERT_NE(viewer, nullptr);
    }

    void TearDown() override {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
        PopupManager::getInstance()->hideAlertPopup();
        for (const char* sheet : {"res/bg/atlas/100_1.plist", "res/bg/atlas/10000_1.plist"})
            platform::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
        UnitPopupTest::TearDown();
    }

    // A hero row; a second one of the same id rewrites the record.
    static void heroRow(int id, const loader_test::Columns& changes) {
        loader_test::Columns columns{{"rid", std::to_string(id)}, {"is_release", "1"}};
        columns.insert(columns.end(), changes.begin(), changes.end());
        const bool update = characters().GetCharacterInfo(id) != nullptr;
        ASSERT_TRUE(loader_kit::loadRow("character", update, loader_test::rowJson(character_rows::hero(id), columns)));
        loader_kit::drain();
    }

    static const CharacterTables& characters() { return GameManager::getInstance().characters(); }

    // The first child of `parent`, at any depth, with that name and, when given, that tag.
    static platform::Node* find(platform::Node* parent, const std::string& name, int tag = -1) {
        if (parent == nullptr) return nullptr;
        for (platform::Node* child : parent->getChildren()) {
            if (child->getName() == name && (tag < 0 || child->getTag() == tag)) return child;
            if (platform::Node* below = find(child, name, tag)) return below;
        }
        return nullptr;
    }
    // A button of the viewer by its text, or an action button of a side by its tag.
    platform::Node* button(const std::string& name) const { return find(viewer, name); }
    platform::Node* action(bool mine, int tag) const {
        return find(mine ? static_cast<platform::Node*>(viewer->getBottomPanel()) : viewer->getTopPanel(), "SPINE", tag);
    }
    // Scrolls a list so that the button of that id (and, when given, that node name) is in view,
    // then taps it.
    static void tapListButton(platform::ScrollView* list, int id, const char* name = nullptr) {
        platform::Node* target = nullptr;
        for (platform::Node* child : list->getContainer()->getChildren())
            if (child->getTag() == id && (name == nullptr || child->getName() == name)) target = child;
        ASSERT_NE(target, nullptr) << id;
        const float wanted = list->getViewSize().height / 2 - target->getPositionY();
        list->setContentOffset(platform::Vec2(0.0f, std::max(list->getMinContainerOffset().y, std::min(0.0f, wanted))));
        ASSERT_TRUE(target->isVisible()) << id;
        tap(target);
    }
    static void step(float seconds) { platform::Director::getInstance()->step(seconds); }

    CharacterViewPopup* viewer = nullptr;
};

}  // namespace dev_tools_test
