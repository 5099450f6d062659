#pragma once

namespace engine {

// Ref is the root of every engine object that is shared between owners: nodes, actions, listeners,
// touches. It carries an intrusive count that starts at 1 for the creator; autorelease() hands that
// first count to the current autorelease pool, which gives it back at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

} // namespace engine
