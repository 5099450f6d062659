#pragma once

#include "framework/core/RefCount.h"
#include "framework/util/String.h"

namespace IO {

// A destination of console output. The console hands every message to each attached handler; the base
// class drops everything, and a subclass writes the levels it cares about somewhere.
class ConsoleHandler : public Core::RefCount {
    CORE_DECLARE_CLASS(ConsoleHandler)
public:
    ~ConsoleHandler() override;

    virtual void Open();
    virtual void Close();
    virtual void Update();
    virtual void Print(const Util::String& text);
    virtual void Error(const Util::String& text);
    virtual void Warning(const Util::String& text);
    virtual void Confirm(const Util::String& text);
    virtual void DebugOut(const Util::String& text);
    virtual void Network(const Util::String& text);
    virtual bool HasInput();
    virtual Util::String GetInput();

    bool IsOpen() const { return m_IsOpen; }

private:
    bool m_IsOpen = false;
};

} // namespace IO
