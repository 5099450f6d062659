#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/RecordingHandler.h"
#include "framework/TempDir.h"
#include "framework/io/AndroidFSWrapper.h"
#include "framework/io/AssignRegistry.h"
#include "framework/io/FileStream.h"
#include "framework/io/IoServer.h"
#include "framework/io/MemoryStream.h"
#include "framework/io/URI.h"

using IO::MemoryStream;
using IO::Stream;

namespace {

std::string ReadRest(Stream& s) {
    std::string out;
    char c;
    while (s.Read(&c, 1) == 1) {
        out += c;
    }
    return out;
}

} // namespace

TEST(MemoryStream, GrowthAndAccessModes) {
    auto s = MemoryStream::Create();
    s->SetAccessMode(Stream::WriteAccess);
    ASSERT_TRUE(s->Open());
    s->Write("x", 1);
    EXPECT_EQ(s->GetCapacity(), 16);
    s->Write("0123456789abcdef", 16); // needs 17: max(1 + 16, 16 + 8)
    EXPECT_EQ(s->GetCapacity(), 24);
    s->Close();

    s->SetAccessMode(Stream::ReadAccess);
    s->Open();
    EXPECT_EQ(s->GetPosition(), 0);
    EXPECT_EQ(ReadRest(*s), "x0123456789abcdef");
    EXPECT_EQ(s->Read(nullptr, 4), 0);
    EXPECT_TRUE(s->Eof());
    s->Close();

    s->SetAccessMode(Stream::AppendAccess);
    s->Open();
    EXPECT_EQ(s->GetPosition(), 17);
    s->Close();

    s->SetAccessMode(Stream::WriteAccess);
    s->Open();
    EXPECT_EQ(s->GetSize(), 0);
}

TEST(MemoryStream, SeekIsClampedAndSizeChangesZeroNewBytes) {
    auto s = MemoryStream::Create();
    s->Open();
    s->Write("abcdefghij", 10);
    s->Seek(-5, Stream::SeekBegin);
    EXPECT_EQ(s->GetPosition(), 0);
    s->Seek(5, Stream::SeekEnd);
    EXPECT_EQ(s->GetPosition(), 10);
    s->Seek(-3, Stream::SeekCurrent);
    EXPECT_EQ(s->GetPosition(), 7);

    s->SetSize(4);
    EXPECT_EQ(s->GetPosition(), 4);
    s->SetSize(40); // grown bytes read as zeros, never as old or uninitialised memory
    s->Seek(0, Stream::SeekBegin);
    std::string all(40, '?');
    EXPECT_EQ(s->Read(all.data(), 40), 40);
    EXPECT_EQ(all, "abcd" + std::string(36, '\0'));

    s->Realloc(2);
    EXPECT_EQ(s->GetSize(), 2);
    EXPECT_EQ(s->GetCapacity(), 2);
    EXPECT_FALSE(s->HasRoom(1));
    EXPECT_EQ(static_cast<unsigned char*>(s->Map()), s->GetRawPointer());
    EXPECT_TRUE(s->IsMapped());
    s->Close();
    EXPECT_FALSE(s->IsMapped());
}

TEST(FileStream, ScramblingIsAppliedOnBothSidesAndSparesTheCallersBuffer) {
    TempDir dir;
    const char plain[] = "secret";
    char buffer[7];
    std::memcpy(buffer, plain, 7);
    auto out = IO::FileStream::Create();
    out->SetFileName(dir.File("s.bin").c_str());
    out->SetAccessMode(Stream::WriteAccess);
    out->SetEncrtpyDecrypt(true);
    ASSERT_TRUE(out->Open());
    out->Write(buffer, 6);
    out->Close();
    EXPECT_STREQ(buffer, plain);

    std::string onDisk = dir.Read("s.bin");
    ASSERT_EQ(onDisk.size(), 6u);
    EXPECT_NE(onDisk, "secret");
    std::string unscrambled = onDisk;
    IO::encryptDecrypt(unscrambled.data(), 6);
    EXPECT_EQ(unscrambled, "secret");

    auto in = IO::FileStream::Create();
    in->SetFileName(dir.File("s.bin").c_str());
    in->SetEncrtpyDecrypt(true);
    ASSERT_TRUE(in->Open());
    EXPECT_EQ(in->GetSize(), 6);
    EXPECT_EQ(ReadRest(*in), "secret");
    in->Close();
    in->SetEncrtpyDecrypt(false);
    in->Open();
    EXPECT_EQ(ReadRest(*in), onDisk);
}

