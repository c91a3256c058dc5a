#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vms {

/// Its text begins with the file and line of the mistake.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a printer's TOML source, with its references followed. A table is seen together with the tables that it
/// inherits from. Asking for a value as what it is not throws a SourceError.
class SourceValue {
public:
    /// The top-level table of a printer's file, over those of the files that it includes.
    static SourceValue Load(const std::filesystem::path& file);

    bool IsTable() const;
    bool IsBoolean() const;

    bool Boolean() const;
    std::uint32_t Number(std::uint32_t maximum = UINT32_MAX) const;
    /// Printable ASCII, shorter than the limit.
    std::string Text(std::size_t limit = SIZE_MAX) const;
    /// A list that refers to other lists holds their elements in their place.
    std::vector<SourceValue> Elements() const;

    std::optional<SourceValue> Find(std::string_view key) const;
    SourceValue Require(std::string_view key) const;
    /// No elements when the key is absent.
    std::vector<SourceValue> ElementsOf(std::string_view key) const;

    /// Throws for a key that nobody asked for, in any table that was searched: it is most likely misspelt.
    void RejectUnusedKeys() const;

    [[noreturn]] void Fail(const std::string& message) const;

    struct Layers;

private:
    explicit SourceValue(std::shared_ptr<const Layers> layers) : layers_(std::move(layers)) {}

    std::shared_ptr<const Layers> layers_;
};

}  // namespace vms
