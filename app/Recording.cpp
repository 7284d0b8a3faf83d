/*
 * Saves a played session as text, one JSON object per line, and feeds it back as input. The first
 * line holds the seed, content digest, screen size and starting store; then comes a line per frame
 * with its time step and touches, and a closing line with the frame count and final digest.
 * RecordingPlatform sits around another platform and writes down what each frame received, while
 * ReplayPlatform hands the loaded frames to the engine in place of live input. RecordingWriter and
 * Recording::Load have to agree on the format, so a change to one needs the same change in the
 * other.
 */
#include "app/Recording.h"

#include "engine/runtime/Engine.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <sstream>

namespace BrindleLink::App {

namespace {

// A name's index is the numeric value of its engine::TouchPhase, in both directions, so the order
// must follow that enum. The names are stored in recordings, and renaming one makes older files
// unreadable.
constexpr std::array<const char*, 5> kPhases{"began", "moved", "stationary", "ended", "canceled"};

// Nine significant digits read back as the same float.
std::string number(float i_Value)
{
    char text[32];
    // A step of 1/60 s is written as 0.0166666675. An infinite or NaN value would come out as a
    // word that is not valid JSON.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(i_Value));
    return text;
}

std::string quoted(const std::string& i_Text)
{
    // dump adds the quotes and escapes what JSON requires; it throws on text that is not valid
    // UTF-8.
    return nlohmann::json(i_Text).dump();
}

engine::TouchPhase phaseOf(const std::string& i_Name)
{
    for (std::size_t i = 0; i < kPhases.size(); ++i) {
        if (i_Name == kPhases[i]) {
            return static_cast<engine::TouchPhase>(i);
        }
    }
    // Load catches this and treats the line as damaged.
    throw std::invalid_argument("'" + i_Name + "' is not a touch phase");
}

Recording::Frame readFrame(const nlohmann::json& i_Line)
{
    Recording::Frame frame;
    frame.seconds = i_Line.at("dt").get<float>();
    // Written as a negation so that NaN, for which both comparisons are false, is rejected as
    // well. 0 is accepted, 3600 is not.
    if (!(frame.seconds >= 0.0f && frame.seconds < 3600.0f)) {
        throw std::invalid_argument("dt is not a time step");
    }
    // WriteFrame leaves the key out when there are no touches, so its absence is normal.
    if (i_Line.contains("touches")) {
        for (const auto& touch : i_Line.at("touches")) {
            // The order is finger, phase, x, y, delta x, delta y, as WriteFrame puts them. A
            // shorter array makes at() throw, which marks the line as damaged.
            engine::Touch read;
            read.fingerId = touch.at(0).get<int>();
            read.phase = phaseOf(touch.at(1).get<std::string>());
            read.position = {touch.at(2).get<float>(), touch.at(3).get<float>()};
            read.deltaPosition = {touch.at(4).get<float>(), touch.at(5).get<float>()};
            frame.touches.push_back(read);
        }
    }
    return frame;
}

} // namespace

// A bad first line throws, since nothing can be replayed without the seed and store. Trouble in a
// later line usually keeps the frames read so far and is described in cutShort; finalDigest is set
// only if the closing line agrees with the frames.
Recording Recording::Load(const std::filesystem::path& i_File)
{
    std::ifstream in(i_File);
    if (!in) {
        throw RecordingError(i_File.string() + ": cannot be read");
    }
    Recording recording;
    std::string text;
    if (!std::getline(in, text)) {
        throw RecordingError(i_File.string() + ": is empty, not a recording");
    }
    try {
        const nlohmann::json header = nlohmann::json::parse(text);
        if (header.at("recording").get<int>() != 1) {
            // Caught below like the other first-line problems and passed on as a RecordingError
            // with the file's name.
            throw std::invalid_argument("a recording of another version");
        }
        recording.seed = header.at("seed").get<std::uint32_t>();
        recording.content = header.at("content").get<std::string>();
        recording.screenWidth = header.at("screen").at(0).get<int>();
        recording.screenHeight = header.at("screen").at(1).get<int>();
        if (recording.screenWidth < 1 || recording.screenHeight < 1) {
            throw std::invalid_argument("the screen size is not positive");
        }
        for (const auto& [key, value] : header.at("store").items()) {
            recording.store[key] = value.get<int>();
        }
    } catch (const std::exception& error) {
        throw RecordingError(i_File.string() + ": line 1 is not a recording's first line (" + error.what() + ")");
    }
    // Starts at 2 because the first line has been read, so messages give the line as an editor
    // shows it.
    for (std::size_t lineNumber = 2; std::getline(in, text); ++lineNumber) {
        const std::string where = "line " + std::to_string(lineNumber);
        nlohmann::json line;
        try {
            line = nlohmann::json::parse(text);
            if (line.contains("end")) {
                recording.finalDigest = line.at("end").at("digest").get<std::string>();
                const auto frames = line.at("end").at("frames").get<std::uint64_t>();
                // If the closing line says 100 frames but 98 were read, the digest belongs to a
                // state these frames do not reach. It is dropped, so --verify finds nothing to
                // compare instead of a false mismatch.
                if (frames != recording.frames.size()) {
                    recording.finalDigest.reset();
                    recording.cutShort = where + " closes the recording after " + std::to_string(frames) + " frames, but " +
                                         std::to_string(recording.frames.size()) + " are there";
                }
                // Whatever follows the closing line is not read.
                return recording;
            }
            if (line.contains("boosts")) {
                throw RecordingError(i_File.string() + ": " + where +
                                     " selects a boost by name (\"boosts\"), which a replay no longer does: boosts are used by "
                                     "tapping their buttons, so this recording is from an older game and cannot be replayed");
            }
            recording.frames.push_back(readFrame(line));
        } catch (const RecordingError&) {
            // Lets the refusal above reach the caller instead of being taken for a damaged line.
            throw;
        } catch (const std::exception& error) {
            // A session that was killed may leave half a line at the end; the whole frames before
            // it can still be played.
            recording.cutShort = where + " is cut off or damaged (" + std::string(error.what()) + ")";
            return recording;
        }
    }
    recording.cutShort = "it has no closing line (the session did not end cleanly)";
    return recording;
}

// Empties an existing file at once and writes the first line, so a path that cannot be written
// fails before the game's first frame.
RecordingWriter::RecordingWriter(const std::filesystem::path& i_File, std::uint32_t i_Seed, const std::string& i_Content,
                                 int i_Width, int i_Height, const std::map<std::string, int>& i_Store)
    : m_File(i_File), m_Out(i_File, std::ios::trunc)
{
    if (!m_Out) {
        throw std::runtime_error("--record: " + i_File.string() + " cannot be written");
    }
    std::string store;
    for (const auto& [key, value] : i_Store) {
        store += (store.empty() ? "" : ", ") + quoted(key) + ": " + std::to_string(value);
    }
    line("{\"recording\": 1, \"seed\": " + std::to_string(i_Seed) + ", \"content\": " + quoted(i_Content) + ", \"screen\": [" +
         std::to_string(i_Width) + ", " + std::to_string(i_Height) + "], \"store\": {" + store + "}}");
}

void RecordingWriter::line(const std::string& i_Text)
{
    // Flushed line by line, so a session that dies keeps the frames written so far. A write error,
    // such as a full disk, throws out of the frame being recorded.
    m_Out << i_Text << '\n' << std::flush;
    if (!m_Out) {
        throw std::runtime_error("--record: " + m_File.string() + ": the recording could not be written on");
    }
}

void RecordingWriter::WriteFrame(float i_Seconds, const std::vector<engine::Touch>& i_Touches)
{
    std::string text = "{\"dt\": " + number(i_Seconds);
    if (!i_Touches.empty()) {
        text += ", \"touches\": [";
        for (std::size_t i = 0; i < i_Touches.size(); ++i) {
            const engine::Touch& touch = i_Touches[i];
            // The phase is used as an index without a check, so it must be one of the five in
            // kPhases.
            text += (i ? ", [" : "[") + std::to_string(touch.fingerId) + ", \"" + kPhases[static_cast<std::size_t>(touch.phase)] +
                    "\", " + number(touch.position.x) + ", " + number(touch.position.y) + ", " + number(touch.deltaPosition.x) +
                    ", " + number(touch.deltaPosition.y) + "]";
        }
        text += "]";
    }
    line(text + "}");
}

void RecordingWriter::Finish(std::uint64_t i_Frames, const std::string& i_Digest)
{
    // Must be the last line written, because Load stops reading at it.
    line("{\"end\": {\"frames\": " + std::to_string(i_Frames) + ", \"digest\": " + quoted(i_Digest) + "}}");
}

bool RecordingPlatform::BeginFrame(engine::Engine& io_Engine)
{
    // The inner platform goes first, so the touches written are those this frame plays with. When
    // it ends the loop no line is written, which keeps the line count equal to the frames begun.
    if (!m_Inner.BeginFrame(io_Engine)) {
        return false;
    }
    m_Seconds = m_Inner.GetFrameSeconds();
    m_Writer.WriteFrame(m_Seconds, io_Engine.GetInput().GetTouches());
    return true;
}

bool ReplayPlatform::BeginFrame(engine::Engine& io_Engine)
{
    // Running out of frames ends the loop, which is how a replay stops by itself.
    if (m_Next >= m_Recording.frames.size()) {
        return false;
    }
    // A window still handles its own events. If it is closed the replay ends here, before m_Next
    // moves on.
    if (m_Inner && !m_Inner->BeginFrame(io_Engine)) {
        return false;
    }
    const Recording::Frame& frame = m_Recording.frames[m_Next++];
    // A window of another size shows the same game area at another scale.
    const engine::Screen& screen = io_Engine.GetScreen();
    // Each axis has its own factor: a session recorded at 400x800 and shown at 800x1600 has a
    // scale of 2, so a touch at (100, 300) lands at (200, 600).
    const engine::Vector2 scale(static_cast<float>(screen.GetWidth()) / static_cast<float>(m_Recording.screenWidth),
                                static_cast<float>(screen.GetHeight()) / static_cast<float>(m_Recording.screenHeight));
    std::vector<engine::Touch> touches = frame.touches;
    if (scale != engine::Vector2(1.0f)) {
        for (engine::Touch& touch : touches) {
            touch.position *= scale;
            touch.deltaPosition *= scale;
        }
    }
    // Set after the inner platform's BeginFrame, so the recorded touches replace any the window
    // delivered.
    io_Engine.GetInput().SetTouches(std::move(touches));
    // The recorded step is used, not the time the window measured, so game time advances as it did
    // in the session.
    m_Seconds = frame.seconds;
    return true;
}

void ReplayPlatform::EndFrame(engine::Engine& io_Engine)
{
    // Without a window there is no inner platform and nothing to finish.
    if (m_Inner) {
        m_Inner->EndFrame(io_Engine);
    }
}

} // namespace BrindleLink::App
