#pragma once

#include <atomic>
#include <mutex>

// The process-wide instance of T, created on first use and never destroyed. The first creation is
// serialised by a mutex of T's own; once the instance exists, getInstance reads it without locking.
// The pointer is atomic so that a thread that sees it set also sees the finished object.
template <typename T> class CSingletonBase {
public:
    static T* getInstance() {
        T* instance = _instance.load(std::memory_order_acquire);
        if (instance != nullptr) {
            return instance;
        }
        std::lock_guard<std::mutex> lock(_mutex);
        instance = _instance.load(std::memory_order_relaxed);
        if (instance == nullptr) {
            instance = new T();
            _instance.store(instance, std::memory_order_release);
        }
        return instance;
    }

    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex _mutex;

protected:
    CSingletonBase() = default;
};
