#pragma once
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "features/heroes/unit_popup.h"
#include "net/global.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/deck_info.h"
#include "state/record_refs.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/unanswered_replies.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/toast_fixture.h"

// The HUD's hero window over a running main scene, its pictures, fonts and skeletons in place,
// the player's heroes made by the test, and the web client sending to a loopback server as
// player 123. Texts are formats the tests can read back.
class UnitPopupTest : public toolkit_test::ToastTest {
protected:
    static constexpr std::uint32_t kUser = 123;
    static constexpr int kPotion = 30201;

    void SetUp() override {
        ToastTest::SetUp();
        loader_kit::reset();
        for (const char* image :
             {"res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png",
              "res/ui/unit/unit_popup_tap_1_off.png", "res/ui/unit/unit_popup_tap_1_on.png",
              "res/ui/unit/unit_popup_tap_2_off.png", "res/ui/unit/unit_popup_tap_2_on.png",
              "res/ui/unit/unit_popup_tap_3_off.png", "res/ui/unit/unit_popup_tap_3_on.png",
              "res/ui/unit/unit_popup_tap_4_off.png", "res/ui/unit/unit_popup_tap_4_on.png",
              "res/ui/unit/unit_arrow_1.png", "res/ui/common/popup/common_popup_x.png",
              "res/ui/unit/unit_icon_flag_01.png", "res/ui/unit/unit_icon_flag_02.png",
              "res/ui/unit/unit_icon_flag_03.png", "res/ui/unit/unit_icon_flag_04.png",
              "res/ui/common/common_btn_10_on.png", "res/ui/common/common_icon_fightpower_1.png",
              "res/ui/artifact/common_halidom_bg_1.png", "zub/empty_pixel.png"}) {
            resources.writePng(image, 40, 40);
        }
        resources.writePng("res/ui/common/popup/common_popup_bg_1.png", 724, 1334);
        for (const char* effect : {"res/ui/effect/spine_level_up.json", "res/ui/effect/tutorial.json"}) {
            // The effect's animation sounds its chime half-way.
            resources.write(effect, R"({"animations": [{"name": "animation", "duration": 1,)"
                                    R"( "events": [{"name": "sound", "time": 0.5, "string": "ui_chime.mp3"}]},)"
                                    R"( {"name": "battlepower", "duration": 1}, {"name": "battleup", "duration": 1},)"
                                    R"( {"name": "tutorial_hand", "duration": 1}]})");
        }
        Language::SetTextTable(0, {{"common_117", "Buy %d"},
                                   {"common_587", "Cap %d"},
                                   {"common_1721", "Grown"},
                                   {"common_1430", "Evolve"},
                                   {"common_1004", "Error %d"},
                                   {"common_637", "Too many"},
                                   {"common_1931", "No hero"},
                                   {"common_1666", "Busy"},
                                   {"common_3154", "Legend locked"},
                                   {"common_3155", "No legend"},
                                   {"common_1992", "Level %d"},
                                   {"common_2016", "+%d"},
                                   {"common_2853", "Lv %d"},
                                   {"name_5", "Five"},
                                   {"legend_name_5", "Legend Five"}});
        UserInfo& user = UserInfo::getInstance();
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3);
        user.clearDeckInfos();
        user.setUserIdx(static_cast<int>(kUser));
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
        // The scene's start reads the new player's data from this server too: the cases count
        // only the requests they make themselves.
        runGameScene([this] { server.forgetRequests(); });
        window = UnitPopup::getInstance();
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override {
        platform::Log::setSink({});
        UserInfo& user = UserInfo::getInstance();
        user.setCharacters({});
        user.setZuvuvors({});
        for (InfoUnit* hero : heroes) releaseRecord(hero);
        for (InfoMonster* creature : creatures) releaseRecord(creature);
        user.clearDeckInfos();
        user.setUserIdx(0);
        user.setGoods(static_cast<int>(E_GOODS::GOLD), 0);
        Global::Close();
        loader_kit::reset();
        ToastTest::TearDown();
    }

