// The app run as a user would, over a documents folder where one stored file of each family
// stands in a hostile form: a folder, a FIFO, a link to a device or to a file outside the
// folder, a line of 10 MB, CR LF line ends, no bytes, binary bytes, negative or huge numbers.
// Every run walks the intro, main menu, players screen, avatar builder, game selection and
// game 1. Runs are separate processes, several at a time, each bounded by its virtual time, a
// generous kill timeout and a ceiling on its peak memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "shell/slova.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "games/registry.h"

namespace wordnauts::testing {
namespace {

namespace fs = std::filesystem;

constexpr long kMemoryCeilingKb = 1024 * 1024;  // a sanitizer build's run needs a fifth of it
constexpr double kKillAfterSeconds = 120;       // only a hung run gets near it
constexpr const char* kRunFor = "60000";        // virtual ms; the walk ends well before

// Tap by tap, as a child: skip the intro, Start, the centre card (player 1), GO, game 1.
// Each "dump" records one screen.
constexpr const char* kWalk = R"(wait 3000
tap 512 300
wait 2000
dump
tap 515 315
wait 2000
dump
tap 515 200
wait 2000
dump
tap 970 390
wait 2000
dump
tap 758 124
wait 15000
dump
)";

enum class Form { Folder, Fifo, DeviceLink, OutsideLink, HugeLine, LongLine, CrLf, Empty, Binary, Negative, Huge };

const char* formName(Form f) {
    switch (f) {
        case Form::Folder: return "folder";
        case Form::Fifo: return "FIFO";
        case Form::DeviceLink: return "link to /dev/zero";
        case Form::OutsideLink: return "link outside";
        case Form::HugeLine: return "10 MB line";
        case Form::LongLine: return "60 KiB line";
        case Form::CrLf: return "CR LF";
        case Form::Empty: return "empty";
        case Form::Binary: return "binary";
        case Form::Negative: return "negative numbers";
        case Form::Huge: return "huge numbers";
    }
    return "?";
}

const std::string kBinary("\x00\xFF\x01T\x1B[2J\x7F\xFE,;#\x80", 14);

size_t wordsOf(int k) { return seznamSlov.pridejKategorii(k).size(); }

std::string joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? end : "") + lines[i];
    return out;
}

// Valid files that differ from the defaults, so a file the app rewrites shows.
std::map<std::string, std::string> goodFolder() {
    std::map<std::string, std::string> files{{"settings.dat", "T\nF\n2\n30"}};  // music off
    for (int k = 1; k <= 6; ++k)
        files["slova" + std::to_string(k) + ".dat"] = joined(std::vector<std::string>(wordsOf(k), "T"));
    files["hrac1.dat"] = "Ann,2;3#4";
    for (int p = 2; p <= 5; ++p) files["hrac" + std::to_string(p) + ".dat"] = "Kid" + std::to_string(p) + ",0;0#0";
    for (int k = 1; k <= 6; ++k)
        for (const auto& game : gameRegistry())
            if (game.frame.maBody)
                files["tab" + std::to_string(k) + "_" + std::to_string(game.frame.cislo) + ".dat"] = "Ann,12;2\nBob,7;3\n---,0;0";
    return files;
}

// The file of each family that the walk reads: settings, category 1's words, the chosen player,
// the records of game 1 in category 1.
struct Family {
    std::string file;
    std::string crlf, negative, huge, longLine;
};

