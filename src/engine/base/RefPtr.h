#pragma once

#include <utility>

namespace engine {

// RefPtr owns one count of a Ref-derived object for as long as it holds it, so a member or a local
// can keep a node or an action alive without pairing retain and release by hand.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) { retainObject(); }
    RefPtr(const RefPtr& other) : _object(other._object) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) {
        if (this != &other) {
            *this = other._object;
        }
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        if (object != _object) {
            T* old = _object;
            _object = object;
            retainObject();
            if (old != nullptr) {
                old->release();
            }
        }
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    operator T*() const { return _object; }
    void reset() { *this = nullptr; }

private:
    void retainObject() {
        if (_object != nullptr) {
            _object->retain();
        }
    }
    void releaseObject() {
        if (_object != nullptr) {
            std::exchange(_object, nullptr)->release();
        }
    }

    T* _object = nullptr;
};

} // namespace engine
