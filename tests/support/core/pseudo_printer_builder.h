#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/spooler/pseudo_printer.h"
#include "platform/handles.h"

namespace vms::test {

/// Plays the program that builds a pseudo printer.
class PseudoPrinter : Immovable {
public:
    /// A block that names no driver.
    explicit PseudoPrinter(PseudoPrinterMode mode = PseudoPrinterMode::None, uint32_t version = kPseudoPrinterVersion3);
    /// A block that names the driver files of an installed printer.
    PseudoPrinter(HANDLE installedPrinter, PseudoPrinterMode mode, uint32_t version = kPseudoPrinterVersion3);
    ~PseudoPrinter();

    HANDLE Handle() const { return block_.get(); }
    PseudoPrinterBlock& Block() const { return *block_; }

private:
    std::unique_ptr<PseudoPrinterBlock> block_;
    uint32_t version_;
    uint32_t profileSaved_ = 0;
    PseudoAttribute attributes_[2];
    PseudoAttributeList attributeList_;
    std::wstring dependentFiles_;
};

}  // namespace vms::test