TEST(FileStream, MissingFilesMappingAndClosedStreams) {
    TempDir dir;
    auto missing = IO::FileStream::Create();
    missing->SetFileName(dir.File("none").c_str());
    EXPECT_FALSE(missing->Open());
    EXPECT_FALSE(missing->IsOpen());
    char c;
    EXPECT_EQ(missing->Read(&c, 1), 0); // harmless without a handle
    missing->Write("x", 1);
    EXPECT_EQ(missing->GetSize(), 0);
    EXPECT_EQ(missing->Map(), nullptr);

    dir.Write("f.txt", "whole file");
    auto s = IO::FileStream::Create();
    s->SetFileName(dir.File("f.txt").c_str());
    ASSERT_TRUE(s->Open());
    auto* mapped = static_cast<char*>(s->Map());
    EXPECT_EQ(std::string(mapped, 10), "whole file");
    s->Close();
    EXPECT_FALSE(s->IsMapped());

    s->SetAccessMode(Stream::ReadWriteAccess);
    ASSERT_TRUE(s->Open());
    s->Seek(6, Stream::SeekBegin);
    s->Write("F", 1);
    s->Close();
    EXPECT_EQ(dir.Read("f.txt"), "whole File");

    s->SetAccessMode(Stream::AppendAccess);
    s->Open();
    s->Write("!", 1);
    s->Close();
    EXPECT_EQ(dir.Read("f.txt"), "whole File!");
}

TEST(FSWrapper, FilesAndDirectories) {
    using ANDROID_OS::AndroidFSWrapper;
    TempDir dir;
    Util::String base = dir.path.c_str();
    EXPECT_TRUE(AndroidFSWrapper::CreateDirectory(base + "/sub"));
    EXPECT_TRUE(AndroidFSWrapper::CreateDirectory(base + "/sub/deeper"));
    EXPECT_FALSE(AndroidFSWrapper::CreateDirectory(base + "/no/parent"));
    dir.Write("a.XML", "1");
    dir.Write("b.txt", "2");
    dir.Write("sub/deeper/c.txt", "3");

    auto files = AndroidFSWrapper::ListFiles(base, "*.xml");
    ASSERT_EQ(files.Size(), 1);
    EXPECT_EQ(files[0], "a.XML");
    EXPECT_EQ(AndroidFSWrapper::ListFiles(base, "*").Size(), 2);
    auto dirs = AndroidFSWrapper::ListDirectories(base, "*");
    ASSERT_EQ(dirs.Size(), 1);
    EXPECT_EQ(dirs[0], "sub");
    EXPECT_EQ(AndroidFSWrapper::ListFiles(base + "/absent", "*").Size(), 0);

    EXPECT_TRUE(AndroidFSWrapper::FileExists(base + "/a.XML"));
    EXPECT_TRUE(AndroidFSWrapper::DirectoryExists(base + "/sub"));
    EXPECT_FALSE(AndroidFSWrapper::DirectoryExists(base + "/a.XML"));

    EXPECT_FALSE(AndroidFSWrapper::RenameFile(base + "/", "a.XML", "b.txt"));
    EXPECT_EQ(dir.Read("b.txt"), "2");
    EXPECT_TRUE(AndroidFSWrapper::RenameFile(base + "/", "a.XML", "d.xml"));
    EXPECT_EQ(dir.Read("d.xml"), "1");

    EXPECT_FALSE(AndroidFSWrapper::IsReadOnly(base + "/d.xml"));
    AndroidFSWrapper::SetReadOnly(base + "/d.xml", true);
    EXPECT_TRUE(AndroidFSWrapper::IsReadOnly(base + "/d.xml"));
    AndroidFSWrapper::SetReadOnly(base + "/d.xml", false);
    EXPECT_FALSE(AndroidFSWrapper::IsReadOnly(base + "/missing"));

    EXPECT_TRUE(AndroidFSWrapper::DeleteFile(base + "/d.xml"));
    EXPECT_FALSE(AndroidFSWrapper::DeleteFile(base + "/d.xml"));
    EXPECT_TRUE(AndroidFSWrapper::DeleteDirectory(base + "/sub"));
    EXPECT_FALSE(AndroidFSWrapper::DirectoryExists(base + "/sub"));
    EXPECT_FALSE(AndroidFSWrapper::DeleteDirectory(base + "/sub"));
}

