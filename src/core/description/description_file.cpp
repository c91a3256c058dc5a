#include "core/description/description_file.h"

#include <algorithm>
#include <new>
#include <type_traits>
#include <utility>

#include "base/byte_reader.h"
#include "base/file.h"
#include "base/text.h"
#include "core/description/description_keywords.h"
#include "core/description/description_schema.h"
#include "core/description/stored_description.h"
#include "platform/windows.h"

namespace vms {
namespace {

namespace schema = description_schema;

/// Fills a record from the tag stream. A section's description is walked once for each tag in it, and the entry that
/// knows the tag takes it; so tags may come in any order, twice, or not at all.
class DescriptionReader : schema::SchemaWalker {
public:
    DescriptionReader(ByteView tags, ByteView pool, UINT codePage)
        : tags_(tags), pool_(reinterpret_cast<const char*>(pool.data()), pool.size()), codePage_(codePage) {}

    /// False when the stream is damaged.
    template <typename Body>
    bool ReadRoot(Body&& body) {
        ReadSection([&] {
            if (!Take(kRootTag) && !Take(kAlternativeRootTag)) body();
        });
        return tags_.Ok();
    }

    template <typename Field>
    void Value(const char*, DescriptionTag tag, Field&& field) {
        if (Take(tag)) Store(ReadPoolString(), field);
    }

    template <typename Body>
    void Section(const char*, DescriptionTag tag, Body&& body) {
        if (Take(tag)) ReadSection(body);
    }

    template <typename Row>
    void Count(DescriptionTag tag, std::vector<Row>& list) {
        if (Take(tag)) list = std::vector<Row>(static_cast<std::uint16_t>(ParseDescriptionDecimal(ReadPoolString())));
    }

    template <typename Row>
    void Rows(const char*, DescriptionTag tag, std::vector<Row>& list) {
        if (!Take(tag)) return;
        Row surplus{};
        Row& row = section_.filledRows < list.size() ? list[section_.filledRows++] : surplus;
        ReadSection([&] { Describe(*this, row); });
    }

    template <typename Code>
    void Codes(const char*, DescriptionTag section, DescriptionTag tag, std::vector<Code>& list) {
        if (!Take(section)) return;
        std::size_t filled = section_.filledRows;
        ReadSection([&] {
            if (!Take(tag)) return;
            const Code code = LookupKeyword<Code>(ReadPoolString());
            if (filled < list.size()) list[filled++] = code;
        });
        section_.filledRows = filled;
    }

private:
    struct OpenSection {
        DescriptionTag pendingTag = kEndTag;  // read, and not yet taken
        std::size_t filledRows = 0;
    };

    /// A stream that has ended or failed gives end tags, which closes every open section.
    DescriptionTag ReadTag() { return tags_.Read<DescriptionTag>(); }

    bool Take(DescriptionTag tag) {
        if (section_.pendingTag != tag) return false;
        section_.pendingTag = kEndTag;
        return true;
    }

    template <typename Body>
    void ReadSection(Body&& body) {
        const OpenSection outer = std::exchange(section_, {});
        while ((section_.pendingTag = ReadTag()) != kEndTag) {
            body();
            if (section_.pendingTag != kEndTag) SkipDescriptionElement(section_.pendingTag);
        }
        section_ = outer;
    }

    void SkipDescriptionElement(DescriptionTag tag) {
        int depth = 0;
        for (;; tag = ReadTag()) {
            if (tag == kEndTag) {
                --depth;
            } else if (tag <= kLastValueTag) {
                ReadPoolString();
            } else if (++depth > kMaxSectionDepth) {
                tags_.Fail();
            }
            if (depth == 0) return;
        }
    }

    /// The last string of the pool may lack its NUL.
    std::string_view ReadPoolString() {
        if (pool_.empty()) tags_.Fail();
        const std::string_view text = pool_.substr(0, pool_.find('\0'));
        pool_.remove_prefix(std::min(text.size() + 1, pool_.size()));
        return text;
    }

    template <typename Field>
    static void Store(std::string_view text, Field& field) {
        if constexpr (std::is_enum_v<Field>) {
            field = LookupKeyword<Field>(text);
        } else {
            field = static_cast<Field>(ParseDescriptionDecimal(text));
        }
    }

    void Store(std::string_view text, schema::WideText target) const {
        if (text.size() < target.limit) target.field = AnsiToWide(text, codePage_);
    }

    static void Store(std::string_view text, schema::RawText target) {
        if (text.size() < target.limit) target.field = text;
    }

    static void Store(std::string_view text, schema::Version target) {
        target.field = ParseFixedVersion(text).value_or(target.field);
    }

    static void Store(std::string_view text, schema::FourChars target) { target.field = PackFourChars(text); }

    ByteReader tags_;
    std::string_view pool_;
    UINT codePage_;
    OpenSection section_;
};

/// Texts may come before the language that decides their code page, so it takes a pass of its own.
std::optional<Language> FindDescriptionLanguage(ByteView tags, ByteView pool) {
    DescriptionReader reader(tags, pool, CP_ACP);
    Language language = Language::None;
    const bool whole = reader.ReadRoot([&] {
        reader.Section(schema::kInline, schema::kIdentity,
                       [&] { schema::Single(reader, schema::kInline, schema::kLanguage, schema::kFirst, language); });
    });
    return whole ? std::optional(language) : std::nullopt;
}

}  // namespace

std::unique_ptr<DeviceDescription> ParseDeviceDescription(ByteView image) {
    const std::optional<DescriptionHeader> header = ReadAt<DescriptionHeader>(image, 0);
    if (!header || header->marker != kDescriptionMarker || header->poolEnd == 0) return nullptr;
    if (header->tagOffset > header->poolOffset || header->poolOffset > header->poolEnd ||
        header->poolEnd > image.size()) {
        return nullptr;
    }
    const ByteView tags = image.subspan(header->tagOffset, header->poolOffset - header->tagOffset);
    const ByteView pool = image.subspan(header->poolOffset, header->poolEnd - header->poolOffset);

    const std::optional<Language> language = FindDescriptionLanguage(tags, pool);
    if (!language) return nullptr;

    // A few bytes of counts can ask for more memory than there is.
    try {
        auto description = std::make_unique<DeviceDescription>();
        DescriptionReader reader(tags, pool, CodePageOfLanguage(*language));
        if (!reader.ReadRoot([&] { Describe(reader, *description); })) return nullptr;
        description->identity.fileHeaderWord = header->headerWord;
        StoredDescription::Attach(*description);
        return description;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<DeviceDescription> LoadDeviceDescription(const std::wstring& path) {
    const std::optional<Bytes> image = ReadWholeFile(path);
    return image ? ParseDeviceDescription(*image) : nullptr;
}

bool IsDescriptionFileName(std::wstring_view name) {
    const std::size_t point = name.rfind(L'.');
    return point != std::wstring_view::npos && EqualsIgnoringCase(name.substr(point), L".XPD");
}

unsigned CodePageOfLanguage(Language language) {
    DWORD codePage = 0;
    if (language != Language::None) {
        GetLocaleInfoW(static_cast<LCID>(language), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(wchar_t));
    }
    return codePage != 0 ? codePage : GetACP();
}

}  // namespace vms
