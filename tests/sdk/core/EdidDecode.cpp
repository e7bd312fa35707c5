/*
 * Runs the edid-decode program on an EDID image and draws verdicts from the text it prints. The
 * image goes into a temporary file, the program's output comes back through a pipe, and the
 * collected text is kept in the result. The checksum and timing queries only search that text, so
 * they never start the program again. The temporary file stays in place until the program has
 * ended.
 */
#include "EdidDecode.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>

// POSIX leaves this declaration to the program; posix_spawn needs it to hand the environment on to
// the child.
extern char** environ;

namespace {

constexpr char kProgram[] = "/usr/bin/edid-decode";

// Owns the file on disk and removes it when destroyed; copying is disabled because two owners
// would remove the same path.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::vector<std::uint8_t>& bytes)
    {
        const char* folder = std::getenv("TMPDIR");
        m_path = std::string(folder != nullptr ? folder : "/tmp") + "/ordwell-edid-XXXXXX";
        // mkstemp replaces the X characters in place, so m_path holds the real name afterwards.
        const int descriptor = mkstemp(m_path.data());
        if (descriptor < 0) {
            throw std::runtime_error("cannot create a temporary EDID file");
        }
        const auto* data = bytes.data();
        std::size_t written = 0;
        // write may take fewer bytes than asked, so each round goes on from where the last one
        // stopped.
        while (written < bytes.size()) {
            const ssize_t count = write(descriptor, data + written, bytes.size() - written);
            if (count <= 0) {
                close(descriptor);
                throw std::runtime_error("cannot write the temporary EDID file");
            }
            written += static_cast<std::size_t>(count);
        }
        close(descriptor);
    }
    ~TemporaryFile() { std::remove(m_path.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string runAndCollect(const std::string& imagePath)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both output streams share the pipe, so the program's error messages end up in the collected
    // text too.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The argument array needs writable char pointers, so the strings are copied into locals that
    // outlive the spawn call.
    std::string program = kProgram;
    std::string checkOption = "--check";
    std::string path = imagePath;
    char* arguments[] = {program.data(), checkOption.data(), path.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, kProgram, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop below would never see the end of the
    // output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start /usr/bin/edid-decode (package edid-decode)");
    }
    std::string output;
    char chunk[4096];
    // Reads to the end before waiting: a child facing a full pipe would block and never exit.
    for (ssize_t count = 0; (count = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
        output.append(chunk, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return output;
}

}  // namespace

EdidDecode EdidDecode::check(const std::vector<std::uint8_t>& image)
{
    const TemporaryFile file(image);
    EdidDecode result;
    result.m_output = runAndCollect(file.path());
    return result;
}

// Requires at least one printed checksum, so empty output or a mere error message does not count
// as valid.
bool EdidDecode::checksumsValid() const
{
    // A wrong checksum is printed as "Checksum: 0xNN (should be 0xMM)" and listed as
    // "Invalid checksum" among the failures.
    return m_output.find("Checksum: 0x") != std::string::npos
        && m_output.find("(should be") == std::string::npos && m_output.find("Invalid checksum") == std::string::npos;
}

std::vector<EdidDecode::Timing> EdidDecode::timings() const
{
    // The number after DTD is optional. For example, "DTD 1:  1920x1080   60.000000 Hz" yields
    // 1920, 1080 and 60.0.
    static const std::regex timingLine(R"(DTD(?: \d+)?:\s+(\d+)x(\d+)\s+([0-9.]+) Hz)");
    std::vector<Timing> found;
    for (auto match = std::sregex_iterator(m_output.begin(), m_output.end(), timingLine);
         match != std::sregex_iterator(); ++match) {
        found.push_back({static_cast<std::uint32_t>(std::stoul((*match)[1])),
                         static_cast<std::uint32_t>(std::stoul((*match)[2])), std::stod((*match)[3])});
    }
    return found;
}
