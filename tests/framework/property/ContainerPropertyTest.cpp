/*
 * Checks how array, map and multi-map properties move between objects and their XML, binary and
 * text forms. The tests fill a Lists object by hand or by parsing a small XML body through
 * ReadLists, then look straight into its containers. Round trips run through ToXml, ToBin and
 * FromBin from the fixtures header, so writer and reader are held against one another. Tests that
 * expect log lines create a ConsoleFixture before the read and compare the lines its handler has
 * recorded.
 */
#include <gtest/gtest.h>

#include "framework/RecordingHandler.h"
#include "framework/TempDir.h"
#include "framework/io/FileStream.h"
#include "framework/property/PropertyFixtures.h"

using property_test::Lists;
using property_test::Row;

namespace {

std::shared_ptr<Row> MakeRow(int value) {
    auto row = Row::Create();
    row->m_Value = value;
    return row;
}

// The root element carries the class name registered for Lists, so the reader already stands on
// the element it looks for. The result of the read is dropped; a failed read shows up as
// containers that stay empty.
std::shared_ptr<Lists> ReadLists(const std::string& body) {
    auto lists = Lists::Create();
    Propoerty::PropertyUtil::ReadObjectFromXML(lists.get(),
                                               OpenXml("<Test::Lists>" + body + "</Test::Lists>"));
    return lists;
}

// The element name is the class to create for the entry, so the same text works inside array, map
// and multi-map elements.
std::string RowXml(int value) {
    return "<Test::Row><Value value=\"" + std::to_string(value) + "\"/></Test::Row>";
}

} // namespace

TEST(ContainerProperties, PlainArraysReadUntilTheFirstGapAndInsertAhead) {
    auto lists = Lists::Create();
    // Put in before the read to show that reading neither clears the array nor appends: the values
    // read go in front, giving 3, -1, 100.
    lists->m_Ints.Append(100);
    // value_2 is missing, so reading ends after value_1 and the 9 in value_3 is left out. Two
    // values read plus the one already there make the size of 3.
    Propoerty::PropertyUtil::ReadObjectFromXML(
        lists.get(), OpenXml("<Test::Lists><Ints value_0=\"3\" value_1=\"-1\" value_3=\"9\"/>"
                             "<Strings value_0=\"a b\"/></Test::Lists>"));
    ASSERT_EQ(lists->m_Ints.Size(), 3);
    EXPECT_EQ(lists->m_Ints[0], 3);
    EXPECT_EQ(lists->m_Ints[1], -1);
    EXPECT_EQ(lists->m_Ints[2], 100);
    EXPECT_EQ(lists->m_Strings[0], "a b");

    // With no value_0 the gap comes at the very first index, so nothing is added.
    auto empty = ReadLists("<Ints/>");
    EXPECT_TRUE(empty->m_Ints.IsEmpty());
}

TEST(ContainerProperties, MapsKeepTheFirstRowMultiMapsTheLastWithAWarning) {
    ConsoleFixture console;
    // Keeps whatever the read prints to stderr out of the test output. The captured text is thrown
    // away below, because the log is checked through the handler's lines.
    testing::internal::CaptureStderr();
    auto lists = ReadLists("<ByIndex key=\"5\">" + RowXml(50) + "</ByIndex>" + "<ByIndex key=\"2\">" +
                           RowXml(20) + "</ByIndex>" + "<ByIndex key=\"9\">" + RowXml(90) + "</ByIndex>" +
                           "<ByIndex key=\"5\">" + RowXml(55) + "</ByIndex>" + "<ByIndex key=\"seven\">" +
                           RowXml(70) + "</ByIndex>" + "<BySteps key=\"7\" step=\"0\">" + RowXml(1) +
                           "</BySteps>" + "<BySteps key=\"7\" step=\"0\">" + RowXml(2) + "</BySteps>" +
                           "<BySteps key=\"7\" step=\"1\">" + RowXml(3) + "</BySteps>");
    testing::internal::GetCapturedStderr();
    // Five ByIndex entries leave four: the second entry for key 5 is dropped, and "seven" converts
    // to 0, which sorts ahead of 2, 5 and 9.
    ASSERT_EQ(lists->m_ByIndex.Size(), 4);
    EXPECT_EQ(lists->m_ByIndex.KeyAtIndex(0), 0); // a key that is not a number
    EXPECT_EQ(lists->m_ByIndex.KeyAtIndex(1), 2);
    EXPECT_EQ(lists->m_ByIndex.KeyAtIndex(2), 5);
    EXPECT_EQ(lists->m_ByIndex[5]->m_Value, 50);
    EXPECT_EQ(lists->m_BySteps[7].Size(), 2);
    // Here the later row wins: key 7, step 0 first holds 1 and is then replaced by 2. Step 1 is a
    // separate entry, so the inner map has two.
    EXPECT_EQ(lists->m_BySteps[7][0]->m_Value, 2);
    // The whole list is compared, so this also proves that the repeated key 5 in ByIndex is
    // dropped without a log line.
    EXPECT_EQ(console.handler->lines,
              (std::vector<std::string>{
                  "W:PropertyTypeMultiMapObject<T1,T2,VALUE>::SetValue : Contain Data 7, 0\n"}));
}

