/*
 * Feeds the layout parser small XML layouts and checks either the document it builds or the error
 * it throws. Nothing is read from disk: the parser gets a reader function that looks imports up in
 * a constant map. One good layout is followed through styles, nodes and timeline, and a second
 * holds styles alone. The rest is a table of broken layouts run through one parameterised test,
 * which compares the file, the line and a piece of the message.
 */
#include "engine/layout/LayoutParser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace engine::layout {
namespace {

// Keyed by the exact path an Import names. The two loop files import each other, so entering at
// loop/a.csb fails inside loop/b.csb, where the way back to a is met.
const std::map<std::string, std::string> kFiles{
    {"common/styles.csb", R"(<Csb version="1">
  <Style name="caption" font="fonts/round.ttf" fontSize="24" color="#FFFFFF"/>
</Csb>)"},
    {"loop/a.csb", R"(<Csb version="1"><Import file="loop/b.csb"/></Csb>)"},
    {"common/other.csb", R"(<Csb version="1"><Style name="title" fontSize="12"/></Csb>)"},
    {"loop/b.csb", R"(<Csb version="1"><Import file="loop/a.csb"/></Csb>)"},
};

std::optional<std::string> readFile(const std::string& file) {
    const auto found = kFiles.find(file);
    if (found == kFiles.end()) {
        // An unknown path gives nullopt, not an empty text; the missing import case depends on
        // this to get "cannot read" instead of an XML error.
        return std::nullopt;
    }
    return found->second;
}

LayoutDocument parse(std::string_view text) {
    return LayoutParser(readFile).parse(text, "ui/test.csb");
}

TEST(LayoutParser, ReadsNodesStylesAndTimeline) {
    const auto document = parse(R"(<?xml version="1.0"?>
<Csb version="1">
  <Import file="common/styles.csb"/>
  <Style name="title" base="caption" fontSize="40" outline="#1D2B4A,3"/>
  <Import file="common/other.csb"/>
  <Panel name="root" size="1280,720" bgColor="#102030" clip="true">
    <Text name="text_title" style="title" color="#FFCC00" text="Hi"/>
    <Node name="holder">
      <Button name="btn_ok" normal="ui/ok.png" callback="onOk" swallow="false"/>
    </Node>
    <Embed name="csb_ticket" file="common/ticket.csb" tag="7"/>
  </Panel>
  <Timeline speed="2">
    <Clip name="show" from="0" to="20"/>
    <Track node="btn_ok" property="scale">
      <Key frame="0" value="0.5" ease="backOut"/>
      <Key frame="12" value="1,1.2"/>
    </Track>
    <Track node="holder/btn_ok" property="visible">
      <Key frame="3" value="false"/>
    </Track>
  </Timeline>
</Csb>)");
    ASSERT_TRUE(document.root);
    const NodeDesc& root = *document.root;
    EXPECT_EQ(root.type, NodeType::Panel);
    EXPECT_EQ(root.line, 6);
    ASSERT_EQ(root.children.size(), 3u);

    // Own attributes beat the style, the style beats its base, and the base's come from the import; the
    // file's own "title" beats the imported one written after it.
    const NodeDesc& title = root.children[0];
    EXPECT_EQ(title.text("color"), "#FFCC00");
    // Three sizes compete: 12 from the imported title, 24 from caption and 40 from the layout's
    // own title, which wins.
    EXPECT_EQ(title.text("fontSize"), "40");
    EXPECT_EQ(title.text("font"), "fonts/round.ttf");
    // An attribute taken from a style still names the file it was written in, here the import and
    // not ui/test.csb.
    EXPECT_EQ(title.find("font")->file, "common/styles.csb");
    // The style reference is used up in parsing: the node keeps the merged attributes, not the
    // name they came through.
    EXPECT_EQ(title.find("style"), nullptr);

    EXPECT_EQ(root.children[1].children[0].text("callback"), "onOk");
    EXPECT_EQ(root.children[2].type, NodeType::Embed);

    ASSERT_TRUE(document.timeline);
    const TimelineDesc& timeline = *document.timeline;
    EXPECT_FLOAT_EQ(timeline.speed, 2);
    // No duration is given, so it follows from the last frame in use: the clip ends at 20, beyond
    // the last key at 12.
    EXPECT_EQ(timeline.duration, 20);
    ASSERT_EQ(timeline.tracks.size(), 2u);
    const std::vector<std::string> path{"holder", "btn_ok"};
    // The short form btn_ok and the full form holder/btn_ok resolve to the same path, which starts
    // below the root and so leaves out its name.
    EXPECT_EQ(timeline.tracks[0].path, path);
    EXPECT_EQ(timeline.tracks[1].path, path);
    const auto& keys = timeline.tracks[0].keys;
    EXPECT_EQ(keys[0].ease, Ease::BackOut);
    // A single scale value counts for both axes, so 0.5 is also found at index 1, while the pair
    // 1,1.2 fills them separately.
    EXPECT_FLOAT_EQ(keys[0].number[1], 0.5f);
    EXPECT_FLOAT_EQ(keys[1].number[1], 1.2f);
    // The visible key names no ease and gets Hold, since true and false cannot be blended.
    EXPECT_EQ(timeline.tracks[1].keys[0].ease, Ease::Hold);
}

TEST(LayoutParser, DocumentWithoutNodesHoldsOnlyStyles) {
    const auto document = LayoutParser(readFile).parse(kFiles.at("common/styles.csb"), "common/styles.csb");
    EXPECT_FALSE(document.root);
    EXPECT_EQ(document.styles.count("caption"), 1u);
}

// One broken layout and the error it must cause. The label in what also becomes the test's name,
// so it has to differ between cases; says is just a piece of the message, so the wording around it
// can change.
struct BadLayout {
    const char* what;
    const char* text;
    // An error inside an import names the imported file, as in the import loop case, so the
    // expected file is not the same for all cases.
    std::string file;
    int line;
    const char* says;
};

// GoogleTest finds this by argument type when it prints a parameter; without it a failure would
// show the struct as raw bytes.
void PrintTo(const BadLayout& bad, std::ostream* out) {
    *out << bad.what;
}

class LayoutParserErrors : public testing::TestWithParam<BadLayout> {};

TEST_P(LayoutParserErrors, NameFileAndLine) {
    const auto& bad = GetParam();
    try {
        parse(bad.text);
        FAIL() << bad.what << " was accepted";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.file(), bad.file) << bad.what;
        EXPECT_EQ(error.line(), bad.line) << bad.what << ": " << error.what();
        EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos) << error.what();
    }
}

