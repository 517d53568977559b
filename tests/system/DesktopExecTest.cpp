/*
 * Tests both directions of the Exec line, buildExecValue and parseExecValue, and the reading and
 * changing of single values in desktop entry text. Arguments are a text and an optional flag that
 * marks a field code such as %f, to be filled in by the launcher. The round trip test ties the two
 * directions together; the tables after it pin down the exact spelling and the input that is
 * refused.
 */
#include "system/DesktopEntryText.h"
#include "system/DesktopExec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(DesktopExec, AnyPathComesBackUnchanged)
{
    for (const std::string path : {"/usr/bin/zandrel", "/opt/Mein Programm/zandrel", "/opt/a \"b\"/zandrel",
                                   "/opt/`id`/zandrel", "/opt/$HOME/zandrel", "/opt/a\\b/zandrel",
                                   "/opt/100%f/zandrel", "/opt/100%%/zandrel", "/home/jürgen/Kalender/zandrel",
                                   "/opt/tab\there/zandrel", "/opt/'einfach'/zandrel;rm -rf x"}) {
        for (const std::string calendar : {"/home/jürgen/Termine 2027.qzv", "C:\\Kalender\\$x%u.qzv"}) {
            SCOPED_TRACE(path + " | " + calendar);
            // Only the flag makes "%f" a field code. The "%u" in the second calendar name is plain
            // text and must come back as such, so its percent sign has to be escaped on the way
            // out.
            const std::vector<ExecArgument> arguments{{path}, {calendar}, {"-i"}, {"%f", true}};
            const std::string value = buildExecValue(arguments);
            // An entry is read line by line, so a line break in the value would cut the command
            // short.
            EXPECT_EQ(value.find('\n'), std::string::npos);
            EXPECT_EQ(parseExecValue(value), arguments);
        }
    }
}

TEST(DesktopExec, OnlyReservedCharactersAreQuoted)
{
    struct Case {
        std::vector<ExecArgument> arguments;
        const char* value;
    };
    // Quoting and string escaping apply one after the other: a backslash becomes two by quoting
    // and four by the string rules, a dollar sign "\$" and then "\\$". A percent sign is doubled
    // but needs no quotes, and neither does "ü". An empty argument is written as two quotes, or it
    // would vanish between the blanks.
    for (const Case& c : std::vector<Case>{
             {{{"/usr/bin/zandrel"}, {"-i"}, {"%f", true}}, R"(/usr/bin/zandrel -i %f)"},
             {{{"/opt/zandrel-2.0/zandrel_x+y,z@w=v"}, {"-auto"}}, R"(/opt/zandrel-2.0/zandrel_x+y,z@w=v -auto)"},
             {{{"/opt/Mein Programm/zandrel"}, {"-i"}, {"%f", true}}, R"("/opt/Mein Programm/zandrel" -i %f)"},
             {{{"/home/jürgen/zandrel"}}, "/home/jürgen/zandrel"},
             {{{""}}, R"("")"},
             // A literal backslash becomes four, a dollar sign "\\$", a percent sign two.
             {{{"/opt/a\\b"}}, R"("/opt/a\\\\b")"},
             {{{"/opt/$x"}}, R"("/opt/\\$x")"},
             {{{"/opt/\"q\"/`c`"}}, R"("/opt/\\"q\\"/\\`c\\`")"},
             {{{"/opt/50%"}, {"-auto"}}, R"(/opt/50%% -auto)"},
             {{{"/opt/tab\there"}}, R"("/opt/tab\there")"},
         }) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(buildExecValue(c.arguments), c.value);
    }
    // Each character the rules reserve quotes the argument it stands in.
    for (const char reserved : std::string_view(" '><~|&;*?#()")) {
        // These characters need the quotes but no backslash: /opt/a>b has to appear between the
        // quotes exactly as it is.
        const std::string path = std::string("/opt/a") + reserved + "b";
        EXPECT_EQ(buildExecValue({{path}}), "\"" + path + "\"") << reserved;
    }
}

