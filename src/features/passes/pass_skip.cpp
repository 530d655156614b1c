/*
 * Takes a paid skip through question, request and follow-up, each started by the caller. Nothing
 * is kept between the steps; the request and the callbacks carry what is needed. The loading cover
 * raised for the request stays up through a skip that worked and on into the re-read, so the flow
 * behind `read` inherits a raised cover.
 */
#include "features/passes/pass_skip.h"

#include <flatbuffers/flatbuffers.h>

#include <utility>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/messages/packet_manager_pass.h"
#include "net/sound_manager.h"
#include "pass_generated.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace pass_skip {
namespace {

constexpr int kSkipDone = 127;
constexpr int kGemsGoods = 2;

}  // namespace

int price() { return GameManager::GetSettingInt(E_SETTING::PASS_MISSION_SKIP); }

void ask(const std::string& missionName, std::function<void()> confirmed) {
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("pass_mission_skip_1"), Language::Lang("pass_mission_skip_2"),
        ZubUtils::format(Language::Lang("pass_mission_skip_3").c_str(), missionName.c_str()), platform::Color3B(255, 106, 73),
        std::move(confirmed), {});
}

void send(const Request& request, std::function<void(const char*)> replied) {
    PopupManager* popups = PopupManager::getInstance();
    // Checked before the cover goes up, so the alert returns with nothing to undo. Holding exactly
    // the price is enough: at a price of 50, 49 gems alert and 50 send.
    if (static_cast<long long>(UserInfo::getInstance().getGoods(kGemsGoods)) < price()) {
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_611"), {}, {});
        return;
    }
    popups->showLoadingPopup(false, 0.0f);
    PacketManager::Pass::skipSeasonPassMission(request.passKind, request.season, request.passIdx, request.order,
                                               std::move(replied), pass_claims::lowerCover);
}

void afterSkip(const char* reply, const pass_claims::Reread& reread, std::function<void(const char*)> read) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    // A null reply counts as result 0, which is not the done code, and so ends in the branch that
    // lowers the cover.
    const int result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_skipSeasonPassReply>(reply)->result() : 0;
    if (result != kSkipDone) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    reread(std::move(read), pass_claims::lowerCover);
}

}  // namespace pass_skip