TEST(ContainerProperties, UnknownClassesAndEmptyEntriesSkipOnlyThemselves) {
    ConsoleFixture console;
    testing::internal::CaptureStderr();
    // Of the six Rows elements three are kept, with the values 1, 4 and 3. The unregistered class,
    // the empty element and the class that does not derive from Row add no slot, not even a null
    // one.
    auto lists = ReadLists("<Rows>" + RowXml(1) + "</Rows>" + "<Rows><Test::Nothing/></Rows>" + "<Rows/>" +
                           "<Rows><Test::Unrelated/></Rows>" +
                           "<Rows><Test::SpecialRow><Value value=\"4\"/>"
                           "</Test::SpecialRow></Rows>" +
                           "<Rows>" + RowXml(3) + "</Rows>" + "<ByKey key=\"a\"/>" + "<ByKey key=\"b\">" +
                           RowXml(2) + "</ByKey>" + "<BySteps key=\"1\" step=\"1\"/>" +
                           "<BySteps key=\"1\" step=\"2\">" + RowXml(6) + "</BySteps>");
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(lists->m_Rows.Size(), 3);
    EXPECT_EQ(lists->m_Rows[0]->m_Value, 1);
    // The object is created from the class named in the XML, not from the Row type the property
    // was registered with. Its Value is still filled, although SpecialRow has no property table of
    // its own, because the read goes up to the parent class.
    EXPECT_EQ(lists->m_Rows[1]->GetRtti()->GetName(), "Test::SpecialRow");
    EXPECT_EQ(lists->m_Rows[1]->m_Value, 4);
    EXPECT_EQ(lists->m_Rows[2]->m_Value, 3);
    // An entry without a class element is skipped alone: the entries after it are still read.
    ASSERT_EQ(lists->m_ByKey.Size(), 1);
    EXPECT_EQ(lists->m_ByKey["b"]->m_Value, 2);
    EXPECT_EQ(lists->m_BySteps[1].Size(), 1);
    // The map and the multi-map log an entry without a class element. The array entries skipped
    // above leave no line here.
    EXPECT_EQ(console.handler->lines,
              (std::vector<std::string>{
                  "E:PropertyTypeMapObject<T,VALUE>::ReadXML - Inv alid Type ByKey\n",
                  "E:PropertyTypeMultiMapObject<T1,T2,VALUE>::ReadXML - Invalid Type BySteps\n"}));
}

