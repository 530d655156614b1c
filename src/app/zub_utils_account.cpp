#include "app/zub_pelkin.h"
#include "toolkit/zub_utils.h"

// Declared with the toolkit's helpers, defined beside the kit that knows the login.
int ZubUtils::UserAccountType() { return ZubPelkin::IsGuest() ? 0 : 1; }
