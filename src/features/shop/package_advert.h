#pragma once

// What the package cells' rewarded adverts share.
namespace package_advert {

// The advert-skip pass (shop row 4003) has days left: adverts are reported without playing.
bool skipPassRuns();
// The video's result: only a video watched to the end counts (portrait trigger 1033, true); any
// other result shows its touch-swallowing toast and gives false.
bool watched(int result);

}  // namespace package_advert
