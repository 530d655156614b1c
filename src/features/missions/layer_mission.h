#pragma once
#include "platform/scene/layer.h"

// The mission tab of the HUD's bottom menu: the town quests, the guild quests and the
// achievements, with the tab's red dots. It counts its redraws until its lists are built.
class LayerMission : public platform::Layer {
public:
    // The name it carries as a child of the HUD.
    static constexpr const char* kName = "LayerMission";

    static LayerMission* create();

    virtual void drawAchieveList() { ++achieveListDraws; }
    // keepScroll: the list keeps its scroll position.
    virtual void drawQuestList(bool /*keepScroll*/) { ++questListDraws; }
    virtual void setLayerMissionAlarms() { ++alarmRefreshes; }
    // reread: the guild quests are read from the server first, and the list drawn on the reply.
    virtual void drawGuildQuestList(bool reread);

    int getAchieveListDraws() const { return achieveListDraws; }
    int getQuestListDraws() const { return questListDraws; }
    int getAlarmRefreshes() const { return alarmRefreshes; }
    int getGuildQuestListDraws() const { return guildQuestListDraws; }

    const char* getTypeName() const override { return "LayerMission"; }

protected:
    LayerMission() = default;

private:
    int achieveListDraws = 0;
    int questListDraws = 0;
    int alarmRefreshes = 0;
    int guildQuestListDraws = 0;
};
