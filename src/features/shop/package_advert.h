#pragma once

// What the package cells' rewarded adverts share.
namespace package_advert {

// The advert-skip pass (shop row 4003) has days left: adverts are reported without playing.
bool skipPassRuns();
// The video's result: 2 and 1/3 show their toasts and give false; any other counts as watched,
// fires portrait trigger 1033 and gives true.
bool watched(int result);

}  // namespace package_advert
