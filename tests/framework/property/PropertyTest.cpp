/*
 * Checks scalar properties: the order of the tables, the exact XML and binary output, reading
 * back, localised strings, lookup by name and text conversion. The tests use Scalars together with
 * its parent Base, so that a read or write has to cover two class levels. They either go through
 * the fixture helpers or take a single property from the static table and apply it to an object.
 * The console handler and the language hook are set up inside the tests that need them.
 */
#include <gtest/gtest.h>

#include "framework/RecordingHandler.h"
#include "framework/core/AppHooks.h"
#include "framework/property/PropertyFixtures.h"
#include "framework/property/PropertyTypeScalar.h"

using property_test::Base;
using property_test::Scalars;

TEST(PropertyData, PropertiesAreSortedByNameInByteOrder) {
    auto& props = Scalars::m_Property.GetProperties();
    ASSERT_EQ(props.Size(), 13); // the matrix registration is ignored
    // Byte order puts capitals ahead of small letters: 'A' is 0x41, 'a' is 0x61 and 'b' is 0x62.
    EXPECT_EQ(props.KeyAtIndex(0), "A");
    EXPECT_EQ(props.KeyAtIndex(1), "a");
    EXPECT_EQ(props.KeyAtIndex(2), "b");
    EXPECT_EQ(Scalars::m_Property.GetDeclarationOrder()[0], "b");
    // The addresses are compared: the table hands out the static list of the class itself, not a
    // copy.
    EXPECT_EQ(&Scalars::m_Property.GetDeclarationOrder(), &Scalars::ms_PropertyOrderList);
    EXPECT_EQ(Scalars::ms_PropertyOrderList.Size(), 13);
    EXPECT_EQ(Scalars::m_Property.GetProperty("ignored"), nullptr);
    EXPECT_EQ(Scalars::m_Property.GetProperty("ptr")->GetType(), Util::Variant::Object);
    EXPECT_FALSE(Scalars::m_Property.GetProperty("b")->GetDynamicData());
    EXPECT_TRUE(Core::Factory::Instance()->ClassExists("Property::PropertyData"));
}

// Sorting applies within one class level. Shared comes last because it belongs to the parent,
// although 'S' would sort ahead of the small letters.
TEST(PropertyData, WritesDerivedThenParentPropertiesInOneElement) {
    Scalars s;
    s.m_b = 7;
    s.m_A = true;
    s.m_a = "text";
    s.m_Float = 0.5f;
    s.m_Long = -9;
    s.m_F2 = Math::float2(1, 2);
    s.m_Fixed[1] = 4;
    s.m_Shared = 3;
    // The fixed array is spread over numbered elements, empty strings are still written, and
    // floats have six decimals. The i64 and ptr properties are in the table but leave no element.
    EXPECT_EQ(ToXml(s), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                        "<Test::Scalars>\n"
                        "    <A value=\"true\" />\n"
                        "    <a value=\"text\" />\n"
                        "    <b value=\"7\" />\n"
                        "    <f value=\"0.500000\" />\n"
                        "    <fixed0 value=\"0\" />\n"
                        "    <fixed1 value=\"4\" />\n"
                        "    <fixed2 value=\"0\" />\n"
                        "    <l value=\"-9\" />\n"
                        "    <mid_gx value=\"\" />\n"
                        "    <title_g value=\"\" />\n"
                        "    <v2 value=\"1.000000,2.000000\" />\n"
                        "    <v3 value=\"0.000000,0.000000,0.000000\" />\n"
                        "    <v4 value=\"0.000000,0.000000,0.000000,0.000000\" />\n"
                        "    <Shared value=\"3\" />\n"
                        "</Test::Scalars>\n");
}

