// "config.dat" read as text, and the checks between its text and paths or URLs.
#include <gtest/gtest.h>

#include "promo/config_file.h"

using namespace wordnauts::promo;

TEST(PromoConfigFile, EntryPartsAreCutAtTheFirstOfEachSeparator) {
    struct Case {
        std::string line;
        std::optional<PolozkaReklamy> parts;
    };
    // Each separator is searched for from the start of the line, and a part that would end before
    // it starts is empty. In "a@b,c;d" the "@" is at 1, the "," at 3 and the ";" at 5: the code
    // would run from 6 back to 1, so it is empty, and the name is all that follows the "@". A line
    // that lacks one of the three gives nothing.
    const Case cases[] = {
        {"a,b;c@d", PolozkaReklamy{"a", "b", "c", "d"}},
        // ";" before ",": the address runs to the ",", the link would end before it starts.
        {"a;b,c@d", PolozkaReklamy{"a;b", "", "b,c", "d"}},
        {"pic/x.png,https://s.example/x?a=1;x1@x.png", PolozkaReklamy{"pic/x.png", "https://s.example/x?a=1", "x1", "x.png"}},
        {"a,b;c@d@e,f;g", PolozkaReklamy{"a", "b", "c", "d@e,f;g"}},  // the name may hold anything
        {"a,b;c@d\r", PolozkaReklamy{"a", "b", "c", "d\r"}},
        {"a@b,c;d", PolozkaReklamy{"a@b", "c", "", "b,c;d"}},
        {"a,b;c", std::nullopt},
        {"a,b@c", std::nullopt},
        {"a;b@c", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.parts, parseEntryLine(c.line)) << c.line;
}

// Blanks and a carriage return around the number are dropped, but what remains must be a number as
// a whole. "2x", "inf" and "nan" are listed because the C library's strtod would take them, at
// least in part.
TEST(PromoConfigFile, NumberLines) {
    EXPECT_EQ(2, parseNumberLine("2"));
    EXPECT_EQ(3, parseNumberLine("  3 \r"));
    EXPECT_EQ(0.25, parseNumberLine("0.25"));
    EXPECT_EQ(-1, parseNumberLine("-1"));
    for (const char* no : {"", " ", "two", "2x", "1 2", "inf", "nan", "-Infinity"}) EXPECT_FALSE(parseNumberLine(no)) << no;
}

TEST(PromoConfigFile, WholeFileLineByLine) {
    // Line one is the display type, line two a number, line three the featured entry, and the rest
    // are items. With CRLF endings the number lines still parse, while an entry keeps the "\r" at
    // the end of its name; the last line has no ending, so "2.png" is bare.
    const ConfigData d = parseConfigText("3\r\n5\r\nhot.png,hotlink;hotapp@hot.png\r\nbad line\r\n"
                                         "pic/1.png,l1;c1@1.png\r\npic/2.png,l2;c2@2.png");
    EXPECT_EQ(3, d.typZobrazeni);
    EXPECT_EQ(5, d.pravdepodobnost);
    EXPECT_EQ("hot.png", d.hotAddress);
    EXPECT_EQ("hotlink", d.hotLink);
    EXPECT_EQ("hotapp", d.hotCURL);
    EXPECT_EQ("hot.png\r", d.hotName);  // the carriage return stays with the name
    ASSERT_EQ(2u, d.items.size());      // a line without separators adds nothing
    EXPECT_EQ((PolozkaReklamy{"pic/1.png", "l1", "c1", "1.png\r"}), d.items[0]);
    EXPECT_EQ((PolozkaReklamy{"pic/2.png", "l2", "c2", "2.png"}), d.items[1]);

    const ConfigData shortFile = parseConfigText("1\n");
    EXPECT_EQ(1, shortFile.typZobrazeni);
    EXPECT_FALSE(shortFile.pravdepodobnost);
    EXPECT_TRUE(shortFile.hotName.empty());
    EXPECT_TRUE(shortFile.items.empty());

    const ConfigData badHot = parseConfigText("x\n\nno separators\n");
    // No type is not the same as type 0: a phone shows its grid without a type, but no screen for
    // 0.
    EXPECT_FALSE(badHot.typZobrazeni);
    EXPECT_FALSE(badHot.pravdepodobnost);
    // A featured line that cannot be cut leaves all four parts empty, never some of them.
    EXPECT_TRUE(badHot.hotAddress.empty() && badHot.hotLink.empty() && badHot.hotCURL.empty() && badHot.hotName.empty());
}

// A letter first, then letters, digits, "+", "-" or ".". The code becomes a URL scheme and a file
// name, so a slash, a colon or a stray "\r" must not pass.
TEST(PromoConfigFile, PlainSchemes) {
    for (const char* good : {"apembrix1011", "a", "app+x-y.z", "A1"}) EXPECT_TRUE(isPlainScheme(good)) << good;
    for (const char* bad : {"", "1app", "+app", "app/x", "app x", "app://", "app:x", "../app", "app\r", "äpp", "app?x"})
        EXPECT_FALSE(isPlainScheme(bad)) << bad;
}

TEST(PromoConfigFile, PathsArePercentEncodedButForTheirSlashes) {
    EXPECT_EQ("pic/apembrix1011.png", percentEncodePath("pic/apembrix1011.png"));
    // The "%" is encoded too, so a path that is already encoded would be encoded twice: "%20"
    // becomes "%2520".
    EXPECT_EQ("pic/a%20b%3Fc%23d%25.png", percentEncodePath("pic/a b?c#d%.png"));
    // A raw line break could split the request line, so both of its bytes are encoded.
    EXPECT_EQ("x%0D%0A%40%3A", percentEncodePath("x\r\n@:"));
    // Encoding goes byte by byte: the letter is two bytes in UTF-8 and gives two escapes.
    EXPECT_EQ("%C3%A4", percentEncodePath("ä"));
}
