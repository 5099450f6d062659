/*
 * Builds XML documents in memory, reads them through XmlReader and compares what XmlWriter
 * produces with exact text. StreamOf fills a MemoryStream and closes it, and ReaderOf hands that
 * closed stream to a reader, which parses it in Open. After that the reader works as a cursor over
 * the parsed tree, so the order of the navigation calls inside a test matters. The writer tests go
 * the other way: nodes and attributes are collected first, and the text is in the stream once the
 * writer is closed or destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/RecordingHandler.h"
#include "framework/io/MemoryStream.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlWriter.h"

using IO::MemoryStream;

namespace {

// Returns the stream closed but with its bytes kept, so that the reader can open it itself. The
// size is passed explicitly, so an empty string gives a stream of zero bytes.
std::shared_ptr<MemoryStream> StreamOf(const std::string& bytes) {
    auto s = MemoryStream::Create();
    s->SetAccessMode(IO::Stream::WriteAccess);
    s->Open();
    s->Write(bytes.data(), static_cast<int>(bytes.size()));
    s->Close();
    return s;
}

std::shared_ptr<IO::XmlReader> ReaderOf(const std::string& text) {
    auto r = IO::XmlReader::Create();
    r->SetStream(StreamOf(text));
    return r;
}

const char* const Sample = "<root a=\"1\" b=\"yes\">\n"
                           "  <item name=\"first\" v=\"1 2 3\"/>\n"
                           "  <other><deep/></other>\n"
                           "  <item name=\"second\">text</item>\n"
                           "</root>\n";

} // namespace

TEST(XmlReader, LoadsWithLeadingSpaceAndByteOrderMarkButNotEmptyDocuments) {
    // The character after \xBF must not be a hex digit, because a hex escape takes in as many
    // digits as follow; here '<' ends it.
    auto bom = ReaderOf("  \n\xEF\xBB\xBF<r/>");
    ASSERT_TRUE(bom->Open());
    EXPECT_TRUE(bom->HadByteOrderMark());
    EXPECT_EQ(bom->GetCurrentNodeName(), "r");
    EXPECT_FALSE(bom->GetStream()->IsOpen()); // the tree holds everything

    // Four ways to have no usable document: no bytes, white space alone, an element without its
    // end tag, and a byte order mark followed by nothing but spaces.
    for (const char* bad : {"", "  \n\t ", "<unclosed>", "\xEF\xBB\xBF  "}) {
        auto r = ReaderOf(bad);
        EXPECT_FALSE(r->Open()) << bad;
        // A failed reader stays harmless.
        EXPECT_FALSE(r->HasNode("x"));
        EXPECT_EQ(r->GetString("x"), "");
        EXPECT_FALSE(r->SetToFirstChild());
        EXPECT_EQ(r->GetCurrentNodeName(), "");
    }
}

TEST(XmlReader, NavigatesChildrenSiblingsAndParents) {
    auto r = ReaderOf(Sample);
    ASSERT_TRUE(r->Open());
    EXPECT_TRUE(r->HasNode("item"));
    EXPECT_FALSE(r->HasNode("deep")); // only deeper
    EXPECT_TRUE(r->HasNode("other/deep"));
    // A leading slash starts at the document, so the path has to name the root element first; the
    // "." step stays on the same node.
    EXPECT_TRUE(r->HasNode("/root/other/./deep"));

    std::vector<std::string> names;
    // The named first call steps down into the first "item", and the named next call skips
    // "other". When no further "item" follows, that call returns false and moves the cursor back
    // up, so the loop needs no SetToParent.
    if (r->SetToFirstChild("item")) {
        do {
            names.push_back(r->GetString("name").AsCharPtr());
        } while (r->SetToNextChild("item"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(r->GetCurrentNodeName(), "root"); // the loop ends on the parent

    ASSERT_TRUE(r->SetToFirstChild());
    EXPECT_EQ(r->GetCurrentNodeName(), "item");
    ASSERT_TRUE(r->SetToNextChild());
    EXPECT_EQ(r->GetCurrentNodeName(), "other");
    // The path is relative to the cursor, which is on "other" here; from the root the same name
    // would not be found.
    r->SetToNode("deep");
    EXPECT_EQ(r->GetCurrentNodePath(), "/root/other/deep");
    EXPECT_TRUE(r->SetToParent());
    EXPECT_TRUE(r->SetToParent());
    // A refused move leaves the cursor where it was, on the root element.
    EXPECT_FALSE(r->SetToParent()); // the document is above the root element
    EXPECT_EQ(r->GetCurrentNodeName(), "root");
}

TEST(XmlReader, MissingNodesAndAttributesAreLogged) {
    ConsoleFixture console;
    auto r = ReaderOf(Sample);
    ASSERT_TRUE(r->Open());
    // Keeps the expected error output out of the test log; the captured text is thrown away below,
    // and the checks use the recorded lines.
    testing::internal::CaptureStderr();
    r->SetToNode("absent");
    EXPECT_EQ(r->GetCurrentNodeName(), "root");
    EXPECT_EQ(r->GetInt("missing"), 0);
    EXPECT_EQ(r->FindNode(".."), nullptr);
    // The three failing calls above have logged one line apiece. The count is taken here to show
    // that the optional getters add none, whether they fall back to the default (7) or find the
    // attribute ("1").
    int before = static_cast<int>(console.handler->lines.size());
    EXPECT_EQ(r->GetOptInt("missing", 7), 7);
    EXPECT_EQ(r->GetOptString("a", "x"), "1");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(static_cast<int>(console.handler->lines.size()), before);
    // Stops the test before the indexing below could run past the end of the recorded lines.
    ASSERT_EQ(before, 3);
    EXPECT_EQ(console.handler->lines[0], "E:XmlReader::SetToNode(absent): node to found!\n");
    EXPECT_EQ(console.handler->lines[1], "E:XmlReader: attribute 'missing' doesn't exist on node 'root'!\n");
    EXPECT_EQ(console.handler->lines[2], "E:XmlStream::FindNode(..): path points above root node!\n");
}

TEST(XmlReader, TypedAttributesAndContent) {
    auto r = ReaderOf("<r b=\"yes\" i=\"-4\" f=\"0.5\" v=\"1 2 3\" m=\"1 2\">body</r>");
    ASSERT_TRUE(r->Open());
    EXPECT_TRUE(r->GetBool("b"));
    EXPECT_EQ(r->GetInt("i"), -4);
    EXPECT_EQ(r->GetLong("i"), -4);
    EXPECT_EQ(r->GetFloat("f"), 0.5f);
    EXPECT_EQ(r->GetFloat2("v"), Math::float2(1, 5));
    // The attribute holds three numbers, so the fourth component comes out as 0.
    EXPECT_EQ(r->GetFloat4("v"), Math::float4(1, 2, 3, 0));
    // Elements without a number become 0 and do not keep the 1 that a default matrix has on its
    // diagonal.
    EXPECT_EQ(r->GetMatrix44("m").m[15], 0.0f);
    EXPECT_EQ(r->GetOptFloat3("none", Math::float3(1, 1, 1)).y, 1.0f);
    auto attrs = r->GetAttrs();
    ASSERT_EQ(attrs.Size(), 5);
    // Names come back in document order, so the fifth one is the last written.
    EXPECT_EQ(attrs[4], "m");
    EXPECT_TRUE(r->HasContent());
    EXPECT_EQ(r->GetContent(), "body");
}

TEST(XmlWriter, PrintsTheDocumentWhenClosed) {
    auto stream = MemoryStream::Create();
    auto w = IO::XmlWriter::Create();
    w->SetStream(stream);
    ASSERT_TRUE(w->Open());
    w->BeginNode("Config");
    w->SetFloat("half", 0.5f);
    w->SetBool("on", true);
    w->SetString("q", "say \"hi\" & <go>");
    w->SetInt("q2", 3);
    // Setting a name again replaces the value in place: q2 is printed once, as text, with the
    // earlier 3 gone.
    w->SetString("q2", "replaced");
    w->BeginNode("text");
    w->WriteContent("one line");
    w->EndNode();
    w->BeginNode("outer");
    w->BeginNode("inner");
    w->SetFloat2("v", Math::float2(1, 2));
    w->EndNode();
    w->WriteComment("note");
    w->EndNode();
    // Closes Config itself; the four BeginNode calls are matched by four EndNode calls.
    w->EndNode();
    w->Close();
    EXPECT_FALSE(stream->IsOpen());

    // Built with an explicit length, so the buffer needs no terminating zero.
    std::string text(reinterpret_cast<char*>(stream->GetRawPointer()), stream->GetSize());
    // The text is compared byte for byte, which fixes the four-space indent, the six decimals, the
    // comma without a space in vectors, and the single quotes around a value that contains a
    // double quote.
    EXPECT_EQ(
        text,
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
        "<Config half=\"0.500000\" on=\"true\" q='say &quot;hi&quot; &amp; &lt;go&gt;' q2=\"replaced\">\n"
        "    <text>one line</text>\n"
        "    <outer>\n"
        "        <inner v=\"1.000000,2.000000\" />\n"
        "        <!--note-->\n"
        "    </outer>\n"
        "</Config>\n");

    auto r = IO::XmlReader::Create();
    r->SetStream(stream);
    ASSERT_TRUE(r->Open());
    // Reading the writer's own output turns the entities back into the original characters.
    EXPECT_EQ(r->GetString("q"), "say \"hi\" & <go>");
}

TEST(XmlWriter, MatrixFormAndWritingOnDestruction) {
    auto stream = MemoryStream::Create();
    {
        // The block ends the writer's life with node "m" still open and without a call to Close,
        // so the text checked below can come from nothing but its destruction.
        auto w = IO::XmlWriter::Create();
        w->SetStream(stream);
        w->Open();
        w->BeginNode("m");
        w->SetMatrix44("v", Math::matrix44());
        w->SetLong("l", -3);
        w->SetFloat3("f3", Math::float3(1, 2, 3));
        w->SetFloat4("f4", Math::float4(1, 2, 3, 4));
    }
    std::string text(reinterpret_cast<char*>(stream->GetRawPointer()), stream->GetSize());
    // Matrix elements are separated by a comma and a space, unlike the vectors below. The prefix
    // covers the first six numbers of the identity, up to the second diagonal 1.
    EXPECT_NE(text.find("v=\"1.000000, 0.000000, 0.000000, 0.000000, 0.000000, 1.000000"), std::string::npos);
    EXPECT_NE(
        text.find(" l=\"-3\" f3=\"1.000000,2.000000,3.000000\" f4=\"1.000000,2.000000,3.000000,4.000000\""),
        std::string::npos);

    auto failed = IO::XmlWriter::Create();
    EXPECT_FALSE(failed->Open()); // no stream
    // Calls on a writer that failed to open must do no harm, so callers need not guard them.
    failed->BeginNode("x");
    failed->Close();
}
