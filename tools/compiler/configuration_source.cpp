#include "tools/compiler/configuration_source.h"

#include <set>

#include "base/flags.h"
#include "core/config/config_record_file.h"
#include "tools/compiler/installed_options.h"
#include "tools/compiler/tagged_image.h"

namespace vms {
namespace {

class RecordWriter {
public:
    RecordWriter() { image_.Tag(kRootTag); }

    bool Has(ConfigRecordId id) const { return written_.contains(id); }

    void Number(ConfigRecordId id, std::uint32_t number) { Begin(id, ConfigRecordType::Number).Data(BytesOf(number)); }

    void Block(ConfigRecordId id, ByteView bytes) {
        Begin(id, ConfigRecordType::Block).Data(BytesOf(static_cast<std::uint32_t>(bytes.size()))).Data(bytes);
    }

    void WideText(ConfigRecordId id, std::string_view ascii) {
        std::u16string text(ascii.begin(), ascii.end());
        text += u'\0';
        Begin(id, ConfigRecordType::WideText).Data(BytesOfElements(text));
    }

    Bytes Finish(const DescriptionHeader& header) { return image_.End().Finish(header); }

private:
    TaggedImage& Begin(ConfigRecordId id, ConfigRecordType type) {
        written_.insert(id);
        return image_.Tag(ToRaw(id)).Tag(ToRaw(type));
    }

    TaggedImage image_;
    std::set<ConfigRecordId> written_;
};

void WriteListedRecord(const SourceValue& record, RecordWriter& writer) {
    const SourceValue writtenId = record.Require("id");
    const auto id = static_cast<ConfigRecordId>(writtenId.Number(kLastConfigRecord));
    if (ToRaw(id) < kFirstConfigRecord) writtenId.Fail("record ids begin at " + std::to_string(kFirstConfigRecord));
    if (writer.Has(id)) writtenId.Fail("the file has this record already");

    if (const std::optional<SourceValue> number = record.Find("number")) {
        writer.Number(id, number->Number());
    } else if (const std::optional<SourceValue> text = record.Find("text")) {
        writer.WideText(id, text->Text());
    } else if (const std::optional<SourceValue> list = record.Find("words")) {
        std::vector<std::uint16_t> words;
        for (const SourceValue& word : list->Elements()) words.push_back(word.Number(UINT16_MAX));
        writer.Block(id, BytesOfElements(words));
    } else {
        record.Fail("a record needs a number, a text or words");
    }
}

}  // namespace

Bytes CompileConfiguration(const SourceValue& configuration, const DeviceDescription& description,
                           std::string_view rules) {
    RecordWriter writer;
    writer.Block(ConfigRecordId::PreferredRuleText, BytesOfElements(rules));

    // The driver does not search a record's rule text for its version.
    constexpr std::string_view kVersionClause = "\nCommonRuleVersion(";
    if (const std::size_t clause = rules.find(kVersionClause); clause != std::string_view::npos) {
        writer.Number(ConfigRecordId::CommonRuleVersion,
                      ParseDescriptionDecimal(rules.substr(clause + kVersionClause.size())));
    }

    if (const std::optional<SourceValue> installed = configuration.Find("installed")) {
        std::vector<MediaType> media;
        for (const MediaEntry& entry : description.features.mediaTypes) media.push_back(entry.id);
        writer.Block(ConfigRecordId::DefaultCoreData,
                     CompileInstalledOptions(installed->Elements(), description.identity.pageLanguage.family,
                                             description.features.defaultPaper, media));
    }
    for (const SourceValue& record : configuration.ElementsOf("records")) WriteListedRecord(record, writer);

    DescriptionHeader header;
    if (const std::optional<SourceValue> name = configuration.Find("name")) {
        name->Text(sizeof header.name).copy(header.name, sizeof header.name);
    }
    return writer.Finish(header);
}

}  // namespace vms
