#pragma once

// The monthly card picks: the cards' state read and the open picks opened, as the main scene does
// once the player's data has loaded; then a hero chosen on the hero card's pick, as a tap would.
struct MonthlyPickStep {
    // False without the HUD. The picks open once the read is answered.
    static bool show();
    // False without a shown hero card pick or a hero on it: chooses its first hero.
    static bool chooseFirstHero();
};
