#pragma once
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/menu_layer.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "support/kept_skeletons.h"
#include "ui/popup_fixture.h"

namespace scene_test {

// A listed popup that stands for a slot whose class is not built: named after the slot.
class SlotPopup : public PopupBase {
public:
    static SlotPopup* make(const char* name) {
        auto* popup = new SlotPopup;
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->setName(name);
        popup->autorelease();
        return popup;
    }
    void initUI() override {}

protected:
    SlotPopup() = default;
};

// A bottom-menu tab that stands for one whose class is not built.
class TabStandIn : public MenuLayer {
public:
    static MenuLayer* make() {
        auto* tab = new TabStandIn;
        if (!tab->init()) {
            delete tab;
            return nullptr;
        }
        tab->autorelease();
        return tab;
    }

protected:
    TabStandIn() = default;
};

template <std::size_t Index>
platform::Node* makeSlotPopup() {
    return SlotPopup::make(GameSceneUI::prebuiltSlots().at(Index).name);
}

template <std::size_t... Index>
constexpr std::array<GameSceneUI::PrebuiltFactory, sizeof...(Index)> slotPopupFactories(
    std::index_sequence<Index...>) {
    return {&makeSlotPopup<Index>...};
}

// The main scene on a 750 x 1334 screen with the field's skeletons and the damage font in place.
// Every listed slot that no layer registered gets a stand-in popup of its name, so the HUD builds
// whole; the registrations are put back afterwards.
class MainSceneTest : public toolkit_test::PopupTest {
protected:
    static constexpr std::size_t kSlots = 65;

    void SetUp() override {
        PopupTest::SetUp();
        // The team screens and team replies move contents to other decks; every case starts with
        // each content on the first.
        UserInfo::getInstance().initDeckInfosIdx();
        auto* director = platform::Director::getInstance();
        director->setFrameSize(platform::Size(750, 1334));
        director->setDesignResolutionSize(750, 1334, platform::ResolutionPolicy::SHOW_ALL);
        resources.write("fonts/font_critical.fnt", "font");
        writeSkeleton("res/ui/effect/dungeon_way", exitAnimations());
        writeSkeleton("res/ui/dungeon/dungeon", entranceAnimations());
        writeSkeleton("res/ui/effect/dungeon_stone", {"animation"});
        writeSkeleton("res/bg/spine/spine_particle_1000", {"animation_clear", "animation_boss_clear"});
        writeSkeleton("res/ui/effect/map_move", {"map_move"});
        writeSkeleton("res/ui/effect/battle_target", {"battle_target"});
        writeSkeleton("res/ui/effect/tutorial", {"tutorial_arrow", "tutorial_arrow2", "tutorial_hand"});
        writeSkeleton("res/ui/effect/dungeon_reward", {"text", "reward_equip_epic", "reward_equip_epic_up",
                                                       "reward_equip_normal", "reward_card_normal"});
        const auto factories = slotPopupFactories(std::make_index_sequence<kSlots>());
        const auto& slots = GameSceneUI::prebuiltSlots();
        for (std::size_t i = 0; i < slots.size() && i < kSlots; ++i) {
            if (!slots[i].listed) continue;
            GameSceneUI::PrebuiltFactory before = GameSceneUI::SetPrebuiltFactory(slots[i].name, factories[i]);
            if (before) {
                GameSceneUI::SetPrebuiltFactory(slots[i].name, before);
            } else {
                standIns.emplace_back(slots[i].name);
            }
        }
        for (int type = 1; type <= 5; ++type) {
            const auto menu = static_cast<E_MENU>(type);
            GameSceneUI::MenuLayerFactory before = GameSceneUI::SetMenuLayerFactory(menu, &TabStandIn::make);
            if (before) {
                GameSceneUI::SetMenuLayerFactory(menu, before);
            } else {
                tabStandIns.push_back(menu);
            }
        }
    }

    void TearDown() override {
        for (const std::string& name : standIns) GameSceneUI::SetPrebuiltFactory(name, nullptr);
        for (E_MENU type : tabStandIns) GameSceneUI::SetMenuLayerFactory(type, nullptr);
        PopupTest::TearDown();
    }

    void writeSkeleton(const std::string& base, const std::vector<std::string>& animations) {
        std::string list;
        for (const std::string& name : animations) {
            if (!list.empty()) list += ", ";
            list += R"({"name": ")" + name + R"(", "duration": 1})";
        }
        resources.write(base + ".json", R"({"animations": [)" + list + "]}");
    }
    // The game reads these skeletons once and keeps them for the whole process, so the first test to
    // read one decides it for every later test: each is written as the one every program writes.
    void writeKeptSkeleton(const std::string& base) {
        static const std::map<std::string, const char*> kKept = {
            {"res/mainquest/main_obj", testing_support::kMainObjectSkeleton},
            {"res/mainquest/emotion", testing_support::kEmotionSkeleton},
            {"res/ui/town/condition_icon", testing_support::kConditionSkeleton},
            {"res/character/npc/npc", testing_support::kNpcSkeleton},
        };
        resources.write(base + ".json", kKept.at(base));
    }

    static GameSceneUI* hud() { return GameSceneUI::getInstance(); }

    // What the exit markers and the way out of a floor play.
    static std::vector<std::string> exitAnimations() {
        std::vector<std::string> names = {"animation", "dungeon_out_open", "dungeon_out_ing"};
        for (const char* side : {"right", "left", "down", "up"}) {
            const std::string s(side);
            for (const std::string& name : {"animation_" + s, "animation_" + s + "_lock", "dungeon_" + s + "_open",
                                            "dungeon_" + s + "_ing", "boss_" + s + "_open", "boss_" + s + "_ing",
                                            "boss_" + s + "_close"})
                names.push_back(name);
        }
        return names;
    }
    // What the entrances of the contents play; the file is loaded once per run.
    static std::vector<std::string> entranceAnimations() {
        std::vector<std::string> names = {"dungeon_ground",    "dungeon_open",   "tower_open",      "tower_ground",
                                          "carrot_open",       "hatchery_open",  "defense_open",    "defense_ground",
                                          "zuvuvor_open",      "zuvuvor_ground", "piruescape_open", "piruescape_ground",
                                          "tribe_open",        "tribe_ground",   "2nd_event2",      "2nd_event_open",
                                          "dungeon_closed8"};
        for (int n = 2; n <= 15; ++n) {
            names.push_back("dungeon_open" + std::to_string(n));
            names.push_back("dungeon_ground" + std::to_string(n));
        }
        return names;
    }

    std::vector<std::string> standIns;
    std::vector<E_MENU> tabStandIns;
};

}  // namespace scene_test
