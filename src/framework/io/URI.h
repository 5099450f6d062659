#pragma once

#include "framework/util/Map.h"
#include "framework/util/String.h"

namespace IO {

// A location split into its parts. Only local files are made here: splitting a text resolves its
// assigns (when an assign registry exists) and gives the scheme "file" with the text as local path.
class URI {
public:
    URI() = default;
    explicit URI(const Util::String& text);

    bool Split(const Util::String& text);
    void Clear();
    Util::String Build() const;
    Util::String GetTail() const;
    Util::String GetHostAndLocalPath() const;
    void AppendLocalPath(const Util::String& path);
    Util::Map<Util::String, Util::String> ParseQuery() const;

    bool IsEmpty() const { return m_IsEmpty; }
    const Util::String& Scheme() const { return m_Scheme; }
    const Util::String& UserInfo() const { return m_UserInfo; }
    const Util::String& Host() const { return m_Host; }
    const Util::String& Port() const { return m_Port; }
    const Util::String& LocalPath() const { return m_LocalPath; }
    const Util::String& Fragment() const { return m_Fragment; }
    const Util::String& Query() const { return m_Query; }
    void SetScheme(const Util::String& s) { m_Scheme = s; }
    void SetUserInfo(const Util::String& s) { m_UserInfo = s; }
    void SetHost(const Util::String& s) { m_Host = s; }
    void SetPort(const Util::String& s) { m_Port = s; }
    void SetLocalPath(const Util::String& s) { m_LocalPath = s; }
    void SetFragment(const Util::String& s) { m_Fragment = s; }
    void SetQuery(const Util::String& s) { m_Query = s; }

    // A path holding this marker keeps only what precedes it and its own last component.
    static const Util::String OnlyNameMarker;

private:
    bool m_IsEmpty = true;
    Util::String m_Scheme;
    Util::String m_UserInfo;
    Util::String m_Host;
    Util::String m_Port;
    Util::String m_LocalPath;
    Util::String m_Fragment;
    Util::String m_Query;
};

} // namespace IO
