#pragma once
#include <vector>

#include "battle/character_node.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/damage_label_pool.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class Character;
class InfoCharacter;

// The developer's character viewer: one actor of my side and one of the enemy side on a small
// stage, their actions played on command, with the hero window and a settings popup on either.
// Built once by the HUD, hidden until it is shown; no control of the game shows it.
class CharacterViewPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "CharacterViewPopup";
    static constexpr float kStageWidth = 880.0f;
    static constexpr float kStageHeight = 100.0f;
    // The hero list's last button: the legend form of hero id - 100.
    static constexpr int kLegendButton = 201;
    // The action buttons' tags.
    enum ACTION : int {
        ACTION_IDLE = 1,
        ACTION_MOVE = 2,
        ACTION_ATTACK = 3,
        ACTION_SKILL1 = 4,
        ACTION_SKILL2 = 5,
        ACTION_SKILL3 = 6,
        ACTION_DIE = 7,
        ACTION_OPACITY = 8,
    };

    static CharacterViewPopup* create();
    // The HUD's viewer, or null.
    static CharacterViewPopup* shared();

    void initUI() override;
    // Spawns the default pair into an empty side: hero 101, and the monster of resource index 101.
    void showPopup() override;
    void hidePopup() override;
    // From then on no damage label is handed out.
    void removePopup() override;
    void redrawUI() {}

    // Writes level 100, evolution 10, reinforce 10 and stat multiplier 1 into `record`, then
    // replaces the side's actor with one built on it; false, keeping the actor, for a null record
    // or one no actor class shows.
    bool createMy(InfoCharacter* record, CharacterNode::PLACE place);
    bool createEy(InfoCharacter* record, CharacterNode::PLACE place);
    // The list and action buttons of each side: the tag names the id or the action, the node
    // name "SPINE" an action button and "BOSS" a boss of the enemy list.
    void onClick_My(ZubNode::ZubButtonItem* sender);
    void onClick_Ey(ZubNode::ZubButtonItem* sender);
    // The information, remove and tool buttons below the top panel.
    void onClick_MyInfo(bool onTarget);
    void onClick_EnemyInfo(bool onTarget);
    void onClick_MyRemove() { removeActor(true); }
    void onClick_EnemyRemove() { removeActor(false); }
    void onClick_Settings();
    void onClick_EnemyAsHero() { enemyAsHero = !enemyAsHero; }
    void onClick_BgColor();
    void onClick_Position();

    // A free floating-number label of the pool: the last one when all are shown, null after
    // removePopup.
    platform::Label* getDmgLabel() const { return damageLabels.getDmgLabel(); }
    void scrollViewDidScroll(platform::ScrollView* view) override;

    Character* getMyCharacter() const { return myCharacter; }
    Character* getEnemyCharacter() const { return enemyCharacter; }
    bool getEnemyAsHero() const { return enemyAsHero; }
    bool getSidesSwapped() const { return sidesSwapped; }
    platform::Node* getStage() const { return stage; }
    platform::Sprite* getStageBackground() const { return stageBackground; }
    platform::LayerColor* getColorBackdrop() const { return colorBackdrop; }
    platform::ScrollView* getHeroList() const { return heroList; }
    platform::ScrollView* getEnemyList() const { return enemyList; }
    platform::Scale9Sprite* getBottomPanel() const { return bottomPanel; }
    platform::Scale9Sprite* getTopPanel() const { return topPanel; }
    const std::vector<Character*>& getMyTeam() const { return myTeam; }
    const std::vector<Character*>& getEnemyTeam() const { return enemyTeam; }

    const char* getTypeName() const override { return kName; }

protected:
    CharacterViewPopup() = default;
    ~CharacterViewPopup() override;

private:
    Character*& actorOf(bool mine) { return mine ? myCharacter : enemyCharacter; }
    std::vector<Character*>& teamOf(bool mine) { return mine ? myTeam : enemyTeam; }
    void removeActor(bool mine);
    bool spawn(bool mine, InfoCharacter* record, CharacterNode::PLACE place);
    void showBackground(CharacterNode::PLACE place);
    // The x of a side's actor on the stage in the current layout.
    float standingX(bool mine) const;
    void onAction(bool mine, int action);
    // Moves the side's actor to the other one by the signed range (step of ATTACK and the skills).
    void approach(bool mine, float signedRange);
    void addListButtons(platform::ScrollView* list, bool mine, const std::vector<int>& ids, const char* format,
                        const char* name, float top);
    void addActionButtons(platform::Node* panel, bool mine);
    static void releaseTeam(std::vector<Character*>& team);

    platform::Node* stage = nullptr;
    platform::Sprite* stageBackground = nullptr;
    platform::LayerColor* colorBackdrop = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    platform::Scale9Sprite* topPanel = nullptr;
    platform::ScrollView* heroList = nullptr;
    platform::ScrollView* enemyList = nullptr;
    Character* myCharacter = nullptr;
    Character* enemyCharacter = nullptr;
    // Each element holds one reference; only the team lists are filled here.
    std::vector<Character*> myTeam;
    std::vector<Character*> myPets;
    std::vector<Character*> myCreatures;
    std::vector<Character*> enemyTeam;
    std::vector<Character*> enemyPets;
    std::vector<Character*> enemyCreatures;
    DamageLabelPool damageLabels;
    bool enemyAsHero = false;
    bool sidesSwapped = false;
};
