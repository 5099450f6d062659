#include "framework/io/ConsoleHandler.h"

namespace IO {

CORE_IMPLEMENT_CLASS(ConsoleHandler, "IO::ConsoleHandler", &Core::RefCount::ms_Rtti, nullptr)

ConsoleHandler::~ConsoleHandler() {
    m_IsOpen = false;
}

void ConsoleHandler::Open() {
    m_IsOpen = true;
}

void ConsoleHandler::Close() {
    m_IsOpen = false;
}

// The base handler drops every message.
void ConsoleHandler::Update() {}
void ConsoleHandler::Print(const Util::String&) {}
void ConsoleHandler::Error(const Util::String&) {}
void ConsoleHandler::Warning(const Util::String&) {}
void ConsoleHandler::Confirm(const Util::String&) {}
void ConsoleHandler::DebugOut(const Util::String&) {}
void ConsoleHandler::Network(const Util::String&) {}

bool ConsoleHandler::HasInput() {
    return false;
}

Util::String ConsoleHandler::GetInput() {
    return Util::String();
}

} // namespace IO
