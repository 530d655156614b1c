#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/result_popups.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/crafting/layer_making.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "platform/net/http_client.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/runtime/director.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/popup_texts.h"
#include "support/scripted_transport.h"
#include "team_list_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/popup_fixture.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"

namespace making_test {

// A main scene with its HUD and crafting tab, the crafting pictures in their real sizes where the
// layout reads them, texts that show their keys and numbers, and a transport that records every
// request. Tables and holdings start empty; tests add the rows they need before the scene.
class MakingTest : public toolkit_test::PopupTest {
protected:
    static constexpr float kBannerWidth = 340.0f;
    static constexpr float kBannerHeight = 110.0f;
    static constexpr float kRowWidth = 700.0f;
    static constexpr float kRowHeight = 320.0f;

    void SetUp() override {
        PopupTest::SetUp();
        for (const char* banner : {"res/ui/making/banner_box_making.png", "res/ui/making/banner_equipment_making.png",
                                   "res/ui/making/banner_equipment_transcendence.png", "res/ui/making/banner_making.png"})
            resources.writePng(banner, static_cast<int>(kBannerWidth), static_cast<int>(kBannerHeight));
        // The HUD's bottom menu draws from sprite frames.
        resources.writePng("ui/hud.png", 512, 64);
        resources.write("ui/hud.json", R"({"frames": {
            "common_bottom_off.png": {"rect": [0, 0, 125, 60]},
            "common_bottom_on.png": {"rect": [125, 0, 125, 60]},
            "common_bottom_home_off.png": {"rect": [250, 0, 125, 60]},
            "common_alarm.png": {"rect": [375, 0, 20, 20]},
            "common_bottom_icon_0.png": {"rect": [400, 0, 30, 30]},
            "common_bottom_icon_1.png": {"rect": [400, 0, 30, 30]},
            "common_bottom_icon_2.png": {"rect": [400, 0, 30, 30]},
            "common_bottom_icon_3.png": {"rect": [400, 0, 30, 30]},
            "common_bottom_icon_4.png": {"rect": [400, 0, 30, 30]},
            "common_bottom_icon_5.png": {"rect": [400, 0, 30, 30]}
        }})");
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/hud.json"));
        resources.writePng("res/ui/craft/craft_list_bg_1.png", static_cast<int>(kRowWidth), static_cast<int>(kRowHeight));
        resources.writePng("res/ui/common/common_icon_bg_8.png", 100, 100);
        resources.writePng("res/ui/common/common_bg_1.png", 40, 40);
        resources.writePng("res/ui/common/common_toast_popup_1.png", 600, 120);
        for (const char* image : {"res/ui/common/common_gauge_bg_sell_1.png", "res/ui/common/common_gauge_sell.png"})
            resources.writePng(image, 300, 30);
        for (const char* image : {"res/ui/common/common_gauge_bg_sell_2.png", "res/ui/common/common_gauge_sell_bar.png",
                                  "res/ui/common/common_btn_minus_1.png", "res/ui/common/common_btn_plus_1.png"})
            resources.writePng(image, 40, 40);
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_909", "common_1017", "common_420", "common_1305", "common_1370", "common_1932",
                                "common_2113", "common_1361", "common_2839", "common_2838", "common_2840",
                                "common_2436", "common_2841", "common_1268", "making_tear_01", "making_tear_02"}) {
            std::string shown = key;
            for (char& letter : shown) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            texts[key] = shown;
        }
        texts["common_125"] = "x%d";
        texts["common_3026"] = "need %d";
        texts["common_1489"] = "%d left";
        texts["common_2177"] = "MAKE";
        texts["common_1992"] = "level %d";
        texts["common_1004"] = "error %d";
        texts["event_16_auto_count"] = "plays %d";
        texts["item_name_9101"] = "Box\nOne";
        Language::SetTextTable(0, texts);
        GameManager::InitAllData();
        UserInfo& user = UserInfo::getInstance();
        user.setAccountLevel(10);
        for (int kind = 0; kind < UserInfo::kGoodsKinds; ++kind) user.setGoods(kind, 0);
        // As the application does at launch: failure texts of replies become toasts and alerts.
        InstallResultPopups();
        transport->fallback({-1, "", "not scripted"});
        platform::HttpClient::getInstance().setTransport(transport);
        Global::Instance()->Web()->SetBaseUrl("http://game.test/");
    }

    void TearDown() override {
        // What a case owned, reserved and saved in teams leaves with it.
        UserInfo& owner = UserInfo::getInstance();
        owner.makingCheckMap.clear();
        for (InfoEquip* piece : std::vector<InfoEquip*>(owner.getEquip())) owner.subEquip(piece->getUniqueId());
        owner.clearDeckInfos();
        owner.inventoryBase = 0;
        platform::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("ui/hud.json");
        PacketManager::getInstance()->setFailureShow({});
        Global::Close();
        platform::HttpClient::getInstance().setTransport({});
        UserInfo& user = UserInfo::getInstance();
        for (int kind = 0; kind < UserInfo::kGoodsKinds; ++kind) user.setGoods(kind, 0);
        PopupTest::TearDown();
        GameManager::InitAllData();
    }

    static EquipmentTables& tables() { return GameManager::getInstance().equipment(); }

    // A grade-1 weapon record of type 1, named "equip_<idx>", which may or may not become a
    // transfer material.
    static void addEquipRecord(int idx, bool transferable) {
        auto* record = new InfoEquip();
        record->setIndex(idx);
        record->setMainType(1);
        record->setSubType(1);
        record->setTableGrade(1);
        record->setCanTransMaterial(transferable);
        record->setNameKey("equip_" + std::to_string(idx));
        tables().equipList.adopt(record);
    }

    struct Material {
        int type;
        int idx;
        int count;
    };
    static InfoMaking* addMaking(int kind, int item, int priceType, int price, int count,
                                 std::vector<Material> materials = {}) {
        auto* row = new InfoMaking();
        row->setMakingType(kind);
        row->setResultIdx(item);
        row->setPriceType(priceType);
        row->setPrice(price);
        row->setCount(count);
        for (std::size_t k = 0; k < materials.size(); ++k) {
            const int n = static_cast<int>(k) + 1;
            row->setMaterialType(n, materials[k].type);
            row->setMaterialIdx(n, materials[k].idx);
            row->setMaterialCount(n, materials[k].count);
        }
        tables().makingItemList.adopt(row);
        return row;
    }
    // An equipment recipe of `product` from `perMake` pieces of `core` a make, `injected` of them
    // already in, for `price` gold and `exp` parts a make.
    static InfoMaking* addEquipRecipe(int product, int core, int perMake, int injected, int price, int exp) {
        auto* row = new InfoMaking();
        row->setMakingType(5);
        row->setResultIdx(product);
        row->setPriceType(1);
        row->setPrice(price);
        row->setExp(exp);
        row->setMaterialIdx(1, core);
        row->setMaterialCount(1, perMake);
        row->setDeliveredCoreCount(injected);
        tables().makingEquipList.adopt(row);
        return row;
    }
    // An item of the table, held `count` times.
    static void addItem(int idx, std::uint32_t count = 0, int type = 1) {
        auto* item = new InfoItem();
        item->setIdx(idx);
        item->setType(type);
        item->setNameKey("item_name_" + std::to_string(idx));
        tables().itemList.adopt(item);
        UserInfo::getInstance().setItem(idx, count);
    }
    // Open at any account level, or closed until level 900 + idx, so each closed lock toasts its own level.
    static void setLock(int idx, bool open) {
        auto* lock = new InfoContentLock();
        lock->setIdx(idx);
        lock->setUnlock_type(InfoContentLock::kAccountLevel);
        lock->setUnlock_idx(open ? 0 : 900 + idx);
        lock->setUnlock_toast("common_1017");
        GameManager::getInstance().guide().contentLockList.adopt(lock);
    }
    static void setGold(std::uint32_t gold) { UserInfo::getInstance().setGoods(1, gold); }

    // The main scene and its HUD, built over the tables as they stand; the transport keeps none of
    // the scene's start-up reads.
    LayerMaking* openScene() {
        PopupManager::getInstance()->initPopupManager(runGameScene([this] { transport->forgetTransfers(); }));
        return LayerMaking::fromHud();
    }

    // The text of the toast shown now in the running scene, empty when none.
    static std::string toastText() { return support::shownToastText(); }
    static std::string alertText() { return support::shownAlertText(); }
    // Steps the clock in frames of 1/60 s.
    static void stepSeconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int frame = 0; frame < frames; ++frame) platform::Director::getInstance()->step(1.0f / 60.0f);
    }

    std::vector<platform::HttpTransfer> sent() const { return transport->transfers(); }

    // The team alert's yes stays greyed through its 3 s wait, then enables; the team save it sends is
    // scripted to succeed.
    void waitOutTheTeamAlert() {
        namespace proto = GameWeb::Document::Protocol::Definition;
        ZubNode::ZubButtonItem* yes = PopupManager::getInstance()->getAlertButtonYes();
        ASSERT_NE(yes, nullptr);
        EXPECT_FALSE(yes->isEnabled());
        stepSeconds(3.1f);
        EXPECT_TRUE(yes->isEnabled());
        transport->script("http://game.test/v0/user/hero/updateUserHeroEquipmentSlotList",
                          {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, 127); }),
                           ""});
    }

    // The one request sent after the first `before` transfers saves team `deck` with `text`.
    void expectOneTeamSave(std::size_t before, std::uint32_t deck, const std::string& text) const {
        namespace proto = GameWeb::Document::Protocol::Definition;
        const std::vector<platform::HttpTransfer> transfers = sent();
        ASSERT_EQ(transfers.size(), before + 1);
        const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroLayerSlotList>(transfers.back().body.data());
        ASSERT_NE(body->slots(), nullptr);
        ASSERT_EQ(body->slots()->size(), 1u);
        EXPECT_EQ(body->slots()->Get(0)->deck_index(), deck);
        EXPECT_EQ(body->slots()->Get(0)->text()->str(), text);
    }

    // A make answered with piece `uniqueId` of `product` (grade and rare level 1), the recipe's
    // injected cores left and the gold held after it.
    static support::ScriptedTransport::Reply madePieceReply(int product, std::uint32_t uniqueId, int injectedLeft,
                                                            std::uint32_t gold = 0) {
        namespace proto = GameWeb::Document::Protocol::Definition;
        return {200, support::finishedBuffer([&](auto& fbb) {
                    const auto piece = proto::Createproto_userEquipmentInfo(fbb, product, uniqueId, 1, 1);
                    return proto::Createproto_createUserEquipmentReply(fbb, 127, gold, 0, 0, injectedLeft, piece);
                }),
                ""};
    }
    // An injection answered with the recipe's injected count.
    static support::ScriptedTransport::Reply injectedReply(int result, int count) {
        namespace proto = GameWeb::Document::Protocol::Definition;
        return {200, support::finishedBuffer([&](auto& fbb) {
                    return proto::Createproto_updateUserEquipmentMainMaterialReply(fbb, result, count);
                }),
                ""};
    }

    std::shared_ptr<support::ScriptedTransport> transport = std::make_shared<support::ScriptedTransport>();
};

