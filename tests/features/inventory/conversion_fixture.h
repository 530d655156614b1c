#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/result_popups.h"
#include "equipment_generated.h"
#include "features/inventory/inventory_fixture.h"
#include "features/inventory/using_equipment_conversion_popup.h"
#include "item_generated.h"
#include "net/global.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager.h"
#include "platform/net/http_client.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/scripted_transport.h"
#include "team_list_generated.h"
#include "toolkit/zub_button_item.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"


// The inventory conversion tests' shared set-up: the HUD's tab, the system popups, a scripted
// transport and texts that show their keys.
namespace inventory_test {

namespace proto = GameWeb::Document::Protocol::Definition;

inline constexpr const char* kFeedUrl = "http://game.test/v1/user/equipment/updateUserEquipmentExp";
inline constexpr const char* kBreakUrl = "http://game.test/v0/user/equipment/disassembleUserEquipment";
inline constexpr const char* kSaveUrl = "http://game.test/v0/user/hero/updateUserHeroEquipmentSlotList";
inline constexpr int kUser = 77;
inline constexpr int kParts = 501;

inline support::ScriptedTransport::Reply feedReply(int result, int partsHeld = 0) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                std::vector<flatbuffers::Offset<proto::proto_goodsResource>> items;
                if (partsHeld > 0) items.push_back(proto::Createproto_goodsResource(fbb, 3, kParts, partsHeld));
                return proto::Createproto_updateUserEquipmentExpReplyDirect(fbb, result, &items);
            }),
            ""};
}

inline support::ScriptedTransport::Reply breakReply(int result) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                std::vector<flatbuffers::Offset<proto::proto_goodsResource>> rewards;
                return proto::Createproto_disassembleUserEquipmentReplyDirect(fbb, result, &rewards);
            }),
            ""};
}

inline support::ScriptedTransport::Reply saveReply(int result) {
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_heroLayerSaveResult(fbb, result);
            }),
            ""};
}

// The inventory tab on the HUD with the system popups, a transport that records every request and
// texts that show their keys.
class LayerInvenConversionTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // These cases count every request they cause, and the equipment tab asks the server's count
        // once the login load is complete, as a case before in the shard may have left it.
        DataLoadingManager::getInstance()->clearComplete();
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1017", "common_734", "common_735", "common_988", "common_1283", "common_1356",
                                "common_1360", "common_1375", "common_1381", "common_2339", "common_2344",
                                "common_2346", "common_2343", "common_2686", "common_2687", "common_2688",
                                "common_2689", "common_2690", "common_2691", "common_278", "common_1335",
                                "common_1336", "common_1845"}) {
            texts[key] = key;
        }
        texts["common_1004"] = "error %d";
        Language::SetTextTable(0, texts);
        resources.writePng("res/ui/common/popup/common_popup_check_bg.png", 30, 30);
        resources.writePng("res/ui/common/common_check_1.png", 30, 30);
        for (const char* core : {"res/ui/equip/equip_icon_core_1.png", "res/ui/equip/equip_icon_core_2.png"})
            resources.writePng(core, 32, 32);
        GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 5.0f);
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(kUser);
        user.clearDeckInfos();
        // The in-use check reads these teams too; an earlier case may have saved pieces into them.
        user.getDeckInfo10Arena()->setEquipments("");
        user.setCvCEquipments("");
        loadItem(kParts);
        PopupManager::getInstance()->initPopupManager(GameScene::getInstance());
        InstallResultPopups();
        transport->fallback({-1, "", "not scripted"});
        platform::HttpClient::getInstance().setTransport(transport);
        Global::Instance()->Web()->SetBaseUrl("http://game.test/");
        Global::Instance()->Web()->SetHeaderUserData(kUser, 1);
    }
    void TearDown() override {
        PacketManager::getInstance()->setFailureShow({});
        Global::Close();
        platform::HttpClient::getInstance().setTransport({});
        UserInfo& user = UserInfo::getInstance();
        user.clearDeckInfos();
        user.setUserIdx(0);
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
        InventoryTest::TearDown();
    }

    // The part mode with `count` unworn pieces of grade 3 on the grid, all selected.
    std::vector<InfoEquip*> partModeWith(int count, int kind = 1) {
        std::vector<InfoEquip*> pieces;
        for (int i = 0; i < count; ++i) pieces.push_back(own(3, kind));
        makeLayer();
        enterMode(LayerInven::MODE_COMPONENT);
        for (CellItem* cell : layer->getEquipCells()) {
            if (cell->getInfoEquip()) cell->setSelect(true);
        }
        return pieces;
    }

    std::vector<platform::HttpTransfer> sentTo(const std::string& url) const {
        std::vector<platform::HttpTransfer> matching;
        for (const platform::HttpTransfer& transfer : transport->transfers()) {
            if (transfer.url.rfind(url, 0) == 0) matching.push_back(transfer);
        }
        return matching;
    }
    static std::vector<std::uint32_t> pieceIdsOf(const platform::HttpTransfer& transfer) {
        const auto* body = flatbuffers::GetRoot<proto::proto_updateUserEquipmentExp>(transfer.body.data());
        std::vector<std::uint32_t> ids;
        if (body->piece_ids())
            for (std::uint32_t id : *body->piece_ids()) ids.push_back(id);
        return ids;
    }

    static PopupManager& popups() { return *PopupManager::getInstance(); }
    static void pressAlertYes() { popups().alertPopupCB(popups().getAlertButtonYes()); }
    static UsingEquipmentConversionPopup* prompt() {
        auto* found = dynamic_cast<UsingEquipmentConversionPopup*>(
            GameSceneUI::getInstance()->getChildByName(UsingEquipmentConversionPopup::kName));
        return found && found->isVisible() ? found : nullptr;
    }
    static RewardPopup* shownRewards() {
        RewardPopup* rewards = RewardPopup::shared();
        return rewards && rewards->isVisible() && rewards->getParent() ? rewards : nullptr;
    }
    // Ends a case of the conversion prompt: its alert and reward popup closed, the tab off the scene,
    // the case's pieces and the teams that wore them gone.
    static void endConversionCase(platform::Node* layer, const std::vector<std::uint32_t>& ids) {
        popups().hideAlertPopup();
        if (RewardPopup* rewards = shownRewards()) rewards->hidePopup();
        layer->removeFromParent();
        for (std::uint32_t id : ids) UserInfo::getInstance().subEquip(id);
        UserInfo::getInstance().clearDeckInfos();
    }
    // Lets the chain of batches run out, each reply sending the next, then until the loading cover
    // lifts. The cover alone does not tell: one a case before left down, or never raised, would end
    // the wait before the transport had even taken the first batch.
    bool runChain() {
        return support::settleMainThread() &&
               support::pumpMainThreadUntil([] { return !popups().isLoadingPopup(); });
    }

    std::shared_ptr<support::ScriptedTransport> transport = std::make_shared<support::ScriptedTransport>();
};

}  // namespace inventory_test
