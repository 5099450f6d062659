#include "framework/io/IoServer.h"

#include "framework/io/AssignRegistry.h"
#include "framework/io/FileStream.h"

namespace IO {

CORE_IMPLEMENT_RTTI(IoServer, "IO::IoServer", &Core::RefCount::ms_Rtti, nullptr)

IoServer* IoServer::ms_pSingleton = nullptr;

namespace {

// A registry made by the server lives for the rest of the process.
std::shared_ptr<AssignRegistry>& OwnedRegistry() {
    static std::shared_ptr<AssignRegistry> registry;
    return registry;
}

} // namespace

std::shared_ptr<IoServer> IoServer::Create() {
    return std::make_shared<IoServer>();
}

IoServer::IoServer() {
    ms_pSingleton = this;
    m_pAssigns = AssignRegistry::Instance();
    if (m_pAssigns == nullptr) {
        OwnedRegistry() = AssignRegistry::Create();
        m_pAssigns = OwnedRegistry().get();
        m_pAssigns->Setup();
    }
}

IoServer::~IoServer() {
    m_pAssigns = nullptr;
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

std::shared_ptr<Stream> IoServer::CreateStream(const URI& uri) const {
    std::shared_ptr<FileStream> stream = FileStream::Create();
    stream->SetURI(uri);
    return stream;
}

} // namespace IO
