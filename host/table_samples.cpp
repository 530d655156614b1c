/*
 * Maps a table's name to one line of text describing a record of that table as the loaded data
 * holds it. The list near the end pairs names with functions; the chosen function asks a table
 * family of the GameManager singleton for a record, often the first, and formats some of its
 * fields. Record pointers are borrowed for the length of the call. A function that finds no record
 * returns an empty string, the same answer an unlisted name gets, so the caller cannot tell the
 * two apart. Tables with a common record type share a text helper.
 */
#include "table_samples.h"

#include <cmath>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_battle_score.h"
#include "data/characters/info_character_artifact.h"
#include "data/characters/info_character_recommend.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_deck_passive.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_portrait.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_buff_select.h"
#include "data/event_battles/info_buff_select_pattern.h"
#include "data/event_battles/info_buff_select_reward.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/event_battles/info_event_ancient_boss_rank.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/event_battles/info_indiana_buff.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/event_battles/info_mirror_map_reward.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_ads_draw_reward.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/event_rewards/info_purchase_reward.h"
#include "data/events/daily_pick_reward.h"
#include "data/events/day_of_week_local_push.h"
#include "data/events/event_tables.h"
#include "data/events/info_attend.h"
#include "data/events/info_daily_event.h"
#include "data/events/info_dungeon_event.h"
#include "data/events/info_event_attend.h"
#include "data/events/info_event_data.h"
#include "data/events/info_event_hand.h"
#include "data/events/info_event_marble.h"
#include "data/events/info_event_pull_item.h"
#include "data/events/info_event_tile_map.h"
#include "data/events/info_event_tile_map_data.h"
#include "data/events/info_event_tile_map_reward.h"
#include "data/events/info_event_vote.h"
#include "data/events/info_newbee_attend.h"
#include "data/events/info_roulette.h"
#include "data/events/info_tree_decoration.h"
#include "data/equipment/info_data_chip_gacha.h"
#include "data/equipment/info_equip_change_essence.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_equip_drop.h"
#include "data/equipment/info_equip_exp.h"
#include "data/equipment/info_equip_reinforce.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "data/growth/info_data_unit_evolution.h"
#include "data/growth/info_data_unit_level.h"
#include "data/growth/info_data_unit_max_level.h"
#include "data/growth/info_data_unit_reinforce.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/pub/info_pub.h"
#include "data/pub/info_pub_buff_exchange.h"
#include "data/pub/info_pub_contribute.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_buff.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/info_pub_dungeon_reward.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/info_pub_dungeon_tile_group.h"
#include "data/pub/info_pub_equipment.h"
#include "data/pub/info_pub_equipment_exchange_time.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/info_pub_hero_exchange.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_tables.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_level_reward.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "data/skills/info_boss_skill_flow.h"
#include "data/skills/info_character_passive.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_job_skill.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "data/shop/info_bill_code.h"
#include "data/shop/info_custom_package_detail.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_purchase.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/info_select_pension_bonus.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_special_package.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "data/summon/info_pickup_gacha.h"
#include "data/summon/info_summon.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/guide/info_tutorial.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "data/story/info_main_event.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_dungeon_equip.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_object.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "dungeon_samples.h"
#include "quoted_text.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Pairs a table's name with the function that writes its line. Both members are plain pointers, so
// the list of samples can be constexpr; the name has to outlive the list, which string literals
// do.
struct Sample {
    const char* table;
    std::string (*text)();
};

// Takes the first record by searching with a test that accepts anything, so the order is that of
// the list's own find. The samples check the result for null before they read a field.
template <class Record>
const Record* firstOf(const RecordList<Record>& list) {
    return list.find([](const Record&) { return true; });
}

std::string settingSample() {
    return ZubUtils::format("quest_initialize_gem = %g",
                            GameManager::GetSettingValue(E_SETTING::QUEST_INITIALIZE_GEM));
}

// The key is written twice, once in the text and once in the lookup, and the two must stay the
// same for the line to be true.
std::string languageSample() {
    return ZubUtils::format("common_1017 %s", quotedText(Language::Lang("common_1017")));
}

// The record holds a language key rather than a name, so this line depends on the language table
// as well as on the equipment table.
std::string equipSample() {
    const InfoEquip* equip = firstOf(GameManager::getInstance().equipment().GetEquip());
    if (equip == nullptr) return {};
    return ZubUtils::format("%d %s, grade %d, slot %d, main value %g", equip->getIndex(),
                            quotedText(Language::Lang(equip->getNameKey().c_str())), equip->getGrade(),
                            equip->getMainType(), equip->getMainValueBase());
}

// Costs and prices are printed as stored: grade 3 with a cost of 500 and a price of 120 reads
// "grade 3: reinforce 500 gold, sells for 120".
std::string equipGradeSample() {
    const InfoEquipGrade* grade = firstOf(GameManager::getInstance().equipment().GetEquipGrade());
    if (grade == nullptr) return {};
    return ZubUtils::format("grade %d: reinforce %d gold, sells for %d", grade->getGrade(),
                            grade->getReinforceGold(), grade->getPrice());
}

// Returns the tables inside the singleton by reference, so the growth samples read the live data
// and copy no table.
GrowthTables& growthTables() { return GameManager::getInstance().growth(); }
SkillTables& skillTables() { return GameManager::getInstance().skills(); }

// This getter gives a vector of pointers rather than a record list, so firstOf does not apply and
// emptiness is tested by hand before front(), which is undefined on an empty vector.
std::string accountSample() {
    const std::vector<InfoAccountData*> rows = growthTables().GetAccountData();
    if (rows.empty()) return {};
    const InfoAccountData* row = rows.front();
    return ZubUtils::format("level %d: %d exp, offline %g exp and %g gold a minute", row->getLevel(),
                            row->getExp(), row->getOfflineExpMin(), row->getOfflineGoldMin());
}

// Shared by the unit, pet and zuvuvor level tables. It accepts null so that the samples can pass
// the result of firstOf straight in, and answers null with an empty text.
std::string levelCostText(const InfoDataUnitLevel* row) {
    if (row == nullptr) return {};
    return ZubUtils::format("level %d: %d items and %d gold", row->getLevel(), row->getCount(),
                            row->getGold());
}

// These three samples differ in the list they read and in nothing else; an empty list reaches the
// helper as null.
std::string unitLevelSample() { return levelCostText(firstOf(growthTables().GetDataUnitLevel())); }
std::string petLevelSample() { return levelCostText(firstOf(growthTables().GetDataPetLevel())); }
std::string zuvuvorLevelSample() { return levelCostText(firstOf(growthTables().GetDataZuvuvorLevel())); }

// The row's level is worded as a step here: level 2 with 30 pieces and 1000 gold reads "step 2: 30
// pieces and 1000 gold".
std::string evolutionCostText(const InfoDataUnitEvolution* row) {
    if (row == nullptr) return {};
    return ZubUtils::format("step %d: %d pieces and %d gold", row->getLevel(), row->getPiece(),
                            row->getGold());
}

// Evolution follows the same path as the level costs: the first row, or null, goes to the shared
// helper, which does the null check for the three tables.
std::string unitEvolutionSample() {
    return evolutionCostText(firstOf(growthTables().GetDataUnitEvolution()));
}
std::string petEvolutionSample() { return evolutionCostText(firstOf(growthTables().GetDataPetEvolution())); }
std::string zuvuvorEvolutionSample() {
    return evolutionCostText(firstOf(growthTables().GetDataZuvuvorEvolution()));
}

// In these rows getLevel is printed as the evolution and getMaxLevel as the cap that goes with it,
// so 1 and 40 read "evolution 1: up to level 40".
std::string levelCapText(const InfoDataUnitMaxLevel* row) {
    if (row == nullptr) return {};
    return ZubUtils::format("evolution %d: up to level %d", row->getLevel(), row->getMaxLevel());
}

// The three cap tables share one wording, so a change to levelCapText alters the lines of all
// three.
std::string unitMaxLevelSample() { return levelCapText(firstOf(growthTables().GetDataUnitMaxLevel())); }
std::string petMaxLevelSample() { return levelCapText(firstOf(growthTables().GetDataPetMaxLevel())); }
std::string zuvuvorMaxLevelSample() { return levelCapText(firstOf(growthTables().GetDataZuvuvorMaxLevel())); }

// The piece count is worded as applying to each material, so 5 pieces means five of one material
// and five of the next, not five altogether.
std::string unitReinforceSample() {
    const InfoDataUnitReinforce* row = firstOf(growthTables().GetDataUnitReinforce());
    if (row == nullptr) return {};
    return ZubUtils::format("reinforce %d: %d pieces of each material and %d gold", row->getLevel(),
                            row->getPiece(), row->getGold());
}

std::string zuvuvorGrothSample() {
    // This list is a public member with no getter call; firstOf takes it in the same way, since it
    // asks for a RecordList and not for how it was reached.
    const InfoZuvuvorGroth* row = firstOf(growthTables().zuvuvorGrothList);
    if (row == nullptr) return {};
    return ZubUtils::format("seal %d grants passive %d from %g", row->getIdx(), row->getBuffIdx(),
                            row->getDefaultValue());
}

// Prints the name key itself and not its translation, so the line does not depend on the language
// table. A base of 10 growing by 2 reads "value 10 + 2 a level"; the value at a given level is not
// worked out.
std::string skillText(const InfoSkill* skill) {
    if (skill == nullptr) return {};
    return ZubUtils::format("%d slot %d %s, value %g + %g a level, cool time %g", skill->getIdx(),
                            skill->getNum(), quotedText(skill->getNameKey()), skill->getValue(),
                            skill->getValueAdd(), skill->getCoolTime());
}

// Six skill tables go through skillText, so a field added there appears in the samples of all six.
std::string characterSkillSample() { return skillText(firstOf(skillTables().GetCharacterSkillInfo())); }
std::string legendCharacterSkillSample() {
    return skillText(firstOf(skillTables().legendCharacterSkillList));
}
std::string monsterSkillSample() { return skillText(firstOf(skillTables().GetMonsterSkillInfo())); }
std::string bossSkillSample() { return skillText(firstOf(skillTables().GetBossSkillInfo())); }
std::string petSkillSample() { return skillText(firstOf(skillTables().GetPetSkillInfo())); }
std::string zuvuvorSkillSample() { return skillText(firstOf(skillTables().GetZuvuvorSkillInfo())); }

