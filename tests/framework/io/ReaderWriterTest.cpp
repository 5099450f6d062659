#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/RecordingHandler.h"
#include "framework/TempDir.h"
#include "framework/core/Log.h"
#include "framework/io/AndroidFSWrapper.h"
#include "framework/io/BinaryReader.h"
#include "framework/io/BinaryWriter.h"
#include "framework/io/FileStream.h"
#include "framework/io/LogFileConsoleHandler.h"
#include "framework/io/MemoryStream.h"
#include "framework/io/TextReader.h"

using IO::BinaryReader;
using IO::BinaryWriter;
using IO::MemoryStream;

namespace {

std::shared_ptr<MemoryStream> StreamOf(const std::string& bytes) {
    auto s = MemoryStream::Create();
    s->SetAccessMode(IO::Stream::WriteAccess);
    s->Open();
    s->Write(bytes.data(), static_cast<int>(bytes.size()));
    s->Close();
    return s;
}

std::string BytesOf(MemoryStream& s) {
    return std::string(reinterpret_cast<char*>(s.GetRawPointer()), s.GetSize());
}

} // namespace

TEST(BinaryWriter, RoundTripsEveryType) {
    auto stream = MemoryStream::Create();
    auto w = BinaryWriter::Create();
    w->SetStream(stream);
    ASSERT_TRUE(w->Open());
    Math::matrix44 m;
    m.m[3] = 9.0f;
    unsigned char bytes[] = {0, 255, 7};
    w->WriteChar(-3);
    w->WriteUChar(200);
    w->WriteBool(true);
    w->WriteShort(-2);
    w->WriteUShort(65000);
    w->WriteInt(-70000);
    w->WriteUInt(4000000000u);
    w->WriteLong(-5);
    w->WriteFloat(1.25f);
    w->WriteDouble(2.5);
    w->WriteFloat2(Math::float2(1, 2));
    w->WriteFloat3(Math::float3(3, 4, 5));
    w->WriteFloat4(Math::float4(6, 7, 8, 9));
    w->WritePoint(Math::float4(1, 2, 3, 0));
    w->WriteVector(Math::float4(1, 2, 3, 1));
    w->WriteMatrix44(m);
    w->WriteString("abc");
    w->WriteString("");
    w->WriteBlob(Util::Blob(bytes, 3));
    w->WriteRawData("raw", 3);
    w->WriteFloatAsNormalizedUByte2(-1);
    w->WriteFloatAsNormalizedUByte2(1);
    w->WriteFloatAsUnsignedNormalizedUByte2(1);
    w->Close();
    EXPECT_EQ(stream->GetSize(),
              1 + 1 + 1 + 2 + 2 + 4 + 4 + 4 + 4 + 8 + 8 + 12 + 16 + 12 + 12 + 64 + 5 + 2 + 7 + 3 + 2 + 2 + 2);

    auto r = BinaryReader::Create();
    r->SetStream(stream);
    ASSERT_TRUE(r->Open());
    EXPECT_EQ(r->ReadChar(), -3);
    EXPECT_EQ(r->ReadUChar(), 200);
    EXPECT_TRUE(r->ReadBool());
    EXPECT_EQ(r->ReadShort(), -2);
    EXPECT_EQ(r->ReadUShort(), 65000);
    EXPECT_EQ(r->ReadInt(), -70000);
    EXPECT_EQ(r->ReadUInt(), 4000000000u);
    EXPECT_EQ(r->ReadLong(), -5);
    EXPECT_EQ(r->ReadFloat(), 1.25f);
    EXPECT_EQ(r->ReadDouble(), 2.5);
    EXPECT_EQ(r->ReadFloat2(), Math::float2(1, 2));
    EXPECT_EQ(r->ReadFloat3().z, 5.0f);
    EXPECT_EQ(r->ReadFloat4(), Math::float4(6, 7, 8, 9));
    EXPECT_EQ(r->ReadPoint(), Math::float4(1, 2, 3, 1));
    EXPECT_EQ(r->ReadVector(), Math::float4(1, 2, 3, 0));
    EXPECT_EQ(r->ReadMatrix44(), m);
    EXPECT_EQ(r->ReadString(), "abc");
    EXPECT_EQ(r->ReadString(), "");
    EXPECT_EQ(r->ReadBlob(), Util::Blob(bytes, 3));
    char raw[3];
    EXPECT_EQ(r->ReadRawData(raw, 3), 3);
    EXPECT_EQ(std::string(raw, 3), "raw");
    EXPECT_EQ(r->ReadFloatFromNormalizedUByte2(), -1.0f);
    EXPECT_EQ(r->ReadFloatFromNormalizedUByte2(), 1.0f);
    EXPECT_EQ(r->ReadFloatFromUnsignedNormalizedUByte2(), 1.0f);
    EXPECT_TRUE(r->Eof());
}

TEST(BinaryWriter, StringFormAndByteOrder) {
    auto stream = MemoryStream::Create();
    auto w = BinaryWriter::Create();
    w->SetStream(stream);
    w->Open();
    w->WriteString("abc");
    w->WriteString(Util::String(std::string(70000, 'z')));
    w->SetStreamByteOrder(0);
    w->WriteInt(0x01020304);
    w->Close();
    std::string bytes = BytesOf(*stream);
    unsigned short three = 3;
    EXPECT_EQ(bytes.substr(0, 5), std::string(reinterpret_cast<char*>(&three), 2) + "abc");
    ASSERT_EQ(bytes.size(), 5u + 2 + 65535 + 4);
    auto r = BinaryReader::Create();
    r->SetStream(stream);
    r->Open();
    r->ReadString();
    EXPECT_EQ(r->ReadString().Length(), 65535);
    EXPECT_EQ(r->ReadInt(), 0x04030201);
}

