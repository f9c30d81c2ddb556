/*
 * Feeds small XML documents to the loader, from memory and from scratch files, and checks what its
 * typed getters give back. The type attribute of an element decides what it becomes: a value, an
 * array, a map, or a record built by a creator registered under the element's name. Most tests
 * parse text wrapped by doc() and then query the loader by entry name. The failure test reads real
 * files, because a failed file load also goes through ConfigurationFailure. That class keeps its
 * state and its stop action for the whole process, so the test resets the state between loads and
 * takes its action out again at the end.
 */
#include <gtest/gtest.h>

#include "config/ConfigurationFailure.h"
#include "config/XmlArray.h"
#include "config/XmlClass.h"
#include "config/XmlLoader.h"
#include "config/XmlTable.h"
#include "config/XmlText.h"
#include "engine/base/Log.h"
#include "tests/support/ScratchFolder.h"

namespace {

// XML allows a single top-level element, so the entries under test are wrapped in one root and
// become its direct children.
std::string doc(const std::string& body) { return "<?xml version=\"1.0\"?><root>" + body + "</root>"; }

// A record class for the factory tests; the real ones belong to the board and
// actor code.
struct ProbeRecord : engine::Ref {
  std::string name;
  // A null table gives an empty name instead of being dereferenced.
  bool init(XmlTable* table) {
    name = table ? table->getString("name") : "";
    return true;
  }
};

}  // namespace

TEST(XmlLoader, ValueRulesKeepBlanksAndTurnEmptyIntoZero) {
  XmlLoader loader;
  ASSERT_TRUE(loader.parseText(doc("<empty type=\"value\"/>"
                                   "<blank type=\"value\">  7 </blank>"
                                   "<frac type=\"value\">7.9</frac>"
                                   "<junk type=\"value\"> 12abc</junk>"
                                   "<amp type=\"value\">a &amp; b</amp>"
                                   "<same type=\"value\">first</same>"
                                   "<same type=\"value\">second</same>"
                                   "<untyped>5</untyped>"),
                               "inline"));
  // An empty value element is stored as the text "0", so the string, float and bool getters all
  // agree on zero.
  EXPECT_EQ(loader.getStringValue("empty"), "0");
  EXPECT_EQ(loader.getFloatValue("empty"), 0.0f);
  EXPECT_FALSE(loader.getBoolValue("empty"));
  // The text keeps its blanks while the number conversion skips them: "  7 " stays four characters
  // long and still reads as 7.
  EXPECT_EQ(loader.getStringValue("blank"), "  7 ");
  EXPECT_EQ(loader.getFloatValue("blank"), 7.0f);
  EXPECT_FLOAT_EQ(loader.getFloatValue("frac"), 7.9f);
  // The conversion stops at the first character that cannot belong to the number, so " 12abc"
  // gives 12 and no error.
  EXPECT_EQ(loader.getFloatValue("junk"), 12.0f);
  EXPECT_EQ(loader.getStringValue("amp"), "a & b");
  // The later of two entries with the same name replaces the earlier one.
  EXPECT_EQ(loader.getStringValue("same"), "second");
  EXPECT_EQ(loader.getStringValue("untyped"), "");  // an element without a type is not an entry
  // A missing name gives an empty string, whereas an empty element gives "0". The float getter
  // returns 0 for both, so it cannot tell them apart.
  EXPECT_EQ(loader.getStringValue("missing"), "");
  EXPECT_EQ(loader.getFloatValue("missing"), 0.0f);
}

TEST(XmlLoader, OnlyTheThreeSpellingsOfTrueAreTrue) {
  // The text is compared as it stands, without trimming or number conversion: a leading blank
  // makes " true" false, and so is "1".
  const std::pair<const char*, bool> cases[] = {{"TRUE", true},   {"true", true},  {"True", true},
                                                {"1", false},     {"yes", false},  {"tRUE", false},
                                                {" true", false}, {"false", false}};
  for (const auto& [text, expected] : cases) {
    XmlLoader loader;
    ASSERT_TRUE(loader.parseText(doc(std::string("<b type=\"value\">") + text + "</b>"), "inline"));
    EXPECT_EQ(loader.getBoolValue("b"), expected) << text;
  }
}

