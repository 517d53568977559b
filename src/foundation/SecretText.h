#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A secret such as a password, in memory only as long as it is needed: its bytes are overwritten
// when it is wiped or goes, so that freed memory keeps no copy. It moves but is never copied.
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string_view i_text) : bytes(i_text.begin(), i_text.end()) {}
    ~SecretText() { wipe(); }
    SecretText(SecretText&& io_other) noexcept = default;
    SecretText& operator=(SecretText&& io_other) noexcept;
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;

    std::string_view view() const { return {bytes.data(), bytes.size()}; }

    // Overwrites every byte and leaves the text empty.
    void wipe();

private:
    std::vector<char> bytes;
};

// Overwrites i_size bytes at i_data with zeros; the compiler may not leave it out.
void wipeBytes(void* i_data, std::size_t i_size);
