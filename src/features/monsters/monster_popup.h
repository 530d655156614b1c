#pragma once
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"

class InfoMonster;
class InfoWorldMap;

// The information popup of one monster or boss: its record, and the tile it was met on when there
// is one. Boss records show as bosses; the number is the page it opens on.
class MonsterPopup : public PopupBase {
public:
    static constexpr const char* kName = "MonsterPopup";

    // Null without a record.
    static MonsterPopup* create(InfoWorldMap* tile, InfoMonster* monster, bool boss, int page);

    void initUI() override {}
    InfoWorldMap* getTile() const { return tile; }
    InfoMonster* getMonster() const { return monster; }
    bool getBoss() const { return boss; }
    int getPage() const { return page; }

    const char* getTypeName() const override { return "MonsterPopup"; }

protected:
    MonsterPopup(InfoWorldMap* tile, InfoMonster* monster, bool boss, int page);

private:
    // Held through the engine object, as the record can be refreshed while the popup is open.
    platform::RefPtr<platform::Ref> monsterHold;
    InfoWorldMap* tile = nullptr;
    InfoMonster* monster = nullptr;
    bool boss = false;
    int page = 0;
};