const std::string kTest = "ui/test.csb";

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutParserErrors,
    testing::Values(
        BadLayout{"mismatched end tag", "<Csb version=\"1\">\n<Node>\n</Nod>\n</Csb>", kTest, 3,
                  "malformed XML"},
        BadLayout{"empty file", "", kTest, 1, "malformed XML"},
        BadLayout{"wrong root", "<Layout/>", kTest, 1, "starts with the element"},
        BadLayout{"other version", "<Csb version=\"2\"/>", kTest, 1, "not supported"},
        BadLayout{"unknown element", "<Csb version=\"1\">\n<Nod/></Csb>", kTest, 2,
                  "unknown element \"Nod\""},
        BadLayout{"misspelt attribute", "<Csb version=\"1\">\n<Node\n posiiton=\"1,2\"/></Csb>", kTest, 2,
                  "no attribute \"posiiton\""},
        BadLayout{"touch on a plain node", "<Csb version=\"1\"><Node swallow=\"true\"/></Csb>", kTest, 1,
                  "no attribute \"swallow\""},
        BadLayout{"bad number", "<Csb version=\"1\">\n\n<Node position=\"1;2\"/></Csb>", kTest, 3,
                  "must be two numbers"},
        BadLayout{"bool as digit", "<Csb version=\"1\"><Node visible=\"1\"/></Csb>", kTest, 1,
                  "true or false"},
        BadLayout{"opacity too big", "<Csb version=\"1\"><Node opacity=\"300\"/></Csb>", kTest, 1,
                  "0 to 255"},
        BadLayout{"missing image", "<Csb version=\"1\"><Node>\n<Sprite name=\"s\"/></Node></Csb>", kTest, 2,
                  "needs the attribute \"image\""},
        BadLayout{"child of embed",
                  "<Csb version=\"1\"><Node>\n<Embed file=\"a.csb\">\n<Node/></Embed></Node></Csb>", kTest, 3,
                  "cannot hold child nodes"},
        BadLayout{"embed as root", "<Csb version=\"1\"><Embed file=\"a.csb\"/></Csb>", kTest, 1, "root node"},
        BadLayout{"two roots", "<Csb version=\"1\"><Node/>\n<Node/></Csb>", kTest, 2, "one root node"},
        BadLayout{"stray text", "<Csb version=\"1\"><Node>\nhello</Node></Csb>", kTest, 1, "unexpected text"},
        BadLayout{"unknown style", "<Csb version=\"1\">\n<Node style=\"big\"/></Csb>", kTest, 2,
                  "unknown style"},
        BadLayout{"style loop",
                  "<Csb version=\"1\"><Style name=\"a\" base=\"b\"/><Style name=\"b\" base=\"a\"/>\n"
                  "<Node style=\"a\"/></Csb>",
                  kTest, 2, "inherits from itself"},
        BadLayout{"style attribute the node lacks",
                  "<Csb version=\"1\">\n<Style name=\"t\" fontSize=\"3\"/>\n<Node style=\"t\"/></Csb>", kTest,
                  2, "does not have"},
        BadLayout{"style twice", "<Csb version=\"1\"><Style name=\"t\"/>\n<Style name=\"t\"/></Csb>", kTest,
                  2, "defined twice"},
        BadLayout{"missing import", "<Csb version=\"1\">\n<Import file=\"none.csb\"/></Csb>", kTest, 2,
                  "cannot read"},
        BadLayout{"import loop", "<Csb version=\"1\"><Import file=\"loop/a.csb\"/></Csb>", "loop/b.csb", 1,
                  "into itself"},
        BadLayout{"timeline first", "<Csb version=\"1\"><Timeline/><Node/></Csb>", kTest, 1, "must follow"},
        BadLayout{
            "clip backwards",
            "<Csb version=\"1\"><Node/><Timeline>\n<Clip name=\"a\" from=\"5\" to=\"2\"/></Timeline></Csb>",
            kTest, 2, "ends before it starts"},
        BadLayout{"clip twice",
                  "<Csb version=\"1\"><Node/><Timeline><Clip name=\"a\" from=\"0\" to=\"2\"/>\n"
                  "<Clip name=\"a\" from=\"3\" to=\"4\"/></Timeline></Csb>",
                  kTest, 2, "defined twice"},
        BadLayout{
            "duration too short",
            "<Csb version=\"1\"><Node/>\n<Timeline duration=\"3\"><Clip name=\"a\" from=\"0\" to=\"9\"/>"
            "</Timeline></Csb>",
            kTest, 2, "ends before its frame 9"},
        BadLayout{
            "negative frame",
            "<Csb version=\"1\"><Node/><Timeline>\n<Clip name=\"a\" from=\"-1\" to=\"2\"/></Timeline></Csb>",
            kTest, 2, "frame number from 0"},
        BadLayout{
            "unknown track node",
            "<Csb version=\"1\"><Node/><Timeline>\n<Track node=\"x\" property=\"scale\"/></Timeline></Csb>",
            kTest, 2, "not in this layout"},
        BadLayout{
            "ambiguous track node",
            "<Csb version=\"1\"><Node><Node name=\"a\"/><Node name=\"a\"/></Node><Timeline>\n"
            "<Track node=\"a\" property=\"scale\"><Key frame=\"0\" value=\"1\"/></Track></Timeline></Csb>",
            kTest, 2, "more than one node"},
        BadLayout{
            "ambiguous step of a path",
            "<Csb version=\"1\"><Node><Node name=\"a\"/><Node name=\"a\"><Node name=\"b\"/></Node></Node>"
            "<Timeline>\n<Track node=\"a/b\" property=\"scale\"><Key frame=\"0\" value=\"1\"/></Track>"
            "</Timeline></Csb>",
            kTest, 2, "on the way to"},
        BadLayout{"unknown property",
                  "<Csb version=\"1\"><Node name=\"r\"/><Timeline>\n<Track node=\"r\" property=\"size\"/>"
                  "</Timeline></Csb>",
                  kTest, 2, "cannot animate"},
        BadLayout{"keys out of order",
                  "<Csb version=\"1\"><Node name=\"r\"/><Timeline><Track node=\"r\" property=\"rotation\">"
                  "<Key frame=\"4\" value=\"1\"/>\n<Key frame=\"4\" value=\"2\"/></Track></Timeline></Csb>",
                  kTest, 2, "rising frame order"},
        BadLayout{"bad key value",
                  "<Csb version=\"1\"><Node name=\"r\"/><Timeline><Track node=\"r\" property=\"color\">\n"
                  "<Key frame=\"0\" value=\"red\"/></Track></Timeline></Csb>",
                  kTest, 2, "#RRGGBB"},
        BadLayout{"unknown ease",
                  "<Csb version=\"1\"><Node name=\"r\"/><Timeline><Track node=\"r\" property=\"opacity\">\n"
                  "<Key frame=\"0\" value=\"1\" ease=\"wobble\"/></Track></Timeline></Csb>",
                  kTest, 2, "unknown ease"},
        BadLayout{"ease on visibility",
                  "<Csb version=\"1\"><Node name=\"r\"/><Timeline><Track node=\"r\" property=\"visible\">\n"
                  "<Key frame=\"0\" value=\"true\" ease=\"sineIn\"/></Track></Timeline></Csb>",
                  kTest, 2, "takes no ease"},
        BadLayout{"empty track",
                  "<Csb version=\"1\"><Node name=\"r\"/><Timeline>\n<Track node=\"r\" property=\"opacity\"/>"
                  "</Timeline></Csb>",
                  kTest, 2, "at least one"}),
    [](const testing::TestParamInfo<BadLayout>& info) {
        // GoogleTest accepts only letters, digits and underscores here and refuses duplicate
        // names, so "style loop" becomes style_loop. Labels that differ only in punctuation would
        // collide.
        std::string name;
        for (const char* c = info.param.what; *c; ++c) {
            // isalnum is undefined for negative values, which a plain char can hold, hence the
            // cast.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

} // namespace
} // namespace engine::layout
