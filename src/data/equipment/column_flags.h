#pragma once

// Int columns the records keep as flags.
struct IsOneFlag {
    using Read = int;
    static bool to(int value) { return value == 1; }
};

struct NonZeroFlag {
    using Read = int;
    static bool to(int value) { return value != 0; }
};
