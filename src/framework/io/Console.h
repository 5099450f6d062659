#pragma once

#include <cstdarg>
#include <memory>

#include "framework/core/RefCount.h"
#include "framework/io/ConsoleHandler.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"

namespace IO {

// The sink of the log functions: formats each message once and hands it to every attached handler,
// the most recently attached first. One console exists at a time.
class Console : public Core::RefCount {
    CORE_DECLARE_CLASS_NO_CREATE(Console)
public:
    static std::shared_ptr<Console> Create();
    static Console* Instance() { return ms_pSingleton; }

    Console();
    ~Console() override;

    // Attaches and opens the system-log handler.
    void Open();
    void Close();
    bool IsOpen() const { return m_IsOpen; }

    void AttachHandler(const std::shared_ptr<ConsoleHandler>& handler);
    void RemoveHandler(const std::shared_ptr<ConsoleHandler>& handler);
    const Util::Array<std::shared_ptr<ConsoleHandler>>& GetHandlers() const { return m_Handlers; }

    void Update();
    bool HasInput();
    Util::String GetInput();

    void Print(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void Print(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    void Print(const Util::String& text);
    // Error alone ends the text with a line break.
    void Error(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void Error(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    void Warning(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void Warning(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    void Confirm(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void Confirm(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    void DebugOut(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void DebugOut(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    void Network(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void Network(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));

private:
    using HandlerMethod = void (ConsoleHandler::*)(const Util::String&);
    void Dispatch(HandlerMethod method, const Util::String& text);

    static Console* ms_pSingleton;
    Util::Array<std::shared_ptr<ConsoleHandler>> m_Handlers;
    bool m_IsOpen = false;
};

} // namespace IO
