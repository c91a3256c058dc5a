#pragma once

#include <string>

#include "base/path.h"
#include "support/core/sample_printers.h"

namespace vms::test {

/// The full path of one of the files of sim/samples.
inline std::wstring SampleFile(std::wstring_view name) {
    return JoinPath(JoinPath(FolderOf(FilesOf(SamplePrinter::Colour).description), L"samples"), name);
}

}  // namespace vms::test
