#include <gtest/gtest.h>

#include "core/devmode/stream/stream_field.h"

namespace vms::test {
namespace {

struct Sample {
    std::uint16_t numbers[4];
    wchar_t path[8];
    std::uint8_t rows[2][4];
};

constexpr StreamField kNumbers[] = {ArrayField(1, TypeCode::Byte, VMS_PLACE(Sample, rows[0]))};
constexpr StreamField kNotNumbers[] = {ArrayField(1, TypeCode::Point, VMS_PLACE(Sample, rows[0]))};
constexpr StreamField kDeepFault[] = {NumberField(1, TypeCode::Word, Nowhere()), GroupField(2, kNotNumbers)};
constexpr StreamField kDeepSound[] = {NumberField(1, TypeCode::Word, Nowhere()), GroupField(2, kNumbers)};

// The reader and the writer divide by an array's element width and a list's record count, so a table where either is 0
// must not build; every table of the driver is checked with WellFormed where it is defined.
TEST(StreamTables, AreWellFormedOnlyWhenEveryFieldCanBeFollowed) {
    const struct {
        const char* table;
        StreamField field;
        bool wellFormed;
    } cases[] = {
        {"an array of numbers", ArrayField(1, TypeCode::Word, VMS_PLACE(Sample, numbers)), true},
        {"an array of records", ArrayField(1, TypeCode::Record, VMS_PLACE(Sample, numbers)), false},
        {"an array of points", ArrayField(1, TypeCode::Point, VMS_PLACE(Sample, numbers)), false},
        {"a kept path", PathField(2, VMS_PLACE(Sample, path)), true},
        {"a path kept nowhere", PathField(2, Nowhere()), false},
        {"a list of records", RecordsField(3, VMS_PLACE(Sample, rows), 2, kNumbers), true},
        {"an empty list of records", RecordsField(3, VMS_PLACE(Sample, rows), 0, kNumbers), false},
        {"a list whose records hold a fault", RecordsField(3, VMS_PLACE(Sample, rows), 2, kNotNumbers), false},
        {"a record that holds a fault", GroupField(4, kNotNumbers), false},
        {"records two deep", GroupField(4, kDeepSound), true},
        {"a fault two records deep", GroupField(4, kDeepFault), false},
    };
    for (const auto& test : cases) {
        const StreamField table[] = {NumberField(9, TypeCode::Word, Nowhere()), test.field};
        EXPECT_EQ(WellFormed(table), test.wellFormed) << test.table;
        EXPECT_EQ(WellFormed(std::span(&test.field, 1)), test.wellFormed) << test.table;
    }
}

}  // namespace
}  // namespace vms::test
