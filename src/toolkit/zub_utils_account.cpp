#include "net/zub_pelkin.h"
#include "toolkit/zub_utils.h"

int ZubUtils::UserAccountType() { return ZubPelkin::IsGuest() ? 0 : 1; }
