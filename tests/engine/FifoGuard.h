#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

// Runs `work` on a thread of its own and expects it to finish without waiting on any of the
// `fifos`. A reader that does wait is freed (a writer opens and closes the FIFO, which gives
// it an end of file) so that the suite goes on, and the test fails.
template <typename Work>
void ExpectNoWaitOnFifos(Work work, const std::vector<std::filesystem::path>& fifos) {
    auto done = std::async(std::launch::async, std::move(work));
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) {
        done.get();
        return;
    }
    ADD_FAILURE() << "blocked on a FIFO";
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        for (const auto& fifo : fifos) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }
    done.get();
}
#endif