TEST(XmlLoader, ListsNestAndAMapInsideAListIsOnlyItsText) {
  XmlLoader loader;
  // Five children go in and four entries come out: "one", "0", "0" and the inner list. An element
  // that appends nothing leaves no gap, so the later indices would move up.
  ASSERT_TRUE(loader.parseText(doc("<a type=\"array\">"
                                   "<x>one</x>"
                                   "<y type=\"value\"/>"
                                   "<b type=\"map\"><c type=\"value\">1</c></b>"
                                   "<inner type=\"array\"><p>2</p><q type=\"array\"><r>3</r></q></inner>"
                                   "<Unknown type=\"class\"><name type=\"value\">n</name></Unknown>"
                                   "</a>"),
                               "inline"));
  XmlArray* list = loader.getArrayValue("a");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 4u);  // the unknown record class appends nothing
  EXPECT_EQ(list->getString(0), "one");
  EXPECT_EQ(list->getString(1), "0");
  EXPECT_EQ(list->getString(2), "0");  // b has no text of its own
  // The slot exists but holds text, so asking it for a table gives null, and the value of c cannot
  // be reached this way.
  EXPECT_EQ(list->getTable(2), nullptr);
  // Arrays keep their structure at any depth tried here: inner holds "2" at index 0 and the list q
  // at index 1, whose one entry is "3".
  XmlArray* inner = list->getArray(3);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getInt(0), 2);
  ASSERT_NE(inner->getArray(1), nullptr);
  EXPECT_EQ(inner->getArray(1)->getString(0), "3");
  EXPECT_EQ(loader.getMapValue("a"), nullptr);  // asked for the wrong kind: none, not a crash
}

TEST(XmlLoader, MapsHoldTablesAndRecordsAreBuiltByRegisteredClasses) {
  // The creator has to be registered before the text is parsed. It receives the child values of
  // the class element as a table, which is how "bomb" reaches the record's name.
  ASSERT_TRUE(XmlClass::registerClass(
      "GameItem", [](XmlTable* table) -> engine::Ref* { return engine::createAndInit<ProbeRecord>(table); }));
  XmlLoader loader;
  ASSERT_TRUE(loader.parseText(doc("<m type=\"map\"><k type=\"value\">v</k>"
                                   "<sub type=\"map\"><n type=\"value\">3</n></sub>"
                                   "<l type=\"array\"><i>1</i></l></m>"
                                   "<items type=\"array\">"
                                   "<GameItem type=\"class\"><name type=\"value\">bomb</name></GameItem>"
                                   "<gameitem type=\"class\"><name type=\"value\">lower</name></gameitem>"
                                   "</items>"
                                   "<GameItem type=\"class\"><name type=\"value\">alone</name></GameItem>"),
                               "inline"));
  XmlTable* map = loader.getMapValue("m");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getString("k"), "v");
  // Inside a map, unlike inside a list, a nested map keeps its own entries.
  ASSERT_NE(map->getTable("sub"), nullptr);
  EXPECT_EQ(map->getTable("sub")->getInt("n"), 3);
  ASSERT_NE(map->getArray("l"), nullptr);
  XmlArray* items = loader.getArrayValue("items");
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->size(), 1u);  // names compare case-sensitively
  ASSERT_NE(items->getObject<ProbeRecord>(0), nullptr);
  EXPECT_EQ(items->getObject<ProbeRecord>(0)->name, "bomb");
  EXPECT_EQ(loader.getStringValue("GameItem"), "");  // a record outside a list is not stored
}

TEST(XmlClass, OnlyTheFourRecordClassesCanBeRegistered) {
  engine::LogCapture log;
  // The name decides: the registration is refused whatever the creator would return, and the
  // refusal is logged with that name.
  EXPECT_FALSE(XmlClass::registerClass("Monster", [](XmlTable*) -> engine::Ref* { return nullptr; }));
  EXPECT_TRUE(log.contains("Monster"));
  EXPECT_EQ(XmlClass::createClass("Monster", nullptr), nullptr);
  // This test registers none of these, so the answer does not depend on a creator being present.
  for (const char* name : {"PlayerInfo", "BlockPos", "BulletInfo", "GameItem"}) {
    EXPECT_TRUE(XmlClass::isRecordClass(name)) << name;
  }
}

