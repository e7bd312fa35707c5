/*
 * Checks a named mutex that is kept as a locked file in a folder. Each test works in a fresh
 * temporary folder, opens mutexes by name and looks at the resulting files from outside: whether
 * the lock is really held, and whether unsuitable files or names are refused.
 */
#include "platform/WinNamedMutex.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using KYTSDK::Platform::WinNamedMutex;

class WinNamedMutexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so it needs a writable string, which
        // afterwards holds the real folder name.
        std::string folder = (std::filesystem::temp_directory_path() / "named-mutex-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_folder = folder;
    }

    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(WinNamedMutexTest, LockFileIsNamedAfterTheLock)
{
    WinNamedMutex mutex("RTK_SDK_LOCK_NAME", m_folder);
    ASSERT_TRUE(mutex.isOpen());
    // The name carries the prefix of a Windows global object, while the file name below leaves it
    // out.
    EXPECT_EQ(mutex.name(), "Global\\RTK_SDK_LOCK_NAME");
    EXPECT_EQ(mutex.file(), m_folder / "RTK_SDK_LOCK_NAME.lock");
    mutex.lock();
    // A flock lock belongs to the open file, not to the process. This second open therefore
    // conflicts with the mutex even from the same process.
    const int other = ::open(mutex.file().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // LOCK_NB makes the attempt fail at once; without it the test would wait for itself forever.
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    mutex.unlock();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
}

TEST_F(WinNamedMutexTest, PlantedFilesAreNotFollowed)
{
    const std::filesystem::path target = m_folder / "target";
    std::ofstream(target) << "keep";
    std::filesystem::create_symlink(target, m_folder / "linked.lock");
    // Opening a pipe can block until the other end is opened, so the refusal must also come
    // without waiting.
    ASSERT_EQ(::mkfifo((m_folder / "pipe.lock").c_str(), 0600), 0);
    std::filesystem::create_directory(m_folder / "folder.lock");
    for (const char* name : {"linked", "pipe", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WinNamedMutex(name, m_folder).isOpen());
    }
    // A slash would point into a subfolder, so such a name is refused. The next check shows that a
    // missing folder is not opened either.
    EXPECT_FALSE(WinNamedMutex("a/b", m_folder).isOpen());
    EXPECT_FALSE(WinNamedMutex("lock", m_folder / "missing").isOpen());
    std::ifstream kept(target);
    std::string text;
    kept >> text;
    // The link's target still has its text, so it was not emptied or overwritten through the link.
    EXPECT_EQ(text, "keep");
}

}  // namespace
