#pragma once

// What the two screens that wear costumes (the hero window's costume cards and the costume list)
// share about the wear reply.
namespace costume_wear {

// Whether the verified wear reply took the change; a refusal shows its code as a toast, and a
// reply that never came is not taken either.
bool accepted(const char* reply);
// A refusal of a costume request, shown with its code.
void refused(int code);

}  // namespace costume_wear
