/*
 * Fills and copies exception records while leaving three reserved fields of the target as they
 * were.
 */
#include "psmodel/exceptions/exception_records.h"

#include <cstddef>
#include <iterator>

#include "vocabulary/ps_model_part.h"

namespace vms {

void CopyExceptionRecord(ExceptionRecord& target, const ExceptionRecord& source) {
    // The result is put together in a local copy because the target's reserved fields must be read
    // before the assignment overwrites them.
    ExceptionRecord copy = source;
    copy.reserved11 = target.reserved11;
    copy.reserved43 = target.reserved43;
    copy.reserved47 = target.reserved47;
    target = copy;
}

void InitExceptionPageRecords(PsModelPart& part) {
    for (ExceptionRecord& record : part.exceptions) CopyExceptionRecord(record, kDefaultExceptionRecord);
}

void CopyExceptionPageRecords(PsModelPart& target, const PsModelPart& source) {
    // Slots are matched by index, unused ones included.
    for (std::size_t i = 0; i < std::size(target.exceptions); ++i) {
        CopyExceptionRecord(target.exceptions[i], source.exceptions[i]);
    }
}

}  // namespace vms
