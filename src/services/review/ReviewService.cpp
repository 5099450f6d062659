/*
 * Decides whether to ask for a rating, passes the question to the presenter and keeps the answer.
 * The constructor queues the file read on the worker, and show() queues behind it before posting
 * its decision to the dispatcher. The presenter's choice is posted once more and ends in answer(),
 * which updates the state, queues the write and tells the listener. The state is shared between
 * the worker and the main thread under a mutex, and posted steps check a weak reference to
 * lifetime_ before touching the service.
 */
#include "services/review/ReviewService.h"

#include "engine/files/FileUtils.h"
#include "engine/platform/Device.h"
#include "services/settings/Settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>

namespace services {

namespace {

// Indexed by the numeric value of ReviewState, so the order must match the enum. These words are
// what the file holds; changing one makes answers already kept read as NotAsked.
constexpr const char* kStateNames[] = {"not_asked", "later", "rated", "declined"};

// Parses without exceptions. Broken or empty text, a missing or non-text "state" and an unknown
// word all end as NotAsked.
ReviewState parseState(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object() && json.contains("state") && json["state"].is_string()) {
        std::string name = json["state"].get<std::string>();
        for (int i = 0; i < 4; ++i) {
            if (name == kStateNames[i]) {
                return static_cast<ReviewState>(i);
            }
        }
    }
    return ReviewState::NotAsked;
}

} // namespace

// The kept answer, read on the worker and used on the main thread.
struct ReviewService::MainSide {
    // Guards state only. The listener and presenter are read and written without it, so they must
    // stay on the main thread.
    mutable std::mutex mutex;
    ReviewState state = ReviewState::NotAsked;
    ReviewListener* listener = nullptr;
    ReviewPresenter* presenter = nullptr;
};

ReviewService::ReviewService(Dispatcher& dispatcher, const Settings& settings, const std::string& folder,
                             UrlOpener opener)
    : dispatcher_(dispatcher), storeUrl_(settings.storeUrl()), file_(folder + "/review.json"),
      opener_(opener ? std::move(opener) : UrlOpener(&engine::Device::openURL)),
      mainSide_(std::make_shared<MainSide>()) {
    // The job holds the shared MainSide and a copy of the path instead of this. A file that does
    // not exist yields empty text and therefore NotAsked.
    worker_.run([mainSide = mainSide_, file = file_] {
        std::ifstream in(file, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        std::lock_guard lock(mainSide->mutex);
        mainSide->state = parseState(text);
    });
}

ReviewService::~ReviewService() = default;

void ReviewService::setListener(ReviewListener* listener) {
    mainSide_->listener = listener;
}

void ReviewService::setPresenter(ReviewPresenter* presenter) {
    mainSide_->presenter = presenter;
}

ReviewState ReviewService::state() const {
    std::lock_guard lock(mainSide_->mutex);
    return mainSide_->state;
}

void ReviewService::show(bool force) {
    // Taken when show() is called, so the fault belongs to this request and not to whichever job
    // runs next.
    Fault fault = faults_.take("show");
    // The decision waits for the kept answer: the worker has read it before it runs this.
    worker_.run([this, alive = std::weak_ptr(lifetime_), dispatcher = &dispatcher_, force, fault] {
        if (fault.errorCode != 0) {
            return;
        }
        postAfterFrames(*dispatcher, fault.delayFrames, [this, alive, force] {
            if (alive.expired()) {
                return;
            }
            ReviewState kept = state();
            // Later does not count as answered: with a store address set, an unforced show() asks
            // again after Later but stays silent after Rated or Declined.
            bool answered = kept == ReviewState::Rated || kept == ReviewState::Declined;
            bool wanted = force || (!storeUrl_.empty() && !answered);
            if (!wanted || mainSide_->presenter == nullptr) {
                return;
            }
            if (mainSide_->listener) {
                mainSide_->listener->onDisplayAlert();
            }
            // Shared by all copies of the callback, so a presenter that answers twice has only its
            // first choice handled. Posting the choice also keeps answer() from running inside
            // presentReviewPrompt() when the presenter replies at once.
            auto once = std::make_shared<bool>(false);
            mainSide_->presenter->presentReviewPrompt([this, alive, once](ReviewChoice choice) {
                if (!std::exchange(*once, true)) {
                    dispatcher_.post([this, alive, choice] {
                        if (!alive.expired()) {
                            answer(choice);
                        }
                    });
                }
            });
        });
    });
}

void ReviewService::answer(ReviewChoice choice) {
    ReviewListener* listener = mainSide_->listener;
    switch (choice) {
    case ReviewChoice::Rate:
        // The state changes before the listener is called, so a listener that asks state() already
        // sees the new answer.
        keep(ReviewState::Rated);
        openStore();
        if (listener) {
            listener->onRate();
        }
        break;
    case ReviewChoice::Later:
        keep(ReviewState::Later);
        if (listener) {
            listener->onRemindLater();
        }
        break;
    case ReviewChoice::Decline:
        keep(ReviewState::Declined);
        if (listener) {
            listener->onDeclineToRate();
        }
        break;
    }
}

bool ReviewService::rate() {
    keep(ReviewState::Rated);
    return openStore();
}

bool ReviewService::openStore() {
    // An empty address stops here and never reaches the opener.
    return !storeUrl_.empty() && opener_(storeUrl_);
}

void ReviewService::keep(ReviewState state) {
    {
        std::lock_guard lock(mainSide_->mutex);
        mainSide_->state = state;
    }
    // Gives text such as {"state":"later"}. It is made before queueing, so the job needs no member
    // of the service, and the lock is already released.
    nlohmann::json json = {{"state", kStateNames[static_cast<int>(state)]}};
    worker_.run([file = file_, text = json.dump()] {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
        engine::FileUtils::getInstance()->writeStringToFile(text, file);
    });
}

} // namespace services
