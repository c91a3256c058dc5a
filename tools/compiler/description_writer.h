#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/description/description_keywords.h"
#include "core/description/description_schema.h"
#include "tools/compiler/tagged_image.h"

namespace vms {

/// Turns a description into its file. The tests use it too, to install descriptions that they have changed.
class DescriptionWriter : description_schema::SchemaWalker {
public:
    /// Throws for a text that is not ASCII and for a code without a keyword.
    static Bytes Write(DeviceDescription description) {
        DescriptionWriter writer;
        writer.Section(nullptr, kRootTag, [&] { Describe(writer, description); });
        return writer.image_.Finish({.headerWord = description.identity.fileHeaderWord});
    }

    template <typename Field>
    void Value(const char* key, DescriptionTag tag, const Field& field) {
        if constexpr (std::is_enum_v<Field>) {
            const auto keyword = FindKeyword(DescriptionKeywords(field), field);
            if (keyword) {
                image_.Value(tag, *keyword);
            } else if (field != Field{}) {
                throw std::invalid_argument(std::string("no keyword stands for the value of ") + key);
            }
        } else {
            image_.Value(tag, TextOf(field));
        }
    }

    template <typename Body>
    void Section(const char*, DescriptionTag tag, Body&& body) {
        image_.Tag(tag);
        body();
        image_.End();
    }

    template <typename Row>
    void Count(DescriptionTag tag, const std::vector<Row>& list) {
        image_.Value(tag, std::to_string(list.size()));
    }

    template <typename Row>
    void Rows(const char* key, DescriptionTag tag, std::vector<Row>& list) {
        for (Row& row : list) Section(key, tag, [&] { Describe(*this, row); });
    }

    template <typename Code>
    void Codes(const char* key, DescriptionTag section, DescriptionTag tag, const std::vector<Code>& list) {
        for (const Code code : list) Section(key, section, [&] { Value(key, tag, code); });
    }

private:
    static std::string TextOf(std::uint32_t number) { return std::to_string(number); }

    static std::string TextOf(description_schema::RawText text) { return text.field; }

    static std::string TextOf(description_schema::WideText text) {
        if (std::ranges::any_of(text.field, [](wchar_t character) { return character > 0x7F; })) {
            throw std::invalid_argument("a text of the description is not ASCII");
        }
        return {text.field.begin(), text.field.end()};
    }

    static std::string TextOf(description_schema::Version version) {
        // A shorter fraction would be read as tenths or hundredths.
        constexpr std::size_t kDigits = 3;
        std::string fraction = std::to_string(version.field & 0xFFFF);
        fraction.insert(0, kDigits - std::min(kDigits, fraction.size()), '0');
        return std::to_string(version.field >> 16) + '.' + fraction;
    }

    static std::string TextOf(description_schema::FourChars code) {
        std::string text;
        for (std::uint32_t rest = code.field; (rest & 0xFF) != 0; rest >>= 8) text += static_cast<char>(rest & 0xFF);
        return text;
    }

    TaggedImage image_;
};

}  // namespace vms