std::string bossSkillFlowSample() {
    const InfoBossSkillFlow* flow = firstOf(skillTables().bossSkillFlowList);
    if (flow == nullptr) return {};
    // The highest order is counted from 0, so one is added to turn it into a number of steps: a
    // maximum of 4 prints as 5 steps. Order 0 then supplies the first slot and its time.
    return ZubUtils::format("boss %d: %d steps, first slot %d after %g s", flow->getIdx(),
                            flow->getOrderMax() + 1, flow->getOrderIdx(0), flow->getOrderTime(0));
}

// The price is asked for by level, and the 1 passed to getPrice1 is the same 1 the text names;
// changing one means changing the other.
std::string jobSkillText(const InfoJobSkill* job) {
    if (job == nullptr) return {};
    return ZubUtils::format("class %d passive %d, up to level %d, level 1 costs %d", job->getJobType(),
                            job->getJobSkill(), job->getMaxLevel(), job->getPrice1(1));
}

// The two job skill tables hold rows of one type, so their lines differ by the list read and not
// by wording.
std::string jobSkillSample() { return jobSkillText(firstOf(skillTables().GetJobSkillInfo())); }
std::string jobSkill2Sample() { return jobSkillText(firstOf(skillTables().GetJobSkillInfo2())); }

std::string enforceSkillSample() {
    const InfoEnforceSkill* enforce = firstOf(skillTables().enforceSkillList);
    if (enforce == nullptr) return {};
    // Value and duration are printed with %g, so 1.50 and 3.0 come out as "1.5 for 3 s".
    return ZubUtils::format("%d: effect %d of %g for %g s", enforce->getIdx(), enforce->getEffectIdx(),
                            enforce->getEffectValue(), enforce->getEffectTime());
}

std::string passiveText(const InfoCharacterPassive* passive) {
    if (passive == nullptr) return {};
    // The rarity is text in these rows, hence %s, while the ends of the roll are numbers: 1 and
    // 4.5 read "rolled 1 to 4.5".
    return ZubUtils::format("passive %d (%s), rolled %g to %g", passive->getIdx(), passive->getRare().c_str(),
                            passive->getMin(), passive->getMax());
}

// The ordinary and the legend passives share a helper, which keeps their lines comparable field by
// field.
std::string characterPassiveSample() { return passiveText(firstOf(skillTables().GetCharacterPassive())); }
std::string legendCharacterPassiveSample() {
    return passiveText(firstOf(skillTables().legendCharacterPassiveList));
}

// The leading number is the row's own index and the second is the effect it refers to; the effect
// is left as a number and not looked up.
std::string characterRandomSkillSample() {
    const InfoCharacterRandomSkill* random = firstOf(skillTables().GetCharacterRandomSkill());
    if (random == nullptr) return {};
    return ZubUtils::format("%d: effect %d of %g", random->getIdx(), random->getEffect(),
                            random->getEffectValue());
}

std::string purchaseSample() {
    const InfoPurchase* product = firstOf(GameManager::getInstance().shop().GetInfoPurchase());
    if (product == nullptr) return {};
    // The price is held as text and printed with %s after its price code, so no rounding or number
    // formatting happens here.
    return ZubUtils::format("%s: %s %s", product->getPid(), product->getPriceCode(), product->getPrice());
}

std::string billCodeSample() {
    const InfoBillCode* code = firstOf(GameManager::getInstance().shop().billCodeList);
    if (code == nullptr) return {};
    // The text comes from a second lookup by the record's own index, so this line goes through
    // GetBillCode as well as through the raw list.
    return ZubUtils::format("package %d: %s", code->getIdx(), GameManager::getInstance().shop().GetBillCode(code->getIdx()));
}

// getPriceText hands over the price ready to print, so how a price looks is decided by the record
// and not by this format.
std::string shopSample() {
    const InfoShop* good = firstOf(GameManager::getInstance().shop().GetShopVecInfo());
    if (good == nullptr) return {};
    return ZubUtils::format("%d %s, category %d, price %s", good->getIdx(), quotedText(good->getName()),
                            good->getShopType(), good->getPriceText());
}

// The table's name begins with "shop", yet its rows are reached through packages(), not shop().
// The word "fixed" in the text is a literal that goes with the list GetPackageFixed returns.
std::string shopPackageSample() {
    const InfoWeekPackage* package = firstOf(GameManager::getInstance().packages().GetPackageFixed());
    if (package == nullptr) return {};
    return ZubUtils::format("fixed %d %s, %d contents, price %s", package->getPackageIdx(),
                            quotedText(package->getName()), package->getAvailableRewardCount(),
                            package->getPriceText());
}

// An offer has an index of its own and names the package it sells by id; the two numbers are
// separate, and the package itself is not looked up.
std::string timingPackageSample() {
    const InfoNewTimingPackage* offer = firstOf(GameManager::getInstance().packages().GetInfoNewTimingPackage());
    if (offer == nullptr) return {};
    return ZubUtils::format("%d %s sells package %d for %d minutes", offer->getIdx(), quotedText(offer->getName()),
                            offer->getPackageID(), offer->getMinute());
}

std::string payBackRewardSample() {
    const InfoRubyPayBackReward* reward = firstOf(GameManager::getInstance().packages().rubyPayBackRewardList);
    if (reward == nullptr) return {};
    // The number of item counts is taken as the number of days, one entry a day. size() is a
    // size_t, so it is cast to the int that %d expects, as in the other samples that print a size.
    return ZubUtils::format("pay-back %d: %d days", reward->getIdx(), static_cast<int>(reward->getItemCount().size()));
}

std::string summonSample() {
    const InfoSummon* summon = firstOf(GameManager::getInstance().summons().summonList);
    if (summon == nullptr) return {};
    // The summon names a probability group through getEdIdx, and the size of that group's list is
    // the number of possible results. The line therefore draws on two tables, the summons and
    // their probabilities.
    return ZubUtils::format("%d: %d pulls from group %d (%d results)", summon->getIdx(), summon->getCount(),
                            summon->getEdIdx(),
                            static_cast<int>(GameManager::getInstance().summons().GetSummonProbabilityInfo(summon->getEdIdx()).size()));
}

// Of the numbered rates and counts the first pair is shown, and the text labels it rainbow. The
// price is the one for ten pulls.
std::string pickupGachaSample() {
    const InfoPickupGacha* gacha = firstOf(GameManager::getInstance().summons().GetInfoPickupGacha());
    if (gacha == nullptr) return {};
    return ZubUtils::format("%d: rainbow %g gives %d, ten for %d", gacha->getIndex(), gacha->getRate1(),
                            gacha->getCount1(), gacha->getPriceTen());
}

// Type and count together state the goal: type 4 with a count of 10 reads "type 4 x10".
std::string eventQuestSample() {
    const InfoEventQuest* quest = firstOf(GameManager::getInstance().eventRewards().GetInfoEventQuest());
    if (quest == nullptr) return {};
    return ZubUtils::format("event %d quest %d: type %d x%d", quest->getEventIdx(), quest->getIdx(),
                            quest->getQuestType(), quest->getQuestCount());
}

std::string purchaseRewardSample() {
    // The text calls the result of asking for 0 the first tier, while the reward slots read below
    // are asked for by 1; the two numberings must not be mixed.
    const InfoPurchaseReward* tier = GameManager::getInstance().eventRewards().GetInfoPurchaseReward(0);
    if (tier == nullptr) return {};
    return ZubUtils::format("first tier at %d: reward %d x%d", tier->getValue(), tier->getRewardType(1),
                            tier->getRewardCount(1));
}

// Reward slot 1 stands in for the package's contents. A package with further slots filled gives no
// sign of them in this line.
std::string specialPackageSample() {
    const InfoSpecialPackage* package = firstOf(GameManager::getInstance().packages().specialPackageList);
    if (package == nullptr) return {};
    return ZubUtils::format("type %d package %d: %d buys, reward %d x%d", package->getPackageType(),
                            package->getIdx(), package->getBuyCount(), package->getRewardType(1),
                            package->getRewardCount(1));
}

// The package and the pay index refer to rows elsewhere; they are printed as bare numbers, so a
// reference to a missing row would not show here.
std::string payBackSample() {
    const InfoRubyPayBack* payBack = firstOf(GameManager::getInstance().packages().GetInfoRubyPayBack());
    if (payBack == nullptr) return {};
    return ZubUtils::format("%d: package %d pays back from %d", payBack->getIdx(), payBack->getPackageId(),
                            payBack->getPayIdx());
}

std::string pensionBonusSample() {
    const InfoSelectPensionBonus* bonus = firstOf(GameManager::getInstance().packages().GetInfoSelectPensionBonus());
    if (bonus == nullptr) return {};
    // The casts give %d a plain int whatever type the getters return. The two bonuses are printed
    // side by side, first type and value, then the second type and value.
    return ZubUtils::format("day %d: type %d %g, type %d %g", bonus->getIdx(), static_cast<int>(bonus->getType()),
                            bonus->getValue(), static_cast<int>(bonus->getType2()), bonus->getValue2());
}

// An option is a type, an index and a count read by the same slot number, 1. They print as
// type/index and a count, the form many samples here use: 3, 12 and 5 give "3/12 x5".
std::string customDetailSample() {
    const InfoCustomPackageDetail* detail = firstOf(GameManager::getInstance().packages().customPackageDetailList);
    if (detail == nullptr) return {};
    return ZubUtils::format("%d: first option %d/%d x%d", detail->getIdx(), detail->getItemType(1),
                            detail->getItemIdx(1), detail->getItemCount(1));
}

// Group and number place the row, the reward follows as type/index and a count, and the chance
// comes last exactly as stored, with no scaling to a percentage.
std::string summonProbabilitySample() {
    const InfoSummonProbability* result = firstOf(GameManager::getInstance().summons().summonProbabilityList);
    if (result == nullptr) return {};
    return ZubUtils::format("group %d #%d: %d/%d x%d at %g", result->getIdx(), result->getNum(), result->getIType(),
                            result->getIIdx(), result->getICount(), result->getIPer());
}

// Shows the first and the fifth rate as the two ends; the dots stand for the rates between them,
// which are not printed.
std::string zuvuvorGachaSample() {
    const InfoZuvuvorGacha* gacha = firstOf(GameManager::getInstance().summons().GetInfoZuvuvorGacha());
    if (gacha == nullptr) return {};
    return ZubUtils::format("%d: per %g .. %g, one for %d", gacha->getIndex(), gacha->getPer1(), gacha->getPer5(),
                            gacha->getPriceOne());
}

