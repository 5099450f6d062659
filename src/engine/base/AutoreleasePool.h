#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// AutoreleasePool holds the counts that autorelease() hands over and gives them back when it is
// drained, which the director does at the end of every frame. An object that nobody retained by
// then is destroyed; objects autoreleased while draining are released in the same drain.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;

    std::vector<Ref*> _objects;
    std::vector<Ref*> _draining;
};

} // namespace engine
