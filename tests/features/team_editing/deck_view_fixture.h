#pragma once
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common_generated.h"
#include "data/characters/character_rows.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/json_row.h"
#include "data/row_json.h"
#include "features/team_editing/deck_view.h"
#include "hero_generated.h"
#include "net/global.h"
#include "platform/core/autorelease_pool.h"
#include "platform/runtime/director.h"
#include "scene/game_scene_ui.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/popup_texts.h"
#include "team_generated.h"
#include "team_list_generated.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/cell_unit.h"
#include "ui/popup_fixture.h"
#include "ui/text_button.h"

namespace deck_test {

namespace proto = GameWeb::Document::Protocol::Definition;

// The ancient boss run of the fixture's `fallenAncientBossRun`.
constexpr int kAncientBoss = 25;
constexpr int kBossDeck = 3;
constexpr int kBossA = 11, kBossB = 12, kBossC = 13, kBossD = 14, kBossE = 15, kBossF = 16, kBossG = 17;

// Fixture F of the team editor: six heroes, two decks in use, the content locks open, the view
// of 704 x 1076 on the main scene, and a loopback game server answering the team messages with
// the results the test scripts. Texts are their keys, formats show their arguments.
class DeckViewTest : public toolkit_test::PopupTest {
protected:
    static constexpr std::uint32_t kUser = 77;
    static constexpr int kDungeon = 2;

    void SetUp() override {
        PopupTest::SetUp();
        // Tall enough cells that the six heroes' list scrolls.
        resources.writePng("res/ui/common/common_icon_bg_8.png", 200, 200);
        for (const char* image : {"res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png",
                                  "res/ui/unit/unit_arrow_1.png", "res/ui/common/common_btn_10.png",
                                  "res/ui/common/common_toggle_2.png", "res/ui/common/common_toggle_1.png"})
            resources.writePng(image, 60, 60);
        resources.write("res/ui/effect/spine_level_up.json",
                        R"({"animations": [{"name": "battlepower", "duration": 1}, {"name": "battleup", "duration": 1}]})");
        resources.write("res/ui/effect/spine_level_up.atlas", "");
        Language::SetTextTable(0, texts());
        resetPlayer();
        for (const auto& [setting, value] : std::vector<std::pair<int, float>>{
                 {347, 3}, {348, 2}, {349, 1}, {350, 2}, {351, 3}, {352, 3}, {353, 4}, {354, 1},
                 {355, 5}, {356, 5}, {357, 6}, {358, 5}, {359, 7}, {374, 5}})
            GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
        // Supporters fight in the dungeons.
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_DUNGEON, 1);
        for (int lock : {17, 31, 32, 47}) setLock(lock, true);
        // Hero 3 is not owned yet and holds what its first evolution takes.
        loadRow("character_data_evolution", R"({"level": 0, "piece": 10, "gold": 100})");
        const std::map<int, int> orders{{1, 30}, {2, 10}, {3, 20}, {4, 5}, {5, 40}, {6, 50}};
        for (const auto& [id, order] : orders)
            loadRow("character", loader_test::rowJson(character_rows::hero(id),
                                                      {{"order", std::to_string(order)}, {"is_release", "1"}}));
        for (const auto& [id, rarity] : std::vector<std::pair<int, int>>{{12, 4}, {30, 5}, {7, 5}, {2, 3}})
            loadRow("zuvuvor", loader_test::rowJson(character_rows::zuvuvor(id, rarity), {}));
        UserInfo& info = user();
        info.loadGameData();
        const std::map<int, std::pair<int, int>> growth{{1, {10, 5}}, {2, {10, 3}}, {3, {0, 0}},
                                                        {4, {10, 3}}, {5, {1, 2}},  {6, {5, 1}}};
        for (const auto& [id, levels] : growth) {
            InfoUnit* hero = info.getCharacter(id);
            ASSERT_NE(hero, nullptr) << id;
            hero->setLevel(levels.first);
            hero->setEvolution(levels.second);
        }
        info.getCharacter(3)->setPiece(10, false);
        info.setGoods(1, 1000);
        info.setNewSummonCharacterList({5});
        info.clearDeckInfos();
        info.setContentDeckIdx(kDungeon, 1);
        DeckInfo* deck = info.getDeckInfoByIdx(1);
        for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) deck->setUnit(slot, slot == 0 ? 1 : slot == 1 ? 2 : 0);
        info.getDeckInfoByIdx(4)->setDeckName("Alpha");

