#include "framework/io/AssignRegistry.h"

#include "framework/io/AndroidFSWrapper.h"

namespace IO {

CORE_IMPLEMENT_RTTI(AssignRegistry, "IO::AssignRegistry", &Core::RefCount::ms_Rtti, nullptr)

AssignRegistry* AssignRegistry::ms_pSingleton = nullptr;

std::shared_ptr<AssignRegistry> AssignRegistry::Create() {
    return std::make_shared<AssignRegistry>();
}

AssignRegistry::AssignRegistry() : m_Assigns(128) {
    ms_pSingleton = this;
}

AssignRegistry::~AssignRegistry() {
    if (m_IsValid) {
        Discard();
    }
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

void AssignRegistry::Setup() {
    m_IsValid = true;
    SetupProjectAssigns();
}

void AssignRegistry::Discard() {
    m_Assigns.Clear();
    m_IsValid = false;
}

void AssignRegistry::SetupProjectAssigns() {
    SetAssign(Assign("root", ANDROID_OS::AndroidFSWrapper::GetHomeDirectory()));
    SetAssign(Assign("export", "root:"));
    SetAssign(Assign("data", "data"));
    SetAssign(Assign("sprite", "sprite"));
    SetAssign(Assign("level", "level"));
    SetAssign(Assign("ui", "ui"));
    SetAssign(Assign("sound", "sound_low"));
    SetAssign(Assign("shader", "shader"));
}

void AssignRegistry::SetAssign(const Assign& assign) {
    m_Assigns.Erase(assign.Key());
    m_Assigns.Add(assign);
}

bool AssignRegistry::HasAssign(const Util::String& name) const {
    return m_Assigns.Contains(name);
}

Util::String AssignRegistry::GetAssign(const Util::String& name) const {
    const Util::String* path = m_Assigns.Find(name);
    return path ? *path : Util::String();
}

void AssignRegistry::ClearAssign(const Util::String& name) {
    m_Assigns.Erase(name);
}

Util::Array<Assign> AssignRegistry::GetAllAssigns() const {
    return m_Assigns.Content();
}

URI AssignRegistry::ResolveAssigns(const URI& uri) const {
    return URI(ResolveAssignsInString(uri.Build()));
}

Util::String AssignRegistry::ResolveAssignsInString(const Util::String& text) const {
    Util::String result = text;
    // Assigns may lead to other assigns; a loop of them must not hang the program.
    for (int depth = 0; depth < 32; ++depth) {
        int colon = result.FindCharIndex(':', 0);
        if (colon < 2) { // no colon, or a drive letter's
            break;
        }
        Util::String name = result.ExtractRange(0, colon);
        const Util::String* path = m_Assigns.Find(name);
        if (path == nullptr) {
            break;
        }
        Util::String rest = result.ExtractToEnd(colon + 1);
        if (path->IsEmpty()) {
            result.Clear();
            break;
        }
        Util::String next = *path;
        int n = next.Length();
        bool endsInColon = next[n - 1] == ':' || (n >= 2 && next[n - 2] == ':' && next[n - 1] == '/');
        if (!endsInColon) {
            next.Append("/");
        }
        next.Append(rest);
        result = next;
    }
    result.ReplaceChars("\\", '/');
    result.TrimRight("/");
    return result;
}

} // namespace IO
