#include <string>

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "data/loading/record_table.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"

namespace {

// The offer keeps the texts of its language keys as they stand at load.
struct TimingOfferText {
    using Read = std::string;
    static std::string to(const std::string& key) { return Language::Lang(key.c_str()); }
};

RecordTable<InfoNewTimingPackage> newTimingPackageTable() {
    using Offer = InfoNewTimingPackage;
    return {
        .names = {"new_timing_package"},
        .columns =
            {
                requiredColumn<&Offer::setIdx>("idx"),
                requiredColumn<&Offer::setGroup>("group"),
                requiredColumn<&Offer::setType>("type"),
                requiredColumn<&Offer::setMinLevel>("min_level"),
                requiredColumn<&Offer::setValue1>("value_1"),
                requiredColumn<&Offer::setValue2>("value_2"),
                requiredColumn<&Offer::setMinute>("minute"),
                requiredColumn<&Offer::setPackageID>("package_id"),
                requiredColumn<&Offer::setRate>("b_rate"),
                requiredColumn<&Offer::setImgCDN>("img_cdn"),
                requiredColumn<&Offer::setName, TimingOfferText>("name"),
                requiredColumn<&Offer::setIconName, TimingOfferText>("icon_name"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Offer>& {
            return manager.packages().newTimingPackageList;
        },
        .existing = [](GameManager& manager, std::int32_t idx) { return manager.packages().GetInfoNewTimingIdx(idx); },
        // The offer's timer is the player's and stays; its button is shown afresh.
        .finish = [](Offer& record) { record.setAlreadyBt(false); },
    };
}

}  // namespace

GAME_TABLE(new_timing_package_table) { registerTable(registry, newTimingPackageTable()); }