    // A released hero of the player; the player state keeps it.
    InfoUnit* addHero(int id, bool released = true) {
        auto* hero = new InfoUnit();
        hero->setIdx(id);
        hero->setType(E_CHARACTER_TYPE::HERO);
        hero->setTableNameKey("name_" + std::to_string(id));
        hero->setClassType(1);
        hero->setRelease(released ? 1 : 0);
        hero->setLevel(1);
        hero->setEvolution(1);
        heroes.push_back(hero);
        UserInfo::getInstance().setCharacters(retained(heroes));
        return hero;
    }

    InfoMonster* addCreature(int id) {
        auto* creature = new InfoMonster();
        creature->setIdx(id);
        creature->setType(E_CHARACTER_TYPE::MONSTER);
        creature->setIsZuvuvor(true);
        creature->setRelease(1);
        creature->setLevel(1);
        creature->setEvolution(1);
        creatures.push_back(creature);
        std::vector<InfoMonster*> list;
        for (InfoMonster* entry : creatures) {
            entry->retain();
            list.push_back(entry);
        }
        UserInfo::getInstance().setZuvuvors(list);
        return creature;
    }

    // Each record with one more reference, for a list that takes them over.
    static std::vector<InfoUnit*> retained(const std::vector<InfoUnit*>& list) {
        for (InfoUnit* hero : list) hero->retain();
        return list;
    }

    static void row(const char* table, const std::string& json) {
        ASSERT_TRUE(loader_kit::loadRow(table, false, json)) << table << json;
        loader_kit::drain();
    }
    static void costRow(int level, int count, int gold) {
        row("character_data_exp", "{\"level\": " + std::to_string(level) + ", \"count\": " + std::to_string(count) +
                                      ", \"gold\": " + std::to_string(gold) + "}");
    }
    static void capRow(int evolution, int cap) {
        row("character_data_maxlevel",
            "{\"level\": " + std::to_string(evolution) + ", \"max_level\": " + std::to_string(cap) + "}");
    }
    // A content lock opened at an account level; the new player is level 1.
    static void lockRow(int idx, int level) {
        row("content_lock", "{\"idx\": " + std::to_string(idx) +
                                ", \"order\": 1, \"week_order\": 0, \"month_order\": 0, \"unlock_type\": 3,"
                                " \"unlock_idx\": " + std::to_string(level) +
                                ", \"unlock_toast\": \"t\", \"tutorial_idx\": 0, \"quest_idx\": 0,"
                                " \"tile_open\": 0, \"tile_x\": 0, \"tile_y\": 0}");
    }
    void holdPotions(std::uint32_t count) {
        row("item", "{\"idx\": 30201, \"type\": 1, \"inventype\": 0, \"name\": \"item_name_30201\", \"desc\": \"d\","
                    " \"value\": 0, \"price\": 0, \"continuity_type\": 0, \"gain_item_type\": 0, \"gain_item_idx\": 0,"
                    " \"is_piece\": 0, \"use_condition_lv\": 0, \"is_sell\": 0, \"is_find\": 0}");
        GameManager::SetSettingValue(E_SETTING::LEVELUP_POTION, static_cast<float>(kPotion));
        UserInfo::getInstance().setItem(kPotion, count);
    }

    // Taps the middle of a node through the touch dispatch, then lets a frame pass.
    static void tap(platform::Node* node) {
        const platform::Size size = node->getContentSize();
        const platform::Vec2 middle = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(middle);
        up(middle);
        platform::Director::getInstance()->step(0.0f);
    }
    // The toast's text on the main scene; empty while none shows.
    static std::string shownToast() {
        platform::Node* scene = GameScene::getInstance();
        for (platform::Node* child : scene->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            platform::Node* background = child->getChildByTag(100);
            auto* text = background != nullptr ? background->getChildByTag<ZubNode::ZubLabel>(101) : nullptr;
            if (text != nullptr && background->isVisible() && PopupManager::getInstance()->isToastPopup()) return text->getString();
        }
        return {};
    }
    // The picture a button shows now.
    static std::string imageOf(const ZubNode::ZubButtonItem* button) {
        const platform::Sprite* shown = button->scale9Sprite ? button->scale9Sprite->getSprite() : button->sprite;
        return shown != nullptr && shown->getTexture() != nullptr ? shown->getTexture()->getPath() : std::string();
    }
    static void step(float seconds) { platform::Director::getInstance()->step(seconds); }
    // Whether the action plays the sound: with preloading on, every effect started is cached.
    static bool plays(const std::string& sound, const std::function<void()>& action) {
        SoundManager::SetAutoPreload(true);
        SoundManager::SetSoundEffectVol(1.0f);
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        action();
        step(0.0f);
        const bool played = platform::AudioEngine::getInstance().isCached(sound);
        SoundManager::SetAutoPreload(false);
        SoundManager::SoundUnload();
        platform::AudioEngine::getInstance().reset();
        return played;
    }
    static bool soundsButton(const std::function<void()>& action) { return plays("sound/ui/ui_button.mp3", action); }
    static constexpr const char* kChime = "sound/ui/ui_chime.mp3";