TEST(ContainerProperties, XmlAndBinaryRoundTrips) {
    auto lists = Lists::Create();
    lists->m_Ints.Append(3);
    lists->m_Ints.Append(-1);
    lists->m_Strings.Append("s");
    lists->m_Rows.Append(MakeRow(10));
    lists->m_Rows.Append(MakeRow(11));
    // The larger key goes in first, so the order check on the XML below cannot pass by following
    // insertion order.
    lists->m_ByIndex.Add(9, MakeRow(90));
    lists->m_ByIndex.Add(2, MakeRow(20));
    lists->m_ByKey.Add("k", MakeRow(1));
    // A multi-map value is a whole inner map. In the XML it is flattened into elements that repeat
    // the outer key, here key 4 with step 0 and key 4 with step 3.
    Util::Map<int, std::shared_ptr<Row>> inner;
    inner.Add(0, MakeRow(7));
    inner.Add(3, MakeRow(8));
    lists->m_BySteps.Add(4, inner);

    std::string xml = ToXml(*lists);
    EXPECT_NE(xml.find("    <Ints value_0=\"3\" value_1=\"-1\" />\n"), std::string::npos);
    EXPECT_LT(xml.find("key=\"2\""), xml.find("key=\"9\""));
    EXPECT_NE(xml.find("<BySteps key=\"4\" step=\"3\">"), std::string::npos);

    // Both forms are read back into a fresh object and must meet the same expectations.
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form == 0 ? "xml" : "binary");
        auto back = Lists::Create();
        if (form == 0) {
            Propoerty::PropertyUtil::ReadObjectFromXML(back.get(), OpenXml(xml));
        } else {
            FromBin(*back, ToBin(*lists));
        }
        ASSERT_EQ(back->m_Ints.Size(), 2);
        EXPECT_EQ(back->m_Ints[1], -1);
        EXPECT_EQ(back->m_Strings[0], "s");
        ASSERT_EQ(back->m_Rows.Size(), 2);
        EXPECT_EQ(back->m_Rows[1]->m_Value, 11);
        ASSERT_EQ(back->m_ByIndex.Size(), 2);
        EXPECT_EQ(back->m_ByIndex[9]->m_Value, 90);
        EXPECT_EQ(back->m_ByKey["k"]->m_Value, 1);
        EXPECT_EQ(back->m_BySteps[4][3]->m_Value, 8);
        // Writing the copy again and comparing the full text covers the entries that are not
        // checked one by one above.
        EXPECT_EQ(ToXml(*back), xml);
    }
}

TEST(ContainerProperties, BinaryCountsBeyondTheDataEndTheRead) {
    auto lists = Lists::Create();
    lists->m_Rows.Append(MakeRow(1));
    std::string bytes = ToBin(*lists);
    // The first property in name order is ByIndex: claim two billion entries with no data behind them.
    std::string huge = bytes;
    // Two billion still fits into a positive 32-bit int, so the count itself looks valid and the
    // reader can notice the problem only from the missing data. Cutting the text to four bytes
    // leaves nothing but this count.
    int count = 2000000000;
    std::memcpy(huge.data(), &count, 4);
    huge.resize(4);
    auto back = Lists::Create();
    FromBin(*back, huge);
    EXPECT_TRUE(back->m_ByIndex.IsEmpty());

    // A file tells its end only after a failed read; the count must stop at the end all the same.
    TempDir dir;
    dir.Write("huge.bin", huge);
    auto file = IO::FileStream::Create();
    file->SetFileName(dir.File("huge.bin").c_str());
    auto reader = IO::BinaryReader::Create();
    reader->SetStream(file);
    ASSERT_TRUE(reader->Open());
    auto fromFile = Lists::Create();
    Propoerty::PropertyUtil::ReadObjectFromBin(fromFile.get(), reader);
    EXPECT_TRUE(fromFile->m_ByIndex.IsEmpty());

    // Strings is last in name order, so cutting three bytes damages the end of the data, well
    // behind Ints. The source had no Ints either; what matters is that the read returns.
    auto truncated = Lists::Create();
    FromBin(*truncated, bytes.substr(0, bytes.size() - 3));
    EXPECT_TRUE(truncated->m_Ints.IsEmpty());
}

TEST(ContainerProperties, TextForms) {
    auto lists = Lists::Create();
    // Asks the property itself for the text, past the XML and binary writers.
    auto text = [&](const char* name) {
        return Lists::m_Property.GetProperty(name)->GetValueWithString(lists.get());
    };
    // An empty map answers "0", while an empty multi-map and empty arrays answer with an empty
    // text.
    EXPECT_EQ(text("ByIndex"), "0");
    EXPECT_EQ(text("BySteps"), "");
    EXPECT_EQ(text("Ints"), "");
    EXPECT_EQ(text("Rows"), "");
    lists->m_Rows.Append(MakeRow(1));
    // With one row in it, the array answers with the address of that row, not with its contents.
    EXPECT_EQ(text("Rows"), Util::String::FromPtr(lists->m_Rows[0].get()));
    EXPECT_TRUE(Lists::m_Property.GetProperty("Rows")->GetDynamicData());
    // A map property reports the type of its key; the values of ByKey are objects.
    EXPECT_EQ(Lists::m_Property.GetProperty("ByKey")->GetType(), Util::Variant::String);
}
