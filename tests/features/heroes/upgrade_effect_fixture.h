#pragma once
#include <string>

#include "data/records/info_equip.h"
#include "features/heroes/unit_popup_fixture.h"
#include "platform/runtime/director.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

// A fresh upgrade overlay over the running main scene, built after the effect skeletons were
// written: "strong_1", "evolution_1", "evolution_pet_1" and the creature grade animations last
// 2 s with "show_number" at 1 s; the card bone sits at (10, 20) at a quarter scale.
class UpgradeEffectTest : public UnitPopupTest {
protected:
    void SetUp() override {
        UnitPopupTest::SetUp();
        std::string animations;
        for (const char* revealed : {"strong_1", "evolution_1", "evolution_pet_1", "evolution_zuvuvor_1",
                                     "evolution_zuvuvor_2"}) {
            animations += std::string(R"({"name": ")") + revealed +
                          R"(", "duration": 2, "events": [{"name": "show_number", "time": 1}]}, )";
        }
        for (const char* plain : {"strong_2", "strong_1_up", "evolution_white", "evolution_2", "evolution_1_up",
                                  "evolution_pet_2", "evolution_pet_1_up", "evolution_zuvuvor_success",
                                  "evolution_white_1"}) {
            animations += std::string(R"({"name": ")") + plain + R"(", "duration": 1}, )";
        }
        resources.write("res/ui/effect/evolution.json",
                        R"({"bones": [{"name": "root"}, {"name": "card_sample", "parent": "root",)"
                        R"( "position": [10, 20], "scale": [0.25, 0.25]}],)"
                        R"( "slots": [{"name": "card_sample", "bone": "card_sample", "color": [1, 1, 1, 1]}],)"
                        R"( "animations": [)" + animations + R"({"name": "null", "duration": 0}]})");
        resources.write("res/ui/effect/spine_reinforce.json",
                        R"({"animations": [{"name": "reinforce_success", "duration": 1},)"
                        R"( {"name": "reinforce_fail", "duration": 1}]})");
        resources.write("fonts/LVFont.fnt", "font");
        effect = UpgradeEffect::create();
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->mainSkeleton, nullptr);
        // Where the HUD keeps its own: above every popup.
        GameSceneUI::getInstance()->addChild(effect, 300);
    }

    void TearDown() override {
        if (effect) effect->removeFromParent();
        for (InfoEquip* piece : pieces) piece->release();
        UnitPopupTest::TearDown();
    }

    // A piece of main value 100 whose table gives the listed stats; each reinforce level adds 10 %.
    InfoEquip* addPiece(int reinforce, std::initializer_list<std::pair<int, float>> stats) {
        auto* piece = new InfoEquip();
        piece->setIndex(5001);
        piece->setMainType(1);
        piece->setSubType(2);
        piece->setNameKey("equip_5001");
        piece->setMainValueBase(100.0f);
        piece->setStatStartGrade(0);
        for (auto [n, value] : stats) piece->setPureStatData(n, value);
        piece->setReinforceLevel(reinforce);
        piece->setGrade(3);
        GameManager::SetSettingValue(E_SETTING::EQUIP_REINFORCE_INCREMENT, 0.1f);
        pieces.push_back(piece);
        return piece;
    }

    // The texts of the shown rows, top to bottom: name, before, after, change.
    std::vector<std::vector<std::string>> shownRows() const {
        std::vector<std::vector<std::string>> found;
        for (const UpgradeEffect::Row& row : effect->rows) {
            if (!row.name->isVisible()) continue;
            found.push_back({row.name->getString(), row.before->getString(), row.after->getString(),
                             row.change->getString()});
        }
        return found;
    }
    // Taps the screen, by default its middle; the close button covers everything once it shows.
    void tapScreen(const platform::Vec2& at = platform::Vec2(375.0f, 667.0f)) {
        down(at);
        up(at);
        step(0.0f);
    }

    UpgradeEffect* effect = nullptr;
    std::vector<InfoEquip*> pieces;
};
