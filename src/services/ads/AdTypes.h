#pragma once

namespace services {

// The state of the ad placement. The numbers are fixed.
enum class AdPlacementState : int {
    Ready = 0,        // an ad can be shown now
    NotAvailable = 1, // not initialised, or initialisation failed
    Disabled = 2,     // no placement is configured
    Waiting = 3,      // an ad is loading or being shown
    NoFill = 4,       // no ad could be loaded
};

// How a shown ad ended. The numbers are fixed.
enum class AdFinishState : int {
    Error = 0,
    Skipped = 1,
    Completed = 2,
};

// Error codes reported to AdListener::onAdError. The numbers are fixed; an injected fault reports
// its own code.
enum class AdError : int {
    NotInitialized = 0,
    InitializeFailed = 1,
    VideoPlayerError = 3,
    ShowError = 8,
};

// What the player did with a clip, as the presenter reports it.
enum class AdPlayback : int {
    Completed = 0,
    Skipped = 1,
    Failed = 2,
};

} // namespace services