TEST(PropertyData, XmlRoundTripFromTheElementOrItsParent) {
    Scalars s;
    s.m_b = 7;
    s.m_a = "x & y";
    s.m_F4 = Math::float4(1, 2, 3, 4);
    s.m_Fixed[2] = 5;
    s.m_Shared = 11;
    std::string xml = ToXml(s);

    Scalars onElement;
    Propoerty::PropertyUtil::ReadObjectFromXML(&onElement, OpenXml(xml));
    EXPECT_EQ(onElement.m_b, 7);
    EXPECT_EQ(onElement.m_a, "x & y");
    EXPECT_EQ(onElement.m_F4, Math::float4(1, 2, 3, 4));
    EXPECT_EQ(onElement.m_Fixed[2], 5);
    EXPECT_EQ(onElement.m_Shared, 11);

    // Cuts off the first line, the XML declaration, which may stand only at the start of a
    // document, and puts the element inside another one. The reader then starts on Holder and has
    // to find the class element among its children.
    std::string wrapped = "<Holder>" + xml.substr(xml.find('\n') + 1) + "</Holder>";
    Scalars onParent;
    auto reader = OpenXml(wrapped);
    Propoerty::PropertyUtil::ReadObjectFromXML(&onParent, reader);
    EXPECT_EQ(onParent.m_b, 7);
    EXPECT_EQ(onParent.m_Shared, 11);
    EXPECT_EQ(reader->GetCurrentNodeName(), "Holder"); // left where it was found
}

TEST(PropertyData, ReaderElsewhereLogsAndKeepsTheFields) {
    ConsoleFixture console;
    Scalars s;
    s.m_b = 42;
    // Here the class element is two levels below the current node. The search covers the node
    // itself and its direct children, so it finds nothing.
    auto reader = OpenXml("<Other><Deeper><Test::Scalars><b value=\"1\"/></Test::Scalars></Deeper></Other>");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Propoerty::PropertyUtil::ReadObjectFromXML(&s, reader));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.m_b, 42);
    ASSERT_EQ(console.handler->lines.size(), 2u); // one line for each class level
    EXPECT_EQ(console.handler->lines[0],
              "E:PropertyData::ReadXML - cur node Other, no node Test::Scalars\n\n");
}

TEST(PropertyData, MissingElementsKeepDefaultsAndTextConvertsLikeTheString) {
    Scalars s;
    s.m_b = 9;
    s.m_Fixed[1] = 8;
    // Elements of a fixed array are looked up one by one: fixed1 is missing and keeps its 8, yet
    // fixed2 is still read. This differs from the array properties of Lists, which stop at the
    // first gap.
    Propoerty::PropertyUtil::ReadObjectFromXML(
        &s, OpenXml("<Test::Scalars><A value=\"yes\"/><fixed0 value=\"1\"/><fixed2 value=\"3\"/>"
                    "<f/><l value=\"12\"/><v2 value=\"1 2 3\"/></Test::Scalars>"));
    EXPECT_TRUE(s.m_A);
    EXPECT_EQ(s.m_b, 9);
    EXPECT_EQ(s.m_Fixed[0], 1);
    EXPECT_EQ(s.m_Fixed[1], 8);
    EXPECT_EQ(s.m_Fixed[2], 3);
    EXPECT_EQ(s.m_Long, 12);
    // The same result as String("1 2 3").AsFloat2(): the surplus third number ends up in y, as 2 +
    // 3 = 5.
    EXPECT_EQ(s.m_F2, Math::float2(1, 5));
}

