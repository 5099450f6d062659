/*
 * Takes a text as the location of a local file and joins the parts of a location back into text.
 * Split, which the text constructor also runs, resets every part and then fills just the scheme
 * and the local path; user info, host, port, fragment and query stay empty until their setters are
 * called. Build, GetTail and GetHostAndLocalPath join the parts that are set, and ParseQuery cuts
 * the query into pairs.
 */
#include "framework/io/URI.h"

#include "framework/io/AssignRegistry.h"

namespace IO {

const Util::String URI::OnlyNameMarker("onlyname");

URI::URI(const Util::String& text) {
    Split(text);
}

void URI::Clear() {
    m_IsEmpty = true;
    m_Scheme.Clear();
    m_UserInfo.Clear();
    m_Host.Clear();
    m_Port.Clear();
    m_LocalPath.Clear();
    m_Fragment.Clear();
    m_Query.Clear();
}

bool URI::Split(const Util::String& text) {
    Clear();
    m_IsEmpty = false;
    Util::String path = text;
    // Assigns are resolved before the marker is looked for, so a marker brought in by an assign
    // counts as well.
    if (AssignRegistry* assigns = AssignRegistry::Instance()) {
        path = assigns->ResolveAssignsInString(text);
    }
    // In "a/onlyname/b/c.txt" the marker is at 2 and the last slash after it leaves "c.txt", so
    // the path becomes "a/c.txt". With no slash after the marker the rest goes back whole:
    // "a/onlyname.txt" stays as it was.
    int marker = path.FindStringIndex(OnlyNameMarker, 0);
    if (marker != -1) {
        Util::String rest = path.ExtractToEnd(marker);
        int slash = -1;
        for (int i = rest.FindCharIndex('/', 0); i != -1; i = rest.FindCharIndex('/', i + 1)) {
            slash = i;
        }
        path.TerminateAtIndex(marker);
        path.Append(slash == -1 ? rest : rest.ExtractToEnd(slash + 1));
    }
    m_Scheme = "file";
    m_LocalPath = path;
    return true;
}

Util::String URI::Build() const {
    Util::String text;
    if (!m_Scheme.IsEmpty()) {
        text.Append(m_Scheme);
        text.Append("://");
    }
    if (!m_UserInfo.IsEmpty()) {
        text.Append(m_UserInfo);
        text.Append("@");
    }
    text.Append(m_Host);
    if (!m_Port.IsEmpty()) {
        text.Append(":");
        text.Append(m_Port);
    }
    if (!m_LocalPath.IsEmpty()) {
        text.Append("/");
        text.Append(m_LocalPath);
    }
    if (!m_Fragment.IsEmpty()) {
        text.Append("#");
        text.Append(m_Fragment);
    }
    if (!m_Query.IsEmpty()) {
        text.Append("?");
        text.Append(m_Query);
    }
    return text;
}

Util::String URI::GetTail() const {
    Util::String text = m_LocalPath;
    if (!m_Fragment.IsEmpty()) {
        text.Append("#");
        text.Append(m_Fragment);
    }
    if (!m_Query.IsEmpty()) {
        text.Append("?");
        text.Append(m_Query);
    }
    return text;
}

Util::String URI::GetHostAndLocalPath() const {
    Util::String text;
    if (!m_Host.IsEmpty()) {
        text.Append("//");
        text.Append(m_Host);
        text.Append("/");
    }
    text.Append(m_LocalPath);
    // Applies only without a host, since a host puts "//" in front: "./a.txt" gives "a.txt", while
    // a bare "./" is kept.
    if (text.Length() > 2 && text[0] == '.' && text[1] == '/') {
        text = text.ExtractToEnd(2);
    }
    return text;
}

void URI::AppendLocalPath(const Util::String& path) {
    m_LocalPath.Append("/");
    m_LocalPath.Append(path);
}

Util::Map<Util::String, Util::String> URI::ParseQuery() const {
    Util::Map<Util::String, Util::String> pairs;
    Util::Array<Util::String> pieces = m_Query.Tokenize("&");
    for (const Util::String& piece : pieces) {
        Util::Array<Util::String> parts = piece.Tokenize("=");
        // A piece that is not one name and one value is dropped: "a=1&b" adds just a.
        if (parts.Size() == 2) {
            pairs.Add(parts[0], parts[1]);
        }
    }
    return pairs;
}

} // namespace IO