// The field is a type and index pair, as in 2/14, and what it drops is an index and a count. The
// chance keeps the unit of the table.
std::string eventDropSample() {
    const InfoEventDropItem* drop = firstOf(GameManager::getInstance().eventRewards().GetInfoEventDropItem());
    if (drop == nullptr) return {};
    return ZubUtils::format("event %d field %d/%d drops %d x%d at %g", drop->getIdx(), drop->getFieldType(),
                            drop->getFieldIdx(), drop->getDropIdx(), drop->getDropCount(), drop->getDropProb());
}

// The reward's type, index and count have getters without a slot number here, so a row describes
// one slot with one reward.
std::string adsDrawSample() {
    const InfoEventADSDrawReward* slot = firstOf(GameManager::getInstance().eventRewards().GetInfoEventADSDrawReward());
    if (slot == nullptr) return {};
    return ZubUtils::format("slot %d: %d/%d x%d", slot->getIdx(), slot->getRewardType(), slot->getRewardIdx(),
                            slot->getRewardCount());
}

// A reference to the live event battle tables, through which the samples below reach both the
// getters and the lists that are public members.
EventBattleTables& eventBattleTables() { return GameManager::getInstance().eventBattles(); }

std::string buffSelectSample() {
    const InfoBuffSelect* wave = firstOf(eventBattleTables().GetInfoBuffSelect());
    if (wave == nullptr) return {};
    // The five monster numbers are printed in slot order. The format has nine conversions before
    // the last count, so adding a monster means extending the format and the arguments together.
    return ZubUtils::format("wave %d: level %d monsters %d %d %d %d %d, reward %d/%d x%d", wave->getWaveIdx(),
                            wave->getLv(), wave->getMonM1(), wave->getMonM2(), wave->getMonM3(), wave->getMonM4(),
                            wave->getMonM5(), wave->getRewardType(), wave->getRewardIdx(), wave->getRewardCount());
}

std::string buffSelectPatternSample() {
    const InfoBuffSelectPattern* spawn = firstOf(eventBattleTables().GetInfoBuffSelectPattern());
    if (spawn == nullptr) return {};
    // The getter has two forms: without an argument it gives the list, with a wave number the
    // spawns of that wave. The wave is taken from the first record, so the count and the spawn
    // described belong to the same wave.
    return ZubUtils::format("wave %d has %d spawns; spawn %d at %d is monster %d after %gs", spawn->getWaveIdx(),
                            static_cast<int>(eventBattleTables().GetInfoBuffSelectPattern(spawn->getWaveIdx()).size()),
                            spawn->getNum(), spawn->getPos(), spawn->getMon(), spawn->getTime());
}

// Takes the common rank tier type, so the rows of both rank reward tables can be passed in. A
// lowest rank of 4 and a highest of 10 print as "ranks 4-10", followed by reward slot 1.
std::string rankTierText(const EventRankTier* tier) {
    if (tier == nullptr) return {};
    return ZubUtils::format("tier %d: ranks %d-%d, first reward %d/%d x%d", tier->getIdx(), tier->getRankMin(),
                            tier->getRankMax(), tier->getRewardType(1), tier->getRewardIdx(1), tier->getRewardCount(1));
}

std::string buffSelectRewardSample() {
    const InfoBuffSelectReward* tier = firstOf(eventBattleTables().GetInfoBuffSelectReward());
    // The helper accepts null, but the check is still needed here because the name is read from
    // the tier outside the helper.
    if (tier == nullptr) return {};
    return quotedText(tier->getName()) + " " + rankTierText(tier);
}

// With no name to put in front, the row goes straight to the helper, whose own null check covers
// an empty table.
std::string ancientBossRankSample() { return rankTierText(firstOf(eventBattleTables().GetInfoEventAncientBossRank())); }

std::string ancientBossSample() {
    const InfoEventAncientBoss* level = firstOf(eventBattleTables().GetInfoEventAncientBoss());
    if (level == nullptr) return {};
    // The highest level is asked of the tables and not of this record, so "level 1 of 30" sets the
    // first row against the range of the table.
    return ZubUtils::format("level %d of %d: boss %d at level %d, time limit %d", level->getDLevel(),
                            eventBattleTables().GetInfoEventAnicentBossMaxLevel(), level->getM1(), level->getBLevel(),
                            level->getTimeLimit());
}

// The three next numbers are the plates this one opens. They are printed raw, so a link that is
// not in use appears with whatever number the table holds for it.
std::string ruinsExpeditionSample() {
    const InfoRuinsExpedition* plate = firstOf(eventBattleTables().GetInfoRuinsExpedition());
    if (plate == nullptr) return {};
    return ZubUtils::format("plate %d in row %d: field %d/%d, opens %d %d %d", plate->getIdx(), plate->getGroup(),
                            plate->getFieldType(), plate->getFieldIdx(), plate->getNextIdx1(), plate->getNextIdx2(),
                            plate->getNextIdx3());
}

std::string halloweenDungeonSample() {
    const InfoHalloweenDungeon* wave = firstOf(eventBattleTables().halloweenDungeonList);
    if (wave == nullptr) return {};
    // The first row's index is the key for both lookups that follow: the list of that dungeon's
    // waves and its last wave number. The two results agree when the waves are numbered from 1
    // without gaps.
    const int idx = wave->getIdx();
    return ZubUtils::format("dungeon %d: %d waves, last wave %d", idx,
                            static_cast<int>(eventBattleTables().GetVecInfoHalloweenDungeon(idx).size()),
                            eventBattleTables().GetHalloweenDungeonLastWave(idx));
}

// This getter returns a vector, so the first reward is taken with front() after the check for an
// empty one. The reward fields are then read from slot 1.
std::string halloweenDungeonRewardSample() {
    const std::vector<InfoHalloweenDungeonReward*> rewards = eventBattleTables().GetInfoHalloweenDungeonReward();
    if (rewards.empty()) return {};
    const InfoHalloweenDungeonReward* reward = rewards.front();
    return ZubUtils::format("reward %d at %d points: %d/%d x%u", reward->getIdx(), reward->getPoint(),
                            reward->getRewardType(1), reward->getRewardIdx(1), reward->getRewardCount(1));
}

std::string mirrorMapSample() {
    const std::vector<InfoMirrorMap*> tiles = eventBattleTables().GetInfoMirrorMap();
    // Shows the last tile, not the first. An empty list is turned into null beforehand, so the
    // single check below covers both an empty list and a null entry.
    const InfoMirrorMap* tile = tiles.empty() ? nullptr : tiles.back();
    if (tile == nullptr) return {};
    // The closing %s receives either the best-reward note or an empty string, so the format stays
    // the same for both kinds of tile. The two levels are those of MIRROR_LEVEL_0 and
    // MIRROR_LEVEL_3.
    return ZubUtils::format("%d tiles; (%d, %d) %s: field %d/%d, level %d to %d%s", static_cast<int>(tiles.size()),
                            tile->getX(), tile->getY(), quotedText(tile->getName()), tile->getFType(),
                            tile->getFIdx(), tile->getLevel(MIRROR_LEVEL_0), tile->getLevel(MIRROR_LEVEL_3),
                            tile->getBestReward() ? ", best reward" : "");
}

std::string mirrorMapRewardSample() {
    // The getter takes a difficulty and returns the list for it. The "difficulty 0" in the text is
    // a literal that goes with MIRROR_LEVEL_0, so the two have to change together.
    const InfoMirrorMapReward* reward = firstOf(eventBattleTables().GetInfoMirrorMapReward(MIRROR_LEVEL_0));
    if (reward == nullptr) return {};
    return ZubUtils::format("difficulty 0 reward %d at %d points: %d/%d x%d", reward->getIdx(), reward->getPoint(),
                            reward->getRewardType(1), reward->getRewardIdx(1), reward->getRewardCount(1));
}

std::string indianaMainSample() {
    const InfoIndianaMain* stage = firstOf(eventBattleTables().indianaMainList);
    if (stage == nullptr) return {};
    // Bosses are read through the same getter as other monsters, beginning at the slot
    // kFirstBossSlot. Using the record's own constant keeps this line right if the slots are laid
    // out differently.
    return ZubUtils::format("stage %d: %d keys, %gs, monsters at level %d, first boss slot %d", stage->getStageIdx(),
                            stage->getKeyNum(), stage->getTime(), stage->getLevel(),
                            stage->getMonster(InfoIndianaMain::kFirstBossSlot));
}

std::string indianaRandomSample() {
    const InfoIndianaRandom* tile = firstOf(eventBattleTables().indianaRandomList);
    if (tile == nullptr) return {};
    // The stage and the layout number of the first tile are both passed on, so the count covers
    // one layout of one stage and not the whole list.
    return ZubUtils::format("stage %d layout %d: %d tiles", tile->getStageIdx(), tile->getGroup(),
                            static_cast<int>(eventBattleTables().GetInfoIndianaRandom(tile->getStageIdx(),
                                                                                       tile->getGroup()).size()));
}

// The value and the chance are printed as stored, the value with no unit, because its meaning
// depends on which buff the index names.
std::string indianaBuffSample() {
    const InfoIndianaBuff* buff = firstOf(eventBattleTables().indianaBuffList);
    if (buff == nullptr) return {};
    return ZubUtils::format("buff %d: %g at chance %g", buff->getBuffIdx(), buff->getBuffVal(), buff->getBuffProb());
}

// These two references serve the quest and the pass samples below; quests and passes are separate
// families inside the singleton.
QuestTables& questTables() { return GameManager::getInstance().quests(); }
PassTables& passTables() { return GameManager::getInstance().passes(); }

// Town, NPC and quest number are printed together to place the quest, and the goal follows as a
// kind and a count. The title comes from the record ready to print.
std::string questNormalSample() {
    const InfoQuestNormal* quest = firstOf(questTables().GetQuestNormal());
    if (quest == nullptr) return {};
    return ZubUtils::format("town %d npc %d quest %d %s, goal kind %d count %d", quest->getTownIdx(),
                            quest->getNpcNum(), quest->getQuestNum(), quotedText(quest->getTitle()),
                            quest->getQuestType(), quest->getQuestCount());
}

std::string questDailySample() {
    const InfoQuestDaily* quest = firstOf(questTables().GetQuestDaily());
    if (quest == nullptr) return {};
    // The first level's goal is cast to long long so that %lld gets exactly that type; a 64-bit
    // integer is a plain long on some platforms. The period is cast to int for %d in the same way.
    return ZubUtils::format("%d (period %d): %d levels, first goal %lld", quest->getIdx(),
                            static_cast<int>(quest->getDailyType()),
                            static_cast<int>(quest->getLevels().size()),
                            static_cast<long long>(quest->getLevels().front().questCount));
}