TEST(DesktopExec, ReadsEntriesOfOtherPrograms)
{
    using Args = std::vector<ExecArgument>;
    struct Case {
        const char* value;
        std::optional<Args> arguments;
    };
    // Two blanks in a row do not make an empty argument. "\s" is turned into a blank before the
    // value is split: inside quotes it stays part of the argument, outside it separates "/x" from
    // "y". An empty value is a valid, empty list, whereas an unclosed quote, a lone or unknown
    // percent code and a field code inside quotes give no result at all.
    for (const Case& c : std::vector<Case>{
             {"thunderbird %u", Args{{"thunderbird"}, {"%u", true}}},
             {"env  LANG=C \"/opt/x y/z\" --new %F", Args{{"env"}, {"LANG=C"}, {"/opt/x y/z"}, {"--new"}, {"%F", true}}},
             // Quoted characters escaped only once, as many entries have them.
             {R"("/opt/a \"b\"/x" %f)", Args{{"/opt/a \"b\"/x"}, {"%f", true}}},
             {R"("/opt/a\sb" /x\sy)", Args{{"/opt/a b"}, {"/x"}, {"y"}}},
             {"", Args{}},
             {"\"/opt/offen", std::nullopt},
             {"zandrel %", std::nullopt},
             {"zandrel %z", std::nullopt},
             {"zandrel \"%f\"", std::nullopt},
         }) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(parseExecValue(c.value), c.arguments);
    }
}

TEST(DesktopExec, JoinedArgumentsLeaveOutTheFirstFieldCode)
{
    const std::vector<ExecArgument> arguments{{"/opt/z"}, {"-i"}, {"%f", true}, {"%u", true}};
    // With true the first field code, %f, is dropped and the second, %u, stays; with false both
    // are kept.
    EXPECT_EQ(joinedExecArguments(arguments, true), "/opt/z -i %u");
    EXPECT_EQ(joinedExecArguments(arguments, false), "/opt/z -i %f %u");
}

TEST(DesktopEntryText, ValueInItsGroup)
{
    // The right Exec line has two decoys before it: one in another group and one commented out.
    // The Name line checks that blanks around the equals sign and the carriage return at the end
    // do not become part of the value.
    const std::string text = "# Kommentar\n[Desktop Action x]\nExec=falsch\n[Desktop Entry]\n#Exec=auch falsch\n"
                             "Name = Zandrel \r\nExec=\"/opt/z\" %f\n";
    EXPECT_EQ(desktopEntryValue(text, "Desktop Entry", "Exec"), "\"/opt/z\" %f");
    EXPECT_EQ(desktopEntryValue(text, "Desktop Entry", "Name"), "Zandrel");
    EXPECT_EQ(desktopEntryValue(text, "Desktop Entry", "Icon"), std::nullopt);
    EXPECT_EQ(desktopEntryValue(text, "Default Applications", "Exec"), std::nullopt);
}

TEST(DesktopEntryText, OneLineChangesEveryOtherByteStays)
{
    const char* group = "Default Applications";
    struct Case {
        const char* before;
        const char* after;
    };
    // A missing group is added at the end after an empty line, with the last line closed first if
    // it was open. A new key goes behind the last entry of its group, before the empty line, or
    // right under the header if there is no entry. An existing key is replaced in place with its
    // CRLF kept, and the same key in another group is left alone.
    for (const Case& c : std::vector<Case>{
             {"", "[Default Applications]\ntext/calendar=z.desktop;\n"},
             {"[Added Associations]\nx/y=a.desktop;",
              "[Added Associations]\nx/y=a.desktop;\n\n[Default Applications]\ntext/calendar=z.desktop;\n"},
             {"[Default Applications]\r\ntext/calendar = t.desktop;\r\nx/y=a.desktop;\r\n",
              "[Default Applications]\r\ntext/calendar=z.desktop;\r\nx/y=a.desktop;\r\n"},
             {"[Default Applications]\nx/y=a.desktop;\n\n# Ende\n[Removed Associations]\ntext/calendar=t.desktop;\n",
              "[Default Applications]\nx/y=a.desktop;\ntext/calendar=z.desktop;\n\n# Ende\n[Removed Associations]\n"
              "text/calendar=t.desktop;\n"},
             {"[Default Applications]\n#text/calendar=t.desktop;", "[Default Applications]\ntext/calendar=z.desktop;\n#text/calendar=t.desktop;"},
         }) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(withDesktopEntryValue(c.before, group, "text/calendar", "z.desktop;"), c.after);
    }
}

}  // namespace