TEST(FSWrapper, RelativePathsGoBehindTheWritePathAndOddOriginsSeekFromTheStart) {
    using ANDROID_OS::AndroidFSWrapper;
    TempDir dir;
    AndroidFSWrapper::SetWritePath((dir.path + "/").c_str());
    FILE* f = AndroidFSWrapper::OpenFile("rel.txt", Stream::WriteAccess, Stream::SequentialPattern);
    ASSERT_NE(f, nullptr);
    AndroidFSWrapper::Write(f, "abcdef", 6);
    AndroidFSWrapper::Seek(f, 2, static_cast<Stream::ENUM_SEEK_ORIGIN>(7));
    EXPECT_EQ(AndroidFSWrapper::Tell(f), 2);
    AndroidFSWrapper::CloseFile(f);
    EXPECT_EQ(dir.Read("rel.txt"), "abcdef");

    ConsoleFixture console;
    testing::internal::CaptureStderr();
    f = AndroidFSWrapper::OpenFile("rel.txt", Stream::ReadAccess, Stream::SequentialPattern);
    char buffer[8];
    EXPECT_EQ(AndroidFSWrapper::Read(f, buffer, 8), 6);
    EXPECT_EQ(AndroidFSWrapper::Read(f, buffer, 8), 0);
    AndroidFSWrapper::CloseFile(f);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(console.handler->lines,
              (std::vector<std::string>{"P:AndroidFSWrapper::OpenFile " + dir.path + "/rel.txt\n",
                                        "E:FSWrapper: ReadFile() failed\n\n"}));
    EXPECT_EQ(AndroidFSWrapper::GetFullPath("x"), (dir.path + "/x").c_str());
    AndroidFSWrapper::SetWritePath("");
    EXPECT_EQ(AndroidFSWrapper::OpenFile(dir.File("none").c_str(), Stream::ReadWriteAccess,
                                         Stream::SequentialPattern),
              nullptr);
}

TEST(Assigns, ResolveAndReplace) {
    auto registry = IO::AssignRegistry::Create();
    registry->Setup();
    EXPECT_EQ(registry->ResolveAssignsInString("data:tables/items.xml"), "data/tables/items.xml");
    EXPECT_EQ(registry->ResolveAssignsInString("c:\\dir\\file\\"), "c:/dir/file");
    EXPECT_EQ(registry->ResolveAssignsInString("plain\\path//"), "plain/path");
    EXPECT_EQ(registry->ResolveAssignsInString("export:file"), ""); // root is the empty write path
    EXPECT_EQ(registry->ResolveAssignsInString("unknown:file"), "unknown:file");

    registry->SetAssign(IO::Assign("data", "/abs/"));
    registry->SetAssign(IO::Assign("loop", "loop:"));
    EXPECT_EQ(registry->ResolveAssignsInString("data:x"), "/abs//x");
    EXPECT_EQ(registry->ResolveAssignsInString("loop:x"), "loop:x"); // ends instead of hanging
    int dataCount = 0;
    for (const IO::Assign& a : registry->GetAllAssigns()) {
        dataCount += a.Key() == "data" ? 1 : 0;
    }
    EXPECT_EQ(dataCount, 1);
    EXPECT_EQ(registry->GetAssign("sound"), "sound_low");
    registry->ClearAssign("sound");
    EXPECT_FALSE(registry->HasAssign("sound"));
    EXPECT_EQ(IO::AssignRegistry::Instance(), registry.get());
}

TEST(URI, SplitBuildAndQuery) {
    ASSERT_EQ(IO::AssignRegistry::Instance(), nullptr);
    IO::URI bare(Util::String("name.xml"));
    EXPECT_EQ(bare.Scheme(), "file");
    EXPECT_EQ(bare.LocalPath(), "name.xml");
    EXPECT_EQ(bare.Build(), "file:///name.xml");

    IO::URI marked(Util::String("folder/onlyname/x/y/file.png"));
    EXPECT_EQ(marked.LocalPath(), "folder/file.png");

    IO::URI full;
    full.SetScheme("http");
    full.SetUserInfo("me");
    full.SetHost("host");
    full.SetPort("80");
    full.SetLocalPath("p");
    full.SetFragment("f");
    full.SetQuery("a=1&b&c=3=4&d=2");
    EXPECT_EQ(full.Build(), "http://me@host:80/p#f?a=1&b&c=3=4&d=2");
    EXPECT_EQ(full.GetTail(), "p#f?a=1&b&c=3=4&d=2");
    EXPECT_EQ(full.GetHostAndLocalPath(), "//host/p");
    auto query = full.ParseQuery();
    ASSERT_EQ(query.Size(), 2);
    EXPECT_EQ(query["d"], "2");

    IO::URI dot;
    dot.SetLocalPath("./x");
    EXPECT_EQ(dot.GetHostAndLocalPath(), "x");
    dot.AppendLocalPath("y");
    EXPECT_EQ(dot.LocalPath(), "./x/y");
    dot.Clear();
    EXPECT_TRUE(dot.IsEmpty());

    {
        auto registry = IO::AssignRegistry::Create();
        registry->Setup();
        EXPECT_EQ(IO::URI(Util::String("data:a\\b")).LocalPath(), "data/a/b");
    }
    IO::IoServer server;
    auto stream = server.CreateStream(IO::URI(Util::String("data:z")));
    EXPECT_EQ(stream->GetURI().LocalPath(), "data/z");
    EXPECT_EQ(stream->GetRtti()->GetName(), "IO::FileStream");
    EXPECT_TRUE(stream->GetFileName().IsEmpty());
}