std::string achievementSample() {
    const InfoAchievement* achievement = firstOf(questTables().GetAchievement());
    if (achievement == nullptr) return {};
    // The title belongs to a level and not to the achievement as a whole, so the first level's
    // title key is the one translated for the line.
    return ZubUtils::format("%d: %d levels, %s", achievement->getIdx(),
                            static_cast<int>(achievement->getLevels().size()),
                            quotedText(Language::Lang(achievement->getLevels().front().titleKey.c_str())));
}

// Three numbers place the mission: the week, the kind, cast to int for %d, and the mission's own
// index. The goal is the event count.
std::string weekMissionSample() {
    const InfoWeekMission* mission = firstOf(questTables().weekMissionList);
    if (mission == nullptr) return {};
    return ZubUtils::format("week %d kind %d mission %d %s, goal %d", mission->getWeekIdx(),
                            static_cast<int>(mission->getEventType()), mission->getEventIdx(),
                            quotedText(mission->getName()), mission->getEventCount());
}

// The length of the list of reward types stands for the number of rewards, one type an entry; the
// rewards themselves are not printed.
std::string levelRewardSample() {
    const InfoLevelReward* reward = firstOf(questTables().GetLevelupRewardInfo());
    if (reward == nullptr) return {};
    return ZubUtils::format("level %d: %d rewards", reward->getLevel(),
                            static_cast<int>(reward->getRewardTypes().size()));
}

// A record is one step of a pass: the index names the pass and the order names the step in it. The
// reward shown is the one from the pass getters.
std::string passSample() {
    const InfoPass* step = firstOf(passTables().passList);
    if (step == nullptr) return {};
    return ZubUtils::format("pass %d step %d: goal %d, pass reward %d x%d", step->getIdx(), step->getOrder(),
                            step->getQuestCount(), step->getPassRewardType(), step->getPassRewardCount());
}

// The quest range and the shop good refer to rows of other tables and are printed as numbers; 5
// and 40 read "quests 5 to 40".
std::string chapterPassSample() {
    const InfoChapterPass* pass = firstOf(passTables().GetInfoChapterPassList());
    if (pass == nullptr) return {};
    return ZubUtils::format("type %d pass %d: quests %d to %d, shop good %d", pass->getType(), pass->getIdx(),
                            pass->getStartQuest(), pass->getEndQuest(), pass->getShopID());
}

std::string chapterPassMissionSample() {
    const InfoChapterPassMission* step = firstOf(passTables().chapterPassMissionList);
    if (step == nullptr) return {};
    // The total is found by a lookup with this step's pass index, so it counts the steps of that
    // pass and not the rows of the whole list.
    return ZubUtils::format("pass %d step %d: main quest %d, %d steps in the pass", step->getIdx(),
                            step->getOrder(), step->getQuestIdx(),
                            static_cast<int>(passTables().GetInfoChapterMissionList(step->getIdx()).size()));
}

// A reference to the live guild tables; the guild samples below read their lists through it.
GuildTables& guildTables() { return GameManager::getInstance().guild(); }

std::string guildExpSample() {
    const InfoGuildExp* exp = firstOf(guildTables().GetGuildExpInfo());
    if (exp == nullptr) return {};
    // The size of the list is printed as the number of guild levels, which holds as long as the
    // table has one row a level.
    return ZubUtils::format("level %d from %d exp, %d levels", exp->getLevel(), exp->getExp(),
                            static_cast<int>(guildTables().GetGuildExpInfo().size()));
}

// The goal is printed as a bare count, and the rewards as the length of their type list; neither
// says what is to be done or given.
std::string guildQuestSample() {
    const InfoGuildQuest* quest = firstOf(guildTables().GetGuildQuestInfo());
    if (quest == nullptr) return {};
    return ZubUtils::format("%d %s: goal %d, %d rewards", quest->getIdx(), quotedText(quest->getTitle()),
                            quest->getCount(), static_cast<int>(quest->getRewardTypes().size()));
}

// The price in points comes first and what it buys second: 200 points for three of reward 15 read
// "200 points for 15 x3".
std::string guildShopSample() {
    const InfoGuildShopItem* item = firstOf(guildTables().GetGuildShopItemInfo());
    if (item == nullptr) return {};
    return ZubUtils::format("%d: %d points for %d x%d", item->getIdx(), item->getPCount(),
                            item->getRewardIdx(), item->getRewardCount());
}

std::string guildSkillSample() {
    const InfoGuildSkill* skill = firstOf(guildTables().GetGuildSkillInfo());
    if (skill == nullptr) return {};
    // Value and price depend on the level passed in. The 3 stands twice in the arguments and twice
    // in the text, and the four have to agree.
    return ZubUtils::format("passive %d: value %g at level 3, price %d at level 3", skill->getSkill(),
                            skill->getValue(3), skill->getPrice(3));
}

// The first pair is what is paid in and the last number what the guild gains: type 1 with a count
// of 100 worth 50 reads "type 1 x100 yields 50 funds".
std::string guildInvestSample() {
    const InfoGuildInvestItem* item = firstOf(guildTables().GetGuildInvestItemInfo());
    if (item == nullptr) return {};
    return ZubUtils::format("type %d x%d yields %d funds", item->getItemType(), item->getCount(),
                            item->getGuildMoney());
}

std::string guildRaidStartSample() {
    const InfoGuildRaidLevel* level = firstOf(guildTables().GetGuildRaidLevelInfo());
    if (level == nullptr) return {};
    // The cast gives %lld its exact type, so a health above 2147483647, the largest 32-bit int,
    // prints whole if the record holds one.
    return ZubUtils::format("raid %d: boss level %d, hp %lld", level->getIdx(), level->getLevel(),
                            static_cast<long long>(level->getMaxHp()));
}

std::string guildRaidRewardSample() {
    const InfoRankReward* reward = firstOf(guildTables().GetGuildRaidRewardInfo());
    if (reward == nullptr) return {};
    // Rank reward rows are read from slot 0 here, where the event rewards above are read from slot
    // 1. The slot number follows the record type and cannot be carried over from one to the other.
    return ZubUtils::format("raid %d rank %d %s: %d x%d", reward->getIdx(), reward->getRankType(),
                            quotedText(reward->getName()), reward->getRewardType(0),
                            reward->getRewardCount(0));
}

// The boss index is worded as a form and left as a number; the boss table is not consulted for a
// name.
std::string guildRaidBossSample() {
    const InfoGuildRaidBoss* boss = firstOf(guildTables().GetGuildRaidBossInfo());
    if (boss == nullptr) return {};
    return ZubUtils::format("raid %d tile %d: form %d", boss->getIdx(), boss->getTile(),
                            boss->getBossIndex());
}

// The number of bans is the length of the row's list of types, so a row with an empty list prints
// 0 bans and is still a valid sample.
std::string guildBanSample() {
    const InfoGuildBan* ban = firstOf(guildTables().GetGuildBanInfo());
    if (ban == nullptr) return {};
    return ZubUtils::format("%d: %d bans", ban->getIdx(), static_cast<int>(ban->getBanTypes().size()));
}

// A reference to the live ranking tables, used by the arena, season, boss raid and lab samples.
RankingTables& rankingTables() { return GameManager::getInstance().rankings(); }

// Grades are told apart by a kind as well as an index, so both lead the line; the score follows
// the grade's name.
std::string arenaSample() {
    const InfoArena* grade = firstOf(rankingTables().GetArenaInfo());
    if (grade == nullptr) return {};
    return ZubUtils::format("kind %d grade %d %s: score %d", grade->getType(), grade->getIdx(),
                            quotedText(grade->getName()), grade->getScore());
}

// Prints the numbers that place a reward, week, type, index and rank, ahead of the reward in slot
// 0. The season and lab samples share it, so null is answered here for both.
std::string rankRewardText(const InfoRankReward* reward) {
    if (reward == nullptr) return {};
    return ZubUtils::format("week %d type %d idx %d rank %d: %d x%d", reward->getWeekIdx(), reward->getType(),
                            reward->getIdx(), reward->getRankType(), reward->getRewardType(0),
                            reward->getRewardCount(0));
}

std::string seasonRankRewardSample() {
    // Rows with week -1 are passed over and the first row with another week is used. When no such
    // row is found, the helper turns the null into an empty text.
    return rankRewardText(rankingTables().rankRewardList.find(
        [](const InfoRankReward& reward) { return reward.getWeekIdx() != -1; }));
}

std::string eventBossRaidSample() {
    // Looks up one row by three fixed keys instead of taking the first, so a table without that
    // row gives an empty text even when it holds other rows.
    const InfoRankReward* level = rankingTables().GetRankReward(-1, 8, 1);
    if (level == nullptr) return {};
    // The row is read as a raid level here: its index is printed as the level and its health in
    // place of a reward.
    return ZubUtils::format("level %d: hp %d", level->getIdx(), level->getHp());
}

// The lab list is a separate one with the same row type, and its first row is used without looking
// at the week.
std::string labRankRewardSample() { return rankRewardText(firstOf(rankingTables().labRankRewardList)); }

// The row's level is worded as a step, and the reward is given by type and count without an index.
std::string raidDailyRewardSample() {
    const InfoRaidDailyReward* step = firstOf(rankingTables().raidDailyRewardList);
    if (step == nullptr) return {};
    return ZubUtils::format("step %d %s: %d x%d", step->getLevel(), quotedText(step->getTitle()),
                            step->getRewardType(), step->getRewardCount());
}

// The same kind of shortcut as the other families have, returning the live equipment tables by
// reference.
EquipmentTables& equipmentFamily() { return GameManager::getInstance().equipment(); }

std::string equipReinforceSample() {
    const InfoEquipReinforce* level = firstOf(equipmentFamily().GetEquipReinforce());
    if (level == nullptr) return {};
    // The number of levels in use is asked of the tables and not of the row, so it does not depend
    // on which level the sample shows.
    return ZubUtils::format("level %d: item %d, success %g, %d levels in use", level->getReinforceLevel(),
                            level->getUseItem(), level->getSuccessRate(),
                            equipmentFamily().GetEquipReinforceMax());
}