// Running on with half a configuration gives wrong games: an unreadable file
// is a configuration failure, which stops the game through the installed stop
// action (here a counter, so the test survives it).
TEST(XmlLoader, UnreadableFilesAreConfigurationFailuresAndLeaveTheLoaderEmpty) {
  ScratchFolder folder;
  // The root is not closed, so parsing fails although the entry a is complete. That is why the
  // loop checks that a reads as empty: half-read contents must not remain.
  const std::string broken = folder.write("broken.xml", "<root><a type=\"value\">1</a>");
  const std::string empty = folder.write("empty.xml", "");
  int stops = 0;
  // The action refers to a local variable, so it has to be removed before this test returns.
  ConfigurationFailure::setStopAction([&stops] { ++stops; });
  struct Case {
    std::string path, expectedInLog;
  } cases[] = {{broken, "broken.xml"}, {empty, "empty.xml"}, {folder.path() + "absent.xml", "absent.xml"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The first failure is kept until a reset. Without this line the second case would still
    // report the path of the first one.
    ConfigurationFailure::reset();
    stops = 0;
    // The constructor does the reading, so the log capture must be in place before the loader is
    // created.
    engine::LogCapture log;
    XmlLoader loader(c.path.c_str());
    EXPECT_TRUE(log.contains("fail to read XML file at:" + c.path));
    EXPECT_TRUE(log.contains(c.expectedInLog));
    EXPECT_EQ(loader.getStringValue("a"), "");
    EXPECT_EQ(loader.getFloatValue("a"), 0.0f);
    EXPECT_TRUE(ConfigurationFailure::hasFailed());
    EXPECT_NE(ConfigurationFailure::message().find(c.path), std::string::npos)
        << ConfigurationFailure::message();
    EXPECT_NE(ConfigurationFailure::message().find("reinstall"), std::string::npos)
        << "the player learns what to do";
    // One failed load runs the stop action once.
    EXPECT_EQ(stops, 1);
  }
  {
    ConfigurationFailure::reset();
    engine::LogCapture log;
    XmlLoader loader(broken.c_str());
    // The parser's own message is part of the log.
    EXPECT_TRUE(log.contains("Error"));
  }
  // The first failure is the one shown.
  XmlLoader second(empty.c_str());
  // The load of empty.xml has failed as well, but its message does not replace the one already
  // held.
  EXPECT_NE(ConfigurationFailure::message().find("broken.xml"), std::string::npos);

  // Text from memory (no file of the game) is only logged.
  ConfigurationFailure::reset();
  XmlLoader fromMemory;
  engine::LogCapture log;
  // The second argument labels the text in the log, where a path would stand for a file.
  EXPECT_FALSE(fromMemory.parseText("<root><a", "scratch text"));
  EXPECT_TRUE(log.contains("scratch text"));
  EXPECT_FALSE(ConfigurationFailure::hasFailed());
  ConfigurationFailure::setStopAction(nullptr);
}

TEST(XmlLoader, ParsingAgainReplacesTheOldContents) {
  ScratchFolder folder;
  const std::string path = folder.write("p.xml", doc("<a type=\"value\">1</a>"));
  XmlLoader loader(path.c_str());
  EXPECT_EQ(loader.getFloatValue("a"), 1.0f);
  // The path is unchanged, so the loader has to read the disk again, and an entry missing from the
  // new text must disappear instead of surviving beside b.
  folder.write("p.xml", doc("<b type=\"value\">2</b>"));
  EXPECT_TRUE(loader.parse(path.c_str()));
  EXPECT_EQ(loader.getStringValue("a"), "");
  EXPECT_EQ(loader.getFloatValue("b"), 2.0f);
}
