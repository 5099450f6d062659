#pragma once

#include "services/core/DataFolder.h"
#include "services/core/Dispatcher.h"
#include "services/core/FaultInjector.h"
#include "services/core/Worker.h"
#include "services/review/ReviewTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace services {

class Settings;

// The store-review prompt. The player's answer is kept in "review.json" in the data folder: after
// rating or declining, the prompt is only shown when forced. Unforced, it is shown only when a store
// address is set (store_url). Rating opens the store address. The service has no screen of its own:
// the presenter shows the prompt, and without one nothing is shown.
//
// Fault injection, by operation name: "show" (an error code means the prompt is not shown; a delay
// holds it back).
class ReviewService {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    // The opener defaults to the device's browser. The dispatcher must outlive the service.
    ReviewService(Dispatcher& dispatcher, const Settings& settings, const std::string& folder = dataFolder(),
                  UrlOpener opener = {});
    ~ReviewService();
    ReviewService(const ReviewService&) = delete;
    ReviewService& operator=(const ReviewService&) = delete;

    // Not owned; null for none.
    void setListener(ReviewListener* listener);
    void setPresenter(ReviewPresenter* presenter);

    // Asks for the prompt: shown on a later frame when forced, or when a store address is set and the
    // player has neither rated nor declined.
    void show(bool force);

    // Opens the store's rating page directly and keeps the game as rated. False when no store address
    // is set or the page could not be opened, so the caller can tell the player.
    bool rate();

    // The kept answer; NotAsked until the file has been read.
    ReviewState state() const;

    FaultInjector& faults() { return faults_; }
    // Blocks until the file work given so far is done. For shutdown and tests.
    void waitUntilIdle() { worker_.waitIdle(); }

private:
    struct MainSide;

    void answer(ReviewChoice choice);
    void keep(ReviewState state);
    bool openStore();

    Dispatcher& dispatcher_;
    std::string storeUrl_;
    std::string file_;
    UrlOpener opener_;
    std::shared_ptr<MainSide> mainSide_;
    FaultInjector faults_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    Worker worker_; // last: it finishes its jobs before the rest goes
};

} // namespace services
