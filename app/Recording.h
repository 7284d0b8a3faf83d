#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace BrindleLink::App {

// A recording that cannot be played at all (no usable first line); the
// message names the file and the line.
class RecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A session as line-delimited JSON: a first line with what the session
// started from, one line per frame, and a closing line when it ended cleanly.
//   {"recording": 1, "seed": S, "content": "<digest>", "screen": [w, h], "store": {"key": value, ...}}
//   {"dt": 0.016666668, "touches": [[finger, "began", x, y, dx, dy], ...]}
//   {"end": {"frames": N, "digest": "<final state digest>"}}
// "touches" is left out when empty. Numbers are written so they read back
// bit for bit. Everything the player does is a touch (boosts are used by
// tapping their buttons); recordings from when a frame could select a boost
// by name ("boosts") cannot be replayed and say so.
struct Recording {
    struct Frame {
        float seconds = 0.0f;
        std::vector<engine::Touch> touches;
    };
    std::uint32_t seed = 0;
    std::string content;
    int screenWidth = 0;
    int screenHeight = 0;
    std::map<std::string, int> store; // the entries the session started with
    std::vector<Frame> frames;
    std::optional<std::string> finalDigest; // absent: the recording did not end cleanly
    std::string cutShort;                   // why it stops early, when it does

    // Reads a recording. A first line that is not a recording's, or a frame
    // selecting a boost by name, throws RecordingError; a recording cut off
    // later (a crash, a full disk) keeps the frames before the cut and says
    // where in cutShort.
    static Recording Load(const std::filesystem::path& i_File);
};

// Writes a recording as the session runs, each line flushed at once so a
// crash keeps what was played.
class RecordingWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    RecordingWriter(const std::filesystem::path& i_File, std::uint32_t i_Seed, const std::string& i_Content, int i_Width,
                    int i_Height, const std::map<std::string, int>& i_Store);
    void WriteFrame(float i_Seconds, const std::vector<engine::Touch>& i_Touches);
    void Finish(std::uint64_t i_Frames, const std::string& i_Digest);

private:
    void line(const std::string& i_Text);

    std::filesystem::path m_File;
    std::ofstream m_Out;
};

// Records the frames of another platform: each frame's touches as the
// engine gets them and its time step.
class RecordingPlatform final : public engine::Platform {
public:
    RecordingPlatform(engine::Platform& io_Inner, RecordingWriter& io_Writer) : m_Inner(io_Inner), m_Writer(io_Writer) {}

    bool BeginFrame(engine::Engine& io_Engine) override;
    float GetFrameSeconds() override { return m_Seconds; }
    void EndFrame(engine::Engine& io_Engine) override { m_Inner.EndFrame(io_Engine); }

private:
    engine::Platform& m_Inner;
    RecordingWriter& m_Writer;
    float m_Seconds = 0.0f;
};

// Plays a recording's frames: its touches and time steps instead of the
// inner platform's (a window shows the replay; without one it runs
// headless). Touches are scaled when the screen differs from the recorded
// one. The run ends after the last recorded frame.
class ReplayPlatform final : public engine::Platform {
public:
    ReplayPlatform(const Recording& i_Recording, engine::Platform* io_Inner) : m_Recording(i_Recording), m_Inner(io_Inner) {}

    std::size_t GetFramesPlayed() const { return m_Next; }

    bool BeginFrame(engine::Engine& io_Engine) override;
    float GetFrameSeconds() override { return m_Seconds; }
    void EndFrame(engine::Engine& io_Engine) override;

private:
    const Recording& m_Recording;
    engine::Platform* m_Inner;
    std::size_t m_Next = 0;
    float m_Seconds = 0.0f;
};

} // namespace BrindleLink::App
