#include "framework/io/Console.h"

#include "framework/io/AndroidConsoleHandler.h"

namespace IO {

CORE_IMPLEMENT_RTTI(Console, "IO::Console", &Core::RefCount::ms_Rtti, nullptr)

Console* Console::ms_pSingleton = nullptr;

std::shared_ptr<Console> Console::Create() {
    return std::make_shared<Console>();
}

Console::Console() {
    ms_pSingleton = this;
}

Console::~Console() {
    if (m_IsOpen) {
        Close();
    }
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

void Console::Open() {
    std::shared_ptr<ConsoleHandler> handler = ANDROID_OS::AndroidConsoleHandler::Create();
    handler->Open();
    m_Handlers.Insert(0, handler);
    m_IsOpen = true;
}

void Console::Close() {
    while (!m_Handlers.IsEmpty()) {
        std::shared_ptr<ConsoleHandler> handler = m_Handlers[0];
        RemoveHandler(handler);
    }
    m_IsOpen = false;
}

void Console::AttachHandler(const std::shared_ptr<ConsoleHandler>& handler) {
    handler->Open();
    m_Handlers.Insert(0, handler);
}

void Console::RemoveHandler(const std::shared_ptr<ConsoleHandler>& handler) {
    int index = m_Handlers.FindIndex(handler);
    if (index == -1) {
        return;
    }
    handler->Close();
    m_Handlers.EraseIndex(index);
}

void Console::Update() {
    for (int i = 0; i < m_Handlers.Size(); ++i) {
        m_Handlers[i]->Update();
    }
}

bool Console::HasInput() {
    for (int i = 0; i < m_Handlers.Size(); ++i) {
        if (m_Handlers[i]->HasInput()) {
            return true;
        }
    }
    return false;
}

Util::String Console::GetInput() {
    for (int i = 0; i < m_Handlers.Size(); ++i) {
        if (m_Handlers[i]->HasInput()) {
            return m_Handlers[i]->GetInput();
        }
    }
    return Util::String();
}

void Console::Dispatch(HandlerMethod method, const Util::String& text) {
    // A copy of the list: a handler may detach itself while it writes.
    Util::Array<std::shared_ptr<ConsoleHandler>> handlers(m_Handlers);
    for (int i = 0; i < handlers.Size(); ++i) {
        (handlers[i].get()->*method)(text);
    }
}

void Console::Print(const Util::String& text) {
    Dispatch(&ConsoleHandler::Print, text);
}

#define ORVIK_CONSOLE_LEVEL(method, suffix)                                                                  \
    void Console::method(const char* fmt, va_list args) {                                                    \
        Util::String text;                                                                                   \
        text.FormatArgList(fmt, args);                                                                       \
        text.Append(suffix);                                                                                 \
        Dispatch(&ConsoleHandler::method, text);                                                             \
    }                                                                                                        \
    void Console::method(const char* fmt, ...) {                                                             \
        va_list args;                                                                                        \
        va_start(args, fmt);                                                                                 \
        method(fmt, args);                                                                                   \
        va_end(args);                                                                                        \
    }

ORVIK_CONSOLE_LEVEL(Print, "")
ORVIK_CONSOLE_LEVEL(Error, "\n")
ORVIK_CONSOLE_LEVEL(Warning, "")
ORVIK_CONSOLE_LEVEL(Confirm, "")
ORVIK_CONSOLE_LEVEL(DebugOut, "")
ORVIK_CONSOLE_LEVEL(Network, "")

#undef ORVIK_CONSOLE_LEVEL

} // namespace IO
