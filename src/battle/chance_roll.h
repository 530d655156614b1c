#pragma once

// The combat chance roll on the engine's shared generator: r = 0.001 + 0.999 × u / 2^32 in single
// precision, u its next 32-bit output, so r lies in [0.001, 1.0).
float chanceRoll();
// A chance c succeeds when the roll is at most c.
inline bool chanceSucceeds(double chance) { return static_cast<double>(chanceRoll()) <= chance; }
// A uniform whole number from 1 to 100 on the same generator.
int percentRoll();

// The draws of the hero and boss skills, on the same generator: a unit float is one output
// × 2^-32 (so it lies in [0, 1)), a whole number is the generator's uniform integer mapping.
double unitRoll();
int wholeRoll(int lowest, int highest);

// A unit draw of the C library's generator: its next output / 2^31, in [0, 1). The lab bosses'
// corner, heal and group draws use it, so they leave the shared generator's sequence alone.
double cLibraryRoll();

// The dragon heroes' draw: a uniform double in [0, 1) from two successive 32-bit outputs of the
// same generator (the standard 64-bit canonical form).
double canonicalRoll();
