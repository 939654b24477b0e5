// The "ads" and "toasts" parts of the game's state dump: what the consent, the ads service,
// the desktop network and the Android toasts stand at now, as JSON for scripts and bug reports.
#pragma once

#include <nlohmann/json_fwd.hpp>

// {"consent", "popup", "initialized", "banner", "fullScreen", "rewardReady",
//  "interstitialReady", "requests": [{"kind", "adUnitId", "npa", "childDirected", "frame"}]}
nlohmann::ordered_json AdsStateJson();
// [{"text", "duration": "short"|"long", "remaining"}], the one on screen first.
nlohmann::ordered_json ToastsStateJson();