std::vector<Family> families() {
    const size_t n = wordsOf(1);
    std::vector<std::string> sixteen(n, "F");
    std::fill(sixteen.begin(), sixteen.begin() + 16, "T");
    return {
        {"settings.dat", "T\r\nF\r\n2\r\n30\r\n", "T\nF\n-2\n-30", "T\nF\n99999999999999999999\n30",
         std::string(60000, 'T') + "\nF\n2\n30"},
        {"slova1.dat", joined(sixteen, "\r\n") + "\r\n", joined(std::vector<std::string>(n, "-1")),
         joined(std::vector<std::string>(n, "99999999999999999999")),
         std::string(60000, 'F') + "\n" + joined(std::vector<std::string>(n - 1, "F"))},
        {"hrac1.dat", "Ann,2;3#4\r\n", "Ann,-2;-3#-4", "Ann,99999999999999999999;3#4",
         std::string(60000, 'B') + ",2;3#4"},
        {"tab1_1.dat", "Ann,12;2\r\nBob,7;3\r\n---,0;0", "Ann,-12;-2\nBob,7;3\n---,0;0",
         "Ann,99999999999999999999;2\nBob,7;3\n---,0;0", std::string(60000, 'C') + ",12;2\nBob,7;3\n---,0;0"},
    };
}

// The bytes a regular hostile form plants.
std::string content(const Family& fam, Form f) {
    switch (f) {
        case Form::HugeLine: return std::string(10'000'000, 'A');
        case Form::LongLine: return fam.longLine;
        case Form::CrLf: return fam.crlf;
        case Form::Empty: return "";
        case Form::Binary: return kBinary;
        case Form::Negative: return fam.negative;
        case Form::Huge: return fam.huge;
        default: return "";
    }
}

struct Case {
    Family fam;
    Form form;
    fs::path dir;  // documents, caches, outside, script and trace below it
    std::string good;  // the family file's valid content, also what the outside file holds
};

void plant(const Case& c) {
    const fs::path docs = c.dir / "docs";
    fs::create_directories(docs);
    fs::create_directories(c.dir / "outside");
    for (const auto& [name, bytes] : goodFolder()) std::ofstream(docs / name, std::ios::binary) << bytes;
    const fs::path target = docs / c.fam.file;
    fs::remove(target);
    switch (c.form) {
        case Form::Folder:
            fs::create_directory(target);
            break;
        case Form::Fifo:
            ::mkfifo(target.c_str(), 0644);
            break;
        case Form::DeviceLink:
            fs::create_symlink("/dev/zero", target);
            break;
        case Form::OutsideLink:
            std::ofstream(c.dir / "outside" / c.fam.file, std::ios::binary) << c.good;
            fs::create_symlink(c.dir / "outside" / c.fam.file, target);
            break;
        default:
            std::ofstream(target, std::ios::binary) << content(c.fam, c.form);
    }
    std::ofstream(c.dir / "walk.txt") << kWalk;
}

// One screen as the script's "dump" saw it: kind and label of every visible object.
struct Screen {
    std::multiset<std::string> labels;  // "image mainBack.jpg", "text Ann", ...
    std::vector<std::string> texts;
    size_t count(const std::string& label) const { return labels.count(label); }
};

struct Trace {
    std::vector<Screen> screens;
    std::vector<std::string> console;
    std::vector<std::string> sounds;
};

Trace readTrace(const fs::path& file) {
    Trace t;
    std::istringstream in(fileBytes(file));
    std::string line, lastDump;
    while (std::getline(in, line)) {
        const auto sp = line.find(' ');
        if (sp == std::string::npos) continue;
        const std::string time = line.substr(0, sp), rest = line.substr(sp + 1);
        if (rest.rfind("console ", 0) == 0) t.console.push_back(rest.substr(8));
        if (rest.rfind("sound start ", 0) == 0) t.sounds.push_back(rest);
        if (rest.rfind("dump ", 0) != 0) continue;
        if (time != lastDump) t.screens.emplace_back();
        lastDump = time;
        const auto q1 = rest.find('"'), q2 = rest.rfind('"');
        if (q1 == std::string::npos || q2 <= q1) continue;
        const std::string kind = rest.substr(5, q1 - 6), label = rest.substr(q1 + 1, q2 - q1 - 1);
        t.screens.back().labels.insert(kind + " " + label);
        if (kind == "text") t.screens.back().texts.push_back(label);
    }
    return t;
}

