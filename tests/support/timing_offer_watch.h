#pragma once
// A timed offer of one trigger that the server holds open, and the offer popups the game opens for
// it: the main scene's popup is recorded in place of being built. The offer's record and the hook
// go again with the watch.
#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/web_client.h"
#include "platform/net/http_transport.h"
#include "shop_generated.h"
#include "support/finished_buffer.h"

namespace support {

class TimingOfferWatch {
public:
    struct Offer {
        int type;
        int packageId;
    };
    // The first offer's index; the others follow it.
    static constexpr int kFirstOffer = 71;
    static constexpr std::uint32_t kOpenSeconds = 600;

    explicit TimingOfferWatch(std::vector<Offer> offers) : offers_(std::move(offers)) {
        PackageTables& packages = GameManager::getInstance().packages();
        for (std::size_t k = 0; k < offers_.size(); ++k) {
            auto* record = new InfoNewTimingPackage();
            record->setIdx(kFirstOffer + static_cast<int>(k));
            record->setType(offers_[k].type);
            record->setPackageID(offers_[k].packageId);
            packages.newTimingPackageList.adopt(record);
        }
        MessageScreens& screens = PacketManager::screens();
        installed_ = screens.createTimingPackagePopup;
        screens.createTimingPackagePopup = [this](int package, bool) { opened_.push_back(package); };
    }
    TimingOfferWatch(int type, int packageId) : TimingOfferWatch(std::vector<Offer>{{type, packageId}}) {}
    ~TimingOfferWatch() {
        PacketManager::screens().createTimingPackagePopup = installed_;
        GameManager::getInstance().packages().newTimingPackageList.clear();
    }
    TimingOfferWatch(const TimingOfferWatch&) = delete;
    TimingOfferWatch& operator=(const TimingOfferWatch&) = delete;

    // The offer list as the server answers it once the action opened every offer.
    std::string openReply() const {
        namespace proto = GameWeb::Document::Protocol::Definition;
        std::vector<proto::proto_limitPackageInfo> open;
        for (std::size_t k = 0; k < offers_.size(); ++k)
            open.emplace_back(kFirstOffer + static_cast<int>(k), kOpenSeconds);
        return finishedBuffer([&open](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readLimitPackageReply(fbb, fbb.CreateVectorOfStructs(open));
        });
    }
    // The offer list's path for the player signed in.
    static std::string readPath() {
        return "/v0/limitpackagelist/" + std::to_string(Global::Instance()->Web()->userIndexValue());
    }
    // Whether any of the transfers from `first` on reported an offer trigger to the server.
    static bool triggerReported(const std::vector<platform::HttpTransfer>& transfers, std::size_t first) {
        for (std::size_t k = first; k < transfers.size(); ++k)
            if (transfers[k].url.find("v1/updateTimingData") != std::string::npos) return true;
        return false;
    }
    // The packages of the offer popups opened, in order.
    const std::vector<int>& opened() const { return opened_; }
    // Whether the first offer's popup is the one showing.
    bool shown() const { return !opened_.empty() && opened_.back() == offers_.front().packageId; }

private:
    std::vector<Offer> offers_;
    std::vector<int> opened_;
    std::function<void(int, bool)> installed_;
};

}  // namespace support
