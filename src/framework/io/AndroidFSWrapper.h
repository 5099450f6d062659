#pragma once

#include <cstdio>

#include "framework/io/Stream.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"

namespace ANDROID_OS {

// The framework's only contact with the file system: static operations over the standard file
// functions. A relative path is put behind the write path, which is empty unless the program sets it.
class AndroidFSWrapper {
public:
    static FILE* OpenFile(const Util::String& path, IO::Stream::ENUM_ACCESS_MODE mode,
                          IO::Stream::ENUM_ACCESS_PATTERN pattern);
    static void CloseFile(FILE* handle);
    static void Write(FILE* handle, const void* data, int n);
    static int Read(FILE* handle, void* buffer, int n);
    static void Seek(FILE* handle, int offset, IO::Stream::ENUM_SEEK_ORIGIN origin);
    static int Tell(FILE* handle);
    static void Flush(FILE* handle);
    static bool Eof(FILE* handle);
    static int GetFileSize(FILE* handle);

    static void SetReadOnly(const Util::String& path, bool readOnly);
    static bool IsReadOnly(const Util::String& path);
    static bool DeleteFile(const Util::String& path);
    static bool DeleteDirectory(const Util::String& path);
    static bool FileExists(const Util::String& path);
    static bool DirectoryExists(const Util::String& path);
    static bool CreateDirectory(const Util::String& path);
    static bool RenameFile(const Util::String& directory, const Util::String& from, const Util::String& to);
    // Names in the directory matching the pattern (letter case ignored): plain files, or directories.
    static Util::Array<Util::String> ListFiles(const Util::String& directory, const Util::String& pattern);
    static Util::Array<Util::String> ListDirectories(const Util::String& directory,
                                                     const Util::String& pattern);

    static Util::String GetHomeDirectory() { return ms_WritePath; }
    static Util::String GetUserDirectory() { return ms_WritePath; }
    static Util::String GetFullPath(const Util::String& name);
    static void SetWritePath(const Util::String& path) { ms_WritePath = path; }

    static Util::String ms_WritePath;
    static void* ms_pAssetmgr;

private:
    static Util::String Resolve(const Util::String& path);
    static Util::Array<Util::String> List(const Util::String& directory, const Util::String& pattern,
                                          bool directories);
};

// Removes a directory with everything in it: 0 on success, otherwise the first failing result.
int remove_directory(const char* path);

} // namespace ANDROID_OS