bool printable(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

std::string lower(std::string s) {
    for (auto& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

void checkRun(const Case& c, const BoundedRun& run) {
    SCOPED_TRACE(c.fam.file + ", " + formName(c.form));
    EXPECT_FALSE(run.killed) << "hung";
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
    EXPECT_LT(run.peakMemoryKb, kMemoryCeilingKb);
    const fs::path docs = c.dir / "docs";
    const Trace t = readTrace(c.dir / "trace.log");

    // The screens show their content.
    ASSERT_EQ(t.screens.size(), 5u);
    const Screen &menu = t.screens[0], &players = t.screens[1], &avatar = t.screens[2],
                 &select = t.screens[3], &game = t.screens[4];
    EXPECT_EQ(menu.count("image mainBack.jpg"), 1u);
    EXPECT_EQ(menu.count("frames mainStart1.png"), 1u);
    EXPECT_EQ(players.count("image playersBack.jpg"), 1u);
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(players.count("frames playersVyberPozadi" + std::to_string(p) + "_1.png"), 1u) << p;
    EXPECT_EQ(players.texts.size(), 5u);
    for (const auto& name : players.texts) EXPECT_LE(name.size(), 10u) << name;
    for (int p = 2; p <= 5; ++p) EXPECT_EQ(players.count("text Kid" + std::to_string(p)), 1u);
    EXPECT_EQ(avatar.count("image avatarBack.jpg"), 1u);
    EXPECT_EQ(avatar.count("image avatarMriz.png"), 1u);
    EXPECT_EQ(select.count("image gamesBack.jpg"), 1u);
    for (const auto& row : gameRegistry()) EXPECT_EQ(select.count("image " + row.tile.picture), 1u);
    EXPECT_EQ(game.count("image hra1Back.jpg"), 1u);
    EXPECT_EQ(game.count("image hra1Karta.png"), 16u);
    std::set<std::string> category1;
    const auto words1 = seznamSlov.pridejKategorii(1);
    for (size_t i = 0; i < words1.size(); ++i)
        if (c.fam.file != "slova1.dat" || c.form != Form::CrLf || i < 16) category1.insert(lower(words1[i]->slovo));
    size_t cards = 0;
    for (const auto& w : game.texts) cards += category1.count(lower(w));
    EXPECT_EQ(cards, 16u) << "16 cards of the active words of category 1";

    // Each damaged file is named once; a clean one not at all.
    const bool damaged = c.form != Form::CrLf && c.form != Form::OutsideLink;
    size_t named = 0;
    for (const auto& line : t.console) {
        if (line.find(c.fam.file) == std::string::npos) continue;
        ++named;
        EXPECT_TRUE(printable(line)) << "binary bytes are escaped";
        EXPECT_LT(line.size(), 400u);
        if (c.form == Form::Huge) {
            EXPECT_NE(line.find("99999999999999999999"), std::string::npos) << "as read: " << line;
        }
    }
    EXPECT_EQ(named, damaged ? 1u : 0u);

    // Music plays only where the settings were lost: the folder's own settings switch it off.
    const bool musicOn = c.fam.file == "settings.dat" &&
                         (c.form == Form::Folder || c.form == Form::Fifo || c.form == Form::DeviceLink ||
                          c.form == Form::HugeLine || c.form == Form::Empty || c.form == Form::Binary);
    const bool played = std::any_of(t.sounds.begin(), t.sounds.end(), [](const std::string& s) {
        return s.find("file=menuBack.ogg") != std::string::npos;
    });
    EXPECT_EQ(played, musicOn);

    // The other files keep their bytes, and no temporary file is left.
    std::set<std::string> expected;
    for (const auto& [name, bytes] : goodFolder()) {
        expected.insert(name);
        if (name != c.fam.file) {
            EXPECT_EQ(fileBytes(docs / name), bytes) << name;
        }
    }
    std::set<std::string> present;
    for (const auto& e : fs::directory_iterator(docs)) present.insert(e.path().filename().string());
    EXPECT_EQ(present, expected);

    // The hostile file itself: what is no regular file stays as it was; a link is never written
    // through; only the player file is written on this walk (by GO), and then whole.
    const fs::path target = docs / c.fam.file;
    const auto kind = fs::symlink_status(target).type();
    switch (c.form) {
        case Form::Folder: EXPECT_EQ(kind, fs::file_type::directory); break;
        case Form::Fifo: EXPECT_EQ(kind, fs::file_type::fifo); break;
        case Form::DeviceLink: {
            std::error_code ec;
            EXPECT_EQ(fs::read_symlink(target, ec), "/dev/zero");
            break;
        }
        case Form::OutsideLink:
            EXPECT_EQ(fileBytes(c.dir / "outside" / c.fam.file), c.good);
            EXPECT_EQ(kind, c.fam.file == "hrac1.dat" ? fs::file_type::regular : fs::file_type::symlink);
            break;
        default:
            ASSERT_EQ(kind, fs::file_type::regular);
            if (c.fam.file != "hrac1.dat") {
                EXPECT_EQ(fileBytes(target), content(c.fam, c.form));
            }
    }
    if (c.fam.file == "hrac1.dat" && kind == fs::file_type::regular) {
        const std::string line = fileBytes(target);
        const auto comma = line.find(',');
        ASSERT_NE(comma, std::string::npos) << line.substr(0, 100);
        EXPECT_LE(comma, 10u) << "the name is cut";
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(line.substr(comma).find_first_not_of(",;#0123456789"), std::string::npos) << line;
    }
}

// One test per family, so that the families run side by side with the rest of the suite.
class HostileFiles : public ::testing::TestWithParam<size_t> {};

TEST_P(HostileFiles, EveryFormLeavesAWorkingAppAndTheOtherFilesWhole) {
    const fs::path bin = fs::path(WORDNAUTS_BINARY_DIR) / "wordnauts";
    ASSERT_TRUE(fs::exists(bin)) << bin;
    const Family fam = families().at(GetParam());
    const fs::path root = fs::temp_directory_path() /
                          ("wordnauts-hostile-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::remove_all(root);

    std::vector<Case> cases;
    for (Form f : {Form::Folder, Form::Fifo, Form::DeviceLink, Form::OutsideLink, Form::HugeLine,
                   Form::LongLine, Form::CrLf, Form::Empty, Form::Binary, Form::Negative, Form::Huge})
        cases.push_back({fam, f, root / std::to_string(cases.size()), goodFolder().at(fam.file)});

    std::vector<BoundedRun> runs(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        plant(c);
        runs[i].argv = {bin.string(), "--headless", "--seed", "7", "--script", (c.dir / "walk.txt").string(),
                        "--run-for", kRunFor, "--documents", (c.dir / "docs").string(), "--caches",
                        (c.dir / "caches").string(), "--trace", (c.dir / "trace.log").string()};
    }
    const int parallel = int(std::clamp(std::thread::hardware_concurrency() / 4, 1u, 4u));
    runBounded(runs, parallel, kKillAfterSeconds);
    for (size_t i = 0; i < cases.size(); ++i) checkRun(cases[i], runs[i]);
    fs::remove_all(root);
}

std::string familyName(const ::testing::TestParamInfo<size_t>& param) {
    static const char* const kNames[] = {"Settings", "WordFlags", "Players", "Records"};
    return kNames[param.param];
}

INSTANTIATE_TEST_SUITE_P(Families, HostileFiles, ::testing::Range(size_t(0), size_t(4)), familyName);

TEST(HostileCommandLine, RunForBeyondItsRangeExitsTwoLikeSeed) {
    const std::string bin = (fs::path(WORDNAUTS_BINARY_DIR) / "wordnauts").string();
    for (const char* flag : {"--run-for", "--seed"}) {
        std::string out;
        EXPECT_EQ(runProgram({bin, "--headless", flag, "99999999999999999999999"}, out), 2) << flag;
        EXPECT_NE(out.find(flag), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace wordnauts::testing