std::string equipDropSample() {
    const InfoEquipDrop* drop = firstOf(equipmentFamily().GetEquipDrop());
    if (drop == nullptr) return {};
    // Chances are kept by grade and asked for by grade number. Grades 1 and 6 are shown; those
    // between them are left out.
    return ZubUtils::format("drop %d: grade 1 %g, grade 6 %g", drop->getIndex(), drop->getGradeChance(1),
                            drop->getGradeChance(6));
}

// Slot and grade together decide the experience a piece gives, so both are printed: slot 2, grade
// 3 and 80 read "slot 2 grade 3 gives 80 exp".
std::string equipExpSample() {
    const InfoEquipExp* exp = firstOf(equipmentFamily().equipExpList);
    if (exp == nullptr) return {};
    return ZubUtils::format("slot %d grade %d gives %d exp", exp->getTypeMain(), exp->getGrade(),
                            exp->getExp());
}

std::string equipEssenceSample() {
    const InfoEquipChangeEssence* essence = firstOf(equipmentFamily().equipChangeEssenceList);
    if (essence == nullptr) return {};
    // The result is worded count first, so five of item 40 read "5 x item 40", although the
    // getters name the item before the count elsewhere.
    return ZubUtils::format("slot %d grade %d turns into %d x item %d", essence->getTypeMain(),
                            essence->getGrade(), essence->getResultItemCount(), essence->getResultItemIdx());
}

// getName supplies the name directly, where the equipment sample has to translate a key itself.
std::string itemSample() {
    const InfoItem* item = firstOf(equipmentFamily().GetItemInfo());
    if (item == nullptr) return {};
    return ZubUtils::format("%d %s, type %d, sells for %d", item->getIdx(), quotedText(item->getName()),
                            item->getType(), item->getPrice());
}

std::string makingSample() {
    const InfoMaking* recipe = firstOf(equipmentFamily().GetMakingEquip());
    // Recipes are split into equipment and items. The item list is tried when the equipment list
    // has no row, so the sample is empty only if both lists are.
    if (recipe == nullptr) recipe = firstOf(equipmentFamily().GetMakingItem());
    if (recipe == nullptr) return {};
    // Material 1 alone is shown, count first: 10 of item 7 for recipe result 300 begin "makes 300
    // from 10 x 7".
    return ZubUtils::format("makes %d from %d x %d, price %d", recipe->getResultIdx(),
                            recipe->getMaterialCount(1), recipe->getMaterialIdx(1), recipe->getPrice());
}

// Upgrade recipes use the same record type as the other recipes, but the grade reached is printed
// in place of the materials.
std::string equipUpgradeSample() {
    const InfoMaking* recipe = firstOf(equipmentFamily().GetMakingEquipUpgrade());
    if (recipe == nullptr) return {};
    return ZubUtils::format("%d to grade %d, price %d", recipe->getResultIdx(), recipe->getGrade(),
                            recipe->getPrice());
}

// The quoted text is the chip's resource value and not a translated name. The bonus is a passive's
// number and the amount added to it.
std::string dataChipSample() {
    const InfoEquipDataChip* chip = firstOf(equipmentFamily().equipDataChipList);
    if (chip == nullptr) return {};
    return ZubUtils::format("chip %d %s: passive %d + %g", chip->getIdx(), quotedText(chip->getResourceIdx()),
                            chip->getPassiveType(), chip->getPassiveValue());
}

std::string dataChipSummonSample() {
    const InfoDataChipGacha* summon = firstOf(equipmentFamily().dataChipGachaList);
    if (summon == nullptr) return {};
    // The price of one pull is an amount of an item, as in "3 x item 70". The price for ten is a
    // bare number that leaves the item unsaid.
    return ZubUtils::format("summon %d: %d x item %d, ten for %d", summon->getIdx(), summon->getPriceOne(),
                            summon->getItemIdx(), summon->getPriceTen());
}

// The list is turned into a vector with records(), and front() is taken after the empty check; the
// vector stays in a local while the row is read.
std::string worldMapSample() {
    const std::vector<InfoWorldMap*> fields = GameManager::getInstance().world().GetWorldMapInfo().records();
    if (fields.empty()) return {};
    const InfoWorldMap* field = fields.front();
    return ZubUtils::format("(%d,%d) %s, kind %d, level %d", field->getX(), field->getY(),
                            quotedText(field->getFieldName()), field->getFieldType(), field->getLevel());
}

// The name is a key and goes through Language::Lang, and the number of floors is the length of the
// dungeon's own floor list.
std::string dungeonSample() {
    const std::vector<InfoDungeon*> dungeons = GameManager::getInstance().world().GetDungeonInfo().records();
    if (dungeons.empty()) return {};
    const InfoDungeon* dungeon = dungeons.front();
    return ZubUtils::format("%d %s at (%d,%d), %d floors", dungeon->getIdx(),
                            quotedText(Language::Lang(dungeon->getNameKey().c_str())), dungeon->getX(),
                            dungeon->getY(), static_cast<int>(dungeon->getFloors().size()));
}

// The town's coordinates are its place on the world map, and the NPC count is the length of the
// list the record carries.
std::string townSample() {
    const std::vector<InfoTown*> towns = GameManager::getInstance().world().GetTownInfo().records();
    if (towns.empty()) return {};
    const InfoTown* town = towns.front();
    return ZubUtils::format("%d %s at (%d,%d), %d NPCs", town->getTownIdx(), quotedText(town->getTownName()),
                            town->getWorldX(), town->getWorldY(), static_cast<int>(town->getNpcs().size()));
}

// Town and NPC number together place a shop list. A list with no goods still gives a line, ending
// in "0 slots".
std::string townShopSample() {
    const InfoNpcShopList* list = firstOf(GameManager::getInstance().world().GetNpcShopListInfo());
    if (list == nullptr) return {};
    return ZubUtils::format("town %d NPC %d, %d slots", list->getTownIdx(), list->getNpcNum(),
                            static_cast<int>(list->getItems().size()));
}

std::string worldMapPatternSample() {
    const InfoWorldMapPattern* row = firstOf(GameManager::getInstance().world().worldMapPatternList);
    if (row == nullptr) return {};
    // The number from getMonsterId is labelled a slot and the position a cell, so a row reads as
    // "slot 3 at cell 12" and not as a monster's name.
    return ZubUtils::format("pattern %d row %d: slot %d at cell %d", row->getIdx(), row->getNum(),
                            row->getMonsterId(), row->getPosition());
}

std::string worldMapObjectSample() {
    const InfoWorldMapObject* object = firstOf(GameManager::getInstance().world().worldMapObjectList);
    if (object == nullptr) return {};
    // Object positions are printed with %g, which keeps a fraction such as 12.5, while the map's
    // field coordinates above are whole numbers.
    return ZubUtils::format("set %d object %d: %s at (%g,%g)", object->getIdx(), object->getNum(),
                            quotedText(object->getObj()), object->getX(), object->getY());
}

// A row links one dungeon to one piece of equipment, so a dungeon that yields several pieces needs
// several rows, of which this shows the first.
std::string dungeonEquipSample() {
    const InfoDungeonEquip* piece = firstOf(GameManager::getInstance().world().dungeonEquipList);
    if (piece == nullptr) return {};
    return ZubUtils::format("dungeon %d yields equipment %d", piece->getDungeonIdx(), piece->getEquipIdx());
}

std::string townTotalShopSample() {
    // These shops sit in the same list as those of the town shop sample. A row counts here when
    // its type is other than NONE, so the list's first row may be skipped.
    const InfoNpcShopList* list = GameManager::getInstance().world().GetNpcShopListInfo().find(
        [](const InfoNpcShopList& shop) { return shop.getShopType() != E_NpcShopType::NONE; });
    // A shop without goods is treated like a missing one, because the line describes its first
    // slot and front() needs one to exist.
    if (list == nullptr || list->getItems().empty()) return {};
    const InfoNpcShopList::ShopListItem& slot = list->getItems().front();
    return ZubUtils::format("kind %d, %d slots, paid in %d of %d", static_cast<int>(list->getShopType()),
                            static_cast<int>(list->getItems().size()), slot.price, slot.priceIdx);
}

std::string mainQuestSample() {
    const InfoMainQuest* quest = firstOf(GameManager::getInstance().story().GetMainQuest());
    if (quest == nullptr) return {};
    // The goal is worded as a count of a target: 20 and index 7 read "goal 20 of 7", meaning
    // twenty of target 7 and not progress out of seven.
    return ZubUtils::format("%d %s, chapter %d step %d, goal %d of %d", quest->getIdx(), quotedText(quest->getTitle()),
                            quest->getChapterIdx(), quest->getChapterNum(), quest->getQuestCount(),
                            quest->getQuestIdx());
}

std::string mainEventSample() {
    const InfoMainEvent* line = firstOf(GameManager::getInstance().story().GetMainEvent());
    if (line == nullptr) return {};
    // Three numbers place a line of the story: the quest, the scene, which getType supplies, and
    // the line's number in it.
    return ZubUtils::format("quest %d scene %d line %d: %s", line->getIdx(), line->getType(), line->getNum(),
                            quotedText(line->getDesc()));
}

std::string mainObjectSample() {
    const InfoMainObject* object = firstOf(GameManager::getInstance().story().GetMainObject());
    if (object == nullptr) return {};
    // The object's number is worded as counting within its tile, so the tile's coordinates are
    // printed with it.
    return ZubUtils::format("%s on (%d,%d), object %d of the tile", quotedText(object->getName()), object->getX(),
                            object->getY(), object->getNum());
}

std::string contentLockSample() {
    const InfoContentLock* lock = firstOf(GameManager::getInstance().guide().GetInfoContentLock());
    if (lock == nullptr) return {};
    // Kind and number together form the condition: kind 1 with 20 reads "unlocks by kind 1 at 20".
    // What the number counts depends on the kind.
    return ZubUtils::format("content %d unlocks by kind %d at %d", lock->getIdx(), lock->getUnlock_type(),
                            lock->getUnlock_idx());
}

// A row is one step of a tutorial, so both numbers are needed to say which text this is.
std::string tutorialSample() {
    const InfoTutorial* step = firstOf(GameManager::getInstance().guide().GetTutorial());
    if (step == nullptr) return {};
    return ZubUtils::format("tutorial %d step %d: %s", step->getIdx(), step->getStep(), quotedText(step->getText()));
}

std::string checkStringSample() {
    // This list holds plain strings and not records, so its texts are fetched as a vector and
    // firstOf is not used.
    const std::vector<std::string> words = GameManager::getInstance().guide().checkStringList.texts();
    if (words.empty()) return {};
    // The word is passed as an argument and not as the format itself, so a percent sign inside it
    // is not read as a conversion.
    return ZubUtils::format("%s", quotedText(words.front()));
}

