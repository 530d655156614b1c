#include "data/game_manager.h"
#include "data/loading/gathered_table.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/package_tables.h"

namespace {

using PayBackDay = InfoRubyPayBackReward::Day;

// Day numbers start at 1; a longer pay-back than the record keeps has no place in its lists.
struct PayBackDayNumber {
    using Read = int;
    static constexpr std::string_view kInvalid = "Out Of Range";
    static bool valid(int day) { return day >= 1 && day <= InfoRubyPayBackReward::kMaxDays; }
    static int to(int day) { return day; }
};

// One row per day, gathered under the pay-back's index in a full load and a refresh alike. A
// refresh writes the days its rows name and leaves the record's other days as they were.
GatheredTable<InfoRubyPayBackReward, PayBackDay> timingPackagePaybackRewardTable() {
    return {
        .names = {"timing_package_payback_reward"},
        .rules = {.update = UpdateFlag::Ignored},
        .parentColumns = {requiredColumn<&InfoRubyPayBackReward::setIdx>("idx")},
        .childColumns =
            {
                requiredColumn<&PayBackDay::setDay, PayBackDayNumber>("day"),
                requiredColumn<&PayBackDay::setItemType>("item_type"),
                requiredColumn<&PayBackDay::setItemIdx>("item_idx"),
                requiredColumn<&PayBackDay::setItemCount>("item_count"),
            },
        .table = [](GameManager& manager, std::string_view) -> RecordList<InfoRubyPayBackReward>& {
            return manager.packages().rubyPayBackRewardList;
        },
        .keyOf = &InfoRubyPayBackReward::getIdx,
        .add = [](InfoRubyPayBackReward& parent, PayBackDay day) { parent.setDayReward(day); },
        .clearChildren = [](InfoRubyPayBackReward&) {},
    };
}

}  // namespace

GAME_TABLE(timing_package_payback_reward_table) { registerTable(registry, timingPackagePaybackRewardTable()); }