// The making popups of one equipment recipe with cores: product `product` made from cores `core`,
// both of the main type the recipe gives, grade limit 5 and a bag of 50.
class CoreMakingTest : public MakingTest {
protected:
    static constexpr const char* kInjectUrl = "http://game.test/v0/user/equipment/updateUserEquipmentMainMaterial";
    static constexpr const char* kMakeUrl = "http://game.test/v4/user/equipment";

    CoreMakingTest(int productIdx, int coreIdx) : product(productIdx), core(coreIdx) {}

    void SetUp() override {
        MakingTest::SetUp();
        resources.write("res/ui/effect/spine_craft.json", R"({"animations": [{"name": "animation", "duration": 2}]})");
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_2755"] = "makes %d";
        Language::SetTextTable(0, texts);
        GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 5.0f);
        UserInfo& user = UserInfo::getInstance();
        user.inventoryBase = 50;
        user.inventoryExtra = 0;
        user.makingCheckMap.clear();
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        for (InfoEquip* piece : std::vector<InfoEquip*>(user.getEquip())) user.subEquip(piece->getUniqueId());
        user.makingCheckMap.clear();
        user.clearDeckInfos();
        user.inventoryBase = 0;
        MakingTest::TearDown();
    }

    static InfoEquip* addEquip(int idx, int kind) {
        auto* record = new InfoEquip();
        record->setIndex(idx);
        record->setMainType(kind);
        record->setSubType(kind);
        record->setTableGrade(1);
        record->setNameKey("equip_" + std::to_string(idx));
        tables().equipList.adopt(record);
        return record;
    }
    // The recipe of the product from `perMake` cores a make, `injected` of them already in.
    InfoMaking* addRecipe(int perMake, int injected, int price, int exp, int kind = 1) const {
        addEquip(product, kind);
        addEquip(core, kind);
        return addEquipRecipe(product, core, perMake, injected, price, exp);
    }
    // An owned core (or a piece of `idx`) of that grade and rare level.
    InfoEquip* own(std::uint32_t uniqueId, int grade = 1, int rare = 1, int idx = 0) const {
        UserInfo::OwnedPiece piece;
        piece.equipIdx = idx != 0 ? idx : core;
        piece.uniqueId = uniqueId;
        piece.grade = grade;
        UserInfo::getInstance().addEquip(piece);
        InfoEquip* owned = UserInfo::getInstance().getEquip(uniqueId);
        if (owned != nullptr) owned->setRareLevel(rare);
        return owned;
    }
    // The popup of the recipe for the product, added to the HUD's list over a new scene.
    template <class Popup>
    Popup* openMakingPopup(InfoMaking* recipe) {
        openScene();
        Popup* popup = Popup::create(recipe, tables().GetEquip(product));
        if (popup != nullptr) GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    static CountPopup* shownCountPopup() {
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            if (auto* count = dynamic_cast<CountPopup*>(popup); count && count->isVisible()) return count;
        }
        return nullptr;
    }
    // A made piece of the product, handed back with the injected count left.
    support::ScriptedTransport::Reply makeReply(std::uint32_t uniqueId, int injectedLeft, std::uint32_t gold = 0) const {
        return madePieceReply(product, uniqueId, injectedLeft, gold);
    }
    std::vector<std::string> urlsFrom(std::size_t from) const {
        std::vector<std::string> urls;
        const std::vector<platform::HttpTransfer> transfers = sent();
        for (std::size_t k = from; k < transfers.size(); ++k)
            urls.push_back(transfers[k].url.substr(0, transfers[k].url.find('?')));
        return urls;
    }
    // Only the inject and make requests, in the order sent.
    std::vector<std::string> craftUrlsFrom(std::size_t from) const {
        std::vector<std::string> urls;
        for (const std::string& url : urlsFrom(from)) {
            if (url == kInjectUrl || url == kMakeUrl) urls.push_back(url);
        }
        return urls;
    }

    const int product;
    const int core;
};

}  // namespace making_test
