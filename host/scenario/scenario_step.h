#pragma once
#include <string>
#include <vector>

// What a scenario checks: a shown text, a node's visibility or a state value.
struct ScenarioCheck {
    enum class Kind { Text, Visible, Hidden, State };

    Kind kind = Kind::Text;
    // The text, the node path or the state key.
    std::string subject;
    // The state value; empty for the others.
    std::string value;
};

// One line of a scenario, as read.
struct ScenarioStep {
    // OpenEquipment opens a screen the main scene cannot reach by taps yet.
    enum class Kind { Wait, TapText, TapPath, TapPoint,
                      // The world map's tile (`numbers`: x, y), the map dragged until it shows.
                      TapTile, Drag, Pinch, Type, Erase, Back, Until, Expect, Dump, If, End, OpenEquipment, ShowHeroWindow, ShowDungeonEntry, ShowBattleField, MoveField,
                      // The leader's directed walk toward an exit marker (its direction first).
                      WalkExit,
                      WalkEntrance,
                      // The town arena hub's ten-hero team editor.
                      ShowArenaTeam,
                      // An item information popup on a held item.
                      OpenItem,
                      // A content run's stage joined by the scenario (its name in `text`).
                      ShowContentRun,
                      // A content joined as its start button will, by its name in `text`.
                      ShowContentJoin,
                      // A content's entry popup, opened as its event or board screen will.
                      ShowContentEntry,
                      // A developer tool opened on the HUD, by its name in `text` (builds with the developer tools).
                      ShowDevTool,
                      // The field HUD's damage meter opened, its rows printed once a second.
                      ShowDamageMeter,
                      // A lap-time run started on the current field as the world map's button will.
                      ShowLapTime,
                      // The tower entered as its start button will.
                      ShowTower,
                      // The story layer on the current main quest's opening scene.
                      ShowStory,
                      // The damage test field's set-up popup, opened as the pet-dungeon entrance's
                      // talk box will.
                      ShowTestField,
                      // One creature summoned as the creature summon popup's single start will,
                      // then the player's creatures read again.
                      SummonCreature,
                      // The HUD's custom package list opened as its screens open.
                      ShowCustomPackage,
                      // The equipment making popup with cores on a recipe the player holds cores of.
                      ShowEquipMaking,
                      // The first listed custom package given its first options and fixed.
                      PickCustomPackage,
                      // The monthly cards read and their open picks opened.
                      ShowMonthlyPick,
                      // The first hero chosen on the shown hero card pick.
                      PickMonthlyHero,
                      // The chapter pass read and its mission screen opened.
                      ShowChapterPass,
                      // The package shop opened on the tab in `numbers`.
                      ShowPackageShop,
                      // The shown saved-team list's bars printed.
                      PrintDeckList,
                      // Both sides of the running battle printed.
                      PrintBattle,
                      PrintArena,
                      // The battle's team felled where the host's fighters trade no blows.
                      WipeTeam,
                      // The battle's shown enemies felled the same way.
                      WipeEnemies,
                      // A post of the mailbox received, by its index in `numbers`.
                      ReceivePost,
                      // The pick-up hero summon's ten draws over the heroes in `numbers`, as its
                      // summon screen sends them.
                      SummonHeroes,
                      // A hero (`numbers`: hero, 1-based position) put on the world field's team,
                      // as the team tab's change does.
                      PlaceHero,
                      // A pet (`numbers`: pet) put on the world field's team, summoned first at its
                      // first grade when the player lacks it, as the team's pet cell does.
                      PlacePet,
                      // Each hero in `numbers` evolved one grade, in turn, as the hero window's
                      // grade-up button sends it.
                      EvolveHeroes,
                      // A limited-time offer trigger of the kind in `numbers` reported to the server.
                      ReportOffer,
                      // The current main quest's count filled up on the server and the quest finished.
                      FinishMainQuest,
                      // A town quest (town, NPC, quest in `numbers`) taken as the quest board takes it.
                      TakeTownQuest,
                      // The town's quick buttons and the event buttons printed.
                      PrintTownButtons,
                      // The open attendance calendar's reset countdown printed.
                      PrintAttendance,
                      PrintPass,
                      // The shown tribe tower's floors and the floor information panel printed.
                      PrintTribeTower,
                      // The field HUD's time box, skill and status bindings and minimap points printed.
                      PrintHud,
                      // The damage meter's records the player state keeps for the device printed.
                      PrintMeter,
                      // The last summon's rewards printed.
                      PrintRewards,
                      // The pet window's pet, its skill levels and the player's gold and food printed.
                      PrintPet,
                      // Every shown text below the node the path in `text` names printed.
                      PrintTexts,
                      // The HUD's reward popup printed: title, text and rewards.
                      PrintRewardPopup,
                      // The creature park popup's floors and buttons printed.
                      PrintPark,
                      // The game sent to the background and brought back, as the phone does when the
                      // player switches away and returns.
                      Background, Foreground,
                      // The frame-statistics display, the developer switch, turned on (numbers {1})
                      // or off ({0}).
                      Statistics,
                      // A part's start (its name in `text`) and its set-up block, which only a
                      // run of that part alone plays.
                      Part, Setup };

    Kind kind = Kind::Wait;
    int line = 0;
    // The line as written, for messages.
    std::string source;
    // The text or path of a tap, the text to type.
    std::string text;
    // In order: the seconds of a wait; the point of a tap; both points and the seconds of a drag;
    // the limit of an until; the unique id of an opened piece.
    std::vector<double> numbers;
    // Of an until, an if or an expect.
    ScenarioCheck check;
    // Of an if or a setup: the index of its end among the scenario's steps.
    std::size_t blockEnd = 0;
};
