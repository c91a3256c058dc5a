#include "tools/compiler/description_source.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/description/description_keywords.h"
#include "core/description/description_schema.h"

namespace vms {
namespace {

namespace schema = description_schema;

template <typename Code>
Code ReadKeyword(const SourceValue& value) {
    const std::string text = value.Text();
    const std::optional<Code> code = FindCode(DescriptionKeywords(Code{}), text);
    if (!code) value.Fail("unknown keyword \"" + text + '"');
    return *code;
}

class SourceReader : schema::SchemaWalker {
public:
    explicit SourceReader(const SourceValue& source) : table_{source} {}

    template <typename Field>
    void Value(const char* key, DescriptionTag, Field&& field) {
        // The driver takes a row without a name for the end of its list.
        const bool needed = table_.isRow && (std::string_view(key) == "id" || std::string_view(key) == "name");
        const std::optional<SourceValue> value = needed ? table_.value.Require(key) : table_.value.Find(key);
        if (value) Store(*value, field);
    }

    template <typename Body>
    void Section(const char* key, DescriptionTag, Body&& body) {
        if (key == schema::kInline) {
            body();
        } else if (const std::optional<SourceValue> table = table_.value.Find(key)) {
            Within({*table}, body);
        }
    }

    template <typename List>
    void Count(DescriptionTag, List&) {}

    template <typename Row>
    void Rows(const char* key, DescriptionTag, std::vector<Row>& list) {
        for (const SourceValue& element : table_.value.ElementsOf(key)) {
            Row row{};
            if constexpr (std::is_enum_v<Row>) {
                // A bin can share the very list that describes its papers.
                Store(element.IsTable() ? element.Require("id") : element, row);
            } else {
                Within({element, true}, [&] { Describe(*this, row); });
                CheckRow(element, row, list);
            }
            list.push_back(std::move(row));
        }
    }

    template <typename Code>
    void Codes(const char* key, DescriptionTag section, DescriptionTag, std::vector<Code>& list) {
        Rows(key, section, list);
    }

    /// Fails at the first mention of a paper that the printer does not list.
    void CheckPaperMentions(const DeviceDescription& description) const {
        for (const auto& [paper, place] : paperMentions_) {
            if (!description.FindPaper(paper)) place.Fail(place.Text() + " is not among the printer's papers");
        }
    }

private:
    struct Table {
        SourceValue value;
        bool isRow = false;
    };

    template <typename Body>
    void Within(Table table, Body&& body) {
        std::swap(table_, table);
        body();
        table_ = table;
    }

    template <typename Row>
    static void CheckRow(const SourceValue& place, const Row& row, const std::vector<Row>& earlier) {
        if constexpr (requires { row.id; }) {
            if (FindById(earlier, row.id)) place.Fail("the list has this id twice");
        }
        if constexpr (std::is_same_v<Row, PaperEntry>) {
            const DeviceMargins& margins = row.margins;
            if (row.size.width <= margins.left + margins.right || row.size.length <= margins.top + margins.bottom) {
                place.Fail("the paper's size and margins leave nothing to print on");
            }
        }
    }

    template <typename Field>
    void Store(const SourceValue& value, Field& field) {
        if constexpr (std::is_enum_v<Field>) {
            field = ReadKeyword<Field>(value);
            if constexpr (std::is_same_v<Field, PaperId>) paperMentions_.emplace_back(field, value);
        } else {
            field = static_cast<Field>(value.Number(std::numeric_limits<Field>::max()));
        }
    }

    static void Store(const SourceValue& value, DeviceFlag& flag) {
        flag = value.Boolean() ? DeviceFlag::True : DeviceFlag::False;
    }

    static void Store(const SourceValue& value, schema::WideText target) {
        const std::string text = value.Text(target.limit);
        target.field.assign(text.begin(), text.end());
    }

    static void Store(const SourceValue& value, schema::RawText target) { target.field = value.Text(target.limit); }

    static void Store(const SourceValue& value, schema::Version target) {
        target.field = ParseFixedVersion(value.Text()).value_or(0);
        if (target.field == 0) value.Fail("expected a version such as \"1.0\"");
    }

    static void Store(const SourceValue& value, schema::FourChars target) {
        target.field = PackFourChars(value.Text(sizeof target.field + 1));
    }

    Table table_;
    std::vector<std::pair<PaperId, SourceValue>> paperMentions_;
};

template <typename Row>
void CheckDefault(const SourceValue& source, const char* key, const std::vector<Row>& list, decltype(Row::id) id) {
    const SourceValue written = source.Require(key).Require("default");
    if (!FindById(list, id)) written.Fail(written.Text() + " is not in the list");
}

void MeasurePaper(PaperEntry& paper, std::uint32_t dpi) {
    constexpr std::uint32_t kTenthsOfMillimeterPerInch = 254;
    const auto dots = [&](std::uint32_t length) { return length * dpi / kTenthsOfMillimeterPerInch; };

    const DeviceMargins& margins = paper.margins;
    paper.printableSize = {paper.size.width - margins.left - margins.right,
                           paper.size.length - margins.top - margins.bottom};
    paper.sizeDots = {dots(paper.size.width), dots(paper.size.length)};
    paper.marginDots = {dots(margins.left), dots(margins.top), dots(margins.right), dots(margins.bottom)};
    paper.printableDots = {paper.sizeDots.width - paper.marginDots.left - paper.marginDots.right,
                           paper.sizeDots.length - paper.marginDots.top - paper.marginDots.bottom};
}

}  // namespace

DeviceDescription ReadDescriptionSource(const SourceValue& source) {
    DeviceDescription description;
    SourceReader reader(source);
    Describe(reader, description);

    DeviceFeatures& features = description.features;
    reader.CheckPaperMentions(description);
    CheckDefault(source, "papers", features.papers, features.defaultPaper);
    CheckDefault(source, "bins", features.bins, features.defaultBin);
    CheckDefault(source, "destinations", features.destinations, features.defaultDestination);

    const std::vector<ResolutionEntry>& resolutions = features.resolutions;
    if (std::ranges::count(resolutions, features.defaultResolution.dpi, &ResolutionEntry::dpi) == 0) {
        source.Require("resolutions").Require("default").Fail("the default resolution is not in the list");
    }
    const std::uint32_t highest = std::ranges::max(resolutions, {}, &ResolutionEntry::dpi).dpi;
    for (PaperEntry& paper : features.papers) MeasurePaper(paper, highest);
    return description;
}

}  // namespace vms
