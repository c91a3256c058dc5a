/*
 * Builds a small 32-bit ELF file in memory to hold compiled rules, so that tests can choose the
 * exact bytes of each section. A test fills `sections`, using Name to add strings and get their
 * offsets, and Build then lays out header, section data and section table in that order.
 */
#pragma once

#include <map>
#include <string>

namespace vms::rules {

inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    // Only the low eight bits survive, so callers can pass a number beside its shifted copies.
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

/// A compiled rule image, put together by hand.
struct ImageBuilder {
    /// The offset of a string, as the sections write it. `flags` goes into its high byte.
    std::string Name(const std::string& text, int flags = 0) {
        std::string& strings = sections[".strtab"];
        const auto offset = static_cast<int>(strings.size());
        strings.append(text).push_back('\0');
        // High byte first: after "A", "B" and "C", "Tray" gets offset 6, written as 0, 6.
        return Bytes({offset >> 8 | flags, offset});
    }

    std::string Build() const {
        const auto little = [](size_t value) {
            const auto n = static_cast<int>(value);
            return Bytes({n, n >> 8, n >> 16, n >> 24});
        };
        std::string image = "\177ELF" + std::string(48, '\0');
        std::string names;
        std::string table;
        const auto add = [&](const std::string& name, const std::string& bytes) {
            table += little(names.size()) + std::string(12, '\0') + little(image.size());
            names.append(name).push_back('\0');
            // For .shstrtab, `bytes` is `names` itself, so its size must be read after its own
            // name was appended.
            table += little(bytes.size()) + std::string(16, '\0');
            image += bytes;
        };
        for (const auto& [name, bytes] : sections) add(name, bytes);
        add(".shstrtab", names);

        const auto count = static_cast<int>(sections.size());
        // All data is in place, so the current size is where the section table starts.
        image.replace(32, 4, little(image.size()));
        // Entries of 40 bytes, one more than `sections` has, with the names in the last.
        image.replace(46, 6, Bytes({40, 0, count + 1, 0, count, 0}));
        return image + table;
    }

    std::map<std::string, std::string> sections{{".strtab", ""}, {".functor", ""}, {".user", ""}};
};

}  // namespace vms::rules