// A reference to the live pub tables for the samples below, many of which look rows up by a number
// instead of taking the first.
PubTables& pubFamily() { return GameManager::getInstance().pub(); }

std::string pubSample() {
    // Rows are asked for by pub level. Without a row for level 1 the text is empty, even if higher
    // levels are present.
    const InfoPub* pub = pubFamily().GetInfoPub(1);
    if (pub == nullptr) return {};
    return ZubUtils::format("level %d: %d seats, %d quests, %u exp, item %u x %u", pub->getLevel(),
                            pub->getCapacity(), pub->getQuestLimit(), pub->getEXP(), pub->getIdx(), pub->getCount());
}

std::string pubObjectSample() {
    // The argument is the pub level, so the vector holds that level's NPCs and the count printed
    // is for the level, not for the table. The first NPC supplies the rest of the line.
    const std::vector<InfoPubObject*> npcs = pubFamily().GetInfoPubObject(1);
    if (npcs.empty()) return {};
    const InfoPubObject* npc = npcs.front();
    return ZubUtils::format("level 1: %d NPCs, %s of type %d at (%g,%g)", static_cast<int>(npcs.size()),
                            quotedText(npc->getNpcName()), npc->getNpcType(), npc->getPos().x, npc->getPos().y);
}

std::string pubContributeSample() {
    const InfoPubContribute* gift = firstOf(pubFamily().GetInfoPubContribute());
    if (gift == nullptr) return {};
    // Reads as what is given and what it brings: three of item 21, kind 5, worth 30 give "3 x item
    // 21 of kind 5 gives 30 pub exp".
    return ZubUtils::format("%u x item %u of kind %d gives %u pub exp", gift->getCount(), gift->getItemIdx(),
                            gift->getItemType(), gift->getPubExp());
}

// The "level 1" in the text is a literal that matches the 1 passed to the lookup. The free, advert
// and gem numbers are separate allowances and are not added up.
std::string pubHeroExchangeSample() {
    const InfoPubHeroExchange* exchange = pubFamily().GetInfoPubHeroExchange(1);
    if (exchange == nullptr) return {};
    return ZubUtils::format("level 1: %d cards at a time, %d free, %d by adverts, %d by gems",
                            exchange->getExchangeCount(), exchange->getFreeCount(), exchange->getADSCount(),
                            exchange->getChangeCountByGem());
}

std::string pubEquipmentSample() {
    const InfoPubEquipment* reward = firstOf(pubFamily().GetInfoPubEquipment());
    if (reward == nullptr) return {};
    // Count, index and kind are passed in that order to suit the wording, the reverse of the
    // type/index form used in most reward lines.
    return ZubUtils::format("reward %d: %d x %d of kind %d", reward->getIdx(), reward->getRewardCount(),
                            reward->getRewardIdx(), reward->getRewardType());
}

// Although the record is named for a time, the value printed is a count of exchanges at pub level
// 1.
std::string pubEquipmentTimeSample() {
    const InfoPubEquipmentExchangeTime* exchange = pubFamily().GetInfoPubEquipmentExchangeTime(1);
    if (exchange == nullptr) return {};
    return ZubUtils::format("level 1: %d exchanges", exchange->getCount());
}

std::string pubBuffExchangeSample() {
    const InfoPubBuffExchange* exchange = pubFamily().GetInfoPubBuffExchange(1);
    if (exchange == nullptr) return {};
    // Both durations are printed in seconds and not converted, so half an hour reads as 1800 s.
    return ZubUtils::format("level 1: %d s by adverts, %d s by rubies", exchange->getBuffTimeADS(),
                            exchange->getBuffTimeRuby());
}

std::string pubGuestSample() {
    const InfoPubGuest* guest = firstOf(pubFamily().GetInfoPubGuest());
    if (guest == nullptr) return {};
    // Quests are asked for by a number from 1 to kLevels, and the first and last are shown. The
    // two are ends of that series; quest numbers lying between them need not belong to this guest.
    return ZubUtils::format("%s (%d,%d), quests %d to %d", quotedText(guest->getNpcName()), guest->getNpcType(),
                            guest->getNpcIdx(), guest->getQuest(1), guest->getQuest(InfoPubGuest::kLevels));
}

std::string pubGuestQuestSample() {
    // Fetches quest 1 by its index. The index printed comes from the record and not from a
    // literal, so the line shows what the lookup really returned.
    const InfoPubGuestQuest* quest = pubFamily().GetInfoPubGuestQuest(1);
    if (quest == nullptr) return {};
    return ZubUtils::format("quest %d: kind %d of %d, %d times", quest->getIdx(), quest->getType(), quest->getTypeIdx(),
                            quest->getCount());
}

std::string pubDungeonSample() {
    // Asks for the floors of stage 1, so the size counts that stage alone. The number of stages
    // comes from a separate call on the tables.
    const std::vector<InfoPubDungeon*> floors = pubFamily().getInfoPubDungeon(1);
    if (floors.empty()) return {};
    return ZubUtils::format("%d stages, stage 1 has %d floors, first monster %d", pubFamily().GetInfoPubDungeonMaxStage(),
                            static_cast<int>(floors.size()), floors.front()->getMonster(1));
}

std::string pubDungeonTileSample() {
    const InfoPubDungeonTileGroup* group = firstOf(pubFamily().pubDungeonTileGroupList);
    // A group that exists but holds no tiles is treated like a missing one, since the line
    // describes its first tile as well as the group.
    if (group == nullptr || group->getTiles().empty()) return {};
    const InfoPubDungeonTile* tile = group->getTiles().front();
    return ZubUtils::format("group (%d,%d): %d tiles, tile %d at (%d,%d)", group->getType(), group->getIdx(),
                            static_cast<int>(group->getTiles().size()), tile->getNum(), tile->getX(), tile->getY());
}

std::string pubDungeonMonsterSample() {
    const InfoPubDungeonMonster* monster = firstOf(pubFamily().pubDungeonMonsterList);
    if (monster == nullptr) return {};
    // The first monster's wave number is used to fetch the whole wave for the count, so the count
    // and the monster described refer to the same wave.
    return ZubUtils::format("wave %d: %d monsters, monster %d at %d", monster->getWaveIdx(),
                            static_cast<int>(pubFamily().GetInfoPubDungeonMonster(monster->getWaveIdx()).size()),
                            monster->getMon(), monster->getPos());
}

std::string pubDungeonBuffSample() {
    // The list is kept in a local, so the size and the five reads of its first element work on one
    // and the same list.
    const platform::RefVector<InfoPubDungeonBuff> buffs = pubFamily().GetInfoPubDungeonBuffList();
    if (buffs.empty()) return {};
    return ZubUtils::format("%d buffs, buff %d of type %d: %g at %g", static_cast<int>(buffs.size()),
                            buffs.front()->getBuffIdx(), buffs.front()->getBuffType(), buffs.front()->getBuffVal(),
                            buffs.front()->getBuffProb());
}

std::string pubDungeonRewardSample() {
    const InfoPubDungeonReward* reward = pubFamily().GetInfoPubDungeonReward(1);
    if (reward == nullptr) return {};
    // Two numberings meet here: the 1 in the lookup above picks the reward set, and the 1 passed
    // to the getters picks an entry within it.
    return ZubUtils::format("set %d: %d x %d of kind %d at %g", reward->getRewardIdx(), reward->getCount(1),
                            reward->getIdx(1), reward->getType(1), reward->getProb(1));
}

// A reference to the live event tables, used by the samples for calendars, votes, boards and
// roulettes.
EventTables& eventTables() { return GameManager::getInstance().events(); }

// The first record of a list a lookup hands out, or null.
template <class Record>
const Record* firstIn(const std::vector<Record*>& list) {
    // front() is undefined on an empty vector, so emptiness becomes null, the same signal the
    // samples test for after firstOf.
    return list.empty() ? nullptr : list.front();
}

std::string eventListSample() {
    const InfoEventData* event = eventTables().GetEventData(1);
    if (event == nullptr) return {};
    // The "event 1" in the text is the number asked for, while the one in brackets is the index
    // the record itself carries.
    return ZubUtils::format("event 1 (%d): button %d, category %d, reward %d/%d at %d,%d", event->getEventIdx(),
                            event->getButtonPosition(), event->getCategory(), event->getRewardType(),
                            event->getRewardIdx(), event->getPositionX(), event->getPositionY());
}

// The reward is a type and an index with no count, followed by the event's description in quotes.
std::string dailyEventSample() {
    const InfoDailyEvent* daily = firstOf(eventTables().GetDailyEventInfo());
    if (daily == nullptr) return {};
    return ZubUtils::format("%d: reward %d/%d, %s", daily->getIdx(), daily->getType(), daily->getRidx(),
                            quotedText(daily->getDesc()));
}

std::string localPushSample() {
    const std::vector<DayOfWeekLocalPush*> schedule = eventTables().GetDayOfWeekLocalPush();
    if (schedule.empty()) return {};
    // The last entry is shown, not the first, so the line tells both how many notifications there
    // are and where the schedule ends.
    const DayOfWeekLocalPush* last = schedule.back();
    // The number printed is the row's index shifted up by kIdBase, so it differs from the table's
    // own unless that base is 0. %02d pads the time: 9 and 5 print as 09:05.
    return ZubUtils::format("%d notifications, last %d on weekday %d at %02d:%02d", static_cast<int>(schedule.size()),
                            last->getNotiIdx() + DayOfWeekLocalPush::kIdBase, last->getWeekIdx(), last->getHours(),
                            last->getMinutes());
}

std::string dungeonEventSample() {
    // The text takes the record these arguments select as the last level. Its two clear rewards
    // are then read from slots 1 and 2.
    const InfoDungeonEvent* level = eventTables().GetDungeonEventInfo(0, true);
    if (level == nullptr) return {};
    return ZubUtils::format("last LV %d: boss %d, clear %d x%d and %d x%d", level->getLevel(), level->getBossIdx(),
                            level->getClearRewardType(1), level->getClearRewardCount(1),
                            level->getClearRewardType(2), level->getClearRewardCount(2));
}

std::string attendSample() {
    // The getter has two forms: with a day it finds one row, and without an argument, as used for
    // the count below, it gives the calendar. A calendar with no day 7 gives an empty text.
    const InfoAttend* day = eventTables().GetAttend(7);
    if (day == nullptr) return {};
    return ZubUtils::format("%d days, day 7: %d/%d x%d", static_cast<int>(eventTables().GetAttend().size()),
                            day->getRewardType(), day->getRewardIdx(), day->getRewardCount());
}

