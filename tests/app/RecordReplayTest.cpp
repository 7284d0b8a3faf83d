/*
 * Records one autoplayed session and replays it from its file, whole or altered, to show that a
 * recording alone reproduces the game. The recording is text with one JSON value per line: a
 * header with the seed and content digest, one line per frame, and a closing line with the frame
 * count and final state digest. The suite makes it once and keeps its lines in static members;
 * tests edit a copy of those lines, write it under a new name and replay that. Results are read
 * from the exit status, the printed text and the digest found in it.
 */
#include "app/Launcher.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using BrindleLink::App::CommandLineOptions;
using BrindleLink::App::Launcher;

// Two minutes of autoplay recorded once (headless, fixed seed), then
// replayed from the file alone.
class RecordReplay : public ::testing::Test {
protected:
    // 2 * 60 * 60 = 7200 frames, which is two minutes at 60 frames a second.
    static constexpr std::uint64_t kFrames = 2 * 60 * 60;

    // Runs once per suite, not per test, because the session is long. CutRecordings is a suite of
    // its own, so it records again into a new folder after the first one has been deleted.
    static void SetUpTestSuite()
    {
        s_Folder = new testsupport::TempDirectory();
        CommandLineOptions record;
        record.headless = true;
        record.autoplay = true;
        record.seed = 11;
        record.frames = kFrames;
        record.store = s_Folder->Path() / "store.sqlite3";
        record.record = s_Folder->Path() / "session.jsonl";
        std::ostringstream output;
        std::ostringstream errors;
        ASSERT_EQ(Launcher::Run(record, output, errors), 0) << errors.str();
        s_Lines = readLines(record.record);
    }
    static void TearDownTestSuite()
    {
        delete s_Folder;
        s_Folder = nullptr;
    }