TEST(PropertyData, LocalisedStringsPickTheLanguageAttribute) {
    struct Case {
        const char* element;
        const char* expected;
    };
    // With no language hook set, "en" is the language in use. A plain value attribute wins over
    // the language ones, and when neither is present the field keeps its old text.
    const Case cases[] = {
        {"<title_g value_en=\"English\" value_kr=\"Korean\"/>", "English"},
        {"<title_g value=\"plain\" value_en=\"English\"/>", "plain"},
        {"<title_g value_kr=\"Korean\"/>", "unchanged"},
        {"", "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Scalars s;
        s.m_Title = "unchanged";
        Propoerty::PropertyUtil::ReadObjectFromXML(
            &s, OpenXml(std::string("<Test::Scalars>") + c.element + "</Test::Scalars>"));
        EXPECT_EQ(s.m_Title, c.expected);
    }
    Core::SetAppLangTagHook([] { return "kr"; });
    Scalars korean;
    Propoerty::PropertyUtil::ReadObjectFromXML(
        &korean, OpenXml("<Test::Scalars><title_g value_en=\"E\" value_kr=\"K\"/>"
                         "<mid_gx value_en=\"no\"/></Test::Scalars>"));
    // The hook is global and would outlive this test, so it is taken out again to give later tests
    // the default language.
    Core::SetAppLangTagHook(nullptr);
    EXPECT_EQ(korean.m_Title, "K");
    EXPECT_EQ(korean.m_Mid, ""); // "_g" inside the name: a plain string
}

TEST(PropertyData, BinaryFormIsTheValuesBackToBackInNameOrder) {
    Scalars s;
    s.m_A = true;
    s.m_a = "hey";
    // Four different bytes, so a swapped byte order or a wrong offset could not go unnoticed.
    s.m_b = 0x01020304;
    s.m_Shared = 5;
    std::string bytes = ToBin(s);
    // A: 1, a: 2 + 3, b: 4, f: 4, fixed: 12, l: 4, mid_gx: 2, title_g: 2, v2: 8, v3: 12, v4: 16, Shared: 4
    ASSERT_EQ(bytes.size(), 1u + 5 + 4 + 4 + 12 + 4 + 2 + 2 + 8 + 12 + 16 + 4);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes.substr(3, 3), "hey");
    // A fills byte 0, the length of a bytes 1 and 2, and its text bytes 3 to 5, so b starts at 6.
    // The bytes are copied into an int because that address need not be aligned.
    int b;
    std::memcpy(&b, bytes.data() + 6, 4);
    EXPECT_EQ(b, 0x01020304);

    Scalars back;
    FromBin(back, bytes);
    EXPECT_TRUE(back.m_A);
    EXPECT_EQ(back.m_a, "hey");
    EXPECT_EQ(back.m_b, 0x01020304);
    EXPECT_EQ(back.m_Shared, 5);
}

TEST(PropertyUtil, FindsPropertiesUpTheClassChain) {
    Scalars s;
    // The result is the very entry from the table of Base; the parent's properties are not copied
    // into Scalars.
    EXPECT_EQ(Propoerty::PropertyUtil::GetPropertyByName(&s, "Shared"),
              Base::m_Property.GetProperty("Shared"));
    EXPECT_EQ(Propoerty::PropertyUtil::GetPropertyByName(&s, "b"), Scalars::m_Property.GetProperty("b"));
    EXPECT_EQ(Propoerty::PropertyUtil::GetPropertyByName(&s, "nothing"), nullptr);
}

TEST(PropertyTypes, TextForms) {
    Scalars s;
    auto text = [&](const char* name) {
        return Scalars::m_Property.GetProperty(name)->GetValueWithString(&s);
    };
    auto set = [&](const char* name, const char* value) {
        Util::String t(value);
        Scalars::m_Property.GetProperty(name)->SetValueWithString(&s, t);
    };
    set("b", "-12");
    set("A", "True");
    set("f", "0.25");
    set("v2", "1,2");
    set("i64", "9000000000");
    set("ptr", "1234");
    // The text read back is the writer's own form, not the one put in: "True" becomes "true" and
    // "0.25" becomes "0.250000".
    EXPECT_EQ(text("b"), "-12");
    EXPECT_EQ(text("A"), "true");
    EXPECT_EQ(text("f"), "0.250000");
    EXPECT_EQ(text("v2"), "1.000000,2.000000");
    EXPECT_EQ(s.m_Int64, 9000000000LL); // all 64 bits
    EXPECT_EQ(text("i64"), "9000000000");
    EXPECT_EQ(s.m_Ptr, nullptr); // a pointer is never stored
    EXPECT_EQ(text("ptr"), "0x0");

    // The typed GetValue and SetValue are reached through the concrete class. static_cast does not
    // check the type, so this depends on "b" being registered as an Int.
    auto* b = static_cast<Property::PropertyTypeInt*>(Scalars::m_Property.GetProperty("b"));
    // Without an object to write to, the typed setter reports false; the text setter below just
    // has to return.
    EXPECT_FALSE(b->SetValue(nullptr, 1));
    EXPECT_TRUE(b->SetValue(&s, 3));
    EXPECT_EQ(b->GetValue(&s), 3);
    Util::String t("5");
    b->SetValueWithString(nullptr, t); // nothing to store into
}