    // Answers every request of that path with the buffer `fill` builds.
    template <class Fill>
    void answer(const std::string& path, Fill fill) {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer(fill);
        server.route("POST", path, reply);
    }
    // Pumps the replies until the condition holds.
    static bool until(const std::function<bool()>& done) { return support::pumpMainThreadUntil(done); }

    // One way a request of the window ends.
    struct Ending {
        const char* name;
        support::ScriptedReply reply;
        // No answer comes, the request waits to be sent again and the player gives it up.
        bool givenUp = false;
    };
    // The endings without a handled reply: a reply that fails its check, a request the server drops
    // and one that gets no answer and is given up.
    static std::vector<Ending> unhandledEndings(const std::string& goodBody) {
        std::vector<Ending> endings;
        for (const support::UnansweredReply& c : support::unansweredReplies(goodBody)) endings.push_back({c.outcome, c.reply});
        endings.push_back({"given up", support::neverAnswered(), true});
        return endings;
    }
    // Every ending of a request: refused with a code, the endings without a handled reply, and last
    // the success, named `done`.
    static std::vector<Ending> everyEnding(const std::string& refusedBody, const std::string& goodBody,
                                           const char* done) {
        std::vector<Ending> endings{{"refused with a code", {200, refusedBody}}};
        for (Ending& ending : unhandledEndings(goodBody)) endings.push_back(ending);
        endings.push_back({done, {200, goodBody}});
        return endings;
    }
    // Answers `path` as the ending says, runs the press that sends the request, and waits until
    // the request has ended (given up by the player where it gets no answer).
    void pressAndEnd(const std::string& path, const Ending& ending, const std::function<void()>& press) {
        server.route("POST", path, ending.reply);
        const std::size_t before = server.requestsTo(path).size();
        press();
        // Once its tries are spent a request without an answer waits for the player, who gives up
        // every one waiting then.
        ASSERT_TRUE(support::settleMainThread(server));
        if (ending.givenUp) {
            ASSERT_TRUE(Global::Instance()->Web()->IsPendingRequest());
            Global::Instance()->Web()->ClearPendingRequest();
            ASSERT_TRUE(support::settleMainThread(server));
        }
        ASSERT_GT(server.requestsTo(path).size(), before) << "the press sent nothing";
        // The transport's own word on a lost request goes; the window is what is looked at.
        PopupManager::getInstance()->hideAlertPopup();
    }
    // The body of the n-th request the server received, read as its request table.
    template <class Table>
    const Table& sentBody(std::size_t n) {
        bodies.push_back(server.requests().at(n).body);
        return *flatbuffers::GetRoot<Table>(bodies.back().data());
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> found;
        for (const support::RecordedRequest& request : server.requests()) found.push_back(request.path);
        return found;
    }

    void captureLog() {
        platform::Log::setSink([this](const platform::LogLine& line) { logLines.push_back(line.text); });
    }

    support::LoopbackServer server;
    UnitPopup* window = nullptr;
    std::vector<InfoUnit*> heroes;
    std::vector<InfoMonster*> creatures;
    // A deque, so the tables read from earlier bodies stay valid as more are kept.
    std::deque<std::string> bodies;
    std::vector<std::string> logLines;
};
