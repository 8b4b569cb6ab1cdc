/*
 * Points descriptor 2 at the null device and puts the saved duplicate back on destruction; when a
 * step fails, m_saved stays -1 and the destructor does nothing.
 */
#include "platform/core/QuietStandardError.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define open _open
#define O_WRONLY _O_WRONLY
const char kNowhere[] = "NUL";
#else
#include <fcntl.h>
#include <unistd.h>
const char kNowhere[] = "/dev/null";
#endif

QuietStandardError::QuietStandardError() {
    std::fflush(stderr);
    const int nowhere = ::open(kNowhere, O_WRONLY);
    if (nowhere < 0) return;
    m_saved = ::dup(2);
    if (m_saved >= 0 && ::dup2(nowhere, 2) < 0) {
        ::close(m_saved);
        m_saved = -1;
    }
    ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    if (m_saved < 0) return;
    // Text still buffered must go to the null device before descriptor 2 is restored.
    std::fflush(stderr);
    ::dup2(m_saved, 2);
    ::close(m_saved);
}
