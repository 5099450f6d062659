#pragma once

// Creates a service that the environment owns by plain pointer when it is absent; one whose own
// init fails is deleted again, leaving the pointer empty.
template <typename T, typename... Args> bool initOwnedService(T*& service, Args... args) {
    if (service != nullptr) {
        return true;
    }
    service = new T(args...);
    if (!service->init()) {
        delete service;
        service = nullptr;
        return false;
    }
    return true;
}
