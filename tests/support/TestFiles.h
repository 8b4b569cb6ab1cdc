/*
 * Gives tests a scratch folder of their own and byte-exact file access; paths from a TempFolder
 * are good only while the object lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "quelm-";
        if (info != nullptr) name += std::string(info->name()) + "-";
        // The name of a parameterized test holds a slash, as in Reads/0; left in, it would nest
        // folders and the removal would leave the outer one behind.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        name += std::to_string(std::random_device{}()) + "-" + std::to_string(++counter);
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // The error_code overloads keep a failed clean-up from throwing out of the destructor.
        // Owner rights come back first, since a test may have taken them from the folder.
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // A path in the folder as the UTF-8 text the documents take.
    std::string File(const std::string& name) const { return (m_path / name).u8string(); }

private:
    std::filesystem::path m_path;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