std::string newbeeAttendSample() {
    const InfoNewbeeAttend* newcomer = eventTables().GetNewbeeAttendInfo(3);
    const InfoNewbeeAttend* returning = eventTables().GetReturnsAttendInfo(3);
    // Day 3 has to exist for newcomers and for returning players. If one is missing the whole line
    // is empty, and the result does not tell which.
    if (newcomer == nullptr || returning == nullptr) return {};
    return ZubUtils::format("day 3: newcomer %d x%d, returning %d/%d x%d", newcomer->getRewardType(),
                            newcomer->getRewardCount(), returning->getRewardType(), returning->getRewardIdx(),
                            returning->getRewardCount());
}

// Event, week and day together place a row, since the order is worded as a day within its week.
std::string eventAttendSample() {
    const InfoEventAttend* day = firstOf(eventTables().eventAttendList);
    if (day == nullptr) return {};
    return ZubUtils::format("event %d week %d day %d: %d x%d", day->getEventIdx(), day->getWeek(), day->getOrder(),
                            day->getRewardType(), day->getRewardCount());
}

std::string pullItemSample() {
    const InfoEventPullItem* item = firstOf(eventTables().pullItemList);
    if (item == nullptr) return {};
    // %% prints one percent sign. The percentage is printed as stored, so 2.5 comes out as "2.5%".
    return ZubUtils::format("day %d: %d/%d x%d at %g%%, at most %d", item->getDay(), item->getRewardType(),
                            item->getRewardIdx(), item->getRewardCount(), item->getPercent(), item->getMaxCount());
}

// The getter returns a vector and not a record list, so firstIn is used where the samples above
// call firstOf.
std::string dailyPickRewardSample() {
    const DailyPickReward* step = firstIn(eventTables().GetDailyPickReward());
    if (step == nullptr) return {};
    return ZubUtils::format("step %d at %d picks: %d x%d", step->getIdx(), step->getCount(), step->getRewardType(),
                            step->getRewardCount());
}

std::string voteSample() {
    // The two arguments are the day and the vote's number, as the text words them; both literals
    // have to match the ones in the line.
    const InfoEventVote* vote = eventTables().GetEventVote(1, 1);
    if (vote == nullptr) return {};
    return ZubUtils::format("day 1 vote 1: %s, %s or %s", vote->getQuestion().c_str(), vote->getAnswer1().c_str(),
                            vote->getAnswer2().c_str());
}

std::string boardGameSample() {
    // Looks up group 1, slot 3, the same two numbers the text names. The slot's rewards are read
    // from numbers 1 and 2 and given by type and count.
    const InfoEventMarble* slot = eventTables().GetEventMarble(1, 3);
    if (slot == nullptr) return {};
    return ZubUtils::format("group 1 slot 3, kind %d: %d x%d and %d x%d", slot->getSlotType(), slot->getRewardType(1),
                            slot->getRewardCount(1), slot->getRewardType(2), slot->getRewardCount(2));
}

// A slot joins a mission to a reward, and both are printed as a type and a count: mission 2 x5 and
// reward 1 x100 at 0.3 read "mission 2 x5, 1 x100 at 0.3".
std::string handGameSample() {
    const InfoEventHand* slot = eventTables().GetEventHand(1);
    if (slot == nullptr) return {};
    return ZubUtils::format("slot 1: mission %d x%d, %d x%d at %g", slot->getMissionType(), slot->getMissionCount(),
                            slot->getRewardType(), slot->getRewardCount(), slot->getRewardProb());
}

// The field and the three monsters are index numbers and are not looked up, so a number without a
// matching record would still be printed.
std::string tileMapSample() {
    const InfoEventTileMap* tile = eventTables().GetInfoEventTileMap(1);
    if (tile == nullptr) return {};
    return ZubUtils::format("tile 1: field %d, monsters %d %d %d", tile->getFIdx(), tile->getMIdx1(), tile->getMIdx2(),
                            tile->getMIdx3());
}

// The record has a kind of its own besides the type of the reward it gives; the kind stands before
// the colon and the reward after it.
std::string tileMapRewardSample() {
    const InfoEventTileMapReward* reward = eventTables().GetInfoEventTileMapReward(1);
    if (reward == nullptr) return {};
    return ZubUtils::format("reward 1, kind %d: %d/%d x%d", reward->getType(), reward->getRewardType(),
                            reward->getRewardIdx(), reward->getRewardCount());
}

// Level, evolution and reinforcement are three separate numbers that apply to the stage's
// monsters.
std::string tileMapLevelSample() {
    const InfoEventTileMapData* stage = eventTables().GetInfoEventTileMapData(1);
    if (stage == nullptr) return {};
    return ZubUtils::format("stage 1: monsters level %d, evolution %d, reinforce %d", stage->getMLevel(),
                            stage->getMELevel(), stage->getMRLevel());
}

std::string rouletteSample() {
    // The argument picks one type of roulette, so the slot count and the first slot belong to type
    // 1 and not to the whole table.
    const std::vector<InfoRoulette*> slots = eventTables().GetInfoRouletteType(1);
    if (slots.empty()) return {};
    return ZubUtils::format("type 1: %d slots, first %d x%d at %g", static_cast<int>(slots.size()),
                            slots.front()->getRewardType(), slots.front()->getRewardCount(), slots.front()->getProb());
}

// Cost and reward are both an identifier and a count, but the cost is given by item index and the
// reward by type, so the two first numbers are not comparable.
std::string treeDecorationSample() {
    const InfoTreeDecoration* decoration = firstOf(eventTables().GetInfoTreeDecoration());
    if (decoration == nullptr) return {};
    return ZubUtils::format("%d at %d,%d: costs %d x%d, gives %d x%d", decoration->getIdx(), decoration->getPosX(),
                            decoration->getPosY(), decoration->getCostItemIdx(), decoration->getCostCount(),
                            decoration->getRewardType1(), decoration->getRewardCount1());
}

// A reference to the live character tables, used by the unit, costume, portrait and team samples.
CharacterTables& characterTables() { return GameManager::getInstance().characters(); }

// Takes the common InfoCharacter type, so heroes, pets, monsters, bosses, zuvuvors and legends can
// share it. The name is a translated key, and base stats 1 to 4 are printed with slashes between
// them.
std::string unitText(const InfoCharacter* unit) {
    if (unit == nullptr) return {};
    return ZubUtils::format("%d %s, class %d, stats %d/%d/%d/%d, moves %g", unit->getIdx(),
                            quotedText(Language::Lang(unit->getNameKey().c_str())), unit->getClassType(),
                            unit->getBaseStat(1), unit->getBaseStat(2), unit->getBaseStat(3), unit->getBaseStat(4),
                            unit->getMoveSpeed());
}

// These four samples hand the first row of their list to unitText, which also deals with an empty
// list.
std::string characterSample() { return unitText(firstOf(characterTables().GetCharacterInfo())); }
std::string petSample() { return unitText(firstOf(characterTables().GetPetInfo())); }
std::string monsterSample() { return unitText(firstOf(characterTables().GetMonsterInfo())); }
std::string bossSample() { return unitText(firstOf(characterTables().GetBossInfo())); }

std::string zuvuvorSample() {
    const InfoMonster* creature = firstOf(characterTables().GetZuvuvorInfo());
    if (creature == nullptr) return {};
    // The shared part comes from unitText and the monster-specific fields are added here. The null
    // check above must stay, because those fields are read regardless of the helper's own check.
    return ZubUtils::format("%s, rarity %d, order %d, seals %d", unitText(creature), creature->getRarity(),
                            creature->getOrder(), creature->getSealCount());
}

std::string legendCharacterSample() {
    // Asks for legend 101 by index, so the sample needs that record and does not fall back to
    // another one.
    const InfoUnit* legend = characterTables().GetLegendCharacterInfo(101);
    if (legend == nullptr) return {};
    return ZubUtils::format("%s, legend form %d", unitText(legend), legend->getRid());
}

std::string costumeSample() {
    const InfoCostume* costume = firstOf(characterTables().GetCharacterCostume());
    if (costume == nullptr) return {};
    // The first passive's number is itself the key for the option value, so the bonus named and
    // the value printed belong together. Both calls must use the same passive slot.
    return ZubUtils::format("%d of hero %d, skin %s, bonus %d at level 1: %g", costume->getIdx(),
                            costume->getCharacterId(), quotedText(costume->getRidx()), costume->getPassive(1),
                            costume->getOptionValue(costume->getPassive(1), -1));
}

std::string portraitSample() {
    // Looks up portrait 142 by index; without it the text is empty, whatever else the table holds.
    const InfoPortrait* portrait = characterTables().GetPortrait(142);
    if (portrait == nullptr) return {};
    // The icon's name is asked of the tables by the portrait's index and is not a field read from
    // the record here.
    return ZubUtils::format("%d %s, icon %s", portrait->getIdx(), quotedText(portrait->getQuestTitle()),
                            characterTables().GetPortraitIconName(portrait->getIdx()));
}

std::string artifactSample() {
    // Hero 101 at level 10 is asked for by fixed numbers, but the line prints the hero and level
    // from the record found. Material, stat and unique value are read from number 1.
    const InfoCharacterArtifact* artifact = characterTables().GetInfoCharacterArtifact(101, 10);
    if (artifact == nullptr) return {};
    return ZubUtils::format("hero %d level %d: %d x item %d, stat1 +%d, unique +%d", artifact->getCharacterIdx(),
                            artifact->getELevel(), artifact->getMCount(1), artifact->getMIdx(1),
                            artifact->getStatValue(1), artifact->getUniqueValue(1));
}

std::string recommendSample() {
    const InfoCharacterRecommend* team = characterTables().GetInfoCharacterRecommend(1, 1);
    if (team == nullptr) return {};
    // The number of teams is looked up by the record's own kind, so it counts teams of that kind.
    // The five heroes are printed in slot order, numbered from 1.
    return ZubUtils::format("rank %d of kind %d (%d teams): %d %d %d %d %d", team->getRank(), team->getType(),
                            characterTables().GetCountCharacterRecommend(team->getType()), team->getIdx(1),
                            team->getIdx(2), team->getIdx(3), team->getIdx(4), team->getIdx(5));
}

