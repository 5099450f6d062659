#pragma once

#include "services/core/Dispatcher.h"
#include "services/core/FaultInjector.h"
#include "services/core/Future.h"
#include "services/core/Worker.h"

#include <utility>

namespace services {

// Runs work (returning an Outcome<T>) on the worker thread and completes the future with it on the
// main thread. A fault with an error code stands in for the work; its delay holds the result back.
template <typename T, typename Work>
Future<T> runAndDeliver(Worker& worker, Dispatcher& dispatcher, const Fault& fault, Work work) {
    Promise<T> promise;
    worker.run([&dispatcher, fault, promise, work = std::move(work)]() mutable {
        Outcome<T> outcome =
            fault.errorCode != 0 ? Outcome<T>::failure(fault.errorCode, fault.message) : work();
        postAfterFrames(dispatcher, fault.delayFrames, [promise, outcome = std::move(outcome)]() mutable {
            settle(promise, std::move(outcome));
        });
    });
    return promise.future();
}

// A result that is known at once, delivered on a later frame all the same.
template <typename T> Future<T> deliverLater(Dispatcher& dispatcher, int frames, Outcome<T> outcome) {
    Promise<T> promise;
    postAfterFrames(dispatcher, frames, [promise, outcome = std::move(outcome)]() mutable {
        settle(promise, std::move(outcome));
    });
    return promise.future();
}

} // namespace services
