#pragma once

// A plain property of the player state or one of its records: a virtual getter and setter over
// one stored value, with no check, notice or save. Used inside the class body; leaves the access
// public.
#define USER_INFO_PROPERTY(Type, Name, start)               \
public:                                                     \
    virtual Type get##Name() const { return m##Name; }      \
    virtual void set##Name(Type value) { m##Name = value; } \
                                                            \
private:                                                    \
    Type m##Name = start;                                   \
                                                            \
public:
