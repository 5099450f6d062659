#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

enum class FutureStatus {
    Pending = 0,
    Complete = 1,
    Invalid = 2, // a future that stands for no request (default-made or released)
};

// The result of an operation with nothing to give back but success or an error.
using Done = std::monostate;

template <typename T> struct FutureState {
    FutureStatus status = FutureStatus::Pending;
    int error = 0;
    std::string message;
    std::optional<T> value;
    std::vector<std::function<void()>> callbacks;
};

// The caller's side of an asynchronous result. A service completes it on the main thread, on a frame
// after the call that started it, so a caller may poll status() once a frame or register onComplete.
// error() is 0 on success; otherwise it is the service's error code and errorMessage() says why.
// Copies share one result. Use it on the main thread only.
template <typename T> class Future {
public:
    Future() = default;
    explicit Future(std::shared_ptr<FutureState<T>> state) : state_(std::move(state)) {}

    FutureStatus status() const { return state_ ? state_->status : FutureStatus::Invalid; }
    bool isPending() const { return status() == FutureStatus::Pending; }
    bool isComplete() const { return status() == FutureStatus::Complete; }
    bool succeeded() const { return isComplete() && state_->error == 0; }
    int error() const { return state_ ? state_->error : 0; }
    const std::string& errorMessage() const {
        static const std::string none;
        return state_ ? state_->message : none;
    }
    // The value of a successful result; null while pending or after a failure.
    const T* result() const { return succeeded() && state_->value ? &*state_->value : nullptr; }

    // Calls fn when the result arrives, or at once when it is already here.
    void onComplete(std::function<void(const Future<T>&)> fn) const {
        if (!state_) {
            return;
        }
        if (state_->status == FutureStatus::Complete) {
            fn(*this);
            return;
        }
        // The callback holds its state weakly: a request that never completes must not keep itself alive.
        std::weak_ptr<FutureState<T>> weak = state_;
        state_->callbacks.push_back([fn = std::move(fn), weak] {
            if (auto state = weak.lock()) {
                fn(Future<T>(std::move(state)));
            }
        });
    }

    // Drops this handle; status() becomes Invalid. The request itself goes on.
    void release() { state_.reset(); }

private:
    std::shared_ptr<FutureState<T>> state_;
};

// The service's side of a Future. The first completion counts; later ones are ignored.
template <typename T> class Promise {
public:
    Promise() : state_(std::make_shared<FutureState<T>>()) {}

    Future<T> future() const { return Future<T>(state_); }

    void resolve(T value) {
        if (state_->status == FutureStatus::Pending) {
            state_->value = std::move(value);
            finish();
        }
    }
    void fail(int error, std::string message) { // NOLINT(performance-unnecessary-value-param): moved below
        if (state_->status == FutureStatus::Pending) {
            state_->error = error;
            state_->message = std::move(message);
            finish();
        }
    }

private:
    void finish() {
        state_->status = FutureStatus::Complete;
        auto callbacks = std::move(state_->callbacks);
        for (auto& callback : callbacks) {
            callback();
        }
    }

    std::shared_ptr<FutureState<T>> state_;
};

// What a piece of background work produced: a value or an error code with its reason. It travels
// from a worker thread to the main thread, where settle() hands it to the promise.
template <typename T> struct Outcome {
    int error = 0;
    std::string message;
    std::optional<T> value;

    static Outcome success(T value) { return Outcome{0, {}, std::move(value)}; }
    static Outcome failure(int error, std::string message) { return Outcome{error, std::move(message), {}}; }
    bool ok() const { return error == 0; }
};

template <typename T> void settle(Promise<T>& promise, Outcome<T> outcome) {
    if (outcome.ok()) {
        promise.resolve(std::move(*outcome.value));
    } else {
        promise.fail(outcome.error, std::move(outcome.message));
    }
}

} // namespace services
