// The small value types of the ads SDK: sizes, positions, errors, rewards, event arguments.
#pragma once

#include <string>

enum class AdKind { Banner, Interstitial, Rewarded };

const char* AdKindName(AdKind kind);

struct AdSize {
    int width = 0;
    int height = 0;

    // The standard sizes, in density-independent pixels.
    static const AdSize Banner;
    static const AdSize LargeBanner;
    static const AdSize MediumRectangle;

    friend bool operator==(const AdSize&, const AdSize&) = default;
};
inline constexpr AdSize AdSize::Banner{320, 50};
inline constexpr AdSize AdSize::LargeBanner{320, 100};
inline constexpr AdSize AdSize::MediumRectangle{300, 250};

enum class AdPosition { Top, Bottom, Center };

// Error codes as the mobile ads networks report them.
enum class AdErrorCode { InternalError = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3 };

struct AdError {
    AdErrorCode code = AdErrorCode::InternalError;
    std::string message;
};

struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
    AdError error;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct InitializationStatus {
    // The one adapter of the desktop network; a real SDK lists one per mediation adapter.
    std::string adapter;
    bool ready = false;
    std::string description;
};