std::string deckPassiveSample() {
    const InfoDeckPassive* passive = firstOf(characterTables().GetDeckPassiveInfo());
    if (passive == nullptr) return {};
    // Active passives are numbered from 0, unlike the costume passives above, which are read from
    // 1. A base of 5 growing by 0.5 reads "5 + 0.5 a level".
    return ZubUtils::format("%d kind %d from %d heroes: bonus %d of %g + %g a level", passive->getIdx(),
                            passive->getType(), passive->getMin(), passive->getActivePassiveIdx(0),
                            passive->getActivePassiveValue(0), passive->getActivePassiveAdd(0));
}

std::string battleScoreSample() {
    const InfoBattleScore* weights = characterTables().GetInfoBattleScore(1, 1);
    if (weights == nullptr) return {};
    // The weights are kept under numbers, and the text labels number 1 as stat1, 5 as attack and 6
    // as hp; the labels hold as long as the record keeps that numbering.
    return ZubUtils::format("kind %d class %d: stat1 x %g, attack x %g, hp x %g, skill level x %g",
                            weights->getType(), weights->getClassType(), weights->getStatValue(1),
                            weights->getStatValue(5), weights->getStatValue(6), weights->getSkilllevel_value());
}

// The keys are compared as exact text, so spellings such as "event_daliy_pick_reward" or
// "zuvuvor_groth" are part of the name and cannot be tidied on their own. A key need not resemble
// its function's name: "game_event" leads to dailyEventSample. A new table is covered by adding
// its function and an entry here.
constexpr Sample kSamples[] = {
    {"language", languageSample},
    {"setting", settingSample},
    {"equipment", equipSample},
    {"equipment_grade", equipGradeSample},
    {"account", accountSample},
    {"character_data_exp", unitLevelSample},
    {"pet_data_exp", petLevelSample},
    {"zuvuvor_levelup", zuvuvorLevelSample},
    {"character_data_evolution", unitEvolutionSample},
    {"pet_data_evolution", petEvolutionSample},
    {"zuvuvor_evolution", zuvuvorEvolutionSample},
    {"character_data_maxlevel", unitMaxLevelSample},
    {"pet_data_maxlevel", petMaxLevelSample},
    {"zuvuvor_maxlevel", zuvuvorMaxLevelSample},
    {"character_data_reinforce", unitReinforceSample},
    {"zuvuvor_groth", zuvuvorGrothSample},
    {"character_skill", characterSkillSample},
    {"legend_character_skill", legendCharacterSkillSample},
    {"monster_skill", monsterSkillSample},
    {"boss_skill", bossSkillSample},
    {"pet_skill", petSkillSample},
    {"zuvuvor_skill", zuvuvorSkillSample},
    {"boss_skill_flow", bossSkillFlowSample},
    {"character_job_skill", jobSkillSample},
    {"character_job_skill2", jobSkill2Sample},
    {"character_enforce_skill", enforceSkillSample},
    {"character_passive_skill", characterPassiveSample},
    {"legend_character_passive_skill", legendCharacterPassiveSample},
    {"character_random_skill", characterRandomSkillSample},
    {"purchase", purchaseSample},
    {"billcode_watch", billCodeSample},
    {"shop", shopSample},
    {"shop_package", shopPackageSample},
    {"new_timing_package", timingPackageSample},
    {"timing_package_payback_reward", payBackRewardSample},
    {"summon", summonSample},
    {"select_summon_hero", pickupGachaSample},
    {"event_quest", eventQuestSample},
    {"event_purchase_reward", purchaseRewardSample},
    {"special_package", specialPackageSample},
    {"timing_package_payback", payBackSample},
    {"pension_card_bonus", pensionBonusSample},
    {"custom_package_details", customDetailSample},
    {"summon_probability", summonProbabilitySample},
    {"zuvuvor_summon", zuvuvorGachaSample},
    {"event_drop_item", eventDropSample},
    {"event_ads_draw_reward", adsDrawSample},
    {"event", eventListSample},
    {"game_event", dailyEventSample},
    {"event_daily_post", localPushSample},
    {"event_dungeon", dungeonEventSample},
    {"attendance", attendSample},
    {"attendance_first", newbeeAttendSample},
    {"event_attendance_check", eventAttendSample},
    {"event_daliy_pick_probability", pullItemSample},
    {"event_daliy_pick_reward", dailyPickRewardSample},
    {"event_vote", voteSample},
    {"event_zub_board_game", boardGameSample},
    {"event_hand_game_reward", handGameSample},
    {"event_minimap_tile", tileMapSample},
    {"event_minimap_reward", tileMapRewardSample},
    {"event_minimap_level", tileMapLevelSample},
    {"event_roulette_probability", rouletteSample},
    {"event_tree_decoration", treeDecorationSample},
    {"event_select_buff", buffSelectSample},
    {"event_select_buff_pattern", buffSelectPatternSample},
    {"event_select_buff_rank_reward", buffSelectRewardSample},
    {"event_ancient_boss", ancientBossSample},
    {"event_ancient_boss_rank", ancientBossRankSample},
    {"event_ruins_expedition", ruinsExpeditionSample},
    {"event_halloween_dungeon", halloweenDungeonSample},
    {"event_halloween_dungeon_reward", halloweenDungeonRewardSample},
    {"event_mirror_map", mirrorMapSample},
    {"event_mirror_map_reward", mirrorMapRewardSample},
    {"event_indiana_main", indianaMainSample},
    {"event_indiana_random", indianaRandomSample},
    {"event_indiana_buff", indianaBuffSample},
    {"quest_normal", questNormalSample},
    {"quest_daily", questDailySample},
    {"achievement", achievementSample},
    {"event_mission_new", weekMissionSample},
    {"event_level_reward", levelRewardSample},
    {"seasonpass_mission", passSample},
    {"chapter_pass_info", chapterPassSample},
    {"chapter_pass_mission", chapterPassMissionSample},
    {"guild_exp", guildExpSample},
    {"guild_quest", guildQuestSample},
    {"guild_shop", guildShopSample},
    {"guild_skill", guildSkillSample},
    {"guild_invest", guildInvestSample},
    {"guild_raid_start", guildRaidStartSample},
    {"guild_raid_reward", guildRaidRewardSample},
    {"guild_raid_boss", guildRaidBossSample},
    {"guild_ban", guildBanSample},
    {"arena", arenaSample},
    {"season_rank_reward", seasonRankRewardSample},
    {"event_boss_raid", eventBossRaidSample},
    {"dungeon_lab_rank_reward", labRankRewardSample},
    {"event_boss_raid_quest", raidDailyRewardSample},
    {"equipment_reinforce", equipReinforceSample},
    {"equipment_drop", equipDropSample},
    {"equip_exp", equipExpSample},
    {"equip_change_essence", equipEssenceSample},
    {"item", itemSample},
    {"making", makingSample},
    {"equipment_upgrade", equipUpgradeSample},
    {"equipment_data_chip", dataChipSample},
    {"equipment_data_chip_summon", dataChipSummonSample},
    {"worldmap", worldMapSample},
    {"dungeon", dungeonSample},
    {"town", townSample},
    {"town_shop", townShopSample},
    {"worldmap_pattern", worldMapPatternSample},
    {"worldmap_object", worldMapObjectSample},
    {"dungeon_attribution_item", dungeonEquipSample},
    {"town_total_shop", townTotalShopSample},
    {"quest_main", mainQuestSample},
    {"main_event", mainEventSample},
    {"main_object", mainObjectSample},
    {"content_lock", contentLockSample},
    {"tutorial", tutorialSample},
    {"check_string", checkStringSample},
    {"piru_pub", pubSample},
    {"piru_pub_object", pubObjectSample},
    {"piru_pub_contribute", pubContributeSample},
    {"piru_pub_hero_exchange", pubHeroExchangeSample},
    {"piru_pub_equipment_exchange", pubEquipmentSample},
    {"piru_pub_equipment_exchange_time", pubEquipmentTimeSample},
    {"piru_pub_buff_exchange", pubBuffExchangeSample},
    {"piru_pub_guest", pubGuestSample},
    {"piru_pub_guest_quest", pubGuestQuestSample},
    {"piru_pub_dungeon", pubDungeonSample},
    {"piru_pub_dungeon_info", pubDungeonTileSample},
    {"piru_pub_dungeon_monster", pubDungeonMonsterSample},
    {"piru_pub_dungeon_buff", pubDungeonBuffSample},
    {"piru_pub_dungeon_reward", pubDungeonRewardSample},
    {"dungeon_defense", dungeon_samples::defense},
    {"dungeon_defense_pattern", dungeon_samples::defensePattern},
    {"dungeon_pet_hp", dungeon_samples::pet},
    {"dungeon_lab_stage", dungeon_samples::labStage},
    {"dungeon_lab_buff", dungeon_samples::labBuff},
    {"event_GM_raid", dungeon_samples::gmRaid},
    {"dungeon_tower_level", dungeon_samples::towerLevel},
    {"dungeon_tower_stage", dungeon_samples::towerStage},
    {"dungeon_tower", dungeon_samples::towerLineUp},
    {"dungeon_tower_boss", dungeon_samples::towerBoss},
    {"seedtribe_stage", dungeon_samples::tribeFloor},
    {"seedtribe_enemy", dungeon_samples::tribeEnemies},
    {"seedtribe_reward", dungeon_samples::tribeRewards},
    {"seedtribe_info", dungeon_samples::tribe},
    {"dungeon_monster", dungeon_samples::park},
    {"zuvuvor_dungeon", dungeon_samples::creatureStage},
    {"zuvuvor_summon_probability", dungeon_samples::boxRate},
    {"character", characterSample},
    {"pet", petSample},
    {"monster", monsterSample},
    {"boss", bossSample},
    {"zuvuvor", zuvuvorSample},
    {"legend_character", legendCharacterSample},
    {"character_costume", costumeSample},
    {"portrait", portraitSample},
    {"character_artifact", artifactSample},
    {"character_recommend", recommendSample},
    {"deck_passive", deckPassiveSample},
    {"battle_power", battleScoreSample},
};

}  // namespace

// Walks the list from the top, so if a name were listed twice the first entry would win. The
// sample's function runs at the moment of the call, so the text reflects the tables as they are
// then.
std::string TableSamples::of(const std::string& table) {
    for (const Sample& sample : kSamples) {
        // Comparing a std::string with a C string compares the characters, not the addresses. A
        // match ends the search even when its sample comes back empty.
        if (table == sample.table) return sample.text();
    }
    // Reached when no entry carries this name; the match is exact, so a difference in case also
    // ends here.
    return {};
}
