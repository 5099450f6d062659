#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed: objects may still be autoreleased while the process exits.
    static auto* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object != nullptr) {
        _objects.push_back(object);
    }
}

void AutoreleasePool::clear() {
    // Releasing may destroy objects whose destructors autorelease more; keep going until empty.
    while (!_objects.empty()) {
        _draining.swap(_objects);
        for (Ref* object : _draining) {
            object->release();
        }
        _draining.clear();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

} // namespace engine
