#include "scene/hud/buff_select_popup.h"

#include <algorithm>
#include <random>
#include <utility>

#include "battle/battle.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "scene/initialised_node.h"

BuffSelectPopup* BuffSelectPopup::create() { return initialisedNode(new BuffSelectPopup); }

bool BuffSelectPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}

void BuffSelectPopup::showPopup(Chosen callback) {
    chosen = std::move(callback);
    offers.clear();
    const Battle* battle = Battle::getInstance();
    std::vector<InfoContaminatedLabBuff*> pool;
    for (InfoContaminatedLabBuff* buff : GameManager::getInstance().dungeons().GetInfoContaminatedLabBuff().records()) {
        const bool picked = battle != nullptr && std::find(battle->buffSelectBuffs.begin(), battle->buffSelectBuffs.end(),
                                                           buff) != battle->buffSelectBuffs.end();
        if (buff != nullptr && !picked) pool.push_back(buff);
    }
    while (static_cast<int>(offers.size()) < kOffers && !pool.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        const std::size_t at = pick(platform::Random::engine());
        offers.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (static_cast<int>(offers.size()) < kOffers)
        platform::Log::info("BuffSelectPopup: only " + std::to_string(offers.size()) + " buffs left to offer");
    PopupBase::showPopup();
}

void BuffSelectPopup::choose(int n) {
    if (n < 0 || n >= static_cast<int>(offers.size())) return;
    InfoContaminatedLabBuff* buff = offers[static_cast<std::size_t>(n)];
    Chosen handOn = chosen;
    hidePopup();
    if (handOn) handOn(buff);
}
