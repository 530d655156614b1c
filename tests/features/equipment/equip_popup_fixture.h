#pragma once
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/hook_census.h"
#include "app/result_popups.h"
#include "common_generated.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_screen_links.h"
#include "features/equipment/mini_equip_popup.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/sound_probe.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/cells/cell_fixture.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace equip_test {

// The main scene with its HUD and the HUD's detail popup, the texts as their keys (formats carry
// " %d"), the transport signed in as player 123 against a loopback server that records requests,
// and no heroes, pieces or table rows but what a test adds.
class EquipPopupTest : public cell_test::CellTest {
protected:
    static constexpr std::uint32_t kUser = 123;

    void SetUp() override {
        CellTest::SetUp();
        Language::TextTable texts;
        for (const char* key :
             {"common_1286", "common_1703", "common_1245", "common_1235", "common_1236", "common_1006",
              "common_775",  "common_1811", "common_657",  "common_2242", "common_1007", "common_1008",
              "common_726",  "common_1005", "common_994",  "common_1009", "common_981",  "common_1002",
              "common_2244", "common_1010", "common_1011", "common_1012"})
            texts[key] = key;
        texts["common_1004"] = "common_1004 %d";
        texts["common_1"] = "common_1 %d";
        texts["str_datachip_lock"] = "str_datachip_lock %d";
        texts["str_equipoption101"] = "option101 %.0f";
        texts["str_equipoption102"] = "option102 %.0f";
        texts["common_2371"] = " (ALL)";
        Language::SetTextTable(0, texts);
        for (const char* image :
             {"res/ui/common/common_icon_lock_2.png", "res/ui/common/common_icon_lock_3.png"})
            resources.writePng(image, 80, 80);
        InstallResultPopups();
        UserInfo::getInstance().setUserIdx(static_cast<int>(kUser));
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
    }

    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setCharacters({});
        while (!user.getEquip().empty()) user.subEquip(user.getEquip().front()->getUniqueId());
        user.setGoods(1, 0);
        user.setUserIdx(0);
        // A guild-arena save keeps the team's pieces, which later cases would count as worn.
        user.setCvCEquipments({});
        PacketManager::getInstance()->setFailureShow({});
        Global::Close();
        CellTest::TearDown();
    }

    static EquipmentTables& tables() { return GameManager::getInstance().equipment(); }
    static UserInfo& user() { return UserInfo::getInstance(); }
    static EquipPopup& popup() {
        EquipPopup* shared = EquipPopup::shared();
        EXPECT_NE(shared, nullptr);
        return *shared;
    }

    // A table row of that kind (main type), sub type and grade, main value and stats 1 and 2.
    static InfoEquip* addRecord(int index, int kind, int subType, int grade, float value = 100.0f,
                                float stat1 = 0.0f, float stat2 = 0.0f) {
        auto* record = new InfoEquip();
        record->setIndex(index);
        record->setMainType(kind);
        record->setSubType(subType);
        record->setTableGrade(grade);
        record->setNameKey("equip_name");
        record->setMainValueBase(value);
        record->setStatStartGrade(1);
        record->setPureStatData(1, stat1);
        record->setPureStatData(2, stat2);
        tables().equipList.adopt(record);
        return record;
    }
    // The player's copy of a table row.
    static InfoEquip* own(int index, std::uint32_t uniqueId, int grade, const std::string& sockets = "") {
        UserInfo::OwnedPiece piece;
        piece.equipIdx = index;
        piece.uniqueId = uniqueId;
        piece.grade = grade;
        piece.sockets = sockets;
        user().addEquip(piece);
        return user().getEquip(uniqueId);
    }
    struct Hero {
        int id;
        int classType;
        int level;
    };
    static void giveHeroes(std::initializer_list<Hero> heroes) {
        std::vector<InfoUnit*> records;
        for (const Hero& hero : heroes) {
            auto* record = new InfoUnit();
            CharacterTableValues values;
            values.idx = hero.id;
            values.rid = hero.id;
            values.classType = hero.classType;
            record->setTableData(values);
            record->setLevel(hero.level);
            records.push_back(record);
        }
        user().setCharacters(std::move(records));
    }
    static std::vector<std::uint32_t> wornBy(int heroId) {
        std::vector<std::uint32_t> worn;
        for (int slot = 1; slot <= 6; ++slot)
            worn.push_back(user().getCharacter(heroId)->getEquipmentUniqueIndex(slot));
        return worn;
    }

    // Answers every POST of that path with the table `fill` builds.
    template <class Fill>
    void answer(const std::string& path, Fill fill) {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer(fill);
        server.route("POST", path, reply);
    }
    // Steps the main thread until `done` holds.
    template <class Done>
    static bool until(Done done) {
        return support::pumpMainThreadUntil(
            [&] {
                platform::Director::getInstance()->step(0.0f);
                return done();
            });
    }
    // The requests of that path, in order.
    std::vector<support::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<support::RecordedRequest> found;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    template <class Table>
    static const Table& bodyOf(const support::RecordedRequest& request) {
        flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(request.body.data()),
                                       request.body.size());
        EXPECT_TRUE(verifier.VerifyBuffer<Table>(nullptr));
        return *flatbuffers::GetRoot<Table>(request.body.data());
    }

    // Steps the clock a frame at a time, so that timed effects (a toast's showing) run out.
    static void pass(float seconds) {
        for (float gone = 0.0f; gone < seconds; gone += 1.0f / 60.0f)
            platform::Director::getInstance()->step(1.0f / 60.0f);
    }
    // A press and release at the middle of a node.
    static void tap(const platform::Node* node) {
        press(node);
        platform::Director::getInstance()->step(0.0f);
    }

    // A finger down and up on the node's middle, with no frame after it: what the press sends has
    // not been answered yet.
    static void press(const platform::Node* node) {
        ASSERT_NE(node, nullptr);
        const platform::Size size = node->getContentSize();
        const platform::Vec2 middle =
            node->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
        down(middle);
        up(middle);
    }

    // The text of the toast on screen, or empty.
    static std::string toastText() {
        for (platform::Node* child : GameScene::getInstance()->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            platform::Node* background = child->getChildByTag(100);
            if (!background || !background->isVisible() || background->getOpacity() == 0) return "";
            auto* label = background->getChildByTag<ZubNode::ZubLabel>(101);
            return label ? label->getString() : "";
        }
        return "";
    }
    // Whether the action sounds the button tap.
    static bool soundsButton(const std::function<void()>& action) {
        return support::playsSound("sound/ui/ui_button.mp3", action);
    }
    static std::string textOf(const ZubNode::ZubLabel* label) {
        return label ? label->getString() : "<none>";
    }
    static std::string textureOf(const platform::Sprite* sprite, const std::string& root) {
        if (!sprite) return "<none>";
        const std::string& file = sprite->getFileName();
        return file.compare(0, root.size(), root) == 0 ? file.substr(root.size()) : file;
    }

    support::LoopbackServer server;
};

// A shown hero window in place of the game's: counts the redraws of its top and of its
// equipment tab, and gives the game's links back when it goes.
struct HeroWindowRedraws {
    HeroWindowRedraws() {
        EquipScreenLinks& links = EquipScreenLinks::get();
        links.unitPopupVisible = [] { return true; };
        links.unitRedrawTopInfo = [this](bool rebuild) { top.push_back(rebuild); };
        links.unitRedrawEquipmentTab = [this] { ++tabs; };
    }
    HeroWindowRedraws(const HeroWindowRedraws&) = delete;
    HeroWindowRedraws& operator=(const HeroWindowRedraws&) = delete;

    hook_census::Kept kept{{"EquipScreenLinks."}};
    std::vector<bool> top;
    int tabs = 0;
};

}  // namespace equip_test
