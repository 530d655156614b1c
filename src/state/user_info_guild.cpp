/*
 * The answer is companyFormation's list, given to the caller by value.
 */
#include "state/user_info.h"

std::vector<StructArenaLocation> UserInfo::getCompanyArenaLocationList(bool own, int deck) {
    return companyFormation(own, deck);
}