        info.setUserIdx(static_cast<int>(kUser));
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
        answerAll(127);
        runGameScene();
        view = DeckView::create(platform::Size(704.0f, 1076.0f));
        ASSERT_NE(view, nullptr);
        GameScene::getInstance()->addChild(view, 10);
    }

    void TearDown() override {
        settle();
        view = nullptr;
        platform::Director::getInstance()->replaceScene(platform::Scene::create());
        platform::Director::getInstance()->step(0.0f);
        platform::AutoreleasePool::getInstance().clear();
        Global::Close();
        user().setUserIdx(0);
        resetPlayer();
        PopupTest::TearDown();
    }

    static Language::TextTable texts() {
        Language::TextTable table;
        for (const char* key : {"common_1185", "common_2287", "common_1644", "common_2286", "common_1529",
                                "common_2680", "common_896", "common_1286", "common_1703", "common_1494",
                                "common_2432", "common_2433", "common_1017", "common_2668", "common_2291",
                                "common_2666", "common_994", "common_2018", "common_2019", "common_488",
                                "common_1992", "common_2719", "common_2720"})
            table[key] = key;
        table["common_2536"] = "common_2536 %d %d";
        table["common_553"] = "common_553 %d %d";
        table["common_2663"] = "common_2663 %d";
        table["common_2288"] = "common_2288 %d %d";
        table["common_2290"] = "common_2290 %d %d";
        table["common_2283"] = "common_2283 %d %d";
        table["common_2284"] = "common_2284 %d";
        table["common_2365"] = "common_2365 %d %d";
        table["common_2366"] = "common_2366 %d";
        table["common_2667"] = "common_2667 %d";
        table["common_180"] = "common_180 %s";
        table["common_1656"] = "common_1656 %d %d";
        table["common_1650"] = "common_1650";
        table["common_2297"] = "common_2297 %d";
        return table;
    }

    static UserInfo& user() { return UserInfo::getInstance(); }

    static void resetPlayer() {
        UserInfo& info = user();
        info.setCharacters({});
        info.setPets({});
        info.setZuvuvors({});
        info.setNewSummonCharacterList({});
        info.setNewSummonZuvuvorList({});
        // The guild arena's cases put the player in a guild; a later screen would read that guild.
        info.getGuildInfo()->setIdx(0);
        UserInfo::setGradePointOn(false);
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
        info.clearDeckInfos();
        info.initDeckInfosIdx();
        GameManager::InitAllData();
    }

    // Rewrites the live record of a row loaded before.
    static void loadRow(const char* table, const std::string& json) {
        JsonDocument row;
        row.Parse(json.c_str());
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow(table, true, row)) << table << " " << json;
        // A rewrite reaches the record at the next drain of the main-thread queue.
        support::settleMainThread();
    }

    // The battle score weights of a kind (1 hero, 2 pet, 3 creature) and class: the first stat's
    // weight and the weight of a skill level.
    static void weighBattleScore(int kind, int classType, int statWeight, int skillWeight) {
        loader_test::Columns row{{"type", std::to_string(kind)},
                                 {"class_type", std::to_string(classType)},
                                 {"skilllevel_value", std::to_string(skillWeight)}};
        for (int n = 1; n <= 17; ++n)
            row.emplace_back("stat" + std::to_string(n) + "_value", n == 1 ? std::to_string(statWeight) : "0");
        loadRow("battle_power", loader_test::rowJson(row, {}));
    }

    // Heroes and creatures (class 2) weigh their first stat once, pets each skill level by 100.
    static void weighBattleScores() {
        weighBattleScore(1, 2, 1, 0);
        weighBattleScore(2, 0, 0, 100);
        weighBattleScore(3, 2, 1, 0);
    }

    // A pet of that id and evolution as the player's only pet.
    static void givePet(int id, int evolution) {
        auto* pet = new InfoPet();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::PET;
        values.idx = id;
        pet->setTableData(values);
        pet->setEvolution(evolution);
        for (int skill = 2; skill <= 4; ++skill) pet->setPetSkillLevel(skill, 0);
        user().setPets({pet});
    }

    static std::uint32_t scoreOf(const InfoCharacter* record) { return record->getBattleScore(); }

    // Open: the account level 0 is reached; closed: level 999 is not.
    static void setLock(int lock, bool open) {
        loadRow("content_lock",
                "{\"idx\": " + std::to_string(lock) + R"(, "order": 1, "week_order": 0, "month_order": 0, )" +
                    R"("unlock_type": 3, "unlock_idx": )" + (open ? "0" : "999") +
                    R"(, "unlock_toast": "", "tutorial_idx": 0, "quest_idx": 0, "tile_open": 0, "tile_x": 0, "tile_y": 0})");
    }

    // --- The loopback server ---

    // Every team message answers this result; the reads and reports answer empty replies.
    void answerAll(int result) {
        answerSlots(result);
        answerSupporters(result);
        const std::string unread = support::finishedBuffer(
            [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
        server.route("POST", "/v2/user/hero/updateUserHeroBattlePower", support::ScriptedReply{200, unread});
        server.route("POST", "/v0/user/hero/contents/slot/update", support::ScriptedReply{200, unread});
        server.route("GET", "/v0/user/hero/readHeroStarAll",
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_heroStarListDirect(fbb, nullptr);
                                            })});
    }
    // The slot reply echoes what was asked; the client applies it on 127.
    void answerSlots(int result) {
        slotResult = result;
        server.route("POST", "/v1/user/hero/updateUserHeroSlot", support::ScriptedReply{200, slotReply()});
    }
    void answerSupporters(int result) {
        supporterResult = result;
        server.route("POST", "/v1/user/hero/support/updateUserHeroSupportSlot",
                     support::ScriptedReply{200, supporterReply()});
    }
    // The scripted reply is fixed, so the test names the change it answers.
    void expectSlotChange(int type, int deckIdx, int position, int id) {
        nextSlot = {type, deckIdx, position, id};
        answerSlots(slotResult);
    }
    void expectSupporterChange(int deckIdx, int position, int id) {
        nextSupporter = {deckIdx, position, id};
        answerSupporters(supporterResult);
    }
    std::string slotReply() const {
        const std::vector<int> s = nextSlot;
        const int result = slotResult;
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserHeroSlotResult_v1(fbb, result, s[1], s[2], s[3]);
        });
    }
    std::string supporterReply() const {
        const std::vector<int> s = nextSupporter;
        const int result = supporterResult;
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserHeroSupportSlotResult_v1(fbb, result, s[0], s[1], s[2]);
        });
    }

    std::size_t requestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == path) ++count;
        return count;
    }
    // The fields of the last slot change sent: (type, deck, slot, id).
    std::vector<int> lastSlotChange() const {
        std::vector<int> fields;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path != "/v1/user/hero/updateUserHeroSlot") continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroSlot_v1>(request.body.data());
            fields = {static_cast<int>(body->update_type()), static_cast<int>(body->deck_index()),
                      static_cast<int>(body->position()), static_cast<int>(body->id())};
        }
        return fields;
    }
    std::vector<int> lastSupporterChange() const {
        std::vector<int> fields;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path != "/v1/user/hero/support/updateUserHeroSupportSlot") continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroSupportSlot_v1>(request.body.data());
            fields = {static_cast<int>(body->deck_index()), static_cast<int>(body->position()),
                      static_cast<int>(body->hero_id())};
        }
        return fields;
    }
    std::vector<int> lastContentDeckChange() const {
        std::vector<int> fields;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path != "/v0/user/hero/contents/slot/update") continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroContentsSlot>(request.body.data());
            fields = {static_cast<int>(body->slot_type()), static_cast<int>(body->deck_index())};
        }
        return fields;
    }

    // Until the overlay of a sent change is gone, that is until its reply was handled.
    static void awaitReply() {
        EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    }
    // Until the server has seen that many requests to the path, and every reply not held back has
    // been handled.
    void awaitRequests(const std::string& path, std::size_t count) {
        EXPECT_TRUE(support::pumpMainThreadUntil([&] { return requestsTo(path) >= count; })) << path;
        settle();
    }
    // Lets every reply in flight arrive, but those the server holds back.
    void settle() { EXPECT_TRUE(support::settleMainThread(server)); }

    static void step(float seconds) { platform::Director::getInstance()->step(seconds); }

    static void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        const platform::Vec2 at = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(at);
        up(at);
    }
    static void tapCell(const CellUnit* cell) { tapNode(cell->getButton()); }

    // The toast shown last, or empty.
    static std::string toastText() {
        return support::firstToastTextOn(GameScene::getInstance());
    }
    static std::string alertText() { return support::shownAlertText("|"); }
    static void tapAlertYes() { tapNode(PopupManager::getInstance()->getAlertButtonYes()); }

    // --- An ancient boss run ---

    // Owned heroes A to G; the run's team (A, B, C, D, E) in deck 3, of which B and D fell; three
    // changes a run, `changesMade` of them made.
    static void fallenAncientBossRun(std::uint32_t changesMade) {
        for (int id = kBossA; id <= kBossG; ++id)
            loadRow("character", loader_test::rowJson(character_rows::hero(id),
                                                      {{"order", std::to_string(id)}, {"is_release", "1"}}));
        UserInfo& info = user();
        info.loadGameData();
        for (int id = kBossA; id <= kBossG; ++id) {
            ASSERT_NE(info.getCharacter(id), nullptr) << id;
            info.getCharacter(id)->setLevel(1);
        }
        info.setContentDeckIdx(kAncientBoss, kBossDeck);
        DeckInfo* team = info.getDeckInfoByIdx(kBossDeck);
        const int ids[] = {kBossA, kBossB, kBossC, kBossD, kBossE};
        for (int slot = 0; slot < 5; ++slot) team->setUnit(slot, ids[slot]);
        info.clearAncientBossDiedList();
        info.addAncientBossDied(kBossB);
        info.addAncientBossDied(kBossD);
        info.setAncientBossChangeCount(changesMade);
        GameManager::SetSettingValue(E_SETTING::BOSS_HUNT_REPLACEMENT, 3.0f);
    }
    static void endAncientBossRun() {
        UserInfo& info = user();
        info.clearAncientBossDiedList();
        info.setAncientBossChangeCount(0);
        GameManager::SetSettingValue(E_SETTING::BOSS_HUNT_REPLACEMENT, 0.0f);
    }
    static std::vector<int> unitsOf(const DeckInfo& deck) {
        std::vector<int> ids;
        for (int slot = 0; slot < 5; ++slot) ids.push_back(deck.getUnit(slot));
        return ids;
    }

    // The visible list cell of that editor showing the hero.
    static CellUnit* listCellIn(const DeckView& editor, int id) {
        for (CellUnit* cell : editor.getListCells())
            if (cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->getIdx() == id) return cell;
        return nullptr;
    }
    // The owned hero picked in that editor, its equip button pressed, then the slot tapped.
    static void placeIn(DeckView& editor, int id, int slot) {
        CellUnit* cell = listCellIn(editor, id);
        ASSERT_NE(cell, nullptr) << id;
        editor.onClick_CellInScrollView(cell);
        ASSERT_TRUE(editor.getParts().selectPanel->isVisible()) << id;
        ASSERT_TRUE(editor.getParts().equipButton->isEnabled()) << id;
        tapNode(editor.getParts().equipButton);
        ASSERT_TRUE(editor.getParts().changeBlind->isVisible());
        tapCell(editor.getUnitSlotCells().at(static_cast<std::size_t>(slot)));
    }

    // The list cell showing the hero.
    CellUnit* listCellOf(int id) const {
        for (CellUnit* cell : view->getListCells())
            if (cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->getIdx() == id) return cell;
        return nullptr;
    }
    std::vector<int> listOrder() const {
        std::vector<int> ids;
        for (InfoCharacter* record : view->getListEntries()) ids.push_back(record->getIdx());
        return ids;
    }
    void select(int id) {
        CellUnit* cell = listCellOf(id);
        ASSERT_NE(cell, nullptr) << id;
        view->onClick_CellInScrollView(cell);
    }
    void tapEquip() { tapNode(view->getParts().equipButton); }
    // The images the HUD's filter popups draw their title bars and cells with.
    void writeFilterImages() {
        resources.writePng("res/ui/common/popup/common_popup_textbg_2.png", 700, 50);
        for (const char* image : {"res/ui/common/popup/common_popup_check_bg.png", "res/ui/common/common_check_1.png",
                                  "res/ui/common/popup/common_popup_btn_1_off.png",
                                  "res/ui/common/popup/common_popup_btn_1_on.png"})
            resources.writePng(image, 40, 40);
    }
    void showTab(int tab) { view->onClick_Tab(view->getTab(tab)); }
    // Whether the tap asked for the button sound, from an empty sound cache (the popup fixture
    // keeps preloading on for the case).
    static bool tapSounds(const std::function<void()>& tap) {
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tap();
        return soundRequested("sound/ui/ui_button.mp3");
    }
    // The grandchild of that name: popups keep their close button on their frame.
    static const platform::Node* grandchildNamed(const platform::Node* root, const std::string& name) {
        if (root == nullptr) return nullptr;
        for (const platform::Node* child : root->getChildren())
            if (const platform::Node* found = child->getChildByName(name)) return found;
        return nullptr;
    }
    std::string equipText() const { return view->getParts().equipButton->label->getString(); }

    testing_support::WritableDir writableState;
    support::LoopbackServer server;
    DeckView* view = nullptr;
    int slotResult = 127;
    int supporterResult = 127;
    std::vector<int> nextSlot{0, 0, 1, 0};
    std::vector<int> nextSupporter{0, 1, 0};
};

}  // namespace deck_test