TEST(BinaryReader, NeverReadsPastTheEnd) {
    struct Case {
        const char* what;
        std::string bytes;
        bool mapped;
    };
    const Case cases[] = {
        {"string length beyond the data",
         std::string("\xFF\x00"
                     "ab",
                     4),
         false},
        {"string length beyond mapped memory",
         std::string("\xFF\x00"
                     "ab",
                     4),
         true},
        {"blob length beyond the data",
         std::string("\xFF\xFF\xFF\x7F"
                     "abc",
                     7),
         false},
        {"blob length beyond mapped memory",
         std::string("\x10\x00\x00\x00"
                     "abc",
                     7),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = BinaryReader::Create();
        r->SetStream(StreamOf(c.bytes));
        r->SetMemoryMappingEnabled(c.mapped);
        ASSERT_TRUE(r->Open());
        EXPECT_EQ(r->IsMapped(), c.mapped);
        if (c.bytes.size() == 4) {
            EXPECT_EQ(r->ReadString(), "");
        } else {
            EXPECT_FALSE(r->ReadBlob().IsValid());
        }
        EXPECT_TRUE(r->Eof());
        EXPECT_EQ(r->ReadInt(), 0); // a value after the end is zero
    }

    auto r = BinaryReader::Create();
    r->SetStream(StreamOf(std::string("\x07\x01", 2)));
    r->SetMemoryMappingEnabled(true);
    r->Open();
    EXPECT_TRUE(r->ReadBool()); // any non-zero byte
    EXPECT_EQ(r->ReadInt(), 1); // cut short: the missing bytes are zero
    EXPECT_TRUE(r->Eof());
}

TEST(StreamReader, LeavesOpenAStreamTheCallerOpened) {
    auto stream = StreamOf("data");
    stream->Open();
    auto r = IO::TextReader::Create();
    r->SetStream(stream);
    r->Open();
    r->Close();
    EXPECT_TRUE(stream->IsOpen());
    stream->Close();
    r->Open();
    EXPECT_TRUE(stream->IsOpen());
    r->Close();
    EXPECT_FALSE(stream->IsOpen());
    EXPECT_FALSE(IO::TextReader::Create()->Open()); // no stream
}

TEST(TextReader, LinesAndWholeText) {
    auto r = IO::TextReader::Create();
    r->SetStream(StreamOf("ab\r\ncd"));
    r->Open();
    EXPECT_EQ(r->ReadLine(), "ab\r");
    EXPECT_EQ(r->ReadLine(), "cd");
    r->Close();
    r->Open();
    auto lines = r->ReadAllLines();
    ASSERT_EQ(lines.Size(), 2);
    EXPECT_EQ(lines[1], "cd");
    r->Close();

    r->SetStream(StreamOf(std::string("ab\0cd", 5)));
    r->Open();
    EXPECT_EQ(r->ReadAll(), "ab");
    r->SetStream(StreamOf(""));
    EXPECT_EQ(r->ReadAll(), "");
}

TEST(TextReader, FileLinesEndAtTheLastLineBreak) {
    TempDir dir;
    dir.Write("t.txt", "one\ntwo\n");
    auto file = IO::FileStream::Create();
    file->SetFileName(dir.File("t.txt").c_str());
    auto r = IO::TextReader::Create();
    r->SetStream(file);
    ASSERT_TRUE(r->Open());
    auto lines = r->ReadAllLines();
    ASSERT_EQ(lines.Size(), 2);
    EXPECT_EQ(lines[1], "two");
}

TEST(TextWriter, WritesStringsLinesAndFormats) {
    auto stream = MemoryStream::Create();
    auto w = IO::TextWriter::Create();
    w->SetStream(stream);
    w->Open();
    w->WriteChar('a');
    w->WriteString("bc");
    w->WriteFormatted("%d|", 42);
    w->WriteLine("line");
    Util::Array<Util::String> lines;
    lines.Append("x");
    lines.Append("y");
    w->WriteLines(lines);
    w->Close();
    EXPECT_EQ(BytesOf(*stream), "abc42|line\nx\ny\n");
}

TEST(LogFileConsoleHandler, WritesTimeStampedLinesWithLevelMarks) {
    TempDir dir;
    ANDROID_OS::AndroidFSWrapper::SetWritePath((dir.path + "/").c_str());
    {
        ConsoleFixture console;
        auto handler = IO::LogFileConsoleHandler::Create();
        console.server->GetConsole()->AttachHandler(handler);
        testing::internal::CaptureStderr();
        g_warning("careful\n");
        g_error("broken");
        g_confirm("not written");
        g_printf("plain\n");
        testing::internal::GetCapturedStderr();
    }
    ANDROID_OS::AndroidFSWrapper::SetWritePath("");
    std::string log = dir.Read("logfiles.txt");
    // "YYYY-MM-DD hh:mm:ss | " then the mark and the text.
    ASSERT_GE(log.size(), 22u);
    EXPECT_EQ(log.substr(4, 1) + log.substr(7, 1) + log.substr(19, 3), "-- | ");
    EXPECT_EQ(log.substr(22, 18), "[WARNING] careful\n");
    EXPECT_NE(log.find(" | [ERROR] broken\n"), std::string::npos);
    EXPECT_NE(log.find(" | plain\n"), std::string::npos);
    EXPECT_EQ(log.find("not written"), std::string::npos);
    EXPECT_EQ(IO::getTimeString().Length(), 22);
}
