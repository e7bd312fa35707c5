/*
 * Maps anonymous memory, takes all access from its last page and copies the contents so that they
 * end right before that page.
 */
#include "GuardedBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

GuardedBuffer::GuardedBuffer(const std::vector<std::uint8_t>& contents)
    : m_size(contents.size())
{
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up and adds a page, so even empty contents get one. With 4096-byte pages, 5000 bytes
    // take 3 data pages and start at 12288 - 5000 = 7288.
    const std::size_t dataPages = (m_size + pageSize - 1) / pageSize + 1;
    m_mappingSize = (dataPages + 1) * pageSize;
    m_mapping = mmap(nullptr, m_mappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m_mapping == MAP_FAILED) {
        throw std::runtime_error("mmap failed");
    }
    auto* guardPage = static_cast<std::uint8_t*>(m_mapping) + dataPages * pageSize;
    if (mprotect(guardPage, pageSize, PROT_NONE) != 0) {
        // The destructor does not run when the constructor throws, so the mapping is released
        // here.
        munmap(m_mapping, m_mappingSize);
        throw std::runtime_error("mprotect failed");
    }
    m_data = guardPage - m_size;
    std::copy(contents.begin(), contents.end(), m_data);
}

GuardedBuffer::~GuardedBuffer()
{
    munmap(m_mapping, m_mappingSize);
}
