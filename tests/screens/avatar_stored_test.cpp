// Head numbers read back from a records file name a picture that exists, whatever the file
// says: a number without one is read as the default head 0.
#include <gtest/gtest.h>

#include "players_fixture.h"
#include "shell/rekordy.h"

namespace wordnauts {
namespace {

class AvatarStoredTest : public testing::PlayersAvatarTest {};

TEST_F(AvatarStoredTest, RecordsHeadsWithoutAPictureReadAsNone) {
    openMenu();
    struct Case {
        const char* line;
        const char* postava;
        bool reported;
    };
    const Case cases[] = {
        {"Ann,10;7", "7", false},  {"Ann,10;16", "16", false}, {"---,0;0", "0", false},
        {"Ann,10;17", "0", true},  {"Ann,10;-3", "0", true},   {"Ann,10;x", "0", true},
        {"Ann,10;99999999999999999999", "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        writeDoc("tab2_3.dat", std::string(c.line) + "\n---,0;0\n---,0;0");
        const size_t mark = testing::traceMark();
        const auto t = nactiTabulku(2, 3);
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0].postava, c.postava);
        EXPECT_EQ(t[0].cas, 10 * (c.line[0] == 'A'));
        bool reported = false;
        const auto& trace = plat::traceEntries();
        for (size_t i = mark; i < trace.size(); ++i)
            reported = reported || trace[i].text.find("has no picture") != std::string::npos;
        EXPECT_EQ(reported, c.reported);
    }
}

}  // namespace
}  // namespace wordnauts