    static std::vector<std::string> readLines(const std::filesystem::path& i_File)
    {
        std::ifstream in(i_File);
        std::vector<std::string> lines;
        // getline drops the line ends, and the newline after the last line adds no empty entry, so
        // the vector's size is the number of lines in the file.
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // Each line gets a newline but the tail gets none, so a tail looks like a line that was being
    // written when the recording stopped. The stream closes as the function returns, so the file
    // is complete before the caller replays it.
    std::filesystem::path write(const std::string& i_Name, const std::vector<std::string>& i_Lines, const std::string& i_Tail = "")
    {
        const auto file = s_Folder->Path() / i_Name;
        std::ofstream out(file);
        for (const auto& line : i_Lines) {
            out << line << "\n";
        }
        out << i_Tail;
        return file;
    }

    struct Replayed {
        int status;
        std::string output;
        std::string errors;
        std::string digest; // the final state digest it printed
    };
    static Replayed replay(const std::filesystem::path& i_File)
    {
        CommandLineOptions options;
        options.headless = true;
        options.replay = i_File;
        options.verify = true;
        std::ostringstream output;
        std::ostringstream errors;
        // The parts of a braced list are evaluated from left to right, so the run has finished
        // before its two streams are read. Filling the fields in another order would read them too
        // early.
        Replayed result{Launcher::Run(options, output, errors), output.str(), errors.str(), ""};
        std::smatch match;
        // The digest is printed as 16 lower-case hexadecimal digits. If the run was refused and
        // printed none, the field stays empty.
        if (std::regex_search(result.output, match, std::regex("final state digest ([0-9a-f]{16})"))) {
            result.digest = match[1];
        }
        return result;
    }
    // Works only on the untouched recording, whose last line is the closing one; at() throws if
    // that line has no "end".
    std::string recordedDigest() const { return nlohmann::json::parse(s_Lines.back()).at("end").at("digest"); }

    static testsupport::TempDirectory* s_Folder;
    static std::vector<std::string> s_Lines;
};

testsupport::TempDirectory* RecordReplay::s_Folder = nullptr;
std::vector<std::string> RecordReplay::s_Lines;

TEST_F(RecordReplay, TheRecordingHoldsTheSeedTheContentAndEveryFrame)
{
    // 7200 frames, the header and the closing line make 7202. The other tests index into these
    // lines, so they rely on this layout.
    ASSERT_EQ(s_Lines.size(), kFrames + 2);
    const auto header = nlohmann::json::parse(s_Lines.front());
    EXPECT_EQ(header.at("seed"), 11);
    EXPECT_EQ(header.at("content").get<std::string>().size(), 16u);
    EXPECT_EQ(nlohmann::json::parse(s_Lines.back()).at("end").at("frames"), kFrames);
    // At least one press must have been recorded, or the test that alters one would have nothing
    // to change.
    EXPECT_TRUE(std::any_of(s_Lines.begin(), s_Lines.end(), [](const std::string& l) { return l.find("\"began\"") != std::string::npos; }));
}

// Replayed twice headless, the session reaches the recorded state both times.
TEST_F(RecordReplay, ReplaysReachTheRecordedState)
{
    const auto file = s_Folder->Path() / "session.jsonl";
    const Replayed first = replay(file);
    const Replayed second = replay(file);
    EXPECT_EQ(first.status, 0) << first.output << first.errors;
    EXPECT_EQ(first.digest, recordedDigest());
    EXPECT_EQ(second.digest, first.digest);
    EXPECT_NE(first.output.find("matches the recorded final state digest"), std::string::npos) << first.output;
}

// One press moved to the other side of the screen plays another game.
TEST_F(RecordReplay, OneAlteredTouchGivesAnotherDigest)
{
    std::vector<std::string> lines = s_Lines;
    // The search starts after the header, which is not a frame.
    const auto press = std::find_if(lines.begin() + 1, lines.end(), [](const std::string& l) { return l.find("\"began\"") != std::string::npos; });
    ASSERT_NE(press, lines.end());
    auto frame = nlohmann::json::parse(*press);
    auto& touch = frame.at("touches").at(0);
    // The first coordinate is mirrored about 540, so 200 becomes 880. The second always crosses
    // 1170, going to 700 from below the line and to 1700 from the other half by the same rule, so
    // the press moves even if the first coordinate was exactly 540.
    touch.at(2) = 1080.0 - touch.at(2).get<double>();
    touch.at(3) = touch.at(3).get<double>() > 1170.0 ? 700.0 : 1700.0;
    *press = frame.dump();
    const Replayed altered = replay(write("altered.jsonl", lines));
    // The replay still runs to its end and prints a digest; status 1 comes from the comparison
    // that --verify asks for.
    EXPECT_EQ(altered.status, 1) << altered.output;
    EXPECT_NE(altered.digest, recordedDigest());
    EXPECT_NE(altered.output.find("DIFFERS"), std::string::npos) << altered.output;
}

struct CutCase {
    const char* name;
    // GoogleTest finds this function by the type's namespace and prints the case by name instead
    // of as raw bytes.
    friend void PrintTo(const CutCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::size_t keptFrames;
    const char* tail;  // what follows the last whole line
    const char* said;  // part of what the replay says
};

class CutRecordings : public RecordReplay, public ::testing::WithParamInterface<CutCase> {};

// A recording cut short (a crash mid-line, or no closing line) replays the
// frames it has, says where it stops, and cannot be verified.
TEST_P(CutRecordings, ReplayUpToTheCutAndSaySo)
{
    std::vector<std::string> lines(s_Lines.begin(), s_Lines.begin() + 1 + static_cast<std::ptrdiff_t>(GetParam().keptFrames));
    const Replayed cut = replay(write(std::string(GetParam().name) + ".jsonl", lines, GetParam().tail));
    EXPECT_EQ(cut.status, 1);
    // Both numbers are the frames kept, as in "3000 of 3000": the replay counts what the file
    // holds and knows nothing of the 7200 that were played.
    EXPECT_NE(cut.output.find("replay: " + std::to_string(GetParam().keptFrames) + " of " + std::to_string(GetParam().keptFrames)),
              std::string::npos)
        << cut.output;
    EXPECT_NE(cut.output.find("stops early"), std::string::npos) << cut.output;
    EXPECT_NE(cut.output.find(GetParam().said), std::string::npos) << cut.output;
    EXPECT_NE(cut.output.find("nothing to verify against"), std::string::npos) << cut.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, CutRecordings,
                         ::testing::Values(CutCase{"CutMidLine", 3000, "{\"dt\": 0.01666", "line 3002 is cut off"},
                                           CutCase{"NoClosingLine", 5000, "", "no closing line"}));

// Other game data would drift from the first frame on: the replay refuses.
TEST_F(RecordReplay, AnotherContentDigestIsSaidClearly)
{
    std::vector<std::string> lines = s_Lines;
    auto header = nlohmann::json::parse(lines.front());
    // Still 16 hexadecimal digits like a real digest, so the header stays well formed and only the
    // mismatch can be refused.
    header["content"] = "0123456789abcdef";
    lines.front() = header.dump();
    const Replayed other = replay(write("other-content.jsonl", lines));
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.errors.find("was recorded with other game data (content digest 0123456789abcdef"), std::string::npos)
        << other.errors;
}

// A recording from when a frame could select a boost by name: boosts are
// used by taps now, so it would replay another game; the replay refuses,
// naming the line.
TEST_F(RecordReplay, ABoostSelectedByNameIsRefusedClearly)
{
    std::vector<std::string> lines = s_Lines;
    auto frame = nlohmann::json::parse(lines.at(400));
    frame["boosts"] = {"Hammer Boost"};
    lines.at(400) = frame.dump();
    const Replayed old = replay(write("old-boosts.jsonl", lines));
    EXPECT_EQ(old.status, 1);
    EXPECT_NE(old.errors.find("old-boosts.jsonl: line 401 selects a boost by name"), std::string::npos) << old.errors;
    EXPECT_NE(old.errors.find("cannot be replayed"), std::string::npos) << old.errors;
    // Only the copy was edited, so this looks at what the recorder wrote itself.
    EXPECT_EQ(s_Lines.at(400).find("boosts"), std::string::npos) << "a recording holds touches only";
}

} // namespace
